// Chunk 1 of the saved level: the board's own fields, one tagged record per field so that a file
// and the program may disagree about the list. One table row per tag gives the board member, its
// element kind on disk and its element count; the appenders and appliers are made from it.
// An unknown tag is skipped, a missing record keeps the board's value, a short one gives zeros.
#include "game/system/SaveGame.h"

#include "game/Board.h"
#include "game/system/DataSync.h"

#include <bit>
#include <cstring>
#include <type_traits>

namespace
{

// How one element of a field is stored.
enum class DiskKind
{
	// One byte, 0 or 1; any other byte reads as true.
	Bool,
	// A 32-bit integer or enumeration as its 32-bit pattern.
	I32,
	// A float stored as its 32-bit pattern, so every value comes back bit for bit.
	F32,
	// Low u32, then high u32.
	I64,
	// A TarvSmoothArray row: i32 item, f32 weight, f32 last picked, f32 second last picked.
	Smooth,
};

// Bytes one element takes in a record. Elements are written back to back without padding, so a
// record's length is this times the element count: gridCelOffset takes 4 * 108 = 432 bytes.
constexpr uint32_t DiskSize(DiskKind theKind)
{
	switch (theKind)
	{
	case DiskKind::Bool: return 1;
	case DiskKind::I32: return 4;
	case DiskKind::F32: return 4;
	case DiskKind::I64: return 8;
	case DiskKind::Smooth: return 16;
	}
	return 0;
}

// clang-format off
// tag, Board member, element kind, element count
#define BOARD_SAVE_FIELDS(X) \
	X(1, paused, Bool, 1) \
	X(2, gridSquareType, I32, 54) \
	X(3, gridCelLook, I32, 54) \
	X(4, gridCelOffset, I32, 108) \
	X(5, gridCelFog, I32, 63) \
	X(6, enableGraveStones, Bool, 1) \
	X(7, spareValueA, I32, 1) \
	X(8, spareValueB, I32, 1) \
	X(9, fogOffset, F32, 1) \
	X(10, fogBlownCountDown, I32, 1) \
	X(11, planeRowKind, I32, 6) \
	X(12, waveRowGotVoveMowered, I32, 6) \
	X(13, bonusVoveMowersRemaining, I32, 1) \
	X(14, iceMinX, I32, 6) \
	X(15, iceTimer, I32, 6) \
	X(16, iceParticleID, I32, 6) \
	X(17, rowPickingArray, Smooth, 6) \
	X(18, zombiesInWave, I32, 5000) \
	X(19, ririraAllowed, Bool, 100) \
	X(20, sunCountDown, I32, 1) \
	X(21, numSunsFallen, I32, 1) \
	X(22, shakeCounter, I32, 1) \
	X(23, shakeAmountX, I32, 1) \
	X(24, shakeAmountY, I32, 1) \
	X(25, background, I32, 1) \
	X(26, level, I32, 1) \
	X(27, sodPosition, I32, 1) \
	X(28, prevMouseX, I32, 1) \
	X(29, prevMouseY, I32, 1) \
	X(30, sunMoney, I32, 1) \
	X(31, numWaves, I32, 1) \
	X(32, mainCounter, I32, 1) \
	X(33, effectCounter, I32, 1) \
	X(34, drawCount, I32, 1) \
	X(35, riseFromGraveCounter, I32, 1) \
	X(36, outOfSunFlashCounter, I32, 1) \
	X(37, currentWave, I32, 1) \
	X(38, totalSpawnedWaves, I32, 1) \
	X(39, tutorialState, I32, 1) \
	X(40, tutorialParticleID, I32, 1) \
	X(41, tutorialTimer, I32, 1) \
	X(42, spareValueC, I32, 1) \
	X(43, ririraHealthToNextWave, I32, 1) \
	X(44, ririraHealthWaveStart, I32, 1) \
	X(45, ririraCountDown, I32, 1) \
	X(46, ririraCountDownStart, I32, 1) \
	X(47, hugeWaveCountDown, I32, 1) \
	X(48, helpDisplayed, Bool, 66) \
	X(49, helpIndex, I32, 1) \
	X(50, spareFlag, Bool, 1) \
	X(51, showShovel, Bool, 1) \
	X(52, coinBankFadeCount, I32, 1) \
	X(53, debugTextMode, I32, 1) \
	X(54, levelComplete, Bool, 1) \
	X(55, boardFadeOutCounter, I32, 1) \
	X(56, nextSurvivalStageCounter, I32, 1) \
	X(57, scoreNextMowerCounter, I32, 1) \
	X(58, levelAwardSpawned, Bool, 1) \
	X(59, progressMeterWidth, I32, 1) \
	X(60, flagRaiseCounter, I32, 1) \
	X(61, iceTrapCounter, I32, 1) \
	X(62, boardRandSeed, I32, 1) \
	X(63, poolSparklyParticleID, I32, 1) \
	X(64, fwooshID, I32, 72) \
	X(65, fwooshCountDown, I32, 1) \
	X(66, timeStopCounter, I32, 1) \
	X(67, droppedFirstCoin, Bool, 1) \
	X(68, finalWaveSoundCounter, I32, 1) \
	X(69, cobCannonCursorDelayCounter, I32, 1) \
	X(70, cobCannonMouseX, I32, 1) \
	X(71, cobCannonMouseY, I32, 1) \
	X(72, killedYeti, Bool, 1) \
	X(73, facialHairMode, Bool, 1) \
	X(74, superMowerMode, Bool, 1) \
	X(75, spaceAgeMode, Bool, 1) \
	X(76, candyBurstMode, Bool, 1) \
	X(77, boogieMode, Bool, 1) \
	X(78, flowerDropMode, Bool, 1) \
	X(79, altGroanMode, Bool, 1) \
	X(80, previousOutcome, I32, 1) \
	X(81, mowersTriggered, I32, 1) \
	X(82, playTimeActive, I32, 1) \
	X(83, playTimeInactive, I32, 1) \
	X(84, maxSunPlants, I32, 1) \
	X(85, startPlayingTime, I64, 1) \
	X(86, intervalDrawTime, I64, 1) \
	X(87, intervalDrawCountStart, I32, 1) \
	X(88, minFPS, F32, 1) \
	X(89, preloadTime, I32, 1) \
	X(90, gameID, I64, 1) \
	X(91, gravesCleared, I32, 1) \
	X(92, plantsEaten, I32, 1) \
	X(93, plantsShoveled, I32, 1) \
	X(94, peaShooterUsed, Bool, 1) \
	X(95, catapultPlantsUsed, Bool, 1) \
	X(96, mushroomAndCoffeeBeansOnly, Bool, 1) \
	X(97, mushroomsUsed, Bool, 1) \
	X(98, coinsCollected, I32, 1) \
	X(99, gargantuarsKilledByCob, I32, 1) \
	X(100, moneyCollected, I32, 1) \
	X(101, diamondsCollected, I32, 1) \
	X(102, pottedPlantsCollected, I32, 1) \
	X(103, presentsCollected, I32, 1) \
	X(104, firstPlainRiriraSwapped, Bool, 1)
// clang-format on

#define BOARD_FIELD_BYTES(theTag, theMember, theKind, theCount) +DiskSize(DiskKind::theKind) * (theCount)
// Each row expands to one "+size * count" term, so the sum starts from 0. A changed kind or count
// stops the build here unless another row makes up for it, and such a change would alter the file
// format.
static_assert(0 BOARD_SAVE_FIELDS(BOARD_FIELD_BYTES) == 22098, "the values of all board records");
#undef BOARD_FIELD_BYTES

// ---- The board run of the older raw format ----

// Where a 64-bit build put each field of the board's own data: the fields in tag order, each on
// its element's natural boundary (64-bit values on 8 bytes, TarvSmoothArray rows on 4).
constexpr uint32_t DiskAlign(DiskKind theKind)
{
	switch (theKind)
	{
	case DiskKind::Bool: return 1;
	case DiskKind::I64: return 8;
	default: return 4;
	}
}

// Place of each board field in the older raw run, worked out at compile time from the same rows as
// the tagged records.
struct LegacyBoardTable
{
	// Indexed by the tag itself, hence the extra element; slot 0 belongs to no tag and stays 0.
	uint32_t offset[SAVE_BOARD_FIELD_COUNT + 1] = {};
	uint32_t size[SAVE_BOARD_FIELD_COUNT + 1] = {};
	// Length of the whole run, rounded up to 8 bytes because it holds 64-bit values: the last
	// field ends at 22121, which gives 22128.
	uint32_t end = 0;
};

// Walks the rows in tag order with a running offset, so reordering rows or changing a kind shifts
// every later field of the older format.
constexpr LegacyBoardTable MakeLegacyBoardTable()
{
	LegacyBoardTable aTable;
	uint32_t anAt = 0;
// Rounds the running offset up to the element's boundary, then moves it past the field. paused
// takes byte 0 and leaves the offset at 1, so gridSquareType lands on (1 + 3) / 4 * 4 = 4 and ends
// at 220.
#define BOARD_FIELD_PLACE(theTag, theMember, theKind, theCount) \
	anAt = (anAt + DiskAlign(DiskKind::theKind) - 1) / DiskAlign(DiskKind::theKind) * DiskAlign(DiskKind::theKind); \
	aTable.offset[theTag] = anAt; \
	aTable.size[theTag] = DiskSize(DiskKind::theKind) * (theCount); \
	anAt += aTable.size[theTag];
	BOARD_SAVE_FIELDS(BOARD_FIELD_PLACE)
#undef BOARD_FIELD_PLACE
	aTable.end = (anAt + 7) / 8 * 8;
	return aTable;
}

constexpr LegacyBoardTable kLegacyBoard = MakeLegacyBoardTable();
// These offsets pin the layout at a few points, so a slip in an earlier row is caught near its
// place and not only at the end of the run.
static_assert(kLegacyBoard.offset[18] == 1360, "zombiesInWave");
static_assert(kLegacyBoard.offset[30] == 21500, "sunMoney");
// preloadTime ends at 22068, and the 64-bit gameID moves up to the next multiple of 8.
static_assert(kLegacyBoard.offset[90] == 22072, "gameID");
static_assert(kLegacyBoard.offset[104] == 22120, "firstPlainRiriraSwapped");
static_assert(kLegacyBoard.end == SAVE_LEGACY_BOARD_RUN_SIZE, "the board run");

// The member's elements as a flat run of its element type.
template <typename M> auto* FirstElement(M& theMember)
{
	using Element = std::remove_all_extents_t<M>;
	return reinterpret_cast<Element*>(&theMember);
}

// Counts across all dimensions of an array, and gives 1 for a plain member. An int[9][6], for
// example, gives 216 / 4 = 54.
template <typename M> constexpr size_t ElementCount()
{
	return sizeof(M) / sizeof(std::remove_all_extents_t<M>);
}

// Turns a short read into 0, so that no exception leaves the appliers and a truncated record still
// fills its field.
uint32_t ReadU32OrZero(DataReader& theReader)
{
	try
	{
		return theReader.ReadUInt32();
	}
	catch (const DataReaderException&)
	{
		return 0;
	}
}

uint8_t ReadU8OrZero(DataReader& theReader)
{
	try
	{
		return theReader.ReadUInt8();
	}
	catch (const DataReaderException&)
	{
		return 0;
	}
}

// Writes one element in the form its kind names. The assertions tie the kind in the row to the
// member's real type, so a mismatch fails to compile and never reaches a file.
template <DiskKind K, typename E> void WriteElement(DataWriter& theWriter, const E& theElement)
{
	if constexpr (K == DiskKind::Bool)
	{
		static_assert(std::is_same_v<E, bool>);
		theWriter.WriteBool(theElement);
	}
	else if constexpr (K == DiskKind::I32)
	{
		// Floats are refused although they have the right size: the cast below would convert the
		// number and lose its fraction, where F32 keeps the bits.
		static_assert(sizeof(E) == 4 && !std::is_floating_point_v<E>);
		theWriter.WriteUInt32(static_cast<uint32_t>(theElement));
	}
	else if constexpr (K == DiskKind::F32)
	{
		static_assert(std::is_same_v<E, float>);
		theWriter.WriteUInt32(std::bit_cast<uint32_t>(theElement));
	}
	else if constexpr (K == DiskKind::I64)
	{
		static_assert(std::is_same_v<E, int64_t>);
		// Split as unsigned so that the shift works on the plain bit pattern, for negative values
		// too. 0x0000000100000002 is written as 2, then 1.
		const uint64_t aBits = static_cast<uint64_t>(theElement);
		theWriter.WriteUInt32(static_cast<uint32_t>(aBits));
		theWriter.WriteUInt32(static_cast<uint32_t>(aBits >> 32));
	}
	else
	{
		static_assert(std::is_same_v<E, TarvSmoothArray>);
		theWriter.WriteUInt32(static_cast<uint32_t>(theElement.item));
		theWriter.WriteUInt32(std::bit_cast<uint32_t>(theElement.weight));
		theWriter.WriteUInt32(std::bit_cast<uint32_t>(theElement.lastPicked));
		theWriter.WriteUInt32(std::bit_cast<uint32_t>(theElement.secondLastPicked));
	}
}

// Each part read on its own: once the reader ran short every later part is 0.
template <DiskKind K, typename E> void ReadElement(DataReader& theReader, E& theElement)
{
	if constexpr (K == DiskKind::Bool)
		theElement = ReadU8OrZero(theReader) != 0;
	else if constexpr (K == DiskKind::I32)
		theElement = static_cast<E>(static_cast<int32_t>(ReadU32OrZero(theReader)));
	else if constexpr (K == DiskKind::F32)
		theElement = std::bit_cast<float>(ReadU32OrZero(theReader));
	else if constexpr (K == DiskKind::I64)
	{
		// Both halves are held in 64 bits, since shifting a 32-bit value by 32 would be undefined.
		// If only the low half is present, the high half counts as 0.
		const uint64_t aLow = ReadU32OrZero(theReader);
		const uint64_t aHigh = ReadU32OrZero(theReader);
		theElement = static_cast<int64_t>(aLow | aHigh << 32);
	}
	else
	{
		theElement.item = static_cast<int32_t>(ReadU32OrZero(theReader));
		theElement.weight = std::bit_cast<float>(ReadU32OrZero(theReader));
		theElement.lastPicked = std::bit_cast<float>(ReadU32OrZero(theReader));
		theElement.secondLastPicked = std::bit_cast<float>(ReadU32OrZero(theReader));
	}
}

// Collects all elements of one member in a writer of its own first, because the record header
// needs the length before the value.
template <DiskKind K, size_t N, typename M> void AppendField(std::vector<uint8_t>& theRecords, uint32_t theTag, M& theMember)
{
	// The loop below runs over N elements, so a row with a larger count than the member would read
	// past its end.
	static_assert(ElementCount<M>() == N, "the element count of the row matches the member");
	DataWriter aWriter;
	aWriter.OpenMemory(256);
	auto* anElements = FirstElement(theMember);
	for (size_t i = 0; i < N; i++)
		WriteElement<K>(aWriter, anElements[i]);
	AppendRecord(theRecords, theTag, aWriter.buffer.get(), aWriter.size);
}

// Overwrites all N elements whatever theLength is: those beyond a short value become 0 and do not
// keep the board's value, and a length of 0 clears the whole member. Bytes after the N-th element
// are ignored.
template <DiskKind K, size_t N, typename M> void ApplyField(const uint8_t* theValue, uint32_t theLength, M& theMember)
{
	DataReader aReader;
	aReader.OpenMemory(theValue, theLength, false);
	auto* anElements = FirstElement(theMember);
	for (size_t i = 0; i < N; i++)
		ReadElement<K>(aReader, anElements[i]);
}

using Appender = void (*)(std::vector<uint8_t>&, Board*);
using Applier = void (*)(const uint8_t*, uint32_t, Board*);

} // namespace

