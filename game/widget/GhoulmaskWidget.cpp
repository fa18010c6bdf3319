// The avatar creator's data, buttons, states, input and saved heads: the record form of the
// draft, the geometry of the create state (from the images' sizes, with fixed fallbacks), the
// fades between create and confirm, and the preview zombie that lives while the creator is on
// screen. Its drawing lives apart.
#include "game/widget/GhoulmaskWidget.h"

#include "effects/TarvCommon.h"
#include "framework/Dialog.h"
#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"

#include <algorithm>

namespace
{

struct Size
{
	int mWidth;
	int mHeight;
};

// Gives the image's own size, or the fixed size when the image is missing, so the layout never
// depends on a loaded image.
Size SizeOr(Vorla::Image* theImage, int theWidth, int theHeight)
{
	if (theImage == nullptr)
		return { theWidth, theHeight };
	return { theImage->mWidth, theImage->mHeight };
}

// The normal look of a page's category button, which sizes the category column.
Vorla::Image* CategoryNormalImage(int thePage)
{
	switch (thePage)
	{
	case GHOULMASK_PAGE_SKIN: return Vorla::IMAGE_GHOULMASK_SKIN_BUTTON;
	case GHOULMASK_PAGE_HAIR: return Vorla::IMAGE_GHOULMASK_HAIR_BUTTON;
	case GHOULMASK_PAGE_FACIAL_HAIR: return Vorla::IMAGE_GHOULMASK_FACIAL_HAIR_BUTTON;
	case GHOULMASK_PAGE_TIDBITS: return Vorla::IMAGE_GHOULMASK_TIDBITS_BUTTON;
	case GHOULMASK_PAGE_EYEWEAR: return Vorla::IMAGE_GHOULMASK_EYEWEAR_BUTTON;
	case GHOULMASK_PAGE_CLOTHES: return Vorla::IMAGE_GHOULMASK_CLOTHES_BUTTON;
	case GHOULMASK_PAGE_ACCESSORY: return Vorla::IMAGE_GHOULMASK_ACCESSORY_BUTTON;
	case GHOULMASK_PAGE_HATS: return Vorla::IMAGE_GHOULMASK_HATS_BUTTON;
	case GHOULMASK_PAGE_BACKDROPS: return Vorla::IMAGE_GHOULMASK_BACKDROPS_BUTTON;
	default: return nullptr;
	}
}

Size FinishedButtonSize()
{
	return SizeOr(Vorla::IMAGE_GHOULMASK_FINISHED_BUTTON, 103, 26);
}

// Where a page's item and colour sit in the record, for the pages stored as they are.
struct RecordSlot
{
	GhoulmaskPage mPage;
	int32_t GhoulmaskRecord::* mItem;
	int32_t GhoulmaskRecord::* mColor;
};

// EncodeRecord and DecodeRecord both walk this table, so a page listed here is written and read
// alike. Skin and backdrops are left out because their values are clamped to ranges of their own.
constexpr RecordSlot kRecordSlots[] = {
	{ GHOULMASK_PAGE_CLOTHES, &GhoulmaskRecord::clothesItem, &GhoulmaskRecord::clothesColor },
	{ GHOULMASK_PAGE_TIDBITS, &GhoulmaskRecord::tidbitsItem, &GhoulmaskRecord::tidbitsColor },
	{ GHOULMASK_PAGE_ACCESSORY, &GhoulmaskRecord::accessoryItem, &GhoulmaskRecord::accessoryColor },
	{ GHOULMASK_PAGE_FACIAL_HAIR, &GhoulmaskRecord::facialHairItem, &GhoulmaskRecord::facialHairColor },
	{ GHOULMASK_PAGE_HAIR, &GhoulmaskRecord::hairItem, &GhoulmaskRecord::hairColor },
	{ GHOULMASK_PAGE_EYEWEAR, &GhoulmaskRecord::eyewearItem, &GhoulmaskRecord::eyewearColor },
	{ GHOULMASK_PAGE_HATS, &GhoulmaskRecord::hatItem, &GhoulmaskRecord::hatColor },
};

// A stored colour read back: -1 below 0, the palette's last entry above it.
int32_t ReadColor(int32_t theColor)
{
	// Every negative value becomes the one "no colour" mark, and a value past the palette can't
	// lead to an index outside it.
	if (theColor < 0)
		return -1;
	return std::min(theColor, NUM_GHOULMASK_COLORS - 1);
}

// The nine buttons: images, place and fallback size.
struct MaskButtonRow
{
	int mId;
	Vorla::Image** mNormal;
	Vorla::Image** mOver;
	int mX;
	int mY;
	int mWidth;
	int mHeight;
};

// The rows must follow the order of the button ids, starting at GHOULMASK_BUTTON_MAIN_MENU:
// Button() finds a button by its id's distance from that one, and UpdateButtonState lists its
// looks in the same order.
const MaskButtonRow kButtonRows[NUM_GHOULMASK_BUTTONS] = {
	{GHOULMASK_BUTTON_MAIN_MENU, &Vorla::IMAGE_BLANK, &Vorla::IMAGE_GHOULMASK_MAINMENUBACK_HIGHLIGHT, 278, 528, 98, 26},
	{GHOULMASK_BUTTON_VIEW, &Vorla::IMAGE_GHOULMASK_VIEW_BUTTON, &Vorla::IMAGE_GHOULMASK_VIEW_BUTTON_HIGHLIGHT, 65, 472,
		115, 26},
	{GHOULMASK_BUTTON_FINISHED, &Vorla::IMAGE_GHOULMASK_FINISHED_BUTTON,
		&Vorla::IMAGE_GHOULMASK_FINISHED_BUTTON_HIGHLIGHT, 445, 472, 103, 26},
	{GHOULMASK_BUTTON_NEW, &Vorla::IMAGE_GHOULMASK_NEWRIRIRA_BUTTON, &Vorla::IMAGE_GHOULMASK_NEWRIRIRA_BUTTON_HIGHLIGHT,
		195, 395, 234, 39},
	{GHOULMASK_BUTTON_BACK, &Vorla::IMAGE_GHOULMASK_BACK_BUTTON, &Vorla::IMAGE_GHOULMASK_BACK_BUTTON_HIGHLIGHT, 385,
		345, 98, 26},
	{GHOULMASK_BUTTON_PREV_HEAD, &Vorla::IMAGE_GHOULMASK_PREV_BUTTON, &Vorla::IMAGE_GHOULMASK_PREV_BUTTON_HIGHLIGHT,
		120, 398, 33, 38},
	{GHOULMASK_BUTTON_NEXT_HEAD, &Vorla::IMAGE_GHOULMASK_NEXT_BUTTON, &Vorla::IMAGE_GHOULMASK_NEXT_BUTTON_HIGHLIGHT,
		467, 398, 33, 38},
	{GHOULMASK_BUTTON_PREV_SUBPAGE, &Vorla::IMAGE_GHOULMASK_PREV_BUTTON, &Vorla::IMAGE_GHOULMASK_PREV_BUTTON_HIGHLIGHT,
		175, 372, 33, 38},
	{GHOULMASK_BUTTON_NEXT_SUBPAGE, &Vorla::IMAGE_GHOULMASK_NEXT_BUTTON, &Vorla::IMAGE_GHOULMASK_NEXT_BUTTON_HIGHLIGHT,
		497, 372, 33, 38},
};

NewVoveButton* MakeCreatorButton(const MaskButtonRow& theRow, Vorla::ButtonListener* theListener)
{
	const bool isMainMenu = theRow.mId == GHOULMASK_BUTTON_MAIN_MENU;
	// The main-menu button's normal look is blank: its highlight gives its size and is its down
	// look as well.
	Vorla::Image* aDown = isMainMenu ? *theRow.mOver : nullptr;
	NewVoveButton* aButton = MakeNewButton(theRow.mId, theListener, "", nullptr, *theRow.mNormal, *theRow.mOver, aDown);
	const Size aSize = SizeOr(isMainMenu ? *theRow.mOver : *theRow.mNormal, theRow.mWidth, theRow.mHeight);
	aButton->Resize(theRow.mX, theRow.mY, aSize.mWidth, aSize.mHeight);
	return aButton;
}

} // namespace

