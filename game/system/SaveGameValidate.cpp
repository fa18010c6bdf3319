// The checks after a saved level has been read: values the file format never checks but the
// program uses as indexes, enumerations it switches on, and divisors. A file whose CRC is right
// may still have been written wrong, so a value out of its range fails the load, and a new level
// starts instead of a crash later.
#include "game/system/SaveGame.h"

#include "effects/ReanimationTypeList.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/MessageWidget.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"

namespace
{

bool SeedTypeValid(SeedType theType)
{
	return InRange(theType, SEED_NONE, NUM_SEED_TYPES - 1);
}

bool CellTablesValid(const Board& b)
{
	for (const auto& aColumn : b.gridSquareType)
		for (VoveCellKind aKind : aColumn)
			if (!InRange(aKind, CELL_NONE, CELL_HIGH_GROUND))
				return false;
	for (VoveRowKind aKind : b.planeRowKind)
		if (!InRange(aKind, ROW_NONE, ROW_HIGH_GROUND))
			return false;
	return true;
}

bool WavesValid(const Board& b)
{
	if (!InRange(b.numWaves, 0, MAX_RIRIRA_WAVES) || !InRange(b.currentWave, 0, b.numWaves))
		return false;
	for (const auto& aWave : b.zombiesInWave)
		for (RiriraType aType : aWave)
			if (!InRange(aType, RIRIRA_NONE, NUM_RIRIRA_TYPES - 1))
				return false;
	return true;
}

bool BoardFieldsValid(const Board& b)
{
	return InRange(b.background, BACKGROUND_DAY, BACKGROUND_TREE_OF_WISDOM) && WavesValid(b) && CellTablesValid(b) &&
		InRange(b.helpIndex, ADVICE_NONE, NUM_ADVICE_TYPES - 1) &&
		InRange(b.tutorialState, TUTORIAL_OFF, NUM_TUTORIAL_STATES - 1) &&
		InRange(b.debugTextMode, DEBUG_TEXT_NONE, DEBUG_TEXT_COLLISION) &&
		InRange(b.previousOutcome, BOARD_OUTCOME_NONE, BOARD_OUTCOME_LEVEL_JUMP);
}

bool SeedBankValid(const SeedBank& theBank)
{
	if (!InRange(theBank.numPackets, 0, SeedBank::MAX_PACKETS))
		return false;
	for (const SeedPacket& p : theBank.seedPackets)
		if (!SeedTypeValid(p.packetType) || !SeedTypeValid(p.imitaterType) || !SeedTypeValid(p.slotMachiningNextSeed))
			return false;
	return true;
}

bool CursorValid(const CursorObject& c, const SeedBank& theBank)
{
	return InRange(c.cursorType, HELD_NOTHING, HELD_TREE_FOOD) && SeedTypeValid(c.seedType) &&
		SeedTypeValid(c.imitaterType) && InRange(c.seedBankIndex, -1, theBank.numPackets - 1);
}

bool AdviceValid(const MessageWidget& w)
{
	if (!InRange(w.style, MESSAGE_STYLE_OFF, NUM_MESSAGE_STYLES - 1) ||
		!InRange(w.queuedStyle, MESSAGE_STYLE_OFF, NUM_MESSAGE_STYLES - 1))
		return false;
	if (!InRange(w.reanimType, -1, NUM_REANIMS - 1) || !InRange(w.reanimCount, 0, MESSAGE_LABEL_SIZE))
		return false;
	for (int i = 0; i < w.reanimCount; i++)
		if (!InRange(w.textReanimCharIndex[i], 0, MESSAGE_LABEL_SIZE - 1))
			return false;
	return true;
}

} // namespace

bool ValidateLoadedBoard(Board* theBoard)
{
	if (theBoard == nullptr || theBoard->cursorObject == nullptr || theBoard->seedBank == nullptr ||
		theBoard->advice == nullptr || theBoard->challenge == nullptr)
		return false;
	// The texts are read as 128 bytes each; they end inside them.
	theBoard->advice->label[MESSAGE_LABEL_SIZE - 1] = 0;
	theBoard->advice->queuedLabel[MESSAGE_LABEL_SIZE - 1] = 0;

	const Challenge& r = *theBoard->challenge;
	return BoardFieldsValid(*theBoard) && SeedBankValid(*theBoard->seedBank) &&
		CursorValid(*theBoard->cursorObject, *theBoard->seedBank) && AdviceValid(*theBoard->advice) &&
		InRange(r.state, CHALLENGE_STATE_NORMAL, NUM_CHALLENGE_STATES - 1) &&
		SeedTypeValid(r.lastConveyorSeedType) && LoadedMusicValid() && LoadedPoolsValid(theBoard) &&
		LoadedEffectsValid();
}
