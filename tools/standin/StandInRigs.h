// The rigs of the stand-in figures: where each part of a plant or a zombie sits in its figure,
// how big its picture is, and how the part moves in each kind of layer. A part's place follows
// from its name and role (a stem, a head, an arm, a cone), never from its index in the table.
//
// Figure space is the reanimation's own: a plant's origin is its cell's top-left corner, its
// cell 80 x 100, its base on kPlantFloorY; a zombie's feet stand on kZombieFeetY, the row line
// where the game draws it (it walks left, so its face looks left). The other figures (the boss,
// Revid Zuzo, the snail, the tree, the mowers and the face maker's made head) are placed in the
// space the game draws them in: the boss and Revid Zuzo on the screen itself, the tree on its
// garden's screen, the made head on the plain zombie's head, through the shift and turn the game
// wears it with.
#pragma once
#include "effects/ReanimationTypeList.h"
#include "tools/standin/StandInReanim.h"

#include <span>
#include <string>
#include <string_view>

namespace TarvonStandIn
{

constexpr int kPlantCellWidth = 80;
constexpr int kPlantCellHeight = 100;
constexpr int kPlantFloorY = 82;
constexpr int kZombieFeetY = 120;

enum class RigFamily
{
	Plant,
	Zombie,
	// The boss, Revid Zuzo, the snail, the tree, the mowers and the made head: one rig each.
	Figure,
	Other
};

enum class RigRole
{
	// A part with no role of its own: a neutral place inside the figure's box.
	Neutral,
	// A plant drawn as one picture (its body), standing on the floor line.
	Whole,
	Stem,
	Head,
	// A mark on a plant's body or head: an eye, a glow, a light.
	Mark,
	// A zombie's trunk and the pieces worn on it (tie, a shirt's front).
	Body,
	ZombieHead,
	// Hair, moustache, glasses: on the zombie's face.
	FaceWear,
	// Cone, bucket, helmet, hat: on top of the zombie's head.
	HeadGear,
	ArmUpper,
	ArmLower,
	Hand,
	InnerArm,
	OuterLeg,
	InnerLeg,
	Foot,
	// A door, a newspaper, a ladder: held in front of the body.
	Shield,
	// A pole, a flag, a stick: held up beside the body.
	Pole,
	// A balloon: high above the head.
	Balloon,
	// A tube, a machine or an animal the zombie rides: round the legs.
	Ride,
	Tongue,
	// The figures': a jaw that drops, a neck between body and head, a mouth that talks, the
	// scene behind a figure (it never moves), a tree's trunk, crown and leaves (they grow), and a
	// machine's body.
	Jaw,
	Neck,
	Mouth,
	Backdrop,
	Growth,
	Machine
};

// A part's place (its picture's top-left corner) and picture size in figure space.
struct RigPlace
{
	RigRole mRole;
	int mX;
	int mY;
	int mWidth;
	int mHeight;
};

// How a layer moves the parts, from the layer's name.
enum class RigMotion
{
	Idle,
	Walk,
	Eat,
	Shoot,
	Die,
	// A body rolling along the ground (a bowled nut) and a part spinning on its own (a hat's
	// propeller): each part turns round its own middle, whole turns over the layer.
	Roll,
	Spin,
	// Layers whose look the game sets itself (faces, openings, loose pieces): no motion.
	Still
};

// A part's offset and turn (degrees, clockwise, round its picture's top-left corner) at a moment.
struct RigPose
{
	double mX;
	double mY;
	double mAngle;
	// A growing tree's parts scale round their picture's top-left corner.
	double mScale = 1.0;
};

RigFamily FamilyOfType(ReanimationType theType);
RigMotion MotionOfLayer(std::string_view theLayer);
// A layer that plays a plant's head on its own (over the body's stem).
bool IsHeadLayer(std::string_view theLayer);

// The place of theTrack of theType. Tracks the game reads a position from keep the place the
// table gives them (StandInReanimPartPlaces).
RigPlace PlaceOfPart(ReanimationType theType, std::string_view theTrack);
// Whether a plant of theType is drawn as one picture, its body, with no stem or head of its own.
bool IsOnePicture(ReanimationType theType);
// The place of a part of the table. A plant's layer named "anim_idle" says nothing of what its
// picture shows, so a plant's layer picture is placed by its picture's name ("HEAD", "BODY"):
// the nut's body where its body stands, the sunflower's head on its stem.
RigPlace PlaceOfTablePart(const StandInReanimPart& thePart);
// The part of theType whose picture is theImage ("BODY"), or null.
const StandInReanimPart* PartOfImage(ReanimationType theType, std::string_view theImage);

// The parts a figure has beyond the table's: a zombie's two legs.
std::span<const StandInReanimPart> RigExtraParts();

// Where a part of theRole stands at thePhase (0 to 1 over its layer) of a theMotion layer.
RigPose PoseAt(RigFamily theFamily, RigRole theRole, RigMotion theMotion, double thePhase);
// Where a part placed at thePlace stands at thePhase of a Roll or Spin layer: turned clockwise
// round its picture's middle, by whole turns over the layer so that the loop meets its start.
RigPose TurnAt(const RigPlace& thePlace, RigMotion theMotion, double thePhase);
// A track's name in lower case without the figure's own name in front ("Melonpult_body" gives
// "body"), so that only the part's own words place it.
std::string RigWords(ReanimationType theType, std::string_view theTrack);

// The figures' rigs (StandInRigsFigures.cpp): whether theType is one, the place of a part, and
// whether a part is shown over a layer.
bool IsFigureType(ReanimationType theType);
RigPlace FigurePlace(ReanimationType theType, std::string_view theTrack);
bool IsFigureShownInLayer(ReanimationType theType, std::string_view theTrack, std::string_view theLayer);
// Where theTrack of a figure (RigFamily::Figure) of theType, placed at thePlace, stands at
// thePhase of its layer theLayer: each figure moves by the layers the game plays on it.
RigPose FigurePoseAt(ReanimationType theType, std::string_view theTrack, const RigPlace& thePlace,
	std::string_view theLayer, double thePhase);
// Whether theTrack of theType is shown over theLayer: most parts over every layer, a few only
// over their own (a swimmer's water) or never.
bool IsShownInLayer(ReanimationType theType, std::string_view theTrack, std::string_view theLayer);
// Whether theTrack of theType keeps its table place and never moves: the tracks whose position
// the game reads for its rules (where a shot starts, the walk's ground).
bool IsPinned(ReanimationType theType, std::string_view theTrack);

} // namespace TarvonStandIn