// The widget starts one screen width to the right, out of view. All the buttons must exist before
// UpdateButtonState runs, since it uses each of them without a null check.
GhoulmaskWidget::GhoulmaskWidget(GameSelector* theGameSelector) :
	gameSelector(theGameSelector), app(theGameSelector != nullptr ? theGameSelector->app : nullptr)
{
	Resize(kTarvScreenWidth, 0, kTarvScreenWidth, kTarvScreenHeight);
	for (int i = 0; i < NUM_GHOULMASK_BUTTONS; i++)
		buttons[i] = MakeCreatorButton(kButtonRows[i], this);
	ResetDraft();
	UpdateButtonState();
}

// The buttons are owned here; RemovedFromManager only detaches them. The preview goes first and
// may already be gone, in which case the call does nothing.
GhoulmaskWidget::~GhoulmaskWidget()
{
	DestroyPreviewRirira();
	for (NewVoveButton*& aButton : buttons)
	{
		delete aButton;
		aButton = nullptr;
	}
}

// Maps an id to its place in the array and gives null for an id outside the range.
NewVoveButton* GhoulmaskWidget::Button(int theId)
{
	const int anIndex = theId - GHOULMASK_BUTTON_MAIN_MENU;
	return anIndex >= 0 && anIndex < NUM_GHOULMASK_BUTTONS ? buttons[anIndex] : nullptr;
}

// ---- The record form of the draft ----

