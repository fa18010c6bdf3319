// The twenty mini-games of the challenge page played as a person plays them, on the drawn stand-in
// set (tests/game/ModePlayTestKit.h): each mode opened by its button, its chooser answered and its
// intro clicked through, Escape pausing it into the options and back, then the mode's own action
// made with clicks and drags and its own effect checked, one table row a mode. The two
// match-three modes and the final level play on to the trophy and find the win in the profile
// on disk. The board's kind substitution makes most waves' zombies others than the mode's list
// names (the first plain zombie arrives as the boss); the rows play the zombies that come.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/widget/GameButton.h"
#include "tests/game/ModePlayTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class MiniGamesPlayGLTest;
using Play = testing::AssertionResult (MiniGamesPlayGLTest::*)();

struct ModeRow
{
	const char* name;
	GameMode mode;
	// What the row's player does and what it checks.
	const char* what;
	// The chooser's picks, for the modes that have a chooser.
	std::vector<SeedType> picks;
	Play play;
};

// The row as test listings show it: what its player does and checks.
void PrintTo(const ModeRow& theRow, std::ostream* theStream)
{
	*theStream << theRow.what;
}

class MiniGamesPlayGLTest : public ModePlayTest, public testing::WithParamInterface<ModeRow>
{
public:
	testing::AssertionResult WarAndPeas();
	testing::AssertionResult Bowling();
	testing::AssertionResult SlotMachine();
	testing::AssertionResult RainingSeeds();
	testing::AssertionResult MatchThree();
	testing::AssertionResult Invisighoul();
	testing::AssertionResult SeeingStars();
	testing::AssertionResult Aquarium();
	testing::AssertionResult MatchThreeTwist();
	testing::AssertionResult LittleTrouble();
	testing::AssertionResult PortalCombat();
	testing::AssertionResult ColumnPlanting();
	testing::AssertionResult Bobsled();
	testing::AssertionResult OnSpeed();
	testing::AssertionResult Whack();
	testing::AssertionResult LastStand();
	testing::AssertionResult WarAndPeas2();
	testing::AssertionResult BowlingExtreme();
	testing::AssertionResult PogoParty();
	testing::AssertionResult FinalBoss();

protected:
	// ---- Waiting for what a person waits for ----
	// Play, collecting money, until a live zombie of theType (RIRIRA_NONE: any but the boss)
	// walks on the lawn left of theX in a row theRowOk accepts; its id.
	testing::AssertionResult AZombieComes(RiriraType theType, unsigned* theId, float theX = 700.0f,
		const std::function<bool(int)>& theRowOk = nullptr, int theMaxSteps = 200000);
	Plant* PlantAt(int theCol, int theRow) { return PlantOn(theCol, theRow); }
	// The column a zombie stands in.
	int ColumnOf(Ririra& theRirira)
	{
		return TheBoard().PixelToGridX(static_cast<int>(theRirira.posX) + 40,
			TheBoard().GridToPixelY(0, theRirira.row) + 50);
	}
	// Plays until the bank's packet of theSeed is ready, collecting money meanwhile; its index.
	testing::AssertionResult PacketReady(SeedType theSeed, int* theIndex, int theMaxSteps = 60000);

	// ---- The match-three board ----
	bool GemsAtRest();
	// The first swap of two neighbours that makes a line, by the mode's own test of the gems; false
	// without one.
	bool FindSwap(int* theCol, int* theRow, int* theDx, int* theDy);
	// The first 2 x 2 square whose turn makes a line.
	bool FindTwist(int* theCol, int* theRow);
	testing::AssertionResult GemsReady();
	// A drag of the gem at the cell toward its neighbour, and a click turning the square at the cell.
	void DragGem(int theCol, int theRow, int theDx, int theDy);
	void TwistGems(int theCol, int theRow);
	testing::AssertionResult WinMatchThree(const std::function<void()>& theMove);

	// A red-eyed gargantuar in a row theRowOk accepts smashes a wall-nut planted ahead of it (on a
	// lily pad first when theOnLily).
	testing::AssertionResult SmashedNut(const std::function<bool(int)>& theRowOk, bool theOnLily);
};

testing::AssertionResult MiniGamesPlayGLTest::AZombieComes(RiriraType theType, unsigned* theId, float theX,
	const std::function<bool(int)>& theRowOk, int theMaxSteps)
{
	auto aWanted = [&](const Ririra& aRirira)
	{
		return (theType == RIRIRA_NONE ? aRirira.ririraType != BOSS : aRirira.ririraType == theType) &&
			   (!theRowOk || theRowOk(aRirira.row));
	};
	if (auto r = ARiriraOnTheLawn(aWanted, theId, theMaxSteps, theX); !r)
		return r << " (a zombie of kind " << int(theType) << ", scene " << int(App().gameScene) << ")";
	return testing::AssertionSuccess();
}

testing::AssertionResult MiniGamesPlayGLTest::PacketReady(SeedType theSeed, int* theIndex, int theMaxSteps)
{
	if (auto r = PlayUntil([&] { return ReadyPacket(theSeed) >= 0; }, theMaxSteps,
			"a ready packet of seed " + std::to_string(int(theSeed)), [&] { CollectMoney(); });
		!r)
		return r << " (" << PacketsText() << ", sun " << TheBoard().sunMoney << ")";
	*theIndex = ReadyPacket(theSeed);
	return testing::AssertionSuccess();
}

// ---- War and peas ----

// The mode's peashooter heads arrive as red-eyed gargantuars (the board's kind substitution): a
// wall-nut planted two cells ahead of one is smashed while the gargantuar stands.
testing::AssertionResult MiniGamesPlayGLTest::SmashedNut(const std::function<bool(int)>& theRowOk, bool theOnLily)
{
	unsigned aGiant = 0;
	if (auto r = AZombieComes(REDEYED_GARGANTUAR, &aGiant, 650.0f, theRowOk); !r)
		return r;
	const int aRow = RiriraById(aGiant)->row;
	const int aCol = std::max(ColumnOf(*RiriraById(aGiant)) - 2, 0);
	if (theOnLily)
		if (auto r = PlantFromBank(LILY_PAD, aCol, aRow); !r)
			return r;
	if (auto r = PlantFromBank(WALL_NUT, aCol, aRow); !r)
		return r;
	const unsigned aNut = IdOfPlant(*PlantOn(aCol, aRow, WALL_NUT));
	bool aSmashing = false;
	if (auto r = PlayUntil(
			[&]
			{
				aSmashing =
					aSmashing || (RiriraById(aGiant) != nullptr && RiriraById(aGiant)->phase == PHASE_GARGANTUAR_SMASHING);
				return PlantById(aNut) == nullptr || PlantById(aNut)->dead;
			},
			30000, "the wall-nut gone", [&] { CollectMoney(); });
		!r)
		return r << " (" << ZombiesText() << ")";
	if (!aSmashing || RiriraById(aGiant) == nullptr || RiriraById(aGiant)->IsDeadOrDying())
		return testing::AssertionFailure() << "the wall-nut went without the gargantuar's smash";
	return testing::AssertionSuccess();
}

