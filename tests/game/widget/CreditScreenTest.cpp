// The credits headless: the lyrics' timing table, the clock that keeps the movie on the song,
// the sing-along, tongues and timed effects of each part, jumps, the preload, the screen's
// volume, buttons, pause box and drawing. The game application runs without Init over small
// movie definitions of the real lengths, a recording music interface and the manual clock.
#include "game/widget/CreditScreen.h"

#include "effects/Attachment.h"
#include "effects/Definition.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/widget/GameButton.h"
#include "tests/game/DialogHubFixture.h"
#include "tests/game/PlantingTestKit.h"
#include "tests/game/ScopedSwap.h"
#include "tests/game/SoundListenTestKit.h"
#include "framework/DummyMusicInterface.h"
#include "framework/SDLMusicInterface.h"
#include "framework/SDLMusicMixer.h"
#include "framework/SDLSoundManager.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SoundFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using RT = ReanimationType;

namespace TarvonTest
{

// A movie track: each frame's x, shown over every frame, an optional text on the first frame.
struct TestTrack
{
	// The defaults give a track that stands still at x 0 and has no text, so a plain {
	// "Background" } in a track list is enough.
	TestTrack(const char* theName, const char* theText = "", float theXPerFrame = 0.0f) :
		mName(theName), mText(theText), mXPerFrame(theXPerFrame)
	{
	}
	std::string mName;
	// On a lyrics track this is the sung word. On an attacher track it names the reanimation to
	// hang there and the track of it to play, as in kDancer.
	std::string mText;
	// The track's x moves by this much per frame.
	float mXPerFrame;
};

// Builds the text of a .reanim file with theFrames frames per track. A value is written only where
// it changes: y, f and text on frame 0, and x on later frames only for a moving track. The other
// frames stay empty and rely on the reader carrying the last value forward. With 2.0 per frame,
// frame 10 gets x 20.
std::string MovieXml(int theFps, int theFrames, const std::vector<TestTrack>& theTracks)
{
	std::string aXml = "<fps>" + std::to_string(theFps) + "</fps>";
	for (const TestTrack& aTrack : theTracks)
	{
		aXml += "<track><name>" + aTrack.mName + "</name>";
		for (int i = 0; i < theFrames; i++)
		{
			aXml += "<t>";
			if (i == 0)
				aXml += "<y>0</y><f>0</f>";
			if (i == 0 || aTrack.mXPerFrame != 0.0f)
				aXml += "<x>" + std::to_string(aTrack.mXPerFrame * float(i)) + "</x>";
			if (i == 0 && !aTrack.mText.empty())
				aXml += "<text>" + aTrack.mText + "</text>";
			aXml += "</t>";
		}
		aXml += "</track>";
	}
	return aXml;
}

// The silent interface that keeps what the credits ask of it.
class PlayRecordingMusic final : public Vorla::DummyMusicInterface
{
public:
	// One request to play, kept whole so that a test can compare the latest one with a literal
	// through the defaulted operator==.
	struct Play
	{
		int mSongId;
		int mOffset;
		bool mNoLoop;
		bool operator==(const Play&) const = default;
	};
	std::vector<Play> mPlays;
	std::vector<int> mPaused;
	std::vector<int> mResumed;

	// Only notes the request. Nothing sounds, so the song time in these tests comes from
	// movieTimer alone.
	void PlayMusic(int theSongId, int theOffset, bool noLoop) override
	{
		mPlays.push_back({ theSongId, theOffset, noLoop });
	}
	void PauseMusic(int theSongId) override { mPaused.push_back(theSongId); }
	void ResumeMusic(int theSongId) override { mResumed.push_back(theSongId); }
};

const char* const kDancer = "attacher__Ririra_credits_boogie__anim_dance";

// The sunflower's mouth pictures, which the test fills with pictures of its own.
Vorla::Image** const kMouthVariables[6] = { &Vorla::IMAGE_REANIM_SUNFLOWER_HEAD_SING1,
	&Vorla::IMAGE_REANIM_SUNFLOWER_HEAD_SING2, &Vorla::IMAGE_REANIM_SUNFLOWER_HEAD_SING3,
	&Vorla::IMAGE_REANIM_SUNFLOWER_HEAD_SING4, &Vorla::IMAGE_REANIM_SUNFLOWER_HEAD_SING5,
	&Vorla::IMAGE_REANIM_SUNFLOWER_HEAD_WINK };

class CreditScreenTest : public DialogHubTest
{
protected:
	// Writes the definition files first, then installs the recording music and the mouth pictures.
	// Nothing is shown yet: each test calls Started or ShowCreditScreen itself, after any setup of
	// its own.
	CreditScreenTest()
	{
		// NOTE: a definition file that cannot be read ends the program, so every type gets one.
		for (const ReanimationTypeListRow& aRow : kReanimationTypeListRows)
			Write(aRow.name, MovieXml(12, 2, { { "anim_idle", "" } }));
		// Written after the loop, so that these files replace the two-frame ones of the same
		// types. The lengths 400, 384 and 330 at 7 fps matter: StepTo, the clock cases and the
		// expected song times all count on them. The order of the tracks matters too, as the
		// tongue test reaches the four dancers by index, 4 to 7.
		Write("Credits_Main", MovieXml(7, 400,
								  { { "Background" }, { "Background2" }, { "Words" }, { "Words2" },
									  { "attacher__Ririra_credits_boogie1", kDancer },
									  { "attacher__Ririra_credits_boogie2", kDancer },
									  { "attacher__Ririra_credits_boogie3", kDancer },
									  { "attacher__Ririra_credits_boogie4", kDancer },
									  { "attacher__SunFlower", "attacher__SunFlower__anim_idle" } }));
		Write("Credits_Main2", MovieXml(7, 384,
								   { { "Background" }, { "Background2", "", 2.0f }, { "Words", "We" },
									   { "Words2", "sing" },
									   { "attacher__undead", "attacher__Credits_WeAreTheUndead__anim_idle" } }));
		Write("Credits_Main3", MovieXml(7, 330,
								   { { "Background" }, { "Words", "One" }, { "Words2", "more" },
									   { "attacher__SunFlower", "attacher__SunFlower__anim_idle" },
									   { "attacher__Credits_stage", "attacher__Credits_stage__anim_idle" } }));
		Write("Ririra_credits_boogie", MovieXml(12, 2, { { "anim_dance" }, { "anim_tongue" } }));
		Write("SunFlower", MovieXml(12, 15, { { "anim_idle" }, { "anim_blink" } }));
		Write("Credits_stage", MovieXml(12, 15, { { "anim_idle" } }));
		// Two tracks with text and one without, so that the preload test can tell whether the font
		// switch spares tracks that have no words.
		Write("Credits_WeAreTheUndead",
			MovieXml(12, 2, { { "anim_idle" }, { "bubbletext1", "Hi" }, { "ShakyText", "Boo" } }));
		mApp->mMusicInterface = mMusic = new PlayRecordingMusic();
		mApp->music = new Music();
		mApp->muteGameSounds = true;
		for (int i = 0; i < 6; i++)
			mMouths[i].Create(4, 4);
		// Each variable gets a picture of its own, so a test can tell by address which face the
		// sunflower wears.
		for (int i = 0; i < 6; i++)
			*kMouthVariables[i] = &mMouths[i];
	}
	~CreditScreenTest() override
	{
		// A killed screen is not freed at once but waits in the safe-delete list. The list is
		// therefore processed here, while the application, the effects and the definitions the
		// screen may use still exist.
		if (mApp->creditScreen != nullptr)
			mApp->KillCreditScreen();
		mApp->ProcessSafeDeleteList();
		// The live reanimations read their definitions as they go, so they go first.
		if (mApp->effectSystem != nullptr)
			mApp->effectSystem->EffectSystemFreeAll();
		// Drops the definitions read from this test's files and sets the table up again, so that a
		// later test does not meet the short movies.
		ReanimatorFreeDefinitions();
		ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);
		// The variables outlive the test's pictures.
		for (Vorla::Image** aVariable : kMouthVariables)
			*aVariable = nullptr;
	}

