// libFuzzer target of the string list reader and the formatted-text walk: the input is read as
// the package's string list, and every text it stored is then word-wrapped and drawn on one line
// with the game's formats through a font that only measures. The table is emptied after each input.
#include "effects/TarvStringFile.h"
#include "fuzz/FuzzSupport.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/VorlaAppBase.h"
#include "tests/support/ButtonlessApp.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace
{

class FuzzApp final : public TarvonTest::ButtonlessApp<Vorla::VorlaAppBase>
{
};

// Seven pixels a character, wider above U+007F; draws nothing.
class MeasuringFont final : public Vorla::_Font
{
public:
	MeasuringFont()
	{
		mAscent = 11;
		mAscentPadding = 2;
		mHeight = 15;
		mLineSpacingOffset = -3;
	}
	int StringWidth(std::string_view theString) override
	{
		int aWidth = 0;
		for (size_t aPos = 0; aPos < theString.size();)
		{
			char32_t aChar = 0;
			const int aLength = Vorla::DecodeUTF8Char(theString, aPos, &aChar);
			aWidth += aLength == 0 ? 0 : CharWidth(aChar);
			aPos += aLength == 0 ? 1 : size_t(aLength);
		}
		return aWidth;
	}
	int CharWidth(char32_t theChar) override { return theChar > 0x7F ? 13 : 7; }
	int CharWidthKern(char32_t theChar, char32_t) override { return CharWidth(theChar); }
	void DrawString(Vorla::Graphics*, int, int, std::string_view, const Vorla::Color&, const Vorla::TRect<int>&) override
	{
	}
	Vorla::_Font* Duplicate() override { return new MeasuringFont(*this); }
};

Vorla::VorlaAppBase& App()
{
	static FuzzApp* anApp = new FuzzApp();
	return *anApp;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	if (theSize > (1u << 20))
		return 0;
	Vorla::VorlaAppBase& anApp = App();
	TarvStringListSetColors(gVoveStringFormats, gVoveStringFormatCount);
	FuzzSupport::ServeAsPakEntry("PROPERTIES/VOVESTRINGS.TXT", theData, theSize);
	TarvStringListReadFile("properties/VoveStrings.txt");

	std::vector<std::string> aTexts;
	{
		std::shared_lock aLock(anApp.mPropertiesMutex);
		for (const auto& [aName, aValue] : anApp.mStringProperties)
			aTexts.push_back(aValue);
	}
	MeasuringFont aFont;
	Vorla::_Font* aFontVariable = &aFont;
	Vorla::Graphics g(nullptr);
	g.mClipRect = Vorla::TRect<int>(0, 0, 800, 600);
	for (const std::string& aText : aTexts)
	{
		TarvDrawStringWrapped(&g, aText, Vorla::TRect<int>(5, 5, 40, 100), &aFont, Vorla::Color::White,
			DrawStringJustification::CenterVerticalMiddle);
		TarvStringListFormat aFormat("", &aFontVariable, Vorla::Color::White, 0, 0);
		TarvWriteString(&g, aText, 0, 20, aFormat, 100, DrawStringJustification::Right, true, 1, -1);
		TarvReplaceNumberString(aText, "{", 42);
	}

	std::unique_lock aLock(anApp.mPropertiesMutex);
	anApp.mStringProperties.clear();
	return 0;
}
