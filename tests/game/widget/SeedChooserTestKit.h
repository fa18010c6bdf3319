// The seed chooser's fixture: the game application without Init on the actor tests' board kit
// (a current profile in a temporary per-user folder, every animation defined), a real level
// started through PreNewGame and brought to the intro's seed choice, memory images of the
// stand-in shapes the chooser lays out by, fixed-metric fonts, sounds recorded as instances on
// a fake sound manager, input through the widget manager, and a widget that answers the boxes
// the chooser waits for in their nested loop.
#pragma once
#include "framework/Widget.h"
#include "game/widget/SeedChooserScreen.h"
#include "tests/game/ActorTestKit.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/WidgetTestKit.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Music;

namespace TarvonTest
{
class StandInResourceVariables;
}

namespace TarvonTest
{

// In every update, answers each open dialog of the listed ids: the next scripted answer for
// dialog 28 (1000 when none is left) or from mAnswersFor, else the first button. Notes what
// it saw.
class BoxAnswerer : public Vorla::Widget
{
public:
	struct Seen
	{
		int mId;
		std::string mLines;
	};
	std::vector<int> mIds { 2, 3, 28 };
	std::deque<int> mAnswers;
	// Scripted answers for the other ids, used in turn before the first button.
	std::map<int, std::deque<int>> mAnswersFor;
	std::vector<Seen> mSeen;
	// Runs once for each dialog seen, before it is answered.
	std::function<void(Vorla::Dialog*)> mOnSeen;

	void Update() override;
	// The texts of the seed chooser's warnings seen, in order.
	std::vector<std::string> Warnings() const;
};

class SeedChooserTest : public ActorTest
{
protected:
	static constexpr int64_t kTap = 901;
	static constexpr int64_t kBuzzer = 902;
	static constexpr int64_t kGraveButton = 903;

	SeedChooserTest();
	~SeedChooserTest() override;

	// A new level of theMode for the player at theLevel, in the intro's seed choice, the
	// chooser at (0, 0) in front and taking the mouse.
	SeedChooserScreen& Start(int theLevel, GameMode theMode = GAME_MODE_ADVENTURE, int theFinished = 0);
	SeedChooserScreen& C() { return *mApp->seedChooserScreen; }
	Board& B() { return *mApp->board; }
	ChosenSeed& Seed(int theType) { return C().chosenSeeds[theType]; }

	void MouseTo(int x, int y);
	void Press(int x, int y);
	void Release(int x, int y);
	void Click(int x, int y);
	// Clicks the middle of the record's packet where it stands now.
	void ClickSeed(int theType);
	// The top-left of bank slot theSlot in the screen's coordinates.
	Vorla::TPoint<int> BankSlot(int theSlot);
	void ClickBankSlot(int theSlot);
	// Picks the types in order and lets every flight land.
	void PickAndLand(std::initializer_list<int> theTypes);
	// Puts the records into bank slots seedsInBank onwards at once, settled, as a pick that landed.
	void PutTypesInBank(const std::vector<int>& theTypes);
	// Updates the chooser theCount times.
	void Step(int theCount = 1);
	// The sound ids played since the last call.
	std::vector<int64_t> TakeSounds();
	// Owns seed type theType through its store purchase (upgrades and the Imitater).
	void Buy(int theType);

	std::unique_ptr<Music> mMusic;
	BoxAnswerer mAnswerer;
	std::vector<std::string> mSoundLog;
	FixedFont mFont;
	Vorla::MemoryImage* mBackground = nullptr;

	// A memory image of the size in the variable until the fixture ends.
	Vorla::MemoryImage* Install(Vorla::Image*& theVariable, int theWidth, int theHeight, int theCols = 1);

private:
	ScopedSwaps mImages;
	// The sound ids and fonts.
	ScopedSwaps mOthers;
	// Every other image variable, a small stand-in.
	std::unique_ptr<StandInResourceVariables> mOtherImages;
};

} // namespace TarvonTest