	void Write(const std::string& theName, const std::string& theXml)
	{
		mTemp.Write("res/reanim/" + theName + ".reanim", theXml);
	}

	// The screen shown as the program shows it, drawn once and started.
	CreditScreen& Started()
	{
		// The movie does not start before the screen has been drawn once. Setting drawCount to 1
		// stands for that draw, and the single Update then runs the preload and starts the first
		// part.
		mApp->ShowCreditScreen();
		CreditScreen& aScreen = *mApp->creditScreen;
		aScreen.drawCount = 1;
		aScreen.Update();
		EXPECT_TRUE(aScreen.preloaded);
		return aScreen;
	}

	// The part's movie as it is now. Callers fetch it again after a jump or a change of part,
	// since each part plays another reanimation.
	Reanimation& Movie(CreditScreen& theScreen)
	{
		Reanimation* aMovie = theScreen.Movie();
		EXPECT_NE(aMovie, nullptr);
		return *aMovie;
	}

	// Puts the movie where one more step shows song frame theFrame of the part, then steps.
	void StepTo(CreditScreen& theScreen, float theFrame)
	{
		// Sets the movie one step short of the target and lets UpdateMovie take that step, so the
		// effects of arriving there run as in play. A step at 7 fps moves 7 * 0.01 = 0.07 frames.
		// For frame 141 of the first part, animTime is set to (141 + 1 - 2) / 400 - 0.000175, and
		// the step brings it to 0.35.
		Reanimation& aMovie = Movie(theScreen);
		// Indexed by the phase, so it serves the three movie parts and not CREDITS_PHASE_END. Song
		// frames count on through the parts: 400 and 785 are where the second and third begin on
		// that common scale.
		static constexpr float kPartStart[3] = { 2.0f, 400.0f, 785.0f };
		const float aStep = aMovie.animRate * 0.01f / float(aMovie.frameCount);
		aMovie.animTime = (theFrame + 1.0f - kPartStart[theScreen.phase]) / float(aMovie.frameCount) - aStep;
		theScreen.UpdateMovie();
	}

	int LiveCount(ParticleEffect theEffect)
	{
		// Dead systems can still sit in the holder until they are removed, so they are passed
		// over.
		int aCount = 0;
		for (TarvParticleSystem& aSystem : mApp->effectSystem->particleHolder->particleSystems)
			aCount += !aSystem.dead && aSystem.effectType == theEffect ? 1 : 0;
		return aCount;
	}

	int LiveReanims(RT theType)
	{
		// Counts attached reanimations along with free ones. That is how the blink shows itself:
		// as one more live SunFlower.
		int aCount = 0;
		for (Reanimation& aReanim : mApp->effectSystem->reanimationHolder->reanimations)
			aCount += !aReanim.dead && aReanim.reanimationType == theType ? 1 : 0;
		return aCount;
	}

	// Runs the movie by single steps until theDone holds (or a whole part has passed).
	template <typename Fn> void StepUntil(CreditScreen& theScreen, Fn theDone)
	{
		for (int i = 0; i < 6000 && !theDone(); i++)
			theScreen.UpdateMovie();
	}

	PlayRecordingMusic* mMusic = nullptr;
	ScopedParticleDefinitions mParticles { ScopedParticleDefinitions::ONE_EMITTER_EACH };
	Vorla::MemoryImage mMouths[6];
};

// ---- The table ----

TEST(CreditsTimingTest, RowsRiseAndFollowTheLineRules)
{
	// Checks chosen rows by value, then the rules that hold for the whole table. Whoever edits the
	// table must keep both.
	struct Given
	{
		int mIndex;
		CreditsTiming mRow;
	};
	// Among these are the rows the sing-along tests compute with: 0, 4, 5, 12 to 14, 24 and the
	// last, 267. If one changes, the numbers expected there change as well.
	const Given kGiven[] = {
		{ 0, { 128.5f, 2, 0, 5 } },
		{ 3, { 140.0f, 4, 0, 5 } },
		{ 4, { 141.0f, 2, 214, 2 } },
		{ 5, { 143.0f, 2, 297, 2 } },
		{ 12, { 171.0f, 4, 0, 4 } },
		{ 13, { 172.0f, 4, 0, 5 } },
		{ 14, { 173.0f, 2, 214, 1 } },
		{ 24, { 205.0f, 2, 214, 0 } },
		{ 74, { 318.5f, 4, 0, 3 } },
		{ 117, { 523.0f, 2, 214, 1 } },
		{ 265, { 1028.0f, 4, 0, 4 } },
		{ 266, { 1029.0f, 0, 0, 5 } },
		{ 267, { 1033.0f, 4, 0, 5 } },
	};
	for (const Given& aGiven : kGiven)
	{
		SCOPED_TRACE(aGiven.mIndex);
		const CreditsTiming& aRow = gCreditsTiming[aGiven.mIndex];
		EXPECT_EQ(aRow.frame, aGiven.mRow.frame);
		EXPECT_EQ(aRow.mouth, aGiven.mRow.mouth);
		EXPECT_EQ(aRow.brainX, aGiven.mRow.brainX);
		EXPECT_EQ(aRow.brainMove, aGiven.mRow.brainMove);
	}
	for (int i = 0; i < NUM_CREDITS_TIMINGS; i++)
	{
		SCOPED_TRACE(i);
		const CreditsTiming& aRow = gCreditsTiming[i];
		// The range the mouth codes must stay in.
		EXPECT_GE(aRow.mouth, 0);
		EXPECT_LE(aRow.mouth, 4);
		// Moves of 3 and above have no word for the brain to land on, so their x must be 0. The
		// lower ones carry a real place on the line, between 214 and 546.
		if (aRow.brainMove >= 3)
			EXPECT_EQ(aRow.brainX, 0);
		else
		{
			EXPECT_GE(aRow.brainX, 214);
			EXPECT_LE(aRow.brainX, 546);
		}
		// The remaining rules compare a row with the one before it, which the first row does not
		// have.
		if (i == 0)
			continue;
		const CreditsTiming& aBefore = gCreditsTiming[i - 1];
		// Strictly rising, so that a song frame lies between exactly two neighbouring rows and the
		// distance GetTiming divides by is never zero.
		EXPECT_GT(aRow.frame, aBefore.frame);
		// Moves 0 and 1 open a line. The row before must have closed one (3 or 4) or be a 5: row
		// 14 with move 1, for example, follows row 13 with move 5.
		if (aRow.brainMove <= 1)
		{
			EXPECT_GE(aBefore.brainMove, 3) << "a line starts after a line ended";
		}
		// Moves 3 and 4 close a line, so a word (0 to 2) must come right before. Two closing rows
		// in a row would break this.
		if (aRow.brainMove == 3 || aRow.brainMove == 4)
		{
			EXPECT_LE(aBefore.brainMove, 2) << "a line ends after a sung record";
		}
	}
}

