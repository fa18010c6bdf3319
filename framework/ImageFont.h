// The bitmap font: FontData, the shared contents of one font descriptor (layers of glyphs cut
// from images, with metrics, colours, tags and draw orders) or of the older image-plus-widths
// form, and ImageFont, a font over that data that picks its layers by point size, scale and
// tags, measures text and draws it layer by layer through ordered buckets.
#pragma once
#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Color.h"
#include "framework/DescParser.h"
#include "framework/Font.h"
#include "framework/SharedImage.h"
#include "framework/TRect.h"

namespace Vorla
{

class FontData;
class Image;
class VorlaAppBase;

// One character of a layer.
class CharData
{
public:
	// Source rectangle of the glyph in the layer image.
	TRect<int> mImageRect;
	TPoint<int> mOffset;
	// Extra advance when the given character follows this one.
	std::map<char32_t, int> mKerningOffsets;
	int mWidth = 0;
	int mOrder = 0;

	// The kerning offset for theNext, 0 when there is none.
	int GetKerningOffset(char32_t theNext) const;
};

class FontLayer
{
public:
	FontData* mFontData = nullptr;
	// Upper-cased tags that must all be set on a font for the layer to be used.
	std::vector<std::string> mRequiredTags;
	// Upper-cased tags none of which may be set.
	std::vector<std::string> mExcludedTags;
	std::map<char32_t, CharData> mCharDataMap;
	Color mColorMult = Color::White;
	Color mColorAdd = Color(0, 0, 0, 0);
	SharedImageRef mImage;
	// -1 keeps the drawing context's mode.
	int mDrawMode = -1;
	TPoint<int> mOffset;
	int mSpacing = 0;
	int mMinPointSize = -1;
	// -1: no upper limit.
	int mMaxPointSize = -1;
	// The point size the image is drawn for; 0 scales by the font's scale alone.
	int mPointSize = 0;
	int mAscent = 0;
	int mAscentPadding = 0;
	// 0 uses mDefaultHeight.
	int mHeight = 0;
	int mDefaultHeight = 0;
	int mLineSpacingOffset = 0;
	int mBaseOrder = 0;

	explicit FontLayer(FontData* theFontData);
	// Copies every setting and character and takes another reference to the same image.
	FontLayer(const FontLayer& theFontLayer);
	FontLayer& operator=(const FontLayer&) = delete;

	// The character's entry, made empty when missing. Only the descriptor commands use it.
	CharData& GetCharData(char32_t theChar);
	// The character's entry, or null; measuring and drawing look up through this and never add.
	const CharData* FindCharData(char32_t theChar) const;
	// The image the characters are cut from, or null.
	Image* GetImage() const;
};

typedef std::list<FontLayer> FontLayerList;
typedef std::map<std::string, FontLayer*> FontLayerMap;

// The parsed contents of one font file, shared by every font made from it and counted.
class FontData : public DescParser
{
public:
	bool mInitialized = false;
	std::atomic<int32_t> mRefCount { 0 };
	// Reports errors, loads shared images and owns new images; null until a load.
	VorlaAppBase* mApp = nullptr;
	int mDefaultPointSize = 0;
	// Substitutions applied before a character is looked up.
	std::map<char32_t, char32_t> mCharMap;
	// In creation order, which is the layer order everywhere.
	FontLayerList mFontLayerList;
	// Upper-cased name to its layer in the list.
	FontLayerMap mFontLayerMap;
	std::string mSourceFile;
	std::string mFontErrorHeader;

	FontData();
	~FontData() override;

	// Shows "Font Descriptor Error in <file>" and the text, with the line when one is being
	// handled, through the application's popup. Always false; silent without an application.
	bool Error(const std::string& theError) override;
	// One command of the descriptor; false stops the load.
	bool HandleCommand(const ListDataElement& theParams) override;

	void Ref();
	// Deletes the data when the last reference goes.
	void DeRef();

	// Loads a descriptor file once; false only when already loaded. mInitialized tells success.
	bool Load(VorlaAppBase* theApp, const std::string& theFontDescFileName);
	// One layer cut from theImage (not owned) by the widths file below the resource folder.
	bool LoadLegacy(Image* theFontImage, const std::string& theFontDescFileName);

