// The almanac dialog: construction, pages, live previews, input, and the index and plants pages.
// The zombies page and the rules of what the player knows of each zombie live in
// AlmanacRiriras.cpp. The previews are made with no board at all, so that an almanac opened
// over a paused level never reaches the level's grid, loot, awards or defeat records.
#include "game/widget/AlmanacDialog.h"

#include "effects/TarvResourceManager.h"
#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Music.h"
#include "game/Plant.h"
#include "game/PoolEffect.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"

namespace
{


// The index page's previews and the zombies page's.
constexpr int kIndexPlantX = 167;
constexpr int kIndexPlantY = 255;
constexpr float kIndexRiriraX = 535.0f;
constexpr float kIndexRiriraY = 215.0f;
constexpr float kRiriraPreviewX = 559.0f;
constexpr float kRiriraPreviewY = 175.0f;

// The plants page's preview, where the plant's own height asks for another place.
struct PlantPlace
{
	SeedType seedType;
	int x;
	int y;
};
// Types missing from this table stand at the default (578, 140) set in GetPlantPreviewPosition. A
// larger y is lower on the screen, so TALL_NUT at 158 stands 18 pixels below the default.
constexpr PlantPlace kPlantPlaces[] = {
	{ GRAVE_BUSTER, 578, 195 },
	{ TALL_NUT, 578, 158 },
	{ FLOWER_POT, 578, 120 },
	{ COFFEE_BEAN, 578, 160 },
	{ COB_CANNON, 538, 140 },
};

// The pool water is clipped to the ground picture and lifted onto it.
constexpr Vorla::TRect<int> kWaterClip(475, 0, 397, 500);
// Pixels subtracted from the vertical translation while the pool effect draws, so the water
// appears 145 pixels higher than the effect would place it.
constexpr float kWaterLift = 145.0f;

// The caller takes ownership: the dialog keeps the returned pointer and deletes it in its
// destructor. Images, font and colours are left to the caller.
GameButton* MakeImageButton(int theId, const char* theLabel, int x, int y, int w, int h, Vorla::Widget* theOwner)
{
	GameButton* aButton = new GameButton(theId);
	aButton->SetLabel(theLabel);
	aButton->Resize(x, y, w, h);
	aButton->parentWidget = theOwner;
	return aButton;
}

// The small parchment buttons at the foot of the plants and zombies pages.
GameButton* MakeFootButton(int theId, const char* theLabel, int x, int w, Vorla::Image* theImage,
	Vorla::Image* theOverImage, int theTextOffsetX, Vorla::Widget* theOwner)
{
	// The foot buttons share one row, y 567 and height 26; x, width, images and the label's
	// sideways shift differ between them.
	GameButton* aButton = MakeImageButton(theId, theLabel, x, 567, w, 26, theOwner);
	aButton->buttonImage = theImage;
	aButton->overImage = theOverImage;
	aButton->SetFont(Vorla::FONT_ZARUDOZEVI12);
	aButton->colors[0] = kSmallButtonLabel;
	aButton->colors[1] = kSmallButtonLabel;
	aButton->textOffsetX = theTextOffsetX;
	aButton->textOffsetY = 1;
	return aButton;
}

bool IsAquatic(SeedType theSeedType)
{
	// These four get a pool behind their preview instead of dry ground; see DrawPlantGround.
	return theSeedType == LILY_PAD || theSeedType == TANGLE_KELP || theSeedType == SEA_SHROOM ||
		theSeedType == CATTAIL;
}

// The wait line's length word by the plant's refresh time.
const char* WaitTimeKey(int theRefreshTime)
{
	// The times are compared for equality, not by range: 750 is short, 3000 is long, and any other
	// value, even one below 750, counts as very long.
	if (theRefreshTime == 750)
		return "[WAIT_TIME_SHORT]";
	if (theRefreshTime == 3000)
		return "[WAIT_TIME_LONG]";
	return "[WAIT_TIME_VERY_LONG]";
}

} // namespace