// ---- The clock ----

TEST_F(CreditScreenTest, TheClockStepsTheMovieOntoTheSong)
{
	struct Case
	{
		// How far the song is ahead of the movie, in milliseconds; negative when the movie is
		// ahead.
		int mDiff;
		int mSteps;
		const char* mTrace;
	};
	// The lag is rounded to whole steps of 10 ms: 24 gives 2 and 25 gives 3, 3 gives none and 5
	// gives one. A movie that is ahead waits with no step at all. The message is expected from 25
	// ms behind and from 15 ms ahead.
	const Case kCases[] = {
		{ 20, 2, nullptr },
		{ 3, 0, nullptr },
		{ 5, 1, nullptr },
		{ 24, 2, nullptr },
		{ 25, 3, "Movie playing too slow 2 frames" },
		{ -14, 0, nullptr },
		{ -15, 0, "Movie playing too fast 2 frames" },
	};
	CreditScreen& aScreen = Started();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mDiff);
		mLogs.Clear();
		Reanimation& aMovie = Movie(aScreen);
		// Each case starts from the same place, since the steps of the previous one moved the
		// movie. 0.35 of 400 frames is frame 140, which at 7 fps is 20000 ms. The timer is then
		// set that far plus the case's lag.
		aMovie.animTime = 0.35f;
		const int aMovieMs = int(400.0f * 0.35f / 7.0f * 1000.0f);
		aScreen.movieTimer.SetStartTime(aMovieMs + aCase.mDiff);
		aScreen.blinkCountdown = 700;
		aScreen.Update();
		// UpdateMovie lowers the blink countdown by one per step, so the countdown's loss is the
		// number of steps taken. Starting at 700 keeps it from running out and resetting within a
		// case.
		EXPECT_EQ(700 - aScreen.blinkCountdown, aCase.mSteps);
		std::string aTrace;
		for (const LogEntry& anEntry : mLogs.Entries())
			if (anEntry.mMessage.find("Movie playing") != std::string::npos)
				aTrace = anEntry.mMessage;
		// Compares up to the line break only; without a break, substr takes the whole message.
		EXPECT_EQ(aTrace.substr(0, aTrace.find('\n')), aCase.mTrace == nullptr ? "" : aCase.mTrace);
	}
}

TEST_F(CreditScreenTest, AMovieTenSecondsBehindSkipsToTheNextPart)
{
	CreditScreen& aScreen = Started();
	aScreen.JumpToFrame(CREDITS_PHASE_MAIN3, 100.0f);
	// Frame 100 at 7 fps is 14285 ms into the part, and 10001 more puts the movie just past ten
	// seconds behind. The extra 100 ms makes up for the jump dividing by 329 while the clock
	// multiplies by 330, which places the movie at about 14329 ms.
	aScreen.movieTimer.SetStartTime(CREDITS_MAIN3_START_MS + 14285 + 10001 + 100);
	aScreen.Update();
	EXPECT_EQ(aScreen.phase, CREDITS_PHASE_END);
	// Skipping ahead must restart the song at the new part's position too, or picture and music
	// would part.
	EXPECT_EQ(mMusic->mPlays.back(), (PlayRecordingMusic::Play { 4, CREDITS_END_SONG_POSITION, true }));
}

// Three states in which the clock must not steer the movie. By the rule of the clock test, a timer
// at 5000 ms near the movie's start would ask for about 500 steps and one at -5000 for none; here
// both give exactly one.
TEST_F(CreditScreenTest, DemosTheFrameLockAndTheFinalCreditsTakeOneStepAnUpdate)
{
	struct Case
	{
		const char* mName;
		bool mDemo;
		bool mLocked;
		bool mFinal;
	};
	const Case kCases[] = {
		{ "demo", true, false, false },
		{ "locked", false, true, false },
		{ "final", false, false, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		CreditScreen& aScreen = Started();
		if (aCase.mFinal)
			aScreen.JumpToFrame(CREDITS_PHASE_END, 0.0f);
		mApp->mPlayingDemo = aCase.mDemo;
		aScreen.frameLocked = aCase.mLocked;
		for (int aLag : { 5000, -5000 })
		{
			aScreen.movieTimer.SetStartTime(aLag);
			aScreen.blinkCountdown = 700;
			aScreen.Update();
			EXPECT_EQ(aScreen.blinkCountdown, 699) << aLag;
		}
		// The flag is lowered and the killed screen freed before the next case, which must start
		// without a demo and with a screen of its own.
		mApp->mPlayingDemo = false;
		mApp->KillCreditScreen();
		mApp->ProcessSafeDeleteList();
	}
}

// ---- The sing-along ----

TEST_F(CreditScreenTest, TimingFindsTheRecordsAroundTheSongFrame)
{
	CreditScreen& aScreen = Started();
	const CreditsTiming* p = nullptr;
	const CreditsTiming* q = nullptr;
	float t = -1.0f;
	// In the first part the song frame is animTime * 400 + 1, hence the 1 taken off. Before the
	// first record there is no earlier row, and the fraction runs from frame 0: 64.25 / 128.5 =
	// 0.5.
	Movie(aScreen).animTime = (64.25f - 1.0f) / 400.0f;
	aScreen.GetTiming(&p, &q, &t);
	EXPECT_EQ(p, nullptr);
	EXPECT_EQ(q, &gCreditsTiming[0]);
	EXPECT_NEAR(t, 0.5f, 1e-4f);

	// Halfway between row 4 at 141 and row 5 at 143.
	Movie(aScreen).animTime = (142.0f - 1.0f) / 400.0f;
	aScreen.GetTiming(&p, &q, &t);
	EXPECT_EQ(p, &gCreditsTiming[4]);
	EXPECT_EQ(q, &gCreditsTiming[5]);
	EXPECT_NEAR(t, 0.5f, 1e-3f);

	aScreen.JumpToFrame(CREDITS_PHASE_MAIN3, 300.0f);
	aScreen.GetTiming(&p, &q, &t);
	// Past the end the last row stays as the earlier one, with no later row and a fraction of 0.
	// Code that uses the result must cope with either pointer being null.
	EXPECT_EQ(p, &gCreditsTiming[267]) << "song frame 1085 is past the last record";
	EXPECT_EQ(q, nullptr);
	EXPECT_EQ(t, 0.0f);
}

// Steps to chosen song frames and compares the brain's place and the mouth with the timing rows
// around them. An mX of 0 means the place is not checked.
TEST_F(CreditScreenTest, TheBrainHopsOverTheWordsAndTheSunflowerSings)
{
	struct Case
	{
		float mFrame;
		bool mBrain;
		float mX;
		float mY;
		int mMouth;
	};
	// Mouth: -1 the normal face, 0 SING1, 1-4 SING2-SING5.
	const Case kCases[] = {
		{ 100.0f, false, 0, 0, -1 },
		{ 138.0f, false, 0, 0, 3 },
		{ 141.0f, true, 199.0f, 505.0f, 0 },
		{ 142.0f, true, 240.5f, 485.0f, 3 },
		{ 142.7f, true, 0, 0, 0 },
		{ 142.95f, true, 282.0f, 505.0f, 0 },
		{ 171.5f, false, 0, 0, -1 },
		{ 172.5f, true, 0, 0, -1 },
		{ 173.0f, true, 199.0f, 505.0f, 0 },
		{ 205.0f, true, 199.0f, 505.0f, 0 },
	};
	CreditScreen& aScreen = Started();
	for (int i = 0; i < 3; i++)
		aScreen.UpdateMovie();
	Reanimation* aSunflower = Movie(aScreen).FindSubReanim(RT::SunFlower);
	ASSERT_NE(aSunflower, nullptr);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mFrame);
		StepTo(aScreen, aCase.mFrame);
		EXPECT_NEAR(aScreen.SongFrame(), aCase.mFrame, 0.01f);
		EXPECT_EQ(aScreen.brainVisible, aCase.mBrain);
		if (aCase.mBrain && aCase.mX != 0)
		{
			EXPECT_NEAR(aScreen.brainX, aCase.mX, 1.5f);
			EXPECT_NEAR(aScreen.brainY, aCase.mY, 0.5f);
		}
		// No override means the sunflower's own face, which is how the -1 cases are told from the
		// singing ones.
		Vorla::Image* aFace = aSunflower->GetImageOverride("anim_idle");
		EXPECT_EQ(aFace, aCase.mMouth < 0 ? nullptr : &mMouths[aCase.mMouth]);
	}
}

