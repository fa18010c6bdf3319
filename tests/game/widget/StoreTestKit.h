// The store's fixture: the seed chooser's application without Init (a current profile saved in
// a temporary per-user folder, stand-in pictures and fonts, the box answerer), a small Revid
// Zuzo and fertilizer animation, his lines in a string table of the test's own, the clock fixed
// through a recording demo, and the store's sounds heard by a recording sound manager.
#pragma once
#include "game/widget/StoreScreen.h"
#include "tests/game/SoundListenTestKit.h"
#include "tests/game/widget/SeedChooserTestKit.h"

#include <memory>

namespace TarvonTest
{

class StoreTest : public SeedChooserTest
{
protected:
	// 2023-11-14 22:13:20 UTC, the demo's start.
	static constexpr int64_t kNow = 1700000000;

	StoreTest();
	~StoreTest() override;

	// The store shown as dialog 4, the answerer in front of it.
	StoreScreen& Open();
	// Drawn once, then updated until Revid Zuzo stands idle and the items answer.
	StoreScreen& OpenAndWalkIn();
	StoreScreen& S() { return *mStore; }
	// Updates the store theCount times, the application's update count following.
	void Tick(int theCount = 1);
	// The profile as its file holds it.
	PlayerInfo Saved();
	// The sound variables played since the last call, as their variables' ids.
	std::vector<int64_t> TakeStoreSounds();

	std::unique_ptr<SoundListener> mSounds;
	StoreScreen* mStore = nullptr;

private:
	Vorla::SoundManager* mOldSoundManager = nullptr;
};

} // namespace TarvonTest