// Both selections start at type 0, so the first visit to the plants or zombies page shows that
// type unless ShowPlant or ShowRirira has chosen another.
AlmanacDialog::AlmanacDialog(VoveApp* theApp) :
	VoveDialog(theApp, VOVE_DIALOG_ALMANAC, true, theApp->GetString("ALMANAC_HEADER", "Almanac"), "", "", 0),
	page(ALMANAC_PAGE_INDEX),
	selectedSeed(static_cast<SeedType>(0)),
	selectedRirira(static_cast<RiriraType>(0))
{
	app = gVoveApp;
	drawFrame = false;
	// The resource groups are loaded before the buttons are made, because the buttons store the
	// image pointers as they are at that moment.
	mTrackedResourceGroups.push_back("DelayLoad_Almanac");
	for (const std::string& aGroup : mTrackedResourceGroups)
		TarvLoadResources(aGroup);
	// With the dialog at (0, 0) and as large as the screen, its own coordinates and the window's
	// are the same, and the fixed places used on the pages rely on that layout.
	VoveDialog::Resize(0, 0, kTarvScreenWidth, kTarvScreenHeight);

	closeButton = MakeFootButton(ALMANAC_BUTTON_CLOSE, "[CLOSE_BUTTON]", 676, 89, Vorla::IMAGE_ALMANAC_CLOSEBUTTON,
		Vorla::IMAGE_ALMANAC_CLOSEBUTTONHIGHLIGHT, -8, this);
	indexButton = MakeFootButton(ALMANAC_BUTTON_INDEX, "[ALMANAC_INDEX]", 32, 164, Vorla::IMAGE_ALMANAC_INDEXBUTTON,
		Vorla::IMAGE_ALMANAC_INDEXBUTTONHIGHLIGHT, 8, this);

	plantButton = MakeImageButton(ALMANAC_BUTTON_PLANT, "[VIEW_PLANTS]", 130, 345, 156, 42, this);
	plantButton->buttonImage = Vorla::IMAGE_SEEDCHOOSER_BUTTON;
	plantButton->disabledImage = Vorla::IMAGE_SEEDCHOOSER_BUTTON_DISABLED;
	plantButton->overOverlayImage = Vorla::IMAGE_SEEDCHOOSER_BUTTON_GLOW;
	plantButton->SetFont(Vorla::FONT_DWARVENTARVCRAFT18YELLOW);
	plantButton->colors[0] = Vorla::Color::White;
	plantButton->colors[1] = Vorla::Color::White;
	plantButton->textOffsetY = -1;

	ririraButton = MakeImageButton(ALMANAC_BUTTON_RIRIRA, "[VIEW_RIRIRAS]", 487, 345, 210, 48, this);
	ririraButton->drawStoneButton = true;

	// This has to follow the creation of the buttons, since SetPage writes the hidden flags of
	// three of them.
	SetPage(ALMANAC_PAGE_INDEX);
	// The selection tune starts when there is no board or the level is running. Over a paused
	// level the music is left as it is.
	if (app->music != nullptr && (app->board == nullptr || !app->board->paused))
		app->music->MakeSureMusicIsPlaying(MUSIC_TUNE_SELECTION);
}

AlmanacDialog::~AlmanacDialog()
{
	// The buttons are raw pointers held by the dialog, so they are freed by hand here. The
	// previews may already be gone through RemovedFromManager; ClearPlantsAndRiriras then finds
	// null pointers and does nothing.
	delete closeButton;
	delete indexButton;
	delete plantButton;
	delete ririraButton;
	ClearPlantsAndRiriras();
}

void AlmanacDialog::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::RemovedFromManager(theWidgetManager);
	ClearPlantsAndRiriras();
}

// ---- Pages and previews ----

void AlmanacDialog::SetPage(AlmanacPage thePage)
{
	// The old previews go before the new page makes its own, because the Make functions overwrite
	// the pointers without freeing what they held.
	page = thePage;
	ClearPlantsAndRiriras();
	switch (thePage)
	{
	case ALMANAC_PAGE_INDEX:
		MakePreviewPlant(SUNFLOWER, kIndexPlantX, kIndexPlantY);
		MakePreviewRirira(RIRIRA, kIndexRiriraX, kIndexRiriraY);
		break;
	case ALMANAC_PAGE_PLANTS:
		// SetupPlant clears once more, which costs nothing here as both pointers are already null.
		SetupPlant();
		break;
	case ALMANAC_PAGE_RIRIRAS:
		MakePreviewRirira(selectedRirira, kRiriraPreviewX, kRiriraPreviewY);
		break;
	default:
		return;
	}
	const bool isIndex = thePage == ALMANAC_PAGE_INDEX;
	// The index button is for leaving the other two pages, and the two view buttons belong to the
	// index. The close button is not touched, so it keeps its state on each page.
	indexButton->hidden = isIndex;
	plantButton->hidden = !isIndex;
	ririraButton->hidden = !isIndex;
}