testing::AssertionResult MiniGamesPlayGLTest::WarAndPeas()
{
	return SmashedNut(nullptr, false);
}

// ---- Wall-nut bowling ----

// The red line is drawn down the whole lawn; the belt's wall-nut is refused right of it and
// planted left of it in a zombie's row, where it rolls, hits the zombie and bounces off to
// another row.
testing::AssertionResult MiniGamesPlayGLTest::Bowling()
{
	std::vector<uint32_t> aScreen;
	if (auto r = Look(&aScreen); !r)
		return r;
	WriteReviewPicture(aScreen, "minigame-bowling-line");
	// The line's red, in rows 10 pixels apart over the lawn's height below the bank.
	int aRowsShown = 0;
	int aRowsRead = 0;
	for (int y = TheBoard().mY + 100; y < TheBoard().mY + 560; y += 10, aRowsRead++)
		for (int x = TheBoard().mX + 255; x < TheBoard().mX + 300; x++)
			if (ChannelsNear(aScreen[size_t(y * 800 + x)], 0xD83A3Au, 40))
			{
				aRowsShown++;
				break;
			}
	if (aRowsShown * 10 < aRowsRead * 9)
		return testing::AssertionFailure()
			<< "the red line shows in " << aRowsShown << " of " << aRowsRead << " rows down the lawn";
	unsigned aTarget = 0;
	if (auto r = AZombieComes(RIRIRA_NONE, &aTarget, 600.0f); !r)
		return r;
	int aPacket = -1;
	if (auto r = PacketReady(WALL_NUT, &aPacket); !r)
		return r;
	const int aRow = RiriraById(aTarget) != nullptr ? RiriraById(aTarget)->row : 2;
	ClickBankPacket(aPacket);
	ClickCell(4, aRow);
	if (PlantAt(4, aRow) != nullptr)
		return testing::AssertionFailure() << "a nut was planted right of the red line";
	ClickCell(1, aRow);
	Plant* aNut = PlantAt(1, aRow);
	if (aNut == nullptr || aNut->seedType != WALL_NUT)
		return testing::AssertionFailure() << "no nut left of the line";
	const unsigned aNutId = IdOfPlant(*aNut);
	const int aStartX = aNut->x;
	const int aHealth = RiriraById(aTarget) != nullptr ? RiriraById(aTarget)->bodyHealth + RiriraById(aTarget)->helmHealth : 0;
	int aFurthest = aStartX;
	if (auto r = PlayUntil(
			[&]
			{
				Plant* aRolling = PlantById(aNutId);
				if (aRolling == nullptr)
					return true;
				aFurthest = std::max(aFurthest, aRolling->x);
				return aRolling->state == STATE_BOWLING_UP || aRolling->state == STATE_BOWLING_DOWN;
			},
			3000, "the nut bouncing off a zombie");
		!r)
		return r << " (it rolled " << aFurthest - aStartX << " px)";
	if (aFurthest - aStartX < 80)
		return testing::AssertionFailure() << "the nut bounced after rolling only " << aFurthest - aStartX << " px";
	Ririra* aHit = RiriraById(aTarget);
	if (aHit != nullptr && !aHit->IsDeadOrDying() && aHit->bodyHealth + aHit->helmHealth >= aHealth)
		return testing::AssertionFailure() << "the nut bounced but the zombie of its row took nothing";
	return testing::AssertionSuccess();
}

// ---- Slot machine ----

// The handle pulled for 25 sun spins the reels, shown moving on the screen; pulls go on until
// the reels stop on two alike, and what they pay is picked up.
testing::AssertionResult MiniGamesPlayGLTest::SlotMachine()
{
	Challenge& aRules = *TheBoard().challenge;
	const Vorla::TRect<int> aHandle = aRules.SlotMachineGetHandleRect();
	const SeedBank& aBank = *TheBoard().seedBank;
	const Vorla::TRect<int> aReels(aBank.x + aBank.seedPackets[0].x, aBank.y + aBank.seedPackets[0].y,
		aBank.seedPackets[2].x + aBank.seedPackets[2].width - aBank.seedPackets[0].x, aBank.seedPackets[0].height);
	for (int aPull = 1; aPull <= 30; aPull++)
	{
		if (auto r = PlayUntil([&] { return TheBoard().sunMoney >= 25 && aRules.state == CHALLENGE_STATE_NORMAL; },
				60000, "25 sun for a pull", [&] { CollectMoney(); });
			!r)
			return r;
		const int aSun = TheBoard().sunMoney;
		std::set<unsigned> aBefore;
		for (Coin& aCoin : TheBoard().coins)
			aBefore.insert(TheBoard().coins.DataArrayGetID(&aCoin));
		ClickBoard(aHandle.mX + aHandle.mWidth / 2, aHandle.mY + aHandle.mHeight / 2);
		if (aRules.state != CHALLENGE_STATE_SLOT_MACHINE_ROLLING || TheBoard().sunMoney != aSun - 25)
			return testing::AssertionFailure() << "pull " << aPull << " did not spin the reels for 25 sun";
		if (aPull == 1)
		{
			std::vector<uint32_t> aFirst;
			std::vector<uint32_t> aLater;
			if (auto r = Look(&aFirst); !r)
				return r;
			if (auto r = PresentedScreen(1, &aLater); !r)
				return r;
			if (DifferingPixels(Crop(aFirst, aReels), Crop(aLater, aReels)) < 200)
				return testing::AssertionFailure() << "the reels do not move on the screen while they spin";
		}
		if (auto r = PlayUntil([&] { return aRules.state == CHALLENGE_STATE_NORMAL; }, 3000, "the reels stopped"); !r)
			return r;
		std::vector<unsigned> aPaid;
		for (Coin& aCoin : TheBoard().coins)
			if (!aCoin.dead && !aBefore.contains(TheBoard().coins.DataArrayGetID(&aCoin)) && aCoin.posY < 200.0f)
				aPaid.push_back(TheBoard().coins.DataArrayGetID(&aCoin));
		const SeedType a = aBank.seedPackets[0].packetType;
		const SeedType b = aBank.seedPackets[1].packetType;
		const SeedType c = aBank.seedPackets[2].packetType;
		const bool aMatch = a == b || b == c || a == c;
		if (aMatch != !aPaid.empty())
			return testing::AssertionFailure()
				<< "reels " << a << ", " << b << ", " << c << " paid " << aPaid.size() << " coins";
		if (!aMatch)
			continue;
		// The pay drops and is picked up where it lands.
		if (auto r = PlayUntil(
				[&]
				{
					for (unsigned anId : aPaid)
						if (Coin* aCoin = TheBoard().coins.DataArrayTryToGet(anId);
							aCoin != nullptr && !aCoin->dead && !aCoin->isBeingCollected)
							return false;
					return true;
				},
				3000, "the pay picked up",
				[&]
				{
					if (TheBoard().cursorObject->cursorType != HELD_NOTHING)
						return;
					for (unsigned anId : aPaid)
						if (Coin* aCoin = TheBoard().coins.DataArrayTryToGet(anId);
							aCoin != nullptr && !aCoin->dead && !aCoin->isBeingCollected)
						{
							ClickCoin(*aCoin);
							if (TheBoard().cursorObject->cursorType == HELD_COIN_PLANT)
								ClickCell(0, 1);
							return;
						}
				},
				10);
			!r)
			return r;
		return testing::AssertionSuccess();
	}
	return testing::AssertionFailure() << "thirty pulls and no two alike";
}

