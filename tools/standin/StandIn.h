// The stand-in data set: an original, plainly placeholder set of every image, sound and font
// of the game's resource list (generated shapes, colours, tones and fonts rendered from a
// free face), with the resource list and properties files, packed into one scrambled main.pak. The
// program can start and be tested end to end on it. The output depends on the id list alone.
#pragma once
#include "framework/ImageLib.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TarvonStandIn
{

enum class ResourceKind
{
	Image,
	Sound,
	Font
};

// One id of the resource list: its number, name (also the resource id), kind and group.
struct ResourceEntry
{
	int mId;
	std::string_view mName;
	ResourceKind mKind;
	std::string_view mGroup;
};

// The game's resource ids in id order, from the game's id list.
const std::vector<ResourceEntry>& GameResources();
// The groups of theResources in the order of their first id.
std::vector<std::string_view> GroupsInOrder(const std::vector<ResourceEntry>& theResources);

// Where each resource lives inside the package.
std::string ImagePath(std::string_view theName);
// Without extension: the sound manager tries ".wav" first.
std::string SoundPath(std::string_view theName);
std::string FontPath(std::string_view theName);
std::string FontImagePath(std::string_view theName);

// ---- Images ----

// The cel size and cel grid of an image; the image is mCols x mRows cels.
struct ImageShape
{
	const char* mId;
	int mCelWidth;
	int mCelHeight;
	int mRows;
	int mCols;
	// Every pixel's opacity, for pictures drawn over others.
	int mAlpha = 255;
	// A frame drawn over another picture: each cel only a kHollowBorder-pixel border, opaque, in
	// its fill colour, the inside transparent and no label.
	bool mHollow = false;
};

constexpr int kHollowBorder = 6;

// The images with a shape of their own.
std::span<const ImageShape> ImageShapes();
// The shape of an image: its row of the table, else one 60 x 60 cel.
const ImageShape& ShapeOf(std::string_view theName);

// The stand-in image of an image id: per cel a colour taken from the name, a frame, a shape
// and the name (with the cel's index on cel images) in the pixel font.
std::unique_ptr<ImageLib::Image> MakeImage(std::string_view theName);
// The same picture in a shape given by the caller.
std::unique_ptr<ImageLib::Image> MakeImage(std::string_view theName, const ImageShape& theShape);
// The fill colour of a cel of the labelled box, 0xAARRGGBB.
uint32_t CelColor(std::string_view theName, int theCel);
// Writes the name (and on cel images the cel's index) across every cel of a picture, as on the
// labelled box.
void AddLabels(ImageLib::Image& theImage, std::string_view theName, const ImageShape& theShape);

// How the set's pictures are made: drawn by their recipes (tools/standin/art), a picture without
// one the labelled box; or every picture the flat labelled box, whose one fill colour per cel
// tells a test reading the screen which picture lies where; and with the names written over the
// drawn pictures, for finding an id on the screen.
struct PictureOptions
{
	bool mFlat = false;
	bool mLabels = false;
};

// The picture of an image id in theShape as theOptions ask, with the shape's alpha rule.
std::unique_ptr<ImageLib::Image> MakePicture(std::string_view theName, const ImageShape& theShape,
	const PictureOptions& theOptions);

// ---- Fonts ----

// The free faces the fonts are rendered from, read at generation time only (Debian's
// fonts-dejavu-core and fonts-dejavu-extra); the program loads only the generated image fonts.
inline constexpr std::string_view kFaceFolder = "/usr/share/fonts/truetype/dejavu";

// One generated image font: its atlas of anti-aliased glyphs, white on transparent, and the
// descriptor that cuts it into characters with the face's advances and kerning.
struct StandInFont
{
	std::unique_ptr<ImageLib::Image> mAtlas;
	std::string mDescriptor;
};

// The line height a font's name asks for: its first number, or 12 when there is none or it is
// above 36.
int NamedLineHeight(std::string_view theName);
// Renders the font theName from its face in theFaceFolder, the atlas named theImageFile in the
// descriptor. False with the reason in *theError when the face cannot be read.
bool MakeFont(std::string_view theName, std::string_view theImageFile, StandInFont* theFont, std::string* theError,
	std::string_view theFaceFolder = kFaceFolder);
// The width the face itself gives theText at the font's size: the sum of its advances and its
// pairs' kerning, each in whole pixels; -1 when the face cannot be read.
int FaceStringWidth(std::string_view theName, std::string_view theText);
// The width the stand-in pictures set words written into them in: theText theHeight pixels high
// in the bold or the regular face, not shrunk to fit; -1 when the face cannot be read.
int PictureWordsWidth(std::string_view theText, double theHeight, bool theBold);

// ---- Text files ----

// "properties/resources.xml": every group in id order, every id in its group.
std::string MakeResourceManifest(const std::vector<ResourceEntry>& theResources);
// A properties document holding only a comment.
std::string MakeEmptyProperties(std::string_view theComment);
// "properties/partner.xml": the settings key, so the settings store is used.
std::string MakePartnerProperties();

// ---- The set ----

// Writes theFolder/main.pak holding the whole set for theResources. False with *theError on
// failure.
bool WriteStandInSet(const std::string& theFolder, const std::vector<ResourceEntry>& theResources,
	const PictureOptions& theOptions, std::string* theError);
// The drawn set of the game's resource ids.
bool WriteStandInSet(const std::string& theFolder, std::string* theError);
bool WriteStandInSet(const std::string& theFolder, const PictureOptions& theOptions, std::string* theError);

// The program: tarvon_standin [--flat] [--labels] <folder>. 0 on success, 1 on failure, 2 on a
// wrong call.
int StandInMain(int argc, char** argv);

} // namespace TarvonStandIn