void AlmanacDialog::ShowPlant(SeedType theSeedType)
{
	// NOTE: a type outside the plants page keeps the page as it is and makes no preview.
	if (theSeedType < 0 || theSeedType > IMITATER)
		return;
	// The selection is stored before the page changes because SetPage builds the preview from it.
	// Ownership is not checked, so a plant absent from the player's grid can still get its card.
	selectedSeed = theSeedType;
	SetPage(ALMANAC_PAGE_PLANTS);
}

void AlmanacDialog::ShowRirira(RiriraType theRiriraType)
{
	// Types the grid never shows (26 to 32) still get their card and preview.
	if (theRiriraType < 0 || theRiriraType >= NUM_RIRIRA_TYPES)
		return;
	// As in ShowPlant, the type must be in place before SetPage reads it for the preview.
	selectedRirira = theRiriraType;
	SetPage(ALMANAC_PAGE_RIRIRAS);
}

void AlmanacDialog::ClearPlantsAndRiriras()
{
	if (previewPlant != nullptr)
	{
		// The preview ends itself first and is deleted afterwards. The pointer is then set to
		// null, which is what Update, Draw and a second call of this method test.
		previewPlant->Die();
		delete previewPlant;
		previewPlant = nullptr;
	}
	if (previewRirira != nullptr)
	{
		previewRirira->DieNoLoot();
		delete previewRirira;
		previewRirira = nullptr;
	}
}

void AlmanacDialog::SetupPlant()
{
	ClearPlantsAndRiriras();
	int x, y;
	GetPlantPreviewPosition(selectedSeed, x, y);
	MakePreviewPlant(selectedSeed, x, y);
}

void AlmanacDialog::SetupRirira()
{
	ClearPlantsAndRiriras();
	MakePreviewRirira(selectedRirira, kRiriraPreviewX, kRiriraPreviewY);
}

void AlmanacDialog::MakePreviewPlant(SeedType theSeedType, int x, int y)
{
	// Any earlier preview must have been cleared, or its pointer is lost. The null board and
	// onBoard are set before PlantInitialize so that initialization already runs without a level,
	// and x and y are set after it so that the preview's place is the one that stays.
	previewPlant = new Plant();
	previewPlant->app = app;
	previewPlant->board = nullptr;
	previewPlant->onBoard = false;
	previewPlant->PlantInitialize(0, 0, theSeedType, SEED_NONE);
	previewPlant->x = x;
	previewPlant->y = y;
}

void AlmanacDialog::MakePreviewRirira(RiriraType theRiriraType, float x, float y)
{
	// The order is the same as for the plant: application and null board first, then
	// initialization, then the place, so that nothing set up for row 0 overrides the position
	// asked for.
	previewRirira = new Ririra();
	previewRirira->app = app;
	previewRirira->board = nullptr;
	previewRirira->RiriraInitialize(0, theRiriraType, false, nullptr, FROM_WAVE_PREVIEW);
	previewRirira->posX = x;
	previewRirira->posY = y;
	// The integer place follows the float one at the first update; a draw before it lands too.
	previewRirira->x = static_cast<int>(x);
	previewRirira->y = static_cast<int>(y);
}

void AlmanacDialog::GetPlantPreviewPosition(SeedType theSeedType, int& x, int& y)
{
	// The default is written first and a matching row replaces it. SUNFLOWER has no row and keeps
	// (578, 140), while COB_CANNON moves to (538, 140).
	x = 578;
	y = 140;
	for (const PlantPlace& aPlace : kPlantPlaces)
	{
		if (aPlace.seedType == theSeedType)
		{
			x = aPlace.x;
			y = aPlace.y;
		}
	}
}

// ---- The plant grid ----

void AlmanacDialog::GetSeedPosition(SeedType theSeedType, int& x, int& y)
{
	// The imitater sits apart, above the grid, and does not follow the column and row formula.
	if (theSeedType == IMITATER)
	{
		x = 20;
		y = 23;
		return;
	}
	// Eight packets to a row, 52 pixels apart across and 78 down. Type 10 is column 2 of row 1: x
	// = 26 + 104 = 130 and y = 92 + 78 = 170.
	x = 26 + 52 * (theSeedType % 8);
	y = 92 + 78 * (theSeedType / 8);
}