// ---- Raining seeds ----

// A falling packet, found in the presented picture and clicked a person's reaction later where it
// was seen, is held in the cursor and planted by a click on a cell.
testing::AssertionResult MiniGamesPlayGLTest::RainingSeeds()
{
	SeedType aSeed = SEED_NONE;
	if (auto r = CatchFallingPacket(&aSeed); !r)
		return r;
	CursorObject& aCursor = *TheBoard().cursorObject;
	const unsigned aPacket = aCursor.coinId;
	for (int aCol = 0; aCol < 9; aCol++)
		for (int aRow = 0; aRow < 6; aRow++)
			if (TheBoard().CanPlantAt(aCol, aRow, aSeed) == PLANTING_OK)
			{
				ClickCell(aCol, aRow);
				Plant* aPlant = PlantAt(aCol, aRow);
				if (aPlant == nullptr || aPlant->seedType != aSeed)
					return testing::AssertionFailure() << "the held packet did not plant at " << aCol << ", " << aRow;
				const Coin* aLeft = TheBoard().coins.DataArrayTryToGet(aPacket);
				if (aCursor.cursorType != HELD_NOTHING || (aLeft != nullptr && !aLeft->dead && !aLeft->isBeingCollected))
					return testing::AssertionFailure() << "the planted packet stays held or on the lawn";
				return testing::AssertionSuccess();
			}
	return testing::AssertionFailure() << "no cell takes seed " << aSeed;
}

// ---- The match-three modes ----

bool MiniGamesPlayGLTest::GemsAtRest()
{
	for (Plant& aPlant : TheBoard().plants)
		if (!aPlant.dead &&
			(aPlant.x != TheBoard().GridToPixelX(aPlant.column, aPlant.row) ||
				aPlant.y != TheBoard().GridToPixelY(aPlant.column, aPlant.row)))
			return false;
	return TheBoard().challenge->state == CHALLENGE_STATE_NORMAL;
}

bool MiniGamesPlayGLTest::FindSwap(int* theCol, int* theRow, int* theDx, int* theDy)
{
	Challenge& aRules = *TheBoard().challenge;
	DaderoderBoardState aState;
	aRules.LoadDaderoderBoardState(aState);
	for (int aRow = 0; aRow < 5; aRow++)
		for (int aCol = 0; aCol < 8; aCol++)
			for (const auto& [aDx, aDy] : {std::pair{1, 0}, std::pair{0, 1}})
				if (aRules.DaderoderIsValidMove(aCol, aRow, aCol + aDx, aRow + aDy, aState))
				{
					*theCol = aCol;
					*theRow = aRow;
					*theDx = aDx;
					*theDy = aDy;
					return true;
				}
	return false;
}

bool MiniGamesPlayGLTest::FindTwist(int* theCol, int* theRow)
{
	Challenge& aRules = *TheBoard().challenge;
	DaderoderBoardState aState;
	aRules.LoadDaderoderBoardState(aState);
	for (int aRow = 0; aRow < 4; aRow++)
		for (int aCol = 0; aCol < 7; aCol++)
			if (aRules.DaderoderTwistValidMove(aCol, aRow) && aRules.DaderoderTwistMoveCausesMatch(aCol, aRow, aState))
			{
				*theCol = aCol;
				*theRow = aRow;
				return true;
			}
	return false;
}

testing::AssertionResult MiniGamesPlayGLTest::GemsReady()
{
	return PlayUntil([&] { return CountPlants() >= 40 && GemsAtRest(); }, 3000, "the gems at rest");
}

// A gem dragged onto its neighbour lines up three: the match counts toward the goal and pays sun.
testing::AssertionResult MiniGamesPlayGLTest::MatchThree()
{
	if (auto r = GemsReady(); !r)
		return r;
	int aCol = 0, aRow = 0, aDx = 0, aDy = 0;
	if (!FindSwap(&aCol, &aRow, &aDx, &aDy))
		return testing::AssertionFailure() << "the start board offers no swap";
	const int aSun = TheBoard().sunMoney;
	DragGem(aCol, aRow, aDx, aDy);
	if (auto r = PlayUntil([&] { return TheBoard().challenge->challengeScore > 0; }, 500, "the swap's match"); !r)
		return r;
	if (auto r = PlayUntil([&] { return TheBoard().sunMoney > aSun; }, 500, "the match's sun", [&] { CollectMoney(); });
		!r)
		return r;
	return WinMatchThree(
		[&]
		{
			if (FindSwap(&aCol, &aRow, &aDx, &aDy))
				DragGem(aCol, aRow, aDx, aDy);
		});
}

