// Evaluation and defaults of float parameter tracks: each node holds a low..high range picked by
// interp through its distribution curve, and the value between two nodes follows the earlier
// node's curve. Runs for every particle every update, so it only scans and never allocates.
#include "effects/Definition.h"

#include "effects/TarvCommon.h"

namespace
{

float NodeValue(const FloatParameterTrackNode& theNode, float theInterp)
{
	return TarvCurveEvaluate(theInterp, theNode.lowValue, theNode.highValue, theNode.distribution);
}

} // namespace

float FloatTrackEvaluate(const FloatParameterTrack& theTrack, float theTime, float theInterp)
{
	if (theTrack.nodeCount <= 0 || theTrack.nodes == nullptr)
		return 0.0f;
	const FloatParameterTrackNode* aNodes = theTrack.nodes;
	if (theTime < aNodes[0].time)
		return NodeValue(aNodes[0], theInterp);
	for (int i = 1; i < theTrack.nodeCount; i++)
	{
		const FloatParameterTrackNode& aNext = aNodes[i];
		if (aNext.time < theTime)
			continue;
		const FloatParameterTrackNode& aPrev = aNodes[i - 1];
		// NOTE: two nodes at one time make a step; the later node's value holds from there.
		if (aNext.time == aPrev.time)
			return NodeValue(aNext, theInterp);
		const float aFraction = (theTime - aPrev.time) / (aNext.time - aPrev.time);
		return TarvCurveEvaluate(aFraction, NodeValue(aPrev, theInterp), NodeValue(aNext, theInterp), aPrev.curve);
	}
	return NodeValue(aNodes[theTrack.nodeCount - 1], theInterp);
}

float FloatTrackEvaluateFromLastTime(const FloatParameterTrack& theTrack, float theTime, float theInterp)
{
	if (theTime < 0)
		return 0.0f;
	return FloatTrackEvaluate(theTrack, theTime, theInterp);
}

void FloatTrackSetDefault(FloatParameterTrack& theTrack, float theValue)
{
	if (theTrack.nodes != nullptr)
		return;
	theTrack.nodeCount = 0;
	if (theValue == 0.0f)
		return;
	theTrack.nodes = new FloatParameterTrackNode[1];
	theTrack.nodes[0] = { 0.0f, theValue, theValue, TarvCurves::Constant, TarvCurves::Linear };
	theTrack.nodeCount = 1;
}

bool FloatTrackIsSet(const FloatParameterTrack& theTrack)
{
	return theTrack.nodeCount > 0 && theTrack.nodes != nullptr && theTrack.nodes[0].curve != TarvCurves::Constant;
}

bool FloatTrackIsConstantZero(const FloatParameterTrack& theTrack)
{
	if (theTrack.nodeCount <= 0 || theTrack.nodes == nullptr)
		return true;
	return theTrack.nodeCount == 1 && theTrack.nodes[0].lowValue == 0.0f && theTrack.nodes[0].highValue == 0.0f;
}
