// The almanac (dialog 3): a full-window book with an index page, a plants page (a grid of the
// owned seed packets and a card of the selected plant) and a zombies page (a grid of the zombies
// the player has met and a card of the selected one). Each page shows a live preview, a real
// Plant or Ririra made outside any board, that the dialog updates and draws itself.
#pragma once
#include "game/widget/VoveDialog.h"

#include <cstdint>

// The ink of the texts on the almanac's cards.
constexpr Vorla::Color kCardText(40, 50, 90, 255);

enum SeedType : int32_t;
enum RiriraType : int32_t;

class GameButton;
class Plant;
class Ririra;

enum AlmanacPage : int32_t
{
	ALMANAC_PAGE_INDEX = 0,
	ALMANAC_PAGE_PLANTS = 1,
	ALMANAC_PAGE_RIRIRAS = 2,
};

// The dialog's own button ids.
enum AlmanacButtonId : int32_t
{
	ALMANAC_BUTTON_CLOSE = 0,
	ALMANAC_BUTTON_PLANT = 1,
	ALMANAC_BUTTON_RIRIRA = 2,
	ALMANAC_BUTTON_INDEX = 3,
};

class AlmanacDialog : public VoveDialog
{
public:
	// NOTE: the application is VoveDialog's app.
	GameButton* closeButton = nullptr;
	GameButton* indexButton = nullptr;
	GameButton* plantButton = nullptr;
	GameButton* ririraButton = nullptr;
	AlmanacPage page;
	SeedType selectedSeed;
	RiriraType selectedRirira;
	// Owned; made outside any board, null while there is none.
	Plant* previewPlant = nullptr;
	Ririra* previewRirira = nullptr;

	explicit AlmanacDialog(VoveApp* theApp);
	~AlmanacDialog() override;
	AlmanacDialog(const AlmanacDialog&) = delete;
	AlmanacDialog& operator=(const AlmanacDialog&) = delete;

	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void Update() override;
	void Draw(Vorla::Graphics* g) override;
	// Esc leaves a plants or zombies page for the index and closes the almanac on the index.
	void KeyDown(Vorla::KeyCode theKey) override;
	void MouseDown(int x, int y, int theClickCount) override;
	void MouseUp(int x, int y, int theClickCount) override;
	using VoveDialog::MouseDown;
	using VoveDialog::MouseUp;

	// Frees the previews and makes the page's own; a value outside the three pages makes none
	// and leaves the buttons as they are.
	void SetPage(AlmanacPage thePage);
	void ShowPlant(SeedType theSeedType);
	void ShowRirira(RiriraType theRiriraType);
	void ClearPlantsAndRiriras();
	// A preview of selectedSeed at its place on the plants page.
	void SetupPlant();
	// A preview of selectedRirira at its place on the zombies page.
	void SetupRirira();
	// The owned seed type whose packet holds the point on the plants page, else -1.
	SeedType SeedHitTest(int x, int y);
	// The top-left of the type's packet on the plants page.
	void GetSeedPosition(SeedType theSeedType, int& x, int& y);
	// The shown zombie type whose cell holds the point on the zombies page, else -1.
	RiriraType RiriraHitTest(int x, int y);
	// The top-left of the type's cell on the zombies page.
	void GetRiriraPosition(RiriraType theRiriraType, int& x, int& y);
	// Type i for 0 to 32, else -1.
	RiriraType GetRiriraType(int theIndex);
	// Whether the type has a card in the grid.
	bool RiriraIsShown(RiriraType theRiriraType);
	// Whether the type is drawn as a dark shape named "???".
	bool RiriraHasSilhouette(RiriraType theRiriraType);
	// Whether the card reveals the type's description.
	bool RiriraHasDescription(RiriraType theRiriraType);

	void DrawIndex(Vorla::Graphics* g);
	void DrawPlants(Vorla::Graphics* g);
	void DrawRiriras(Vorla::Graphics* g);

private:
	// A new preview outside any board at the given place; the previous ones stay.
	void MakePreviewPlant(SeedType theSeedType, int x, int y);
	void MakePreviewRirira(RiriraType theRiriraType, float x, float y);
	// The plant preview's place on the plants page.
	static void GetPlantPreviewPosition(SeedType theSeedType, int& x, int& y);
	// The ground and pool water behind the plants page's preview.
	void DrawPlantGround(Vorla::Graphics* g);
	// The name, description, cost and wait lines of the plant card.
	void DrawPlantCardTexts(Vorla::Graphics* g);
	// One zombie grid cell: the blank, or the windows with the portrait between them.
	void DrawRiriraCell(Vorla::Graphics* g, RiriraType theRiriraType, bool isHovered);
	void DrawRiriraPreview(Vorla::Graphics* g);
	void DrawRiriraCardTexts(Vorla::Graphics* g);
	// The player's adventure level and finished adventures; 0 and 0 without a profile.
	int PlayerLevel();
	int PlayerCompletions();
	bool IsMouseOverAnyButton();
};

// The zombie kinds defeated since the profile was selected, one per kind; not saved.
extern bool gRiriraDefeated[33];

// Clears the almanac's record of defeated zombies when a profile is taken into use.
void AlmanacInitForPlayer();
// Records the kind as defeated; a kind outside the table is ignored.
void AlmanacPlayerDefeatedRirira(RiriraType theRiriraType);
