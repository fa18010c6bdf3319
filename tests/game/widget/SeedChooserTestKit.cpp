// The seed chooser's fixture: images, fonts, sounds, the level start and the input helpers.
#include "tests/game/widget/SeedChooserTestKit.h"

#include "framework/Dialog.h"
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/widget/GameButton.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/DialogHubFixture.h"
#include "tests/support/AppTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{

// Builds a real seed choice for tests and drives it as a player would. The constructor fills the
// global image, font and sound variables, Start brings a level to the choice, and the input
// helpers send screen positions through the widget manager. Step updates the chooser directly, so
// flights advance by a counted number of updates. Boxes are answered by a widget that Start adds
// to the manager. The destructor takes dialogs, board and widgets down before it gives the global
// variables back.
void BoxAnswerer::Update()
{
	Vorla::Widget::Update();
	if (gVoveApp == nullptr)
		return;
	for (int anId : mIds)
	{
		Vorla::Dialog* aDialog = gVoveApp->GetDialog(anId);
		// A box whose mResult has left INT_MAX already has its answer, so it is neither noted nor
		// answered again.
		if (aDialog == nullptr || aDialog->mResult != INT_MAX)
			continue;
		mSeen.push_back({ anId, aDialog->mLines });
		// The callback runs before the answer is looked up, so it may still queue one. It must
		// leave the dialog alive, as the pointer is used below.
		if (mOnSeen)
			mOnSeen(aDialog);
		// Warnings take from mAnswers first, then from mAnswersFor like the other ids; OK remains
		// when both are empty.
		int anAnswer = Vorla::DIALOG_BUTTON_OK;
		if (anId == VOVE_DIALOG_SEED_CHOOSER_WARNING && !mAnswers.empty())
		{
			anAnswer = mAnswers.front();
			mAnswers.pop_front();
		}
		else if (auto aFor = mAnswersFor.find(anId); aFor != mAnswersFor.end() && !aFor->second.empty())
		{
			anAnswer = aFor->second.front();
			aFor->second.pop_front();
		}
		aDialog->ButtonDepress(anAnswer);
	}
}

std::vector<std::string> BoxAnswerer::Warnings() const
{
	std::vector<std::string> aTexts;
	for (const Seen& aSeen : mSeen)
		if (aSeen.mId == VOVE_DIALOG_SEED_CHOOSER_WARNING)
			aTexts.push_back(aSeen.mLines);
	return aTexts;
}

SeedChooserTest::SeedChooserTest()
{
	mApp->muteGameSounds = false;
	mApp->mWidth = 800;
	mApp->mHeight = 600;
	Vorla::TRect<int> aGame(0, 0, 800, 600);
	mApp->mWidgetManager->Resize(aGame, aGame);
	mApp->MakeTypingChecks();
	mMusic = std::make_unique<Music>();
	mApp->music = mMusic.get();

	auto* aSounds = new FakeSoundManager(&mSoundLog);
	aSounds->mLoadedIds = { kTap, kBuzzer, kGraveButton };
	mApp->mSoundManager = aSounds;
	int64_t* aSoundVariables[] = { &Vorla::SOUND_TAP, &Vorla::SOUND_BUZZER, &Vorla::SOUND_GRAVEBUTTON };
	const int64_t kIds[] = { kTap, kBuzzer, kGraveButton };
	for (int i = 0; i < 3; i++)
		mOthers.Put(*aSoundVariables[i], kIds[i]);

	mBackground = Install(Vorla::IMAGE_SEEDCHOOSER_BACKGROUND, 465, 513);
	Install(Vorla::IMAGE_SEEDCHOOSER_IMITATERADDON, 60, 60);
	for (Vorla::Image** anImage : { &Vorla::IMAGE_SEEDCHOOSER_BUTTON, &Vorla::IMAGE_SEEDCHOOSER_BUTTON_DISABLED,
			 &Vorla::IMAGE_SEEDCHOOSER_BUTTON_GLOW })
		Install(*anImage, 156, 42);
	Install(Vorla::IMAGE_SEEDCHOOSER_BUTTON2, 111, 26);
	Install(Vorla::IMAGE_SEEDCHOOSER_BUTTON2_GLOW, 111, 26);
	for (Vorla::Image** anImage : { &Vorla::IMAGE_IMITATERSEED, &Vorla::IMAGE_IMITATERSEEDDISABLED,
			 &Vorla::IMAGE_SEEDPACKETSILHOUETTE, &Vorla::IMAGE_SEEDPACKETFLASH })
		Install(*anImage, 50, 70);
	Install(Vorla::IMAGE_SEEDBANK, 446, 87);
	// Nine columns of 450 / 9 = 50 pixels, giving the 50 by 70 packet whose middle the click
	// helpers aim at.
	Install(Vorla::IMAGE_SEEDS, 450, 70, 9);
	Install(Vorla::IMAGE_BLANK, 20, 20);

#define SEEDCHOOSER_FONT_Image(theName)
#define SEEDCHOOSER_FONT_Sound(theName)
#define SEEDCHOOSER_FONT_Font(theName)                                                                                 \
	mOthers.Put(Vorla::theName, &mFont);
// The Image and Sound kinds expand to nothing, so the list points just the font variables at
// mFont.
#define RESOURCE_ID(theName, theKind, theGroup) SEEDCHOOSER_FONT_##theKind(theName)
#include "game/ResourceIdList.h"
#undef SEEDCHOOSER_FONT_Image
#undef SEEDCHOOSER_FONT_Sound
#undef SEEDCHOOSER_FONT_Font
	mOtherImages = std::make_unique<StandInResourceVariables>();
}

