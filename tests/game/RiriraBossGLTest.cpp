// The boss's five parts drawn through the real GL renderer: the game started on the stand-in set,
// a day level in play, every picture of a render group replaced by a solid image of that group's
// own colour, each part drawn alone and the screen read back.
#include "game/VoveApp.h"

#include "effects/Reanimator.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Ririra.h"
#include "tests/game/LevelGLTestKit.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>

namespace TarvonTest
{
namespace
{

// How far left of its place the test draws the boss.
constexpr int kDrawnLeft = 300;

class RiriraBossGLTest : public LevelGLTest
{
protected:
	// A solid 24 x 24 picture of one colour.
	Vorla::MemoryImage* Solid(uint32_t theColor)
	{
		auto anImage = std::make_unique<Vorla::MemoryImage>();
		anImage->Create(24, 24);
		uint32_t* aBits = anImage->GetBits();
		for (int i = 0; i < 24 * 24; i++)
			aBits[i] = theColor;
		anImage->BitsChanged();
		mImages.push_back(std::move(anImage));
		return mImages.back().get();
	}

	// Every track of theReanim that shows a picture gets the solid image of its render group.
	void Paint(Reanimation* theReanim, const std::map<int, uint32_t>& theColors)
	{
		for (int i = 0; i < theReanim->TrackCount(); i++)
		{
			// A picture of its own or a piece of the definition's atlas.
			const ReanimatorTransform& aFirst = theReanim->definition->tracks[i].transforms[0];
			auto aColor = theColors.find(theReanim->trackInstances[i].renderGroup);
			if (aColor != theColors.end() && (aFirst.image != nullptr || aFirst.atlasIndex != 0))
				theReanim->trackInstances[i].imageOverride = Solid(aColor->second);
		}
	}

	struct Seen
	{
		std::map<uint32_t, int> mColors;
		int mMinX = INT_MAX;
		int mMaxY = INT_MIN;
		int mLit = 0;
	};

	Seen Draw(Ririra& theBoss, BossPart thePart)
	{
		Vorla::Graphics g(mApp->mWidgetManager->mScreenImage);
		g.SetColor(Vorla::Color::Black);
		g.FillRect(0, 0, 800, 600);
		// The boss stands at the screen's right edge and reaches past it: drawn further left, its
		// parts and their moves stay on the screen.
		g.Translate(-kDrawnLeft, 0);
		EXPECT_TRUE(theBoss.BeginDraw(&g));
		theBoss.DrawBossPart(&g, thePart);
		theBoss.EndDraw(&g);
		Seen aSeen;
		for (int y = 0; y < 600; y += 2)
			for (int x = 0; x < 800; x += 2)
			{
				const uint32_t aPixel = ScreenPixel(x, y);
				if (IsBlack(aPixel))
					continue;
				aSeen.mLit++;
				aSeen.mColors[aPixel & 0xFFFFFF]++;
				aSeen.mMinX = std::min(aSeen.mMinX, x);
				aSeen.mMaxY = std::max(aSeen.mMaxY, y);
			}
		return aSeen;
	}

