// The stand-in reanimations: one definition file per reanimation type, made from the table of
// StandInReanimTable.cpp. A definition is its layers (tracks shown over one run of frames each,
// one after the other) and its parts (tracks shown over every frame: an image part, a text with
// its font, an attacher text, or a bare marker), every track as long as the whole definition.
#pragma once
#include "effects/ReanimationTypeList.h"

#include <span>
#include <string>
#include <vector>

namespace TarvonStandIn
{

// A type whose frame rate or length is not the default (12 fps; its layers' frames, else 1).
struct StandInReanim
{
	ReanimationType mType;
	int mFps;
	// Frames of the definition when its layers have fewer (or it has none).
	int mFrames;
};

// An animation layer: the track is shown (f 0) over mFrames frames of its own and hidden
// (f -1) elsewhere. The layers of a type follow each other in table order. A layer with a
// ground speed is a walk: the type's "_ground" track moves that many pixels per frame over it
// (the game moves a walker by that distance, times its rate, a hundredth per update).
struct StandInReanimLayer
{
	ReanimationType mType;
	const char* mLayer;
	int mFrames;
	double mGroundSpeed;
};

// A track shown over every frame. mImage names its picture "reanim/<TYPE>_<mImage>.png"
// (image id IMAGE_REANIM_<TYPE>_<mImage>); without one the track is a text (mFont and mText), an
// attacher (mText only) or a marker (neither). A part named like one of its type's layers is
// no track of its own: that layer's track shows its picture over the layer's frames.
struct StandInReanimPart
{
	ReanimationType mType;
	const char* mTrack;
	const char* mImage;
	const char* mFont;
	const char* mText;
};

// A part picture that is not one small cel: larger than the atlas takes, or several cels.
struct StandInReanimImageShape
{
	ReanimationType mType;
	const char* mImage;
	int mCelWidth;
	int mCelHeight;
	int mCols;
};

// A part placed at a point of its own instead of on the small grid, for tracks whose position
// the game reads: a pea shooter's stem carries its head, where its peas start.
struct StandInReanimPartPlace
{
	ReanimationType mType;
	const char* mTrack;
	int mX;
	int mY;
};

// A type whose parts are shown only over its layers up to mLastLayer: the layers after it are
// loose pieces that reanimations of their own play (the menu's grass, flowers and clouds), drawn
// over the whole picture, so they must not carry every part of it.
struct StandInReanimPartSpan
{
	ReanimationType mType;
	const char* mLastLayer;
};

// A part shown over frames mFrom up to (not with) mTo of its type only, at opacity mAlpha; mFrom
// equal to mTo never shows it. For the tracks a game shows now and then: a whole-screen fill, a
// window on the lawn that an opening verse looks through.
struct StandInReanimPartShown
{
	ReanimationType mType;
	const char* mTrack;
	int mFrom;
	int mTo;
	double mAlpha;
};

std::span<const StandInReanim> StandInReanims();
std::span<const StandInReanimLayer> StandInReanimLayers();
std::span<const StandInReanimPart> StandInReanimParts();
std::span<const StandInReanimImageShape> StandInReanimImageShapes();
std::span<const StandInReanimPartPlace> StandInReanimPartPlaces();
// A part that travels in a straight line from (mX0, mY0) at the first frame to (mX1, mY1) at the
// last, such as a sod roll rolling along its row.
struct StandInReanimPartPath
{
	ReanimationType mType;
	const char* mTrack;
	int mX0;
	int mY0;
	int mX1;
	int mY1;
};
std::span<const StandInReanimPartPath> StandInReanimPartPaths();
std::span<const StandInReanimPartSpan> StandInReanimPartSpans();
std::span<const StandInReanimPartShown> StandInReanimPartFrames();

// The base name of a type ("PeaShooter"), from the game's type list.
const char* ReanimName(ReanimationType theType);
// "reanim/<Name>.reanim".
std::string ReanimPath(ReanimationType theType);
// The fps and frame count a type's definition gets.
int ReanimFps(ReanimationType theType);
int ReanimFrames(ReanimationType theType);

// One picture of a definition: its path in the package without extension, its image id and size.
struct ReanimImage
{
	std::string mPath;
	std::string mId;
	int mCelWidth;
	int mCelHeight;
	int mCols;
};
// Every part picture of every type, in type order, each once.
std::vector<ReanimImage> ReanimImages();

// The definition file of a type: "fps" and "track" elements only.
std::string MakeReanimDefinition(ReanimationType theType);

} // namespace TarvonStandIn