TEST_F(CreditScreenTest, PastFrame255OfTheLastPartTheSunflowerWinksAndHoldsStillWithTheStage)
{
	CreditScreen& aScreen = Started();
	aScreen.JumpToFrame(CREDITS_PHASE_MAIN3, 260.0f);
	aScreen.UpdateMovie();
	Reanimation* aSunflower = Movie(aScreen).FindSubReanim(RT::SunFlower);
	Reanimation* aStage = Movie(aScreen).FindSubReanim(RT::Credits_stage);
	ASSERT_NE(aSunflower, nullptr);
	ASSERT_NE(aStage, nullptr);
	const float aFlowerTime = aSunflower->animTime;
	const float aStageTime = aStage->animTime;
	// The next step would normally blink, so an unchanged number of sunflowers shows that the
	// blink is held back and not merely not due.
	aScreen.blinkCountdown = 1;
	const int aSunflowers = LiveReanims(RT::SunFlower);
	for (int i = 0; i < 10; i++)
		aScreen.UpdateMovie();
	EXPECT_EQ(aSunflower->GetImageOverride("anim_idle"), &mMouths[5]);
	EXPECT_NEAR(aSunflower->animTime, aFlowerTime, 1e-5f);
	EXPECT_NEAR(aStage->animTime, aStageTime, 1e-5f);
	EXPECT_EQ(LiveReanims(RT::SunFlower), aSunflowers) << "no blink past frame 200";
}

// 700 steps of 10 ms are 7 s. A blink adds a second live SunFlower and winds the countdown up
// again. The second part has no sunflower track, so there a blink that falls due must pass without
// making one.
TEST_F(CreditScreenTest, TheSunflowerBlinksEvery700StepsAndAMovieWithoutOneSkipsIt)
{
	CreditScreen& aScreen = Started();
	aScreen.UpdateMovie();
	const int aSunflowers = LiveReanims(RT::SunFlower);
	aScreen.blinkCountdown = 1;
	aScreen.UpdateMovie();
	EXPECT_EQ(LiveReanims(RT::SunFlower), aSunflowers + 1);
	EXPECT_EQ(aScreen.blinkCountdown, 700);

	aScreen.JumpToFrame(CREDITS_PHASE_MAIN2, 10.0f);
	aScreen.UpdateMovie();
	aScreen.blinkCountdown = 1;
	aScreen.UpdateMovie();
	EXPECT_EQ(LiveReanims(RT::SunFlower), 0);
}

// ---- Tongues and timed effects ----

TEST_F(CreditScreenTest, OnlyEveryFourthDancerShowsItsTongue)
{
	CreditScreen& aScreen = Started();
	aScreen.UpdateMovie();
	Reanimation& aMovie = Movie(aScreen);
	for (int i = 4; i <= 7; i++)
	{
		SCOPED_TRACE(i);
		Reanimation* aDancer = FindReanimAttachment(aMovie.trackInstances[i].attachmentID);
		ASSERT_NE(aDancer, nullptr);
		const int aTongue = aDancer->FindTrackIndex("anim_tongue");
		// Of the track indices 4 to 7, only 5 may show its tongue; on the other three the track is
		// put in the hidden group.
		EXPECT_EQ(aDancer->trackInstances[aTongue].renderGroup == RENDER_GROUP_HIDDEN, i != 5);
	}
}

TEST_F(CreditScreenTest, AStepThatCrossesSeveralStrobesMakesOne)
{
	CreditScreen& aScreen = Started();
	Reanimation& aMovie = Movie(aScreen);
	// At a rate of 700 a single step covers 700 * 0.01 = 7 frames, from 127 to about 134. A jerk
	// this long may cross several strobe frames, yet the flashes must not pile up.
	aMovie.animTime = 127.0f / 399.0f;
	aMovie.animRate = 7.0f * 100.0f;
	aScreen.UpdateMovie();
	EXPECT_EQ(LiveCount(ParticleEffect::Credits_Strobe), 1);
}