SeedChooserTest::~SeedChooserTest()
{
	for (int anId = 0; anId < 100; anId++)
		mApp->Vorla::VorlaAppBase::KillDialog(anId);
	mApp->KillBoard();
	mApp->ProcessSafeDeleteList();
	// Walks a copy, because RemoveWidget changes the list. mAnswerer is a member and must be out
	// of the manager before it is destroyed.
	for (Vorla::Widget* aWidget :
		std::vector<Vorla::Widget*>(mApp->mWidgetManager->mWidgets.begin(), mApp->mWidgetManager->mWidgets.end()))
		mApp->mWidgetManager->RemoveWidget(aWidget);
	// mMusic is freed with this fixture's members, while the app comes from the base fixture and
	// outlives it.
	mApp->music = nullptr;
	// NOTE: images installed after the stand-ins give their variables back to them first.
	mImages.Restore();
	mOtherImages.reset();
	mOthers.Restore();
}

Vorla::MemoryImage* SeedChooserTest::Install(Vorla::Image*& theVariable, int theWidth, int theHeight, int theCols)
{
	return mImages.PutImage(theVariable, theWidth, theHeight, theCols);
}

SeedChooserScreen& SeedChooserTest::Start(int theLevel, GameMode theMode, int theFinished)
{
	// The profile must hold the level before PreNewGame starts it.
	mPlayer->level = theLevel;
	mPlayer->finishedAdventure = theFinished;
	mApp->PreNewGame(theMode, false);
	mApp->ProcessSafeDeleteList();
	EXPECT_NE(mApp->seedChooserScreen, nullptr);
	B().cutScene->preloaded = true;
	// Where the intro has brought the bank when the choice begins.
	B().seedBank->x = 0;
	B().seedBank->y = 0;
	B().cutScene->StartSeedChooser();
	C().Move(0, 0);
	// Where the intro has brought the menu button.
	C().menuButton->hidden = false;
	C().menuButton->y = -10;
	Vorla::WidgetManager* aManager = mApp->mWidgetManager;
	aManager->BringToFront(&C());
	// A test may call Start several times, but the answerer must be in the manager once.
	if (!aManager->HasWidget(&mAnswerer))
		aManager->AddWidget(&mAnswerer);
	aManager->BringToFront(&mAnswerer);
	// The answerer lies in front of the chooser and would otherwise take its mouse input.
	mAnswerer.mMouseVisible = false;
	aManager->mMouseIn = true;
	TakeSounds();
	return C();
}

void SeedChooserTest::MouseTo(int x, int y)
{
	mApp->mWidgetManager->MouseMove(x, y);
}

void SeedChooserTest::Press(int x, int y)
{
	MouseTo(x, y);
	mApp->mWidgetManager->MouseDown(x, y, 1);
}

void SeedChooserTest::Release(int x, int y)
{
	mApp->mWidgetManager->MouseUp(x, y, 1);
}

void SeedChooserTest::Click(int x, int y)
{
	Press(x, y);
	Release(x, y);
}

void SeedChooserTest::ClickSeed(int theType)
{
	const ChosenSeed& aSeed = Seed(theType);
	Click(C().mX + aSeed.x + 25, C().mY + aSeed.y + 35);
}

Vorla::TPoint<int> SeedChooserTest::BankSlot(int theSlot)
{
	int x, y;
	C().GetSeedPositionInBank(theSlot, x, y);
	return { x, y };
}

void SeedChooserTest::ClickBankSlot(int theSlot)
{
	const Vorla::TPoint<int> aSlot = BankSlot(theSlot);
	Click(C().mX + aSlot.mX + 25, C().mY + aSlot.mY + 35);
}

void SeedChooserTest::PickAndLand(std::initializer_list<int> theTypes)
{
	// No update runs between the clicks, so later picks are made while earlier packets still fly.
	for (int aType : theTypes)
		ClickSeed(aType);
	Step(25);
	MouseTo(790, 300);
}

void SeedChooserTest::PutTypesInBank(const std::vector<int>& theTypes)
{
	for (int aType : theTypes)
	{
		ChosenSeed& aSeed = Seed(aType);
		// The slot is the count before the increment: with one seed in the bank, the first type
		// gets slot 1. A type already there would be counted twice.
		const int aSlot = C().seedsInBank++;
		C().GetSeedPositionInBank(aSlot, aSeed.x, aSeed.y);
		aSeed.startX = aSeed.endX = aSeed.x;
		aSeed.startY = aSeed.endY = aSeed.y;
		aSeed.seedState = CHOSEN_SEED_IN_BANK;
		aSeed.seedIndexInBank = aSlot;
	}
	C().EnableStartButton(C().seedsInBank == B().seedBank->numPackets);
}

void SeedChooserTest::Step(int theCount)
{
	for (int i = 0; i < theCount; i++)
		C().Update();
}

std::vector<int64_t> SeedChooserTest::TakeSounds()
{
	std::vector<int64_t> aSounds;
	// An id counts when its "instance" entry is directly followed by a "play" one: "instance 901"
	// then "play" gives 901. Writing i + 1 keeps an empty log from underflowing size() - 1.
	for (size_t i = 0; i + 1 < mSoundLog.size(); i++)
		if (mSoundLog[i].rfind("instance ", 0) == 0 && mSoundLog[i + 1].rfind("play", 0) == 0)
			aSounds.push_back(std::stoll(mSoundLog[i].substr(9)));
	mSoundLog.clear();
	return aSounds;
}

void SeedChooserTest::Buy(int theType)
{
	// Purchases are indexed from type 40, so type 43 is entry 3; a lower type would index before
	// the array.
	mPlayer->purchases[theType - 40] = 1;
}

} // namespace TarvonTest
