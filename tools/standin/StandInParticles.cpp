// Writing the stand-in particle definitions. The values of an emitter follow from the effect's
// row and the emitter's place, cycling through the emitter types, force fields and flags so
// that the whole set uses each of them; every effect spawns at once, and only looping effects
// restart their emitters. The explode-o-nut's blast, which a player must see, swells larger.
#include "tools/standin/StandInParticles.h"

#include <algorithm>
#include <cctype>

namespace TarvonStandIn
{

namespace
{

constexpr const char* kEmitterTypes[] = { "Circle", "Box", "BoxPath", "CirclePath", "CircleEvenSpacing" };

// Each force field with values that keep particles near their emitter.
struct FieldValues
{
	const char* mType;
	const char* mX;
	const char* mY;
};
constexpr FieldValues kFields[] = {
	{ "Friction", "0.05", "0.05" },
	{ "Acceleration", "0", "[10 20]" },
	{ "Attractor", "0", "0" },
	{ "MaxVelocity", "4", "4" },
	{ "Velocity", "0,0 20,100", "0" },
	{ "Position", "0", "0,0 -20,100" },
	{ "SystemPosition", "0", "0" },
	{ "GroundConstraint", "0", "30" },
	{ "Shake", "2", "2" },
	{ "Circle", "30", "0" },
	{ "Away", "20", "0" },
};
constexpr int kFieldCount = static_cast<int>(std::size(kFields));

// The flags an emitter may take from its place; the looping, screen-filling and renderer-bound
// ones are given by rule instead.
constexpr const char* kPlaceFlags[] = { "RandomLaunchSpin", "AlignLaunchSpin", "AlignToPixel", "ParticlesDontFollow",
	"RandomStartTime", "DieIfOverloaded", "Additive" };
constexpr int kPlaceFlagCount = static_cast<int>(std::size(kPlaceFlags));

std::string Upper(std::string_view theText)
{
	std::string aText(theText);
	for (char& aChar : aText)
		aChar = static_cast<char>(std::toupper(static_cast<unsigned char>(aChar)));
	return aText;
}

const char* EffectName(ParticleEffect theEffect)
{
	return kParticleEffectListNames[static_cast<int>(theEffect)];
}

// The picture stem of emitter theIndex: "PARTICLE_<EFFECT>" for the first, with "_<n>" after it
// for the others.
std::string ImageStem(ParticleEffect theEffect, int theIndex)
{
	std::string aStem = "PARTICLE_" + Upper(EffectName(theEffect));
	if (theIndex > 0)
		aStem += "_" + std::to_string(theIndex);
	return aStem;
}

int ImageCels(ParticleEffect theEffect, int theIndex)
{
	return 1 + (static_cast<int>(theEffect) + theIndex) % 3;
}

std::string Element(const char* theName, const std::string& theValue)
{
	return std::string("<") + theName + ">" + theValue + "</" + theName + ">";
}

void AddField(std::string& theText, const char* theElement, int theField)
{
	const FieldValues& aField = kFields[theField % kFieldCount];
	theText += std::string("<") + theElement + ">" + Element("FieldType", aField.mType) + Element("x", aField.mX) +
		Element("y", aField.mY) + "</" + theElement + ">\n";
}

std::string Flags(const StandInParticle& theRow, int theIndex)
{
	const int anEffect = static_cast<int>(theRow.mEffect);
	std::string aText = Element(kPlaceFlags[(anEffect + theIndex) % kPlaceFlagCount], "1");
	if (theRow.mLoops)
		aText += Element("SystemLoops", "1");
	if (theRow.mLoops && anEffect % 3 == 0)
		aText += Element("ParticleLoops", "1");
	if (theRow.mEffect == ParticleEffect::ScreenFlash || theRow.mEffect == ParticleEffect::Credits_Strobe)
		aText += Element("FullScreen", "1");
	// Three-emitter effects show their second emitter on one kind of renderer and their third on
	// the other, now and then.
	if (theRow.mEmitters == 3 && anEffect % 4 == 2 && theIndex > 0)
		aText += Element(theIndex == 1 ? "HardwareOnly" : "SoftwareOnly", "1");
	return aText + "\n";
}

// The spawn shape of an emitter by its type.
std::string Shape(int theType)
{
	switch (theType)
	{
	case 0:
	case 3:
	case 4:
		return Element("EmitterRadius", "[5 15]") + (theType == 3 ? Element("EmitterPath", "0,0 1,100") : "") + "\n";
	case 2:
		return Element("EmitterBoxX", "-10,0 10,100") + Element("EmitterBoxY", "-8,0 8,100") +
			Element("EmitterPath", "[0 1]") + "\n";
	default:
		return Element("EmitterBoxX", "[-10 10]") + Element("EmitterBoxY", "[-6 6]") + Element("EmitterSkewX", "0.1") +
			"\n";
	}
}

// Replaces the first element theName of theText from theFrom on by one holding theValue.
void SetElement(std::string& theText, size_t theFrom, const char* theName, const std::string& theValue)
{
	const std::string anOpen = std::string("<") + theName + ">";
	const std::string aClose = std::string("</") + theName + ">";
	const size_t aStart = theText.find(anOpen, theFrom);
	const size_t anEnd = aStart == std::string::npos ? std::string::npos : theText.find(aClose, aStart);
	if (anEnd != std::string::npos)
		theText.replace(aStart, anEnd + aClose.size() - aStart, Element(theName, theValue));
}

// The explode-o-nut's blast, drawn as a player must see it at the nut's place: its cloud's puffs
// (the first emitter) swell large and live a little longer, spread over most of the blast's reach
// (90 pixels each way). NOTE: only fixed curves and the bounds of ranges change, never which
// values are drawn at random: particles draw from the game's random numbers, so the blast keeps
// the draws of the effect's row and play after it stays the same.
void MakeBlastSeen(std::string& theText, size_t theEmitterStart)
{
	SetElement(theText, theEmitterStart, "ParticleScale", "1.5,0 EaseOut 2.2,60 2.4,100");
	SetElement(theText, theEmitterStart, "ParticleDuration", "[55 75]");
	SetElement(theText, theEmitterStart, "EmitterRadius", "[10 30]");
}

void AddSpawningEmitter(std::string& theText, const StandInParticle& theRow, int theIndex)
{
	const size_t aStart = theText.size();
	const int anEffect = static_cast<int>(theRow.mEffect);
	const int aType = (anEffect + theIndex) % static_cast<int>(std::size(kEmitterTypes));
	const int aCels = ImageCels(theRow.mEffect, theIndex);
	theText += "<Emitter>\n";
	theText += Element("Image", "IMAGE_" + ImageStem(theRow.mEffect, theIndex)) +
		Element("ImageFrames", std::to_string(aCels)) + Element("ImageCol", "0") + Element("ImageRow", "0");
	if (aCels > 1 && anEffect % 2 == 0)
		theText += Element("Animated", "1") + Element("AnimationRate", "[20 40]");
	theText += "\n" + Element("EmitterType", kEmitterTypes[aType]) + "\n";
	if (theIndex == 0 && theRow.mOnDuration)
		theText += Element("OnDuration", theRow.mCrossFadeEmitter) + "\n";
	theText += Flags(theRow, theIndex);
	theText += Element("SystemDuration", theRow.mLoops ? "100" : std::to_string(20 + anEffect % 5 * 10)) + "\n";
	theText += Element("SpawnRate", std::to_string(100 + anEffect % 3 * 50)) +
		(theRow.mLoops ? Element("SpawnMaxActive", "20") : Element("SpawnMaxLaunched", std::to_string(6 + anEffect % 9))) +
		(theIndex == 0 ? Element("SpawnMinActive", "1") : "") + "\n";
	theText += Shape(aType);
	theText += Element("EmitterOffsetX", "0") + Element("EmitterOffsetY", "[-2 2]") + "\n";
	// The credits' strobe is a flash over the stage: short, white and faint, so that the singers
	// and the stage stay in sight through a run of them.
	const bool isStrobe = theRow.mEffect == ParticleEffect::Credits_Strobe;
	theText += Element("ParticleDuration", isStrobe ? "[8 12]" : "[30 60]") + Element("LaunchSpeed", "[40 120]") +
		(aType == 4 ? Element("LaunchAngle", "0") : Element("LaunchAngle", "[0 360]")) + "\n";
	theText += Element("SystemAlpha", "1,80 0,100") + Element("SystemRed", "1") + Element("SystemGreen", "1") +
		Element("SystemBlue", "1") + Element("SystemBrightness", "1") + "\n";
	theText += Element("ParticleRed", isStrobe ? "1" : "[0.7 1]") + Element("ParticleGreen", "1") +
		Element("ParticleBlue", isStrobe ? "1" : "[0.7 1]") +
		Element("ParticleAlpha", isStrobe ? "0.05,0 0,100" : "1,0 1,70 0,100") + Element("ParticleBrightness", "1") +
		"\n";
	theText += Element("ParticleScale", "1,0 EaseOut 0.3,100") + Element("ParticleStretch", "1") +
		Element("ParticleSpinSpeed", "[-90 90]") + Element("ParticleSpinAngle", "0") + "\n";
	theText += Element("CollisionReflect", "0.4") + Element("CollisionSpin", "[-2 2]") + Element("ClipTop", "0") +
		Element("ClipBottom", "0") + Element("ClipLeft", "0") + Element("ClipRight", "0") + "\n";
	// Two particle fields and, on the second emitter, one emitter field: three at most.
	AddField(theText, "Field", anEffect * 2 + theIndex);
	AddField(theText, "Field", anEffect * 2 + theIndex + 5);
	if (theIndex == 1)
		AddField(theText, "SystemField", 6);
	theText += "</Emitter>\n";
	if (theRow.mEffect == ParticleEffect::Powie && theIndex == 0)
		MakeBlastSeen(theText, aStart);
}

// An emitter that only ever starts as a cross-fade target: it spawns nothing of its own and
// fades its particles out.
void AddCrossFadeEmitter(std::string& theText, const StandInParticle& theRow)
{
	theText += "<Emitter>\n" + Element("Name", theRow.mCrossFadeEmitter) +
		Element("Image", "IMAGE_" + ImageStem(theRow.mEffect, 0)) + Element("ImageFrames", "1") + "\n" +
		Element("CrossFadeDuration", "[10 20]") + Element("SpawnRate", "0") + Element("ParticleAlpha", "1,0 0,100") +
		Element("ParticleScale", "1,0 0.5,100") + "\n</Emitter>\n";
}

const StandInParticle& RowOf(ParticleEffect theEffect)
{
	return StandInParticles()[static_cast<size_t>(theEffect)];
}

} // namespace

std::string ParticlePath(ParticleEffect theEffect)
{
	return std::string("particles/") + EffectName(theEffect) + ".xml";
}

std::vector<ParticleImage> ParticleImages()
{
	std::vector<ParticleImage> anImages;
	for (const StandInParticle& aRow : StandInParticles())
		for (int i = 0; i < aRow.mEmitters; i++)
		{
			const std::string aStem = ImageStem(aRow.mEffect, i);
			int aSize = 16 + (static_cast<int>(aRow.mEffect) % 4) * 8;
			// The blast's cloud puffs swell to more than half its reach across.
			if (aRow.mEffect == ParticleEffect::Powie)
				aSize = i == 0 ? 64 : 32;
			anImages.push_back({ "particles/" + aStem, "IMAGE_" + aStem, aSize, 1 });
		}
	anImages.push_back({ "particles/PARTICLE_ICETRAIL", "IMAGE_PARTICLE_ICETRAIL", 32, 1 });
	return anImages;
}

std::string MakeParticleDefinition(ParticleEffect theEffect)
{
	const StandInParticle& aRow = RowOf(theEffect);
	std::string aText;
	for (int i = 0; i < aRow.mEmitters; i++)
		AddSpawningEmitter(aText, aRow, i);
	if (aRow.mCrossFadeEmitter != nullptr)
		AddCrossFadeEmitter(aText, aRow);
	return aText;
}

std::string MakeTrailDefinition()
{
	return Element("Image", "IMAGE_PARTICLE_ICETRAIL") + "\n" + Element("MaxPoints", "12") + "\n" +
		Element("MinPointDistance", "3") + "\n" + Element("Loops", "1") + "\n" + Element("TrailDuration", "[80 120]") + "\n" +
		Element("WidthOverLength", "12,0 3,100") + "\n" + Element("WidthOverTime", "1,0 1,80 0.5,100") + "\n" +
		Element("AlphaOverLength", "1,0 0,100") + "\n" + Element("AlphaOverTime", "1,0 1,80 0,100") + "\n";
}

} // namespace TarvonStandIn
