// A reanimation definition built in memory for playback tests: named tracks of frames that start
// as the loader's fill leaves them (origin, unscaled, shown, opaque), so each test sets only what
// it looks at.
#pragma once
#include "effects/Definition.h"

#include <deque>
#include <string>
#include <vector>

namespace TarvonTest
{

class TestReanimDef
{
public:
	explicit TestReanimDef(float theFps = 12.0f) { mDefinition.fps = theFps; }
	TestReanimDef(const TestReanimDef&) = delete;
	TestReanimDef& operator=(const TestReanimDef&) = delete;

	// A track of theFrameCount frames; returns its index.
	int AddTrack(const std::string& theName, int theFrameCount)
	{
		ReanimatorTransform aFrame {};
		aFrame.sx = 1.0f;
		aFrame.sy = 1.0f;
		aFrame.a = 1.0f;
		aFrame.text = gDefEmptyString;
		mNames.push_back(theName);
		mFrames.emplace_back(static_cast<size_t>(theFrameCount), aFrame);
		return static_cast<int>(mFrames.size()) - 1;
	}

	ReanimatorTransform& Frame(int theTrack, int theFrame) { return mFrames[theTrack][theFrame]; }

	// Sets f on frames [theFirst, theLast] of the track to 0 and on the others to -1.
	void ShowOnly(int theTrack, int theFirst, int theLast)
	{
		for (int i = 0; i < static_cast<int>(mFrames[theTrack].size()); i++)
			mFrames[theTrack][i].f = i >= theFirst && i <= theLast ? 0.0f : -1.0f;
	}

	// The definition, pointing at the tracks as they are now; add no tracks after this.
	ReanimatorDefinition* Def()
	{
		mTracks.clear();
		for (size_t i = 0; i < mFrames.size(); i++)
		{
			ReanimatorTrack aTrack {};
			aTrack.name = mNames[i].c_str();
			aTrack.transforms.mArrayData = mFrames[i].data();
			aTrack.transforms.mArrayCount = static_cast<int32_t>(mFrames[i].size());
			mTracks.push_back(aTrack);
		}
		mDefinition.tracks.mArrayData = mTracks.empty() ? nullptr : mTracks.data();
		mDefinition.tracks.mArrayCount = static_cast<int32_t>(mTracks.size());
		return &mDefinition;
	}

private:
	std::deque<std::string> mNames;
	std::deque<std::vector<ReanimatorTransform>> mFrames;
	std::vector<ReanimatorTrack> mTracks;
	ReanimatorDefinition mDefinition {};
};

} // namespace TarvonTest
