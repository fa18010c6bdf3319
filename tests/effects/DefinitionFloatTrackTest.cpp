// Float parameter tracks: the text syntax (plain and ranged values, times in percent, curve and
// distribution names, the filling of unset times) and the evaluation between nodes.
#include "effects/Definition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct Track
{
	FloatParameterTrack mTrack {};
	~Track() { delete[] mTrack.nodes; }
	bool Parse(const std::string& theText) { return DefinitionParseFloatTrack(theText, &mTrack); }
	std::vector<float> Times() const
	{
		std::vector<float> aTimes;
		for (int i = 0; i < mTrack.nodeCount; i++)
			aTimes.push_back(mTrack.nodes[i].time);
		return aTimes;
	}
};

struct NodeCase
{
	const char* mText;
	std::vector<float> mTimes;
	float mLow;
	float mHigh;
	TarvCurves mCurve;
	TarvCurves mDistribution;
};

// Times of every node; values, curve and distribution of the first.
TEST(DefinitionFloatTrackTest, TextsGiveTheirNodes)
{
	const NodeCase aCases[] = {
		{ "[2]", { 0 }, 2, 2, TarvCurves::Linear, TarvCurves::Linear },
		{ "[2 ]", { 0 }, 2, 2, TarvCurves::Linear, TarvCurves::Linear },
		{ "[0 360]", { 0 }, 0, 360, TarvCurves::Linear, TarvCurves::Linear },
		{ "[0.5 EaseIn 1]", { 0 }, 0.5f, 1, TarvCurves::Linear, TarvCurves::EaseIn },
		{ "[1 BounceSlowMiddle 3]", { 0 }, 1, 3, TarvCurves::Linear, TarvCurves::BounceSlowMiddle },
		{ "5", { 0 }, 5, 5, TarvCurves::Linear, TarvCurves::Linear },
		{ "5,0 6 7,100", { 0, 1, 1 }, 5, 5, TarvCurves::Linear, TarvCurves::Linear },
		{ "5 6", { 0, 1 }, 5, 5, TarvCurves::Linear, TarvCurves::Linear },
		{ "10 20 30", { 0, 0.5f, 1 }, 10, 10, TarvCurves::Linear, TarvCurves::Linear },
		{ "1,0 0,100", { 0, 1 }, 1, 1, TarvCurves::Linear, TarvCurves::Linear },
		{ "0,0 EaseOut 20,50 0,100", { 0, 0.5f, 1 }, 0, 0, TarvCurves::EaseOut, TarvCurves::Linear },
		{ "0,0 EaseInOutWeak 1,100", { 0, 1 }, 0, 0, TarvCurves::EaseInOutWeak, TarvCurves::Linear },
		// A curve name that ends the text still belongs to the last node.
		{ "3 SinWave", { 0 }, 3, 3, TarvCurves::SinWave, TarvCurves::Linear },
		// A single unset node after a set one takes the next time, 1 at the end.
		{ "1,10 2", { 0.1f, 1 }, 1, 1, TarvCurves::Linear, TarvCurves::Linear },
		// A negative time counts as unset; a single unset node at the end takes 1.
		{ "4,-20 8,50 9", { 0, 0.5f, 1 }, 4, 4, TarvCurves::Linear, TarvCurves::Linear },
		// A run of unset nodes spreads from the set time before it to the one after, both included.
		{ "1,20 2 3 4 5 6,80", { 0.2f, 0.2f, 0.4f, 0.6f, 0.8f, 0.8f }, 1, 1, TarvCurves::Linear,
			TarvCurves::Linear },
		{ "[1 2],40 [3 4]", { 0.4f, 1 }, 1, 2, TarvCurves::Linear, TarvCurves::Linear },
	};
	for (const NodeCase& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mText);
		Track aTrack;
		ASSERT_TRUE(aTrack.Parse(aCase.mText));
		ASSERT_EQ(aTrack.mTrack.nodeCount, static_cast<int>(aCase.mTimes.size()));
		for (size_t i = 0; i < aCase.mTimes.size(); i++)
			EXPECT_FLOAT_EQ(aTrack.Times()[i], aCase.mTimes[i]) << "node " << i;
		const FloatParameterTrackNode& aNode = aTrack.mTrack.nodes[0];
		EXPECT_FLOAT_EQ(aNode.lowValue, aCase.mLow);
		EXPECT_FLOAT_EQ(aNode.highValue, aCase.mHigh);
		EXPECT_EQ(aNode.curve, aCase.mCurve);
		EXPECT_EQ(aNode.distribution, aCase.mDistribution);
	}
}

TEST(DefinitionFloatTrackTest, BrokenTextsFailAndLeaveTheTrackEmpty)
{
	for (const char* aText : { "", "[2 5", "[", "[x]", "x", "5,", "5,x", "[1 2] x", "[1 2 3]", " [1]",
			 // Curve names match case-sensitively, so this one is taken for a next node.
			 "0 easeout 1" })
	{
		SCOPED_TRACE(aText);
		Track aTrack;
		EXPECT_FALSE(aTrack.Parse(aText));
		EXPECT_EQ(aTrack.mTrack.nodeCount, 0);
		EXPECT_EQ(aTrack.mTrack.nodes, nullptr);
	}
}

