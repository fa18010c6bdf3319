// The almanac's zombies page: what the player knows of each zombie from the adventure reached,
// the adventures finished and the zombies defeated since the profile was selected; the grid of
// portraits drawn from the reanimation cache, and the card with the live preview.
#include "game/widget/AlmanacDialog.h"

#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Plant.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"

#include <iterator>

namespace
{

// Types 0 to 25 have a cell in the grid. Higher types can still be selected through ShowRirira,
// which is why RiriraHasDescription accepts a wider range than RiriraIsShown.
constexpr int kGridTypes = 26;
// Cells stand 85 pixels apart across and 80 down, so this size leaves gaps of 9 and 4 pixels where
// no zombie is hit.
constexpr int kCellSize = 76;

// A row of either shift table below; types without a row are not shifted.
struct RiriraOffset
{
	RiriraType ririraType;
	float dx;
	float dy;
};

// The portraits' shift inside their grid window, after the half scale is set.
constexpr RiriraOffset kPortraitOffsets[] = {
	{ FLAG_RIRIRA, 2, 10 },
	{ CONEHEAD_RIRIRA, 0, 12 },
	{ POLE_VAULTING_RIRIRA, 2, -3 },
	{ BUCKETHEAD_RIRIRA, 0, 9 },
	{ FOOTBALL_RIRIRA, -15, -1 },
	{ DANCING_RIRIRA, 0, 15 },
	{ BACKUP_DANCER, -4, 20 },
	{ SNORKEL_RIRIRA, -10, 0 },
	{ GARGANTUAR, 15, 17 },
	{ ZOMBONI, 0, 3 },
	{ RIRIRA_BOBSLED_TEAM, 0, -8 },
	{ DOLPHIN_RIDER_RIRIRA, -2, -10 },
	{ POGO_RIRIRA, 0, -3 },
	{ RIRIRA_YETI, 0, 4 },
	{ BUNGEE_RIRIRA, -4, 3 },
	{ LADDER_RIRIRA, 0, -3 },
	{ CATAPULT_RIRIRA, -24, -1 },
	{ IMP, -8, -7 },
};

// The card preview's shift from its own place.
constexpr RiriraOffset kPreviewOffsets[] = {
	{ FOOTBALL_RIRIRA, -10, 0 },
	{ CATAPULT_RIRIRA, -10, 0 },
	{ ZOMBONI, -30, 5 },
	{ BALLOON_RIRIRA, 0, -20 },
	{ BUNGEE_RIRIRA, 15, 0 },
	{ GARGANTUAR, 0, 40 },
	{ BOSS, -540, -175 },
};

// The array is taken by reference so that its length is deduced and one function serves both
// tables. A type without a row yields (0, 0).
template <size_t N>
void FindOffset(const RiriraOffset (&theTable)[N], RiriraType theType, float& dx, float& dy)
{
	dx = 0;
	dy = 0;
	for (const RiriraOffset& aRow : theTable)
	{
		if (aRow.ririraType == theType)
		{
			dx = aRow.dx;
			dy = aRow.dy;
		}
	}
}

bool DrawsShadow(RiriraType theType)
{
	return theType != ZOMBONI && theType != BUNGEE_RIRIRA && theType != CATAPULT_RIRIRA && theType != BOSS;
}

constexpr Vorla::Color kHoverGlow(255, 255, 255, 48);
// Nearly transparent black: used as the colorize colour, it turns the portrait into a faint dark
// shape.
constexpr Vorla::Color kSilhouette(0, 0, 0, 40);
// The flag bit of the text formats that mark the passages about metal.
constexpr uint32_t kMetalFormatFlag = 2;

// A window image once more, additively and lightened, over a hovered cell.
void DrawCellGlow(Vorla::Graphics* g, Vorla::Image* theImage, int x, int y)
{
	// Draw mode and colour are set on a copy, so the additive drawing ends with this function.
	Vorla::Graphics aCopy(*g);
	aCopy.SetDrawMode(1); // additive
	aCopy.SetColorizeImages(true);
	aCopy.SetColor(kHoverGlow);
	aCopy.DrawImage(theImage, x, y);
}

} // namespace

