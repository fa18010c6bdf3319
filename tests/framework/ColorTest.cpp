// The colour's channel access by index, its scratch slot for stray indices, and the packed form.
#include "framework/Color.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

using Vorla::Color;

TEST(ColorTest, IndexReachesEachChannel)
{
	Color aColor(1, 2, 3, 4);
	for (int i = 0; i < 4; i++)
		EXPECT_EQ(aColor[i], i + 1) << "index " << i;
	aColor[0] = 10;
	aColor[3] = 40;
	EXPECT_EQ(aColor, Color(10, 2, 3, 40));
}

TEST(ColorTest, StrayIndicesShareOneScratchThatNoColourOwns)
{
	Color aColor(1, 2, 3, 4);
	Color anOther(5, 6, 7, 8);
	// Two colours and indices on both sides of the range must yield this one address. A stray
	// write thus leaves the channels alone, but its value stays for later stray reads, such as the
	// 99 at index -7.
	int& aScratch = aColor[4];
	EXPECT_EQ(&aScratch, &aColor[-1]);
	EXPECT_EQ(&aScratch, &anOther[1000]);
	aScratch = 99;
	EXPECT_EQ(aColor, Color(1, 2, 3, 4));
	EXPECT_EQ(anOther[-7], 99);
	const Color& aConst = aColor;
	EXPECT_EQ(aConst[4], 99);
}

TEST(ColorTest, ScratchIsPerThread)
{
	Color aColor;
	int* aMain = &aColor[4];
	int* aWorker = nullptr;
	// The join makes sure aWorker is set before it is compared. The thread has ended by then, so
	// the pointer must not be read through.
	std::thread([&] { Color anOther; aWorker = &anOther[4]; }).join();
	EXPECT_NE(aMain, aWorker);
}

TEST(ColorTest, PackedFormIsAARRGGBB)
{
	// The constructor takes alpha last while the packed form has it on top, so 0x78 moves to the
	// front. Left out, alpha is 255.
	EXPECT_EQ(Color(0x12, 0x34, 0x56, 0x78).ToInt(), 0x78123456u);
	EXPECT_EQ(Color(255, 0, 0).ToInt(), 0xFFFF0000u);
	EXPECT_EQ(Color::FromInt(0x80FF0001u), Color(255, 0, 1, 128));
	// An alpha of 0 stays 0 and is not taken to mean opaque.
	EXPECT_EQ(Color::FromInt(0x00123456u).mAlpha, 0);
	EXPECT_EQ(Color::White, Color(255, 255, 255, 255));
	EXPECT_EQ(Color::Black, Color(0, 0, 0, 255));
	EXPECT_NE(Color(255, 255, 255, 254), Color::White);
}

} // namespace