TEST(DefinitionFloatTrackTest, LaterNodesOfTheSecondCurveAreCurved)
{
	Track aTrack;
	ASSERT_TRUE(aTrack.Parse("0,0 20,50 EaseIn 0,100"));
	ASSERT_EQ(aTrack.mTrack.nodeCount, 3);
	EXPECT_EQ(aTrack.mTrack.nodes[0].curve, TarvCurves::Linear);
	EXPECT_EQ(aTrack.mTrack.nodes[1].curve, TarvCurves::EaseIn);
	EXPECT_EQ(aTrack.mTrack.nodes[2].curve, TarvCurves::Linear);
}

struct EvalCase
{
	const char* mText;
	float mTime;
	float mInterp;
	float mValue;
	float mFromLastTime;
};

TEST(DefinitionFloatTrackTest, EvaluationFollowsTheNodes)
{
	const EvalCase aCases[] = {
		{ "[0 10]", 0.0f, 0.25f, 2.5f, 2.5f },
		{ "[0 10]", 0.9f, 0.25f, 2.5f, 2.5f },
		{ "1,0 0,100", 0.5f, 0.0f, 0.5f, 0.5f },
		{ "1,0 0,100", 0.5f, 0.9f, 0.5f, 0.5f },
		{ "1,0 0,100", -0.2f, 0.5f, 1.0f, 0.0f },
		{ "1,0 0,100", 1.5f, 0.5f, 0.0f, 0.0f },
		// Two nodes at one time: the later one's value, not a division by zero.
		{ "5,0 6,0 7,100", 0.0f, 0.0f, 6.0f, 6.0f },
		// Before the first node's time the first value holds.
		{ "2,50 4,100", 0.25f, 0.0f, 2.0f, 2.0f },
		// The earlier node's curve shapes the way to the next: EaseIn at half way is a quarter.
		{ "0,0 EaseIn 8,100", 0.5f, 0.0f, 2.0f, 2.0f },
		// A range picked by interp at each end, then interpolated.
		{ "[0 10],0 [10 20],100", 0.5f, 0.5f, 10.0f, 10.0f },
	};
	for (const EvalCase& aCase : aCases)
	{
		SCOPED_TRACE(std::string(aCase.mText) + " at " + std::to_string(aCase.mTime));
		Track aTrack;
		ASSERT_TRUE(aTrack.Parse(aCase.mText));
		EXPECT_FLOAT_EQ(FloatTrackEvaluate(aTrack.mTrack, aCase.mTime, aCase.mInterp), aCase.mValue);
		EXPECT_FLOAT_EQ(FloatTrackEvaluateFromLastTime(aTrack.mTrack, aCase.mTime, aCase.mInterp), aCase.mFromLastTime);
	}
	FloatParameterTrack anEmpty {};
	EXPECT_EQ(FloatTrackEvaluate(anEmpty, 0.5f, 0.5f), 0.0f);
}

TEST(DefinitionFloatTrackTest, DefaultsAreConstantAndNotTakenForFileTracks)
{
	Track aZero;
	FloatTrackSetDefault(aZero.mTrack, 0);
	EXPECT_EQ(aZero.mTrack.nodeCount, 0);
	EXPECT_TRUE(FloatTrackIsConstantZero(aZero.mTrack));
	EXPECT_FALSE(FloatTrackIsSet(aZero.mTrack));

	Track aThree;
	FloatTrackSetDefault(aThree.mTrack, 3);
	ASSERT_EQ(aThree.mTrack.nodeCount, 1);
	EXPECT_EQ(aThree.mTrack.nodes[0].curve, TarvCurves::Constant);
	EXPECT_EQ(aThree.mTrack.nodes[0].distribution, TarvCurves::Linear);
	EXPECT_FLOAT_EQ(FloatTrackEvaluate(aThree.mTrack, 0.7f, 0.3f), 3.0f);
	EXPECT_FALSE(FloatTrackIsSet(aThree.mTrack));
	EXPECT_FALSE(FloatTrackIsConstantZero(aThree.mTrack));

	Track aGiven;
	ASSERT_TRUE(aGiven.Parse("50"));
	EXPECT_TRUE(FloatTrackIsSet(aGiven.mTrack));
	// A track the file gave keeps its nodes.
	FloatTrackSetDefault(aGiven.mTrack, 3);
	EXPECT_FLOAT_EQ(aGiven.mTrack.nodes[0].lowValue, 50.0f);
	EXPECT_TRUE(FloatTrackIsSet(aGiven.mTrack));

	Track aFileZero;
	ASSERT_TRUE(aFileZero.Parse("0"));
	EXPECT_TRUE(FloatTrackIsConstantZero(aFileZero.mTrack));
	EXPECT_TRUE(FloatTrackIsSet(aFileZero.mTrack));
	Track aTwoZeros;
	ASSERT_TRUE(aTwoZeros.Parse("0 0"));
	EXPECT_FALSE(FloatTrackIsConstantZero(aTwoZeros.mTrack));
}

} // namespace
