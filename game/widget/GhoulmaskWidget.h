// The avatar creator: the screen beside the main menu (at x 800) that slides in with it. The
// player browses the heads saved in the profile, builds a new one from parts on nine pages with
// an item grid and colour swatches, watches it on a preview zombie and saves it after a
// confirmation; the draft's record form (encode and decode) lives here too, the drawing in
// GhoulmaskWidgetDraw.cpp.
#pragma once
#include "framework/ButtonListener.h"
#include "framework/TRect.h"
#include "framework/Widget.h"
#include "game/Ghoulmask.h"

#include <cstdint>

namespace Vorla
{
class Graphics;
class Image;
class WidgetManager;
} // namespace Vorla

class GameSelector;
class NewVoveButton;
class Ririra;
class VoveApp;

enum GhoulmaskWidgetState : int32_t
{
	GHOULMASK_STATE_LIST = 0,
	GHOULMASK_STATE_CREATE = 1,
	GHOULMASK_STATE_CONFIRM = 2,
	// The two fades, GHOULMASK_FADE_UPDATES long.
	GHOULMASK_STATE_TO_CONFIRM = 3,
	GHOULMASK_STATE_TO_CREATE = 4,
};

enum GhoulmaskButtonId : int32_t
{
	GHOULMASK_BUTTON_MAIN_MENU = 300,
	GHOULMASK_BUTTON_VIEW = 301,
	GHOULMASK_BUTTON_FINISHED = 302,
	GHOULMASK_BUTTON_NEW = 303,
	GHOULMASK_BUTTON_BACK = 304,
	GHOULMASK_BUTTON_PREV_HEAD = 305,
	GHOULMASK_BUTTON_NEXT_HEAD = 306,
	GHOULMASK_BUTTON_PREV_SUBPAGE = 307,
	GHOULMASK_BUTTON_NEXT_SUBPAGE = 308,
};

constexpr int NUM_GHOULMASK_BUTTONS = 9;
constexpr int GHOULMASK_FADE_UPDATES = 90;
constexpr int GHOULMASK_MAX_HEADS = 100;
// Cells of the item grid per sub-page, the none cell not counted.
constexpr int GHOULMASK_ITEMS_PER_SUBPAGE = 17;

// Tint of grid cells that are neither hovered nor selected.
inline constexpr Vorla::Color GHOULMASK_CELL_DIM_COLOR(128, 128, 128, 128);
// Tint of the sub-page arrows painted during the fades.
inline constexpr Vorla::Color GHOULMASK_PAGE_BTN_DISABLED_TINT(108, 109, 140, 40);
// The start text's and the confirm header's yellow (alpha 175 and 255).
inline constexpr Vorla::Color GHOULMASK_TITLE_START_COLOR(254, 227, 0, 175);
inline constexpr Vorla::Color GHOULMASK_TITLE_CONFIRM_COLOR(254, 227, 0, 255);
// The delete label while the mouse is over it.
inline constexpr Vorla::Color GHOULMASK_DELETE_HIGHLIGHT_COLOR(22, 253, 5, 255);

// One part of a head to compose; layer 0 for a part without a layout row.
struct GhoulmaskDrawPart
{
	GhoulmaskPage page;
	int32_t item;
	int32_t color;
	int32_t layer;
};

class GhoulmaskWidget : public Vorla::Widget, public Vorla::ButtonListener
{
public:
	GameSelector* gameSelector = nullptr;
	VoveApp* app = nullptr;
	GhoulmaskWidgetState state = GHOULMASK_STATE_CREATE;
	GhoulmaskPage page = GHOULMASK_PAGE_SKIN;
	// Index into the profile's saved heads.
	int32_t currentIndex = 0;
	int32_t subPage = 0;
	int32_t lastSubPage = 0;
	// Position on the sub-page (the none cell included), -1 none.
	int32_t hoveredItem = -1;
	int32_t hoveredColor = -1;
	int32_t hoveredCategory = -1;
	bool deleteHovered = false;
	// Updates left of a fade.
	int32_t fadeTimer = 0;
	// The head being edited, item and colour per page.
	int32_t draftItems[NUM_GHOULMASK_PAGES] = {};
	int32_t draftColors[NUM_GHOULMASK_PAGES] = {};
	// Button id - GHOULMASK_BUTTON_MAIN_MENU; owned, children while in a manager.
	NewVoveButton* buttons[NUM_GHOULMASK_BUTTONS] = {};
	// Owned; made while the creator is on screen.
	Ririra* previewRirira = nullptr;

	explicit GhoulmaskWidget(GameSelector* theGameSelector);
	~GhoulmaskWidget() override;
	GhoulmaskWidget(const GhoulmaskWidget&) = delete;
	GhoulmaskWidget& operator=(const GhoulmaskWidget&) = delete;

	// The widget's virtual operations.
	// Adds the nine buttons as children, in id order.
	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void Update() override;
	void Draw(Vorla::Graphics* g) override;
	void KeyDown(Vorla::KeyCode theKey) override;
	void MouseMove(int x, int y) override;
	using Vorla::Widget::MouseUp;
	void MouseUp(int x, int y) override;