SeedType AlmanacDialog::SeedHitTest(int x, int y)
{
	// Away from the plants page, or while the mouse is not visible, no packet can be hit, so
	// callers need not check the page themselves.
	if (!mMouseVisible || page != ALMANAC_PAGE_PLANTS)
		return SEED_NONE;
	for (int i = 0; i <= IMITATER; i++)
	{
		const SeedType aType = static_cast<SeedType>(i);
		if (!app->HasSeedType(aType))
			continue;
		int aX, aY;
		GetSeedPosition(aType, aX, aY);
		// The hit areas are smaller than the grid's steps, leaving gaps of 2 pixels across and 8
		// down that hit nothing. The imitater's area ends above y 69, clear of the first row at
		// 92, so at most one type matches.
		const int aWidth = aType == IMITATER ? 34 : 50;
		const int aHeight = aType == IMITATER ? 46 : 70;
		if (x >= aX && x < aX + aWidth && y >= aY && y < aY + aHeight)
			return aType;
	}
	return SEED_NONE;
}

// ---- Update and input ----

bool AlmanacDialog::IsMouseOverAnyButton()
{
	return closeButton->IsMouseOver() || indexButton->IsMouseOver() || plantButton->IsMouseOver() ||
		ririraButton->IsMouseOver();
}

void AlmanacDialog::Update()
{
	// The dialog passes updates and drawing on to its buttons itself; see Draw for the other half.
	for (GameButton* aButton : { closeButton, indexButton, plantButton, ririraButton })
		aButton->Update();
	if (previewPlant != nullptr)
		previewPlant->Update();
	if (previewRirira != nullptr)
		previewRirira->Update();
	// The manager's mouse position is turned into dialog coordinates. Without a manager the point
	// (-1, -1) is used, which lies outside both grids.
	const int aMouseX = mWidgetManager != nullptr ? mWidgetManager->mLastMouseX - mX : -1;
	const int aMouseY = mWidgetManager != nullptr ? mWidgetManager->mLastMouseY - mY : -1;
	const bool isOverSomething =
		SeedHitTest(aMouseX, aMouseY) != SEED_NONE || RiriraHitTest(aMouseX, aMouseY) != RIRIRA_NONE;
	// The cursor is chosen anew at each update, so it returns to the pointer as soon as the mouse
	// leaves a packet, cell or button.
	app->SetCursor(isOverSomething || IsMouseOverAnyButton() ? Vorla::CURSOR_HAND : Vorla::CURSOR_POINTER);
	// The pool moves on whichever page is open, though it is drawn only behind aquatic plants.
	if (app->poolEffect != nullptr)
		app->poolEffect->PoolEffectUpdate();
	MarkDirty();
}

void AlmanacDialog::MouseDown(int x, int y, int)
{
	// Pressing a button only plays its sound; the page change or closing waits for MouseUp.
	// Packets and zombie cells, in contrast, are selected at the press.
	if (plantButton->IsMouseOver() || closeButton->IsMouseOver() || indexButton->IsMouseOver())
		app->PlaySample(Vorla::SOUND_TAP);
	else if (ririraButton->IsMouseOver())
		app->PlaySample(Vorla::SOUND_GRAVEBUTTON);

	const SeedType aSeed = SeedHitTest(x, y);
	// A click on the plant already selected is ignored, so its preview is not restarted and no
	// sound is played.
	if (aSeed != SEED_NONE && aSeed != selectedSeed)
	{
		selectedSeed = aSeed;
		SetupPlant();
		app->PlaySample(Vorla::SOUND_TAP);
	}
	const RiriraType aRirira = RiriraHitTest(x, y);
	if (aRirira != RIRIRA_NONE && aRirira != selectedRirira)
	{
		selectedRirira = aRirira;
		SetupRirira();
		app->PlaySample(Vorla::SOUND_TAP);
	}
}

void AlmanacDialog::MouseUp(int, int, int)
{
	// At most one branch runs. KillAlmanacDialog is the last thing done on its path, and no member
	// of the dialog is used after it.
	if (plantButton->IsMouseOver())
		SetPage(ALMANAC_PAGE_PLANTS);
	else if (ririraButton->IsMouseOver())
		SetPage(ALMANAC_PAGE_RIRIRAS);
	else if (closeButton->IsMouseOver())
		app->KillAlmanacDialog();
	else if (indexButton->IsMouseOver())
		SetPage(ALMANAC_PAGE_INDEX);
}

