// The small yellow box that names what is under the mouse: an optional bold title, an optional
// flashing warning line and a word-wrapped label, centred in a framed box kept on the screen.
// Despite its name it is a plain object: its owner places it, sets its texts and visibility,
// advances its flash counter and draws it from its own Draw.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vorla
{
class Graphics;
}

class ToolTipWidget
{
public:
	// Stored translated.
	std::string title;
	std::string label;
	std::string warningText;
	// The box's top-left corner, or its top centre when centred.
	int32_t x = 0;
	int32_t y = 0;
	// Computed by CalculateSize.
	int32_t width = 0;
	int32_t height = 0;
	bool visible = true;
	bool center = false;
	// The box is kept right of minLeft and above maxBottom on the screen.
	int32_t minLeft = 0;
	int32_t maxBottom = 600;
	// The width the label is wrapped to, computed by CalculateSize.
	int32_t wrapWidth = 0;
	// Advanced by the owner; while above 0 the warning blinks.
	int32_t warningFlashCounter = 0;
	// 0: no limit on the wrap width.
	int32_t maxWidth = 0;

	ToolTipWidget() = default;

	void SetTitle(const std::string& theTitle);
	void SetLabel(const std::string& theLabel);
	void SetWarningText(const std::string& theWarningText);
	void CalculateSize();
	// Appends the label's lines as wrapped to wrapWidth.
	void GetLines(std::vector<std::string>& theLines);
	void Draw(Vorla::Graphics* g);
};
