// The board tests' fixture: images, strings, profile and the boards it makes.
#include "tests/game/BoardTestKit.h"

#include "effects/EffectSystem.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/support/WidgetTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{

// Keeps one application and at most one board alive per test, and reads the application's particle
// systems back as plain values. The constructor installs images, strings and the current profile
// before MakeBoard can build a board, and the destructor deletes the board while the application
// it points to still exists. Call StartEffectSystem before Effects, EffectsOf or AttachedParticle,
// because these follow the effect system pointer without a null check.
const AttachmentEntry* AttachedParticle(VoveApp& theApp, AttachmentID theAttachment, ParticleEffect theEffect)
{
	Attachment* anAttachment = theApp.effectSystem->attachmentHolder->attachments.DataArrayTryToGet(theAttachment);
	if (anAttachment == nullptr)
		return nullptr;
	for (int i = 0; i < anAttachment->numEffects; i++)
	{
		const AttachmentEntry& anEntry = anAttachment->effects[i];
		if (anEntry.effectKind != EffectType::Particle)
			continue;
		TarvParticleSystem* aSystem = theApp.ParticleTryToGet(anEntry.effectID);
		if (aSystem != nullptr && !aSystem->dead && aSystem->effectType == theEffect)
			return &anEntry;
	}
	return nullptr;
}

BoardTest::BoardTest()
{
	mApp = std::make_unique<VoveApp>();
	mImages.PutImage(Vorla::IMAGE_FASTBUTTON, 57, 46);
	mImages.PutImage(Vorla::IMAGE_FASTBUTTON_HIGHLIGHT, 57, 46);
	mImages.PutImage(Vorla::IMAGE_ZENSHOPBUTTON, 107, 40);
	mImages.PutImage(Vorla::IMAGE_ZENSHOPBUTTON_HIGHLIGHT, 107, 40);
	EXPECT_TRUE(TarvStringListReadItems("[MENU_BUTTON]\nMenu\n\n[MAIN_MENU_BUTTON]\nMain Menu\n"
										"[ADVICE_PLANT_SUNFLOWER1]\nPlant sunflowers\n"));
	mPlayer = mApp->profileMgr->AddProfile("Ann");
	// An expectation, not an assertion, because the ASSERT macros return from the function and
	// cannot be used in a constructor.
	EXPECT_NE(mPlayer, nullptr);
	mApp->playerInfo = mPlayer;
}

BoardTest::~BoardTest()
{
	DeleteBoard();
	mApp->playerInfo = nullptr;
	// NOTE: memory images unregister from the application, so they go first.
	mImages.Restore();
	mApp.reset();
}

Board& BoardTest::MakeBoard(int theMode)
{
	// References from an earlier MakeBoard dangle from here on. The old board goes while the mode
	// it was made in is still set.
	DeleteBoard();
	// Board's constructor is handed just the application, so the mode has to be stored there
	// first.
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

std::vector<MadeEffect> BoardTest::Effects()
{
	std::vector<MadeEffect> anEffects;
	TarvParticleHolder* aHolder = mApp->effectSystem->particleHolder;
	for (TarvParticleSystem& aSystem : aHolder->particleSystems)
	{
		// A system without emitters has no centre to report, so it is left out even when alive.
		if (aSystem.dead || aSystem.emitters.head == nullptr)
			continue;
		TarvParticleEmitter* anEmitter = aHolder->emitters.DataArrayGet(aSystem.emitters.head->value);
		anEffects.push_back({ aSystem.effectType, anEmitter->center.x, anEmitter->center.y, aSystem.renderOrder });
	}
	return anEffects;
}

bool BoardTest::WithAnswer(int theDialogId, const std::function<void(Vorla::Dialog&)>& theAnswer,
	const std::function<void()>& theStep)
{
	int anUpdates = 0;
	bool isSeen = false;
	UpdateScript anAnswerer([&] {
		Vorla::Dialog* aDialog = mApp->GetDialog(theDialogId);
		if (aDialog == nullptr)
			return;
		// The count is compared before it is raised: 0 to 50 let theAnswer run, and the next
		// update kills the dialog, which ends the wait inside theStep.
		if (anUpdates++ > 50)
		{
			mApp->KillDialog(theDialogId);
			return;
		}
		isSeen = true;
		theAnswer(*aDialog);
	});
	mApp->mWidgetManager->AddWidget(&anAnswerer);
	theStep();
	// The answerer lives on this stack frame, so the manager must let go of it before the return.
	mApp->mWidgetManager->RemoveWidget(&anAnswerer);
	return isSeen;
}

std::vector<MadeEffect> BoardTest::EffectsOf(ParticleEffect theEffect)
{
	std::vector<MadeEffect> aFound;
	for (const MadeEffect& anEffect : Effects())
		if (anEffect.effect == theEffect)
			aFound.push_back(anEffect);
	return aFound;
}

} // namespace TarvonTest
