// The stand-in bitmap fonts: an atlas of the pixel font's 95 glyphs scaled to the size the
// font's name asks for, and a font descriptor that cuts it into characters.
#include "tools/standin/PixelFont.h"
#include "tools/standin/StandIn.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace TarvonStandIn
{

namespace
{

constexpr int kDefaultLineHeight = 12;
constexpr int kLargestNamedHeight = 36;

// The line height a font's name asks for: its first number, unless missing or too large.
int NamedLineHeight(std::string_view theName)
{
	size_t aPos = 0;
	while (aPos < theName.size() && !std::isdigit(static_cast<unsigned char>(theName[aPos])))
		aPos++;
	int aValue = 0;
	size_t aDigits = 0;
	for (; aPos < theName.size() && std::isdigit(static_cast<unsigned char>(theName[aPos])); aPos++, aDigits++)
		aValue = aDigits < 6 ? aValue * 10 + (theName[aPos] - '0') : aValue;
	if (aDigits == 0 || aValue > kLargestNamedHeight)
		return kDefaultLineHeight;
	return aValue;
}

// A character as a quoted token of the descriptor language. The apostrophe is wrapped in
// double quotes and the backslash escaped, since both would otherwise end or escape the
// quote.
std::string QuotedChar(char theChar)
{
	if (theChar == '\'')
		return "\"'\"";
	if (theChar == '\\')
		return "'\\\\'";
	return std::string("'") + theChar + "'";
}

} // namespace

int FontScale(std::string_view theName)
{
	// The nearest multiple of the cell height; halfway cannot happen with an odd cell.
	return std::max(1, (NamedLineHeight(theName) + kFontCellHeight / 2) / kFontCellHeight);
}

std::unique_ptr<ImageLib::Image> MakeFontAtlas(int theScale)
{
	constexpr uint32_t kClear = 0x00FFFFFF;
	constexpr uint32_t kInk = 0xFFFFFFFF;
	auto anImage = std::make_unique<ImageLib::Image>();
	anImage->mWidth = kGlyphCount * kFontCellWidth * theScale;
	anImage->mHeight = kFontCellHeight * theScale;
	const size_t aCount = static_cast<size_t>(anImage->mWidth) * static_cast<size_t>(anImage->mHeight);
	anImage->mBits = new uint32_t[aCount];
	std::fill_n(anImage->mBits, aCount, kClear);

	const PixelGrid aGrid { anImage->mBits, anImage->mWidth, anImage->mHeight, anImage->mWidth };
	for (int i = 0; i < kGlyphCount; i++)
		DrawGlyph(aGrid, static_cast<char>(kFirstGlyph + i), i * kFontCellWidth * theScale, theScale, theScale, kInk);
	return anImage;
}

std::string MakeFontDescriptor(std::string_view theName, std::string_view theImageFile, int theScale)
{
	const std::string anAdvance = std::to_string(kFontCellWidth * theScale);
	std::string aChars;
	std::string aWidths;
	for (int i = 0; i < kGlyphCount; i++)
	{
		const char* aSeparator = i == 0 ? "" : " ";
		aChars += aSeparator + QuotedChar(static_cast<char>(kFirstGlyph + i));
		aWidths += aSeparator + anAdvance;
	}

	std::string aText;
	aText += "# Stand-in font " + std::string(theName) + ": placeholder 5 x 7 pixel glyphs at scale " +
		std::to_string(theScale) + ", white on transparent.\n";
	aText += "Define Chars (" + aChars + ");\n";
	aText += "Define Widths (" + aWidths + ");\n";
	aText += "CreateHorzSpanRectList Rects (0 0 0 " + std::to_string(kFontCellHeight * theScale) + ") Widths;\n";
	aText += "CreateLayer Main;\n";
	aText += "LayerSetImage Main '" + std::string(theImageFile) + "';\n";
	aText += "LayerSetAscent Main " + std::to_string((kGlyphHeight + 1) * theScale) + ";\n";
	aText += "LayerSetImageMap Main Chars Rects;\n";
	aText += "LayerSetCharWidths Main Chars Widths;\n";
	return aText;
}

} // namespace TarvonStandIn