// Makes the two specializations of one tag. They stand outside the unnamed namespace because the
// templates are declared at global scope, and before kFieldRows because a specialization must be
// declared before its first use.
#define BOARD_FIELD_SYNC(theTag, theMember, theKind, theCount) \
	template <> void AppendFieldWithSync<theTag>(std::vector<uint8_t>& theRecords, Board* theBoard) \
	{ \
		AppendField<DiskKind::theKind, theCount>(theRecords, theTag, theBoard->theMember); \
	} \
	template <> void ApplyFieldWithSync<theTag>(const uint8_t* theValue, uint32_t theLength, Board* theBoard) \
	{ \
		ApplyField<DiskKind::theKind, theCount>(theValue, theLength, theBoard->theMember); \
	}
BOARD_SAVE_FIELDS(BOARD_FIELD_SYNC)
#undef BOARD_FIELD_SYNC

namespace
{

// Binds a run-time tag to the two functions made for it at compile time.
struct FieldRow
{
	uint32_t tag;
	Appender append;
	Applier apply;
};

#define BOARD_FIELD_ROW(theTag, theMember, theKind, theCount) { theTag, &AppendFieldWithSync<theTag>, &ApplyFieldWithSync<theTag> },
constexpr FieldRow kFieldRows[] = { BOARD_SAVE_FIELDS(BOARD_FIELD_ROW) };
#undef BOARD_FIELD_ROW
static_assert(std::size(kFieldRows) == SAVE_BOARD_FIELD_COUNT);

// The lookups go straight to row tag - 1 without a search, which is right only while row i holds
// tag i + 1.
constexpr bool RowsAreTags()
{
	for (size_t i = 0; i < std::size(kFieldRows); i++)
	{
		if (kFieldRows[i].tag != i + 1)
			return false;
	}
	return true;
}
static_assert(RowsAreTags(), "one row per tag, in tag order");

} // namespace