void GhoulmaskWidget::EncodeRecord(uint8_t (&theRecord)[GhoulmaskRecord::SIZE])
{
	// Builds the record from the draft's items and colours, then writes its byte form. An item or
	// colour of -1 is stored as it is, except for the skin colour, which is clamped to 0 to 11, so
	// -1 is stored as 0.
	GhoulmaskRecord aRecord;
	aRecord.reserved = -1;
	aRecord.skinColor = std::clamp(draftColors[GHOULMASK_PAGE_SKIN], 0, 11);
	for (const RecordSlot& aSlot : kRecordSlots)
	{
		aRecord.*aSlot.mItem = draftItems[aSlot.mPage];
		aRecord.*aSlot.mColor = draftColors[aSlot.mPage];
	}
	aRecord.backdropItem = draftItems[GHOULMASK_PAGE_BACKDROPS];
	aRecord.backdropColor = draftColors[GHOULMASK_PAGE_BACKDROPS];
	GhoulmaskRecordToBytes(aRecord, theRecord);
}

// The reverse of EncodeRecord, but it distrusts the record's values: whatever the bytes hold, the
// items and colours it fills in are within the ranges checked here. Both arrays start at -1, so a
// page that nothing sets would read as none.
void GhoulmaskWidget::DecodeRecord(const uint8_t (&theRecord)[GhoulmaskRecord::SIZE],
	int32_t (&theItems)[NUM_GHOULMASK_PAGES], int32_t (&theColors)[NUM_GHOULMASK_PAGES])
{
	const GhoulmaskRecord aRecord = GhoulmaskRecordFromBytes(theRecord);
	std::fill(std::begin(theItems), std::end(theItems), -1);
	std::fill(std::begin(theColors), std::end(theColors), -1);
	theItems[GHOULMASK_PAGE_SKIN] = 0;
	theColors[GHOULMASK_PAGE_SKIN] = std::clamp(aRecord.skinColor, 0, 11);
	for (const RecordSlot& aSlot : kRecordSlots)
	{
		const int32_t anItem = aRecord.*aSlot.mItem;
		// An item number that the page doesn't have turns into none, while its colour is still
		// read.
		const bool isKnown = anItem >= 0 && anItem < GHOULMASK_ITEM_NUMBERS_PER_PAGE[aSlot.mPage];
		theItems[aSlot.mPage] = isKnown ? anItem : -1;
		theColors[aSlot.mPage] = ReadColor(aRecord.*aSlot.mColor);
	}
	// A backdrop can't be none, so an item of -1 becomes 0 and one above 4 becomes 4.
	theItems[GHOULMASK_PAGE_BACKDROPS] = std::clamp(aRecord.backdropItem, 0, 4);
	theColors[GHOULMASK_PAGE_BACKDROPS] = ReadColor(aRecord.backdropColor);
}

int GhoulmaskWidget::GetTotalItemsForPage(int thePage)
{
	return GHOULMASK_ITEMS_PER_PAGE[std::clamp(thePage, 0, NUM_GHOULMASK_PAGES - 1)];
}

bool GhoulmaskWidget::PageAllowsNone()
{
	// Skin and backdrop must always have a choice. The other pages get an extra cell after their
	// last item that clears the page.
	return page != GHOULMASK_PAGE_SKIN && page != GHOULMASK_PAGE_BACKDROPS;
}

// On the pages other than skin the answer depends on the item now in the draft, so it can change
// with every click in the grid.
bool GhoulmaskWidget::PageAllowsColors()
{
	if (page == GHOULMASK_PAGE_SKIN)
		return true;
	return GhoulmaskItemTakesColor(page, draftItems[page]);
}

// ---- Geometry ----

Vorla::TRect<int> GhoulmaskWidget::GetCategoryRect(int thePage)
{
	Vorla::Image* anImage = CategoryNormalImage(thePage);
	const Size aSize = SizeOr(anImage, 104, 39);
	// The buttons are stacked 3 pixels into each other, with a step of at least 8. At the fallback
	// height of 39 the step is 36, so page 2 starts at y 200.
	const int aStep = anImage != nullptr ? std::max(aSize.mHeight - 3, 8) : 36;
	return Vorla::TRect<int>(58, 128 + thePage * aStep, aSize.mWidth, aSize.mHeight);
}

// Six cells to a row, each overlapping its right neighbour by 4 pixels and the one below by 1.
// With 67-pixel cells the left edge is (584 - 402) / 2 + 75 = 166, and cell 7 (column 1, row 1)
// lands at x 229, y 203.
Vorla::TRect<int> GhoulmaskWidget::GetItemRect(int theCell)
{
	const Size aSize = SizeOr(Vorla::IMAGE_GHOULMASK_ACCESSORY_BG, 67, 67);
	const int aLeft = (584 - 6 * aSize.mWidth) / 2 + 75;
	return Vorla::TRect<int>(aLeft + (theCell % 6) * (aSize.mWidth - 4), 137 + (theCell / 6) * (aSize.mHeight - 1),
		aSize.mWidth, aSize.mHeight);
}

// The cell less 9 pixels on each side. Since the drawn cells overlap, this keeps one point from
// hitting two of them: at 67 pixels the hit areas are 49 wide and 63 apart.
Vorla::TRect<int> GhoulmaskWidget::GetItemHitRect(int theCell)
{
	const Vorla::TRect<int> aCell = GetItemRect(theCell);
	return Vorla::TRect<int>(aCell.mX + 9, aCell.mY + 9, aCell.mWidth - 18, aCell.mHeight - 18);
}