// A click at the crossing of four gems whose turn lines up three turns them and scores.
testing::AssertionResult MiniGamesPlayGLTest::MatchThreeTwist()
{
	if (auto r = GemsReady(); !r)
		return r;
	int aCol = 0, aRow = 0;
	if (!FindTwist(&aCol, &aRow))
		return testing::AssertionFailure() << "the start board offers no turn";
	const SeedType aTopLeft = PlantAt(aCol, aRow)->seedType;
	TwistGems(aCol, aRow);
	Plant* aTopRight = PlantAt(aCol + 1, aRow);
	if (TheBoard().challenge->state != CHALLENGE_STATE_DADERODER_MOVING || aTopRight == nullptr ||
		aTopRight->seedType != aTopLeft)
		return testing::AssertionFailure() << "the click did not turn the square at " << aCol << ", " << aRow;
	if (auto r = PlayUntil([&] { return TheBoard().challenge->challengeScore > 0; }, 500, "the turn's match"); !r)
		return r;
	return WinMatchThree(
		[&]
		{
			if (FindTwist(&aCol, &aRow))
				TwistGems(aCol, aRow);
		});
}

void MiniGamesPlayGLTest::DragGem(int theCol, int theRow, int theDx, int theDy)
{
	const int aX = TheBoard().GridToPixelX(theCol, theRow) + 40;
	const int aY = TheBoard().GridToPixelY(theCol, theRow) + 50;
	DragOnBoard(aX, aY, aX + 30 * theDx, aY + 30 * theDy);
}

void MiniGamesPlayGLTest::TwistGems(int theCol, int theRow)
{
	// The square turned is the one whose cells meet at the click.
	ClickBoard(TheBoard().GridToPixelX(theCol + 1, theRow), TheBoard().GridToPixelY(theCol, theRow + 1));
}

// The match-three player on to the goal: every coin picked up, a crater mended once the sun
// pays for it, and theMove made whenever the gems rest; then the trophy and the saved win.
testing::AssertionResult MiniGamesPlayGLTest::WinMatchThree(const std::function<void()>& theMove)
{
	Challenge& aRules = *TheBoard().challenge;
	if (auto r = PlayUntil([&] { return TheBoard().HasLevelAwardDropped(); }, 60000, "75 matches",
			[&]
			{
				if (Coin* aCoin = CoinOnBoard(); aCoin != nullptr && aCoin->coinType != COIN_AWARD_TROPHY)
				{
					ClickCoin(*aCoin);
					return;
				}
				if (!GemsAtRest())
					return;
				SeedBank& aBank = *TheBoard().seedBank;
				if (aBank.numPackets == 5 && aBank.seedPackets[4].active && aRules.DaderoderCanClearCrater() &&
					TheBoard().sunMoney >= 200)
					ClickBankPacket(4);
				else
					theMove();
			},
			3);
		!r)
		return r << " (" << aRules.challengeScore << " matches, " << ZombiesText() << ")";
	return CollectTheWin(App().gameMode);
}

// ---- Invisible zombies ----

// A zombie walking on the lawn is not drawn: the lawn where it stood reads the same once it has
// walked on. A peashooter from the belt in its row still hits it.
testing::AssertionResult MiniGamesPlayGLTest::Invisighoul()
{
	unsigned anId = 0;
	if (auto r = AZombieComes(RIRIRA_NONE, &anId, 640.0f); !r)
		return r;
	std::vector<uint32_t> aWith;
	if (auto r = Look(&aWith); !r)
		return r;
	Ririra* aRirira = RiriraById(anId);
	if (aRirira == nullptr)
		return testing::AssertionFailure() << "the zombie went";
	Vorla::TRect<int> aStood = aRirira->GetRiriraRect();
	aStood.mX += TheBoard().mX;
	aStood.mY += TheBoard().mY;
	const int aRow = aRirira->row;
	if (auto r = PlayUntil(
			[&]
			{
				Ririra* aWalker = RiriraById(anId);
				return aWalker == nullptr ||
					aWalker->GetRiriraRect().mX + aWalker->GetRiriraRect().mWidth + 30 < aStood.mX;
			},
			40000, "the zombie walked on");
		!r)
		return r << " (from " << aStood.mX << ", " << ZombiesText() << ")";
	std::vector<uint32_t> aWithout;
	if (auto r = Look(&aWithout); !r)
		return r;
	const std::vector<uint32_t> aThen = Crop(aWith, aStood);
	const int aDiffering = DifferingPixels(aThen, Crop(aWithout, aStood));
	if (aDiffering * 50 > static_cast<int>(aThen.size()))
		return testing::AssertionFailure() << aDiffering << " of " << aThen.size()
										   << " pixels where the zombie stood changed once it walked on: it was drawn";
	if (RiriraById(anId) == nullptr)
		return testing::AssertionSuccess();
	const int aHealth = RiriraById(anId)->bodyHealth + RiriraById(anId)->helmHealth;
	if (auto r = PlantFromBank(PEASHOOTER, 0, aRow, 6000); !r)
		return r;
	return PlayUntil([&]
		{ return RiriraById(anId) == nullptr || RiriraById(anId)->bodyHealth + RiriraById(anId)->helmHealth < aHealth; },
		3000, "a pea in the unseen zombie");
}

// ---- Seeing stars ----

// A sunflower on a cell of the star picture is refused with the picture's text; a starfruit
// there is taken.
testing::AssertionResult MiniGamesPlayGLTest::SeeingStars()
{
	int aSunflower = -1;
	if (auto r = PacketReady(SUNFLOWER, &aSunflower); !r)
		return r;
	ClickBankPacket(aSunflower);
	ClickCell(3, 2);
	if (PlantAt(3, 2) != nullptr)
		return testing::AssertionFailure() << "a sunflower was planted on the picture";
	const std::string aRefusal = TarvReplaceString(TarvStringTranslate("[ADVICE_WRONG_ART_TYPE]"), "{SEED}",
		Plant::GetNameString(STARFRUIT, SEED_NONE));
	if (std::string(TheBoard().advice->label) != aRefusal)
		return testing::AssertionFailure()
			<< "the refusal reads \"" << TheBoard().advice->label << "\", not \"" << aRefusal << "\"";
	ClickCell(0, 2);
	if (PlantAt(0, 2) == nullptr || PlantAt(0, 2)->seedType != SUNFLOWER)
		return testing::AssertionFailure() << "the held sunflower did not plant off the picture";
	return PlantFromBank(STARFRUIT, 3, 2, 20000);
}