	std::vector<std::unique_ptr<Vorla::MemoryImage>> mImages;
};

// The pixel colours seen, each within a few steps of one of theColors.
testing::AssertionResult OnlyColors(const std::map<uint32_t, int>& theSeen, std::initializer_list<uint32_t> theColors)
{
	for (const auto& [aPixel, aCount] : theSeen)
	{
		bool isKnown = false;
		for (uint32_t aColor : theColors)
			isKnown = isKnown || IsNear(0xFF000000 | aPixel, aColor);
		if (!isKnown && aCount > 2)
			return testing::AssertionFailure() << std::hex << "colour " << aPixel << " seen " << std::dec << aCount;
	}
	return testing::AssertionSuccess();
}

bool Sees(const std::map<uint32_t, int>& theSeen, uint32_t theColor)
{
	for (const auto& [aPixel, aCount] : theSeen)
		if (IsNear(0xFF000000 | aPixel, theColor))
			return true;
	return false;
}

TEST_F(RiriraBossGLTest, EachPartDrawsOnlyItsOwnGroupAndTheBallAddsItsGlow)
{
	LevelApp& anApp = StartLevel();
	Board& aBoard = *anApp.board;
	Ririra::PreloadRiriraResources(BOSS);
	Ririra* aBoss = aBoard.AddRiriraInRow(BOSS, 0, -1);
	ASSERT_NE(aBoss, nullptr);
	// Uncoloured: no chill tint (Easy chills every zombie at first).
	aBoss->chillCounter = 0;
	aBoss->UpdateReanim();
	Reanimation* aBody = anApp.ReanimationTryToGet(aBoss->bodyReanimId);
	ASSERT_NE(aBody, nullptr);

	constexpr uint32_t kMain = 0xFFFF0000;
	constexpr uint32_t kInnerLeg = 0xFF00FF00;
	constexpr uint32_t kOuterLeg = 0xFF0000FF;
	constexpr uint32_t kBackArm = 0xFFFFFF00;
	Paint(aBody, { { 0, kMain }, { 4, kInnerLeg }, { 5, kOuterLeg }, { 6, kBackArm } });
	if (Reanimation* aDriver = anApp.ReanimationTryToGet(aBoss->specialHeadReanimId))
		Paint(aDriver, { { 0, kMain } });

	const struct
	{
		BossPart part;
		uint32_t color;
	} kParts[] = { { BOSS_PART_MAIN, kMain }, { BOSS_PART_INNER_LEG, kInnerLeg }, { BOSS_PART_OUTER_LEG, kOuterLeg },
		{ BOSS_PART_BACK_ARM, kBackArm } };
	for (const auto& aPart : kParts)
	{
		SCOPED_TRACE(static_cast<int>(aPart.part));
		const Seen aSeen = Draw(*aBoss, aPart.part);
		EXPECT_GT(aSeen.mLit, 20);
		EXPECT_TRUE(Sees(aSeen.mColors, aPart.color));
		EXPECT_TRUE(OnlyColors(aSeen.mColors, { aPart.color }));
	}

	// The back arm moves with the van (column 2, row 3) and with the bungees (column 1).
	const Seen aStill = Draw(*aBoss, BOSS_PART_BACK_ARM);
	aBoss->phase = PHASE_BOSS_DROP_RV;
	aBoss->targetCol = 2;
	aBoss->targetRow = 3;
	const Seen aVan = Draw(*aBoss, BOSS_PART_BACK_ARM);
	EXPECT_NEAR(aVan.mMinX - aStill.mMinX, 160, 2);
	EXPECT_NEAR(aVan.mMaxY - aStill.mMaxY, 130, 2);
	for (RiriraPhase aPhase : { PHASE_BOSS_BUNGEES_ENTER, PHASE_BOSS_BUNGEES_DROP, PHASE_BOSS_BUNGEES_LEAVE })
	{
		SCOPED_TRACE(static_cast<int>(aPhase));
		aBoss->phase = aPhase;
		aBoss->targetCol = 1;
		const Seen aBungees = Draw(*aBoss, BOSS_PART_BACK_ARM);
		EXPECT_NEAR(aBungees.mMinX - aStill.mMinX, 57, 2);
		EXPECT_NEAR(aBungees.mMaxY - aStill.mMaxY, 0, 2);
	}
	aBoss->phase = PHASE_BOSS_IDLE;

	// The fire ball: group 0 plainly, group 7 added over it.
	aBoss->fireballRow = 2;
	aBoss->isFireball = true;
	aBoss->BossHeadSpitContact();
	Reanimation* aBall = anApp.ReanimationTryToGet(aBoss->bossFireballReanimId);
	ASSERT_NE(aBall, nullptr);
	constexpr uint32_t kBallBody = 0xFF800000;
	constexpr uint32_t kBallGlow = 0xFF008000;
	Paint(aBall, { { 0, kBallBody }, { 7, kBallGlow } });
	const Seen aBallSeen = Draw(*aBoss, BOSS_PART_FIREBALL);
	EXPECT_TRUE(Sees(aBallSeen.mColors, kBallBody));
	EXPECT_TRUE(Sees(aBallSeen.mColors, 0xFF808000)) << "the glow adds where it overlaps the ball";
	// The two glow tracks add over each other too.
	EXPECT_TRUE(OnlyColors(aBallSeen.mColors, { kBallBody, kBallGlow, 0xFF808000, 0xFF00FF00, 0xFF80FF00 }));
	EXPECT_GE(aBallSeen.mMinX, 440 - kDrawnLeft);

	// Nothing at all in the invisible-zombie mode.
	anApp.gameMode = GAME_MODE_INVISIGHOUL;
	for (BossPart aPart : { BOSS_PART_INNER_LEG, BOSS_PART_OUTER_LEG, BOSS_PART_MAIN, BOSS_PART_BACK_ARM, BOSS_PART_FIREBALL })
		EXPECT_EQ(Draw(*aBoss, aPart).mLit, 0);
	anApp.gameMode = GAME_MODE_ADVENTURE;
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
