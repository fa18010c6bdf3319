// Registration of the family into the framework's triangle table, and draws through the
// framework's software path: a bilinear matrix blit into a memory image reaches the
// texture-alpha bilinear member, into an opaque one the member for 0-8-8-8 destinations.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "framework/MemoryImage.h"
#include "framework/VorlaMatrix.h"
#include "tests/effects/raster/SWTriTestKit.h"

namespace TarvonTest
{
namespace
{

// The registered member whose name carries the flags of theSlot's low four bits, by name.
Vorla::DrawTriFunc NamedMember(const char* theFormat, int theSlot, const char* theSuffix = "")
{
	const std::string aName = std::string("TarvDrawTriangle_") + theFormat + "_TEX1_TALPHA" +
		std::to_string((theSlot >> 3) & 1) + "_MOD" + std::to_string((theSlot >> 2) & 1) + "_GLOB" +
		std::to_string((theSlot >> 1) & 1) + "_BLEND" + std::to_string(theSlot & 1) + theSuffix;
	for (const SWTriMember& aMember : kSWTriMembers)
		if (aName == aMember.mName)
			return aMember.mFunc;
	return nullptr;
}

// The formats whose members are registered, by the first slot of their textured block.
struct FormatBlock
{
	int mFirstSlot;
	const char* mFormat;
};
const FormatBlock kFormatBlocks[] = {{0x10, "8888"}, {0x30, "0888"}, {0x50, "0565"}, {0x70, "0555"}};

TEST(TarvSWTriRegistrationTest, EachSlotHoldsTheMemberOfItsName)
{
	Tarv_SWTri_AddAllDrawTriFuncs();
	Vorla::DrawTriFunc anExpected[128] = {};
	for (const FormatBlock& aBlock : kFormatBlocks)
		for (int k = 0; k < 16; k++)
		{
			anExpected[aBlock.mFirstSlot + k] = NamedMember(aBlock.mFormat, k);
			EXPECT_NE(anExpected[aBlock.mFirstSlot + k], nullptr) << aBlock.mFormat << " member " << k;
		}
	for (int aSlot = 0; aSlot < 128; aSlot++)
		EXPECT_EQ(Vorla::gDrawTriFunc[aSlot], anExpected[aSlot]) << "slot " << aSlot;
}

TEST(TarvSWTriRegistrationTest, NoAdditiveTwinHasASlot)
{
	Tarv_SWTri_AddAllDrawTriFuncs();
	int aTwins = 0;
	for (const SWTriMember& aMember : kSWTriMembers)
	{
		if (!aMember.mTwin)
			continue;
		aTwins++;
		EXPECT_TRUE(std::string_view(aMember.mName).ends_with("_ADDITIVE")) << aMember.mName;
		for (int aSlot = 0; aSlot < 128; aSlot++)
			EXPECT_NE(Vorla::gDrawTriFunc[aSlot], aMember.mFunc) << aMember.mName << " in slot " << aSlot;
	}
	// Every 0888 member that draws by itself has its twin; the two that forward have none.
	for (int k = 0; k < 16; k++)
		EXPECT_EQ(NamedMember("0888", k, "_ADDITIVE") != nullptr, k >= 2) << "0888 member " << k;
	// Likewise every 5-6-5 member but the two plain copies; no 5-5-5 member has one.
	for (int k = 0; k < 16; k++)
	{
		EXPECT_EQ(NamedMember("0565", k, "_ADDITIVE") != nullptr, k >= 2) << "0565 member " << k;
		EXPECT_EQ(NamedMember("0555", k, "_ADDITIVE"), nullptr) << "0555 member " << k;
	}
	EXPECT_EQ(aTwins, 28);
}

TEST(TarvSWTriRegistrationTest, BilinearMatrixBlitIntoMemoryImage)
{
	Tarv_SWTri_AddAllDrawTriFuncs();
	Vorla::MemoryImage aTexture;
	aTexture.Create(4, 4);
	uint32_t* aTexels = aTexture.GetBits();
	for (int i = 0; i < 16; i++)
		aTexels[i] = 0xFFFFFFFF;
	aTexture.BitsChanged();

	Vorla::MemoryImage aDest;
	aDest.Create(8, 8);
	aDest.Clear();
	Vorla::VorlaMatrix3 anIdentity;
	anIdentity.LoadIdentity();
	aDest.BltMatrix(&aTexture, 4.0f, 4.0f, anIdentity, Vorla::TRect<int>(0, 0, 8, 8), Vorla::Color::White, 0,
		Vorla::TRect<int>(0, 0, 4, 4), true);

	const uint32_t* aPixels = aDest.GetBits();
	for (int y = 0; y < 8; y++)
		for (int x = 0; x < 8; x++)
		{
			const bool anInside = x >= 2 && x <= 5 && y >= 2 && y <= 5;
			EXPECT_EQ(aPixels[y * 8 + x], anInside ? 0xFFFDFDFDu : 0u) << x << "," << y;
		}
}

int gOpaqueBilinearCalls = 0;

// Counts its calls and draws as the member it stands in for.
void CountingOpaqueBilinear(Vorla::SWHelper::SWVertex* theVertices, void* theFrameBuffer, unsigned thePitch,
	const Vorla::SWHelper::SWTextureInfo* theTexture, Vorla::SWHelper::SWDiffuse& theGlobalDiffuse)
{
	gOpaqueBilinearCalls++;
	TarvDrawTriangle_0888_TEX1_TALPHA1_MOD0_GLOB0_BLEND1(
		theVertices, theFrameBuffer, thePitch, theTexture, theGlobalDiffuse);
}

TEST(TarvSWTriRegistrationTest, BilinearMatrixBlitIntoOpaqueMemoryImage)
{
	Tarv_SWTri_AddAllDrawTriFuncs();
	ASSERT_EQ(Vorla::gDrawTriFunc[0x39], &TarvDrawTriangle_0888_TEX1_TALPHA1_MOD0_GLOB0_BLEND1);
	Vorla::gDrawTriFunc[0x39] = &CountingOpaqueBilinear;
	gOpaqueBilinearCalls = 0;

	Vorla::MemoryImage aTexture;
	aTexture.Create(4, 4);
	uint32_t* aTexels = aTexture.GetBits();
	for (int i = 0; i < 16; i++)
		aTexels[i] = 0xFFFFFFFF;
	aTexture.BitsChanged();

	constexpr uint32_t kBefore = 0x12345678;
	Vorla::MemoryImage aDest;
	aDest.Create(8, 8);
	aDest.SetImageMode(false, false);
	uint32_t* aPixels = aDest.GetBits();
	for (int i = 0; i < 64; i++)
		aPixels[i] = kBefore;
	Vorla::VorlaMatrix3 anIdentity;
	anIdentity.LoadIdentity();
	aDest.BltMatrix(&aTexture, 4.0f, 4.0f, anIdentity, Vorla::TRect<int>(0, 0, 8, 8), Vorla::Color::White, 0,
		Vorla::TRect<int>(0, 0, 4, 4), true);
	Tarv_SWTri_AddAllDrawTriFuncs();

	EXPECT_GT(gOpaqueBilinearCalls, 0);
	aPixels = aDest.GetBits();
	for (int y = 0; y < 8; y++)
		for (int x = 0; x < 8; x++)
		{
			const bool anInside = x >= 2 && x <= 5 && y >= 2 && y <= 5;
			EXPECT_EQ(aPixels[y * 8 + x], anInside ? 0xFFFDFDFDu : kBefore) << x << "," << y;
		}
}

} // namespace
} // namespace TarvonTest
