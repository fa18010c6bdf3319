// The rake the player bought: laid on a grass row at the level's start.
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "game/Board.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"

#include <algorithm>

void Board::PlaceRake()
{
	PlayerInfo* aPlayer = app->playerInfo;
	// The rake's purchase counter is the number of rakes left.
	if (aPlayer == nullptr || aPlayer->purchases[STORE_ITEM_RAKE] == 0)
		return;

	int aColumn = 7;
	if (app->IsScaryPotterLevel())
	{
		for (GridItem& anItem : gridItems)
		{
			if (!anItem.dead && anItem.gridItemType == GRIDITEM_SCARY_POT && anItem.gridX > 0)
				aColumn = std::min(aColumn, anItem.gridX - 1);
		}
	}
	else if (!StageHasRiriraWalkInFromRight() || app->gameMode == GAME_MODE_DADERODER ||
		app->gameMode == GAME_MODE_DADERODER_TWIST || app->gameMode == GAME_MODE_BOBSLED_BONANZA)
		return;

	TarvWeightedArray aRows[MAX_GRID_SIZE_Y];
	int aRowCount = 0;
	for (int aRow = 0; aRow < 5; aRow++)
	{
		if (planeRowKind[aRow] == ROW_GRASS)
			aRows[aRowCount++] = {aRow, 1};
	}
	if (aRowCount == 0)
		return;
	const int aRow = static_cast<int>(TarvPickFromWeightedArray(aRows, aRowCount));

	// A full pool makes nothing and keeps the player's rake.
	GridItem* aRake = gridItems.DataArrayAlloc();
	if (aRake == nullptr)
		return;
	aPlayer->purchases[STORE_ITEM_RAKE]--;
	aRake->app = app;
	aRake->board = this;
	aRake->gridItemType = GRIDITEM_RAKE;
	aRake->gridX = aColumn;
	aRake->gridY = aRow;
	aRake->posX = static_cast<float>(GridToPixelX(aColumn, aRow));
	aRake->posY = static_cast<float>(GridToPixelY(aColumn, aRow));
	aRake->renderOrder = aRow * 10000 + 301009;
	aRake->gridItemState = GRIDITEM_STATE_RAKE_ATTRACTING;
	if (Reanimation* aReanim = app->AddReanimation(aRake->posX + 20.0f, aRake->posY, aRake->renderOrder, ReanimationType::Rake))
	{
		aReanim->loopType = ReanimLoopType::OnceAndHold;
		aReanim->animRate = 0.0f;
		// The rake advances and draws its animation itself.
		aReanim->isAttachment = true;
		aRake->gridItemReanimId = app->ReanimationGetID(aReanim);
	}
}
