// The coin's life: set-up by kind and arrival, falling and landing with its pick-up arrow, the
// hit box and the click, the collection rules of every kind (counters, presents, chocolate, the
// award's effects and fanned coins, usable packets into the cursor), the flight to the counter
// and the score, fading, the sounds and the drawing of the pictures and glows.
#include "game/Coin.h"

#include "effects/Attachment.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/Color.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/MTRand.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/CutScene.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/system/StoreItem.h"
#include "game/widget/AchievementsScreen.h"

#include <algorithm>
#include <cmath>

using Vorla::Color;

// Rows stand in the order of the CoinType values, because RowOf, GetSunValue and GetCoinValue
// index the table by the type itself and don't compare the first field. Inserting or moving a row
// without the same change in the enum would give kinds each other's picture and worth. The picture
// is a pointer to the image variable, so the image is read when the coin is set up or drawn, not
// when the table is built. After it come the cel and the worth in sun or money.
const CoinTypeRow gCoinTypeRows[NUM_COIN_TYPES] = {
	{ COIN_NONE, nullptr, 0, 0 },
	{ COIN_SILVER_DOLLAR, nullptr, 0, 1 },
	{ COIN_GOLD_DOLLAR, nullptr, 0, 5 },
	{ COIN_DIAMOND, nullptr, 0, 100 },
	{ COIN_SUN, nullptr, 0, 25 },
	{ COIN_SUN_SMALL, nullptr, 0, 15 },
	{ COIN_SUN_LARGE, nullptr, 0, 50 },
	{ COIN_AWARD_SEEDS, &Vorla::IMAGE_SEEDS, 0, 0 },
	{ COIN_AWARD_TROPHY, &Vorla::IMAGE_TROPHY, 0, 0 },
	{ COIN_AWARD_SHOVEL, &Vorla::IMAGE_SHOVEL, 0, 0 },
	{ COIN_AWARD_ALMANAC, &Vorla::IMAGE_ALMANAC, 0, 0 },
	{ COIN_AWARD_CARKEYS, &Vorla::IMAGE_CARKEYS, 0, 0 },
	{ COIN_AWARD_SCARY_POT, &Vorla::IMAGE_SCARY_POT, 0, 0 },
	{ COIN_AWARD_WATERINGCAN, &Vorla::IMAGE_WATERINGCAN, 0, 0 },
	{ COIN_AWARD_TACO, &Vorla::IMAGE_TACO, 0, 0 },
	{ COIN_AWARD_RIRIRA_NOTE, &Vorla::IMAGE_RIRIRA_NOTE_SMALL, 0, 0 },
	{ COIN_USABLE_SEEDS, &Vorla::IMAGE_SEEDS, 0, 0 },
	{ COIN_PRESENT_PLANT, &Vorla::IMAGE_PRESENT, 0, 0 },
	{ COIN_AWARD_MONEYBAG, &Vorla::IMAGE_MONEYBAG, 0, 0 },
	{ COIN_AWARD_PRESENT, &Vorla::IMAGE_PRESENT, 0, 0 },
	{ COIN_AWARD_MONEYBAG_DIAMOND, &Vorla::IMAGE_MONEYBAG, 0, 0 },
	{ COIN_AWARD_SUNFLOWER_TROPHY_SILVER, &Vorla::IMAGE_SUNFLOWER_TROPHY, 0, 0 },
	{ COIN_AWARD_SUNFLOWER_TROPHY_GOLD, &Vorla::IMAGE_SUNFLOWER_TROPHY, 1, 0 },
	{ COIN_CHOCOLATE, &Vorla::IMAGE_CHOCOLATE, 0, 0 },
	{ COIN_AWARD_CHOCOLATE, &Vorla::IMAGE_CHOCOLATE, 0, 0 },
	{ COIN_PRESENT_UNLOCKS_MINIGAMES, &Vorla::IMAGE_PRESENT, 0, 0 },
	{ COIN_PRESENT_UNLOCKS_PUZZLES, &Vorla::IMAGE_PRESENT, 0, 0 },
	{ COIN_PRESENT_UNLOCKS_SURVIVAL, &Vorla::IMAGE_PRESENT, 0, 0 },
};

// Start speed downward and gravity per update, indexed by the motion. The sky motions fall at
// constant speed because their gravity is 0. StartMotion draws its own random speeds for the plant
// and dropped motions, so only their gravity is used from here.
const CoinMotionRow gCoinMotionRows[NUM_COIN_MOTIONS] = {
	{ MOTION_FROM_SKY, 0.67f, 0.0f },
	{ MOTION_FROM_SKY_SLOW, 0.33f, 0.0f },
	{ MOTION_FROM_PLANT, 0.0f, 0.09f },
	{ MOTION_DROPPED, 0.0f, 0.15f },
	{ MOTION_COLLECT_AT_ONCE, 0.0f, 0.0f },
	{ MOTION_FANNED, 0.0f, 0.0f },
};

namespace
{
constexpr int kFadeTicks = 15;
constexpr int kCoinBankTicks = 1000;
// Age at which a fanned coin collects itself. With the slowdown of 0.95 per update, a coin
// starting at 5 pixels per update has travelled about 98 pixels after 80 moves, close to its limit
// of 5 / (1 - 0.95) = 100, so it has nearly stopped by then.
constexpr int kFannedSelfCollectAge = 80;
constexpr float kFannedSlowDown = 0.95f;
// Divisor of the remaining way to the counter: a coin 210 pixels away moves 10 in one update and
// has 200 left. The flight therefore slows as it nears its target and never quite reaches it,
// which is why UpdateCollected scores within a small radius.
constexpr float kFlightStep = 21.0f;
constexpr int kAwardGrowTicks = 400;
constexpr int kAwardFlyTicks = 350;
constexpr int kPresentOpenTicks = 199;
constexpr int kUsablePacketDropLimit = 1200;
constexpr const char* kCrossFadeName = "FadeOut";

// A present on a day, night, pool or fog vove holds one of that vove's eight seeds (0-7, 8-15,
// 16-23, 24-31); on a roof one of these.
constexpr int kSeedsPerVove = 8;
constexpr SeedType kRoofSeeds[] = { static_cast<SeedType>(32), static_cast<SeedType>(34), static_cast<SeedType>(35),
	static_cast<SeedType>(36), static_cast<SeedType>(37), static_cast<SeedType>(39) };

bool IsOneOfTypes(CoinType theType, std::initializer_list<CoinType> theTypes)
{
	return std::find(theTypes.begin(), theTypes.end(), theType) != theTypes.end();
}

bool IsPresentPlant(CoinType theType)
{
	return theType == COIN_PRESENT_PLANT || theType == COIN_AWARD_PRESENT;
}

bool IsUnlockPresent(CoinType theType)
{
	// Relies on the three unlock presents being neighbours in the enum, with the minigames first
	// and survival last.
	return theType >= COIN_PRESENT_UNLOCKS_MINIGAMES && theType <= COIN_PRESENT_UNLOCKS_SURVIVAL;
}

// The kinds whose fade counts down outside the endless puzzle modes.
bool FadesAway(CoinType theType)
{
	// The first range takes in the money and the suns. Award kinds outside this list keep the
	// fadeCount that StartFade gave them, so they stay on screen at full opacity instead of
	// vanishing, except in the endless puzzle modes.
	return (theType >= COIN_NONE && theType <= COIN_SUN_LARGE) || theType == COIN_AWARD_RIRIRA_NOTE ||
		theType == COIN_USABLE_SEEDS || theType == COIN_PRESENT_PLANT || theType == COIN_CHOCOLATE ||
		IsUnlockPresent(theType);
}

bool IsEndlessPuzzle(VoveApp* theApp)
{
	return theApp != nullptr &&
		(VoveApp::IsEndlessScaryPotter(theApp->gameMode) || VoveApp::IsEndlessIRirira(theApp->gameMode));
}

bool IsFirstTimeAdventureLevel(VoveApp* theApp, Board* theBoard, int theLevel)
{
	return theApp != nullptr && theBoard != nullptr && theApp->IsFirstTimeAdventureMode() && theBoard->level == theLevel;
}

const CoinTypeRow* RowOf(CoinType theType)
{
	// An unknown type yields null, so callers have to test the row before reading its picture.
	if (theType < 0 || theType >= NUM_COIN_TYPES)
		return nullptr;
	return &gCoinTypeRows[theType];
}
} // namespace

