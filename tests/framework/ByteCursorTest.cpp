// Tests of the bounded byte cursor: little-endian values of every width, the string prefixes,
// the rule that a read which does not fit fails the cursor for good, and sub-cursors.
#include "framework/ByteCursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Vorla::ByteCursor;

namespace
{

// Each int is cut to its low eight bits, so numbers such as 0x81 and characters such as 'a' can
// stand in one list.
std::vector<uint8_t> Bytes(std::initializer_list<int> theBytes)
{
	std::vector<uint8_t> aBytes;
	for (int aByte : theBytes)
		aBytes.push_back(static_cast<uint8_t>(aByte));
	return aBytes;
}

} // namespace

TEST(ByteCursorTest, ReadsLittleEndianValuesInOrder)
{
	// The 33 bytes lie in the order of the reads below: widths 1, 2, 4, 8, 4, 4, 8, 1 and 1. The
	// float is 0x3FC00000, which is 1.5, and the double is 0xBFF0000000000000, which is -1.0.
	const std::vector<uint8_t> aData = Bytes({0x81, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0x01, 0x02, 0x03, 0x04,
		0x05, 0x06, 0x07, 0x88, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
		0xF0, 0xBF, 0x02, 0x00});
	ByteCursor aCursor(aData);
	uint8_t a8 = 0;
	uint16_t a16 = 0;
	uint32_t a32 = 0;
	uint64_t a64 = 0;
	int32_t aSigned = 0;
	float aFloat = 0;
	double aDouble = 0;
	// The two flags start as the opposite of what is expected, so a read that reports success
	// without writing its output is noticed.
	bool aTrue = false;
	bool aFalse = true;
	// The && chain fixes the order of the reads from left to right and stops at the first failure.
	// The first flag byte is 2, so a value other than 1 must also read as true.
	ASSERT_TRUE(aCursor.U8(&a8) && aCursor.U16(&a16) && aCursor.U32(&a32) && aCursor.U64(&a64) &&
		aCursor.I32(&aSigned) && aCursor.F32(&aFloat) && aCursor.F64(&aDouble) && aCursor.Bool(&aTrue) &&
		aCursor.Bool(&aFalse));
	EXPECT_EQ(a8, 0x81);
	EXPECT_EQ(a16, 0x1234);
	EXPECT_EQ(a32, 0x12345678u);
	EXPECT_EQ(a64, 0x8807060504030201ull);
	EXPECT_EQ(aSigned, -2);
	EXPECT_EQ(aFloat, 1.5f);
	EXPECT_EQ(aDouble, -1.0);
	EXPECT_TRUE(aTrue);
	EXPECT_FALSE(aFalse);
	EXPECT_TRUE(aCursor.AtEnd());
	EXPECT_TRUE(aCursor.Ok());
	EXPECT_EQ(aCursor.Position(), aData.size());
}

