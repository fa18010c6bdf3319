// Tests of the board's key handler and hidden modes, with keys sent through the widget manager:
// phrases reach the checkers first, the intro takes the keys of its scene, Tab, Space and Escape
// act during play, and each phrase switches its mode on both flags with its sound.
#include "tests/game/BoardKeysTestKit.h"
#include "tests/game/StandInDefinitionsTestKit.h"

#include "effects/TarvStringFile.h"
#include "game/CursorObject.h"
#include "game/MessageWidget.h"
#include "game/SeedPacket.h"
#include "game/VoveMower.h"
#include "game/system/PlayerInfo.h"
#include "tools/standin/StandInReanim.h"

#include <gtest/gtest.h>


namespace TarvonTest
{
namespace
{

// Sends key codes to a focused board and checks which part of the key handling takes them. Phrases
// are typed one key at a time and finish in the typing checkers, which look at a key before the
// scene does, so a phrase works even in the intro. Keys that finish no phrase act according to the
// scene: Tab, Space and Escape do their work in play only. Most hidden modes are kept twice, on
// the board and on the application, and typing a phrase again switches its mode off. Because the
// application's flags outlast a board, tests that use several boards clear them in between.
TEST_F(BoardKeysTest, DuringTheIntroPhrasesCompleteAndKeysGoOnlyToTheIntro)
{
	Board& aBoard = KeyBoard(GAME_MODE_ADVENTURE, APP_SCENE_LEVEL_INTRO);
	Type("tinkerer");
	EXPECT_TRUE(aBoard.facialHairMode);
	EXPECT_TRUE(A().facialHairMode);
	// In play these would turn on the speed-up, open the pause dialog and open the options; the
	// checks below show that none of it happens here.
	for (Vorla::KeyCode aKey : {Vorla::KEYCODE_TAB, Vorla::KEYCODE_SPACE, Vorla::KEYCODE_ESCAPE})
		Press(aKey);
	EXPECT_FALSE(A().speedUp);
	EXPECT_EQ(A().GetDialogCount(), 0);
	EXPECT_EQ(Plays(KEY_SOUND_PAUSE), 0);
}

TEST_F(BoardKeysTest, TabFlipsTheSpeedUp)
{
	KeyBoard();
	// Each press flips the flag, so two presses bring it back to where it started.
	Press(Vorla::KEYCODE_TAB);
	EXPECT_TRUE(A().speedUp);
	Press(Vorla::KEYCODE_TAB);
	EXPECT_FALSE(A().speedUp);
}

TEST_F(BoardKeysTest, SpacePausesWhenThePauseIsAllowedAndReturnNever)
{
	Board& aBoard = KeyBoard();
	// Return is pressed first, while no dialog is open, so the checks after it can only speak of
	// Return.
	Press(Vorla::KEYCODE_RETURN);
	EXPECT_FALSE(DialogOpen(VOVE_DIALOG_PAUSE));
	EXPECT_EQ(Plays(KEY_SOUND_PAUSE), 0);
	Press(Vorla::KEYCODE_SPACE);
	EXPECT_TRUE(DialogOpen(VOVE_DIALOG_PAUSE));
	EXPECT_TRUE(aBoard.paused);
	EXPECT_EQ(Plays(KEY_SOUND_PAUSE), 1);

	// Not while the level fades out.
	mApp->Vorla::VorlaAppBase::KillDialog(VOVE_DIALOG_PAUSE);
	// The earlier dialog is closed above, as DialogOpen would otherwise still find it. This board
	// differs only in its running fade.
	Board& aFading = KeyBoard();
	aFading.boardFadeOutCounter = 100;
	Press(Vorla::KEYCODE_SPACE);
	EXPECT_FALSE(DialogOpen(VOVE_DIALOG_PAUSE));
	// The sounds were not cleared, so a count still at 1 means the refused press was silent.
	EXPECT_EQ(Plays(KEY_SOUND_PAUSE), 1);
}

TEST_F(BoardKeysTest, EscapeGivesTheHeldPacketBackElseOpensTheOptions)
{
	Board& aBoard = KeyBoard();
	aBoard.seedBank->numPackets = 1;
	SeedPacket& aPacket = aBoard.seedBank->seedPackets[0];
	aPacket.SetPacketType(PEASHOOTER, SEED_NONE);
	// Together with the cursor fields below, this builds the state a pick leaves: the packet spent
	// and the cursor naming slot 0.
	aPacket.Deactivate();
	aBoard.cursorObject->cursorType = HELD_BANK_PLANT;
	aBoard.cursorObject->seedBankIndex = 0;
	aBoard.cursorObject->seedType = PEASHOOTER;
	// The held packet comes first: this press only gives it back, and the options stay closed.
	Press(Vorla::KEYCODE_ESCAPE);
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_NOTHING);
	EXPECT_TRUE(aPacket.active);
	EXPECT_FALSE(DialogOpen(VOVE_DIALOG_NEW_OPTIONS));

