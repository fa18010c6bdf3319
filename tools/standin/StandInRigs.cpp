// The rig table of the stand-in figures: one row per kind of part, matched by a word of the
// track's name, giving the part's role, place and picture size in its figure; the plants' body
// sizes by kind; and the poses each role takes in each kind of layer.
#include "tools/standin/StandInRigs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace TarvonStandIn
{

namespace
{

using RT = ReanimationType;

// A row of a family's rig: the first row whose word the track's name holds (case ignored) places
// the part.
struct RigRow
{
	const char* mWord;
	RigPlace mPlace;
};

// Plants face right and stand in their cell. A stem's picture reaches from the head down to the
// floor line with the leaves at its foot; the head sits on it. Rows with a size of 0 take the
// kind's body size (kPlantBodies).
constexpr RigRow kPlantRig[] = {
	// The spike rock's two big spikes, which the game takes away one by one as it is worn down.
	{ "bigspike2", { RigRole::Mark, 16, 44, 14, 20 } },
	{ "bigspike3", { RigRole::Mark, 48, 44, 14, 20 } },
	// The fruit a pult throws is the projectile's picture too: it keeps its own size and waits
	// in the basket.
	{ "melon", { RigRole::Mark, 20, 0, 0, 0 } },
	{ "kernal", { RigRole::Mark, 20, 0, 0, 0 } },
	{ "butter", { RigRole::Mark, 20, 0, 0, 0 } },
	{ "cob", { RigRole::Mark, 20, 0, 0, 0 } },
	{ "stem", { RigRole::Stem, 10, 38, 56, 44 } },
	{ "face", { RigRole::Head, 12, 2, 54, 44 } },
	{ "head", { RigRole::Head, 12, 2, 54, 44 } },
	{ "waterline", { RigRole::Mark, 0, 70, 80, 12 } },
	{ "glow", { RigRole::Mark, 30, 44, 20, 14 } },
	{ "light", { RigRole::Mark, 34, 40, 12, 12 } },
	{ "eye", { RigRole::Mark, 24, 40, 32, 20 } },
	{ "", { RigRole::Whole, 0, 0, 0, 0 } },
};

// Zombies walk left: the face looks left, the arms reach forward (left) from the shoulder at
// about (40, 56), the hips are at y 86 and the feet on kZombieFeetY.
constexpr RigRow kZombieRig[] = {
	// The head the game swaps in for space-age glasses is a head, not a pair of glasses.
	{ "head_sunglasses", { RigRole::ZombieHead, 22, 16, 38, 36 } },
	// The propeller turning over the balloon zombie's hat.
	{ "propeller", { RigRole::HeadGear, 26, -8, 34, 12 } },
	{ "tongue", { RigRole::Tongue, 24, 44, 8, 6 } },
	{ "flag", { RigRole::Pole, 64, 0, 14, 96 } },
	{ "pole", { RigRole::Pole, 66, 4, 8, 110 } },
	{ "pickaxe", { RigRole::Pole, 60, 20, 24, 40 } },
	// The pogo stick: its handlebar in the hands, its shaft, and its spring with the foot pegs.
	{ "stickhands", { RigRole::Pole, 28, 58, 30, 8 } },
	{ "stick2", { RigRole::Pole, 34, 100, 22, 20 } },
	{ "stick", { RigRole::Pole, 40, 60, 10, 60 } },
	{ "rope", { RigRole::Pole, 70, 0, 6, 60 } },
	{ "screendoor_hand", { RigRole::Hand, 8, 70, 10, 10 } },
	// The inner arm that holds the door is an arm: the flag zombie shows it, door-less, in place
	// of its usual inner arm.
	{ "innerarm_screendoor", { RigRole::InnerArm, 12, 54, 26, 9 } },
	{ "screendoor", { RigRole::Shield, 4, 44, 36, 62 } },
	{ "paper", { RigRole::Shield, 8, 50, 32, 30 } },
	{ "ladder", { RigRole::Shield, 2, 30, 34, 84 } },
	{ "jackbox_box", { RigRole::Shield, 6, 62, 26, 26 } },
	{ "balloon", { RigRole::Balloon, 26, -40, 40, 50 } },
	{ "duckytube", { RigRole::Ride, 16, 78, 64, 24 } },
	{ "whitewater", { RigRole::Ride, 8, 104, 76, 16 } },
	// The ice machine: its tank the driver sits in, and its low front with the scraper.
	{ "zamboni_1", { RigRole::Ride, 30, 44, 66, 70 } },
	{ "zamboni_2", { RigRole::Ride, 0, 80, 60, 38 } },
	{ "zamboni", { RigRole::Ride, 0, 40, 96, 80 } },
	{ "bobsled", { RigRole::Ride, 0, 84, 100, 36 } },
	{ "dolphin", { RigRole::Ride, 4, 84, 84, 30 } },
	{ "catapult", { RigRole::Ride, 0, 50, 100, 70 } },
	{ "siding", { RigRole::Ride, 0, 50, 100, 70 } },
	{ "basketball", { RigRole::Neutral, 70, 0, 22, 22 } },
	{ "hand", { RigRole::Hand, 4, 66, 11, 11 } },
	{ "arm_lower", { RigRole::ArmLower, 14, 64, 16, 9 } },
	{ "arm_upper", { RigRole::ArmUpper, 26, 58, 16, 10 } },
	// The far arm, behind the body, reaches forward a little above the near one.
	{ "innerarm", { RigRole::InnerArm, 12, 54, 26, 9 } },
	{ "arm", { RigRole::ArmUpper, 22, 58, 20, 10 } },
	{ "foot", { RigRole::Foot, 34, 112, 22, 8 } },
	{ "innerleg", { RigRole::InnerLeg, 50, 86, 13, 34 } },
	{ "leg", { RigRole::OuterLeg, 40, 86, 13, 34 } },
	{ "cone", { RigRole::HeadGear, 28, -2, 32, 26 } },
	{ "bucket", { RigRole::HeadGear, 24, 2, 38, 24 } },
	{ "helmet", { RigRole::HeadGear, 22, 6, 42, 26 } },
	{ "hat", { RigRole::HeadGear, 24, 4, 38, 18 } },
	{ "snorkle", { RigRole::HeadGear, 20, 18, 40, 20 } },
	// A beard is no hair on the head.
	{ "facialhair", { RigRole::FaceWear, 22, 40, 18, 8 } },
	{ "hair", { RigRole::FaceWear, 30, 12, 30, 10 } },
	{ "mustache", { RigRole::FaceWear, 20, 38, 16, 5 } },
	{ "chops", { RigRole::FaceWear, 38, 30, 12, 14 } },
	{ "glasses", { RigRole::FaceWear, 18, 26, 26, 8 } },
	{ "eyewear", { RigRole::FaceWear, 18, 26, 26, 8 } },
	{ "imp", { RigRole::ZombieHead, 62, 24, 24, 24 } },
	// The second head track is the jaw under the head's mouth, which a sick zombie hides.
	{ "head2", { RigRole::ZombieHead, 24, 40, 30, 14 } },
	{ "head", { RigRole::ZombieHead, 22, 16, 38, 36 } },
	{ "tie", { RigRole::Body, 38, 54, 8, 26 } },
	{ "body", { RigRole::Body, 30, 50, 38, 40 } },
	{ "", { RigRole::Neutral, 30, 50, 30, 30 } },
};

// A plant drawn as one picture: its size, centred on its cell and standing on the floor line.
struct PlantBody
{
	RT mType;
	int mWidth;
	int mHeight;
};

constexpr PlantBody kPlantBodies[] = {
	{ RT::Wallnut, 58, 66 },
	{ RT::Tallnut, 60, 80 },
	{ RT::Lilypad, 76, 22 },
	{ RT::Caltrop, 74, 18 },
	{ RT::SpikeRock, 76, 22 },
	{ RT::Puffshroom, 40, 40 },
	{ RT::SunShroom, 46, 46 },
	{ RT::SeaShroom, 44, 44 },
	{ RT::PotatoMine, 56, 40 },
	{ RT::Pumpkin, 80, 56 },
	// The cob cannon stands on its cell and the next.
	{ RT::CobCannon, 156, 56 },
	{ RT::Garlic, 54, 56 },
	{ RT::Coffeebean, 36, 40 },
	{ RT::Pot, 60, 36 },
	{ RT::Gravebuster, 66, 50 },
	{ RT::Tanglekelp, 60, 50 },
	{ RT::Cattail, 70, 70 },
	{ RT::Squash, 62, 62 },
	{ RT::Torchwood, 56, 72 },
	{ RT::Umbrellaleaf, 76, 60 },
	{ RT::Imitater, 56, 60 },
};
constexpr int kPlantBodyWidth = 64;
constexpr int kPlantBodyHeight = 66;

// The plants' reanimation types (the game's plant table names them; this tool does not link it).
// The burning pea is a shot, not a plant: it keeps its own part places.
constexpr RT kPlantTypes[] = { RT::PeaShooterSingle, RT::Wallnut, RT::Lilypad, RT::SunFlower, RT::CherryBomb,
	RT::Squash, RT::DoomShroom, RT::SnowPea, RT::PeaShooter, RT::SunShroom, RT::Tallnut, RT::Fumeshroom,
	RT::Puffshroom, RT::Hypnoshroom, RT::Chomper, RT::PotatoMine, RT::Caltrop, RT::SpikeRock, RT::ThreePeater,
	RT::Marigold, RT::IceShroom, RT::Jalapeno, RT::ScaredyShroom, RT::Pumpkin, RT::Plantern, RT::Torchwood,
	RT::SplitPea, RT::SeaShroom, RT::Blover, RT::Pot, RT::Cactus, RT::Tanglekelp, RT::Starfruit, RT::Gravebuster,
	RT::Magnetshroom, RT::Cabbagepult, RT::Cornpult, RT::Melonpult, RT::Coffeebean, RT::Umbrellaleaf,
	RT::GatlingPea, RT::Cattail, RT::GloomShroom, RT::CobCannon, RT::Garlic, RT::GoldMagnet, RT::WinterMelon,
	RT::TwinSunflower, RT::Imitater };

// Zombies are the "Ririra" figures but the boss, its pieces and the loose hand.
constexpr RT kNotZombies[] = { RT::Ririra_boss, RT::Ririra_boss_iceball, RT::Ririra_boss_fireball,
	RT::Ririra_Boss_driver, RT::Ririra_hand, RT::Ririra_FlagPole, RT::Ririra_surprise };

// The tracks the rig adds: every walking zombie's two legs, a stem under the heads of the plants
// whose table gives them none, so that they stand on the floor, and a body for the water plants
// whose only part is their water line and for the pults whose only part is what they throw.
constexpr StandInReanimPart kExtraParts[] = {
	{ RT::ThreePeater, "ThreePeater_stem", "STEM", nullptr, nullptr },
	{ RT::Tanglekelp, "Tanglekelp_body", "BODY", nullptr, nullptr },
	{ RT::SeaShroom, "SeaShroom_body", "BODY", nullptr, nullptr },
	{ RT::Cattail, "Cattail_body", "BODY", nullptr, nullptr },
	{ RT::Cornpult, "Cornpult_body", "BODY", nullptr, nullptr },
	{ RT::Melonpult, "Melonpult_body", "BODY", nullptr, nullptr },
	{ RT::WinterMelon, "WinterMelon_body", "BODY", nullptr, nullptr },
	{ RT::CobCannon, "CobCannon_body", "BODY", nullptr, nullptr },
	{ RT::TwinSunflower, "TwinSunflower_stem", "STEM", nullptr, nullptr },
	{ RT::Ririra, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_football, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra_football, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_paper, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra_paper, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_disco, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra_disco, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_polevaulter, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra_polevaulter, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_balloon, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra_balloon, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_imp, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra_imp, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_digger, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra_digger, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_dolphinrider, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra_dolphinrider, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_pogo, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra_pogo, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_backup, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra_backup, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_jackbox, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra_jackbox, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_snorkle, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra_snorkle, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_ladder, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra_ladder, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_yeti, "Ririra_outerleg", "OUTERLEG", nullptr, nullptr },
	{ RT::Ririra_yeti, "Ririra_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_gargantuar, "Ririra_gargantuar_innerleg", "INNERLEG", nullptr, nullptr },
	{ RT::Ririra_gargantuar, "Ririra_gargantuar_outerleg", "OUTERLEG", nullptr, nullptr },
	// The snail's shell and eye stalks over its body; Revid Zuzo's closed eyes, which his blink
	// layer shows.
	{ RT::Stinky, "Stinky_shell", "SHELL", nullptr, nullptr },
	{ RT::Stinky, "Stinky_eyes", "EYES", nullptr, nullptr },
	{ RT::CrazyZuzo, "anim_blink", "BLINK", nullptr, nullptr },
};

// Parts a figure shows only over some of its layers (those whose name holds mLayer), or never
// (null): the water round a swimmer, and the plain zombie's newspaper, whose place the game reads
// where a newspaper falls but which the plain zombie does not carry. A solo part's layers show
// it alone: the balloon zombie's propeller, which a reanimation of its own plays on the hat, and
// the nuts' lids.
struct LayerBoundPart
{
	RT mType;
	const char* mWord;
	const char* mLayer;
	bool mIsSolo = false;
};

constexpr LayerBoundPart kLayerBoundParts[] = {
	{ RT::Ririra, "whitewater", "swim" },
	{ RT::Ririra, "paper_paper", nullptr },
	{ RT::Ririra, "mustache", nullptr },
	{ RT::Ririra_snorkle, "whitewater", "swim" },
	{ RT::Ririra_dolphinrider, "whitewater", "swim" },
	{ RT::Ririra_balloon, "propeller", "propeller", true },
	// A nut's blink, a reanimation of the nut on its face, shows the closed lids alone: the whole
	// nut it would draw again would hide the cracked one under it.
	{ RT::Wallnut, "blink", "blink", true },
	{ RT::Tallnut, "blink", "blink", true },
};

// The tracks whose position the game reads for its own rules: they keep their table place and
// never move, so where a shot starts or what a zombie carries stays where it was.
constexpr const char* kPinnedTracks[] = { "anim_stem", "_ground" };

std::string Lower(std::string_view theText)
{
	std::string aText(theText);
	for (char& aChar : aText)
		aChar = static_cast<char>(std::tolower(static_cast<unsigned char>(aChar)));
	return aText;
}

bool HasPart(RT theType, std::string_view theWord)
{
	for (const StandInReanimPart& aPart : StandInReanimParts())
		if (aPart.mType == theType && Lower(aPart.mTrack).find(theWord) != std::string::npos)
			return true;
	for (const StandInReanimPart& aPart : kExtraParts)
		if (aPart.mType == theType && Lower(aPart.mTrack).find(theWord) != std::string::npos)
			return true;
	return false;
}

RigPlace PlantBodyPlace(RT theType)
{
	int aWidth = kPlantBodyWidth;
	int aHeight = kPlantBodyHeight;
	for (const PlantBody& aBody : kPlantBodies)
		if (aBody.mType == theType)
		{
			aWidth = aBody.mWidth;
			aHeight = aBody.mHeight;
		}
	const int aLeft = aWidth > kPlantCellWidth ? 2 : (kPlantCellWidth - aWidth) / 2;
	return { RigRole::Whole, aLeft, kPlantFloorY - aHeight, aWidth, aHeight };
}

// The number at the end of a name right after theWord ("anim_face2" gives 2 after "face"), 1
// without one: "head_sing2", the second of a head's looks, is no second head.
int TrailingNumber(std::string_view theName, std::string_view theWord)
{
	const size_t aLast = theName.find_last_not_of("0123456789");
	if (aLast == std::string_view::npos || aLast + 1 == theName.size() ||
		!theName.substr(0, aLast + 1).ends_with(theWord))
		return 1;
	return std::max(1, std::atoi(std::string(theName.substr(aLast + 1)).c_str()));
}

} // namespace

bool IsOnePicture(RT theType)
{
	return std::any_of(std::begin(kPlantBodies), std::end(kPlantBodies),
		[theType](const PlantBody& theBody) { return theBody.mType == theType; });
}

std::string RigWords(RT theType, std::string_view theTrack)
{
	std::string aName = Lower(theTrack);
	for (const std::string& aFront : { Lower(ReanimName(theType)) + "_", std::string("ririra_") })
		if (aName.rfind(aFront, 0) == 0)
		{
			aName.erase(0, aFront.size());
			break;
		}
	return aName;
}

namespace
{

RigPlace PlantPlace(RT theType, std::string_view theTrack)
{
	const std::string aName = RigWords(theType, theTrack);
	for (const RigRow& aRow : kPlantRig)
	{
		if (aName.find(aRow.mWord) == std::string::npos)
			continue;
		RigPlace aPlace = aRow.mPlace;
		// A plant drawn as one picture wears its face as its whole body, stem or not.
		if (aPlace.mRole == RigRole::Head && (!HasPart(theType, "stem") || IsOnePicture(theType)))
			return PlantBodyPlace(theType);
		if (aPlace.mRole == RigRole::Head)
		{
			// Several heads on one stem: the first above, the others beside and below it.
			const int aHead = TrailingNumber(aName, aRow.mWord);
			const bool isThree = theType == RT::ThreePeater;
			if (isThree || aHead > 1)
			{
				aPlace.mWidth = 40;
				aPlace.mHeight = 36;
				constexpr int kX[] = { 22, 0, 40 };
				constexpr int kY[] = { 0, 18, 18 };
				const int anIndex = isThree ? std::min(aHead, 3) - 1 : (aHead == 2 ? 1 : 2);
				aPlace.mX = kX[anIndex];
				aPlace.mY = kY[anIndex];
			}
			return aPlace;
		}
		if (aPlace.mRole == RigRole::Whole)
			return PlantBodyPlace(theType);
		if (aPlace.mRole == RigRole::Mark && aPlace.mWidth > 0 && !HasPart(theType, "body"))
			return PlantBodyPlace(theType);
		return aPlace;
	}
	return PlantBodyPlace(theType);
}

// "Ririra_polevaulter_innerarm" is an inner arm, not a pole.
RigPlace ZombiePlace(RT theType, std::string_view theTrack)
{
	std::string aName = RigWords(theType, theTrack);
	// A part named by a number alone after the figure's name ("Ririra_zamboni_1", its picture
	// "1_damage1") is placed by the figure's word with that number ("zamboni_1").
	if (!aName.empty() && std::isdigit(static_cast<unsigned char>(aName[0])))
		aName = RigWords(RT::Ririra, ReanimName(theType)) + "_" + aName;
	for (const RigRow& aRow : kZombieRig)
		if (aName.find(aRow.mWord) != std::string::npos)
			return aRow.mPlace;
	return kZombieRig[std::size(kZombieRig) - 1].mPlace;
}

double Wave(double thePhase)
{
	return std::sin(thePhase * 2.0 * M_PI);
}

bool IsUpperBody(RigRole theRole)
{
	switch (theRole)
	{
	case RigRole::Body: case RigRole::ZombieHead: case RigRole::FaceWear: case RigRole::HeadGear:
	case RigRole::ArmUpper: case RigRole::ArmLower: case RigRole::Hand: case RigRole::InnerArm:
	case RigRole::Shield: case RigRole::Pole: case RigRole::Tongue: case RigRole::Neutral:
		return true;
	default:
		return false;
	}
}

bool IsHeadPiece(RigRole theRole)
{
	return theRole == RigRole::ZombieHead || theRole == RigRole::FaceWear || theRole == RigRole::HeadGear ||
		theRole == RigRole::Tongue;
}

bool IsArm(RigRole theRole)
{
	return theRole == RigRole::ArmUpper || theRole == RigRole::ArmLower || theRole == RigRole::Hand;
}

RigPose PlantPose(RigRole theRole, RigMotion theMotion, double thePhase)
{
	const double aWave = Wave(thePhase);
	const double aKick = (1.0 - thePhase) * (1.0 - thePhase);
	switch (theMotion)
	{
	case RigMotion::Idle:
		if (theRole == RigRole::Head)
			return { 1.5 * aWave, 1.5 * Wave(thePhase + 0.25), 0.0 };
		return { 1.5 * aWave, 0.0, 0.0 };
	case RigMotion::Shoot:
		// The head (or the whole plant) kicks back at the layer's first frame, when the game
		// fires, and comes forward again over the layer.
		if (theRole == RigRole::Head)
			return { -6.0 * aKick, 0.0, 0.0 };
		return { -3.0 * aKick, 0.0, 0.0 };
	case RigMotion::Eat:
		return { 2.0 * aWave, -3.0 * std::fabs(aWave), 0.0 };
	case RigMotion::Die:
		return { 0.0, 0.0, 0.0 };
	case RigMotion::Walk:
		return { 0.0, -4.0 * std::fabs(aWave), 0.0 };
	// Turning parts are turned by TurnAt, round their own middle.
	case RigMotion::Roll:
	case RigMotion::Spin:
	case RigMotion::Still:
		break;
	}
	return { 0.0, 0.0, 0.0 };
}

RigPose ZombiePose(RigRole theRole, RigMotion theMotion, double thePhase)
{
	const double aWave = Wave(thePhase);
	switch (theMotion)
	{
	case RigMotion::Walk:
	{
		// Two steps a cycle: the legs swing against each other, the body bobs at each step.
		const double aBob = -2.0 * std::fabs(aWave);
		if (theRole == RigRole::OuterLeg)
			return { 0.0, 0.0, 16.0 * aWave };
		if (theRole == RigRole::InnerLeg)
			return { 0.0, 0.0, -16.0 * aWave };
		if (IsArm(theRole))
			return { 3.0 * aWave, aBob, 0.0 };
		if (IsUpperBody(theRole))
			return { 0.0, aBob, 0.0 };
		return { 0.0, 0.0, 0.0 };
	}
	case RigMotion::Idle:
		if (IsHeadPiece(theRole))
			return { 0.0, 1.5 * aWave, 0.0 };
		if (IsUpperBody(theRole))
			return { 0.0, 0.8 * aWave, 0.0 };
		return { 0.0, 0.0, 0.0 };
	case RigMotion::Eat:
		// The head dips into the bite and the arm works at the plant.
		if (IsHeadPiece(theRole))
			return { -2.0 * std::fabs(aWave), 3.0 * std::fabs(aWave), 0.0 };
		if (IsArm(theRole))
			return { -3.0 * aWave, 5.0 * aWave, 0.0 };
		return { 0.0, 0.0, 0.0 };
	case RigMotion::Shoot:
		if (IsArm(theRole))
			return { -6.0 * (1.0 - thePhase), -4.0 * (1.0 - thePhase), 0.0 };
		return { 0.0, 0.0, 0.0 };
	case RigMotion::Die:
		// The figure falls backwards: the upper body drops and tips over the standing legs.
		if (IsUpperBody(theRole) || theRole == RigRole::Balloon)
			return { 30.0 * thePhase, 44.0 * thePhase * thePhase, 50.0 * thePhase };
		if (theRole == RigRole::OuterLeg || theRole == RigRole::InnerLeg)
			return { 0.0, 0.0, 30.0 * thePhase };
		return { 0.0, 0.0, 0.0 };
	// Turning parts are turned by TurnAt, round their own middle.
	case RigMotion::Roll:
	case RigMotion::Spin:
	case RigMotion::Still:
		break;
	}
	return { 0.0, 0.0, 0.0 };
}

} // namespace

RigFamily FamilyOfType(ReanimationType theType)
{
	if (std::find(std::begin(kPlantTypes), std::end(kPlantTypes), theType) != std::end(kPlantTypes))
		return RigFamily::Plant;
	if (IsFigureType(theType))
		return RigFamily::Figure;
	if (std::find(std::begin(kNotZombies), std::end(kNotZombies), theType) != std::end(kNotZombies))
		return RigFamily::Other;
	const std::string aName = Lower(ReanimName(theType));
	return aName.rfind("ririra", 0) == 0 || theType == RT::VoveMoweredRirira ? RigFamily::Zombie : RigFamily::Other;
}

RigMotion MotionOfLayer(std::string_view theLayer)
{
	const std::string aName = Lower(theLayer);
	struct Word
	{
		const char* mWord;
		RigMotion mMotion;
	};
	static constexpr Word kWords[] = {
		{ "walk", RigMotion::Walk }, { "run", RigMotion::Walk }, { "swim", RigMotion::Walk },
		{ "rolling", RigMotion::Roll }, { "propeller", RigMotion::Spin }, { "drive", RigMotion::Walk }, { "eat", RigMotion::Eat },
		{ "bite", RigMotion::Eat }, { "chew", RigMotion::Eat }, { "shoot", RigMotion::Shoot },
		{ "attack", RigMotion::Shoot }, { "death", RigMotion::Die }, { "idle", RigMotion::Idle },
		{ "sleep", RigMotion::Idle },
	};
	for (const Word& aWord : kWords)
		if (aName.find(aWord.mWord) != std::string::npos)
			return aWord.mMotion;
	return RigMotion::Still;
}

bool IsHeadLayer(std::string_view theLayer)
{
	const std::string aName = Lower(theLayer);
	return aName.find("head") != std::string::npos || aName.find("shooting") != std::string::npos ||
		aName.find("blink") != std::string::npos || aName.find("splitpea") != std::string::npos;
}

RigPlace PlaceOfPart(ReanimationType theType, std::string_view theTrack)
{
	switch (FamilyOfType(theType))
	{
	case RigFamily::Plant:
		return PlantPlace(theType, theTrack);
	case RigFamily::Zombie:
		return ZombiePlace(theType, theTrack);
	case RigFamily::Figure:
		return FigurePlace(theType, theTrack);
	case RigFamily::Other:
		break;
	}
	return { RigRole::Neutral, 0, 0, 0, 0 };
}

RigPlace PlaceOfTablePart(const StandInReanimPart& thePart)
{
	const bool isLayer = std::any_of(StandInReanimLayers().begin(), StandInReanimLayers().end(),
		[&thePart](const StandInReanimLayer& theLayer) {
			return theLayer.mType == thePart.mType && std::string_view(theLayer.mLayer) == thePart.mTrack;
		});
	if (isLayer && thePart.mImage != nullptr && FamilyOfType(thePart.mType) == RigFamily::Plant)
		return PlaceOfPart(thePart.mType, Lower(thePart.mImage));
	return PlaceOfPart(thePart.mType, thePart.mTrack);
}

const StandInReanimPart* PartOfImage(ReanimationType theType, std::string_view theImage)
{
	for (std::span<const StandInReanimPart> aParts : { StandInReanimParts(), RigExtraParts() })
		for (const StandInReanimPart& aPart : aParts)
			if (aPart.mType == theType && aPart.mImage != nullptr && theImage == aPart.mImage)
				return &aPart;
	return nullptr;
}

std::span<const StandInReanimPart> RigExtraParts()
{
	return kExtraParts;
}

RigPose PoseAt(RigFamily theFamily, RigRole theRole, RigMotion theMotion, double thePhase)
{
	switch (theFamily)
	{
	case RigFamily::Plant:
		return PlantPose(theRole, theMotion, thePhase);
	case RigFamily::Zombie:
		return ZombiePose(theRole, theMotion, thePhase);
	case RigFamily::Figure:
	case RigFamily::Other:
		break;
	}
	return { 0.0, 0.0, 0.0 };
}

bool IsShownInLayer(ReanimationType theType, std::string_view theTrack, std::string_view theLayer)
{
	if (FamilyOfType(theType) == RigFamily::Figure)
		return IsFigureShownInLayer(theType, theTrack, theLayer);
	const std::string aName = Lower(theTrack);
	const std::string aLayer = Lower(theLayer);
	for (const LayerBoundPart& aPart : kLayerBoundParts)
		if (aPart.mType == theType && aName.find(aPart.mWord) != std::string::npos)
			return aPart.mLayer != nullptr && aLayer.find(aPart.mLayer) != std::string::npos;
	for (const LayerBoundPart& aPart : kLayerBoundParts)
		if (aPart.mType == theType && aPart.mIsSolo && aLayer.find(aPart.mLayer) != std::string::npos)
			return false;
	return true;
}

RigPose TurnAt(const RigPlace& thePlace, RigMotion theMotion, double thePhase)
{
	// A bowled nut turns three times over its rolling loop (about as far as its ground track
	// carries it, 570 px), a propeller four times over its spin.
	const double aTurns = theMotion == RigMotion::Spin ? 4.0 : 3.0;
	const double anAngle = 2.0 * M_PI * aTurns * thePhase;
	// The picture's corner goes where the turn round its middle takes it.
	const double aHalfX = thePlace.mWidth / 2.0;
	const double aHalfY = thePlace.mHeight / 2.0;
	const double c = std::cos(anAngle);
	const double s = std::sin(anAngle);
	return { aHalfX - (c * aHalfX - s * aHalfY), aHalfY - (s * aHalfX + c * aHalfY), anAngle * 180.0 / M_PI };
}

bool IsPinned(ReanimationType theType, std::string_view theTrack)
{
	for (const char* aTrack : kPinnedTracks)
		if (theTrack == aTrack)
			return true;
	for (const StandInReanimPartPlace& aPlace : StandInReanimPartPlaces())
		if (aPlace.mType == theType && theTrack == aPlace.mTrack)
			return true;
	return false;
}

} // namespace TarvonStandIn
