// The labelled box, the picture of an image without a recipe and of the flat set: every cel is
// filled with a colour taken from the image's name, framed, given a simple shape and labelled
// with the name (and on cel images the cel's index) in the tool's pixel font. Integer arithmetic
// throughout, so the pixels are the same everywhere. Also the choice between it and the drawn
// picture, and the alpha rule both keep.
#include "tools/standin/PixelFont.h"
#include "tools/standin/StandIn.h"
#include "tools/standin/art/ArtCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace TarvonStandIn
{

namespace
{

constexpr uint32_t kTextColor = 0xFF101010;
constexpr int kLineAdvance = kGlyphHeight + 1;
constexpr int kCharAdvance = kGlyphWidth + 1;

// FNV-1a over the name's bytes.
uint32_t NameHash(std::string_view theName)
{
	uint32_t aHash = 2166136261u;
	for (char aChar : theName)
	{
		aHash ^= static_cast<uint8_t>(aChar);
		aHash *= 16777619u;
	}
	return aHash;
}

// An opaque colour from hue 0..359, saturation and value 0..255.
uint32_t HsvColor(int theHue, int theSat, int theVal)
{
	theHue %= 360;
	const int aSector = theHue / 60;
	const int aFrac = (theHue % 60) * 255 / 59;
	const int p = theVal * (255 - theSat) / 255;
	const int q = theVal * (255 - theSat * aFrac / 255) / 255;
	const int t = theVal * (255 - theSat * (255 - aFrac) / 255) / 255;
	int r = 0, g = 0, b = 0;
	switch (aSector)
	{
	case 0: r = theVal; g = t; b = p; break;
	case 1: r = q; g = theVal; b = p; break;
	case 2: r = p; g = theVal; b = t; break;
	case 3: r = p; g = q; b = theVal; break;
	case 4: r = t; g = p; b = theVal; break;
	default: r = theVal; g = p; b = q; break;
	}
	return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

int CelHue(std::string_view theName, int theCel)
{
	return static_cast<int>((NameHash(theName) + uint32_t(theCel) * 37u) % 360u);
}

// The name broken into lines of at most theWidth characters, after an underscore where one
// falls inside the line.
std::vector<std::string> WrapName(std::string_view theName, size_t theWidth)
{
	std::vector<std::string> aLines;
	while (!theName.empty())
	{
		size_t aTake = std::min(theName.size(), theWidth);
		if (aTake < theName.size())
		{
			size_t aBreak = theName.substr(0, aTake).rfind('_');
			if (aBreak != std::string_view::npos && aBreak > 0)
				aTake = aBreak + 1;
		}
		aLines.emplace_back(theName.substr(0, aTake));
		theName.remove_prefix(aTake);
	}
	return aLines;
}

// The cel's shape in a contrasting colour: a disc, a block, a triangle or a diamond.
void DrawShape(const PixelGrid& theCel, uint32_t theHash, uint32_t theColor)
{
	const int aCx = theCel.mWidth / 2;
	const int aCy = theCel.mHeight / 2;
	const int aR = std::max(std::min(theCel.mWidth, theCel.mHeight) * 3 / 10, 1);
	for (int y = -aR; y <= aR; y++)
		for (int x = -aR; x <= aR; x++)
		{
			bool inside = false;
			switch ((theHash >> 9) % 4)
			{
			case 0: inside = x * x + y * y <= aR * aR; break;
			case 1: inside = y >= -aR * 2 / 3 && y <= aR * 2 / 3; break;
			case 2: inside = 2 * std::abs(x) <= y + aR; break;
			default: inside = std::abs(x) + std::abs(y) <= aR; break;
			}
			if (inside)
				theCel.Put(aCx + x, aCy + y, theColor);
		}
}

// The lines centred in the frame's inside, as many as fit.
void DrawLines(const PixelGrid& theCel, int theInset, const std::vector<std::string>& theLines, int theScale)
{
	const int anInnerHeight = theCel.mHeight - 2 * theInset;
	const int aFitting = std::min(static_cast<int>(theLines.size()), (anInnerHeight + theScale) / (kLineAdvance * theScale));
	const int aBlockHeight = aFitting * kLineAdvance * theScale - theScale;
	int y = theInset + (anInnerHeight - aBlockHeight) / 2;
	for (int i = 0; i < aFitting; i++)
	{
		const std::string& aLine = theLines[static_cast<size_t>(i)];
		const int aWidth = static_cast<int>(aLine.size()) * kCharAdvance * theScale - theScale;
		DrawText(theCel, aLine, (theCel.mWidth - aWidth) / 2, y, theScale, kTextColor);
		y += kLineAdvance * theScale;
	}
}

// The label: the wrapped name, under the index on a cel image. A cel too narrow for a few
// characters of the name shows only its index, as large as it fits.
void DrawLabel(const PixelGrid& theCel, int theInset, std::string_view theName, int theIndex, bool isCelImage)
{
	const int anInnerWidth = theCel.mWidth - 2 * theInset;
	const int anInnerHeight = theCel.mHeight - 2 * theInset;
	const int aScale = std::clamp(std::min(theCel.mWidth, theCel.mHeight) / 100, 1, 4);
	const int aPerLine = (anInnerWidth + aScale) / (kCharAdvance * aScale);
	const std::string anIndex = std::to_string(theIndex);

	if (aPerLine < 4 || anInnerHeight < 2 * kLineAdvance * aScale)
	{
		if (!isCelImage)
			return;
		const int aLen = static_cast<int>(anIndex.size());
		const int aBig = std::max(1, std::min(anInnerWidth / (aLen * kCharAdvance - 1), anInnerHeight / kGlyphHeight));
		DrawLines(theCel, theInset, { anIndex }, aBig);
		return;
	}

	std::vector<std::string> aLines;
	if (isCelImage)
		aLines.push_back("#" + anIndex);
	for (std::string& aLine : WrapName(theName, static_cast<size_t>(aPerLine)))
		aLines.push_back(std::move(aLine));
	DrawLines(theCel, theInset, aLines, aScale);
}

void DrawCel(const PixelGrid& theCel, std::string_view theName, int theIndex, bool isCelImage)
{
	const uint32_t aHash = NameHash(theName);
	const int aHue = CelHue(theName, theIndex);
	const int aBorder = std::max(1, std::min(theCel.mWidth, theCel.mHeight) / 30);

	const uint32_t aFrame = HsvColor(aHue, 200, 90);
	theCel.FillRect(0, 0, theCel.mWidth, aBorder, aFrame);
	theCel.FillRect(0, theCel.mHeight - aBorder, theCel.mWidth, aBorder, aFrame);
	theCel.FillRect(0, aBorder, aBorder, theCel.mHeight - 2 * aBorder, aFrame);
	theCel.FillRect(theCel.mWidth - aBorder, aBorder, aBorder, theCel.mHeight - 2 * aBorder, aFrame);
	theCel.FillRect(aBorder, aBorder, theCel.mWidth - 2 * aBorder, theCel.mHeight - 2 * aBorder,
		CelColor(theName, theIndex));
	DrawShape(theCel, aHash, HsvColor(aHue + 180, 170, 205));
	DrawLabel(theCel, aBorder + 1, theName, theIndex, isCelImage);
}

// A frame for over another picture: the border in the fill colour with the darker edge line,
// the inside transparent.
void DrawHollowCel(const PixelGrid& theCel, std::string_view theName, int theIndex)
{
	const int aBorder = std::min({ kHollowBorder, theCel.mWidth / 2, theCel.mHeight / 2 });
	const int anEdge = std::max(1, aBorder / 3);
	theCel.FillRect(0, 0, theCel.mWidth, theCel.mHeight, HsvColor(CelHue(theName, theIndex), 200, 90));
	theCel.FillRect(anEdge, anEdge, theCel.mWidth - 2 * anEdge, theCel.mHeight - 2 * anEdge,
		CelColor(theName, theIndex));
	theCel.FillRect(aBorder, aBorder, theCel.mWidth - 2 * aBorder, theCel.mHeight - 2 * aBorder, 0x00000000u);
}

// Calls theFunc with a grid of each cel of theImage and the cel's index.
template <typename Func>
void ForEachCel(ImageLib::Image& theImage, const ImageShape& theShape, Func theFunc)
{
	for (int aRow = 0; aRow < theShape.mRows; aRow++)
		for (int aCol = 0; aCol < theShape.mCols; aCol++)
		{
			const size_t anOffset = static_cast<size_t>(aRow * theShape.mCelHeight) * static_cast<size_t>(theImage.mWidth) +
				static_cast<size_t>(aCol * theShape.mCelWidth);
			theFunc(PixelGrid { theImage.mBits + anOffset, theShape.mCelWidth, theShape.mCelHeight, theImage.mWidth },
				aRow * theShape.mCols + aCol);
		}
}

} // namespace

uint32_t CelColor(std::string_view theName, int theCel)
{
	return HsvColor(CelHue(theName, theCel), 110, 225);
}

std::unique_ptr<ImageLib::Image> MakeImage(std::string_view theName)
{
	return MakeImage(theName, ShapeOf(theName));
}

std::unique_ptr<ImageLib::Image> MakeImage(std::string_view theName, const ImageShape& aShape)
{
	auto anImage = std::make_unique<ImageLib::Image>();
	anImage->mWidth = aShape.mCelWidth * aShape.mCols;
	anImage->mHeight = aShape.mCelHeight * aShape.mRows;
	anImage->mBits = new uint32_t[static_cast<size_t>(anImage->mWidth) * static_cast<size_t>(anImage->mHeight)];

	const bool isCelImage = aShape.mRows * aShape.mCols > 1;
	ForEachCel(*anImage, aShape, [&](const PixelGrid& theCel, int theIndex) {
		if (aShape.mHollow)
			DrawHollowCel(theCel, theName, theIndex);
		else
			DrawCel(theCel, theName, theIndex, isCelImage);
	});
	if (aShape.mAlpha < 255)
	{
		const size_t aCount = static_cast<size_t>(anImage->mWidth) * static_cast<size_t>(anImage->mHeight);
		for (size_t i = 0; i < aCount; i++)
			anImage->mBits[i] = (anImage->mBits[i] & 0x00FFFFFFu) | static_cast<uint32_t>(aShape.mAlpha) << 24;
	}
	return anImage;
}

void AddLabels(ImageLib::Image& theImage, std::string_view theName, const ImageShape& theShape)
{
	const bool isCelImage = theShape.mRows * theShape.mCols > 1;
	ForEachCel(theImage, theShape, [&](const PixelGrid& theCel, int theIndex) {
		const int aBorder = std::max(1, std::min(theCel.mWidth, theCel.mHeight) / 30);
		DrawLabel(theCel, aBorder + 1, theName, theIndex, isCelImage);
	});
}

std::unique_ptr<ImageLib::Image> MakePicture(std::string_view theName, const ImageShape& theShape,
	const PictureOptions& theOptions)
{
	std::unique_ptr<ImageLib::Image> anImage = theOptions.mFlat ? nullptr : Art::DrawPicture(theName, theShape);
	if (anImage == nullptr)
		return MakeImage(theName, theShape);
	if (theOptions.mLabels)
		AddLabels(*anImage, theName, theShape);
	// A drawn picture keeps its own transparency under the shape's opacity.
	if (theShape.mAlpha < 255)
	{
		const size_t aCount = static_cast<size_t>(anImage->mWidth) * static_cast<size_t>(anImage->mHeight);
		for (size_t i = 0; i < aCount; i++)
		{
			const uint32_t anAlpha = (anImage->mBits[i] >> 24) * static_cast<uint32_t>(theShape.mAlpha) / 255u;
			anImage->mBits[i] = (anImage->mBits[i] & 0x00FFFFFFu) | anAlpha << 24;
		}
	}
	return anImage;
}

} // namespace TarvonStandIn