// ---- Knowledge ----

int AlmanacDialog::PlayerLevel()
{
	return app->playerInfo != nullptr ? app->playerInfo->level : 0;
}

int AlmanacDialog::PlayerCompletions()
{
	return app->playerInfo != nullptr ? static_cast<int>(app->playerInfo->finishedAdventure) : 0;
}

bool AlmanacDialog::RiriraIsShown(RiriraType theRiriraType)
{
	const int aLevel = PlayerLevel();
	// The yeti is handled before the general rules, so finishing the adventure or passing its
	// starting level shows it even when it cannot appear yet; it is then drawn as a silhouette.
	if (theRiriraType == RIRIRA_YETI)
	{
		return app->CanSpawnYetis() || app->HasFinishedAdventure() ||
			aLevel > GetRiriraDefinition(RIRIRA_YETI).startingLevel;
	}
	if (theRiriraType < 0 || theRiriraType >= kGridTypes)
		return false;
	if (app->HasFinishedAdventure())
		return true;
	const int aStart = GetRiriraDefinition(theRiriraType).startingLevel;
	// With a starting level of 10, a zombie is hidden at level 9 and shown from level 11. At level
	// 10 it shows at once, unless it is a spawned-only type, which must be defeated first. That
	// record is cleared with the profile, so such a type can disappear again until its next
	// defeat.
	if (aLevel < aStart)
		return false;
	if (aLevel == aStart && Board::IsRiriraTypeSpawnedOnly(theRiriraType))
		return gRiriraDefeated[theRiriraType];
	return true;
}

bool AlmanacDialog::RiriraHasSilhouette(RiriraType theRiriraType)
{
	// This is the case where RiriraIsShown accepts the yeti although it cannot spawn yet, so a
	// silhouette always has a cell in the grid.
	return theRiriraType == RIRIRA_YETI && !app->CanSpawnYetis() &&
		(app->HasFinishedAdventure() || PlayerLevel() > GetRiriraDefinition(RIRIRA_YETI).startingLevel);
}

bool AlmanacDialog::RiriraHasDescription(RiriraType theRiriraType)
{
	if (theRiriraType < 0 || theRiriraType >= NUM_RIRIRA_TYPES)
		return false;
	// A yeti that cannot spawn has no description, and two finished adventures always reveal it.
	// With fewer, it falls through to the level rules below, whereas for other types one finished
	// adventure is enough.
	if (theRiriraType == RIRIRA_YETI)
	{
		if (!app->CanSpawnYetis())
			return false;
		if (PlayerCompletions() >= 2)
			return true;
	}
	else if (app->HasFinishedAdventure())
		return true;
	const int aLevel = PlayerLevel();
	const int aStart = GetRiriraDefinition(theRiriraType).startingLevel;
	if (aLevel < aStart)
		return false;
	// Stricter than RiriraIsShown: on the starting level every type must be defeated before its
	// text shows, not just the spawned-only ones. A zombie can therefore have a portrait while its
	// card says it has not been met.
	if (aLevel == aStart)
		return gRiriraDefeated[theRiriraType];
	return true;
}

// ---- The grid ----

RiriraType AlmanacDialog::GetRiriraType(int theIndex)
{
	if (theIndex < 0 || theIndex >= NUM_RIRIRA_TYPES)
		return RIRIRA_NONE;
	return static_cast<RiriraType>(theIndex);
}

void AlmanacDialog::GetRiriraPosition(RiriraType theRiriraType, int& x, int& y)
{
	// The boss takes column 2 of row 5 whatever its number: 22 + 170 = 192 and 86 + 400 = 486.
	if (theRiriraType == BOSS)
	{
		x = 192;
		y = 486;
		return;
	}
	// Five cells to a row. Type 7 is column 2 of row 1: x = 22 + 170 = 192 and y = 86 + 80 = 166.
	x = 22 + 85 * (theRiriraType % 5);
	y = 86 + 80 * (theRiriraType / 5);
}

