// The title screen: the maker's logo (and a partner logo when configured), then the title
// picture with a loader bar that grows with the loading thread's progress, sprouts popping up
// along it and finally the link to start. It starts the title music and the loading thread at
// its first update after its first draw, so the first frame is never held up by loading. In
// developer mode a key pressed while loading jumps straight into a mode once loading is done.
#pragma once
#include "framework/ButtonListener.h"
#include "framework/Widget.h"

#include <atomic>
#include <cstdint>

namespace Vorla
{
class HyperlinkWidget;
} // namespace Vorla

class VoveApp;

enum TitlePhase : int32_t
{
	// Black screen until the first draw.
	TITLE_PHASE_NOT_STARTED = 0,
	TITLE_PHASE_MAKER_LOGO = 1,
	TITLE_PHASE_PARTNER_LOGO = 2,
	TITLE_PHASE_LOADER_BAR = 3,
};

class TitleScreen : public Vorla::Widget, public Vorla::ButtonListener
{
public:
	// The link under the loader bar, a top-level widget of its own (owned).
	Vorla::HyperlinkWidget* startLink = nullptr;
	// Drawn length of the grass bar in pixels.
	float barWidth = 0.0f;
	float barWidthFull = 314.0f;
	// Pixels the bar grows per update.
	float barSpeed = 0.2f;
	// The loading progress when the bar appeared.
	float barStartProgress = 0.0f;
	// Loading has finished; clicks and keys now leave the screen.
	bool loadingComplete = false;
	// Updates since the loading started.
	int32_t updateCount = 0;
	// The developer shortcut key; the loading thread reads it to cut its preloading short.
	std::atomic<int32_t> shortcutKey { 0 };
	bool drawnOnce = false;
	bool needsLoadingText = true;
	// The progress seen at the last speed correction.
	float lastProgress = 0.0f;
	TitlePhase phase = TITLE_PHASE_NOT_STARTED;
	int32_t phaseCounter = 0;
	int32_t phaseDuration = 0;
	// The boolean property "DisplayPartnerLogo".
	bool displayPartnerLogo = false;
	// Set by the loading thread once the bar's images and texts are loaded.
	std::atomic<bool> loaderBarShown { false };
	VoveApp* app = nullptr;

	explicit TitleScreen(VoveApp* theApp);
	~TitleScreen() override;
	TitleScreen(const TitleScreen&) = delete;
	TitleScreen& operator=(const TitleScreen&) = delete;

	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void Update() override;
	void Draw(Vorla::Graphics* g) override;
	void KeyDown(Vorla::KeyCode theKey) override;
	void MouseDown(int x, int y, int theClickCount) override;
	using Vorla::Widget::MouseDown;

	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	void ButtonDownTick(int theId) override;
	void ButtonMouseEnter(int theId) override;
	void ButtonMouseLeave(int theId) override;
	void ButtonMouseMove(int theId, int theX, int theY) override;

private:
	// The bar, the link, the completion and the sprouts of one update in the last phase.
	void UpdateLoaderBar();
	void SetUpLoaderText(float theProgress);
	void CorrectBarSpeed(float theProgress, float theTime);
	// True when the key's action took the title screen away.
	bool RunShortcutKey();
	// True when the last sprout popped up, which ends the update.
	bool AddSprouts(float thePreviousWidth);
	void DrawLogo(Vorla::Graphics* g, Vorla::Image* theImage, int theAlpha);
	void DrawLoaderBar(Vorla::Graphics* g);
};