// Plays the whole second part by single steps and notes at which movie frame each effect is seen.
// The frame is animTime * 383, since 384 frames have 383 gaps between them.
TEST_F(CreditScreenTest, TheSecondPartStrobesFogsAndSplashesOnItsFrames)
{
	CreditScreen& aScreen = Started();
	aScreen.JumpToFrame(CREDITS_PHASE_MAIN2, 0.0f);
	std::vector<float> aStrobes;
	bool aFogSeen = false;
	bool aMelonSeen = false;
	float aWordsBlackUntil = -1.0f;
	while (aScreen.phase == CREDITS_PHASE_MAIN2)
	{
		const int aBefore = LiveCount(ParticleEffect::Credits_Strobe);
		aScreen.UpdateMovie();
		// The last step changes the part, and Movie would then return the third part's
		// reanimation, whose frames mean nothing here.
		if (aScreen.phase != CREDITS_PHASE_MAIN2)
			break;
		Reanimation& aMovie = Movie(aScreen);
		const float aFrame = aMovie.animTime * 383.0f;
		if (LiveCount(ParticleEffect::Credits_Strobe) > aBefore)
			aStrobes.push_back(aFrame);
		const int aWords = aMovie.FindTrackIndex("Words");
		if (aMovie.trackInstances[aWords].trackColor == Vorla::Color::Black)
			aWordsBlackUntil = aFrame;
		// An id of 0 means there is no fog; an id whose system has gone yields null, which is
		// treated alike.
		TarvParticleSystem* aFog =
			aScreen.fogParticleId != 0 ? mApp->ParticleTryToGet(aScreen.fogParticleId) : nullptr;
		if (aFog != nullptr)
		{
			aFogSeen = true;
			EXPECT_GE(aFrame, 188.0f);
			EXPECT_LT(aFrame, 248.1f);
			TarvParticleEmitter* anEmitter =
				mApp->effectSystem->particleHolder->emitters.DataArrayGet(aFog->emitters.head->value);
			ReanimatorTransform aB2;
			aMovie.GetCurrentTransform(aMovie.FindTrackIndex("Background2"), &aB2);
			// The fog travels with Background2, which the definition moves by 2 per frame: at
			// frame 200 its x is 400 and the emitter stands at 1256. A track at rest would not
			// show whether the emitter follows it.
			EXPECT_FLOAT_EQ(anEmitter->center.x, aB2.x + 856.0f);
			EXPECT_FLOAT_EQ(anEmitter->center.y, 230.0f);
		}
		else if (aFrame > 190.0f && aFrame < 247.0f)
			ADD_FAILURE() << "no fog at " << aFrame;
		if (LiveCount(ParticleEffect::MelonImpact) > 0)
		{
			aMelonSeen = true;
			EXPECT_GE(aFrame, 332.75f);
			EXPECT_LT(aFrame, 336.1f);
		}
	}
	EXPECT_TRUE(aFogSeen);
	EXPECT_TRUE(aMelonSeen);
	EXPECT_EQ(aScreen.fogParticleId, 0u);
	// A strobe is noted after the step that crossed its frame, at most about 0.07 frames late.
	// That is why the places below allow 0.1.
	ASSERT_EQ(aStrobes.size(), 37u);
	EXPECT_NEAR(aStrobes.front(), 111.5f, 0.1f);
	EXPECT_NEAR(aStrobes[7], 131.5f, 0.1f);
	EXPECT_NEAR(aStrobes[35], 243.5f, 0.1f);
	EXPECT_NEAR(aStrobes.back(), 342.0f, 0.1f);
	EXPECT_GT(aWordsBlackUntil, 123.9f);
	// The words turn from black at frame 124, the same frame up to which the preload gives them
	// the black font.
	EXPECT_LT(aWordsBlackUntil, 124.0f);
	EXPECT_EQ(aScreen.phase, CREDITS_PHASE_MAIN3);
}

// ---- Jumps and keys ----

TEST_F(CreditScreenTest, AJumpRestartsSongAndMovieAtTheFrame)
{
	CreditScreen& aScreen = Started();
	// A live strobe, shown buttons and a scroll count are planted first, so that the checks below
	// see the jump clear them.
	mApp->AddTarvParticle(0.0f, 0.0f, 0, ParticleEffect::Credits_Strobe);
	aScreen.replayButton->SetVisible(true);
	aScreen.finalScrollCount = 7;
	aScreen.JumpToFrame(CREDITS_PHASE_MAIN2, 200.0f);
	EXPECT_EQ(mMusic->mPlays.back(), (PlayRecordingMusic::Play { 4, 7546258, true }));
	// Song time is counted from the movie's start: 400 frames of the first part at 7 fps are 57142
	// ms, and 200 more are 28571.
	EXPECT_EQ(int(aScreen.movieTimer.GetDuration()), 85713);
	EXPECT_EQ(Movie(aScreen).reanimationType, RT::Credits_Main2);
	EXPECT_FLOAT_EQ(Movie(aScreen).animTime, 200.0f / 383.0f);
	EXPECT_FALSE(aScreen.replayButton->mVisible);
	EXPECT_FALSE(aScreen.mainMenuButton->mVisible);
	EXPECT_EQ(aScreen.finalScrollCount, 0);
	EXPECT_EQ(LiveCount(ParticleEffect::Credits_Strobe), 0);

	aScreen.JumpToFrame(CREDITS_PHASE_END, 0.0f);
	EXPECT_EQ(mMusic->mPlays.back(), (PlayRecordingMusic::Play { 4, 14046238, true }));
	// The three parts together: 400 + 384 + 330 = 1114 frames at 7 fps. The final credits have no
	// movie of their own and rest on the last frame of the third, hence an animTime of 1.
	EXPECT_EQ(int(aScreen.movieTimer.GetDuration()), 159142);
	EXPECT_EQ(Movie(aScreen).reanimationType, RT::Credits_Main3);
	EXPECT_EQ(Movie(aScreen).animTime, 1.0f);

	aScreen.JumpToFrame(CREDITS_PHASE_MAIN, 0.0f);
	EXPECT_EQ(mMusic->mPlays.back(), (PlayRecordingMusic::Play { 4, -900, true }));

	mApp->mRecordingDemo = true;
	aScreen.JumpToFrame(CREDITS_PHASE_MAIN2, 200.0f);
	// While a demo is recorded the jump also sets the update count: 85.7 s at 10 ms an update is
	// 8572.
	EXPECT_EQ(aScreen.updateCount, 8572);
	mApp->mRecordingDemo = false;
}

