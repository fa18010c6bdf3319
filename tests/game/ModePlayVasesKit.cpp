// The mode-play fixture's moves for the vase breakers and the seed shower: a click on a vase where
// it stands, and a falling packet found in the presented picture and caught a reaction later.
#include "tests/game/ModePlayTestKit.h"

#include "game/Board.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "tests/tools/ArtColors.h"

#include <algorithm>
#include <set>
#include <string>

namespace TarvonTest
{

void ModePlayTest::ClickVase(const GridItem& theVase)
{
	ClickBoard(TheBoard().GridToPixelX(theVase.gridX, theVase.gridY) + 6,
		TheBoard().GridToPixelY(theVase.gridX, theVase.gridY) + 88);
}

namespace
{

// The packets' paper on a screen: light and warm, unlike the fog's and the rain's grey.
bool IsPacketPaper(uint32_t thePixel)
{
	const Rgb c = RgbOf(thePixel);
	return IsParchment(thePixel) && c.r > c.b + 30;
}

// The bounds of each four-connected patch of packet paper on the screen.
std::vector<Vorla::TRect<int>> PaperPatches(const std::vector<uint32_t>& theScreen)
{
	std::vector<uint8_t> aSeen(theScreen.size(), 0);
	std::vector<Vorla::TRect<int>> aBoxes;
	std::vector<int> aStack;
	for (int aStart = 0; aStart < int(theScreen.size()); aStart++)
	{
		if (aSeen[size_t(aStart)] || !IsPacketPaper(theScreen[size_t(aStart)]))
			continue;
		int aLeft = 800, aTop = 600, aRight = -1, aBottom = -1;
		aSeen[size_t(aStart)] = 1;
		aStack.assign(1, aStart);
		while (!aStack.empty())
		{
			const int i = aStack.back();
			aStack.pop_back();
			const int x = i % 800;
			const int y = i / 800;
			aLeft = std::min(aLeft, x);
			aRight = std::max(aRight, x);
			aTop = std::min(aTop, y);
			aBottom = std::max(aBottom, y);
			for (const int j : {x > 0 ? i - 1 : -1, x < 799 ? i + 1 : -1, i - 800, i + 800})
				if (j >= 0 && j < int(theScreen.size()) && !aSeen[size_t(j)] && IsPacketPaper(theScreen[size_t(j)]))
				{
					aSeen[size_t(j)] = 1;
					aStack.push_back(j);
				}
		}
		aBoxes.emplace_back(aLeft, aTop, aRight - aLeft + 1, aBottom - aTop + 1);
	}
	return aBoxes;
}

// Patches one above the other in one column, no more than a few pixels apart, merged into one
// box: a packet's plant and its cost box part its paper.
void MergeStackedPatches(std::vector<Vorla::TRect<int>>& theBoxes)
{
	for (bool aMerged = true; aMerged;)
	{
		aMerged = false;
		for (size_t i = 0; i < theBoxes.size() && !aMerged; i++)
			for (size_t j = i + 1; j < theBoxes.size() && !aMerged; j++)
			{
				const Vorla::TRect<int>& a = theBoxes[i];
				const Vorla::TRect<int>& b = theBoxes[j];
				const bool aSameColumn = a.mX < b.mX + b.mWidth && b.mX < a.mX + a.mWidth;
				const bool aNear = a.mY <= b.mY + b.mHeight + 8 && b.mY <= a.mY + a.mHeight + 8;
				if (!aSameColumn || !aNear)
					continue;
				const int aLeft = std::min(a.mX, b.mX);
				const int aTop = std::min(a.mY, b.mY);
				theBoxes[i] = Vorla::TRect<int>(aLeft, aTop, std::max(a.mX + a.mWidth, b.mX + b.mWidth) - aLeft,
					std::max(a.mY + a.mHeight, b.mY + b.mHeight) - aTop);
				theBoxes.erase(theBoxes.begin() + long(j));
				aMerged = true;
			}
	}
}

} // namespace

std::vector<Vorla::TRect<int>> ModePlayTest::PacketsOnScreen(const std::vector<uint32_t>& theScreen)
{
	std::vector<Vorla::TRect<int>> aBoxes = PaperPatches(theScreen);
	MergeStackedPatches(aBoxes);
	// A packet's paper is some 40 across and 60 down; a card or a label elsewhere is not.
	std::erase_if(aBoxes,
		[](const Vorla::TRect<int>& theBox)
		{ return theBox.mWidth < 30 || theBox.mWidth > 60 || theBox.mHeight < 45 || theBox.mHeight > 80; });
	return aBoxes;
}

testing::AssertionResult ModePlayTest::CatchFallingPacket(SeedType* theSeed, int theReaction, int theTries)
{
	Board& aBoard = TheBoard();
	// The packets still in the air, by the game's own reckoning; a look at the screen finds them.
	auto anInTheAir = [&]
	{
		std::set<unsigned> anIds;
		for (Coin& aCoin : aBoard.coins)
			if (!aCoin.dead && !aCoin.isBeingCollected && aCoin.coinType == COIN_USABLE_SEEDS && !aCoin.hitGround &&
				aCoin.posY > 120.0f)
				anIds.insert(aBoard.coins.DataArrayGetID(&aCoin));
		return anIds;
	};
	std::string aMisses;
	for (int aTry = 0; aTry < theTries; aTry++)
	{
		if (auto r = PlayUntil([&] { return !anInTheAir().empty(); }, 5000, "a packet falling onto the lawn",
				[&] { CollectMoney(); });
			!r)
			return r;
		std::vector<uint32_t> aScreen;
		if (auto r = Look(&aScreen); !r)
			return r;
		const std::set<unsigned> aFalling = anInTheAir();
		const std::vector<Vorla::TRect<int>> aPackets = PacketsOnScreen(aScreen);
		if (aPackets.empty())
		{
			aMisses += " (no packet seen)";
			continue;
		}
		// The highest packet on the screen has fallen least: it is still in the air.
		const Vorla::TRect<int> aSeen = *std::min_element(aPackets.begin(), aPackets.end(),
			[](const Vorla::TRect<int>& a, const Vorla::TRect<int>& b) { return a.mY < b.mY; });
		if (auto r = React(theReaction); !r)
			return r;
		const int aX = aSeen.mX + aSeen.mWidth / 2;
		const int aY = aSeen.mY + aSeen.mHeight / 2;
		ClickNow(aX, aY);
		const CursorObject& aCursor = *aBoard.cursorObject;
		if (aCursor.cursorType == HELD_COIN_PLANT)
		{
			if (aFalling.count(aCursor.coinId) == 0)
				return testing::AssertionFailure() << "the click at " << aX << ", " << aY
												   << " caught a packet that was not in the air when seen";
			*theSeed = aCursor.seedType;
			return testing::AssertionSuccess();
		}
		aMisses += " " + std::to_string(aX) + "," + std::to_string(aY);
	}
	return testing::AssertionFailure() << "no falling packet caught where it was seen; clicks at" << aMisses;
}

} // namespace TarvonTest