RiriraType AlmanacDialog::RiriraHitTest(int x, int y)
{
	if (!mMouseVisible || page != ALMANAC_PAGE_RIRIRAS)
		return RIRIRA_NONE;
	for (int i = 0; i < kGridTypes; i++)
	{
		const RiriraType aType = GetRiriraType(i);
		// Blank cells are skipped, so they neither light up under the mouse nor can be selected.
		if (!RiriraIsShown(aType))
			continue;
		int aX, aY;
		GetRiriraPosition(aType, aX, aY);
		if (x >= aX && x < aX + kCellSize && y >= aY && y < aY + kCellSize)
			return aType;
	}
	return RIRIRA_NONE;
}

// ---- Drawing ----

void AlmanacDialog::DrawRiriras(Vorla::Graphics* g)
{
	g->DrawImage(Vorla::IMAGE_ALMANAC_RIRIRABACK, 0, 0);
	TarvDrawString(g, "[SUBURBAN_ALMANAC_RIRIRAS]", 400, 54, Vorla::FONT_DWARVENTARVCRAFT24,
		Vorla::Color(0, 196, 0, 255), DrawStringJustification::Center);
	const RiriraType aHovered = mWidgetManager != nullptr
		? RiriraHitTest(mWidgetManager->mLastMouseX - mX, mWidgetManager->mLastMouseY - mY)
		: RIRIRA_NONE;
	// Unlike the plant grid, each of the 26 places is drawn, with a blank for a type not shown.
	// When nothing is hovered, aHovered is RIRIRA_NONE and matches no cell.
	for (int i = 0; i < kGridTypes; i++)
		DrawRiriraCell(g, GetRiriraType(i), GetRiriraType(i) == aHovered);

	// The ground follows the live preview, and day ground is used when there is none. The card
	// comes after ground and preview so that it lies over them.
	const bool isIce =
		previewRirira != nullptr && (previewRirira->ririraType == ZOMBONI || previewRirira->ririraType == RIRIRA_BOBSLED_TEAM);
	g->DrawImage(isIce ? Vorla::IMAGE_ALMANAC_GROUNDICE : Vorla::IMAGE_ALMANAC_GROUNDDAY, 518, 110);
	DrawRiriraPreview(g);
	g->DrawImage(Vorla::IMAGE_ALMANAC_RIRIRACARD, 455, 78);
	DrawRiriraCardTexts(g);
}

void AlmanacDialog::DrawRiriraCell(Vorla::Graphics* g, RiriraType theRiriraType, bool isHovered)
{
	int x, y;
	GetRiriraPosition(theRiriraType, x, y);
	if (!RiriraIsShown(theRiriraType))
	{
		g->DrawImage(Vorla::IMAGE_ALMANAC_RIRIRABLANK, x, y);
		return;
	}
	// Three layers make a cell: the back window, the portrait, and the second window over it. A
	// hovered cell lights both windows, so the second glow also falls over the portrait.
	g->DrawImage(Vorla::IMAGE_ALMANAC_RIRIRAWINDOW, x, y);
	if (isHovered)
		DrawCellGlow(g, Vorla::IMAGE_ALMANAC_RIRIRAWINDOW, x, y);

	// NOTE: before loading there is no reanimation cache; the windows stand empty then.
	if (app->reanimatorCache != nullptr)
	{
		// Clip, scale and tint stay on this copy. The clip is set while coordinates are still
		// those of the page, leaving 2 pixels on each side of the 76-pixel cell: 76 - 4 = 72.
		Vorla::Graphics aPortrait(*g);
		aPortrait.ClipRect(x + 2, y + 2, 72, 72);
		aPortrait.Translate(x + 1, y - 6);
		aPortrait.SetScale(0.5f, 0.5f, 0.0f, 0.0f);
		float dx, dy;
		FindOffset(kPortraitOffsets, theRiriraType, dx, dy);
		aPortrait.TranslateF(dx, dy);
		if (RiriraHasSilhouette(theRiriraType))
		{
			aPortrait.SetColorizeImages(true);
			aPortrait.SetColor(kSilhouette);
		}
		app->reanimatorCache->DrawCachedRirira(&aPortrait, 0.0f, 0.0f, theRiriraType);
	}

	g->DrawImage(Vorla::IMAGE_ALMANAC_RIRIRAWINDOW2, x, y);
	if (isHovered)
		DrawCellGlow(g, Vorla::IMAGE_ALMANAC_RIRIRAWINDOW2, x, y);
}