// ---- The aquarium ----

// A brain dropped 150 pixels from a hungry zombie's mouth is swum to and eaten, by that zombie
// or by the other hungry one.
testing::AssertionResult MiniGamesPlayGLTest::Aquarium()
{
	unsigned anId = 0;
	if (auto r = PlayUntil(
			[&]
			{
				for (Ririra& aRirira : TheBoard().zombies)
					if (!aRirira.IsDeadOrDying() && aRirira.bodyHealth <= 140)
					{
						anId = TheBoard().zombies.DataArrayGetID(&aRirira);
						return true;
					}
				return false;
			},
			3000, "a hungry zombie", [&] { CollectMoney(); });
		!r)
		return r;
	struct Swimmer
	{
		unsigned id;
		float x, y;
		int health;
	};
	std::vector<Swimmer> aSwimmers;
	for (Ririra& aRirira : TheBoard().zombies)
		if (!aRirira.IsDeadOrDying())
			aSwimmers.push_back(
				{TheBoard().zombies.DataArrayGetID(&aRirira), aRirira.posX, aRirira.posY, aRirira.bodyHealth});
	// The brain dropped toward the tank's wider side.
	const Ririra& aHungry = *RiriraById(anId);
	const int aMouthX = static_cast<int>(aHungry.posX) + 50;
	const int aBrainX = std::clamp(aMouthX + (aMouthX > 400 ? -150 : 150), 100, 700);
	const int aBrainY = std::clamp(static_cast<int>(aHungry.posY) + 40, 100, 420);
	ClickBoard(aBrainX, aBrainY);
	auto aBrains = [&]
	{
		int aCount = 0;
		for (GridItem& anItem : TheBoard().gridItems)
			aCount += !anItem.dead && anItem.gridItemType == GRIDITEM_BRAIN ? 1 : 0;
		return aCount;
	};
	if (aBrains() != 1)
		return testing::AssertionFailure() << "the click in the tank dropped " << aBrains() << " brains";
	if (auto r = PlayUntil([&] { return aBrains() == 0; }, 10000, "the brain gone"); !r)
		return r;
	for (const Swimmer& aSwimmer : aSwimmers)
		if (Ririra* anEater = RiriraById(aSwimmer.id); anEater != nullptr && anEater->bodyHealth > aSwimmer.health + 100)
		{
			// A zombie eats a brain within 50 pixels of its mouth: one further away swam to it.
			const float aGap = std::hypot(aSwimmer.x + 50.0f - aBrainX, aSwimmer.y + 40.0f - aBrainY);
			const float aSwum = std::hypot(anEater->posX - aSwimmer.x, anEater->posY - aSwimmer.y);
			if (aGap > 80.0f && aSwum < 20.0f)
				return testing::AssertionFailure()
					<< "a zombie " << aGap << " pixels from the brain ate it having swum " << aSwum;
			return testing::AssertionSuccess();
		}
	return testing::AssertionFailure() << "the brain went uneaten";
}

// ---- Little trouble ----

// The small zombies carry a quarter of the health: a plain one falls to the first few peas of a
// peashooter from the belt (six at most, counting those still flying; a whole one takes
// fourteen).
testing::AssertionResult MiniGamesPlayGLTest::LittleTrouble()
{
	int aPacket = -1;
	if (auto r = PacketReady(PEASHOOTER, &aPacket); !r)
		return r;
	unsigned anId = 0;
	if (auto r = AZombieComes(RIRIRA, &anId, 760.0f, [&](int theRow) { return !TheBoard().IsPoolSquare(0, theRow); });
		!r)
		return r;
	const int aRow = RiriraById(anId)->row;
	if (auto r = PlantFromBank(PEASHOOTER, 0, aRow); !r)
		return r;
	std::set<unsigned> aPeas;
	if (auto r = PlayUntil(
			[&]
			{
				for (Projectile& aPea : TheBoard().projectiles)
					if (!aPea.dead && aPea.row == aRow && aPea.projectileType == PROJECTILE_PEA)
						aPeas.insert(TheBoard().projectiles.DataArrayGetID(&aPea));
				return RiriraById(anId) == nullptr || RiriraById(anId)->IsDeadOrDying();
			},
			6000, "the small zombie felled");
		!r)
		return r;
	if (aPeas.size() > 6)
		return testing::AssertionFailure() << "the small zombie took " << aPeas.size() << " peas";
	return testing::AssertionSuccess();
}

// ---- Portal combat ----

// A peashooter from the belt in row 3 shoots through the portal at the row's end: its pea comes
// out of the partner portal in row 4.
testing::AssertionResult MiniGamesPlayGLTest::PortalCombat()
{
	if (auto r = PlayUntil([&] { return ReadyPacket(PEASHOOTER) >= 0 || ReadyPacket(REPEATER) >= 0; }, 20000,
			"a shooter on the belt");
		!r)
		return r;
	const SeedType aShooter = ReadyPacket(PEASHOOTER) >= 0 ? PEASHOOTER : REPEATER;
	if (auto r = PlantFromBank(aShooter, 0, 3); !r)
		return r;
	return PlayUntil(
		[&]
		{
			for (Projectile& aPea : TheBoard().projectiles)
				if (!aPea.dead && aPea.projectileType == PROJECTILE_PEA && aPea.row == 4 && aPea.lastPortalColumn == 2)
					return true;
			return false;
		},
		30000, "a pea out of the portal in row 4");
}

// ---- Column planting ----