TEST_F(CreditScreenTest, AJumpToTheFirstFrameRestartsTheRealStreamFromItsStart)
{
	// The real interface over the real mixer, the device left to the dummy driver; only the test
	// mixes, so the stream moves exactly as far as it is mixed.
	ScopedEnv aDriver("SDL_AUDIODRIVER", "dummy");
	Vorla::SDLSoundManager aDevice;
	ASSERT_TRUE(aDevice.Initialized());
	auto anInterface = std::make_unique<Vorla::SDLMusicInterface>();
	ASSERT_TRUE(anInterface->mMixerOpen);
	// Takes the mixer off the device, so the stream position depends on the aMix calls and not on
	// how fast the test runs.
	anInterface->mMixer->Unhook();
	const std::string aSong =
		MakeOggVorbis(MakeTone(44100, 2, 44100, 330.0, 8000.0), 2, 44100);
	ASSERT_TRUE(anInterface->LoadMusicFromMemory(MUSIC_FILE_CREDITS, "credits.ogg",
		std::vector<uint8_t>(aSong.begin(), aSong.end())));
	mApp->mMusicInterface = anInterface.get();
	// The application and Music each hold their own pointer to the interface. Both must be
	// switched, here and in PutBack.
	mApp->music->musicInterface = anInterface.get();
	// The screen goes, and the recording interface comes back, before the real one is freed.
	struct PutBack
	{
		VoveApp* mApp;
		Vorla::MusicInterface* mRecording;
		// Declared after anInterface and so destroyed before it, also when an ASSERT leaves the
		// test early. The screen must go while the real interface still lives.
		~PutBack()
		{
			if (mApp->creditScreen != nullptr)
				mApp->KillCreditScreen();
			mApp->ProcessSafeDeleteList();
			mApp->mMusicInterface = mRecording;
			mApp->music->musicInterface = mRecording;
		}
	} aPutBack { mApp.get(), mMusic };
	// Mixes theFrames stereo frames and tells whether anything was heard, that is, whether a
	// sample is not zero.
	auto aMix = [&](int theFrames)
	{
		std::vector<int16_t> aSamples(size_t(theFrames) * 2);
		anInterface->mMixer->Mix(aSamples.data(), theFrames);
		return std::any_of(aSamples.begin(), aSamples.end(), [](int16_t theSample) { return theSample != 0; });
	};

	CreditScreen& aScreen = Started();
	EXPECT_TRUE(aMix(4410));
	// The position counts the samples of both channels, so 4410 stereo frames read as 8820.
	ASSERT_EQ(anInterface->GetMusicOrder(MUSIC_FILE_CREDITS), 2 * 4410);
	aScreen.JumpToFrame(CREDITS_PHASE_MAIN, 0.0f);
	EXPECT_TRUE(anInterface->IsPlaying(MUSIC_FILE_CREDITS));
	EXPECT_EQ(anInterface->GetMusicOrder(MUSIC_FILE_CREDITS), 0) << "offset -900 plays from the start";
	EXPECT_TRUE(aMix(100));
	EXPECT_EQ(anInterface->GetMusicOrder(MUSIC_FILE_CREDITS), 2 * 100);
}

TEST_F(CreditScreenTest, DebugKeysJumpAndLockTheFrameOnlyInDebugModeAndUnpaused)
{
	CreditScreen& aScreen = Started();
	// Without debug mode both keys must do nothing. Then the pause is tried with debug mode on, so
	// each condition is shown to matter by itself.
	aScreen.KeyChar('e');
	aScreen.KeyChar('n');
	EXPECT_EQ(aScreen.phase, CREDITS_PHASE_MAIN);
	EXPECT_FALSE(aScreen.frameLocked);
	mApp->debugMode = true;
	aScreen.paused = true;
	aScreen.KeyChar('e');
	EXPECT_EQ(aScreen.phase, CREDITS_PHASE_MAIN);
	aScreen.paused = false;
	aScreen.KeyChar('e');
	EXPECT_EQ(aScreen.phase, CREDITS_PHASE_MAIN2);
	EXPECT_FLOAT_EQ(Movie(aScreen).animTime, 188.0f / 383.0f);
	aScreen.KeyChar('n');
	EXPECT_TRUE(aScreen.frameLocked);
	aScreen.KeyChar('n');
	EXPECT_FALSE(aScreen.frameLocked);
	// A key with no meaning must leave the movie where it is.
	aScreen.KeyChar('z');
	EXPECT_FLOAT_EQ(Movie(aScreen).animTime, 188.0f / 383.0f);
}

TEST_F(CreditScreenTest, PreloadTracksTheBackgroundsLoadsTheMovieTypesAndSwitchesTheLyricsFont)
{
	FixedFont aBlack;
	CreditScreen* aStarted = nullptr;
	{
		// The font is swapped only while the preload runs. The definitions keep the pointer they
		// were given then, which the checks below compare after the swap has ended.
		ScopedSwap<Vorla::_Font*> aLyricsFont(Vorla::FONT_ZARUDOZEVI32BLACK, &aBlack);
		aStarted = &Started();
	}
	CreditScreen& aScreen = *aStarted;
	EXPECT_EQ(aScreen.mTrackedResourceGroups,
		(std::vector<std::string> { "DelayLoad_Credits", "DelayLoad_Background1", "DelayLoad_Background2",
			"DelayLoad_Background3", "DelayLoad_Background4", "DelayLoad_Background5", "DelayLoad_Background6" }));
	for (RT aType : { RT::Credits_Main, RT::Credits_WeAreTheUndead, RT::Credits_Bossboogie, RT::SunShroom })
		EXPECT_NE(gReanimatorDefArray[int(aType)].tracks.Data(), nullptr) << int(aType);
	EXPECT_EQ(gReanimatorDefArray[int(RT::Credits_Football)].tracks.Data(), nullptr);
	for (RT aType : { RT::Credits_Main2, RT::Credits_Main3 })
	{
		ReanimatorDefinition& aDef = gReanimatorDefArray[int(aType)];
		for (int i = 0; i < aDef.tracks.Count(); i++)
		{
			ReanimatorTrack& aTrack = aDef.tracks.Data()[i];
			if (std::string(aTrack.name) != "Words" && std::string(aTrack.name) != "Words2")
				continue;
			SCOPED_TRACE(aTrack.name);
			EXPECT_EQ(aTrack.transforms.Data()[0].font, &aBlack);
			// Transforms 0 to 123 carry the black font and 124 is the first that does not. Both
			// sides of the border are checked.
			EXPECT_EQ(aTrack.transforms.Data()[123].font, &aBlack);
			EXPECT_NE(aTrack.transforms.Data()[124].font, &aBlack);
		}
	}
	ReanimatorDefinition& anUndead = gReanimatorDefArray[int(RT::Credits_WeAreTheUndead)];
	for (int i = 0; i < anUndead.tracks.Count(); i++)
	{
		ReanimatorTrack& aTrack = anUndead.tracks.Data()[i];
		// Reads frame 1, whose text was carried over from frame 0, so the switch must reach later
		// frames and not just the one where the text is written.
		const bool aText = aTrack.transforms.Data()[1].text != nullptr && aTrack.transforms.Data()[1].text[0] != 0;
		EXPECT_EQ(aTrack.transforms.Data()[1].font == &aBlack, aText) << aTrack.name;
	}
}

// ---- The screen ----

TEST_F(CreditScreenTest, AQuietMusicVolumeIsRaisedForTheCreditsAndPutBack)
{
	for (double aVolume : { 0.05, 0.5 })
	{
		SCOPED_TRACE(aVolume);
		mApp->SetMusicVolume(aVolume);
		mApp->ShowCreditScreen();
		// Below 0.1 the volume is raised to 0.85; 0.5 is loud enough and stays. After the kill,
		// the player's own value must be back in both cases.
		EXPECT_DOUBLE_EQ(mApp->mMusicVolume, aVolume < 0.1 ? 0.85 : aVolume);
		mApp->KillCreditScreen();
		mApp->ProcessSafeDeleteList();
		EXPECT_DOUBLE_EQ(mApp->mMusicVolume, aVolume);
	}
}

