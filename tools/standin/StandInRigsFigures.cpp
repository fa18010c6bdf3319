// The rigs of the figures that are neither plants nor zombies: the boss, a huge machine standing
// at the right of the lawn; Revid Zuzo, the neighbour talking from the left of the screen; the
// snail of the garden; the tree of wisdom on its own screen; the mowers; and the made head that
// the face maker's zombie wears. One row per part, matched by a word of the track's name, and per
// figure the moves of the layers the game plays.
#include "tools/standin/StandInRigs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace TarvonStandIn
{

namespace
{

using RT = ReanimationType;

struct FigureRow
{
	RT mType;
	// A word of the track's own name (lower case); the first row of the type holding it places
	// the part.
	const char* mWord;
	RigPlace mPlace;
};

// The boss faces left and stands at the lawn's right edge, from x 702 where shots hit it, its feet
// on y 555 and its head under the menu and speed buttons; it reaches on past the screen's right
// edge. Its parts are the machine's at 0.7 of its size (the pictures draw them so). To spit it
// swings its head 208 pixels left onto the lawn, where the almanac's picture of it looks; its
// driver sits behind the head's glass, attached 28 right of and 84 above "Boss_head2". Revid Zuzo
// stands at the left of the screen under his pot, his bubble to his right. The snail crawls left,
// its shell on its back. The tree stands with its foot at (392, 460) on its garden, the scene
// behind it the whole screen.
constexpr FigureRow kFigureRig[] = {
	{ RT::Ririra_boss, "rv", { RigRole::Ride, 696, 310, 210, 140 } },
	{ RT::Ririra_boss, "eyeglow", { RigRole::Mark, 746, 127, 31, 21 } },
	{ RT::Ririra_boss, "mouthglow", { RigRole::Mark, 751, 179, 67, 13 } },
	{ RT::Ririra_boss, "jaw", { RigRole::Jaw, 741, 169, 91, 31 } },
	{ RT::Ririra_boss, "head2", { RigRole::Head, 758, 174, 42, 15 } },
	{ RT::Ririra_boss, "head", { RigRole::Head, 738, 84, 126, 105 } },
	{ RT::Ririra_boss, "neck", { RigRole::Neck, 772, 180, 42, 104 } },
	{ RT::Ririra_boss, "thumb", { RigRole::Hand, 702, 374, 21, 28 } },
	{ RT::Ririra_boss, "hand", { RigRole::Hand, 710, 376, 56, 56 } },
	{ RT::Ririra_boss, "innerarm", { RigRole::InnerArm, 736, 272, 39, 133 } },
	// The far leg steps ahead of the near one, so that its foot, which the game shows worn, stands
	// on the screen.
	{ RT::Ririra_boss, "innerleg_foot", { RigRole::Foot, 712, 520, 63, 35 } },
	{ RT::Ririra_boss, "foot", { RigRole::Foot, 752, 520, 63, 35 } },
	{ RT::Ririra_boss, "innerleg", { RigRole::InnerLeg, 735, 418, 36, 105 } },
	{ RT::Ririra_boss, "outerleg", { RigRole::OuterLeg, 771, 418, 39, 105 } },
	{ RT::Ririra_boss, "body2", { RigRole::Body, 764, 389, 105, 49 } },
	{ RT::Ririra_boss, "body", { RigRole::Body, 752, 278, 126, 126 } },
	{ RT::Ririra_boss, "", { RigRole::Neutral, 766, 306, 70, 70 } },
	// The blink is the picture of his closed eyes that a second reanimation of him, attached to
	// his head, shows at the head's corner. Whatever he hands is attached to his hand and drawn
	// at its own place on the screen, so the hand's picture is as large as the way down to it.
	{ RT::CrazyZuzo, "blink", { RigRole::Mark, 0, 0, 150, 100 } },
	{ RT::CrazyZuzo, "handinghand", { RigRole::Hand, 24, 0, 200, 480 } },
	{ RT::CrazyZuzo, "mouth", { RigRole::Mouth, 140, 212, 72, 36 } },
	{ RT::CrazyZuzo, "eye", { RigRole::Mark, 148, 150, 66, 36 } },
	{ RT::CrazyZuzo, "pot", { RigRole::HeadGear, 52, 36, 204, 90 } },
	{ RT::CrazyZuzo, "head", { RigRole::Head, 70, 90, 170, 180 } },
	{ RT::CrazyZuzo, "body", { RigRole::Body, 26, 250, 250, 350 } },
	{ RT::CrazyZuzo, "", { RigRole::Neutral, 80, 300, 100, 100 } },
	{ RT::Stinky, "eyes", { RigRole::Mark, 0, 0, 26, 32 } },
	{ RT::Stinky, "turn", { RigRole::Whole, 0, 0, 76, 56 } },
	{ RT::Stinky, "shell", { RigRole::Whole, 22, 4, 50, 46 } },
	{ RT::Stinky, "body", { RigRole::Body, 0, 28, 76, 26 } },
	{ RT::Stinky, "", { RigRole::Neutral, 10, 10, 40, 40 } },
	{ RT::TreeOfWisdom, "bg", { RigRole::Backdrop, 0, 0, 800, 600 } },
	{ RT::TreeOfWisdom, "grass", { RigRole::Backdrop, 0, 440, 800, 160 } },
	{ RT::TreeOfWisdom, "overlay", { RigRole::Backdrop, 560, 0, 240, 200 } },
	{ RT::TreeOfWisdom, "tree", { RigRole::Growth, 272, 150, 240, 310 } },
	{ RT::TreeOfWisdom, "bunch", { RigRole::Growth, 292, 168, 96, 80 } },
	{ RT::TreeOfWisdom, "leaf", { RigRole::Growth, 420, 196, 64, 52 } },
	{ RT::TreeOfWisdom, "", { RigRole::Growth, 330, 250, 100, 100 } },
	// The mowers keep the place and size their body always had: the board sets them off the
	// lawn by its own offsets.
	{ RT::VoveMower, "", { RigRole::Machine, 0, 0, 56, 44 } },
	{ RT::PoolCleaner, "", { RigRole::Machine, 0, 0, 32, 34 } },
	{ RT::RoofCleaner, "", { RigRole::Machine, 0, 0, 32, 34 } },
	// The made head of the face maker is worn over the plain zombie's own head (38 x 36, looking
	// left): these places are against that head's corner (WornHeadCorner), so every part lies
	// on the head it replaces. The parts' pictures are round shapes kept square in their cels.
	{ RT::ghoulmask_ririra_head, "jaw", { RigRole::Jaw, 7, 22, 18, 10 } },
	// The back of the skull, behind the eyes.
	{ RT::ghoulmask_ririra_head, "head2", { RigRole::Head, 26, 8, 12, 20 } },
	{ RT::ghoulmask_ririra_head, "head", { RigRole::Head, 0, 0, 38, 36 } },
	{ RT::ghoulmask_ririra_head, "hats", { RigRole::HeadGear, 9, 0, 20, 16 } },
	{ RT::ghoulmask_ririra_head, "eyewear", { RigRole::FaceWear, 4, 8, 24, 14 } },
	{ RT::ghoulmask_ririra_head, "facialhair", { RigRole::FaceWear, 6, 22, 20, 14 } },
	{ RT::ghoulmask_ririra_head, "hair", { RigRole::FaceWear, 8, 0, 22, 12 } },
	{ RT::ghoulmask_ririra_head, "accessories", { RigRole::Mark, 23, 19, 14, 14 } },
	{ RT::ghoulmask_ririra_head, "tidbits", { RigRole::Mark, 18, 2, 12, 12 } },
	{ RT::ghoulmask_ririra_head, "", { RigRole::Neutral, 6, 6, 26, 24 } },
};

// Every part's outline ("hats_03_line") shows one shared picture, a ring of this size centred on
// its part.
constexpr int kWornLineSize = 16;

// The game wears the made head on the plain zombie's "anim_head1" track, moved 20 left and 1 up
// and turned 0.2 radians (anticlockwise on the screen), against the body's first frame.
constexpr double kWornShiftX = -20.0;
constexpr double kWornShiftY = -1.0;
constexpr double kWornTurn = 0.2;

// The tree's foot, round which it grows.
constexpr double kTreeFootX = 392.0;
constexpr double kTreeFootY = 460.0;

bool Has(std::string_view theText, std::string_view theWord)
{
	return theText.find(theWord) != std::string_view::npos;
}

double Wave(double thePhase)
{
	return std::sin(thePhase * 2.0 * M_PI);
}

// Up and back down once over the layer.
double Arch(double thePhase)
{
	return std::sin(thePhase * M_PI);
}

double Ease(double thePhase)
{
	return 0.5 - 0.5 * std::cos(std::clamp(thePhase, 0.0, 1.0) * M_PI);
}

// The number at the end of a layer's name ("anim_stomp_4" gives 4), 0 without one.
int LayerNumber(std::string_view theLayer)
{
	const size_t aLast = theLayer.find_last_not_of("0123456789");
	if (aLast == std::string_view::npos || aLast + 1 == theLayer.size())
		return 0;
	return std::atoi(std::string(theLayer.substr(aLast + 1)).c_str());
}

bool IsBossHead(RigRole theRole)
{
	return theRole == RigRole::Head || theRole == RigRole::Jaw || theRole == RigRole::Mark;
}

// How far the boss's head is lowered (0 standing, 1 down on the lawn) at a moment of a layer.
double BossLowered(std::string_view theLayer, double thePhase)
{
	if (Has(theLayer, "head_enter"))
		return Ease(thePhase);
	if (Has(theLayer, "head_leave"))
		return 1.0 - Ease(thePhase);
	return Has(theLayer, "head_") ? 1.0 : 0.0;
}

RigPose BossPose(std::string_view theTrack, RigRole theRole, std::string_view theLayer, double thePhase)
{
	const double aLowered = BossLowered(theLayer, thePhase);
	const bool isUpper = IsBossHead(theRole) || theRole == RigRole::Body || theRole == RigRole::Neck ||
		theRole == RigRole::Hand || theRole == RigRole::InnerArm || theRole == RigRole::Ride;
	RigPose aPose { 0.0, 0.0, 0.0 };
	// Lowering the head: the head swings 208 left and 23 down onto the lawn, the neck half that
	// between it and the body, the body leans.
	if (IsBossHead(theRole))
		aPose = { -208.0 * aLowered, 23.0 * aLowered, 0.0 };
	else if (theRole == RigRole::Neck)
		aPose = { -100.0 * aLowered, 14.0 * aLowered, 0.0 };
	else if (theRole == RigRole::Body && !Has(theTrack, "body2"))
		aPose = { -17.0 * aLowered, 11.0 * aLowered, 0.0 };
	else if (theRole == RigRole::Hand)
		aPose = { -14.0 * aLowered, 28.0 * aLowered, 0.0 };
	const double anArch = Arch(thePhase);
	const int aRow = LayerNumber(theLayer);
	if (Has(theLayer, "head_attack"))
	{
		// A nod towards the row it spits at, the jaw dropping; the head stays right of the shovel.
		if (IsBossHead(theRole))
			aPose.mY += (aRow - 2) * 20.0 * anArch + (theRole == RigRole::Jaw ? 12.0 * anArch : 0.0);
	}
	else if (Has(theLayer, "head_"))
	{
		if (Has(theLayer, "idle") && IsBossHead(theRole))
			aPose.mY += 3.0 * Wave(thePhase);
	}
	else if (Has(theLayer, "idle") || Has(theLayer, "drive"))
	{
		if (isUpper)
			aPose.mY += (IsBossHead(theRole) ? 3.0 : 1.5) * Wave(thePhase);
	}
	else if (Has(theLayer, "bungee") || Has(theLayer, "rv"))
	{
		// The back arm lifts what it holds over the lawn.
		if (theRole == RigRole::InnerArm || theRole == RigRole::Ride)
			aPose.mY -= (Has(theLayer, "rv") ? 110.0 : 80.0) * anArch;
	}
	else if (Has(theLayer, "enter"))
	{
		// It rises into its place from below, clear of the buttons above it.
		aPose.mY += 40.0 * (1.0 - thePhase) * (1.0 - thePhase);
	}
	else if (Has(theLayer, "spawn"))
	{
		// The front hand reaches out over the row it drops a zombie in.
		if (theRole == RigRole::Hand)
			aPose = { aPose.mX - 60.0 * anArch, aPose.mY + (30.0 + (aRow - 3) * 24.0) * anArch, 0.0 };
		else if (theRole == RigRole::Body)
			aPose.mX -= 8.0 * anArch;
	}
	else if (Has(theLayer, "stomp"))
	{
		// The front leg lifts and stamps down, the body rocking back.
		if (Has(theTrack, "outerleg"))
			aPose = { -20.0 * anArch, -70.0 * anArch, 0.0 };
		else if (isUpper)
			aPose.mY -= 12.0 * anArch;
	}
	else if (Has(theLayer, "laugh"))
	{
		if (IsBossHead(theRole))
			aPose.mY += 4.0 * Wave(2.0 * thePhase) + (theRole == RigRole::Jaw ? 8.0 * std::fabs(Wave(2.0 * thePhase)) : 0.0);
	}
	else if (Has(theLayer, "death"))
	{
		// It sinks and tips over backwards, the head last.
		const double aFall = thePhase * thePhase;
		if (isUpper)
			aPose = { aPose.mX + 60.0 * aFall, aPose.mY + 240.0 * aFall, 24.0 * aFall };
		else
			aPose = { 20.0 * aFall, 80.0 * aFall, 0.0 };
	}
	return aPose;
}

RigPose ZuzoPose(RigRole theRole, std::string_view theLayer, double thePhase)
{
	const bool isHead = theRole == RigRole::Head || theRole == RigRole::Mark || theRole == RigRole::HeadGear ||
		theRole == RigRole::Mouth;
	RigPose aPose { 0.0, 0.0, 0.0 };
	if (Has(theLayer, "enterup"))
		aPose.mY = 420.0 * (1.0 - Ease(thePhase));
	else if (Has(theLayer, "enter"))
		aPose.mX = -320.0 * (1.0 - Ease(thePhase));
	else if (Has(theLayer, "leave"))
		aPose.mX = -320.0 * Ease(thePhase);
	else if (Has(theLayer, "grab"))
	{
		// Snatched from above: a jerk, then up and off the top of the screen, kicking.
		aPose.mY = -40.0 * Arch(std::min(1.0, thePhase * 4.0)) - 720.0 * Ease((thePhase - 0.2) / 0.8);
		aPose.mX = 6.0 * Wave(4.0 * thePhase);
	}
	else if (Has(theLayer, "crazy"))
	{
		// He shakes all over, his head most.
		aPose.mX = (isHead ? 10.0 : 6.0) * Wave(3.0 * thePhase);
		aPose.mY = isHead ? 4.0 * Wave(3.0 * thePhase + 0.25) : 0.0;
	}
	else if (Has(theLayer, "talk") || Has(theLayer, "blah"))
	{
		// Talking: his head nods with each word and his mouth opens and closes.
		const double aWords = Has(theLayer, "small") ? 2.0 : Has(theLayer, "blah") ? 4.0 : 3.0;
		const double aBeat = std::fabs(Wave(aWords * thePhase / 2.0));
		if (isHead)
			aPose.mY = 4.0 * aBeat;
		if (theRole == RigRole::Mouth)
			aPose.mScale = 1.0 + 0.7 * aBeat;
	}
	else if (Has(theLayer, "idle"))
		aPose.mY = (isHead ? 2.5 : 1.0) * Wave(thePhase);
	return aPose;
}

RigPose SnailPose(RigRole theRole, std::string_view theLayer, double thePhase)
{
	const bool isBody = theRole == RigRole::Body || theRole == RigRole::Mark;
	// Into its shell: the body and the eyes slide under it.
	const double anIn = Has(theLayer, "anim_in") ? Ease(thePhase)
		: Has(theLayer, "anim_out")             ? 1.0 - Ease(thePhase)
		: Has(theLayer, "sleep")                ? 1.0
												: 0.0;
	RigPose aPose { 0.0, 0.0, 0.0 };
	if (isBody)
		aPose = { 26.0 * anIn, 6.0 * anIn, 0.0 };
	if (Has(theLayer, "crawl"))
	{
		// The foot ripples forward and the eye stalks bob with it.
		if (theRole == RigRole::Body)
			aPose.mX -= 2.0 * Wave(thePhase);
		else if (theRole == RigRole::Mark)
			aPose = { aPose.mX - 3.0 * Wave(thePhase), aPose.mY + 1.5 * Wave(thePhase + 0.25), 0.0 };
		else
			aPose.mY -= 1.5 * std::fabs(Wave(thePhase));
	}
	else if (Has(theLayer, "idle"))
	{
		if (theRole == RigRole::Mark)
			aPose.mY += 2.0 * Wave(thePhase);
	}
	else if (Has(theLayer, "sleep"))
	{
		// Breathing in its shell.
		if (theRole == RigRole::Whole)
			aPose.mY += 1.0 * Wave(thePhase);
	}
	else if (Has(theLayer, "turn"))
		aPose.mY -= 3.0 * Arch(thePhase);
	return aPose;
}

// The tree's size at a height in feet: it grows quickly over its first twelve feet, then slowly.
double TreeScale(int theHeight)
{
	const int aHeight = std::max(0, theHeight);
	if (aHeight <= 12)
		return 0.55 + 0.45 * aHeight / 12.0;
	return 1.0 + 0.1 * std::min(aHeight - 12, 39) / 39.0;
}

RigPose TreePose(RigRole theRole, const RigPlace& thePlace, std::string_view theLayer, double thePhase)
{
	if (theRole != RigRole::Growth)
		return { 0.0, 0.0, 0.0 };
	// Each growth layer grows the tree from the height before to its own, springing past it a
	// little; its parts scale round the tree's foot.
	const int aHeight = LayerNumber(theLayer);
	const double aFrom = TreeScale(aHeight - 1);
	const double aTo = TreeScale(aHeight);
	const double aScale = aFrom + (aTo - aFrom) * Ease(thePhase * 1.25) + 0.02 * Arch(thePhase);
	return { (aScale - 1.0) * (thePlace.mX - kTreeFootX), (aScale - 1.0) * (thePlace.mY - kTreeFootY), 0.0, aScale };
}

RigPose MachinePose(std::string_view theLayer, double thePhase)
{
	// The engine shakes the running machine: a bounce on its wheels and a rock.
	const double aRate = Has(theLayer, "tricked") || Has(theLayer, "souped") ? 2.0 : 1.0;
	if (Has(theLayer, "suck"))
		return { 1.5 * Wave(3.0 * thePhase), 0.0, 0.0 };
	// Afloat, it bobs on the water and rolls with it.
	if (Has(theLayer, "water"))
		return { 0.0, 2.0 * Wave(thePhase), 3.0 * Wave(thePhase + 0.25) };
	return { 0.0, -1.5 * std::fabs(Wave(aRate * thePhase)), 2.0 * Wave(aRate * thePhase) };
}

// The corner of the plain zombie's head picture at the body's first frame, where the game places
// what it attaches to that head: the head track's place and its pose at the start of the first
// layer.
std::pair<double, double> WornHeadCorner()
{
	const RigPlace aHead = PlaceOfPart(RT::Ririra, "anim_head1");
	RigMotion aMotion = RigMotion::Still;
	for (const StandInReanimLayer& aLayer : StandInReanimLayers())
		if (aLayer.mType == RT::Ririra)
		{
			aMotion = MotionOfLayer(aLayer.mLayer);
			break;
		}
	const RigPose aPose = PoseAt(RigFamily::Zombie, aHead.mRole, aMotion, 0.0);
	return { aHead.mX + aPose.mX, aHead.mY + aPose.mY };
}

// A made head's part is placed (thePlace) where it is to be seen on the zombie. Its track stands
// where the game's shift and turn bring it to that place, turned back by as much, so that it is
// drawn there upright: the track is the inverse of the wearing applied to the place.
RigPose WornHeadPose(const RigPlace& thePlace)
{
	const auto [aCornerX, aCornerY] = WornHeadCorner();
	const double aSeenX = thePlace.mX - std::round(aCornerX) + aCornerX - kWornShiftX;
	const double aSeenY = thePlace.mY - std::round(aCornerY) + aCornerY - kWornShiftY;
	const double c = std::cos(kWornTurn);
	const double s = std::sin(kWornTurn);
	return { c * aSeenX - s * aSeenY - thePlace.mX, s * aSeenX + c * aSeenY - thePlace.mY, kWornTurn * 180.0 / M_PI };
}

} // namespace

bool IsFigureType(ReanimationType theType)
{
	return std::any_of(std::begin(kFigureRig), std::end(kFigureRig),
		[theType](const FigureRow& theRow) { return theRow.mType == theType; });
}

RigPlace FigurePlace(ReanimationType theType, std::string_view theTrack)
{
	const std::string aName = RigWords(theType, theTrack);
	if (theType == RT::ghoulmask_ririra_head && aName.ends_with("_line"))
	{
		RigPlace aPlace = FigurePlace(theType, theTrack.substr(0, theTrack.size() - 5));
		aPlace.mX += (aPlace.mWidth - kWornLineSize) / 2;
		aPlace.mY += (aPlace.mHeight - kWornLineSize) / 2;
		aPlace.mWidth = kWornLineSize;
		aPlace.mHeight = kWornLineSize;
		return aPlace;
	}
	for (const FigureRow& aRow : kFigureRig)
		if (aRow.mType == theType && Has(aName, aRow.mWord))
		{
			RigPlace aPlace = aRow.mPlace;
			if (theType == RT::ghoulmask_ririra_head)
			{
				const auto [aCornerX, aCornerY] = WornHeadCorner();
				aPlace.mX += static_cast<int>(std::round(aCornerX));
				aPlace.mY += static_cast<int>(std::round(aCornerY));
			}
			return aPlace;
		}
	return { RigRole::Neutral, 0, 0, 0, 0 };
}

bool IsFigureShownInLayer(ReanimationType theType, std::string_view theTrack, std::string_view theLayer)
{
	const std::string aName = RigWords(theType, theTrack);
	const std::string aLayer = RigWords(theType, theLayer);
	switch (theType)
	{
	case RT::Ririra_boss:
		// The van only while it is thrown.
		return !Has(aName, "rv") || Has(aLayer, "rv");
	case RT::CrazyZuzo:
		// A blink shows his closed eyes alone; his hand only while he hands something over.
		return !Has(aLayer, "blink") && (!Has(aName, "handinghand") || Has(aLayer, "handing"));
	case RT::Stinky:
		// Asleep, its eyes are drawn in with it.
		return !Has(aName, "eyes") || !Has(aLayer, "sleep");
	default:
		return true;
	}
}

RigPose FigurePoseAt(ReanimationType theType, std::string_view theTrack, const RigPlace& thePlace,
	std::string_view theLayer, double thePhase)
{
	const std::string aName = RigWords(theType, theTrack);
	const std::string aLayer = RigWords(theType, theLayer);
	switch (theType)
	{
	case RT::Ririra_boss:
		return BossPose(aName, thePlace.mRole, aLayer, thePhase);
	case RT::CrazyZuzo:
		return ZuzoPose(thePlace.mRole, aLayer, thePhase);
	case RT::Stinky:
		return SnailPose(thePlace.mRole, aLayer, thePhase);
	case RT::TreeOfWisdom:
		return TreePose(thePlace.mRole, thePlace, aLayer, thePhase);
	case RT::ghoulmask_ririra_head:
		// It moves with the body's head; the head's own layers stand still.
		return WornHeadPose(thePlace);
	default:
		return thePlace.mRole == RigRole::Machine ? MachinePose(aLayer, thePhase) : RigPose { 0.0, 0.0, 0.0 };
	}
}

} // namespace TarvonStandIn
