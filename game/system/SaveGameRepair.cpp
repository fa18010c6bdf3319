// What a loaded board needs before it runs: the links to the application and the board that a
// file cannot carry, and the damage pictures of the zombies whose body reanimation shows its
// wear (zomboni, catapult, gargantuars, the boss), which live in the body's track overrides.
#include "game/system/SaveGame.h"

#include "effects/Reanimator.h"
#include "game/Coin.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveMower.h"

#include "game/Board.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/MessageWidget.h"
#include "game/Music.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"

namespace
{

void Link(GameObject* theObject, Board* theBoard)
{
	if (theObject == nullptr)
		return;
	theObject->app = theBoard->app;
	theObject->board = theBoard;
}

// The pool's live objects get the application and board links.
template <typename T> void LinkPool(DataArray<T>& thePool, Board* theBoard)
{
	for (T& anItem : thePool)
	{
		anItem.app = theBoard->app;
		anItem.board = theBoard;
	}
}

struct TrackImage
{
	const char* track;
	Vorla::Image* image;
};

void SetImages(Reanimation* theBody, std::initializer_list<TrackImage> theImages)
{
	for (const TrackImage& anImage : theImages)
		theBody->SetImageOverride(anImage.track, anImage.image);
}

// The damage pictures of body damage index d on the body reanimation of a zombie of theType.
void ApplyBodyDamageImages(Reanimation* b, RiriraType theType, int d)
{
	using namespace Vorla;
	switch (theType)
	{
	case ZOMBONI:
		if (d >= 1)
			SetImages(b, { { "Ririra_zamboni_1", IMAGE_REANIM_RIRIRA_ZAMBONI_1_DAMAGE1 },
							 { "Ririra_zamboni_2", IMAGE_REANIM_RIRIRA_ZAMBONI_2_DAMAGE1 } });
		if (d >= 2)
			SetImages(b, { { "Ririra_zamboni_1", IMAGE_REANIM_RIRIRA_ZAMBONI_1_DAMAGE2 },
							 { "Ririra_zamboni_2", IMAGE_REANIM_RIRIRA_ZAMBONI_2_DAMAGE2 } });
		break;
	case CATAPULT_RIRIRA:
		if (d >= 1)
			SetImages(b, { { "Ririra_catapult_siding", IMAGE_REANIM_RIRIRA_CATAPULT_SIDING_DAMAGE } });
		break;
	case GARGANTUAR:
	case REDEYED_GARGANTUAR:
		if (d >= 1)
			SetImages(b, { { "Ririra_gargantua_body1", IMAGE_REANIM_RIRIRA_GARGANTUAR_BODY1_2 },
							 { "Ririra_gargantuar_outerarm_lower", IMAGE_REANIM_RIRIRA_GARGANTUAR_OUTERARM_LOWER2 } });
		if (d >= 2)
			SetImages(b, { { "Ririra_gargantua_body1", IMAGE_REANIM_RIRIRA_GARGANTUAR_BODY1_3 },
							 { "Ririra_gargantuar_outerleg_foot", IMAGE_REANIM_RIRIRA_GARGANTUAR_FOOT2 },
							 { "anim_head1", theType == GARGANTUAR ? IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD2
																	: IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD2_REDEYE } });
		else if (theType == REDEYED_GARGANTUAR)
			SetImages(b, { { "anim_head1", IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD_REDEYE } });
		break;
	case BOSS:
		if (d >= 1)
			SetImages(b, { { "Boss_head", IMAGE_REANIM_RIRIRA_BOSS_HEAD_DAMAGE1 },
							 { "Boss_jaw", IMAGE_REANIM_RIRIRA_BOSS_JAW_DAMAGE1 },
							 { "Boss_outerarm_hand", IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_HAND_DAMAGE1 },
							 { "Boss_outerarm_thumb2", IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_THUMB_DAMAGE1 },
							 { "Boss_innerleg_foot", IMAGE_REANIM_RIRIRA_BOSS_FOOT_DAMAGE1 } });
		if (d >= 2)
			SetImages(b, { { "Boss_head", IMAGE_REANIM_RIRIRA_BOSS_HEAD_DAMAGE2 },
							 { "Boss_jaw", IMAGE_REANIM_RIRIRA_BOSS_JAW_DAMAGE2 },
							 { "Boss_outerarm_hand", IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_HAND_DAMAGE2 },
							 { "Boss_outerarm_thumb2", IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_THUMB_DAMAGE2 },
							 { "Boss_outerleg_foot", IMAGE_REANIM_RIRIRA_BOSS_FOOT_DAMAGE2 } });
		break;
	default:
		break;
	}
}

void RepairRiriras(Board* theBoard)
{
	for (Ririra& z : theBoard->zombies)
	{
		z.app = theBoard->app;
		z.board = theBoard;
		Reanimation* aBody = theBoard->app != nullptr ? theBoard->app->ReanimationTryToGet(z.bodyReanimId) : nullptr;
		if (aBody != nullptr)
			ApplyBodyDamageImages(aBody, z.ririraType, z.GetBodyDamageIndex());
	}
}

} // namespace

void FixBoardAfterLoad(Board* theBoard)
{
	if (theBoard == nullptr)
		return;
	VoveApp* anApp = theBoard->app;
	LinkPool(theBoard->plants, theBoard);
	RepairRiriras(theBoard);
	LinkPool(theBoard->projectiles, theBoard);
	LinkPool(theBoard->coins, theBoard);
	LinkPool(theBoard->voveMowers, theBoard);
	LinkPool(theBoard->gridItems, theBoard);
	if (theBoard->advice != nullptr)
		theBoard->advice->app = anApp;
	Link(theBoard->cursorObject, theBoard);
	Link(theBoard->cursorPreview, theBoard);
	Link(theBoard->seedBank, theBoard);
	if (theBoard->seedBank != nullptr)
	{
		for (SeedPacket& aPacket : theBoard->seedBank->seedPackets)
			Link(&aPacket, theBoard);
	}
	if (theBoard->challenge != nullptr)
	{
		theBoard->challenge->app = anApp;
		theBoard->challenge->board = theBoard;
	}
	if (anApp != nullptr && anApp->music != nullptr)
	{
		anApp->music->app = anApp;
		anApp->music->musicInterface = anApp->mMusicInterface;
	}
}
