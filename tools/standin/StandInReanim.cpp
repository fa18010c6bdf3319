// Writing the stand-in reanimation definitions from the table: the layers first, one after the
// other along the frames, then the "_ground" track of a walker, then the parts. Frames give only
// what changes, as the loader fills the rest from the frame before.
#include "tools/standin/StandInReanim.h"

#include "tools/standin/StandInRigs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>

namespace TarvonStandIn
{

namespace
{

constexpr int kDefaultFps = 12;

std::string Upper(std::string_view theText)
{
	std::string aText(theText);
	for (char& aChar : aText)
		aChar = static_cast<char>(std::toupper(static_cast<unsigned char>(aChar)));
	return aText;
}

std::string ImageStem(ReanimationType theType, const char* theImage)
{
	return Upper(ReanimName(theType)) + "_" + theImage;
}

// Where a part sits in its frame: spread over a small grid by its index, so parts do not all
// cover each other.
std::string PartPlacement(int theIndex)
{
	return "<x>" + std::to_string((theIndex % 4) * 12) + "</x><y>" + std::to_string((theIndex / 4 % 6) * 10) + "</y>";
}

std::string Escape(std::string_view theText)
{
	std::string aText;
	for (char aChar : theText)
		if (aChar == '&')
			aText += "&amp;";
		else if (aChar == '<')
			aText += "&lt;";
		else if (aChar == '>')
			aText += "&gt;";
		else
			aText += aChar;
	return aText;
}

// The part of theType named like its layer theLayer, whose picture that layer's track shows; null
// without one.
const StandInReanimPart* LayerPart(ReanimationType theType, std::string_view theLayer)
{
	for (std::span<const StandInReanimPart> aParts : { StandInReanimParts(), RigExtraParts() })
		for (const StandInReanimPart& aPart : aParts)
			if (aPart.mType == theType && aPart.mImage != nullptr && theLayer == aPart.mTrack)
				return &aPart;
	return nullptr;
}

bool IsLayerName(ReanimationType theType, std::string_view theTrack)
{
	for (const StandInReanimLayer& aLayer : StandInReanimLayers())
		if (aLayer.mType == theType && theTrack == aLayer.mLayer)
			return true;
	return false;
}

// The place of a part that has one of its own in the table, as frame keys; empty without one.
std::string FixedPlacement(const StandInReanimPart& thePart)
{
	for (const StandInReanimPartPlace& aPlace : StandInReanimPartPlaces())
		if (aPlace.mType == thePart.mType && std::string_view(aPlace.mTrack) == thePart.mTrack)
			return "<x>" + std::to_string(aPlace.mX) + "</x><y>" + std::to_string(aPlace.mY) + "</y>";
	return "";
}

// A layer picture's place as frame keys: its own from the table, else where the rig puts a plant's
// picture, else the figure's corner.
std::string LayerPlacement(const StandInReanimPart& thePart)
{
	const std::string aFixed = FixedPlacement(thePart);
	if (!aFixed.empty() || FamilyOfType(thePart.mType) != RigFamily::Plant)
		return aFixed;
	const RigPlace aPlace = PlaceOfTablePart(thePart);
	return "<x>" + std::to_string(aPlace.mX) + "</x><y>" + std::to_string(aPlace.mY) + "</y>";
}

// The frames over which thePart alone is shown, when it has a row of its own; null without one.
const StandInReanimPartShown* PartFramesOf(const StandInReanimPart& thePart)
{
	for (const StandInReanimPartShown& aRow : StandInReanimPartFrames())
		if (aRow.mType == thePart.mType && std::string_view(aRow.mTrack) == thePart.mTrack)
			return &aRow;
	return nullptr;
}

// A value with theDecimals places at most, without trailing zeros ("1.5", "3", "0.58").
std::string Number(double theValue, int theDecimals = 1)
{
	const double aStep = std::pow(10.0, theDecimals);
	char aText[32];
	std::snprintf(aText, sizeof(aText), "%.*f", theDecimals, std::round(theValue * aStep) / aStep + 0.0);
	std::string aResult(aText);
	if (aResult.find('.') != std::string::npos)
	{
		while (aResult.back() == '0')
			aResult.pop_back();
		if (aResult.back() == '.')
			aResult.pop_back();
	}
	return aResult == "-0" ? "0" : aResult;
}

void AddLayer(std::string& theText, const StandInReanimLayer& theLayer, int theStart, int theFrames)
{
	theText += "<track>\n<name>" + std::string(theLayer.mLayer) + "</name>\n";
	const StandInReanimPart* aPart = LayerPart(theLayer.mType, theLayer.mLayer);
	const std::string anImage =
		aPart != nullptr ? "<i>IMAGE_REANIM_" + ImageStem(aPart->mType, aPart->mImage) + "</i>" : "";
	const std::string aPlace = aPart != nullptr ? LayerPlacement(*aPart) : "";
	// A plant's layer picture placed by the rig moves as the rig moves its part over the layer: the
	// tall-nut's body and the sunflower's head sway in the idle.
	const bool isMoved =
		aPart != nullptr && FamilyOfType(theLayer.mType) == RigFamily::Plant && FixedPlacement(*aPart).empty();
	const RigPlace aRigPlace = isMoved ? PlaceOfTablePart(*aPart) : RigPlace {};
	for (int i = 0; i < theFrames; i++)
	{
		const bool isShown = i >= theStart && i < theStart + theLayer.mFrames;
		const bool isChange = i == 0 || i == theStart || i == theStart + theLayer.mFrames;
		std::string aMove;
		if (isMoved && (isShown || i == theStart + theLayer.mFrames))
		{
			const RigPose aPose = isShown ? PoseAt(RigFamily::Plant, aRigPlace.mRole, MotionOfLayer(theLayer.mLayer),
												static_cast<double>(i - theStart) / theLayer.mFrames)
										  : RigPose { 0.0, 0.0, 0.0 };
			aMove = "<x>" + Number(aRigPlace.mX + aPose.mX) + "</x><y>" + Number(aRigPlace.mY + aPose.mY) + "</y>";
		}
		if (i == 0)
			theText += "<t>" + (!aMove.empty() ? aMove : aPlace.empty() ? std::string("<x>0</x><y>0</y>") : aPlace) +
				(isShown ? "<f>0</f>" : "<f>-1</f>") + anImage + "</t>\n";
		else if (isChange || !aMove.empty())
			theText += "<t>" + aMove + (isChange ? (isShown ? "<f>0</f>" : "<f>-1</f>") : "") + "</t>\n";
		else
			theText += "<t></t>\n";
	}
	theText += "</track>\n";
}

// The ground moves by each walking layer's speed per frame over that layer and stands still
// elsewhere. A walker's ground rises (its feet push it back while it walks left) and is shown over
// every frame. A roller's ground falls (the track moves left, so the body rolls right) and is
// shown only over its rolling layers, so a body that plays "_ground" as its layer rolls steadily.
void AddGround(std::string& theText, ReanimationType theType, int theFrames)
{
	std::vector<double> aSpeeds(static_cast<size_t>(theFrames), 0.0);
	int aStart = 0;
	bool isRoller = false;
	for (const StandInReanimLayer& aLayer : StandInReanimLayers())
		if (aLayer.mType == theType)
		{
			for (int i = aStart; i < aStart + aLayer.mFrames && i < theFrames; i++)
				aSpeeds[static_cast<size_t>(i)] = aLayer.mGroundSpeed;
			aStart += aLayer.mFrames;
			isRoller = isRoller || aLayer.mGroundSpeed < 0;
		}
	theText += "<track>\n<name>_ground</name>\n";
	double anX = 0.0;
	bool wasShown = false;
	for (int i = 0; i < theFrames; i++)
	{
		const bool isShown = !isRoller || aSpeeds[static_cast<size_t>(i)] != 0;
		std::string aShown;
		if (i == 0 || isShown != wasShown)
			aShown = isShown ? "<f>0</f>" : "<f>-1</f>";
		theText += "<t><x>" + Number(anX, 3) + "</x>" + (i == 0 ? "<y>0</y>" : "") + aShown + "</t>\n";
		wasShown = isShown;
		anX += aSpeeds[static_cast<size_t>(i)];
	}
	theText += "</track>\n";
}

std::string PartPlacement(const StandInReanimPart& thePart, int theIndex)
{
	const std::string aPlace = FixedPlacement(thePart);
	return aPlace.empty() ? PartPlacement(theIndex) : aPlace;
}

// The frames over which the parts of theType are shown: all of them, or those up to the end of
// the type's last layer that carries its parts.
int PartFrames(ReanimationType theType, int theFrames)
{
	for (const StandInReanimPartSpan& aSpan : StandInReanimPartSpans())
		if (aSpan.mType == theType)
		{
			int anEnd = 0;
			for (const StandInReanimLayer& aLayer : StandInReanimLayers())
				if (aLayer.mType == theType)
				{
					anEnd += aLayer.mFrames;
					if (std::string_view(aLayer.mLayer) == aSpan.mLastLayer)
						return std::min(anEnd, theFrames);
				}
		}
	return theFrames;
}

// What a figure's frame plays: the layer it lies in and how far into that layer it is.
struct FrameLayer
{
	std::string_view mLayer;
	RigMotion mMotion = RigMotion::Still;
	double mPhase = 0.0;
	bool mIsHeadLayer = false;
};

std::vector<FrameLayer> FrameLayers(ReanimationType theType, int theFrames)
{
	std::vector<FrameLayer> aFrames(static_cast<size_t>(theFrames));
	int aStart = 0;
	for (const StandInReanimLayer& aLayer : StandInReanimLayers())
		if (aLayer.mType == theType)
		{
			for (int i = 0; i < aLayer.mFrames && aStart + i < theFrames; i++)
				aFrames[static_cast<size_t>(aStart + i)] = { aLayer.mLayer, MotionOfLayer(aLayer.mLayer),
					static_cast<double>(i) / aLayer.mFrames, IsHeadLayer(aLayer.mLayer) };
			aStart += aLayer.mFrames;
		}
	return aFrames;
}

// Whether theType plays its head as a reanimation of its own over its stem (a layer
// "anim_head_idle…"): its head parts are then shown only over the head's layers and its other
// parts only over the body's, so the plant shows each part once.
bool HasOwnHead(ReanimationType theType)
{
	if (FamilyOfType(theType) != RigFamily::Plant)
		return false;
	for (const StandInReanimLayer& aLayer : StandInReanimLayers())
		if (aLayer.mType == theType && std::string_view(aLayer.mLayer).find("head_idle") != std::string_view::npos)
			return true;
	return false;
}

void AddPartKeys(std::string& theText, const StandInReanimPart& thePart)
{
	if (thePart.mImage != nullptr)
		theText += "<i>IMAGE_REANIM_" + ImageStem(thePart.mType, thePart.mImage) + "</i>";
	if (thePart.mFont != nullptr)
		theText += "<font>" + std::string(thePart.mFont) + "</font>";
	if (thePart.mText != nullptr)
		theText += "<text>" + Escape(thePart.mText) + "</text>";
}

// A part the rig places and moves: its place by name and role, per frame the pose of its role
// in the layer that frame plays, shown over the frames its figure shows it.
void AddRiggedPart(std::string& theText, const StandInReanimPart& thePart, const std::vector<FrameLayer>& theFrames)
{
	const RigFamily aFamily = FamilyOfType(thePart.mType);
	const RigPlace aPlace = PlaceOfPart(thePart.mType, thePart.mTrack);
	const bool isPinned = IsPinned(thePart.mType, thePart.mTrack);
	double aBaseX = aPlace.mX;
	double aBaseY = aPlace.mY;
	for (const StandInReanimPartPlace& aFixed : StandInReanimPartPlaces())
		if (aFixed.mType == thePart.mType && std::string_view(aFixed.mTrack) == thePart.mTrack)
		{
			aBaseX = aFixed.mX;
			aBaseY = aFixed.mY;
		}
	const bool isOwnHead = HasOwnHead(thePart.mType);
	const bool isHeadPart = aPlace.mRole == RigRole::Head;
	const int aShownFrames = PartFrames(thePart.mType, static_cast<int>(theFrames.size()));
	const StandInReanimPartShown* aRow = PartFramesOf(thePart);
	theText += "<track>\n<name>" + std::string(thePart.mTrack) + "</name>\n";
	std::string aLastX, aLastY, aLastAngle, aLastScale;
	int aLastShown = -2;
	for (size_t i = 0; i < theFrames.size(); i++)
	{
		const FrameLayer& aFrame = theFrames[i];
		RigPose aPose { 0.0, 0.0, 0.0 };
		if (!isPinned && aFamily == RigFamily::Figure)
			aPose = FigurePoseAt(thePart.mType, thePart.mTrack, aPlace, aFrame.mLayer, aFrame.mPhase);
		else if (!isPinned && (aFrame.mMotion == RigMotion::Roll || aFrame.mMotion == RigMotion::Spin))
			aPose = TurnAt(aPlace, aFrame.mMotion, aFrame.mPhase);
		else if (!isPinned)
			aPose = PoseAt(aFamily, aPlace.mRole, aFrame.mMotion, aFrame.mPhase);
		const bool isShown = aRow != nullptr
			? static_cast<int>(i) >= aRow->mFrom && static_cast<int>(i) < aRow->mTo
			: static_cast<int>(i) < aShownFrames && (!isOwnHead || isHeadPart == aFrame.mIsHeadLayer) &&
				IsShownInLayer(thePart.mType, thePart.mTrack, aFrame.mLayer);
		const std::string anX = Number(aBaseX + aPose.mX);
		const std::string aY = Number(aBaseY + aPose.mY);
		const std::string anAngle = Number(aPose.mAngle);
		const std::string aScale = Number(aPose.mScale, 2);
		theText += "<t>";
		if (anX != aLastX)
			theText += "<x>" + anX + "</x>";
		if (aY != aLastY)
			theText += "<y>" + aY + "</y>";
		if (anAngle != aLastAngle && !(i == 0 && anAngle == "0"))
			theText += "<kx>" + anAngle + "</kx><ky>" + anAngle + "</ky>";
		if (aScale != aLastScale && !(i == 0 && aScale == "1"))
			theText += "<sx>" + aScale + "</sx><sy>" + aScale + "</sy>";
		if (static_cast<int>(isShown) != aLastShown)
			theText += isShown ? "<f>0</f>" : "<f>-1</f>";
		if (i == 0 && aRow != nullptr && aRow->mAlpha != 1.0)
			theText += "<a>" + Number(aRow->mAlpha, 2) + "</a>";
		if (i == 0)
			AddPartKeys(theText, thePart);
		theText += "</t>\n";
		aLastX = anX;
		aLastY = aY;
		aLastAngle = anAngle;
		aLastScale = aScale;
		aLastShown = isShown;
	}
	theText += "</track>\n";
}

// A part that travels its path over the frames, shown throughout.
bool AddTravellingPart(std::string& theText, const StandInReanimPart& thePart, int theFrames)
{
	for (const StandInReanimPartPath& aPath : StandInReanimPartPaths())
	{
		if (aPath.mType != thePart.mType || std::string_view(aPath.mTrack) != thePart.mTrack)
			continue;
		theText += "<track>\n<name>" + std::string(thePart.mTrack) + "</name>\n";
		for (int i = 0; i < theFrames; i++)
		{
			const double aShare = theFrames > 1 ? double(i) / (theFrames - 1) : 0.0;
			theText += "<t><x>" + Number(aPath.mX0 + (aPath.mX1 - aPath.mX0) * aShare) + "</x><y>" +
				Number(aPath.mY0 + (aPath.mY1 - aPath.mY0) * aShare) + "</y>";
			if (i == 0)
			{
				theText += "<f>0</f>";
				AddPartKeys(theText, thePart);
			}
			theText += "</t>\n";
		}
		theText += "</track>\n";
		return true;
	}
	return false;
}

void AddPart(std::string& theText, const StandInReanimPart& thePart, int theIndex, int theFrames)
{
	if (AddTravellingPart(theText, thePart, theFrames))
		return;
	int aFrom = 0;
	int aTo = PartFrames(thePart.mType, theFrames);
	std::string anAlpha;
	if (const StandInReanimPartShown* aRow = PartFramesOf(thePart))
	{
		aFrom = aRow->mFrom;
		aTo = aRow->mFrom < aRow->mTo ? aRow->mTo : 0;
		if (aRow->mAlpha != 1.0)
			anAlpha = "<a>" + Number(aRow->mAlpha, 2) + "</a>";
	}
	auto aShown = [&](int i) { return i >= aFrom && i < aTo; };
	theText += "<track>\n<name>" + std::string(thePart.mTrack) + "</name>\n<t>" + PartPlacement(thePart, theIndex) +
		anAlpha + (aShown(0) ? "<f>0</f>" : "<f>-1</f>");
	AddPartKeys(theText, thePart);
	theText += "</t>\n";
	for (int i = 1; i < theFrames; i++)
		if (aShown(i) != aShown(i - 1))
			theText += aShown(i) ? "<t><f>0</f></t>\n" : "<t><f>-1</f></t>\n";
		else
			theText += "<t></t>\n";
	theText += "</track>\n";
}

// The parts of theType: the table's, then those its rig adds.
std::vector<const StandInReanimPart*> PartsOf(ReanimationType theType)
{
	std::vector<const StandInReanimPart*> aParts;
	for (std::span<const StandInReanimPart> aList : { StandInReanimParts(), RigExtraParts() })
		for (const StandInReanimPart& aPart : aList)
			if (aPart.mType == theType)
				aParts.push_back(&aPart);
	return aParts;
}

// The parts of theType in the order they are drawn. A zombie's legs and its far arm come first,
// behind its body, so that its near arm, what it holds (a pogo stick) and what it rides in (a
// tube, a sled) lie over them.
std::vector<const StandInReanimPart*> PartsInDrawOrder(ReanimationType theType)
{
	std::vector<const StandInReanimPart*> aParts = PartsOf(theType);
	if (FamilyOfType(theType) == RigFamily::Zombie)
		std::stable_partition(aParts.begin(), aParts.end(), [](const StandInReanimPart* thePart) {
			const RigRole aRole = PlaceOfTablePart(*thePart).mRole;
			return aRole == RigRole::InnerArm || aRole == RigRole::InnerLeg || aRole == RigRole::OuterLeg;
		});
	return aParts;
}

} // namespace

const char* ReanimName(ReanimationType theType)
{
	return kReanimationTypeListRows[static_cast<int>(theType)].name;
}

std::string ReanimPath(ReanimationType theType)
{
	return std::string("reanim/") + ReanimName(theType) + ".reanim";
}

int ReanimFps(ReanimationType theType)
{
	for (const StandInReanim& aRow : StandInReanims())
		if (aRow.mType == theType)
			return aRow.mFps;
	return kDefaultFps;
}

int ReanimFrames(ReanimationType theType)
{
	int aFrames = 0;
	for (const StandInReanimLayer& aLayer : StandInReanimLayers())
		if (aLayer.mType == theType)
			aFrames += aLayer.mFrames;
	for (const StandInReanim& aRow : StandInReanims())
		if (aRow.mType == theType)
			aFrames = std::max(aFrames, aRow.mFrames);
	return std::max(aFrames, 1);
}

std::vector<ReanimImage> ReanimImages()
{
	std::vector<ReanimImage> anImages;
	std::set<std::string> aSeen;
	for (int aType = 0; aType < NUM_REANIMS; aType++)
		for (const StandInReanimPart* aPartOf : PartsOf(ReanimationType(aType)))
		{
			const StandInReanimPart& aPart = *aPartOf;
			if (aPart.mImage == nullptr)
				continue;
			const std::string aStem = ImageStem(aPart.mType, aPart.mImage);
			if (!aSeen.insert(aStem).second)
				continue;
			ReanimImage anImage { "reanim/" + aStem, "IMAGE_REANIM_" + aStem, 24 + static_cast<int>(aStem.size() % 5) * 8,
				24 + static_cast<int>(aStem.size() % 3) * 10, 1 };
			const RigPlace aPlace = PlaceOfTablePart(aPart);
			if (aPlace.mWidth > 0 && aPlace.mHeight > 0)
			{
				anImage.mCelWidth = aPlace.mWidth;
				anImage.mCelHeight = aPlace.mHeight;
			}
			for (const StandInReanimImageShape& aShape : StandInReanimImageShapes())
				if (aShape.mType == aPart.mType && std::string_view(aShape.mImage) == aPart.mImage)
				{
					anImage.mCelWidth = aShape.mCelWidth;
					anImage.mCelHeight = aShape.mCelHeight;
					anImage.mCols = aShape.mCols;
				}
			anImages.push_back(std::move(anImage));
		}
	return anImages;
}

std::string MakeReanimDefinition(ReanimationType theType)
{
	const int aFrames = ReanimFrames(theType);
	std::string aText = "<fps>" + std::to_string(ReanimFps(theType)) + "</fps>\n";
	int aStart = 0;
	bool isWalker = false;
	for (const StandInReanimLayer& aLayer : StandInReanimLayers())
		if (aLayer.mType == theType)
		{
			AddLayer(aText, aLayer, aStart, aFrames);
			aStart += aLayer.mFrames;
			isWalker = isWalker || aLayer.mGroundSpeed != 0;
		}
	if (isWalker)
		AddGround(aText, theType, aFrames);
	const bool isRigged = FamilyOfType(theType) != RigFamily::Other;
	const std::vector<FrameLayer> aFrameLayers = isRigged ? FrameLayers(theType, aFrames) : std::vector<FrameLayer>();
	int anIndex = 0;
	for (const StandInReanimPart* aPart : PartsInDrawOrder(theType))
		if (!IsLayerName(theType, aPart->mTrack))
		{
			if (isRigged)
				AddRiggedPart(aText, *aPart, aFrameLayers);
			else
				AddPart(aText, *aPart, anIndex, aFrames);
			anIndex++;
		}
	return aText;
}

} // namespace TarvonStandIn