// Nine swatches to a row with 4 pixels between them. At the fallback 21 by 20, swatch 10 is the
// second of the second row, at x 263, y 391.
Vorla::TRect<int> GhoulmaskWidget::GetColorRect(int theSwatch)
{
	const Size aSize = SizeOr(Vorla::IMAGE_GHOULMASK_COLORPICKER, 21, 20);
	return Vorla::TRect<int>(238 + (theSwatch % 9) * (aSize.mWidth + 4), 367 + (theSwatch / 9) * (aSize.mHeight + 4),
		aSize.mWidth, aSize.mHeight);
}

// The number of items on the current sub-page: a full sub-page, or what is left over on the last
// one. It is also the index of the none cell, which follows the items directly.
int GhoulmaskWidget::GetSubPageItemCount()
{
	return std::clamp(GetTotalItemsForPage(page) - GHOULMASK_ITEMS_PER_SUBPAGE * subPage, 0, GHOULMASK_ITEMS_PER_SUBPAGE);
}

int GhoulmaskWidget::GetLastSubPage()
{
	const int anItems = GetTotalItemsForPage(page);
	// The sub-pages count from 0. The subtraction of 1 keeps an exact multiple from adding an
	// empty one: twice GHOULMASK_ITEMS_PER_SUBPAGE items give 1, and one item more gives 2.
	return anItems > GHOULMASK_ITEMS_PER_SUBPAGE ? (anItems - 1) / GHOULMASK_ITEMS_PER_SUBPAGE : 0;
}

// The skin page offers 12 colours, the others 18. HandleColorClick adds the start of the page's
// own range to the swatch number.
int GhoulmaskWidget::GetColorCount()
{
	return page == GHOULMASK_PAGE_SKIN ? 12 : 18;
}

// The edges are inclusive. MouseMove uses this for the highlight and MouseUp for the click, so the
// two agree.
bool GhoulmaskWidget::IsOnDeleteLabel(int x, int y)
{
	return x >= 346 && x <= 405 && y >= 146 && y <= 165;
}

// ---- Buttons ----

void GhoulmaskWidget::UpdateButtonState()
{
	const int aHeads = GetHeadCount();
	lastSubPage = GetLastSubPage();
	// The limit is worked out first because the page may have changed to one with fewer items,
	// which would leave subPage past its end.
	subPage = std::clamp(subPage, 0, lastSubPage);
	const bool isList = state == GHOULMASK_STATE_LIST;
	const bool isCreate = state == GHOULMASK_STATE_CREATE;
	const bool hasSubPages = isCreate && lastSubPage > 0;
	struct Look
	{
		bool mVisible;
		bool mDisabled;
	};
	// One row for each button in id order, visible first, then disabled. The head arrows disappear
	// at either end of the list, whereas the sub-page arrows stay in view and are only disabled.
	const Look aLooks[NUM_GHOULMASK_BUTTONS] = {
		{ true, false },
		{ isCreate && aHeads > 0, false },
		{ state != GHOULMASK_STATE_LIST, isCreate && aHeads >= GHOULMASK_MAX_HEADS },
		{ isList, aHeads >= GHOULMASK_MAX_HEADS },
		{ state == GHOULMASK_STATE_CONFIRM, false },
		{ isList && aHeads > 1 && currentIndex > 0, false },
		{ isList && aHeads > 1 && currentIndex + 1 < aHeads, false },
		{ hasSubPages, subPage <= 0 },
		{ hasSubPages, subPage >= lastSubPage },
	};
	for (int i = 0; i < NUM_GHOULMASK_BUTTONS; i++)
	{
		buttons[i]->SetVisible(aLooks[i].mVisible);
		buttons[i]->SetDisabled(aLooks[i].mDisabled);
	}
	const Size aFinished = FinishedButtonSize();
	// In the two fade states neither branch applies, because UpdateFade moves the button then and
	// a fixed place here would make it jump.
	if (isCreate)
		Button(GHOULMASK_BUTTON_FINISHED)->Resize(445, 472, aFinished.mWidth, aFinished.mHeight);
	else if (state == GHOULMASK_STATE_CONFIRM)
		Button(GHOULMASK_BUTTON_FINISHED)->Resize(155, 345, aFinished.mWidth, aFinished.mHeight);
}

void GhoulmaskWidget::ButtonPress(int)
{
	if (app != nullptr)
		app->PlaySample(Vorla::SOUND_GRAVEBUTTON);
}

