// The fixture of the board's key tests: the zombie tests' board and effect system, the board in
// the real widget manager with the focus, dialogs able to lay out (stand-in images and fonts),
// the ten phrase checkers, and every sound the keys play recorded under an id of its own.
#pragma once
#include "effects/TarvFoley.h"
#include "framework/Dialog.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/TypingCheck.h"
#include "game/VoveApp.h"
#include "tests/game/DialogHubFixture.h"
#include "tests/game/PlayRecorder.h"
#include "tests/game/RiriraActorTestKit.h"
#include "tests/game/ScopedSwap.h"

#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{

// Sound ids the tests listen for.
enum KeySound : int64_t
{
	KEY_SOUND_PAUSE = 101,
	KEY_SOUND_BUZZER,
	KEY_SOUND_ACHIEVEMENT,
	KEY_SOUND_TAP2,
	KEY_SOUND_SHOVEL,
	KEY_SOUND_POLEVAULT,
	KEY_SOUND_ZAMBONI,
	KEY_SOUND_BOING,
	KEY_SOUND_JUICY,
	KEY_SOUND_FLOWER,
	KEY_SOUND_DANCER,
	KEY_SOUND_ALTGROAN,
	KEY_SOUND_BUTTONCLICK,
};

class BoardKeysTest : public RiriraActorTest
{
protected:
	BoardKeysTest()
	{
		gVoveApp = mApp.get();
		Vorla::TRect<int> aGame(0, 0, 800, 600);
		mApp->mWidgetManager->Resize(aGame, aGame);
		mApp->MakeTypingChecks();
		mApp->mSoundManager = mSounds;
		TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
		mApp->foley = new TarvFoley();
		mApp->muteGameSounds = false;
	}
	~BoardKeysTest() override
	{
		RemoveBoardWidget();
		for (int anId = 0; anId < 100; anId++)
			mApp->Vorla::VorlaAppBase::KillDialog(anId);
		mApp->ProcessSafeDeleteList();
		DeleteBoard();
		mApp->mSoundManager = nullptr;
		delete mApp->foley;
		mApp->foley = nullptr;
		delete mSounds;
		mApp->DeleteTypingChecks();
		gVoveApp = nullptr;
	}

	// A board in play in theMode, in the widget manager with the focus.
	Board& KeyBoard(int theMode = GAME_MODE_ADVENTURE, AppScene theScene = APP_SCENE_PLAYING,
		StageBackground theBackground = BACKGROUND_DAY)
	{
		RemoveBoardWidget();
		Board& aBoard = MakeActorBoard(theMode, theBackground, theScene);
		aBoard.Resize(0, 0, 800, 600);
		mApp->mWidgetManager->AddWidget(&aBoard);
		mApp->mWidgetManager->SetFocus(&aBoard);
		mInManager = &aBoard;
		return aBoard;
	}
	void RemoveBoardWidget()
	{
		if (mInManager == nullptr)
			return;
		mApp->mWidgetManager->RemoveWidget(mInManager);
		mInManager = nullptr;
	}

	void Press(Vorla::KeyCode theKey) { mApp->mWidgetManager->KeyDown(theKey); }
	void Char(char theChar) { mApp->mWidgetManager->KeyChar(theChar); }
	// Each character of the text as the key press it comes from.
	void Type(const std::string& theText)
	{
		for (char aChar : theText)
			Press(TypingCheck::KeyCodeOfChar(aChar));
	}
	int Plays(KeySound theSound) const { return mSounds->Count(theSound); }
	void ClearPlays() { mSounds->mPlays.clear(); }
	bool DialogOpen(int theId) { return mApp->GetDialog(theId) != nullptr; }

	StandInResourceVariables mResources;
	PlayRecorder* mSounds = new PlayRecorder();
	Board* mInManager = nullptr;

private:
	ScopedSoundId mPause{Vorla::SOUND_PAUSE, KEY_SOUND_PAUSE};
	ScopedSoundId mBuzzer{Vorla::SOUND_BUZZER, KEY_SOUND_BUZZER};
	ScopedSoundId mAchievement{Vorla::SOUND_ACHIEVEMENT, KEY_SOUND_ACHIEVEMENT};
	ScopedSoundId mTap2{Vorla::SOUND_TAP2, KEY_SOUND_TAP2};
	ScopedSoundId mShovel{Vorla::SOUND_SHOVEL, KEY_SOUND_SHOVEL};
	ScopedSoundId mPoleVault{Vorla::SOUND_POLEVAULT, KEY_SOUND_POLEVAULT};
	ScopedSoundId mZamboni{Vorla::SOUND_ZAMBONI, KEY_SOUND_ZAMBONI};
	ScopedSoundId mBoing{Vorla::SOUND_BOING, KEY_SOUND_BOING};
	ScopedSoundId mJuicy{Vorla::SOUND_JUICY, KEY_SOUND_JUICY};
	ScopedSoundId mFlower{Vorla::SOUND_LOADINGBAR_FLOWER, KEY_SOUND_FLOWER};
	ScopedSoundId mDancer{Vorla::SOUND_DANCER, KEY_SOUND_DANCER};
	ScopedSoundId mAltGroan{Vorla::SOUND_ALTGROAN, KEY_SOUND_ALTGROAN};
	ScopedSoundId mButtonClick{Vorla::SOUND_BUTTONCLICK, KEY_SOUND_BUTTONCLICK};
};

} // namespace TarvonTest