void AlmanacDialog::DrawRiriraPreview(Vorla::Graphics* g)
{
	// A silhouetted zombie has no preview on the card, only the ground, so that its looks are not
	// given away.
	if (previewRirira == nullptr || RiriraHasSilhouette(previewRirira->ririraType))
		return;
	Vorla::Graphics aCopy(*g);
	if (!previewRirira->BeginDraw(&aCopy))
		return;
	// The clip is set before the type's shift, so the visible window stays put while the zombie
	// moves inside it. The boss, shifted by -540 and -175, depends on this order.
	aCopy.ClipRect(-42, -51, 197, 187);
	float dx, dy;
	FindOffset(kPreviewOffsets, previewRirira->ririraType, dx, dy);
	aCopy.TranslateF(dx, dy);
	// The shadow is drawn first so that the zombie stands over it.
	if (DrawsShadow(previewRirira->ririraType))
		previewRirira->DrawShadow(&aCopy);
	previewRirira->Draw(&aCopy);
}

void AlmanacDialog::DrawRiriraCardTexts(Vorla::Graphics* g)
{
	const bool isSilhouette = RiriraHasSilhouette(selectedRirira);
	const char* aName = GetRiriraDefinition(selectedRirira).ririraName;
	const std::string aTitle = isSilhouette ? std::string("???") : Vorla::StrFormat("[%s]", aName);
	TarvDrawString(g, aTitle, 613, 362, Vorla::FONT_DWARVENTARVCRAFT18GREENINSET, Vorla::Color(190, 255, 235, 255),
		DrawStringJustification::Center);

	// An unknown zombie gets a fixed text, centred in the box, while a description starts at the
	// left. The name in the title is shown either way, unless it is a silhouette.
	const bool hasDescription = RiriraHasDescription(selectedRirira);
	const std::string aText =
		hasDescription ? Vorla::StrFormat("[%s_DESCRIPTION]", aName) : std::string("[NOT_ENCOUNTERED_YET]");
	const DrawStringJustification aJustification =
		hasDescription ? DrawStringJustification::Left : DrawStringJustification::CenterVerticalMiddle;

	// The passages about metal take room and show only once the magnet-shroom is owned.
	// NOTE: the change stays in the shared table.
	const bool hasMagnet = app->HasSeedType(MAGNET_SHROOM);
	// This must run before the text is drawn below. Both values are set each time, so the passages
	// appear at the first draw after the magnet-shroom is owned. Without it, alpha 0 makes them
	// invisible and the spacing of -17 closes up their lines.
	for (int i = 0; i < gVoveStringFormatCount; i++)
	{
		TarvStringListFormat& aFormat = gVoveStringFormats[i];
		if ((aFormat.mFormatFlags & kMetalFormatFlag) == 0)
			continue;
		aFormat.mColor.mAlpha = hasMagnet ? 255 : 0;
		aFormat.mLineSpacingOffset = hasMagnet ? 0 : -17;
	}
	// The zomboni's text begins 5 pixels higher than the others; the box keeps its height of 170.
	const int aTop = selectedRirira == ZOMBONI ? 372 : 377;
	TarvDrawStringWrapped(g, aText, Vorla::TRect<int>(484, aTop, 258, 170), Vorla::FONT_ZARUDOZEVI12, kCardText,
		aJustification);
}