void AlmanacDialog::KeyDown(Vorla::KeyCode theKey)
{
	if (theKey != Vorla::KEYCODE_ESCAPE)
	{
		VoveDialog::KeyDown(theKey);
		return;
	}
	if (page == ALMANAC_PAGE_PLANTS || page == ALMANAC_PAGE_RIRIRAS)
		SetPage(ALMANAC_PAGE_INDEX);
	else
		app->KillAlmanacDialog();
}

// ---- Drawing ----

void AlmanacDialog::Draw(Vorla::Graphics* g)
{
	// The page is painted first and the buttons last, so that they lie over the page's background.
	g->SetLinearBlend(true);
	if (page == ALMANAC_PAGE_INDEX)
		DrawIndex(g);
	else if (page == ALMANAC_PAGE_PLANTS)
		DrawPlants(g);
	else if (page == ALMANAC_PAGE_RIRIRAS)
		DrawRiriras(g);
	for (GameButton* aButton : { closeButton, indexButton, plantButton, ririraButton })
		aButton->Draw(g);
}

namespace
{

void DrawPreviewPlant(Vorla::Graphics* g, Plant* thePlant)
{
	if (thePlant == nullptr)
		return;
	// BeginDraw and Draw work on a copy of the graphics, so whatever they change in it does not
	// reach the later drawing on g. When BeginDraw returns false the plant is left out.
	Vorla::Graphics aCopy(*g);
	if (thePlant->BeginDraw(&aCopy))
		thePlant->Draw(&aCopy);
}

} // namespace

void AlmanacDialog::DrawIndex(Vorla::Graphics* g)
{
	g->DrawImage(Vorla::IMAGE_ALMANAC_INDEXBACK, 0, 0);
	TarvDrawString(g, "[SUBURBAN_ALMANAC_INDEX]", 400, 60, Vorla::FONT_HOUSEOFTERROR28,
		kScreenTitleGrey, DrawStringJustification::Center);
	DrawPreviewPlant(g, previewPlant);
	if (previewRirira != nullptr)
	{
		Vorla::Graphics aCopy(*g);
		if (previewRirira->BeginDraw(&aCopy))
			previewRirira->Draw(&aCopy);
	}
}

void AlmanacDialog::DrawPlants(Vorla::Graphics* g)
{
	g->DrawImage(Vorla::IMAGE_ALMANAC_PLANTBACK, 0, 0);
	TarvDrawString(g, "[SUBURBAN_ALMANAC_PLANTS]", 400, 48, Vorla::FONT_HOUSEOFTERROR20,
		kGoldLabel, DrawStringJustification::Center);
	// The hovered packet is worked out again here from the last mouse position, with the same
	// conversion as in Update, so no hover state is kept between the two.
	const SeedType aHovered = mWidgetManager != nullptr
		? SeedHitTest(mWidgetManager->mLastMouseX - mX, mWidgetManager->mLastMouseY - mY)
		: SEED_NONE;
	// This loop stops before IMITATER, which has its own picture and is drawn separately below.
	// Types not owned leave their place in the grid empty instead of moving the others up.
	for (int i = 0; i < IMITATER; i++)
	{
		const SeedType aType = static_cast<SeedType>(i);
		if (!app->HasSeedType(aType))
			continue;
		int x, y;
		GetSeedPosition(aType, x, y);
		DrawSeedPacket(g, float(x), float(y), aType, SEED_NONE, 0.0f, 255, true, false);
		if (aType == aHovered)
			g->DrawImage(Vorla::IMAGE_SEEDPACKETFLASH, x, y);
	}
	if (app->HasSeedType(IMITATER))
	{
		g->DrawImage(Vorla::IMAGE_ALMANAC_IMITATER, 20, 23);
		if (aHovered == IMITATER)
			g->DrawImage(Vorla::IMAGE_ALMANAC_IMITATER, 20, 23);
	}
	// The order matters: ground, then plant, then the card over both, then the texts on the card.
	// Drawn earlier, the card would be covered by the ground.
	DrawPlantGround(g);
	DrawPreviewPlant(g, previewPlant);
	g->DrawImage(Vorla::IMAGE_ALMANAC_PLANTCARD, 459, 86);
	DrawPlantCardTexts(g);
}