// A plant from the belt put on one cell of a column of pots fills the whole column.
testing::AssertionResult MiniGamesPlayGLTest::ColumnPlanting()
{
	SeedType aSeed = SEED_NONE;
	if (auto r = PlayUntil(
			[&]
			{
				const SeedBank& aBank = *TheBoard().seedBank;
				for (int i = 0; i < aBank.numPackets; i++)
					if (aBank.seedPackets[i].packetType != COFFEE_BEAN &&
						ReadyPacket(aBank.seedPackets[i].packetType) == i)
					{
						aSeed = aBank.seedPackets[i].packetType;
						return true;
					}
				return false;
			},
			20000, "a ready packet on the belt");
		!r)
		return r << " (" << PacketsText() << ")";
	if (auto r = PlantFromBank(aSeed, 4, 2); !r)
		return r;
	for (int aRow = 0; aRow < 5; aRow++)
	{
		Plant* aPlant = TheBoard().GetTopPlantAt(4, aRow, PICK_NORMAL_FIRST);
		if (aPlant == nullptr || aPlant->seedType != aSeed)
			return testing::AssertionFailure() << "row " << aRow << " of the column holds no seed " << aSeed;
	}
	return testing::AssertionSuccess();
}

// ---- Bobsled bonanza ----

// The ice lies from x 400 on every land row from the start, so planting there is refused; a
// bobsled team rides it in on its sled and jumps off where it ends.
testing::AssertionResult MiniGamesPlayGLTest::Bobsled()
{
	for (int aRow = 0; aRow < 6; aRow++)
		if (!TheBoard().IsPoolSquare(0, aRow) && TheBoard().iceMinX[aRow] != 400)
			return testing::AssertionFailure() << "row " << aRow << "'s ice starts at " << TheBoard().iceMinX[aRow];
	// The trail a person sees: pale ice right of x 400 on every land row, grass left of it.
	std::vector<uint32_t> aScreen;
	if (auto r = Look(&aScreen); !r)
		return r;
	const auto aPale = [&](int theX, int theY)
	{
		const uint32_t aPixel = aScreen[size_t(theY * 800 + theX)];
		return ((aPixel >> 16) & 0xFF) > 180 && ((aPixel >> 8) & 0xFF) > 180 && (aPixel & 0xFF) > 180;
	};
	for (int aRow = 0; aRow < 6; aRow++)
		if (!TheBoard().IsPoolSquare(0, aRow) && (!aPale(600, 130 + 85 * aRow) || aPale(200, 130 + 85 * aRow)))
			return testing::AssertionFailure() << "row " << aRow << " shows no ice right of 400 on the screen";
	int aPacket = -1;
	if (auto r = PacketReady(WALL_NUT, &aPacket); !r)
		return r;
	ClickBankPacket(aPacket);
	ClickCell(6, 0);
	if (PlantAt(6, 0) != nullptr)
		return testing::AssertionFailure() << "a wall-nut was planted on the ice";
	ClickCell(3, 0);
	if (PlantAt(3, 0) == nullptr)
		return testing::AssertionFailure() << "the wall-nut did not plant left of the ice";
	unsigned anId = 0;
	if (auto r = AZombieComes(RIRIRA_BOBSLED_TEAM, &anId, 790.0f); !r)
		return r;
	bool aSlid = false;
	return PlayUntil(
		[&]
		{
			Ririra* aRirira = RiriraById(anId);
			if (aRirira == nullptr)
				return false;
			aSlid = aSlid || aRirira->phase == PHASE_BOBSLED_SLIDING;
			return aSlid && aRirira->phase != PHASE_BOBSLED_SLIDING && aRirira->posX < 480.0f;
		},
		20000, "the team off its sled at the ice's end");
}

// ---- Zombies on speed ----

// Everything runs twice per update: a peashooter's packet is ready again in half its time.
testing::AssertionResult MiniGamesPlayGLTest::OnSpeed()
{
	if (auto r = PlantFromBank(PEASHOOTER, 0, 0); !r)
		return r;
	const int aPacket = [&]
	{
		const SeedBank& aBank = *TheBoard().seedBank;
		for (int i = 0; i < aBank.numPackets; i++)
			if (aBank.seedPackets[i].packetType == PEASHOOTER)
				return i;
		return 0;
	}();
	const SeedPacket& aPeashooter = TheBoard().seedBank->seedPackets[aPacket];
	const int aRecharge = aPeashooter.refreshTime;
	const uint32_t aStart = App().mUpdateCount;
	if (auto r = PlayUntil([&] { return aPeashooter.active && !aPeashooter.refreshing; }, 6000, "the packet recharged");
		!r)
		return r;
	const int aTaken = int(App().mUpdateCount - aStart);
	if (std::abs(aTaken * 2 - aRecharge) > 20)
		return testing::AssertionFailure() << "the packet took " << aTaken << " updates to recharge " << aRecharge;
	return testing::AssertionSuccess();
}

// ---- Whack-a-zombie ----

// The first burst's plain zombie arrives as the boss (the board's kind substitution): a click
// with the hammer on it while its head is down takes 900 of its health.
testing::AssertionResult MiniGamesPlayGLTest::Whack()
{
	if (auto r = PlayUntil(
			[&]
			{
				Ririra* aBoss = TheBoard().GetBossRirira();
				return aBoss != nullptr &&
					(aBoss->phase == PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT ||
						aBoss->phase == PHASE_BOSS_HEAD_IDLE_AFTER_SPIT);
			},
			60000, "the boss's head down", [&] { CollectMoney(); });
		!r)
		return r << " (" << ZombiesText() << ")";
	Ririra& aBoss = *TheBoard().GetBossRirira();
	const int aHealth = aBoss.bodyHealth;
	// The hammer's head strikes 20 pixels above the pointer.
	const Vorla::TPoint<int> aMiddle = Middle(aBoss);
	ClickBoard(aMiddle.mX, aMiddle.mY + 20);
	if (aBoss.bodyHealth != aHealth - 900)
		return testing::AssertionFailure()
			<< "the whacked boss's health went from " << aHealth << " to " << aBoss.bodyHealth;
	return testing::AssertionSuccess();
}

// ---- Last stand ----