	// A token naming a layer, looked up upper-cased; "Undefined Layer" when missing.
	bool DataToLayer(DataElement* theSource, FontLayer** theFontLayer);
	// A packed colour token (alpha 0 reads as 255) or a list of four fractions of 255.
	bool GetColorFromDataElement(DataElement* theElement, Color& theColor);

	// The application that makes images for this data: its own, else the global one.
	VorlaAppBase* GetImageApp() const;

private:
	// The argument forms of the commands; each reports nothing itself.
	static bool DataToName(DataElement* theSource, std::string* theName);
	static bool DataToPlainInt(DataElement* theSource, int* theInt);
	bool DataToRectList(DataElement* theSource, std::vector<std::vector<int>>* theRects, bool* allRects);
	// A new default layer under theName (upper-cased); a name in use is reported and kept.
	FontLayer* AddLayer(const std::string& theName, const FontLayer* theSource);

	bool CmdDefine(const ElementVector& theArgs);
	bool CmdCreateHorzSpanRectList(const ElementVector& theArgs);
	bool CmdSetDefaultPointSize(const ElementVector& theArgs);
	bool CmdSetCharMap(const ElementVector& theArgs);
	bool CmdCreateLayer(const ElementVector& theArgs);
	bool CmdCreateLayerFrom(const ElementVector& theArgs);
	bool CmdLayerRequireTags(const ElementVector& theArgs);
	bool CmdLayerExcludeTags(const ElementVector& theArgs);
	bool CmdLayerPointRange(const ElementVector& theArgs);
	bool CmdLayerSetPointSize(const ElementVector& theArgs);
	bool CmdLayerSetHeight(const ElementVector& theArgs);
	bool CmdLayerSetImage(const ElementVector& theArgs);
	bool CmdLayerSetDrawMode(const ElementVector& theArgs);
	bool CmdLayerSetColorMult(const ElementVector& theArgs);
	bool CmdLayerSetColorAdd(const ElementVector& theArgs);
	bool CmdLayerSetAscent(const ElementVector& theArgs);
	bool CmdLayerSetAscentPadding(const ElementVector& theArgs);
	bool CmdLayerSetLineSpacingOffset(const ElementVector& theArgs);
	bool CmdLayerSetOffset(const ElementVector& theArgs);
	bool CmdLayerSetCharWidths(const ElementVector& theArgs);
	bool CmdLayerSetSpacing(const ElementVector& theArgs);
	bool CmdLayerSetImageMap(const ElementVector& theArgs);
	bool CmdLayerSetCharOffsets(const ElementVector& theArgs);
	bool CmdLayerSetKerningPairs(const ElementVector& theArgs);
	bool CmdLayerSetBaseOrder(const ElementVector& theArgs);
	bool CmdLayerSetCharOrders(const ElementVector& theArgs);
	bool CmdLayerSetExInfo(const ElementVector& theArgs);

	// The shared forms: a layer and one integer stored in a field; a layer and a tag list; a
	// layer, a character list and a list of values of the same length.
	bool LayerIntCommand(const ElementVector& theArgs, int FontLayer::*theField);
	bool LayerTagsCommand(const ElementVector& theArgs, std::vector<std::string> FontLayer::*theTags);
	bool LayerColorCommand(const ElementVector& theArgs, Color FontLayer::*theField);
	bool LayerAndLists(const ElementVector& theArgs, FontLayer** theLayer, std::vector<std::string>* theChars,
		DataElement** theValues);

	struct CommandEntry
	{
		const char* mName;
		// -1: any number.
		int mNumParams;
		bool (FontData::*mHandler)(const ElementVector& theArgs);
	};
	static const CommandEntry kCommands[];
};

// The code point of a text holding exactly one well-formed UTF-8 sequence; 0 otherwise.
char32_t UTF8CharToUTF32Char(std::string_view theString);

// One layer in use by a font: its base layer and the image its glyphs are drawn from.
class ActiveFontLayer
{
public:
	FontLayer* mBaseFontLayer = nullptr;
	// The layer's own image, or a scaled copy owned here; null when the layer has none.
	Image* mScaledImage = nullptr;
	bool mOwnsImage = false;
	std::map<char32_t, TRect<int>> mScaledCharImageRects;