Coin::~Coin()
{
	// Ends the animation and particles bound to the coin, which would otherwise outlive it.
	AttachmentDie(attachmentId);
}

void Coin::CoinInitialize(int theX, int theY, CoinType theCoinType, CoinMotion theCoinMotion)
{
	// Ends whatever an earlier use of this object left attached, before AttachAnimation binds a
	// new animation.
	AttachmentDie(attachmentId);
	x = theX;
	y = theY;
	width = 60;
	height = 60;
	coinType = theCoinType;
	coinMotion = theCoinMotion;
	dead = false;
	isBeingCollected = false;
	fadeCount = 0;
	disappearCounter = 0;
	coinAge = 0;
	hitGround = false;
	needsBouncyArrow = false;
	hasBouncyArrow = false;
	timesDropped = 0;
	posX = static_cast<float>(theX);
	posY = static_cast<float>(theY);
	velX = 0.0f;
	velY = 0.0f;
	// Set before AttachAnimation, which passes this order on to the new animation.
	renderOrder = Board::MakeRenderOrder(RENDER_LAYER_COIN_BANK, 0, 1);
	usableSeedType = SEED_NONE;
	scale = 1.0f;
	pottedPlant.InitializePottedPlant(-1);

	// Has to run before StartMotion: for money it shifts posX and posY, and StartMotion works out
	// the landing height from posY.
	AttachAnimation();
	// This raise lasts for the suns and money only, since a kind with a picture gets its order set
	// again below.
	if (app != nullptr && app->IsStormyNightLevel())
		renderOrder = Board::MakeRenderOrder(RENDER_LAYER_ABOVE_UI, 0, 0);
	const CoinTypeRow* aRow = RowOf(coinType);
	if (aRow != nullptr && aRow->picture != nullptr)
	{
		// The picture's cel size becomes the coin's size, so the hit box, the arrow and the
		// centring of an award follow it. Kinds without a picture, or whose image is null, keep 60
		// by 60.
		const Vorla::Image* anImage = *aRow->picture;
		if (anImage != nullptr)
		{
			width = anImage->GetCelWidth();
			height = anImage->GetCelHeight();
		}
		renderOrder = coinType == COIN_USABLE_SEEDS ? Board::MakeRenderOrder(RENDER_LAYER_FOG, 0, 2)
													: Board::MakeRenderOrder(RENDER_LAYER_ABOVE_UI, 0, 0);
	}
	if (IsPresentPlant(coinType))
		PickPresentPlant();
	// StartMotion may set the scale to 0.4, so the factors for small and large suns are applied
	// after it. From a plant, a small sun starts at 0.2 and a large one at 0.8.
	StartMotion();
	if (coinType == COIN_SUN_SMALL)
		scale *= 0.5f;
	else if (coinType == COIN_SUN_LARGE)
		scale *= 2.0f;
	needsBouncyArrow = CoinGetsBouncyArrow();
	// Fanned coins stay silent here; otherwise the five diamonds of a gold sunflower trophy would
	// each play the chime.
	if (coinMotion != MOTION_FANNED)
		PlayLaunchSound();
	// Comes last, as Collect records the start position and acts on the kind, the present's plant
	// and the render order set above. This path plays no collect sound, which belongs to MouseDown
	// and the automatic collection.
	if (coinMotion == MOTION_COLLECT_AT_ONCE)
		Collect();
}

// The sun, silver, gold and diamond animations, attached at their offsets.
void Coin::AttachAnimation()
{
	if (app == nullptr)
		return;
	Reanimation* aReanim = nullptr;
	float anOffsetX = 0.0f;
	float anOffsetY = 0.0f;
	if (IsSun())
	{
		anOffsetX = width / 2.0f;
		anOffsetY = height / 2.0f;
		aReanim = app->AddReanimation(posX + anOffsetX, posY + anOffsetY, renderOrder, ReanimationType::Sun);
		if (aReanim != nullptr)
			aReanim->animRate = 6.0f;
	}
	else if (coinType == COIN_SILVER_DOLLAR || coinType == COIN_GOLD_DOLLAR)
	{
		// Money moves its own origin up and left, and the offsets below place the animation
		// relative to that moved origin. The fields x and y keep the original point, which Draw
		// needs for restoring the graphics frame.
		posX -= 10.0f;
		posY -= 8.0f;
		anOffsetX = 9.0f;
		anOffsetY = 9.0f;
		const ReanimationType aType =
			coinType == COIN_SILVER_DOLLAR ? ReanimationType::Coin_silver : ReanimationType::Coin_gold;
		aReanim = app->AddReanimation(posX + anOffsetX, posY + anOffsetY, renderOrder, aType);
		// Both random draws are made before the null check, so the number of draws doesn't depend
		// on whether an animation could be created. The random start frame and rate keep several
		// coins from spinning in step.
		const float aStart = RandRangeFloat(0.0f, 0.99f);
		const float aRate = RandRangeFloat(0.6f, 1.0f);
		if (aReanim != nullptr)
		{
			aReanim->animTime = aStart;
			aReanim->animRate *= aRate;
		}
	}
	else if (coinType == COIN_DIAMOND)
	{
		posX -= 15.0f;
		posY -= 15.0f;
		anOffsetX = -3.0f;
		anOffsetY = 4.0f;
		aReanim = app->AddReanimation(posX + anOffsetX, posY + anOffsetY, renderOrder, ReanimationType::Diamond);
		const float aStart = RandRangeFloat(0.0f, 0.99f);
		const float aRate = RandRangeFloat(50.0f, 80.0f);
		if (aReanim != nullptr)
		{
			aReanim->animTime = aStart;
			aReanim->animRate = aRate;
		}
	}
	if (aReanim == nullptr)
		return;
	// NOTE: a fresh reanimation plays once; the coin's animation keeps turning while it lies.
	aReanim->loopType = ReanimLoopType::Loop;
	// An animation that can't be attached has no owner to move or end it, so it is ended at once.
	if (AttachReanim(attachmentId, aReanim, anOffsetX, anOffsetY) == nullptr)
		aReanim->ReanimationDie();
}

