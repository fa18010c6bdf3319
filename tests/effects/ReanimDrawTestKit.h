// Shared pieces of the reanimation drawing and atlas tests: a definition built in memory from
// tracks of frames, with every value of a frame given, and the frame maker.
#pragma once
#include "effects/Definition.h"
#include "effects/ReanimAtlas.h"

#include <deque>
#include <string>
#include <vector>

namespace TarvonTest
{

// A shown, unscaled, unrotated, opaque frame at (x, y).
inline ReanimatorTransform ReanimFrame(float x, float y, Vorla::Image* theImage, float f = 0.0f, float a = 1.0f)
{
	ReanimatorTransform aFrame {};
	aFrame.x = x;
	aFrame.y = y;
	aFrame.sx = 1.0f;
	aFrame.sy = 1.0f;
	aFrame.f = f;
	aFrame.a = a;
	aFrame.image = theImage;
	aFrame.text = gDefEmptyString;
	return aFrame;
}

// A definition whose tracks and frames live in this object; it owns the atlas it is given.
class MemoryDefinition
{
public:
	MemoryDefinition() { mDefinition.fps = 12.0f; }
	~MemoryDefinition() { delete mDefinition.reanimAtlas; }
	MemoryDefinition(const MemoryDefinition&) = delete;
	MemoryDefinition& operator=(const MemoryDefinition&) = delete;

	void AddTrack(const std::string& theName, std::vector<ReanimatorTransform> theFrames)
	{
		mNames.push_back(theName);
		mFrames.push_back(std::move(theFrames));
		ReanimatorTrack aTrack {};
		mTracks.push_back(aTrack);
		for (size_t i = 0; i < mTracks.size(); i++)
		{
			mTracks[i].name = mNames[i].c_str();
			mTracks[i].transforms.mArrayData = mFrames[i].data();
			mTracks[i].transforms.mArrayCount = int32_t(mFrames[i].size());
		}
		mDefinition.tracks.mArrayData = mTracks.data();
		mDefinition.tracks.mArrayCount = int32_t(mTracks.size());
	}

	// Packs the definition's images as the first start of a reanimation does.
	ReanimAtlas& MakeAtlas()
	{
		delete mDefinition.reanimAtlas;
		mDefinition.reanimAtlas = new ReanimAtlas();
		mDefinition.reanimAtlas->ReanimAtlasCreate(&mDefinition);
		return *mDefinition.reanimAtlas;
	}

	ReanimatorTransform& FrameAt(int theTrack, int theFrame) { return mFrames[size_t(theTrack)][size_t(theFrame)]; }
	ReanimatorDefinition* Get() { return &mDefinition; }

private:
	std::deque<std::string> mNames;
	std::deque<std::vector<ReanimatorTransform>> mFrames;
	std::vector<ReanimatorTrack> mTracks;
	ReanimatorDefinition mDefinition {};
};

} // namespace TarvonTest