	// With an empty hand the same key now opens the options.
	Press(Vorla::KEYCODE_ESCAPE);
	EXPECT_TRUE(DialogOpen(VOVE_DIALOG_NEW_OPTIONS));

	mApp->Vorla::VorlaAppBase::KillDialog(VOVE_DIALOG_NEW_OPTIONS);
	// Once the zombies have won, Escape no longer opens the options, even with nothing held.
	KeyBoard(GAME_MODE_ADVENTURE, APP_SCENE_RIRIRAS_WON);
	Press(Vorla::KEYCODE_ESCAPE);
	EXPECT_FALSE(DialogOpen(VOVE_DIALOG_NEW_OPTIONS));
}

TEST_F(BoardKeysTest, TheFacialHairPhraseSwitchesTheLookOnAndOffAndGivesTheAchievementOnce)
{
	// The stand-in plain zombie has the facial-hair tracks the look switches.
	WriteReanim(TarvonStandIn::ReanimName(ReanimationType::Ririra),
		ReanimWithoutPictures(ReanimationType::Ririra));
	// The board and its zombies are made after the definition is written, so they can load the one
	// with the facial-hair tracks.
	KeyBoard();
	Ririra* aRiriras[] = {&Add(RIRIRA, 1), &Add(CONEHEAD_RIRIRA, 3)};
	for (Ririra* aRirira : aRiriras)
		ASSERT_EQ(RenderGroup(*aRirira, "Ririra_facialhair"), -1);

	Type("tinkerer");
	EXPECT_TRUE(mBoard->facialHairMode);
	EXPECT_TRUE(A().facialHairMode);
	for (Ririra* aRirira : aRiriras)
		EXPECT_EQ(RenderGroup(*aRirira, "Ririra_facialhair"), 0);
	// Entry 19 is the achievement this phrase earns.
	EXPECT_TRUE(mPlayer->earnedAchievements[19]);
	EXPECT_EQ(Plays(KEY_SOUND_ACHIEVEMENT), 1);
	EXPECT_EQ(Plays(KEY_SOUND_POLEVAULT), 1);

	Type("tinkerer");
	EXPECT_FALSE(mBoard->facialHairMode);
	EXPECT_FALSE(A().facialHairMode);
	for (Ririra* aRirira : aRiriras)
		EXPECT_EQ(RenderGroup(*aRirira, "Ririra_facialhair"), -1);
	// Typing the phrase again leaves the achievement sound at one play, as it was already earned.
	EXPECT_EQ(Plays(KEY_SOUND_ACHIEVEMENT), 1);

	// The second phrase does the same.
	Type("marigolds");
	// The look was off after the second typing, so this phrase turns it on again.
	EXPECT_TRUE(mBoard->facialHairMode);
}

TEST_F(BoardKeysTest, EachPhraseSwitchesItsModeWithItsSound)
{
	const struct
	{
		const char* mPhrase;
		// Pointers to members let one loop test a different flag on the board and on the
		// application for each row.
		bool Board::*mBoardFlag;
		bool VoveApp::*mAppFlag;
		KeySound mSound;
	} kCases[] = {
		{"bluebottle", &Board::superMowerMode, &VoveApp::superMowerMode, KEY_SOUND_ZAMBONI},
		{"blue bottle", &Board::superMowerMode, &VoveApp::superMowerMode, KEY_SOUND_ZAMBONI},
		{"gravel", &Board::spaceAgeMode, &VoveApp::spaceAgeMode, KEY_SOUND_BOING},
		{"walrus", &Board::candyBurstMode, &VoveApp::candyBurstMode, KEY_SOUND_JUICY},
		{"creek", &Board::boogieMode, &VoveApp::boogieMode, KEY_SOUND_DANCER},
		{"thimble", &Board::flowerDropMode, &VoveApp::flowerDropMode, KEY_SOUND_FLOWER},
		{"qorvane", &Board::altGroanMode, &VoveApp::altGroanMode, KEY_SOUND_ALTGROAN},
	};
	// A tree this tall is enough for every mode in the table; at 999 "walrus" is still refused, as
	// the next test shows.
	mPlayer->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = 1000;
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mPhrase);
		Board& aBoard = KeyBoard();
		// The phrase toggles, and the application keeps its flag from row to row. Without this,
		// "blue bottle" would switch off what "bluebottle" had switched on.
		A().*aCase.mAppFlag = false;
		aBoard.*aCase.mBoardFlag = false;
		ClearPlays();
		Type(aCase.mPhrase);
		EXPECT_TRUE(aBoard.*aCase.mBoardFlag);
		EXPECT_TRUE(A().*aCase.mAppFlag);
		EXPECT_EQ(Plays(aCase.mSound), 1);
	}
}