TEST(ByteCursorTest, SignedReadsTakeTheTwosComplementOfTheirWidth)
{
	// 0x80 alone is -128, the bytes FF 7F make 0x7FFF, the largest 16-bit value, and eight bytes
	// of 0xFF make -1.
	const std::vector<uint8_t> aData = Bytes({0x80, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
	ByteCursor aCursor(aData);
	int8_t a8 = 0;
	int16_t a16 = 0;
	int64_t a64 = 0;
	ASSERT_TRUE(aCursor.I8(&a8) && aCursor.I16(&a16) && aCursor.I64(&a64));
	EXPECT_EQ(a8, -128);
	EXPECT_EQ(a16, 0x7FFF);
	EXPECT_EQ(a64, -1);
}

TEST(ByteCursorTest, StringsCarryTheirPrefixWidth)
{
	struct Case
	{
		const char* mName;
		std::vector<uint8_t> mData;
		// The three string readers share one signature, so a member pointer lets a single loop run
		// them.
		bool (ByteCursor::*mRead)(std::string*);
	};
	// Each prefix holds the length 3 in two, four or eight bytes. The zero inside the body shows
	// that the length ends the string and not a terminator.
	const Case aCases[] = {
		{"16-bit", Bytes({3, 0, 'a', 0, 'c'}), &ByteCursor::String},
		{"32-bit", Bytes({3, 0, 0, 0, 'a', 0, 'c'}), &ByteCursor::String32},
		{"64-bit", Bytes({3, 0, 0, 0, 0, 0, 0, 0, 'a', 0, 'c'}), &ByteCursor::String64},
	};
	for (const Case& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		ByteCursor aCursor(aCase.mData);
		std::string aText;
		ASSERT_TRUE((aCursor.*aCase.mRead)(&aText));
		// The explicit length is needed here: built from the literal alone, the expected string
		// would stop after "a".
		EXPECT_EQ(aText, std::string("a\0c", 3));
		EXPECT_TRUE(aCursor.AtEnd());
	}
}

TEST(ByteCursorTest, EmptyStringAndEmptyBlockSucceedAtTheEnd)
{
	// The two bytes are a 16-bit length of 0, so the cursor is at its end once the string is read.
	// The empty block and the empty skip that follow must still succeed, and the old contents of
	// both outputs must be gone.
	const std::vector<uint8_t> aData = Bytes({0, 0});
	ByteCursor aCursor(aData);
	std::string aText = "old";
	std::vector<uint8_t> aBlock = {1};
	ASSERT_TRUE(aCursor.String(&aText));
	EXPECT_EQ(aText, "");
	EXPECT_TRUE(aCursor.Bytes(0, &aBlock));
	EXPECT_TRUE(aBlock.empty());
	EXPECT_TRUE(aCursor.Skip(0));
	EXPECT_TRUE(aCursor.Ok());
}

// Each read is one byte short of what it needs: it fails, leaves its output and the position
// as they were, and every later read fails too, even one that would fit.
TEST(ByteCursorTest, ReadThatDoesNotFitFailsTheCursorForGood)
{
	struct Case
	{
		const char* mName;
		std::vector<uint8_t> mData;
		std::function<bool(ByteCursor&)> mRead;
	};
	// These outputs live outside the loop and are shared by the cases. A failing read that wrote
	// to one would show in the checks after the loop.
	uint32_t aWord = 7;
	std::string aText = "kept";
	std::vector<uint8_t> aBlock = {9};
	double aDouble = 2.5;
	// In "string body" the length 4 fits but only three bytes follow, and the position must still
	// be 0 and not 2, so the prefix is not consumed either. The huge length is 2^64 - 1: added to
	// the 8 bytes of its prefix it would wrap round to 7 and seem to fit. The last case has its
	// nine bytes, so there it is the width that is refused.
	const Case aCases[] = {
		{"u32", Bytes({1, 2, 3}), [&](ByteCursor& c) { return c.U32(&aWord); }},
		{"f64", Bytes({1, 2, 3, 4, 5, 6, 7}), [&](ByteCursor& c) { return c.F64(&aDouble); }},
		{"string length", Bytes({1}), [&](ByteCursor& c) { return c.String(&aText); }},
		{"string body", Bytes({4, 0, 'a', 'b', 'c'}), [&](ByteCursor& c) { return c.String(&aText); }},
		{"string32 body", Bytes({2, 0, 0, 0, 'a'}), [&](ByteCursor& c) { return c.String32(&aText); }},
		{"huge string64", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}),
			[&](ByteCursor& c) { return c.String64(&aText); }},
		{"block", Bytes({1, 2}), [&](ByteCursor& c) { return c.Bytes(3, &aBlock); }},
		{"skip", Bytes({1, 2}), [&](ByteCursor& c) { return c.Skip(3); }},
		{"width over 8", Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9}),
			[&](ByteCursor& c) { uint64_t v = 0; return c.Little(9, &v); }},
	};
	for (const Case& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		ByteCursor aCursor(aCase.mData);
		EXPECT_FALSE(aCase.mRead(aCursor));
		EXPECT_TRUE(aCursor.Failed());
		EXPECT_EQ(aCursor.Position(), 0u);
		// A failed cursor reports nothing left even though its bytes are still there, so a loop
		// that runs while Left() is not 0 ends after a failure.
		EXPECT_EQ(aCursor.Left(), 0u);
		uint8_t aByte = 5;
		EXPECT_FALSE(aCursor.U8(&aByte));
		EXPECT_EQ(aByte, 5);
	}
	EXPECT_EQ(aWord, 7u);
	EXPECT_EQ(aText, "kept");
	EXPECT_EQ(aBlock, std::vector<uint8_t>{9});
	EXPECT_EQ(aDouble, 2.5);
}