void GhoulmaskWidget::ButtonDepress(int theId)
{
	// Without a profile the buttons do nothing, so the methods called from here may use app.
	if (app == nullptr || app->playerInfo == nullptr)
		return;
	switch (theId)
	{
	case GHOULMASK_BUTTON_MAIN_MENU:
		BackToSelector();
		break;
	case GHOULMASK_BUTTON_VIEW:
		ResetDraft();
		ChangeState(GHOULMASK_STATE_LIST);
		break;
	case GHOULMASK_BUTTON_FINISHED:
		// Finishing takes two presses: in the create state the button only starts the fade to
		// confirm, and in the confirm state it saves. If SaveDraft refuses, the creator stays in
		// confirm.
		if (state == GHOULMASK_STATE_CREATE)
		{
			if (!CanSaveNewHead())
				ShowMaxHeadsMessage();
			else
				ChangeState(GHOULMASK_STATE_TO_CONFIRM);
		}
		else if (state == GHOULMASK_STATE_CONFIRM && SaveDraft())
			ChangeState(GHOULMASK_STATE_LIST);
		break;
	case GHOULMASK_BUTTON_NEW:
		if (!CanSaveNewHead())
		{
			ShowMaxHeadsMessage();
			break;
		}
		// The draft and the page are reset before the change of state, so that UpdateButtonState,
		// called from ChangeState, sets up the sub-page arrows for the skin page.
		ResetDraft();
		page = GHOULMASK_PAGE_SKIN;
		subPage = 0;
		ChangeState(GHOULMASK_STATE_CREATE);
		break;
	case GHOULMASK_BUTTON_BACK:
		if (state == GHOULMASK_STATE_CONFIRM)
			ChangeState(GHOULMASK_STATE_TO_CREATE);
		break;
	case GHOULMASK_BUTTON_PREV_HEAD:
	case GHOULMASK_BUTTON_NEXT_HEAD:
		StepHead(theId == GHOULMASK_BUTTON_PREV_HEAD ? -1 : 1);
		break;
	case GHOULMASK_BUTTON_PREV_SUBPAGE:
	case GHOULMASK_BUTTON_NEXT_SUBPAGE:
		StepSubPage(theId == GHOULMASK_BUTTON_PREV_SUBPAGE ? -1 : 1);
		break;
	default:
		break;
	}
}

// A step past either end is ignored rather than wrapped round. The draft is reloaded because it
// carries the values of the head now selected.
void GhoulmaskWidget::StepHead(int theStep)
{
	const int anIndex = currentIndex + theStep;
	if (anIndex < 0 || anIndex >= GetHeadCount())
		return;
	currentIndex = anIndex;
	LoadCurrentToDraft();
	UpdateButtonState();
}

void GhoulmaskWidget::StepSubPage(int theStep)
{
	const int aSubPage = subPage + theStep;
	if (aSubPage >= 0 && aSubPage <= lastSubPage)
	{
		subPage = aSubPage;
		// The hover is a cell number on the old sub-page and would point at another item on the
		// new one, so it is dropped until the mouse moves.
		hoveredItem = -1;
	}
	UpdateButtonState();
}

void GhoulmaskWidget::ButtonDownTick(int)
{
}

void GhoulmaskWidget::ButtonMouseEnter(int)
{
}

void GhoulmaskWidget::ButtonMouseLeave(int)
{
}

void GhoulmaskWidget::ButtonMouseMove(int, int, int)
{
}

void GhoulmaskWidget::ShowMaxHeadsMessage()
{
	// NOTE: plain texts, not string-table keys; the message box translates bracketed keys only.
	app->VoveMessageBox(VOVE_DIALOG_MESSAGE, "Ghoulmask Limit Reached",
		"This profile already has the maximum number of saved Ghoulmasks.", "[DIALOG_BUTTON_OK]", "", 3);
}

// ---- Input ----

void GhoulmaskWidget::MouseMove(int x, int y)
{
	// The three are cleared on every move and set again only where the state allows, so leaving a
	// cell needs no handling of its own.
	hoveredItem = -1;
	hoveredColor = -1;
	hoveredCategory = -1;
	if (state == GHOULMASK_STATE_LIST)
	{
		deleteHovered = IsOnDeleteLabel(x, y);
		return;
	}
	if (state != GHOULMASK_STATE_CREATE)
		return;
	hoveredCategory = CategoryAt(x, y);
	const int aCount = GetSubPageItemCount();
	for (int p = 0; p < aCount && hoveredItem < 0; p++)
		if (GetItemHitRect(p).Contains(x, y))
			hoveredItem = p;
	// The none cell is tested only when no item was hit. hoveredItem then equals the item count,
	// which is how it differs from an item.
	if (hoveredItem < 0 && PageAllowsNone() && GetItemHitRect(aCount).Contains(x, y))
		hoveredItem = aCount;
	if (PageAllowsColors())
		hoveredColor = SwatchAt(x, y);
}

// The category rectangles start at x 58, so anything to the left is rejected at once. Neighbours
// overlap by a few pixels, and there the upper button wins.
int GhoulmaskWidget::CategoryAt(int x, int y)
{
	if (x <= 57)
		return -1;
	for (int i = 0; i < NUM_GHOULMASK_PAGES; i++)
		if (GetCategoryRect(i).Contains(x, y))
			return i;
	return -1;
}

