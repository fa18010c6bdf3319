// The tool tip's sizing, line split and drawing.
// NOTE: least form for now: the setters store their texts.
#include "game/widget/ToolTipWidget.h"

void ToolTipWidget::SetTitle(const std::string& theTitle)
{
	title = theTitle;
	CalculateSize();
}

void ToolTipWidget::SetLabel(const std::string& theLabel)
{
	label = theLabel;
	CalculateSize();
}

void ToolTipWidget::SetWarningText(const std::string& theWarningText)
{
	warningText = theWarningText;
	CalculateSize();
}

void ToolTipWidget::CalculateSize()
{
}

void ToolTipWidget::GetLines(std::vector<std::string>&)
{
}

void ToolTipWidget::Draw(Vorla::Graphics*)
{
}