	ActiveFontLayer() = default;
	// An owned image is copied, so that each copy owns its own; a borrowed one is shared.
	ActiveFontLayer(const ActiveFontLayer& theActiveFontLayer);
	ActiveFontLayer& operator=(const ActiveFontLayer&) = delete;
	virtual ~ActiveFontLayer();
};

typedef std::list<ActiveFontLayer> ActiveFontLayerList;

// One queued glyph of a string draw.
struct RenderCommand
{
	Image* mImage = nullptr;
	TPoint<int> mDest;
	TRect<int> mSrc;
	int mMode = -1;
	Color mColor;
	RenderCommand* mNext = nullptr;
};

// Held for the whole of every ImageFont string draw; the command pool and buckets are shared.
// NOTE: not recursive; nothing called while drawing may draw text with an ImageFont.
extern std::mutex gRenderCritSec;

// A string about to be drawn, as gDrawStringHook sees it: the context and font that draw it,
// its text and colour, and the glyph cells of all its layers together, in the pixels of the
// context's destination image.
struct DrawnString
{
	Graphics* mGraphics;
	const _Font* mFont;
	std::string_view mText;
	Color mColor;
	TRect<int> mBounds;
};

// A hook for tests, like gGL and gDrawTriFunc: when set, it is called with every string an image
// font draws (ImageFont::DrawStringEx) and every string the effect library draws through a
// matrix, just before the glyphs reach the context; false leaves the string undrawn, with its
// measures and drawn areas as they would be. It lets a test find each text on the screen. Null
// in the program. NOTE: called in the middle of a string's drawing; it must not draw text, and the
// text it is shown lives only as long as the call.
using DrawStringHook = bool (*)(const DrawnString& theString);
extern DrawStringHook gDrawStringHook;

class ImageFont : public _Font
{
public:
	static constexpr int kRenderCommandPoolSize = 4096;
	static constexpr int kRenderBucketCount = 256;

	FontData* mFontData = nullptr;
	int mPointSize = 0;
	// Upper-cased.
	std::vector<std::string> mTagVector;
	bool mActiveListValid = false;
	ActiveFontLayerList mActiveLayerList;
	double mScale = 1.0;
	// Scaled glyph images get white colour channels (alpha kept).
	bool mForceScaledImagesWhite = false;

	ImageFont(VorlaAppBase* theVorlaApp, const std::string& theFontDescFileName);
	// The older form: an image (not owned) and a widths file.
	ImageFont(Image* theFontImage, const std::string& theFontDescFileName);
	// One layer over the image with no characters.
	explicit ImageFont(Image* theFontImage);
	ImageFont(const ImageFont& theImageFont);
	ImageFont& operator=(const ImageFont&) = delete;
	~ImageFont() override;

	int StringWidth(std::string_view theString) override;
	int CharWidth(char32_t theChar) override;
	int CharWidthKern(char32_t theChar, char32_t thePrevChar) override;
	void DrawString(Graphics* g, int theX, int theY, std::string_view theString, const Color& theColor,
		const TRect<int>& theClipRect) override;
	_Font* Duplicate() override;

	// Rebuilds the active layers and the metrics from the data, point size, scale and tags.
	virtual void GenerateActiveFontLayers();
	// Draws one line; fills theDrawnAreas with the glyph rectangles and theWidth with its
	// advance when given.
	virtual void DrawStringEx(Graphics* g, int theX, int theY, std::string_view theString, const Color& theColor,
		std::list<TRect<int>>* theDrawnAreas, int* theWidth);
	virtual void SetPointSize(int thePointSize);
	virtual int GetPointSize();
	virtual void SetScale(double theScale);
	virtual int GetDefaultPointSize();
	virtual bool AddTag(const std::string& theTagName);
	virtual bool RemoveTag(const std::string& theTagName);
	virtual bool HasTag(const std::string& theTagName);
	// The descriptor's Define of that name as text; empty when there is none.
	virtual std::string GetDefine(const std::string& theName);
	// Regenerates stale active layers.
	virtual void Prepare();

	char32_t GetMappedChar(char32_t theChar);

private:
	// Fills one active layer for its base layer, scaling its glyphs by theRatio (num / den)
	// unless noScaling is set.
	void BuildActiveLayer(ActiveFontLayer& theActiveLayer, bool noScaling, double theNum, double theDen);
	void AddLayerMetrics(const FontLayer& theLayer, double theRatio, bool isFirst);
	bool LayerIsActive(const FontLayer& theLayer) const;
};

} // namespace Vorla