// The plant inside a present: any garden seed in the endless modes and on the later
// backgrounds, else one of the background's own.
void Coin::PickPresentPlant()
{
	if (app == nullptr || board == nullptr)
		return;
	const GameMode aMode = app->gameMode;
	SeedType aSeed = SEED_NONE;
	if (VoveApp::IsSurvivalEndless(aMode) || VoveApp::IsEndlessIRirira(aMode) ||
		VoveApp::IsEndlessScaryPotter(aMode) || board->background > BACKGROUND_ROOF)
	{
		// Without a garden the seed stays SEED_NONE.
		if (app->zenGarden != nullptr)
			aSeed = app->zenGarden->PickRandomSeedType();
	}
	else if (board->background == BACKGROUND_ROOF)
		aSeed = kRoofSeeds[Vorla::Rand(static_cast<int>(std::size(kRoofSeeds)))];
	else
		aSeed = static_cast<SeedType>(Vorla::Rand(kSeedsPerVove) + kSeedsPerVove * static_cast<int>(board->background));
	pottedPlant.InitializePottedPlant(aSeed);
}

// The start values of the arrival.
void Coin::StartMotion()
{
	switch (coinMotion)
	{
	case MOTION_FROM_SKY:
	case MOTION_FROM_SKY_SLOW:
		velY = gCoinMotionRows[coinMotion].startVelY;
		// The landing height is an absolute screen position from 300 to 549, whatever height the
		// coin starts at.
		groundY = 300 + Vorla::Rand(250);
		break;
	case MOTION_FROM_PLANT:
	{
		// A small hop: up to 0.4 sideways and 1.7 to 3.4 upward per update, against a gravity of
		// 0.09. At 1.7 the coin turns downward after about 19 updates, then lands 15 to 34 pixels
		// below its start. UpdateFall grows the scale from 0.4 meanwhile.
		velX = RandRangeFloat(0.0f, 0.8f) - 0.4f;
		velY = -1.7f - RandRangeFloat(0.0f, 1.7f);
		scale = 0.4f;
		groundY = static_cast<int>(posY + 15.0f + static_cast<float>(Vorla::Rand(20)));
		break;
	}
	case MOTION_DROPPED:
	{
		velX = RandRangeFloat(0.0f, 1.0f) - 0.5f;
		velY = -3.0f - RandRangeFloat(0.0f, 2.0f);
		// Lands 45 to 64 pixels below the start, held between 80 and 521. A coin dropped lower
		// than that, say at 560, fails the fall test on its first update and is set straight onto
		// 521.
		groundY = std::clamp(static_cast<int>(posY + 45.0f + static_cast<float>(Vorla::Rand(20))), 80, 521);
		// The sunflower trophies start 100 pixels higher, and their ground is taken from the
		// raised position: dropped at 300, one starts at 200 and lands at 245. The other awards in
		// the range below, and usable packets, land 30 pixels higher than the clamp gave, so
		// possibly at 50.
		if (coinType == COIN_AWARD_SUNFLOWER_TROPHY_SILVER || coinType == COIN_AWARD_SUNFLOWER_TROPHY_GOLD)
		{
			posY -= 100.0f;
			groundY = std::min(static_cast<int>(posY + 45.0f), 400);
		}
		else if (coinType >= COIN_AWARD_SEEDS && coinType <= COIN_USABLE_SEEDS)
			groundY -= 30;
		break;
	}
	case MOTION_COLLECT_AT_ONCE:
	case MOTION_FANNED:
		// This ground isn't reached: a fanned coin leaves UpdateFall before the landing test, and
		// one collected at once is already in flight. Their hitGround stays false, so Draw shows
		// silver and gold as still pictures.
		groundY = 600;
		if (coinMotion == MOTION_FANNED)
			renderOrder = Board::MakeRenderOrder(RENDER_LAYER_ABOVE_UI, 0, 1);
		break;
	default:
		// NOTE: an entry from the right has no start rules; it lies where it was put instead of
		// dropping to the top of the screen.
		groundY = static_cast<int>(posY);
		break;
	}
}

void Coin::Update()
{
	// Counts ahead of the early returns, so the age runs on in scenes where the coin itself stands
	// still.
	coinAge++;
	if (app == nullptr)
		return;
	// With a board, coins move only during play, on the award screen or while the upsell board
	// runs. A coin without a board is updated in any scene.
	const bool anUpsell = board != nullptr && board->cutScene != nullptr && board->cutScene->ShouldRunUpsellBoard();
	if (board != nullptr && app->gameScene != APP_SCENE_PLAYING && app->gameScene != APP_SCENE_AWARD_SCREEN &&
		!anUpsell)
		return;
	// A running fade stops both falling and flight; fadeCount must be 0 for either to go on, which
	// is why the present collectors reset it.
	if (fadeCount == 0)
	{
		if (isBeingCollected)
			UpdateCollected();
		else
			UpdateFall();
	}
	else
		UpdateFade();

	// Done after the movement so that the animation and arrow take this update's position, colour
	// and scale.
	if (attachmentId != 0)
	{
		float anX = posX;
		float aY = posY;
		if (coinType == COIN_DIAMOND)
		{
			// Keeps a shrinking diamond centred on the same spot: at scale 0.5 it shifts by 9 and
			// 6.5 pixels.
			anX += 18.0f - 18.0f * scale;
			aY += 13.0f - 13.0f * scale;
		}
		AttachmentUpdateAndMove(attachmentId, anX, aY);
		AttachmentOverrideColor(attachmentId, GetColor());
		AttachmentOverrideScale(attachmentId, scale);
		// Silver and gold have two looks. In the air or in flight the turning animation is made
		// fully transparent here and Draw paints a still picture with a glow; on the ground the
		// animation shows. Both places must use the same condition, or the coin appears twice or
		// not at all.
		const bool aStill = !hitGround || isBeingCollected;
		if ((coinType == COIN_SILVER_DOLLAR || coinType == COIN_GOLD_DOLLAR) && aStill)
			AttachmentOverrideColor(attachmentId, Color(0, 0, 0, 0));
	}

	// Automatic collection still needs the mouse over the coin. The range covers silver, gold,
	// diamond and the plain sun, and dead is tested because the update above may just have scored
	// or faded the coin.
	if (!dead && app->mAutoCollect && coinType >= COIN_SILVER_DOLLAR && coinType <= COIN_SUN && board != nullptr &&
		app->mWidgetManager != nullptr)
	{
		// The widget manager's position is turned into board coordinates, which is what
		// MouseHitTest compares with posX and posY.
		const int aMouseX = app->mWidgetManager->mLastMouseX - board->mX;
		const int aMouseY = app->mWidgetManager->mLastMouseY - board->mY;
		HitResult aHit;
		if (MouseHitTest(aMouseX, aMouseY, &aHit))
			MouseDown(aMouseX, aMouseY, 0);
	}
}