TEST_F(CreditScreenTest, TheMovieWaitsForTheFirstDrawUnlessADemoRuns)
{
	mApp->ShowCreditScreen();
	CreditScreen* aScreen = mApp->creditScreen;
	aScreen->Update();
	EXPECT_FALSE(aScreen->preloaded);
	EXPECT_EQ(aScreen->updateCount, 0);
	// A demo has to run the same with or without drawing, so under it the movie starts although
	// nothing was drawn.
	mApp->mPlayingDemo = true;
	aScreen->Update();
	EXPECT_TRUE(aScreen->preloaded);
	EXPECT_NE(aScreen->Movie(), nullptr);
	mApp->mPlayingDemo = false;
}

TEST_F(CreditScreenTest, ReplayBuildsAFreshScreenAndTheMainMenuButtonLeaves)
{
	CreditScreen& aScreen = Started();
	aScreen.JumpToFrame(CREDITS_PHASE_END, 0.0f);
	aScreen.ButtonDepress(0);
	ASSERT_NE(mApp->creditScreen, nullptr);
	// The old screen is still allocated until the safe-delete list is processed, so the new one
	// cannot have landed at its address and the comparison means something.
	EXPECT_NE(mApp->creditScreen, &aScreen);
	EXPECT_EQ(mApp->creditScreen->phase, CREDITS_PHASE_MAIN);
	mApp->ProcessSafeDeleteList();
	CreditScreen* aFresh = mApp->creditScreen;
	aFresh->ButtonDepress(1);
	EXPECT_EQ(mApp->creditScreen, nullptr);
	EXPECT_EQ(mApp->gameScene, APP_SCENE_GAME_SELECTOR);
}

// KeyDown opens the pause box and returns only once the box is answered. The answer therefore
// comes from mOnUpdate, which runs inside the box's own loop, and what was seen there is kept for
// the checks afterwards.
TEST_F(CreditScreenTest, ThePauseBoxResumesTheSongWhereItStoppedOrLeavesForTheMainMenu)
{
	struct Case
	{
		Vorla::KeyCode mKey;
		// The button pressed in the box: 1000 goes on with the credits, 1001 leaves for the main
		// menu.
		int mAnswer;
	};
	const Case kCases[] = {
		{ Vorla::KEYCODE_RETURN, 1000 },
		{ Vorla::KEYCODE_ESCAPE, 1000 },
		{ Vorla::KEYCODE_SPACE, 1001 },
	};
	Vorla::SoundManager* anOldSounds = mApp->mSoundManager;
	// The scream holds its foley slot until stopped.
	auto aListener = std::make_unique<SoundListener>(*mApp, SoundListener::Foley::On,
		std::initializer_list<int64_t*> { &Vorla::SOUND_PAUSE });
	SoundListener& aSounds = *aListener;
	aSounds.Recorder().mHoldsPlays = true;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mKey);
		CreditScreen& aScreen = Started();
		aScreen.movieTimer.SetStartTime(4000);
		mMusic->mPaused.clear();
		mMusic->mResumed.clear();
		mApp->PlayFoley(FOLEY_SCREAM);
		ASSERT_TRUE(mApp->foley->IsFoleyPlaying(FOLEY_SCREAM));
		aSounds.Clear();
		int aBoxes = 0;
		bool aPausedInside = false;
		bool aScreamInside = true;
		std::vector<int64_t> aHeardInside;
		mApp->mOnUpdate = [&](uint32_t) {
			VoveDialog* aBox = DialogAs<VoveDialog>(VOVE_DIALOG_MESSAGE);
			if (aBox == nullptr)
				return;
			aBoxes++;
			aPausedInside = aScreen.paused;
			aScreamInside = mApp->foley->IsFoleyPlaying(FOLEY_SCREAM);
			aHeardInside = aSounds.Heard();
			// The same key again while paused must not open a second box, which aBoxes would
			// count. The 5 s that pass next must not count as song time: the timer still reads
			// 4000 afterwards.
			aScreen.KeyDown(aCase.mKey);
			mClock.Advance(5000);
			aBox->ButtonDepress(aCase.mAnswer);
		};
		aScreen.KeyDown(aCase.mKey);
		mApp->mOnUpdate = nullptr;
		EXPECT_EQ(aBoxes, 1);
		EXPECT_TRUE(aPausedInside);
		EXPECT_FALSE(aScreamInside) << "the scream stops with the pause";
		EXPECT_EQ(aHeardInside, std::vector<int64_t> { Vorla::SOUND_PAUSE });
		// The screen may have been killed by now, but it is freed only by the
		// ProcessSafeDeleteList below, so it can still be read.
		EXPECT_FALSE(aScreen.paused) << "the last steps run on the killed screen too";
		EXPECT_EQ(mMusic->mPaused, std::vector<int> { MUSIC_FILE_CREDITS });
		EXPECT_EQ(int(aScreen.movieTimer.GetDuration()), 4000);
		if (aCase.mAnswer == 1001)
		{
			EXPECT_TRUE(mMusic->mResumed.empty()) << "the main menu's tune has replaced the song";
			EXPECT_EQ(mApp->creditScreen, nullptr);
			EXPECT_EQ(mApp->gameScene, APP_SCENE_GAME_SELECTOR);
		}
		else
		{
			EXPECT_EQ(mApp->creditScreen, &aScreen);
			EXPECT_EQ(mMusic->mResumed, std::vector<int> { MUSIC_FILE_CREDITS });
		}
		if (mApp->creditScreen != nullptr)
			mApp->KillCreditScreen();
		mApp->ProcessSafeDeleteList();
	}
	// The listener goes before the sound manager noted at the start of the test is put back.
	aListener.reset();
	mApp->mSoundManager = anOldSounds;
}

// ---- Drawing ----

class CreditScreenDrawTest : public CreditScreenTest
{
protected:
	Recorder<Vorla::Image> mCanvas { 800, 600 };
	// Draws into mCanvas, so it has to be declared after it.
	Vorla::Graphics mG { &mCanvas };
};

TEST_F(CreditScreenDrawTest, BeforeThePreloadOnlyBlackThenTheSecondDrawTouchesTheBackgrounds)
{
	ScopedImage aBackgrounds[] = { { Vorla::IMAGE_BACKGROUND1, 8, 8 }, { Vorla::IMAGE_BACKGROUND2, 8, 8 },
		{ Vorla::IMAGE_BACKGROUND3, 8, 8 }, { Vorla::IMAGE_BACKGROUND4, 8, 8 }, { Vorla::IMAGE_BACKGROUND5, 8, 8 } };
	mApp->ShowCreditScreen();
	CreditScreen& aScreen = *mApp->creditScreen;
	aScreen.Draw(&mG);
	EXPECT_EQ(aScreen.drawCount, 1);
	ASSERT_EQ(mCanvas.mCalls.size(), 1u);
	EXPECT_EQ(mCanvas.mCalls[0].mOp, "FillRect");
	EXPECT_EQ(mCanvas.mCalls[0].mColor, Vorla::Color::Black);

	// The update between the two draws runs the preload; until then a draw gives nothing but the
	// black fill.
	aScreen.Update();
	mCanvas.mCalls.clear();
	aScreen.Draw(&mG);
	std::vector<Vorla::Image*> aDrawn;
	for (const DrawCall& aCall : mCanvas.mCalls)
		if (aCall.mOp == "Blt" && aCall.mX == 0 && aCall.mY == 0)
			aDrawn.push_back(aCall.mSource);
	ASSERT_GE(aDrawn.size(), 5u);
	for (int i = 0; i < 5; i++)
		EXPECT_EQ(aDrawn[i], aBackgrounds[i].Get());

	mCanvas.mCalls.clear();
	aScreen.Draw(&mG);
	for (const DrawCall& aCall : mCanvas.mCalls)
		for (ScopedImage& aBackground : aBackgrounds)
			EXPECT_NE(aCall.mSource, aBackground.Get()) << "only the second draw touches them";
}

