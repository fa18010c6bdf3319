// The game's resource variables (images, fonts, sound ids) and its particle-definition table given a
// test's own value while a scope lasts, and their old value back when it ends: a failed assertion
// that leaves the test early never leaves a swap behind for the next test.
#pragma once
#include "effects/TarvParticle.h"
#include "framework/Image.h"
#include "framework/MemoryImage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace TarvonTest
{

// Any variable: theValue while the swap lives, the old value after.
template <typename T> class ScopedSwap
{
public:
	ScopedSwap(T& theVariable, T theValue) : mVariable(theVariable), mOld(std::move(theVariable))
	{
		theVariable = std::move(theValue);
	}
	~ScopedSwap() { mVariable = std::move(mOld); }
	ScopedSwap(const ScopedSwap&) = delete;
	ScopedSwap& operator=(const ScopedSwap&) = delete;

	const T& Old() const { return mOld; }

private:
	T& mVariable;
	T mOld;
};

// A sound variable holding an id (the variables are 0 until their resource group is loaded).
using ScopedSoundId = ScopedSwap<int64_t>;

// A sized memory image of its own in one of the game's image variables.
class ScopedImage
{
public:
	ScopedImage(Vorla::Image*& theVariable, int theWidth, int theHeight, int theColumns = 1)
		: mSwap(theVariable, MakeImage(mImage, theWidth, theHeight, theColumns))
	{
	}
	Vorla::MemoryImage* Get() { return &mImage; }

private:
	static Vorla::Image* MakeImage(Vorla::MemoryImage& theImage, int theWidth, int theHeight, int theColumns)
	{
		theImage.Create(theWidth, theHeight);
		theImage.mNumCols = theColumns;
		return &theImage;
	}

	// NOTE: declared before the swap, so the image is made before the variable points at it and
	// freed after the old value is back.
	Vorla::MemoryImage mImage;
	ScopedSwap<Vorla::Image*> mSwap;
};

// Many swaps, for a fixture that sets up a set of variables: each undone in the reverse order of
// its making when the set goes or is restored early, and only then are the images it made freed.
class ScopedSwaps
{
public:
	ScopedSwaps() = default;
	~ScopedSwaps() { Restore(); }
	ScopedSwaps(const ScopedSwaps&) = delete;
	ScopedSwaps& operator=(const ScopedSwaps&) = delete;

	template <typename T, typename V> void Put(T& theVariable, V&& theValue)
	{
		mRestores.push_back({ &theVariable, [&theVariable, anOld = theVariable] { theVariable = anOld; } });
		theVariable = std::forward<V>(theValue);
	}
	// A sized memory image of the set's own in theVariable.
	Vorla::MemoryImage* PutImage(Vorla::Image*& theVariable, int theWidth, int theHeight, int theColumns = 1)
	{
		auto anImage = std::make_unique<Vorla::MemoryImage>();
		anImage->Create(theWidth, theHeight);
		anImage->mNumCols = theColumns;
		Put(theVariable, anImage.get());
		mImages.push_back(std::move(anImage));
		return mImages.back().get();
	}
	// Whether the set has swapped theVariable.
	bool Holds(const void* theVariable) const
	{
		for (const Slot& aSlot : mRestores)
			if (aSlot.mVariable == theVariable)
				return true;
		return false;
	}
	// Every old value back now; the images the set made are freed after.
	void Restore()
	{
		for (auto anIt = mRestores.rbegin(); anIt != mRestores.rend(); ++anIt)
			anIt->mRestore();
		mRestores.clear();
		mImages.clear();
	}

private:
	struct Slot
	{
		const void* mVariable;
		std::function<void()> mRestore;
	};
	std::vector<Slot> mRestores;
	std::vector<std::unique_ptr<Vorla::MemoryImage>> mImages;
};

// Particle definitions for every effect, so the board and its actors start effects without a data
// set: with no emitters (the effect is made and draws nothing), or with one empty emitter each, so
// every effect keeps the point it was made at.
class ScopedParticleDefinitions
{
public:
	enum Emitters
	{
		NO_EMITTERS,
		ONE_EMITTER_EACH
	};

	explicit ScopedParticleDefinitions(Emitters theEmitters)
		: mArray(gParticleDefArray, Fill(theEmitters)), mCount(gParticleDefCount, kCount)
	{
	}

private:
	static constexpr int kCount = 128;

	TarvParticleDefinition* Fill(Emitters theEmitters)
	{
		if (theEmitters == ONE_EMITTER_EACH)
			for (TarvParticleDefinition& aDefinition : mDefinitions)
			{
				aDefinition.emitters.mArrayData = &mEmitter;
				aDefinition.emitters.mArrayCount = 1;
			}
		return mDefinitions;
	}

	TarvEmitterDefinition mEmitter = {};
	TarvParticleDefinition mDefinitions[kCount] = {};
	ScopedSwap<TarvParticleDefinition*> mArray;
	ScopedSwap<int> mCount;
};

} // namespace TarvonTest