// Repeaters and wall-nuts bought with the stand's sun, the stone button starts the onslaught.
// The stage's first plain zombie arrives as the boss (the board's kind substitution), whose
// head is reachable only while it is down: no scripted player beats it in bounded time, so a
// tester's developer key '!' ends the stage, after which the button comes back reading
// "continue" and starts the next stage with the plants kept.
testing::AssertionResult MiniGamesPlayGLTest::LastStand()
{
	GameButton& aButton = *TheBoard().storeButton;
	if (auto r = PlayUntil([&] { return !aButton.hidden; }, 500, "the stone button"); !r)
		return r;
	for (int aRow = 0; aRow < 6; aRow++)
	{
		const bool aWater = TheBoard().IsPoolSquare(0, aRow);
		for (int aCol : {0, 1, 6})
		{
			if (aWater)
				if (auto r = PlantFromBank(LILY_PAD, aCol, aRow); !r)
					return r;
			if (auto r = PlantFromBank(aCol == 6 ? WALL_NUT : REPEATER, aCol, aRow); !r)
				return r;
		}
	}
	const int aPlanted = CountPlants();
	Challenge& aRules = *TheBoard().challenge;
	if (auto r = React(); !r)
		return r;
	ClickNow(aButton.x + aButton.width / 2, aButton.y + aButton.height / 2);
	if (auto r = RunUpdates(1); !r)
		return r;
	if (aRules.state != CHALLENGE_STATE_LAST_STAND_ONSLAUGHT || !aButton.hidden)
		return testing::AssertionFailure()
			<< "the button started no onslaught: state " << aRules.state << " hidden " << aButton.hidden << " disabled "
			<< aButton.disabled << " at " << aButton.x << ", " << aButton.y << " cursor "
			<< TheBoard().cursorObject->cursorType << " dialogs " << App().GetDialogCount();
	if (auto r = PlayUntil([&] { return TheBoard().currentWave >= 2 && LiveRiriras() > 0; }, 20000,
			"the onslaught's zombies", [&] { CollectMoney(); });
		!r)
		return r;
	if (auto r = SwitchDeveloperKeys(); !r)
		return r;
	PushText("!");
	TakeEvents();
	if (aRules.survivalStage != 1 || aRules.state != CHALLENGE_STATE_NORMAL)
		return testing::AssertionFailure() << "the stage did not end: stage " << aRules.survivalStage;
	if (auto r = SwitchDeveloperKeys(); !r)
		return r;
	if (auto r = PlayUntil([&] { return !aButton.hidden; }, 3000, "the button back"); !r)
		return r;
	if (aButton.label != TarvStringTranslate("[CONTINUE_ONSLAUGHT]"))
		return testing::AssertionFailure() << "the button reads " << aButton.label;
	if (CountPlants() < aPlanted)
		return testing::AssertionFailure() << CountPlants() << " of the " << aPlanted << " plants kept";
	ClickNow(aButton.x + aButton.width / 2, aButton.y + aButton.height / 2);
	if (aRules.state != CHALLENGE_STATE_LAST_STAND_ONSLAUGHT)
		return testing::AssertionFailure() << "the button started no second onslaught";
	return PlayUntil([&] { return LiveRiriras() > 0; }, 3000, "the second stage's zombies");
}

// ---- War and peas 2 ----

// The red-eyed gargantuars of the pool wade its water rows too: one smashes a wall-nut on a lily
// pad ahead of it.
testing::AssertionResult MiniGamesPlayGLTest::WarAndPeas2()
{
	return SmashedNut([&](int theRow) { return TheBoard().IsPoolSquare(0, theRow); }, true);
}

// ---- Wall-nut bowling, extreme ----

// An explode-o-nut from the belt rolled into a zombie blows up with it.
testing::AssertionResult MiniGamesPlayGLTest::BowlingExtreme()
{
	int aPacket = -1;
	if (auto r = PacketReady(EXPLODE_O_NUT, &aPacket); !r)
		return r;
	unsigned anId = 0;
	if (auto r = AZombieComes(RIRIRA_NONE, &anId, 650.0f); !r)
		return r;
	const int aRow = RiriraById(anId)->row;
	if (auto r = PlantFromBank(EXPLODE_O_NUT, 1, aRow); !r)
		return r;
	const unsigned aNut = IdOfPlant(*PlantAt(1, aRow));
	const int aStartX = PlantById(aNut)->x;
	int aFurthest = aStartX;
	if (auto r = PlayUntil(
			[&]
			{
				if (PlantById(aNut) == nullptr || PlantById(aNut)->dead)
					return true;
				aFurthest = std::max(aFurthest, PlantById(aNut)->x);
				return false;
			},
			3000, "the explode-o-nut gone");
		!r)
		return r << " (it rolled " << aFurthest - aStartX << " px)";
	if (RiriraById(anId) != nullptr && !RiriraById(anId)->IsDeadOrDying())
		return testing::AssertionFailure() << "the zombie stands after the blast";
	return testing::AssertionSuccess();
}

// ---- Pogo party ----

// No zombie comes before the mode's long first countdown has run; then its pogo zombies arrive as
// football zombies (the board's kind substitution), which eat a wall-nut put in their way.
testing::AssertionResult MiniGamesPlayGLTest::PogoParty()
{
	const int aStart = TheBoard().mainCounter;
	unsigned anId = 0;
	if (auto r = AZombieComes(FOOTBALL_RIRIRA, &anId, 780.0f); !r)
		return r;
	if (TheBoard().mainCounter - aStart < 21000)
		return testing::AssertionFailure()
			<< "the first zombie came after " << TheBoard().mainCounter - aStart << " updates";
	const int aRow = RiriraById(anId)->row;
	if (auto r = PlantFromBank(WALL_NUT, 2, aRow); !r)
		return r;
	const unsigned aNut = IdOfPlant(*PlantOn(2, aRow, WALL_NUT));
	const int aFull = PlantById(aNut)->health;
	return PlayUntil([&] { return PlantById(aNut) == nullptr || PlantById(aNut)->health < aFull; }, 30000,
		"the wall-nut bitten", [&] { CollectMoney(); });
}

// ---- The final boss ----

// The boss comes as a plain zombie (the board's kind substitution); a cabbage-pult from the belt
// lobs its cabbages into it and the belt's jalapeno burns it, whose death wins the level.
testing::AssertionResult MiniGamesPlayGLTest::FinalBoss()
{
	unsigned anId = 0;
	if (auto r = AZombieComes(RIRIRA, &anId, 790.0f); !r)
		return r;
	const int aRow = RiriraById(anId)->row;
	const int aHealth = RiriraById(anId)->bodyHealth;
	if (auto r = PlantFromBank(CABBAGE_PULT, 0, aRow); !r)
		return r;
	if (auto r = PlayUntil([&] { return RiriraById(anId) == nullptr || RiriraById(anId)->bodyHealth < aHealth; }, 5000,
			"a cabbage in the zombie");
		!r)
		return r;
	if (auto r = PlantFromBank(JALAPENO, 1, aRow); !r)
		return r;
	if (auto r = PlayUntil([&] { return TheBoard().HasLevelAwardDropped(); }, 3000, "the level award"); !r)
		return r << " (" << ZombiesText() << ")";
	return CollectTheWin(GAME_MODE_FINAL_BOSS);
}