void Coin::UpdateFall()
{
	if (coinMotion == MOTION_FANNED)
	{
		// Fanned coins ignore ground, gravity and screen edges, and drift outward ever more slowly
		// until they collect themselves.
		posX += velX;
		posY += velY;
		velX *= kFannedSlowDown;
		velY *= kFannedSlowDown;
		if (coinAge >= kFannedSelfCollectAge && !dead)
			Collect();
		return;
	}
	// Tests the next position rather than the current one, so the coin never sinks past its
	// ground; the last partial step is made by setting posY to groundY below.
	if (posY + velY < static_cast<float>(groundY))
	{
		posY += velY;
		// Gravity acts after the move, so it counts from the next update on. The range check
		// covers a motion that has no row in the table.
		if (coinMotion >= 0 && coinMotion < NUM_COIN_MOTIONS)
			velY += gCoinMotionRows[coinMotion].gravity;
		posX += velX;
		// At either edge the coin is held on screen and gets a fresh random speed of 0.4 to 0.8
		// inward, instead of its old speed mirrored.
		const float aRight = 800.0f - static_cast<float>(width);
		if (posX > aRight)
		{
			posX = aRight;
			velX = -0.4f - RandRangeFloat(0.0f, 0.4f);
		}
		else if (posX < 0.0f)
		{
			posX = 0.0f;
			velX = 0.4f + RandRangeFloat(0.0f, 0.4f);
		}
	}
	else
	{
		// This branch runs on every update the coin lies, so the flags here and below make the
		// arrow and the landing sound happen once. Setting hasBouncyArrow also lengthens the
		// lifetime in GetDisappearTime.
		if (needsBouncyArrow && !hasBouncyArrow)
		{
			AttachPickupArrow();
			hasBouncyArrow = true;
		}
		if (!hitGround)
		{
			hitGround = true;
			PlayGroundSound();
		}
		posY = static_cast<float>(groundY);
		posX = std::round(posX);
		// In the last stand mode, lying coins don't age until the onslaught begins.
		const bool aWaiting = app->gameMode == GAME_MODE_LAST_STAND && board != nullptr &&
			board->challenge != nullptr && board->challenge->state != CHALLENGE_STATE_LAST_STAND_ONSLAUGHT;
		// Level awards and unlock presents wait for the player without limit. For the others the
		// counter starts at landing, so the time in the air isn't taken from their lifetime.
		if (!aWaiting && !IsLevelAward() && !IsPresentWithAdvice())
		{
			disappearCounter++;
			if (disappearCounter >= GetDisappearTime())
				StartFade();
		}
	}
	// Grows in the air and on the ground alike, up to the kind's own size: a plain sun goes from
	// 0.4 to 1.0 in about 30 updates, a large one from 0.8 to 2.0 in about 60.
	if (coinMotion == MOTION_FROM_PLANT)
		scale = std::min(scale + 0.02f, GetSunScale());
}

// The pick-up arrow over a landed coin, at its kind's offset.
void Coin::AttachPickupArrow()
{
	if (app == nullptr)
		return;
	// The base point is the coin's middle, 60 pixels up; each kind then shifts it to suit its
	// picture. The offsets go to AttachParticle as well, so the arrow keeps its place when the
	// coin moves.
	const float aCx = width / 2.0f;
	const float aCy = height / 2.0f - 60.0f;
	ParticleEffect anEffect = ParticleEffect::AwardPickupArrow;
	float aDx = aCx;
	float aDy = aCy;
	if (coinType == COIN_AWARD_TROPHY)
		aDx = aCx + 2.0f;
	else if (coinType == COIN_AWARD_MONEYBAG || coinType == COIN_AWARD_MONEYBAG_DIAMOND)
	{
		aDx = aCx + 2.0f;
		aDy = aCy - 2.0f;
	}
	else if (coinType == COIN_AWARD_PRESENT || IsUnlockPresent(coinType))
		aDy = aCy - 20.0f;
	else if (coinType == COIN_AWARD_SUNFLOWER_TROPHY_SILVER || coinType == COIN_AWARD_SUNFLOWER_TROPHY_GOLD)
	{
		aDx = aCx - 6.0f;
		aDy = aCy - 40.0f;
	}
	else if (IsMoney())
	{
		anEffect = ParticleEffect::CoinPickupArrow;
		aDx = aCx + 12.0f;
		aDy = aCy + 21.0f;
	}
	else if (coinType == COIN_AWARD_SEEDS)
		anEffect = ParticleEffect::SeedPacket;
	TarvParticleSystem* anArrow = app->AddTarvParticle(posX + aDx, posY + aDy, renderOrder + 1, anEffect);
	if (anArrow != nullptr && AttachParticle(attachmentId, anArrow, aDx, aDy) == nullptr)
		anArrow->ParticleSystemDie();
}

bool Coin::MouseHitTest(int theX, int theY, HitResult* theHitResult)
{
	// Cleared first, so a miss leaves no stale object in the caller's result.
	theHitResult->object = nullptr;
	theHitResult->objectType = GAME_OBJECT_NONE;
	if (dead || isBeingCollected)
		return false;
	const bool aWhack = app != nullptr && app->IsWhackARiriraLevel();
	// Outside the whack levels a packet can't be picked up while the cursor holds something, since
	// Collect would overwrite what is held.
	if (coinType == COIN_USABLE_SEEDS && !aWhack && board != nullptr && board->cursorObject != nullptr &&
		board->cursorObject->cursorType != HELD_NOTHING)
		return false;
	// The margin widens all four sides: a 60 by 60 sun at (100, 100) takes points from 85 up to
	// but not including 175 on both axes. Presents shift the box up by 20 because their picture is
	// drawn that much higher, and whack levels add 30 pixels at the bottom.
	const float aMargin = IsSun() || aWhack ? 15.0f : 0.0f;
	const float aShift = IsPresentPlant(coinType) || IsUnlockPresent(coinType) ? -20.0f : 0.0f;
	const float anExtra = aWhack ? 30.0f : 0.0f;
	const float aX = static_cast<float>(theX);
	const float aY = static_cast<float>(theY);
	const bool anInside = aX >= posX - aMargin && aX < posX + width + aMargin && aY >= posY + aShift - aMargin &&
		aY < posY + aShift + height + aMargin + anExtra;
	if (!anInside)
		return false;
	theHitResult->object = this;
	theHitResult->objectType = GAME_OBJECT_COIN;
	return true;
}

void Coin::MouseDown(int, int, int theClickCount)
{
	if (board == nullptr || app == nullptr || board->paused || app->gameScene != APP_SCENE_PLAYING || dead ||
		isBeingCollected || theClickCount < 0)
		return;
	PlayCollectSound();
	Collect();
	if (IsFirstTimeAdventureLevel(app, board, 1))
		board->DisplayAdvice("[ADVICE_CLICKED_ON_SUN]", MESSAGE_STYLE_TUTORIAL_LEVEL1, ADVICE_CLICKED_ON_SUN);
}

void Coin::Collect()
{
	if (dead)
		return;
	// Remembered for the award's flight, whose curves run from this point to the middle of the
	// screen.
	collectStartX = posX;
	collectStartY = posY;
	// Set before the branches below, because the count of sun on its way in FlashAffordablePackets
	// is expected to include this coin.
	isBeingCollected = true;
	if (board == nullptr || app == nullptr)
		return;
	// The order matters: the award present and the award chocolate also count as level awards, so
	// their own rules have to be tried before the general award rule.
	if (IsPresentPlant(coinType))
		CollectPresent();
	else if (IsUnlockPresent(coinType))
		CollectUnlockPresent();
	else if (coinType == COIN_CHOCOLATE || coinType == COIN_AWARD_CHOCOLATE)
		CollectChocolate();
	else if (IsLevelAward())
		CollectLevelAward();
	else if (coinType == COIN_USABLE_SEEDS && board->cursorObject != nullptr)
	{
		// The packet isn't used up: the coin stays in the pool and the cursor refers to it by id,
		// so DroppedUsableSeed can put it back. Its ground becomes the current height, so a packet
		// taken in mid-fall and put back stays at that height.
		board->cursorObject->seedType = usableSeedType;
		board->cursorObject->cursorType = HELD_COIN_PLANT;
		board->cursorObject->coinId = board->coins.DataArrayGetID(this);
		groundY = static_cast<int>(posY);
	}
	if (IsMoney())
		board->ShowCoinBank(kCoinBankTicks);
	else if (IsSun())
	{
		if (!board->HasConveyorBeltSeedBank())
			FlashAffordablePackets();
		if (board->StageHasFog())
			renderOrder = Board::MakeRenderOrder(RENDER_LAYER_ABOVE_UI, 0, 2);
	}
	AttachmentDetachCrossFadeParticleType(attachmentId, ParticleEffect::CoinPickupArrow, kCrossFadeName);
	if ((coinType == COIN_SILVER_DOLLAR || coinType == COIN_GOLD_DOLLAR) && IsFirstTimeAdventureLevel(app, board, 11))
		board->DisplayAdvice("[ADVICE_CLICKED_ON_COIN]", MESSAGE_STYLE_HINT_FAST, ADVICE_CLICKED_ON_COIN);
}

