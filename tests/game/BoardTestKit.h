// The fixture of the board tests: a game application constructed without Init in a temporary
// per-user folder, the board's button images as sized memory images, a small string table, a
// current profile and the manual clock; boards made in a chosen mode and deleted by the fixture.
#pragma once
#include "effects/Attachment.h"
#include "framework/MemoryImage.h"
#include "game/Board.h"
#include "game/VoveApp.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/AppTestKit.h"

#include <functional>
#include <memory>
#include <vector>

class PlayerInfo;

namespace Vorla
{
class Dialog;
}

namespace TarvonTest
{

// A live particle system: its effect, the point it was made at (its first emitter's centre) and
// its render order.
struct MadeEffect
{
	ParticleEffect effect;
	float x, y;
	int renderOrder;
};

// The entry of a live particle system of theEffect among the effects of theApp's attachment
// theAttachment; null without one.
const AttachmentEntry* AttachedParticle(VoveApp& theApp, AttachmentID theAttachment, ParticleEffect theEffect);

class BoardTest : public AppTest
{
protected:
	BoardTest();
	~BoardTest() override;

	VoveApp& A() { return *mApp; }
	// A new board in theMode, owned by the fixture; the previous one is deleted first.
	Board& MakeBoard(int theMode = GAME_MODE_ADVENTURE);
	void DeleteBoard();
	// Gives the application an initialised effect system of its own.
	void StartEffectSystem();
	// The live particle systems of the effect system with the point each was made at, and those
	// of theEffect.
	std::vector<MadeEffect> Effects();
	std::vector<MadeEffect> EffectsOf(ParticleEffect theEffect);
	// Runs theStep with theAnswer acting inside the modal loop that waits for dialog
	// theDialogId: at each update while the dialog is up, theAnswer looks at it and answers it;
	// after 50 such updates the dialog is closed unanswered, so the wait always ends. Whether the
	// dialog was seen.
	bool WithAnswer(int theDialogId, const std::function<void(Vorla::Dialog&)>& theAnswer,
		const std::function<void()>& theStep);

	std::unique_ptr<VoveApp> mApp;
	Board* mBoard = nullptr;
	PlayerInfo* mPlayer = nullptr;

private:
	ScopedSwaps mImages;
};

} // namespace TarvonTest