TEST_P(MiniGamesPlayGLTest, PlayedAsAPersonPlaysIt)
{
	const ModeRow& aRow = GetParam();
	SCOPED_TRACE(aRow.what);
	ASSERT_TRUE(PlayMode(aRow.mode, aRow.picks));
	// NOTE: in whack-a-zombie the cursor always holds the mallet, which Escape gives back instead
	// of opening the options (ModeFaultsPlayGLTest); there the menu button opens them.
	if (aRow.mode != GAME_MODE_WHACK_A_RIRIRA)
	{
		EXPECT_TRUE(PauseByEscape());
	}
	EXPECT_TRUE((this->*aRow.play)());
	App().KillBoard();
	App().Shutdown();
}

const ModeRow kModes[] = {
	{"WarAndPeas", GAME_MODE_WAR_AND_PEAS, "a red-eyed gargantuar of the pea waves smashes a wall-nut",
		{PEASHOOTER, SUNFLOWER, WALL_NUT, CHERRY_BOMB, POTATO_MINE, SNOW_PEA}, &MiniGamesPlayGLTest::WarAndPeas},
	{"WallNutBowling", GAME_MODE_WALL_NUT_BOWLING, "a bowled nut rolls, hits a zombie and bounces", {},
		&MiniGamesPlayGLTest::Bowling},
	{"SlotMachine", GAME_MODE_SLOT_MACHINE, "a pulled lever spins and a match pays", {},
		&MiniGamesPlayGLTest::SlotMachine},
	{"ItsRainingSeeds", GAME_MODE_ITS_RAINING_SEEDS, "a caught raining packet is held and planted", {},
		&MiniGamesPlayGLTest::RainingSeeds},
	{"MatchThree", GAME_MODE_DADERODER, "a match-three swap matches, and 75 of them win", {},
		&MiniGamesPlayGLTest::MatchThree},
	{"Invisighoul", GAME_MODE_INVISIGHOUL, "a zombie on the lawn is not drawn and a belt peashooter hits it", {},
		&MiniGamesPlayGLTest::Invisighoul},
	{"SeeingStars", GAME_MODE_SEEING_STARS, "the star picture refuses a sunflower and takes a starfruit",
		{SUNFLOWER, STARFRUIT, PEASHOOTER, WALL_NUT, CHERRY_BOMB, POTATO_MINE}, &MiniGamesPlayGLTest::SeeingStars},
	{"Zombiquarium", GAME_MODE_ZOMBIQUARIUM, "the aquarium's zombies swim to and eat its brain", {},
		&MiniGamesPlayGLTest::Aquarium},
	{"MatchThreeTwist", GAME_MODE_DADERODER_TWIST, "a turned square of gems matches, and 75 of them win", {},
		&MiniGamesPlayGLTest::MatchThreeTwist},
	{"LittleTrouble", GAME_MODE_LITTLE_TROUBLE, "a small zombie falls to a few peas", {},
		&MiniGamesPlayGLTest::LittleTrouble},
	{"PortalCombat", GAME_MODE_PORTAL_COMBAT, "the portal moves a pea to its partner's row", {},
		&MiniGamesPlayGLTest::PortalCombat},
	{"ColumnAsYouSeeEm", GAME_MODE_COLUMN_AS_YOU_SEE_EM, "the column plant fills the column", {},
		&MiniGamesPlayGLTest::ColumnPlanting},
	{"BobsledBonanza", GAME_MODE_BOBSLED_BONANZA, "the ice shows, refuses a plant and a bobsled rides it to its end",
		{LILY_PAD, PEASHOOTER, WALL_NUT, SUNFLOWER, CHERRY_BOMB, SNOW_PEA}, &MiniGamesPlayGLTest::Bobsled},
	{"ZombiesOnSpeed", GAME_MODE_RIRIRAS_ON_SPEED, "a packet recharges in half its time",
		{LILY_PAD, PEASHOOTER, WALL_NUT, SUNFLOWER, CHERRY_BOMB, SNOW_PEA}, &MiniGamesPlayGLTest::OnSpeed},
	{"WhackAZombie", GAME_MODE_WHACK_A_RIRIRA, "a mallet hits the boss's lowered head", {},
		&MiniGamesPlayGLTest::Whack},
	{"LastStand", GAME_MODE_LAST_STAND, "a last-stand stage ends and its button starts the next",
		{LILY_PAD, BLOVER, REPEATER, WALL_NUT, SNOW_PEA, CHERRY_BOMB}, &MiniGamesPlayGLTest::LastStand},
	{"WarAndPeas2", GAME_MODE_WAR_AND_PEAS_2, "a red-eyed gargantuar wading the pool smashes a wall-nut on a lily pad",
		{LILY_PAD, PEASHOOTER, WALL_NUT, SUNFLOWER, CHERRY_BOMB, SNOW_PEA}, &MiniGamesPlayGLTest::WarAndPeas2},
	{"WallNutBowlingExtreme", GAME_MODE_WALL_NUT_BOWLING_EXTREME, "an explode-o-nut blows up with a zombie", {},
		&MiniGamesPlayGLTest::BowlingExtreme},
	{"PogoParty", GAME_MODE_POGO_PARTY,
		"after the long first countdown the pogo waves' football zombies bite a wall-nut",
		{FLOWER_POT, WALL_NUT, TALL_NUT, SUNFLOWER, PEASHOOTER, CHERRY_BOMB}, &MiniGamesPlayGLTest::PogoParty},
	{"FinalBoss", GAME_MODE_FINAL_BOSS, "the boss's plain zombie is felled by belt plants and the win is saved", {},
		&MiniGamesPlayGLTest::FinalBoss},
};

INSTANTIATE_TEST_SUITE_P(MiniGames, MiniGamesPlayGLTest, testing::ValuesIn(kModes),
	[](const testing::TestParamInfo<ModeRow>& theInfo) { return std::string(theInfo.param.name); });

} // namespace
} // namespace TarvonTest