int GhoulmaskWidget::SwatchAt(int x, int y)
{
	const int aCount = GetColorCount();
	for (int k = 0; k < aCount; k++)
		if (GetColorRect(k).Contains(x, y))
			return k;
	return -1;
}

void GhoulmaskWidget::MouseUp(int x, int y)
{
	if (app == nullptr || app->playerInfo == nullptr)
		return;
	if (state == GHOULMASK_STATE_LIST)
	{
		// The conditions run in this order, so the question appears only for a click on the label
		// with a head to delete, and DeleteCurrent runs only if the box returns OK.
		if (IsOnDeleteLabel(x, y) && GetHeadCount() > 0 &&
			app->VoveMessageBox(VOVE_DIALOG_GHOULMASK_DELETE, "[GHOULMASK_DELETE_HEADER]", "[GHOULMASK_DELETE_BODY]",
				"[GHOULMASK_DELETE_BUTTON]", "[DIALOG_BUTTON_NO]", 1) == Vorla::DIALOG_BUTTON_OK)
			DeleteCurrent();
		return;
	}
	if (state != GHOULMASK_STATE_CREATE)
		return;
	const int aCategory = CategoryAt(x, y);
	// A click on a category changes the page and ends there, so the same click can't also choose
	// an item or colour on the new page.
	if (aCategory >= 0)
	{
		ChangePage(static_cast<GhoulmaskPage>(aCategory));
		return;
	}
	HandleGridClick(x, y);
	// Runs after the grid, so PageAllowsColors looks at the item that this click may just have
	// chosen.
	HandleColorClick(x, y);
}

void GhoulmaskWidget::HandleGridClick(int x, int y)
{
	if (state != GHOULMASK_STATE_CREATE)
		return;
	const int aCount = GetSubPageItemCount();
	for (int p = 0; p < aCount; p++)
	{
		if (!GetItemHitRect(p).Contains(x, y))
			continue;
		const int anIndex = subPage * GHOULMASK_ITEMS_PER_SUBPAGE + p;
		// Item number 17 is left out: indices 0 to 16 are their own numbers, and index 17 gives
		// 18. The draft holds item numbers, not cell positions, so code that goes from an item
		// back to its cell must undo this shift.
		const int anItem = anIndex <= 16 ? anIndex : anIndex + 1;
		draftItems[page] = anItem;
		// An item without colours drops the old one. Otherwise the colour stays, so switching
		// between colourable items keeps the player's choice.
		if (!GhoulmaskItemTakesColor(page, anItem))
			draftColors[page] = -1;
		UpdateButtonState();
		return;
	}
	if (PageAllowsNone() && GetItemHitRect(aCount).Contains(x, y))
	{
		// None clears the colour along with the item, so no colour is saved for an empty page.
		draftItems[page] = -1;
		draftColors[page] = -1;
		UpdateButtonState();
	}
}

void GhoulmaskWidget::HandleColorClick(int x, int y)
{
	if (state != GHOULMASK_STATE_CREATE || !PageAllowsColors())
		return;
	const int aSwatch = SwatchAt(x, y);
	if (aSwatch < 0)
		return;
	if (page == GHOULMASK_PAGE_SKIN)
		draftColors[page] = aSwatch;
	else
	{
		const bool isHair = page == GHOULMASK_PAGE_HAIR || page == GHOULMASK_PAGE_FACIAL_HAIR;
		// The draft holds palette indices, not swatch numbers. Skin uses 0 to 11, the two hair
		// pages 12 to 29 and the rest 30 to 47, so swatch 5 is 17 for hair and 35 for a hat.
		draftColors[page] = (isHair ? 12 : 30) + aSwatch;
	}
}

void GhoulmaskWidget::KeyDown(Vorla::KeyCode theKey)
{
	if (theKey != Vorla::KEYCODE_ESCAPE)
		return;
	switch (state)
	{
	case GHOULMASK_STATE_CONFIRM:
		ChangeState(GHOULMASK_STATE_TO_CREATE);
		break;
	case GHOULMASK_STATE_TO_CONFIRM:
	{
		// The fade turns back from where it stands.
		const int aLeft = fadeTimer;
		ChangeState(GHOULMASK_STATE_TO_CREATE);
		// ChangeState sets the timer to the full count, so the correction must follow it. With 10
		// updates left the button has all but 10 steps behind it; the way back then starts with 10
		// steps already done, at the same spot.
		fadeTimer = GHOULMASK_FADE_UPDATES - aLeft;
		break;
	}
	// Also covers a fade back to create: a second escape during it leaves the creator.
	default:
		BackToSelector();
		break;
	}
}

// ---- States ----

void GhoulmaskWidget::ChangeState(GhoulmaskWidgetState theState)
{
	state = theState;
	if (theState == GHOULMASK_STATE_TO_CONFIRM || theState == GHOULMASK_STATE_TO_CREATE)
		fadeTimer = GHOULMASK_FADE_UPDATES;
	else
		ClearHovers();
	UpdateButtonState();
}