// A present holding a zen-garden plant goes into the garden unless the garden is full.
void Coin::CollectPresent()
{
	ZenGarden* aGarden = app->zenGarden;
	// With a full garden the present is still collected, but its plant is neither counted nor
	// stored.
	if (aGarden != nullptr && aGarden->IsZenGardenFull(false))
		board->DisplayAdvice("[DIALOG_ZEN_GARDEN_FULL]", MESSAGE_STYLE_HINT_FAST, ADVICE_NONE);
	else
	{
		board->pottedPlantsCollected++;
		board->DisplayAdvice("[ADVICE_FOUND_PLANT]", MESSAGE_STYLE_HINT_FAST, ADVICE_NONE);
		app->AddTarvParticle(posX + 30.0f, posY + 30.0f, renderOrder + 1, ParticleEffect::PresentPickup);
		if (aGarden != nullptr)
			aGarden->AddPottedPlant(&pottedPlant);
	}
	// From here disappearCounter times the opened present in UpdateCollected. Clearing fadeCount
	// calls off a fade that had already begun, which would otherwise keep that timer from running.
	disappearCounter = 0;
	fadeCount = 0;
	if (coinType == COIN_AWARD_PRESENT && IsEndlessPuzzle(app))
	{
		AttachmentDetachCrossFadeParticleType(attachmentId, ParticleEffect::AwardPickupArrow, kCrossFadeName);
		board->FadeOutLevel();
	}
}

void Coin::CollectUnlockPresent()
{
	app->AddTarvParticle(posX + 30.0f, posY + 30.0f, renderOrder + 1, ParticleEffect::PresentPickup);
	disappearCounter = 0;
	fadeCount = 0;
	AttachmentDetachCrossFadeParticleType(attachmentId, ParticleEffect::AwardPickupArrow, kCrossFadeName);
	PlayerInfo* aPlayer = app->playerInfo;
	if (aPlayer == nullptr)
		return;
	if (coinType == COIN_PRESENT_UNLOCKS_MINIGAMES)
		aPlayer->hasUnlockedMinigames = 1;
	else if (coinType == COIN_PRESENT_UNLOCKS_PUZZLES)
		aPlayer->hasUnlockedPuzzles = 1;
	else
		aPlayer->hasUnlockedSurvival = 1;
}

// One chocolate for the player; the first one ever comes with advice and starts the counter.
void Coin::CollectChocolate()
{
	board->presentsCollected++;
	app->AddTarvParticle(posX + 30.0f, posY + 30.0f, renderOrder + 1, ParticleEffect::PresentPickup);
	PlayerInfo* aPlayer = app->playerInfo;
	const uint32_t aHeld = aPlayer != nullptr ? aPlayer->purchases[STORE_ITEM_CHOCOLATE] : 0;
	// The stored purchase is kConsumableBase plus the number held, so a value below the base means
	// the player has never had chocolate, and the first one stores base + 1. Without a player the
	// value is 0 and this branch is taken too, which keeps the other one free of a null player.
	if (aHeld < kConsumableBase)
	{
		board->DisplayAdvice("[ADVICE_FOUND_CHOCOLATE]", MESSAGE_STYLE_HINT_TALL_FAST, ADVICE_NONE);
		if (aPlayer != nullptr)
			aPlayer->purchases[STORE_ITEM_CHOCOLATE] = kConsumableBase + 1;
	}
	else
		aPlayer->purchases[STORE_ITEM_CHOCOLATE]++;
	StartFade();
	if (coinType == COIN_AWARD_CHOCOLATE && IsEndlessPuzzle(app))
		board->FadeOutLevel();
}

void Coin::CollectLevelAward()
{
	PlayAwardEffect();
	app->AddTarvParticle(posX + 30.0f, posY + 30.0f, renderOrder + 1, ParticleEffect::Starburst);
	board->FadeOutLevel();
	AttachmentDetachCrossFadeParticleType(attachmentId, ParticleEffect::SeedPacket, kCrossFadeName);
	AttachmentDetachCrossFadeParticleType(attachmentId, ParticleEffect::AwardPickupArrow, kCrossFadeName);
	AttachmentDetachCrossFadeParticleType(attachmentId, ParticleEffect::CoinPickupArrow, kCrossFadeName);
	// The note fades out at once and skips the glow and the flight to the middle that the other
	// awards get.
	if (coinType == COIN_AWARD_RIRIRA_NOTE)
	{
		app->AddTarvParticle(posX + 30.0f, posY + 30.0f, renderOrder + 1, ParticleEffect::PresentPickup);
		StartFade();
		return;
	}
	if (!IsEndlessPuzzle(app) && app->Is3DAccelerated())
	{
		// The glow goes one step behind the award and is attached to it, so it follows the flight
		// to the middle.
		const float aCx = width / 2.0f;
		const float aCy = height / 2.0f;
		TarvParticleSystem* aGlow = app->AddTarvParticle(posX + aCx, posY + aCy, renderOrder - 1, ParticleEffect::Award);
		if (aGlow != nullptr && AttachParticle(attachmentId, aGlow, aCx, aCy) == nullptr)
			aGlow->ParticleSystemDie();
	}
	// Restarts the counter as the clock of the award's growth and flight in UpdateCollected.
	disappearCounter = 0;
}