void AlmanacDialog::DrawPlantGround(Vorla::Graphics* g)
{
	if (IsAquatic(selectedSeed))
	{
		// Of the aquatic plants, the sea-shroom alone gets the night pool, for the picture and the
		// water alike.
		const bool isNight = selectedSeed == SEA_SHROOM;
		g->DrawImage(isNight ? Vorla::IMAGE_ALMANAC_GROUNDNIGHTPOOL : Vorla::IMAGE_ALMANAC_GROUNDPOOL, 521, 107);
		// NOTE: before loading there is no pool effect; the still ground stands alone then.
		if (app->poolEffect == nullptr)
			return;
		// Clip and shift act on the shared graphics, so both are undone before returning;
		// otherwise the plant and the card would be drawn 145 pixels too high and cut off.
		g->SetClipRect(kWaterClip);
		g->mTransY -= kWaterLift;
		app->poolEffect->PoolEffectDraw(g, isNight);
		g->mTransY += kWaterLift;
		g->ClearClipRect();
		return;
	}
	Vorla::Image* aGround = Vorla::IMAGE_ALMANAC_GROUNDDAY;
	// Grave buster and planter are named besides the nocturnal plants to get the night ground as
	// well. Whatever matches neither test keeps the day ground.
	if (Plant::IsNocturnal(selectedSeed) || selectedSeed == GRAVE_BUSTER || selectedSeed == PLANTERN)
		aGround = Vorla::IMAGE_ALMANAC_GROUNDNIGHT;
	else if (selectedSeed == FLOWER_POT)
		aGround = Vorla::IMAGE_ALMANAC_GROUNDROOF;
	g->DrawImage(aGround, 521, 107);
}

void AlmanacDialog::DrawPlantCardTexts(Vorla::Graphics* g)
{
	TarvDrawString(g, Plant::GetNameString(selectedSeed, SEED_NONE), 617, 288, Vorla::FONT_DWARVENTARVCRAFT18YELLOW,
		Vorla::Color::White, DrawStringJustification::Center);
	// The description's key is built from the definition's name: a plantName of X looks up
	// [X_DESCRIPTION].
	const PlantDefinition& aDef = GetPlantDefinition(selectedSeed);
	TarvDrawStringWrapped(g, Vorla::StrFormat("[%s_DESCRIPTION]", aDef.plantName), Vorla::TRect<int>(485, 309, 258, 230),
		Vorla::FONT_ZARUDOZEVI12, kCardText, DrawStringJustification::Left);
	// The imitater's card ends after its description, without cost and wait lines.
	if (selectedSeed == IMITATER)
		return;
	// The number goes in first and the translated word second. A cost of 100 gives
	// "{KEYWORD}{COST}:{STAT} 100", then {COST} is replaced; {KEYWORD} and {STAT} stay in the text
	// for the wrapped drawing.
	const std::string aCost = TarvReplaceString(
		Vorla::StrFormat("{KEYWORD}{COST}:{STAT} %d", aDef.seedCost), "{COST}", TarvStringTranslate("[COST]"));
	TarvDrawStringWrapped(g, aCost, Vorla::TRect<int>(485, 520, 134, 50), Vorla::FONT_ZARUDOZEVI12,
		Vorla::Color::White, DrawStringJustification::Left);
	// Two passes fill the line: the length word chosen by WaitTimeKey, then the label. The closing
	// brace keeps {WAIT_TIME} from matching the start of {WAIT_TIME_LENGTH}.
	std::string aWait = TarvReplaceString("{KEYWORD}{WAIT_TIME}: {STAT}{WAIT_TIME_LENGTH}", "{WAIT_TIME_LENGTH}",
		TarvStringTranslate(WaitTimeKey(aDef.refreshTime)));
	aWait = TarvReplaceString(aWait, "{WAIT_TIME}", TarvStringTranslate("[WAIT_TIME]"));
	TarvDrawStringWrapped(g, aWait, Vorla::TRect<int>(600, 520, 139, 50), Vorla::FONT_ZARUDOZEVI12, kCardText,
		DrawStringJustification::Right);
}

// ---- What the player has defeated ----

bool gRiriraDefeated[33] = {};

void AlmanacInitForPlayer()
{
	// The record is global and not tied to a profile, so without this reset one player's defeats
	// would reveal zombies to the next.
	for (bool& aDefeated : gRiriraDefeated)
		aDefeated = false;
}

void AlmanacPlayerDefeatedRirira(RiriraType theRiriraType)
{
	// The flag matters while the player is on the zombie's starting level; past that level, the
	// level alone decides.
	const int anIndex = static_cast<int>(theRiriraType);
	if (anIndex >= 0 && anIndex < 33)
		gRiriraDefeated[anIndex] = true;
}