	// The button-listener side, in slot order.
	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	void ButtonDownTick(int theId) override;
	void ButtonMouseEnter(int theId) override;
	void ButtonMouseLeave(int theId) override;
	void ButtonMouseMove(int theId, int theX, int theY) override;

	NewVoveButton* Button(int theId);

	// The draft as a stored record: 72 bytes.
	void EncodeRecord(uint8_t (&theRecord)[GhoulmaskRecord::SIZE]);
	// A stored record read back into nine items and colours, every value brought into the
	// creator's ranges; never fails.
	static void DecodeRecord(const uint8_t (&theRecord)[GhoulmaskRecord::SIZE], int32_t (&theItems)[NUM_GHOULMASK_PAGES],
		int32_t (&theColors)[NUM_GHOULMASK_PAGES]);
	// The items of a page, the page clamped to 0..8.
	static int GetTotalItemsForPage(int thePage);
	// Whether the current page has a none cell (all but skin and backdrops).
	bool PageAllowsNone();
	// Whether the current page's draft item takes a colour (skin always).
	bool PageAllowsColors();

	// Opens the creator on the profile's first head (or a fresh draft) and slides the main
	// menu away; nothing without a profile.
	void Open();
	// Back to the main menu, the draft discarded.
	void BackToSelector();
	// Sets the state; the fades start their timer, the others clear the hovers.
	void ChangeState(GhoulmaskWidgetState theState);
	void ChangePage(GhoulmaskPage thePage);
	void ResetDraft();
	void LoadCurrentToDraft();
	// Appends the draft to the profile's heads and writes the profile; false when it was not
	// added (no profile, or the limit reached).
	bool SaveDraft();
	void DeleteCurrent();
	void ClampCurrentIndex();
	int GetHeadCount();
	bool CanSaveNewHead();
	void ShowMaxHeadsMessage();
	// Shows, disables and places the buttons for the state, the page and the heads.
	void UpdateButtonState();
	void HandleGridClick(int x, int y);
	void HandleColorClick(int x, int y);
	void CreatePreviewRirira();
	void DestroyPreviewRirira();

	// Geometry of the create state, from the images' sizes (the fallbacks without them).
	Vorla::TRect<int> GetCategoryRect(int thePage);
	Vorla::TRect<int> GetItemRect(int theCell);
	Vorla::TRect<int> GetItemHitRect(int theCell);
	Vorla::TRect<int> GetColorRect(int theSwatch);
	// The items on the current sub-page, 0 to 17.
	int GetSubPageItemCount();
	int GetLastSubPage();
	// The swatches of the current page: 12 skin colours, else 18.
	int GetColorCount();
	static bool IsOnDeleteLabel(int x, int y);

	// Drawing. The image lookups give null for pages without parts, negative items and items
	// past a page's range; the category page is clamped to 0..8 and the backdrop item to 0..4.
	static Vorla::Image* GetPartImage(GhoulmaskPage thePage, int theItem);
	static Vorla::Image* GetPartMaskImage(GhoulmaskPage thePage, int theItem);
	static Vorla::Image* GetBackgroundImage(int theItem);
	static Vorla::Image* GetCategoryImage(int thePage, bool isSelected, bool isHovered);
	// Composes one head from a stored record with its origin at (x, y).
	void DrawAvatar(Vorla::Graphics* g, int x, int y, const uint8_t (&theRecord)[GhoulmaskRecord::SIZE]);
	void DrawDraftAvatar(Vorla::Graphics* g, int x, int y);
	// One part placed from the head's origin (x, y), tinted by the rules of its item.
	void DrawPartImage(Vorla::Graphics* g, GhoulmaskPage thePage, int theItem, int x, int y, int theColor);
	// The image tinted with a palette colour (white for -1); nothing for a null image.
	static void DrawImageColorized(Vorla::Graphics* g, Vorla::Image* theImage, int x, int y, int theColor);
	void DrawColorSwatches(Vorla::Graphics* g, int theFirstColor, int theCount, int theSelectedColor);
	void DrawMainBackground(Vorla::Graphics* g);
	void DrawAvatarBox(Vorla::Graphics* g);
	void DrawList(Vorla::Graphics* g);
	void DrawCreate(Vorla::Graphics* g);
	void DrawConfirm(Vorla::Graphics* g);
	void DrawTransition(Vorla::Graphics* g);

private:
	void ClearHovers();
	// One step of a fade: the finished button's place, and the state at its end.
	void UpdateFade();
	// The previous or next saved head, or sub-page, when there is one.
	void StepHead(int theStep);
	void StepSubPage(int theStep);
	// The category (x past 57), or swatch of the current page, under a point; -1 none.
	int CategoryAt(int x, int y);
	int SwatchAt(int x, int y);
	// The saved head of that index drawn at (x, y).
	void DrawSavedHead(Vorla::Graphics* g, int theIndex, int x, int y);
	// One cell of the item grid, and the none cell after the sub-page's items.
	void DrawItemCell(Vorla::Graphics* g, int theCell);
	void DrawNoneCell(Vorla::Graphics* g, int theCell);
	void DrawColorPanel(Vorla::Graphics* g);
};