TEST_F(CreditScreenDrawTest, DiscoLightsAreTwoTrianglesOnTheTurningEllipse)
{
	ScopedImage aLights(Vorla::IMAGE_REANIM_CREDITS_DISCOLIGHTS, 16, 16);
	// The shift must not reach the lights: translation and corners are expected as if it had not
	// been set.
	mG.Translate(30, 40);
	DrawDisco(&mG, 600.0f, 450.0f, 0.0f);
	const std::vector<DrawCall> aCalls = mCanvas.Calls("BltTrianglesTex");
	ASSERT_EQ(aCalls.size(), 1u);
	const DrawCall& aCall = aCalls[0];
	EXPECT_EQ(aCall.mSource, aLights.Get());
	EXPECT_EQ(aCall.mCount, 2);
	EXPECT_EQ(aCall.mClip, Vorla::TRect<int>(0, 0, 800, 600));
	EXPECT_EQ(aCall.mTX, 0);
	EXPECT_EQ(aCall.mTY, 0);
	struct Corner
	{
		float x, y, u, v;
	};
	// At angle 0 the four points lie on the axes of an ellipse around (600, 450), 600 wide and 200
	// high to each side: right 1200, bottom 650, top 250, left 0. The two triangles share the edge
	// from top to bottom. The colour is white at half alpha.
	const Corner kCorners[6] = { { 1200, 450, 0, 0 }, { 600, 650, 1, 0 }, { 600, 250, 0, 1 }, { 600, 250, 0, 1 },
		{ 600, 650, 1, 0 }, { 0, 450, 1, 1 } };
	ASSERT_EQ(aCall.mCorners.size(), 6u);
	for (int i = 0; i < 6; i++)
	{
		SCOPED_TRACE(i);
		EXPECT_NEAR(aCall.mCorners[i].x, kCorners[i].x, 1e-3f);
		EXPECT_NEAR(aCall.mCorners[i].y, kCorners[i].y, 1e-3f);
		EXPECT_EQ(aCall.mCorners[i].u, kCorners[i].u);
		EXPECT_EQ(aCall.mCorners[i].v, kCorners[i].v);
		EXPECT_EQ(aCall.mCorners[i].color, 0x80FFFFFFu);
	}
}

TEST_F(CreditScreenDrawTest, TheFogIsAGridOfTintedCels)
{
	// Cels 100 wide, so the first column shows on the screen.
	ScopedImage aFog(Vorla::IMAGE_FOG, 800, 100, 8);
	CreditScreen& aScreen = Started();
	Movie(aScreen).animTime = 0.0f;
	aScreen.DrawFogEffect(&mG, 1.0f);
	const std::vector<DrawCall> aCalls = mCanvas.Calls("Blt");
	// Of the 14 x 7 cels the 11 x 5 on the screen.
	ASSERT_EQ(aCalls.size(), 11u * 5u);
	// The first column at x -15 shows from the cel's 15th pixel on.
	EXPECT_EQ(aCalls[0].mX, 0);
	EXPECT_EQ(aCalls[0].mY, 200);
	EXPECT_EQ(aCalls[0].mSrc, Vorla::TRect<int>(15, 0, 85, 100));
	// Calls run down a column first, so the second is the next row. Its cel is 17 mod 8 = 1, which
	// starts at 100 in the strip; the 15 pixels cut off at the left edge make it 115.
	EXPECT_EQ(aCalls[1].mY, 285);
	EXPECT_EQ(aCalls[1].mSrc, Vorla::TRect<int>(115, 0, 85, 100)) << "cel 17 mod 8";
	EXPECT_EQ(aCalls[0].mColor, Vorla::Color(235, 235, 242, 255));
}

TEST_F(CreditScreenDrawTest, TheFinalCreditsMeasureHeadingsAndBlocksAndFadeIn)
{
	FixedFont aFont;
	// Both sizes get the same font, so the expected heights need just one line spacing.
	ScopedSwap<Vorla::_Font*> aSmall(Vorla::FONT_HOUSEOFTERROR16, &aFont);
	ScopedSwap<Vorla::_Font*> aLarge(Vorla::FONT_HOUSEOFTERROR28, &aFont);
	const int l = aFont.GetLineSpacing();
	mApp->ShowCreditScreen();
	CreditScreen& aScreen = *mApp->creditScreen;
	struct Case
	{
		const char* mName;
		const char* mStrings;
		int mHeight;
	};
	const Case kCases[] = {
		{ "lone heading mark", "[CREDITS_ROLES3]\n^\n", 2 * l + 30 },
		{ "two roles, three names", "[CREDITS_ROLES4]\nA\nB\n\n[CREDITS_NAMES4]\nX\nY\nZ\n", 4 * l + 30 },
		{ "no roles", "[CREDITS_NAMES5]\nX\n", l + 20 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Emptied so that each case measures only its own sections and not those left by the one
		// before.
		mApp->mStringProperties.clear();
		ASSERT_TRUE(TarvStringListReadItems(aCase.mStrings));
		EXPECT_EQ(aScreen.MeasureCreditsContent(), aCase.mHeight);
	}
	// The phase is set by hand: the overlay is tested without a started movie.
	aScreen.phase = CREDITS_PHASE_END;
	struct Fade
	{
		int mCount;
		int mAlpha;
	};
	// The black cover fades evenly from step 50 to step 100. At 75 half is left, 127.5 rounded to
	// 128. At 100 nothing may be drawn, not even a clear rectangle.
	for (const Fade& aFade : { Fade { 50, 255 }, Fade { 75, 128 }, Fade { 100, 0 } })
	{
		SCOPED_TRACE(aFade.mCount);
		mCanvas.mCalls.clear();
		aScreen.finalScrollCount = aFade.mCount;
		aScreen.DrawOverlay(&mG);
		if (aFade.mAlpha == 0)
			EXPECT_TRUE(mCanvas.mCalls.empty());
		else
		{
			ASSERT_EQ(mCanvas.mCalls.size(), 1u);
			EXPECT_EQ(mCanvas.mCalls[0].mColor.mAlpha, aFade.mAlpha);
		}
	}
	// In a movie part the overlay must stay away even with a low scroll count, or it would cover
	// the movie.
	aScreen.phase = CREDITS_PHASE_MAIN3;
	mCanvas.mCalls.clear();
	aScreen.finalScrollCount = 0;
	aScreen.DrawOverlay(&mG);
	EXPECT_TRUE(mCanvas.mCalls.empty());
}

} // namespace TarvonTest
