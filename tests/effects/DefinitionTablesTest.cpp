// The reflection tables: the schema hashes that every cache file carries, what changes them and
// what does not, and that every row's slot lies inside both the cache record and the C++ record.
#include "effects/Definition.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

// Checks the field tables by hashing altered copies of them and by walking their rows against the
// record sizes. CopyFields copies rows up to and including the one with the empty name, so a copy
// holds one more element than the table has rows and can itself stand in for a table.
// ParticleHashWithEmitterRows puts such a copy under the particle map, which leaves the global
// tables untouched.
std::vector<DefField> CopyFields(const DefField* theFields)
{
	std::vector<DefField> aFields;
	for (const DefField* aField = theFields;; aField++)
	{
		aFields.push_back(*aField);
		if (aField->mFieldName[0] == '\0')
			return aFields;
	}
}

// The particle map over a changed copy of the emitter rows.
uint32_t ParticleHashWithEmitterRows(const std::vector<DefField>& theEmitterRows)
{
	// The map only points into theEmitterRows, so the vector has to outlive the hash call. Sizes
	// and constructor come from the real map, so only the rows can make a difference.
	const DefMap anEmitterMap { theEmitterRows.data(), gEmitterDefMap.mDefSize, gEmitterDefMap.mConstructorFunc,
		gEmitterDefMap.mMemberSize };
	// The particle table is one row and its terminator; the row is copied so that its mExtraData
	// can be redirected.
	DefField aParticleRows[] = { gParticleDefFields[0], gParticleDefFields[1] };
	aParticleRows[0].mExtraData = &anEmitterMap;
	const DefMap aParticleMap { aParticleRows, gParticleDefMap.mDefSize, gParticleDefMap.mConstructorFunc,
		gParticleDefMap.mMemberSize };
	return DefinitionCalcHash(&aParticleMap);
}

TEST(DefinitionTablesTest, SchemaHashesOfTheThreeFileKinds)
{
	// These values pin the table layout. A deliberate change to a table needs new values here, and
	// the particle value is also repeated in the next test.
	EXPECT_EQ(DefinitionCalcHash(&gReanimatorDefMap), 0x09E8BDF2u);
	EXPECT_EQ(DefinitionCalcHash(&gParticleDefMap), 0xE09295E9u);
	EXPECT_EQ(DefinitionCalcHash(&gTrailDefMap), 0x8488BC08u);
	// The visited maps are forgotten after each hash.
	EXPECT_EQ(DefinitionCalcHash(&gParticleDefMap), 0xE09295E9u);
}

TEST(DefinitionTablesTest, OffsetsKindsAndSymbolsEnterTheHashButNamesDoNot)
{
	const std::vector<DefField> anOriginal = CopyFields(gEmitterDefFields);
	ASSERT_EQ(anOriginal.size(), 50u);
	// The unchanged copy must hash like the original although it lies at another address, so
	// pointers do not enter the hash. Without this check the differences below would prove
	// nothing.
	ASSERT_EQ(ParticleHashWithEmitterRows(anOriginal), 0xE09295E9u);

	std::vector<DefField> aMoved = anOriginal;
	// Only the cache offset moves; mMemberOffset keeps its value.
	aMoved[11].mFieldOffset += 4;
	EXPECT_NE(ParticleHashWithEmitterRows(aMoved), 0xE09295E9u);

	std::vector<DefField> aRekinded = anOriginal;
	aRekinded[1].mFieldType = DefFieldType::Float;
	EXPECT_NE(ParticleHashWithEmitterRows(aRekinded), 0xE09295E9u);

	// The null name ends the list, which leaves two symbols in place of the row's own set.
	const DefSymbol aFewerTypes[] = { { 0, "Circle" }, { 1, "Box" }, { 0, nullptr } };
	std::vector<DefField> aResymboled = anOriginal;
	aResymboled[6].mExtraData = aFewerTypes;
	EXPECT_NE(ParticleHashWithEmitterRows(aResymboled), 0xE09295E9u);

	std::vector<DefField> aRenamed = anOriginal;
	aRenamed[11].mFieldName = "SpawnSpeed";
	EXPECT_EQ(ParticleHashWithEmitterRows(aRenamed), 0xE09295E9u);
}

// Width of a slot in the cache layout and in memory.
uint32_t SlotWidth(DefFieldType theType)
{
	switch (theType)
	{
	case DefFieldType::Int:
	case DefFieldType::Float:
	case DefFieldType::Enum:
	case DefFieldType::Flags:
		return 4;
	case DefFieldType::String:
	case DefFieldType::Image:
	case DefFieldType::Font:
	case DefFieldType::Vector2:
		return 8;
	default:
		// Arrays and float tracks land here with 16 bytes. So would the Invalid terminator, which
		// the loop below leaves out.
		return 16;
	}
}

TEST(DefinitionTablesTest, EverySlotLiesInsideItsRecords)
{
	const DefMap* aMaps[] = { &gReanimatorDefMap, &gReanimatorTrackDefMap, &gReanimatorTransformDefMap,
		&gParticleDefMap, &gEmitterDefMap, &gParticleFieldDefMap, &gTrailDefMap };
	// aMaps, aSizes and aRows are read with one index, so their order must match. The row counts
	// leave out the terminator.
	const uint32_t aSizes[] = { 32, 24, 56, 16, 688, 40, 104 };
	const size_t aRows[] = { 2, 2, 11, 1, 49, 3, 9 };
	for (size_t i = 0; i < std::size(aMaps); i++)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(aMaps[i]->mDefSize, aSizes[i]);
		const std::vector<DefField> aFields = CopyFields(aMaps[i]->mMapFields);
		EXPECT_EQ(aFields.size() - 1, aRows[i]);
		// One mark per byte of the cache record. A byte claimed twice means overlapping rows,
		// while gaps left by alignment are allowed.
		std::vector<bool> aTaken(aMaps[i]->mDefSize);
		for (size_t j = 0; j + 1 < aFields.size(); j++)
		{
			const DefField& aField = aFields[j];
			SCOPED_TRACE(aField.mFieldName);
			const uint32_t aWidth = SlotWidth(aField.mFieldType);
			// This has to be an ASSERT, as the loop below would otherwise index aTaken past its
			// end. The member offset is only compared, so EXPECT is enough there.
			ASSERT_LE(aField.mFieldOffset + aWidth, aMaps[i]->mDefSize);
			EXPECT_LE(aField.mMemberOffset + aWidth, aMaps[i]->mMemberSize);
			for (uint32_t k = aField.mFieldOffset; k < aField.mFieldOffset + aWidth; k++)
			{
				EXPECT_FALSE(aTaken[k]) << "byte " << k << " of two rows";
				aTaken[k] = true;
			}
		}
	}
}

TEST(DefinitionTablesTest, NoEaseNameIsShadowedByAnEarlierPrefix)
{
	for (int i = 0; i < kDefTrackEaseSymbolCount; i++)
	{
		// Comparing over the earlier name's length finds prefixes: an earlier "Ab" would match a
		// later "Abc" in its first two characters. A longer name placed before its own prefix
		// passes, since only later names are compared.
		const char* anEarlier = gDefTrackEaseSymbols[i].mSymbolName;
		for (int j = i + 1; j < kDefTrackEaseSymbolCount; j++)
			EXPECT_NE(std::strncmp(gDefTrackEaseSymbols[j].mSymbolName, anEarlier, std::strlen(anEarlier)), 0)
				<< anEarlier << " shadows " << gDefTrackEaseSymbols[j].mSymbolName;
	}
}

} // namespace