TEST(ByteCursorTest, EmptyAndNullCursorsFailTheirFirstRead)
{
	ByteCursor aDefault;
	// A null pointer with a claimed size of 16 must count as empty, or the first read would go
	// through the null pointer.
	ByteCursor aNull(nullptr, 16);
	for (ByteCursor* aCursor : {&aDefault, &aNull})
	{
		uint8_t aByte = 0;
		EXPECT_EQ(aCursor->Size(), 0u);
		EXPECT_TRUE(aCursor->AtEnd());
		EXPECT_FALSE(aCursor->U8(&aByte));
		EXPECT_TRUE(aCursor->Failed());
	}
}

TEST(ByteCursorTest, FailFromOutsideStopsLaterReads)
{
	const std::vector<uint8_t> aData = Bytes({1, 2});
	ByteCursor aCursor(aData);
	uint8_t aByte = 0;
	ASSERT_TRUE(aCursor.U8(&aByte));
	// The second byte would fit, so the failure of the next read comes from Fail alone. The
	// position stays at 1, behind the byte already read.
	aCursor.Fail();
	EXPECT_FALSE(aCursor.U8(&aByte));
	EXPECT_EQ(aCursor.Position(), 1u);
}

TEST(ByteCursorTest, SubCursorIsBoundedAndFailsApart)
{
	const std::vector<uint8_t> aData = Bytes({1, 2, 3, 4, 5});
	ByteCursor aCursor(aData);
	ByteCursor aSub;
	ASSERT_TRUE(aCursor.Skip(1));
	// The sub-cursor starts at the parent's position and covers the bytes 2 and 3, which read as
	// 0x0302. The parent moves past them, which leaves it 5 - 1 - 2 = 2 bytes.
	ASSERT_TRUE(aCursor.Sub(2, &aSub));
	uint16_t aValue = 0;
	uint32_t aWord = 0;
	EXPECT_TRUE(aSub.U16(&aValue));
	EXPECT_EQ(aValue, 0x0302);
	uint8_t aByte = 0;
	// Byte 4 follows in the parent's data, but the sub-cursor must stop at its own end, and its
	// failure must not reach the parent.
	EXPECT_FALSE(aSub.U8(&aByte));
	EXPECT_TRUE(aCursor.Ok());
	EXPECT_EQ(aCursor.Left(), 2u);
	EXPECT_FALSE(aCursor.Sub(3, &aSub));
	EXPECT_FALSE(aCursor.U32(&aWord));
}

TEST(ByteCursorTest, TakeAndTextReadInPlace)
{
	const std::vector<uint8_t> aData = Bytes({'R', 'E', 'G', 9, 8});
	ByteCursor aCursor(aData);
	std::string aMagic;
	const uint8_t* aRest = nullptr;
	ASSERT_TRUE(aCursor.Text(3, &aMagic));
	EXPECT_EQ(aMagic, "REG");
	ASSERT_TRUE(aCursor.Take(aCursor.Left(), &aRest));
	// Take hands out a pointer into aData itself, so the pointer is good only as long as the
	// vector lives and keeps its storage.
	EXPECT_EQ(aRest, aData.data() + 3);
	uint8_t aByte = 0;
	EXPECT_FALSE(aCursor.U8(&aByte));
	EXPECT_TRUE(aCursor.Failed());
}