// Goes back to the first sub-page, as the old number may not exist on the new page.
// hoveredCategory is kept, since the cursor is still over the button that was clicked.
void GhoulmaskWidget::ChangePage(GhoulmaskPage thePage)
{
	page = thePage;
	subPage = 0;
	hoveredItem = -1;
	hoveredColor = -1;
	UpdateButtonState();
}

void GhoulmaskWidget::ClearHovers()
{
	hoveredItem = -1;
	hoveredColor = -1;
	hoveredCategory = -1;
	deleteHovered = false;
}

// Starts afresh for the current profile: the list with the first head loaded if there are any
// heads, otherwise the create state with a default draft. The state is assigned directly, so the
// hovers and buttons are updated here by hand.
void GhoulmaskWidget::Open()
{
	if (app == nullptr || app->playerInfo == nullptr)
		return;
	page = GHOULMASK_PAGE_SKIN;
	currentIndex = 0;
	subPage = 0;
	lastSubPage = 0;
	ClearHovers();
	if (GetHeadCount() > 0)
	{
		state = GHOULMASK_STATE_LIST;
		LoadCurrentToDraft();
	}
	else
	{
		state = GHOULMASK_STATE_CREATE;
		ResetDraft();
	}
	UpdateButtonState();
	// The selector slides 800 pixels to the left. Taking the focus lets KeyDown receive the escape
	// key.
	if (gameSelector != nullptr)
		gameSelector->SlideTo(-800, 0);
	if (mWidgetManager != nullptr)
	{
		mWidgetManager->BringToFront(this);
		mWidgetManager->SetFocus(this);
	}
}

// Leaves the creator in the state that suits the number of heads and discards the unsaved draft.
// The keyboard focus goes back to the selector.
void GhoulmaskWidget::BackToSelector()
{
	page = GHOULMASK_PAGE_SKIN;
	subPage = 0;
	state = GetHeadCount() > 0 ? GHOULMASK_STATE_LIST : GHOULMASK_STATE_CREATE;
	ClearHovers();
	UpdateButtonState();
	ResetDraft();
	if (gameSelector == nullptr)
		return;
	gameSelector->SlideTo(0, 0);
	if (mWidgetManager != nullptr)
		mWidgetManager->SetFocus(gameSelector);
}

void GhoulmaskWidget::Update()
{
	Vorla::Widget::Update();
	// The widget's own x tells whether any of it is in view. The preview is made on one update and
	// first updated on the next, and it is destroyed once the widget is at x 800 or beyond.
	if (mX <= 799)
	{
		if (previewRirira != nullptr)
			previewRirira->Update();
		else if (app != nullptr && app->playerInfo != nullptr)
			CreatePreviewRirira();
	}
	else
		DestroyPreviewRirira();
	if (state == GHOULMASK_STATE_TO_CONFIRM || state == GHOULMASK_STATE_TO_CREATE)
		UpdateFade();
	MarkDirty();
}

// Moves the finished button one step. The timer counts down, so the curve runs from
// GHOULMASK_FADE_UPDATES to 0; halfway, x is 300 in both directions.
void GhoulmaskWidget::UpdateFade()
{
	fadeTimer--;
	const bool isToConfirm = state == GHOULMASK_STATE_TO_CONFIRM;
	// The finished button travels between its create place and its confirm place.
	const int aFromX = isToConfirm ? 445 : 155;
	const int aFromY = isToConfirm ? 472 : 345;
	const int aToX = isToConfirm ? 155 : 445;
	const int aToY = isToConfirm ? 345 : 472;
	const Size aSize = FinishedButtonSize();
	Button(GHOULMASK_BUTTON_FINISHED)
		->Resize(TarvAnimateCurve(GHOULMASK_FADE_UPDATES, 0, fadeTimer, aFromX, aToX, TarvCurves::Linear),
			TarvAnimateCurve(GHOULMASK_FADE_UPDATES, 0, fadeTimer, aFromY, aToY, TarvCurves::Linear), aSize.mWidth,
			aSize.mHeight);
	if (fadeTimer > 0)
		return;
	// The timer can reach -1 when a fade was turned back before its first step, so it is set to 0.
	// ChangeState then puts the button exactly on its final place.
	fadeTimer = 0;
	ChangeState(isToConfirm ? GHOULMASK_STATE_CONFIRM : GHOULMASK_STATE_CREATE);
}

// The preview belongs to no board, hence the null. Its position is set after the initialisation,
// replacing whatever that may have chosen.
void GhoulmaskWidget::CreatePreviewRirira()
{
	if (previewRirira != nullptr || app == nullptr)
		return;
	previewRirira = new Ririra();
	previewRirira->app = app;
	previewRirira->board = nullptr;
	previewRirira->RiriraInitialize(0, FLAG_RIRIRA, false, nullptr, FROM_WAVE_PREVIEW);
	previewRirira->posX = 0.0f;
	previewRirira->posY = 0.0f;
}