TEST_F(BoardKeysTest, AModeTheTreeHasNotEarnedIsRefusedWithTheBuzzer)
{
	const struct
	{
		const char* mPhrase;
		// Tree heights at which the phrase is still refused.
		int mHeight;
		bool Board::*mFlag;
	} kCases[] = {
		{"walrus", 999, &Board::candyBurstMode},
		{"creek", 499, &Board::boogieMode},
		{"thimble", 99, &Board::flowerDropMode},
	};
	for (const auto& aCase : kCases)
	{
		for (AppScene aScene : {APP_SCENE_PLAYING, APP_SCENE_LEVEL_INTRO})
		{
			SCOPED_TRACE(std::string(aCase.mPhrase) + " scene " + std::to_string(aScene));
			mPlayer->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = aCase.mHeight;
			Board& aBoard = KeyBoard(GAME_MODE_ADVENTURE, aScene);
			// A marker text, so that a replaced message can be told from one left alone.
			aBoard.advice->SetLabel("before", MESSAGE_STYLE_HINT_FAST);
			ClearPlays();
			Type(aCase.mPhrase);
			EXPECT_FALSE(aBoard.*aCase.mFlag);
			// The buzzer sounds in both scenes, but the message is shown only in play; in the
			// intro the marker and its style remain.
			EXPECT_EQ(Plays(KEY_SOUND_BUZZER), 1);
			const bool isShown = aScene == APP_SCENE_PLAYING;
			EXPECT_EQ(std::string(aBoard.advice->label), isShown ? TarvStringTranslate("[CANT_USE_CODE]") : "before");
			EXPECT_EQ(aBoard.advice->style, isShown ? MESSAGE_STYLE_BIG_MIDDLE_FAST : MESSAGE_STYLE_HINT_FAST);
		}
	}
}

// The arrow-and-letters sequence ends in the 'q' that starts the groan phrase; the sequence
// checker comes first and keeps that key from the later checkers.
TEST_F(BoardKeysTest, AKeyThatCompletesAnEarlierPhraseDoesNotReachTheLaterCheckers)
{
	Board& aBoard = KeyBoard();
	for (int aRound = 0; aRound < 2; aRound++)
		for (Vorla::KeyCode aKey : {Vorla::KEYCODE_LEFT, Vorla::KEYCODE_DOWN, Vorla::KEYCODE_RIGHT, Vorla::KEYCODE_UP})
			Press(aKey);
	// The 'x' belongs to the sequence too, and the 'q' completes it, which gives the one tap
	// counted below.
	Type("xq");
	EXPECT_EQ(Plays(KEY_SOUND_TAP2), 1);
	// Had the groan checker seen that 'q', these letters would complete "qorvane" and the mode
	// would be on.
	Type("orvane");
	EXPECT_FALSE(aBoard.altGroanMode);
	// Typed whole, the phrase works, so the checker was only missing its first key.
	Type("qorvane");
	EXPECT_TRUE(aBoard.altGroanMode);
}

TEST_F(BoardKeysTest, TheMowerPhraseTricksEveryLiveMower)
{
	Board& aBoard = KeyBoard();
	// The row kinds are set before InitVoveMowers so that the five rows are grass when the mowers
	// are placed.
	for (int aRow = 0; aRow < 5; aRow++)
		aBoard.planeRowKind[aRow] = ROW_GRASS;
	aBoard.InitVoveMowers();
	// Without a mower the loop below would check nothing and the test would pass for no reason.
	ASSERT_GT(aBoard.voveMowers.size, 0u);
	Type("bluebottle");
	for (VoveMower& aMower : aBoard.voveMowers)
	{
		// The mower keeps only an id for its animation, and the lookup can come back null.
		Reanimation* aReanim = A().ReanimationTryToGet(aMower.reanimId);
		ASSERT_NE(aReanim, nullptr);
		EXPECT_TRUE(aReanim->IsAnimPlaying("anim_tricked"));
	}
}

} // namespace
} // namespace TarvonTest