bool AppendBoardField(std::vector<uint8_t>& theRecords, uint32_t theTag, Board* theBoard)
{
	// Tag 0 has to be turned away as well, since theTag - 1 would wrap around to 4294967295.
	if (theTag < 1 || theTag > SAVE_BOARD_FIELD_COUNT)
		return false;
	kFieldRows[theTag - 1].append(theRecords, theBoard);
	return true;
}

bool ApplyBoardField(uint32_t theTag, const uint8_t* theValue, uint32_t theLength, Board* theBoard)
{
	// The tag comes from the file here. An unknown one leaves the board untouched, and the false
	// result lets the caller pass over it.
	if (theTag < 1 || theTag > SAVE_BOARD_FIELD_COUNT)
		return false;
	kFieldRows[theTag - 1].apply(theValue, theLength, theBoard);
	return true;
}

// Writing gathers the records of all tags into one blob; reading takes the blob back and applies
// each record by its tag, so the order of records in a file does not matter. If a tag occurs
// twice, the later record wins.
void SyncBoardBasePortable(PortableSaveContext& theContext, Board* theBoard)
{
	if (!theContext.reading)
	{
		std::vector<uint8_t> aRecords;
		// Room for everything without regrowth: 22098 bytes of values and 104 headers of 8 bytes
		// make 22930.
		aRecords.reserve(23000);
		for (uint32_t aTag = 1; aTag <= SAVE_BOARD_FIELD_COUNT; aTag++)
			AppendBoardField(aRecords, aTag, theBoard);
		WriteTLVBlob(theContext, aRecords);
		return;
	}

	std::vector<uint8_t> aRecords;
	// On failure the context is already marked failed and no field of the board has been changed.
	if (!ReadTLVBlob(theContext, aRecords))
		return;
	// The reader only points into aRecords, and so does each aValue, so the vector must stay alive
	// and unchanged during the walk.
	TLVReader aReader(aRecords.data(), aRecords.size());
	uint32_t aTag = 0;
	uint32_t aLength = 0;
	const uint8_t* aValue = nullptr;
	// The position test ends the walk at the exact end of the blob, before NextRecord would take
	// the missing header for an error. A record that does not fit also ends it, and the fields
	// applied before it keep their loaded values.
	while (aReader.ok && aReader.position < aReader.size && aReader.NextRecord(aTag, aValue, aLength))
		ApplyBoardField(aTag, aValue, aLength, theBoard);
}

// The offset counts from the start of the board run, not of the file. Both outputs are left alone
// when the result is false.
bool LegacyBoardFieldPlace(uint32_t theTag, uint32_t* theOffset, uint32_t* theSize)
{
	if (theTag < 1 || theTag > SAVE_BOARD_FIELD_COUNT)
		return false;
	*theOffset = kLegacyBoard.offset[theTag];
	*theSize = kLegacyBoard.size[theTag];
	return true;
}