// Called from the destructor, on removal and on every update out of view. The null check and the
// reset pointer make the repeated calls do nothing.
void GhoulmaskWidget::DestroyPreviewRirira()
{
	if (previewRirira == nullptr)
		return;
	previewRirira->DieNoLoot();
	delete previewRirira;
	previewRirira = nullptr;
}

void GhoulmaskWidget::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Widget::AddedToManager(theWidgetManager);
	for (NewVoveButton* aButton : buttons)
		AddWidget(aButton);
}

void GhoulmaskWidget::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Widget::RemovedFromManager(theWidgetManager);
	DestroyPreviewRirira();
	for (NewVoveButton* aButton : buttons)
		RemoveWidget(aButton);
}

// ---- Saved heads ----

void GhoulmaskWidget::ResetDraft()
{
	std::fill(std::begin(draftItems), std::end(draftItems), -1);
	std::fill(std::begin(draftColors), std::end(draftColors), -1);
	draftItems[GHOULMASK_PAGE_SKIN] = 0;
	draftColors[GHOULMASK_PAGE_SKIN] = 0;
	draftItems[GHOULMASK_PAGE_BACKDROPS] = 4;
	draftColors[GHOULMASK_PAGE_BACKDROPS] = 47;
}

// Gives 0 when there is no profile. LoadCurrentToDraft and DeleteCurrent rely on this: once the
// count isn't 0, they use app->playerInfo without checking it again.
int GhoulmaskWidget::GetHeadCount()
{
	if (app == nullptr || app->playerInfo == nullptr)
		return 0;
	return static_cast<int>(app->playerInfo->ghoulmaskHeads.size());
}

bool GhoulmaskWidget::CanSaveNewHead()
{
	return GetHeadCount() < GHOULMASK_MAX_HEADS;
}

void GhoulmaskWidget::ClampCurrentIndex()
{
	// The inner max matters for an empty list: the upper bound would be -1, below the lower one,
	// which std::clamp doesn't allow.
	currentIndex = std::clamp(currentIndex, 0, std::max(GetHeadCount() - 1, 0));
}

void GhoulmaskWidget::LoadCurrentToDraft()
{
	if (GetHeadCount() == 0)
	{
		ResetDraft();
		return;
	}
	ClampCurrentIndex();
	uint8_t aBytes[GhoulmaskRecord::SIZE];
	// DecodeRecord takes only the byte form, so the head is turned into bytes first. Its range
	// checks thus apply to heads already in memory as well.
	GhoulmaskRecordToBytes(app->playerInfo->ghoulmaskHeads[size_t(currentIndex)], aBytes);
	DecodeRecord(aBytes, draftItems, draftColors);
}

// Appends the draft as a new head; it never overwrites an existing one. It returns false and
// changes nothing without a profile or when the list is full.
bool GhoulmaskWidget::SaveDraft()
{
	if (app == nullptr || app->playerInfo == nullptr || !CanSaveNewHead())
		return false;
	PlayerInfo* aPlayer = app->playerInfo;
	uint8_t aBytes[GhoulmaskRecord::SIZE];
	EncodeRecord(aBytes);
	const int aFormerCount = GetHeadCount();
	aPlayer->ghoulmaskHeads.push_back(GhoulmaskRecordFromBytes(aBytes));
	// Kept equal to the list's size; DeleteCurrent does the same after its erase.
	aPlayer->numGhoulmaskHeads = static_cast<uint32_t>(aPlayer->ghoulmaskHeads.size());
	// The former count is the index of the new head: with two heads saved, the third is at index
	// 2.
	currentIndex = aFormerCount;
	aPlayer->hasCreatedGhoulmask = true;
	// NOTE: a failed write keeps the head in memory; it goes out with the next save.
	aPlayer->SaveDetails();
	ResetDraft();
	page = GHOULMASK_PAGE_SKIN;
	subPage = 0;
	return true;
}

void GhoulmaskWidget::DeleteCurrent()
{
	if (GetHeadCount() == 0)
		return;
	PlayerInfo* aPlayer = app->playerInfo;
	// The index must be a valid one before the erase, since begin() + currentIndex has to point at
	// an element.
	ClampCurrentIndex();
	aPlayer->ghoulmaskHeads.erase(aPlayer->ghoulmaskHeads.begin() + currentIndex);
	aPlayer->numGhoulmaskHeads = static_cast<uint32_t>(aPlayer->ghoulmaskHeads.size());
	if (GetHeadCount() > 0)
	{
		// Erasing the last of three heads leaves index 2 past the end, and the clamp makes it 1.
		// Erasing an earlier one keeps the index, which now names the head that followed.
		ClampCurrentIndex();
		LoadCurrentToDraft();
		ChangeState(GHOULMASK_STATE_LIST);
	}
	else
	{
		// With no head left there is nothing to list, so the creator goes on with an empty draft
		// in the create state.
		currentIndex = 0;
		ResetDraft();
		ChangeState(GHOULMASK_STATE_CREATE);
	}
	// NOTE: a failed write keeps the change in memory; it goes out with the next save.
	aPlayer->SaveDetails();
}
