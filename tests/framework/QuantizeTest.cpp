// The exact palette maker: palette order by first appearance, alpha counts, and the limit of
// 256 distinct values.
#include "framework/Quantize.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace
{

// Runs the quantizer on small images and checks its return value, index bytes and 32-bit table
// together. The tests go through one helper, which returns the three outputs in a Result, so they
// can check both what was written and what was left alone.
struct Result
{
	bool mOk;
	std::vector<uint8_t> mIndices;
	std::vector<uint32_t> mTable;
};

// Runs the quantizer with outputs pre-filled with a marker so untouched entries show.
Result Quantize(const std::vector<uint32_t>& thePixels, int theWidth, int theHeight)
{
	Result aResult;
	aResult.mIndices.assign(thePixels.size(), 0xEE);
	aResult.mTable.assign(256, 0xDEADBEEF);
	aResult.mOk = Vorla::Quantize8Bit(thePixels.data(), theWidth, theHeight, aResult.mIndices.data(),
		aResult.mTable.data());
	return aResult;
}

TEST(QuantizeTest, OneColourGivesOneEntry)
{
	const std::vector<uint32_t> aPixels(12, 0xFF336699);
	const Result aResult = Quantize(aPixels, 4, 3);
	ASSERT_TRUE(aResult.mOk);
	EXPECT_EQ(aResult.mIndices, std::vector<uint8_t>(12, 0));
	EXPECT_EQ(aResult.mTable[0], 0xFF336699u);
	// The entry after the last colour still holds the marker, so the unused part of the table must
	// not be cleared.
	EXPECT_EQ(aResult.mTable[1], 0xDEADBEEFu);
}

TEST(QuantizeTest, IndicesFollowFirstAppearanceAndAlphaCounts)
{
	// 0x05 is smaller than 0x10 yet gets index 1; a palette sorted by value would swap the two.
	const Result anOrder = Quantize({0x10, 0x05, 0x10}, 3, 1);
	ASSERT_TRUE(anOrder.mOk);
	EXPECT_EQ(anOrder.mIndices, (std::vector<uint8_t>{0, 1, 0}));
	EXPECT_EQ(anOrder.mTable[0], 0x10u);
	EXPECT_EQ(anOrder.mTable[1], 0x05u);

	const Result anAlpha = Quantize({0xFF000000, 0x7F000000, 0xFF000000, 0x7F000000}, 2, 2);
	ASSERT_TRUE(anAlpha.mOk);
	EXPECT_EQ(anAlpha.mIndices, (std::vector<uint8_t>{0, 1, 0, 1}));
	EXPECT_EQ(anAlpha.mTable[1], 0x7F000000u);
}

TEST(QuantizeTest, MatchesAReferenceOnScatteredValues)
{
	// 256 distinct values in a scattered order, each repeated, so that every insertion point
	// of the sorted list (front, middle, end) is exercised.
	std::vector<uint32_t> aPixels;
	// Multiplying by an odd number modulo 256 hits every byte once: i = 0, 1, 2 give 0, 167, 78.
	// Rounds two and three bring no new values.
	for (int aRound = 0; aRound < 3; aRound++)
		for (uint32_t i = 0; i < 256; i++)
			aPixels.push_back(((i * 167u) & 0xFFu) * 0x01010101u ^ 0x80000000u);
	const Result aResult = Quantize(aPixels, 256, 3);
	ASSERT_TRUE(aResult.mOk);
	std::map<uint32_t, uint8_t> aSeen;
	for (size_t i = 0; i < aPixels.size(); i++)
	{
		// The size is taken before the insertion, so a new value gets the next free index and a
		// known one keeps its own.
		auto anIt = aSeen.try_emplace(aPixels[i], uint8_t(aSeen.size())).first;
		ASSERT_EQ(aResult.mIndices[i], anIt->second) << "pixel " << i;
		ASSERT_EQ(aResult.mTable[anIt->second], aPixels[i]);
	}
	EXPECT_EQ(aSeen.size(), 256u);
}

TEST(QuantizeTest, The257thDistinctValueFails)
{
	std::vector<uint32_t> aPixels;
	// The factor 65537 is 0x10001, so i = 1 gives 0xFF010001 and i = 256 gives 0xFF000100; all 257
	// values differ.
	for (uint32_t i = 0; i < 257; i++)
		aPixels.push_back(0xFF000000u | (i * 65537u));
	EXPECT_FALSE(Quantize(aPixels, 257, 1).mOk);
	// Still 257 pixels, but the last now repeats the first, which shows that the limit counts
	// values and not pixels.
	aPixels.pop_back();
	aPixels.push_back(aPixels.front());
	EXPECT_TRUE(Quantize(aPixels, 257, 1).mOk);
}

TEST(QuantizeTest, EmptyImageWritesNothing)
{
	const std::vector<uint32_t> aPixels(4, 0x1234);
	// The product of -2 and -2 is 4, the real buffer size, so a test on the product alone would
	// let this case through.
	for (const auto& aSize : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-2, -2}})
	{
		const Result aResult = Quantize(aPixels, aSize.first, aSize.second);
		EXPECT_TRUE(aResult.mOk);
		EXPECT_EQ(aResult.mIndices, std::vector<uint8_t>(4, 0xEE));
		EXPECT_EQ(aResult.mTable[0], 0xDEADBEEFu);
	}
}

} // namespace