// The sound and the coins an award gives, by mode, level and kind: the first rule that applies.
void Coin::PlayAwardEffect()
{
	// The endless puzzle modes know only the two moneybags and return for every other kind, so no
	// later rule adds coins or sounds there.
	if (IsEndlessPuzzle(app))
	{
		if (coinType == COIN_AWARD_MONEYBAG_DIAMOND)
		{
			app->PlaySample(Vorla::SOUND_DIAMOND);
			ThrowDiamondUp();
		}
		else if (coinType == COIN_AWARD_MONEYBAG)
		{
			app->PlayFoley(FOLEY_COIN);
			FanOutCoins(COIN_GOLD_DOLLAR, 5);
		}
		return;
	}
	const bool aVase = app->IsScaryPotterLevel();
	if (aVase && coinType == COIN_AWARD_TROPHY)
	{
		app->PlayFoley(FOLEY_COIN);
		FanOutCoins(COIN_GOLD_DOLLAR, 5);
	}
	else if (aVase && coinType == COIN_AWARD_MONEYBAG)
	{
		app->PlayFoley(FOLEY_COIN);
		FanOutCoins(COIN_GOLD_DOLLAR, 2);
	}
	else if (app->IsAdventureMode() && board->level == 50)
		FanOutCoins(COIN_DIAMOND, 3);
	else if (coinType == COIN_AWARD_SUNFLOWER_TROPHY_GOLD)
		FanOutCoins(COIN_DIAMOND, 5);
	else if (IsFirstTimeAdventureLevel(app, board, 4))
		app->PlaySample(Vorla::SOUND_SHOVEL);
	else if (app->IsFirstTimeAdventureMode() && (board->level == 24 || board->level == 34 || board->level == 44))
		app->PlaySample(Vorla::SOUND_TAP2);
	else if (coinType == COIN_AWARD_TROPHY)
	{
		app->PlaySample(Vorla::SOUND_DIAMOND);
		ThrowDiamondUp();
	}
	else if (coinType == COIN_AWARD_MONEYBAG)
	{
		app->PlayFoley(FOLEY_COIN);
		FanOutCoins(COIN_GOLD_DOLLAR, 5);
	}
	else
	{
		app->PlaySample(Vorla::SOUND_SEEDLIFT);
		app->PlaySample(Vorla::SOUND_TAP2);
	}
}

// A diamond thrown straight up out of the award; a full coin pool throws none.
void Coin::ThrowDiamondUp()
{
	Coin* aDiamond = board->AddCoin(static_cast<int>(posX + 20.0f), static_cast<int>(posY), COIN_DIAMOND, MOTION_FANNED);
	if (aDiamond == nullptr)
		return;
	// CoinInitialize zeroes the speed, so it has to be set after AddCoin.
	aDiamond->velX = 0.0f;
	aDiamond->velY = -5.0f;
}

void Coin::FanOutCoins(CoinType theCoinType, int theCount)
{
	if (board == nullptr)
		return;
	for (int i = 1; i <= theCount; i++)
	{
		// Spreads the coins evenly over the upper half circle, leaving out both flat ends. For
		// five coins the steps are 30 degrees: the first flies at (4.33, -2.5), the third straight
		// up at (0, -5) and the last at (-4.33, -2.5).
		const float anAngle = static_cast<float>(i) * Vorla::kPiF / static_cast<float>(theCount + 1) +
			Vorla::kPiF / 2.0f;
		Coin* aCoin =
			board->AddCoin(static_cast<int>(posX + 20.0f), static_cast<int>(posY), theCoinType, MOTION_FANNED);
		if (aCoin == nullptr)
			continue;
		aCoin->velX = 5.0f * std::sin(anAngle);
		aCoin->velY = 5.0f * std::cos(anAngle);
	}
}

// Flashes every packet this sun has just made affordable.
void Coin::FlashAffordablePackets()
{
	SeedBank* aBank = board->seedBank;
	if (aBank == nullptr)
		return;
	// Counts sun still in flight as already owned, then takes this coin's value off for the state
	// before it. With 75 banked and a single 25 sun on its way, the range runs from 75 to 100: a
	// packet costing 100 flashes, while one costing 75 was affordable already.
	const int aNow = board->sunMoney + board->CountSunBeingCollected();
	const int aBefore = aNow - GetSunValue();
	for (int i = 0; i < aBank->numPackets && i < SeedBank::MAX_PACKETS; i++)
	{
		SeedPacket& aPacket = aBank->seedPackets[i];
		const int aCost = board->GetCurrentPlantCost(aPacket.packetType, aPacket.imitaterType);
		if (aCost <= aNow && aCost > aBefore)
			aPacket.FlashIfReady();
	}
}

void Coin::UpdateCollected()
{
	if (IsPresentPlant(coinType))
	{
		// The opened present shows its plant for 200 updates and then starts to fade.
		disappearCounter++;
		if (disappearCounter > kPresentOpenTicks)
			StartFade();
		return;
	}
	if (IsLevelAward())
	{
		disappearCounter++;
		// Over 400 updates the award grows to double size, while within the first 350 its centre
		// travels to (400, 200). Half the size is taken off because posX and posY are the top left
		// corner: a picture 100 wide ends at posX 350.
		scale = TarvAnimateCurveFloat(0, kAwardGrowTicks, disappearCounter, 1.01f, 2.0f, TarvCurves::EaseInOut);
		posX = TarvAnimateCurveFloat(0, kAwardFlyTicks, disappearCounter, collectStartX, 400.0f - width / 2.0f,
			TarvCurves::EaseOut);
		posY = TarvAnimateCurveFloat(0, kAwardFlyTicks, disappearCounter, collectStartY, 200.0f - height / 2.0f,
			TarvCurves::EaseOut);
		return;
	}
	if (coinType == COIN_USABLE_SEEDS)
	{
		// The packet keeps ageing while the cursor holds it; DroppedUsableSeed makes up for part
		// of that on the first drop.
		disappearCounter++;
		return;
	}
	if (!IsMoney() && !IsSun() && !IsPresentWithAdvice())
		return;

	// This default serves the unlock presents; money and suns replace it below.
	float aTargetX = 35.0f;
	float aTargetY = 487.0f;
	if (IsMoney())
	{
		if (app->GetDialog(VOVE_DIALOG_STORE) != nullptr)
		{
			aTargetX = 662.0f;
			aTargetY = 546.0f;
		}
		else if (board->IsCrazyZuzoPresent() || app->gameMode == GAME_MODE_ZEN_GARDEN)
		{
			aTargetX = 442.0f;
			aTargetY = 558.0f;
		}
		else
		{
			aTargetX = 39.0f;
			aTargetY = 558.0f;
		}
	}
	else if (IsSun())
	{
		aTargetX = 15.0f;
		aTargetY = 0.0f;
	}
	const float aDx = aTargetX - posX;
	const float aDy = aTargetY - posY;
	const float aDistance = std::sqrt(aDx * aDx + aDy * aDy);
	// The distance before this update's step; GetColor uses it to thin the coin out near the
	// counter.
	collectionDistance = aDistance;
	posX += aDx / kFlightStep;
	posY += aDy / kFlightStep;

	if (IsPresentWithAdvice())
	{
		// Near its target the present first shows its message. It then stays until that message
		// has run out or given way to another, and only then dies.
		if (aDistance >= 15.0f)
			return;
		if (!board->helpDisplayed[ADVICE_UNLOCKED_MODE])
		{
			const char* aText = coinType == COIN_PRESENT_UNLOCKS_MINIGAMES ? "[UNLOCKED_MINIGAMES]"
				: coinType == COIN_PRESENT_UNLOCKS_PUZZLES				 ? "[UNLOCKED_PUZZLE_MODE]"
																		 : "[UNLOCKED_SURVIVAL_MODE]";
			board->DisplayAdvice(aText, MESSAGE_STYLE_HINT_TALL_UNLOCK, ADVICE_UNLOCKED_MODE);
		}
		else if (board->helpIndex != ADVICE_UNLOCKED_MODE || board->advice == nullptr || board->advice->duration <= 0)
			Die();
		return;
	}

	// Money scores within 12 pixels and sun within 8. From 400 pixels away, money needs about 72
	// steps to come that close.
	if (IsMoney() && aDistance < 12.0f)
		ScoreCoin();
	else if (IsSun() && aDistance < 8.0f)
		ScoreCoin();
	// Money shrinks over the last 20 pixels, to 0.6 at 12 pixels. Suns shrink to no less than half
	// of their own size, so a small sun at 10 pixels has a scale of 0.25.
	if (IsMoney() && !dead)
		scale = std::min(1.0f, aDistance * 0.05f);
	else
		scale = std::clamp(aDistance * 0.05f, 0.5f, 1.0f) * GetSunScale();
}

