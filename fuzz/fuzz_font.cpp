// libFuzzer target of the font descriptor commands: the input runs as a descriptor whose data
// already holds a layer "IMG" over a 64 x 64 image (so image maps meet their bounds checks),
// then a font over the data measures and draws a few texts at two scales.
#include "framework/Graphics.h"
#include "framework/ImageFont.h"
#include "framework/MemoryImage.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace
{

class FuzzFontData : public Vorla::FontData
{
public:
	explicit FuzzFontData(Vorla::MemoryImage* theImage)
	{
		Vorla::FontLayer& aLayer = mFontLayerList.emplace_back(this);
		mFontLayerMap.emplace("IMG", &aLayer);
		aLayer.mImage = theImage;
	}

	bool Run(const std::string& theText) { return RunDescriptorText(theText); }
};

void Exercise(Vorla::ImageFont& theFont, Vorla::Graphics& g, const std::string& theText)
{
	theFont.StringWidth(theText);
	theFont.CharWidthKern('A', 'V');
	std::list<Vorla::TRect<int>> anAreas;
	int aWidth = 0;
	theFont.DrawStringEx(&g, 3, 20, theText, Vorla::Color(200, 100, 50, 255), &anAreas, &aWidth);
	g.WriteWordWrapped(Vorla::TRect<int>(0, 0, 40, 0), theText);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	const std::string aText(reinterpret_cast<const char*>(theData), theSize);
	Vorla::MemoryImage anAtlas(nullptr);
	std::vector<uint32_t> aPixels(64 * 64);
	for (size_t i = 0; i < aPixels.size(); i++)
		aPixels[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
	anAtlas.SetBits(aPixels.data(), 64, 64, true);

	FuzzFontData* aData = new FuzzFontData(&anAtlas);
	aData->Run(aText);
	aData->mInitialized = true;

	Vorla::ImageFont aFont(static_cast<Vorla::Image*>(nullptr));
	aFont.mFontData->DeRef();
	aFont.mFontData = aData;
	aData->Ref();
	aFont.mPointSize = aData->mDefaultPointSize;

	Vorla::MemoryImage aTarget(nullptr);
	aTarget.Create(48, 32);
	Vorla::Graphics g(&aTarget);
	g.SetFont(&aFont);
	const std::string aSample = "AVTo B\xC3\xA9\xE3\x80\x82x^FF0000^y";
	Exercise(aFont, g, aSample);
	Exercise(aFont, g, aText.substr(0, 64));
	aFont.SetScale(0.5);
	Exercise(aFont, g, aSample);
	return 0;
}
