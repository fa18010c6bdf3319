// The stand-in image fonts, rendered with FreeType from a free face: the 95 printable ASCII
// glyphs anti-aliased into an atlas, white on transparent, and a descriptor giving each
// character its place in the atlas, the face's advance and the face's kerning pairs. A font
// whose name asks for an outline gets a second, darkened layer of the glyphs grown by a pixel
// under the first; one that asks for an inset gets a dark shadow layer a little down and right;
// one whose name says a colour tints its glyphs' layer with it; the smallest regular ones are
// emboldened a little, so their strokes reach a pixel. The one image id that names a
// font's glyph sheet is drawn as that font's atlas.
#include "tools/standin/art/Fonts.h"
#include "tools/standin/StandIn.h"
#include "tools/standin/art/ArtRecipes.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace TarvonStandIn
{

namespace
{

constexpr int kDefaultLineHeight = 12;
constexpr int kLargestNamedHeight = 36;
// The regular face's fonts up to this line height are emboldened by kEmboldenStrength (1/64
// pixels) across.
constexpr int kSmallLineHeight = 12;
constexpr FT_Pos kEmboldenStrength = 40;
constexpr char kFirstChar = ' ';
constexpr char kLastChar = '~';
// Atlas rows wrap at this width, so even the largest font stays a modest texture.
constexpr int kAtlasWidth = 1024;
// Free pixels around each glyph in the atlas: room for the outline and for filtering.
constexpr int kMargin = 1;
constexpr uint32_t kClear = 0x00FFFFFF;

enum class Look
{
	Plain,
	Outline,
	Shadow
};

struct Style
{
	const char* mFaceFile;
	Look mLook;
};

Style StyleOf(std::string_view theName)
{
	const bool isBold = theName.find("BOLD") != std::string_view::npos ||
		theName.find("DWARVEN") != std::string_view::npos || theName.find("HOUSEOFTERROR") != std::string_view::npos;
	Look aLook = Look::Plain;
	// The message fonts also get the dark rim: the game writes the big crowd's warning in the big
	// one in pure red straight on the lawn, and the slot machine's line in the small one in
	// yellow on the lawn, where neither colour alone reads; on their bands and panels the rim
	// falls on dark ground and does not show.
	if (theName.find("OUTLINE") != std::string_view::npos || theName == "FONT_HOUSEOFTERROR28" ||
		theName == "FONT_HOUSEOFTERROR16")
		aLook = Look::Outline;
	else if (theName.find("INSET") != std::string_view::npos)
		aLook = Look::Shadow;
	// The inset fonts label the stone buttons, whose narrowest (a message box's two) leave a
	// word such as "Cancel" little room: their letters are the narrower cut of the face.
	if (aLook == Look::Shadow && isBold)
		return { "DejaVuSansCondensed-Bold.ttf", aLook };
	return { isBold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf", aLook };
}

// A face opened at the pixel size whose line (ascender to descender) comes nearest the name's
// line height. Closes itself.
class Face
{
public:
	Face() = default;
	Face(const Face&) = delete;
	Face& operator=(const Face&) = delete;
	~Face()
	{
		if (mFace != nullptr)
			FT_Done_Face(mFace);
		if (mLibrary != nullptr)
			FT_Done_FreeType(mLibrary);
	}

	bool Open(std::string_view theName, std::string_view theFolder, std::string* theError)
	{
		const Style aStyle = StyleOf(theName);
		const int aLineHeight = NamedLineHeight(theName);
		// NOTE: the regular face's strokes at the smallest sizes are thinner than a pixel and
		// read faint in any colour; their glyphs are drawn a little heavier, on the same advances.
		mEmbolden = aStyle.mFaceFile == std::string_view("DejaVuSans.ttf") && aLineHeight <= kSmallLineHeight;
		return OpenFile(aStyle.mFaceFile, theFolder, aLineHeight, theName, theError);
	}

	// Opens theFile of theFolder at the pixel size whose line comes nearest theLineHeight.
	bool OpenFile(std::string_view theFile, std::string_view theFolder, double theLineHeight, std::string_view theUser,
		std::string* theError)
	{
		const std::string aPath = std::string(theFolder) + "/" + std::string(theFile);
		if (FT_Init_FreeType(&mLibrary) != 0)
			return Fail("cannot start FreeType for " + std::string(theUser), theError);
		if (FT_New_Face(mLibrary, aPath.c_str(), 0, &mFace) != 0)
			return Fail("cannot read the font face " + aPath + " for " + std::string(theUser) +
				" (scripts/setup installs fonts-dejavu-core and fonts-dejavu-extra)", theError);
		return SetLineHeight(theLineHeight, theError);
	}

	bool SetLineHeight(double theLineHeight, std::string* theError)
	{
		const int aUnitLine = mFace->ascender - mFace->descender;
		const int aPixels =
			std::max(6, int(std::lround(theLineHeight * mFace->units_per_EM / std::max(1, aUnitLine))));
		if (FT_Set_Pixel_Sizes(mFace, 0, FT_UInt(aPixels)) != 0)
			return Fail("cannot size the font face", theError);
		mPixels = aPixels;
		mAscent = int((mFace->size->metrics.ascender + 63) >> 6);
		mDescent = int((-mFace->size->metrics.descender + 63) >> 6);
		return true;
	}

	// Loads (and with theRender draws) a character into the face's glyph slot.
	bool Load(char theChar, bool theRender)
	{
		const bool isEmboldened = theRender && mEmbolden;
		const FT_Int32 aFlags = FT_LOAD_TARGET_NORMAL | (theRender && !isEmboldened ? FT_LOAD_RENDER : FT_LOAD_DEFAULT);
		if (FT_Load_Char(mFace, FT_ULong(static_cast<unsigned char>(theChar)), aFlags) != 0)
			return false;
		if (!isEmboldened || mFace->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
			return true;
		return FT_Outline_EmboldenXY(&mFace->glyph->outline, kEmboldenStrength, 0) == 0 &&
			FT_Render_Glyph(mFace->glyph, FT_RENDER_MODE_NORMAL) == 0;
	}

	// The kerning between two characters in 1/64 pixels, grid-fitted or not.
	long Kerning(char theLeft, char theRight, bool theFitted) const
	{
		if (!FT_HAS_KERNING(mFace))
			return 0;
		FT_Vector aKerning {};
		const FT_UInt aLeft = FT_Get_Char_Index(mFace, FT_ULong(static_cast<unsigned char>(theLeft)));
		const FT_UInt aRight = FT_Get_Char_Index(mFace, FT_ULong(static_cast<unsigned char>(theRight)));
		if (FT_Get_Kerning(mFace, aLeft, aRight, theFitted ? FT_KERNING_DEFAULT : FT_KERNING_UNFITTED, &aKerning) != 0)
			return 0;
		return long(aKerning.x);
	}

	FT_GlyphSlot Slot() const { return mFace->glyph; }
	const char* FamilyName() const { return mFace->family_name != nullptr ? mFace->family_name : "?"; }
	const char* StyleName() const { return mFace->style_name != nullptr ? mFace->style_name : "?"; }

	int mPixels = 0;
	int mAscent = 0;
	int mDescent = 0;

private:
	static bool Fail(const std::string& theText, std::string* theError)
	{
		if (theError != nullptr)
			*theError = theText;
		return false;
	}

	FT_Library mLibrary = nullptr;
	FT_Face mFace = nullptr;
	bool mEmbolden = false;
};

// A pair's kerning in whole pixels: the face's own value, rounded. (FreeType's fitted kerning
// also damps small sizes, which would set text tighter than the face asks.)
long PixelKerning(const Face& theFace, char theLeft, char theRight)
{
	return (theFace.Kerning(theLeft, theRight, false) + 32) >> 6;
}

// One character's rendered glyph: its coverage rows and where it sits against the pen.
struct Glyph
{
	char mChar;
	int mAdvance;
	int mLeft;
	int mTop;
	int mWidth;
	int mRows;
	std::vector<uint8_t> mCoverage;
	// Its cell's place in the atlas.
	int mX = 0;
	int mY = 0;
};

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

std::string Joined(const std::vector<std::string>& theItems)
{
	std::string aText;
	for (size_t i = 0; i < theItems.size(); i++)
		aText += (i == 0 ? "" : " ") + theItems[i];
	return aText;
}

std::string Rect(int theX, int theY, int theWidth, int theHeight)
{
	return "(" + std::to_string(theX) + " " + std::to_string(theY) + " " + std::to_string(theWidth) + " " +
		std::to_string(theHeight) + ")";
}

// The glyphs' colour a font's name asks for, as the descriptor writes a colour; null for white.
// The game draws these fonts in white and leaves their colour to the font (a yellow plant name, a
// green stone-button label, the credits' black words).
const char* NamedColour(std::string_view theName)
{
	if (theName.find("YELLOW") != std::string_view::npos)
		return "(1 0.85 0.2 1)";
	if (theName.find("BRIGHTGREEN") != std::string_view::npos)
		return "(0.55 1 0.35 1)";
	if (theName.find("GREEN") != std::string_view::npos)
		return "(0.3 0.82 0.25 1)";
	if (theName.find("BLACK") != std::string_view::npos)
		return "(0 0 0 1)";
	return nullptr;
}

} // namespace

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

namespace
{

// Every character of the font rendered by the face, with the cell's rise above and drop below
// the baseline that holds them all.
struct RenderedGlyphs
{
	std::vector<Glyph> mGlyphs;
	int mCellAscent = 0;
	int mCellDescent = 0;
};

bool RenderGlyphs(Face& theFace, std::string_view theName, RenderedGlyphs* theGlyphs, std::string* theError)
{
	theGlyphs->mCellAscent = theFace.mAscent;
	theGlyphs->mCellDescent = theFace.mDescent;
	for (char aChar = kFirstChar; aChar <= kLastChar; aChar++)
	{
		if (!theFace.Load(aChar, true))
		{
			*theError = "cannot render character " + std::to_string(int(aChar)) + " of " + std::string(theName);
			return false;
		}
		const FT_GlyphSlot aSlot = theFace.Slot();
		const FT_Bitmap& aBitmap = aSlot->bitmap;
		Glyph aGlyph { aChar, int((aSlot->advance.x + 32) >> 6), aSlot->bitmap_left, aSlot->bitmap_top,
			int(aBitmap.width), int(aBitmap.rows), {} };
		aGlyph.mCoverage.resize(size_t(aGlyph.mWidth) * size_t(aGlyph.mRows));
		for (int y = 0; y < aGlyph.mRows; y++)
			for (int x = 0; x < aGlyph.mWidth; x++)
				aGlyph.mCoverage[size_t(y * aGlyph.mWidth + x)] = aBitmap.buffer[y * aBitmap.pitch + x];
		theGlyphs->mCellAscent = std::max(theGlyphs->mCellAscent, aGlyph.mTop);
		theGlyphs->mCellDescent = std::max(theGlyphs->mCellDescent, aGlyph.mRows - aGlyph.mTop);
		theGlyphs->mGlyphs.push_back(std::move(aGlyph));
	}
	return true;
}

// Places the cells on shelves of theCellHeight across the atlas, the glyph's top at its rise
// above the baseline; returns the height of the block they fill.
int PlaceCells(std::vector<Glyph>& theGlyphs, int theCellHeight)
{
	int aX = 0;
	int aY = 0;
	for (Glyph& aGlyph : theGlyphs)
	{
		const int aCellWidth = aGlyph.mWidth + 2 * kMargin;
		if (aX + aCellWidth > kAtlasWidth)
		{
			aX = 0;
			aY += theCellHeight;
		}
		aGlyph.mX = aX;
		aGlyph.mY = aY;
		aX += aCellWidth;
	}
	return aY + theCellHeight;
}

// The white-on-transparent atlas of the placed glyphs; an outlined font's glyphs grown by the
// margin go again theBlockOffset lower.
std::unique_ptr<ImageLib::Image> PaintAtlas(const RenderedGlyphs& theGlyphs, Look theLook, int theBlockHeight,
	int theBlockOffset)
{
	auto anAtlas = std::make_unique<ImageLib::Image>();
	anAtlas->mWidth = kAtlasWidth;
	anAtlas->mHeight = theBlockHeight + theBlockOffset;
	const size_t aCount = size_t(anAtlas->mWidth) * size_t(anAtlas->mHeight);
	anAtlas->mBits = new uint32_t[aCount];
	std::fill_n(anAtlas->mBits, aCount, kClear);
	auto aPut = [&](int theX, int theY, uint8_t theCoverage) {
		uint32_t& aPixel = anAtlas->mBits[size_t(theY) * size_t(anAtlas->mWidth) + size_t(theX)];
		const uint32_t anAlpha = std::max<uint32_t>(aPixel >> 24, theCoverage);
		aPixel = anAlpha == 0 ? kClear : (anAlpha << 24) | 0xFFFFFFu;
	};
	for (const Glyph& aGlyph : theGlyphs.mGlyphs)
	{
		const int aLeft = aGlyph.mX + kMargin;
		const int aTop = aGlyph.mY + kMargin + theGlyphs.mCellAscent - aGlyph.mTop;
		for (int y = 0; y < aGlyph.mRows; y++)
			for (int x = 0; x < aGlyph.mWidth; x++)
			{
				const uint8_t aCoverage = aGlyph.mCoverage[size_t(y * aGlyph.mWidth + x)];
				if (aCoverage == 0)
					continue;
				aPut(aLeft + x, aTop + y, aCoverage);
				if (theLook == Look::Outline)
					for (int dy = -kMargin; dy <= kMargin; dy++)
						for (int dx = -kMargin; dx <= kMargin; dx++)
							aPut(aLeft + x + dx, theBlockOffset + aTop + y + dy, aCoverage);
			}
	}
	return anAtlas;
}

// The descriptor's definitions: the characters, their advances, cells and offsets, the grown
// cells of an outlined font, and the kerning pairs with their values.
std::string FontDefinitions(const Face& theFace, const RenderedGlyphs& theGlyphs, Look theLook, int theCellHeight,
	int theBlockOffset, bool* theKerns)
{
	std::vector<std::string> aChars, aWidths, aRects, aGrownRects, anOffsets, aPairs, aKernings;
	const int aRise = theFace.mAscent - theGlyphs.mCellAscent - kMargin;
	for (const Glyph& aGlyph : theGlyphs.mGlyphs)
	{
		const int aCellWidth = aGlyph.mWidth + 2 * kMargin;
		aChars.push_back(QuotedChar(aGlyph.mChar));
		aWidths.push_back(std::to_string(aGlyph.mAdvance));
		aRects.push_back(Rect(aGlyph.mX, aGlyph.mY, aCellWidth, theCellHeight));
		aGrownRects.push_back(Rect(aGlyph.mX, aGlyph.mY + theBlockOffset, aCellWidth, theCellHeight));
		anOffsets.push_back("(" + std::to_string(aGlyph.mLeft - kMargin) + " " + std::to_string(aRise) + ")");
	}
	// Pairs holding a quote or a backslash are left out: none of them kerns in a text face.
	auto isPlain = [](char theChar) { return theChar != '\'' && theChar != '"' && theChar != '\\'; };
	for (char aLeft = kFirstChar; aLeft <= kLastChar; aLeft++)
		for (char aRight = kFirstChar; aRight <= kLastChar; aRight++)
		{
			const long aKerning = PixelKerning(theFace, aLeft, aRight);
			if (aKerning == 0 || !isPlain(aLeft) || !isPlain(aRight))
				continue;
			aPairs.push_back(std::string("'") + aLeft + aRight + "'");
			aKernings.push_back(std::to_string(aKerning));
		}

	std::string aText;
	aText += "Define Chars (" + Joined(aChars) + ");\n";
	aText += "Define Widths (" + Joined(aWidths) + ");\n";
	aText += "Define Rects (" + Joined(aRects) + ");\n";
	aText += "Define Offsets (" + Joined(anOffsets) + ");\n";
	if (theLook == Look::Outline)
		aText += "Define GrownRects (" + Joined(aGrownRects) + ");\n";
	if (!aPairs.empty())
	{
		aText += "Define KernPairs (" + Joined(aPairs) + ");\n";
		aText += "Define KernValues (" + Joined(aKernings) + ");\n";
	}
	*theKerns = !aPairs.empty();
	return aText;
}

// The descriptor's layers: the outline or the shadow first, so that it is drawn under the
// glyphs, then the main layer in the font's named colour.
std::string FontLayers(const Face& theFace, std::string_view theName, std::string_view theImageFile, Look theLook,
	bool theKerns)
{
	std::string aText;
	auto aLayer = [&](const std::string& theLayer, const char* theRects) {
		aText += "CreateLayer " + theLayer + ";\n";
		aText += "LayerSetImage " + theLayer + " '" + std::string(theImageFile) + "';\n";
		aText += "LayerSetAscent " + theLayer + " " + std::to_string(theFace.mAscent) + ";\n";
		aText += "LayerSetHeight " + theLayer + " " + std::to_string(theFace.mAscent + theFace.mDescent) + ";\n";
		aText += "LayerSetImageMap " + theLayer + " Chars " + theRects + ";\n";
		aText += "LayerSetCharWidths " + theLayer + " Chars Widths;\n";
		aText += "LayerSetCharOffsets " + theLayer + " Chars Offsets;\n";
		if (theKerns)
			aText += "LayerSetKerningPairs " + theLayer + " KernPairs KernValues;\n";
	};
	if (theLook == Look::Outline)
	{
		aLayer("Outline", "GrownRects");
		aText += "LayerSetColorMult Outline (0 0 0 1);\n";
	}
	else if (theLook == Look::Shadow)
	{
		const std::string aDrop = std::to_string(std::max(1, NamedLineHeight(theName) / 12));
		aLayer("Shadow", "Rects");
		aText += "LayerSetColorMult Shadow (0 0 0 0.75);\n";
		aText += "LayerSetOffset Shadow (" + aDrop + " " + aDrop + ");\n";
	}
	aLayer("Main", "Rects");
	if (const char* aColour = NamedColour(theName))
		aText += "LayerSetColorMult Main " + std::string(aColour) + ";\n";
	return aText;
}

} // namespace

bool MakeFont(std::string_view theName, std::string_view theImageFile, StandInFont* theFont, std::string* theError,
	std::string_view theFaceFolder)
{
	Face aFace;
	if (!aFace.Open(theName, theFaceFolder, theError))
		return false;
	const Look aLook = StyleOf(theName).mLook;
	RenderedGlyphs aGlyphs;
	if (!RenderGlyphs(aFace, theName, &aGlyphs, theError))
		return false;

	const int aCellHeight = aGlyphs.mCellAscent + aGlyphs.mCellDescent + 2 * kMargin;
	const int aBlockHeight = PlaceCells(aGlyphs.mGlyphs, aCellHeight);
	// An outlined font keeps the grown glyphs in a second block below the plain ones.
	const int aBlockOffset = aLook == Look::Outline ? aBlockHeight : 0;

	bool aKerns = false;
	std::string aText = "# Stand-in font " + std::string(theName) + ": " + aFace.FamilyName() + " " +
		aFace.StyleName() + " at " + std::to_string(aFace.mPixels) + " pixels, white on transparent.\n";
	aText += FontDefinitions(aFace, aGlyphs, aLook, aCellHeight, aBlockOffset, &aKerns);
	aText += FontLayers(aFace, theName, theImageFile, aLook, aKerns);

	theFont->mAtlas = PaintAtlas(aGlyphs, aLook, aBlockHeight, aBlockOffset);
	theFont->mDescriptor = std::move(aText);
	return true;
}

int FaceStringWidth(std::string_view theName, std::string_view theText)
{
	Face aFace;
	if (!aFace.Open(theName, kFaceFolder, nullptr))
		return -1;
	// Each advance and each pair's kerning rounded to whole pixels, as text is set on a pixel
	// grid.
	long aWidth = 0;
	for (size_t i = 0; i < theText.size(); i++)
	{
		if (!aFace.Load(theText[i], false))
			return -1;
		aWidth += (long(aFace.Slot()->advance.x) + 32) >> 6;
		if (i + 1 < theText.size())
			aWidth += (aFace.Kerning(theText[i], theText[i + 1], false) + 32) >> 6;
	}
	return int(aWidth);
}

namespace Art
{

namespace
{

// The width of theText in whole pixels, hinted advances and kerning, as the image fonts set it.
int SetWidth(Face& theFace, std::string_view theText)
{
	int aWidth = 0;
	for (size_t i = 0; i < theText.size(); i++)
	{
		if (!theFace.Load(theText[i], false))
			continue;
		aWidth += int((theFace.Slot()->advance.x + 32) >> 6);
		if (i + 1 < theText.size())
			aWidth += int(PixelKerning(theFace, theText[i], theText[i + 1]));
	}
	return aWidth;
}

} // namespace

void DrawWords(cairo_t* theCr, std::string_view theText, double theCx, double theCy, const Words& theWords)
{
	Face aFace;
	if (theText.empty() ||
		!aFace.OpenFile(theWords.mBold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf", kFaceFolder, theWords.mHeight, theText,
			nullptr))
		return;
	const double anInner = theWords.mMaxWidth - 2.0 * theWords.mEdge;
	int aWidth = SetWidth(aFace, theText);
	if (aWidth > anInner && anInner > 0)
	{
		aFace.SetLineHeight(std::max(6.0, theWords.mHeight * anInner / aWidth), nullptr);
		aWidth = SetWidth(aFace, theText);
	}

	// The coverage of the whole line in an alpha surface, then painted through it as a mask.
	const int aPad = theWords.mEdge + 1;
	const int aLine = aFace.mAscent + aFace.mDescent;
	const int aSurfaceWidth = aWidth + 2 * aPad + 2;
	const int aSurfaceHeight = aLine + 2 * aPad + 2;
	cairo_surface_t* aMask = cairo_image_surface_create(CAIRO_FORMAT_A8, aSurfaceWidth, aSurfaceHeight);
	cairo_surface_flush(aMask);
	unsigned char* aBits = cairo_image_surface_get_data(aMask);
	const int aStride = cairo_image_surface_get_stride(aMask);
	int aPen = aPad;
	for (size_t i = 0; i < theText.size(); i++)
	{
		if (!aFace.Load(theText[i], true))
			continue;
		const FT_GlyphSlot aSlot = aFace.Slot();
		const FT_Bitmap& aBitmap = aSlot->bitmap;
		const int aLeft = aPen + aSlot->bitmap_left;
		const int aTop = aPad + aFace.mAscent - aSlot->bitmap_top;
		for (int y = 0; y < int(aBitmap.rows); y++)
			for (int x = 0; x < int(aBitmap.width); x++)
			{
				const int aX = aLeft + x;
				const int aY = aTop + y;
				if (aX < 0 || aY < 0 || aX >= aSurfaceWidth || aY >= aSurfaceHeight)
					continue;
				unsigned char& aPixel = aBits[aY * aStride + aX];
				aPixel = std::max(aPixel, aBitmap.buffer[y * aBitmap.pitch + x]);
			}
		aPen += int((aSlot->advance.x + 32) >> 6);
		if (i + 1 < theText.size())
			aPen += int(PixelKerning(aFace, theText[i], theText[i + 1]));
	}
	cairo_surface_mark_dirty(aMask);

	const double aX = std::round(theCx - aWidth / 2.0) - aPad;
	const double aY = std::round(theCy - aLine / 2.0) - aPad;
	cairo_save(theCr);
	if (theWords.mEdge > 0)
	{
		cairo_set_source_rgb(theCr, ((theWords.mEdgeRgb >> 16) & 0xFF) / 255.0, ((theWords.mEdgeRgb >> 8) & 0xFF) / 255.0,
			(theWords.mEdgeRgb & 0xFF) / 255.0);
		for (int dy = -theWords.mEdge; dy <= theWords.mEdge; dy++)
			for (int dx = -theWords.mEdge; dx <= theWords.mEdge; dx++)
				if (dx != 0 || dy != 0)
					cairo_mask_surface(theCr, aMask, aX + dx, aY + dy);
	}
	cairo_set_source_rgb(theCr, ((theWords.mRgb >> 16) & 0xFF) / 255.0, ((theWords.mRgb >> 8) & 0xFF) / 255.0,
		(theWords.mRgb & 0xFF) / 255.0);
	cairo_mask_surface(theCr, aMask, aX, aY);
	cairo_restore(theCr);
	cairo_surface_destroy(aMask);
}

namespace
{

// An image id that names a font's glyph sheet ("FONT_IMAGE_HOUSEOFTERROR28") holds that font's
// atlas as the font itself gets it, painted into the cel from its top-left corner.
void DrawFontSheet(const Cel& theCel)
{
	constexpr std::string_view kPrefix = "FONT_IMAGE_";
	if (!theCel.mName.starts_with(kPrefix))
		return;
	const std::string aFontName = "FONT_" + std::string(theCel.mName.substr(kPrefix.size()));
	StandInFont aFont;
	std::string anError;
	if (!MakeFont(aFontName, std::string(theCel.mName) + ".png", &aFont, &anError))
		return;
	const ImageLib::Image& anAtlas = *aFont.mAtlas;
	cairo_surface_t* aSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, anAtlas.mWidth, anAtlas.mHeight);
	uint8_t* aData = cairo_image_surface_get_data(aSurface);
	const int aStride = cairo_image_surface_get_stride(aSurface);
	for (int y = 0; y < anAtlas.mHeight; y++)
		for (int x = 0; x < anAtlas.mWidth; x++)
		{
			// Cairo keeps its colours multiplied by their opacity.
			const uint32_t aPixel = anAtlas.mBits[size_t(y) * size_t(anAtlas.mWidth) + size_t(x)];
			const uint32_t anAlpha = aPixel >> 24;
			uint32_t aPremultiplied = anAlpha << 24;
			for (int aShift : { 16, 8, 0 })
				aPremultiplied |= (((aPixel >> aShift) & 0xFF) * anAlpha + 127) / 255 << aShift;
			reinterpret_cast<uint32_t*>(aData + size_t(y) * size_t(aStride))[x] = aPremultiplied;
		}
	cairo_surface_mark_dirty(aSurface);
	cairo_set_source_surface(theCel.mCairo, aSurface, 0, 0);
	cairo_paint(theCel.mCairo);
	cairo_surface_destroy(aSurface);
}

constexpr Recipe kRecipes[] = {
	{ "FONT_IMAGE_*", DrawFontSheet },
};

} // namespace

std::span<const Recipe> FontRecipes()
{
	return kRecipes;
}

} // namespace Art

} // namespace TarvonStandIn
