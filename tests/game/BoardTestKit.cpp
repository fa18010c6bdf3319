// The board tests' fixture: images, strings, profile and the boards it makes.
#include "tests/game/BoardTestKit.h"

#include "effects/EffectSystem.h"
#include "effects/TarvStringFile.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"

#include <gtest/gtest.h>

namespace TarvonTest
{

BoardTest::BoardTest()
{
	mApp = std::make_unique<VoveApp>();
	InstallImage(Vorla::IMAGE_FASTBUTTON, 57, 46);
	InstallImage(Vorla::IMAGE_FASTBUTTON_HIGHLIGHT, 57, 46);
	InstallImage(Vorla::IMAGE_ZENSHOPBUTTON, 107, 40);
	InstallImage(Vorla::IMAGE_ZENSHOPBUTTON_HIGHLIGHT, 107, 40);
	EXPECT_TRUE(TarvStringListReadItems("[MENU_BUTTON]\nMenu\n\n[MAIN_MENU_BUTTON]\nMain Menu\n"
										"[ADVICE_PLANT_SUNFLOWER1]\nPlant sunflowers\n"));
	mPlayer = mApp->profileMgr->AddProfile("Ann");
	EXPECT_NE(mPlayer, nullptr);
	mApp->playerInfo = mPlayer;
}

BoardTest::~BoardTest()
{
	DeleteBoard();
	mApp->playerInfo = nullptr;
	for (ImageSlot& aSlot : mSlots)
		*aSlot.mVariable = aSlot.mOld;
	// NOTE: memory images unregister from the application, so they go first.
	mImages.clear();
	mApp.reset();
}

void BoardTest::InstallImage(Vorla::Image*& theVariable, int theWidth, int theHeight)
{
	auto anImage = std::make_unique<Vorla::MemoryImage>();
	anImage->Create(theWidth, theHeight);
	mSlots.push_back({ &theVariable, theVariable });
	theVariable = anImage.get();
	mImages.push_back(std::move(anImage));
}

Board& BoardTest::MakeBoard(int theMode)
{
	DeleteBoard();
	mApp->gameMode = static_cast<GameMode>(theMode);
	mBoard = new Board(mApp.get());
	return *mBoard;
}

void BoardTest::DeleteBoard()
{
	if (mBoard == nullptr)
		return;
	delete mBoard;
	mBoard = nullptr;
	mApp->board = nullptr;
}

void BoardTest::StartEffectSystem()
{
	if (mApp->effectSystem != nullptr)
		return;
	mApp->effectSystem = new EffectSystem();
	mApp->effectSystem->EffectSystemInitialize();
}

} // namespace TarvonTest