void Coin::UpdateFade()
{
	if (!IsEndlessPuzzle(app) && !FadesAway(coinType))
		return;
	fadeCount--;
	if (fadeCount <= 0)
		Die();
}

void Coin::Die()
{
	// Only marks the coin; its fields stay readable, which ScoreCoin relies on as it calls Die
	// before paying out.
	dead = true;
	AttachmentDie(attachmentId);
}

void Coin::StartFade()
{
	fadeCount = kFadeTicks;
}

void Coin::DroppedUsableSeed()
{
	isBeingCollected = false;
	// Only the first drop gives time back. Held until 1450, a packet with a lifetime of 1500
	// returns to 1200 and has 300 updates left; on later drops the counter stays as it is.
	if (timesDropped == 0 && disappearCounter > kUsablePacketDropLimit)
		disappearCounter = kUsablePacketDropLimit;
	timesDropped++;
}

bool Coin::IsMoney(CoinType theCoinType)
{
	return theCoinType == COIN_SILVER_DOLLAR || theCoinType == COIN_GOLD_DOLLAR || theCoinType == COIN_DIAMOND;
}

bool Coin::IsLevelAward(CoinType theCoinType)
{
	// Usable packets and plain plant presents lie between the two ranges and are no level awards.
	// Collecting a kind listed here can end the level, so a new enum value must not slip into a
	// range by accident.
	return (theCoinType >= COIN_AWARD_SEEDS && theCoinType <= COIN_AWARD_RIRIRA_NOTE) ||
		(theCoinType >= COIN_AWARD_MONEYBAG && theCoinType <= COIN_AWARD_SUNFLOWER_TROPHY_GOLD) ||
		theCoinType == COIN_AWARD_CHOCOLATE;
}

bool Coin::IsPresentWithAdvice() const
{
	return IsUnlockPresent(coinType);
}

int Coin::GetSunValue() const
{
	// The type test comes before the lookup, so a type outside the table is never used as an
	// index.
	return IsSun() ? gCoinTypeRows[coinType].worth : 0;
}

int Coin::GetCoinValue(CoinType theCoinType)
{
	return IsMoney(theCoinType) ? gCoinTypeRows[theCoinType].worth : 0;
}

float Coin::GetSunScale() const
{
	if (coinType == COIN_SUN_SMALL)
		return 0.5f;
	if (coinType == COIN_SUN_LARGE)
		return 2.0f;
	return 1.0f;
}

int Coin::GetDisappearTime()
{
	if (app != nullptr && app->gameMode == GAME_MODE_ZEN_GARDEN)
		return 6000;
	// Lifetimes are counted in updates on the ground. An arrow doubles the usual 750, which gives
	// the player's first coins on level 11 more time.
	const bool aLongLying = coinType == COIN_DIAMOND || coinType == COIN_PRESENT_PLANT || coinType == COIN_CHOCOLATE ||
		hasBouncyArrow;
	const bool aPacketLevel = app != nullptr && (app->IsScaryPotterLevel() || app->IsSlotMachineLevel());
	if (aLongLying || (coinType == COIN_USABLE_SEEDS && aPacketLevel))
		return 1500;
	return 750;
}

SeedType Coin::GetFinalSeedPacketType()
{
	if (app == nullptr || board == nullptr || !app->IsFirstTimeAdventureMode() || board->level > NUM_ADVENTURE_LEVELS)
		return SEED_NONE;
	return app->GetAwardSeedForLevel(board->level);
}

bool Coin::CoinGetsBouncyArrow()
{
	if (IsLevelAward() || IsPresentWithAdvice())
		return true;
	// Beyond the awards, only silver and gold coins on adventure level 11 get an arrow, and only
	// until the board notes its first dropped coin.
	return (coinType == COIN_SILVER_DOLLAR || coinType == COIN_GOLD_DOLLAR) && IsFirstTimeAdventureLevel(app, board, 11) &&
		!board->droppedFirstCoin;
}

Color Coin::GetColor()
{
	if (isBeingCollected && (IsMoney() || IsSun()))
	{
		// Opacity follows the distance left: full from about 29 pixels, 178 of 255 at 20 pixels,
		// and never below 89, which holds from 10 pixels inward.
		const float anAlpha = 0.035f * collectionDistance;
		if (anAlpha < 0.35f)
			return Color(255, 255, 255, 89);
		if (anAlpha > 1.0f)
			return Color(255, 255, 255, 255);
		return Color(255, 255, 255, static_cast<int>(anAlpha * 255.0f));
	}
	if (fadeCount > 0)
		return Color(255, 255, 255, TarvAnimateCurve(kFadeTicks, 0, fadeCount, 255, 0, TarvCurves::Linear));
	return Color::White;
}

void Coin::PlayLaunchSound()
{
	if (app == nullptr)
		return;
	if (IsOneOfTypes(coinType, { COIN_DIAMOND, COIN_PRESENT_PLANT, COIN_AWARD_PRESENT, COIN_CHOCOLATE,
								   COIN_AWARD_CHOCOLATE }) ||
		IsUnlockPresent(coinType))
		app->PlayFoley(FOLEY_CHIME);
}

void Coin::PlayGroundSound()
{
	if (app != nullptr && coinType == COIN_GOLD_DOLLAR)
		app->PlayFoley(FOLEY_MONEYFALLS);
}

void Coin::PlayCollectSound()
{
	if (app == nullptr)
		return;
	// The last range takes in both chocolates and the unlock presents. The remaining awards have
	// no sound here because PlayAwardEffect chooses theirs when they are collected.
	if (coinType == COIN_SILVER_DOLLAR || coinType == COIN_GOLD_DOLLAR)
		app->PlayFoley(FOLEY_COIN);
	else if (coinType == COIN_DIAMOND)
		app->PlaySample(Vorla::SOUND_DIAMOND);
	else if (IsSun())
		app->PlayFoley(FOLEY_POINTS);
	else if (coinType == COIN_USABLE_SEEDS)
		app->PlaySample(Vorla::SOUND_SEEDLIFT);
	else if (IsPresentPlant(coinType) || coinType >= COIN_CHOCOLATE)
		app->PlayFoley(FOLEY_PRIZE);
}

void Coin::ScoreCoin()
{
	Die();
	// Money reaches the profile with or without a board (the store's gift has none); the
	// board's totals need one.
	const int aValue = IsMoney() ? GetCoinValue(coinType) : 0;
	if (aValue != 0 && app != nullptr && app->playerInfo != nullptr)
		app->playerInfo->AddCoins(aValue);
	if (board == nullptr)
		return;
	if (IsSun())
	{
		board->AddSunMoney(GetSunValue());
		return;
	}
	if (!IsMoney())
		return;
	// The money total counts worth, while coinsCollected counts silver and gold pieces only. The
	// test for exactly 30 reports the achievement on the thirtieth piece and not again for later
	// ones.
	board->moneyCollected += aValue;
	if (coinType == COIN_DIAMOND)
	{
		board->diamondsCollected++;
		return;
	}
	board->coinsCollected++;
	if (board->coinsCollected == 30 && app != nullptr)
		ReportAchievement::GiveAchievement(app, 11, true);
}

// NOTE: a coin already on its way is left alone, so a present is not put into the garden twice.
void Coin::TryAutoCollectAfterLevelAward()
{
	if (dead || isBeingCollected)
		return;
	// Fanned money is left out because it collects itself. Usable packets and level awards aren't
	// collected here either.
	const bool aMoney = IsMoney() && coinMotion != MOTION_FANNED;
	const bool aPresent = coinType == COIN_PRESENT_PLANT || coinType == COIN_CHOCOLATE || IsUnlockPresent(coinType);
	if (!aMoney && !IsSun() && !aPresent)
		return;
	PlayCollectSound();
	Collect();
}

// ---- Drawing ----

void Coin::Draw(Vorla::Graphics* g)
{
	// NOTE: the coin draws in board coordinates; the frame its BeginDraw set is undone here and
	// put back at the end, so EndDraw finds it as it left it.
	MakeParentGraphicsFrame(g);
	g->SetColor(GetColor());
	g->SetColorizeImages(true);
	Vorla::Image* aGlow = Vorla::IMAGE_AWARDPICKUPGLOW;
	if (coinType == COIN_DIAMOND)
		g->DrawImageF(aGlow, posX - 56.0f, posY - 66.0f);
	else if (coinType == COIN_PRESENT_PLANT || (coinType == COIN_AWARD_PRESENT && isBeingCollected))
		g->DrawImageF(aGlow, posX - 50.0f, posY - 64.0f);
	else if (coinType == COIN_CHOCOLATE || coinType == COIN_AWARD_CHOCOLATE)
		g->DrawImageF(aGlow, posX - 56.0f, posY - 50.0f);
	// Drawn over the pickup glow and under the pictures that follow.
	AttachmentDraw(attachmentId, g, false);
	if (coinType == COIN_SILVER_DOLLAR || coinType == COIN_GOLD_DOLLAR)
	{
		if (!hitGround || isBeingCollected)
		{
			Vorla::Image* aCoin =
				coinType == COIN_SILVER_DOLLAR ? Vorla::IMAGE_REANIM_COIN_SILVER_DOLLAR : Vorla::IMAGE_REANIM_COIN_GOLD_DOLLAR;
			TarvDrawImageCenterScaledF(g, Vorla::IMAGE_REANIM_COINGLOW, posX - 14.0f, posY - 12.0f, scale, scale);
			TarvDrawImageCelCenterScaledF(g, aCoin, posX + 8.0f, posY + 10.0f, 0, scale, scale);
		}
	}
	else if (coinType != COIN_DIAMOND && !IsSun())
	{
		// An award still waiting flashes with its age, in place of the colour set above.
		if (IsLevelAward() && !isBeingCollected)
			g->SetColor(GetFlashingColor(static_cast<unsigned>(coinAge), 75));
		DrawPicture(g);
	}
	g->SetColorizeImages(false);
	g->Translate(x, y);
}

// One picture of the table, scaled about its centre, at the coin's position plus (theDx, theDy).
static void DrawCoinPicture(Vorla::Graphics* g, Vorla::Image* theImage, float theX, float theY, int theCel,
	float theScale)
{
	TarvDrawImageCelCenterScaledF(g, theImage, theX, theY, theCel, theScale, theScale);
}

void Coin::DrawPicture(Vorla::Graphics* g)
{
	const float aHalfW = width / 2.0f;
	const float aHalfH = height / 2.0f;
	switch (coinType)
	{
	case COIN_AWARD_SEEDS:
	{
		// The scale goes onto a copy, so the caller's graphics keep their own for whatever is
		// drawn next.
		Vorla::Graphics aScaled(*g);
		aScaled.SetScale(scale, scale, posX + aHalfW, posY + aHalfH);
		DrawSeedPacket(&aScaled, posX, posY, GetFinalSeedPacketType(), SEED_NONE, 0.0f, 255, true, false);
		break;
	}
	case COIN_AWARD_TROPHY:
		DrawCoinPicture(g, Vorla::IMAGE_TROPHY_HI_RES, posX - aHalfW, posY - aHalfH, 0, 0.5f * scale);
		break;
	case COIN_AWARD_SHOVEL:
		DrawCoinPicture(g, Vorla::IMAGE_SHOVEL_HI_RES, posX - 20.0f, posY - 20.0f, 0, 0.5f * scale);
		break;
	case COIN_USABLE_SEEDS:
		DrawUsablePacket(g);
		break;
	case COIN_PRESENT_PLANT:
	case COIN_AWARD_PRESENT:
		// Once opened, the present shows the plant it holds, and without a garden it shows
		// nothing.
		if (isBeingCollected && app != nullptr && app->zenGarden != nullptr)
			app->zenGarden->DrawPottedPlantIcon(g, posX + 10.0f, posY - 20.0f, &pottedPlant);
		else if (!isBeingCollected)
			DrawCoinPicture(g, Vorla::IMAGE_PRESENT, posX, posY - 20.0f, 0, scale);
		break;
	case COIN_AWARD_MONEYBAG:
	case COIN_AWARD_MONEYBAG_DIAMOND:
		DrawCoinPicture(g, Vorla::IMAGE_MONEYBAG_HI_RES, posX - aHalfW, posY - aHalfH, 0, 0.5f * scale);
		break;
	case COIN_AWARD_SUNFLOWER_TROPHY_SILVER:
	case COIN_AWARD_SUNFLOWER_TROPHY_GOLD:
		// The cel from the table tells the two trophies apart, 0 for silver and 1 for gold, as
		// both share one image.
		DrawCoinPicture(g, Vorla::IMAGE_SUNFLOWER_TROPHY, posX - 5.0f, posY, gCoinTypeRows[coinType].cel, 0.6f * scale);
		break;
	case COIN_PRESENT_UNLOCKS_MINIGAMES:
	case COIN_PRESENT_UNLOCKS_PUZZLES:
	case COIN_PRESENT_UNLOCKS_SURVIVAL:
		if (isBeingCollected)
			DrawCoinPicture(g, Vorla::IMAGE_PRESENTOPEN, posX - 10.0f, posY - 10.0f, 0, scale);
		else
			DrawCoinPicture(g, Vorla::IMAGE_PRESENT, posX, posY - 20.0f, 0, scale);
		break;
	default:
	{
		const CoinTypeRow* aRow = RowOf(coinType);
		if (aRow != nullptr && aRow->picture != nullptr)
			DrawCoinPicture(g, *aRow->picture, posX, posY, aRow->cel, scale);
		break;
	}
	}
}

// The usable packet: dimmed while in the cursor, blinking in its last 300 ticks on the vove.
void Coin::DrawUsablePacket(Vorla::Graphics* g)
{
	int aGrey = 255;
	if (isBeingCollected)
		aGrey = 128;
	else if (disappearCounter > GetDisappearTime() - 299 && disappearCounter % 60 < 30)
		aGrey = 192;
	// The position is cut to whole pixels, so a packet is not drawn between them.
	DrawSeedPacket(g, static_cast<float>(static_cast<int>(posX)), static_cast<float>(static_cast<int>(posY)),
		usableSeedType, SEED_NONE, 0.0f, aGrey, false, false);
}
