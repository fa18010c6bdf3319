// Definition records of reanimations, particle effects and trails, the reflection tables that
// describe them, and the generic XML reader, float tracks and compiled cache built on those tables.
// Each table row names its element, its kind, its offset in the cache layout and the C++ member it
// fills, so the cache bytes stay fixed while the in-memory records stay plain C++ structures.
#pragma once
#include "effects/TarvCommon.h"
#include "framework/VorlaMatrix.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

namespace Vorla
{
class Image;
class _Font;
class XMLParser;
} // namespace Vorla

class ReanimAtlas;
template <typename T> class TarvList;

// ---- Reflection types ----

enum class DefFieldType : int32_t
{
	Invalid = 0,
	Int = 1,
	Float = 2,
	String = 3,
	Enum = 4,
	Vector2 = 5,
	Array = 6,
	FloatTrack = 7,
	Flags = 8,
	Image = 9,
	Font = 10,
};

// A symbol table is ended by a row whose name is null. Enum values are stored as they are; flag
// values are bit numbers.
struct DefSymbol
{
	int32_t mSymbolValue;
	const char* mSymbolName;
};

struct DefMap;

// A field table is ended by a row whose name is "".
struct DefField
{
	const char* mFieldName;
	// Offset of the slot in the cache layout of the record (hashed).
	uint32_t mFieldOffset;
	DefFieldType mFieldType;
	// The nested DefMap of an Array row, the DefSymbol table of an Enum or Flags row, else null.
	const void* mExtraData;
	// Offset of the C++ member the row fills.
	uint32_t mMemberOffset;

	const DefMap* NestedMap() const { return static_cast<const DefMap*>(mExtraData); }
	const DefSymbol* Symbols() const { return static_cast<const DefSymbol*>(mExtraData); }
};

// The C++ member theField fills in theRecord.
template <typename T>
T* DefMember(void* theRecord, const DefField& theField)
{
	return reinterpret_cast<T*>(static_cast<uint8_t*>(theRecord) + theField.mMemberOffset);
}

template <typename T>
const T* DefMember(const void* theRecord, const DefField& theField)
{
	return reinterpret_cast<const T*>(static_cast<const uint8_t*>(theRecord) + theField.mMemberOffset);
}

inline bool DefIsEndRow(const DefField& theField)
{
	return theField.mFieldName[0] == '\0';
}

struct DefMap
{
	const DefField* mMapFields;
	// Record size of the cache layout (hashed).
	uint32_t mDefSize;
	// Receives a zero-filled record and sets its defaults; null means DefinitionFillWithDefaults.
	void (*mConstructorFunc)(void* theRecord);
	// sizeof the C++ record.
	uint32_t mMemberSize;
};

// An array slot: a block of entries owned by the record and their count.
struct DefinitionArrayDef
{
	void* mArrayData;
	int32_t mArrayCount;
};

// The same slot, typed for the users of the records.
template <typename T>
struct DefinitionArray : DefinitionArrayDef
{
	T* Data() const { return static_cast<T*>(mArrayData); }
	int Count() const { return mArrayCount; }
	T& operator[](int theIndex) const { return Data()[theIndex]; }
	T* begin() const { return Data(); }
	T* end() const { return Data() + mArrayCount; }
};

// One key of a float track; the same 20 bytes in memory and in the compiled cache.
struct FloatParameterTrackNode
{
	// 0 to 1 along the owner's life; -1 while unset during parsing.
	float time;
	float lowValue;
	float highValue;
	// How the value moves from this node to the next.
	TarvCurves curve;
	// How a pick between the low and the high value is shaped.
	TarvCurves distribution;
};
static_assert(sizeof(FloatParameterTrackNode) == 20);

struct FloatParameterTrack
{
	FloatParameterTrackNode* nodes;
	int32_t nodeCount;
};

// ---- Records ----
// Plain structures: value-initialise them ({}) or let a DefMap's constructor fill them.

struct ReanimatorTransform
{
	// The eight floats are -10000 when the file did not give them.
	float x;
	float y;
	float kx;
	float ky;
	float sx;
	float sy;
	float f;
	float a;
	Vorla::Image* image;
	Vorla::_Font* font;
	const char* text;
	// The frame's piece of the definition's atlas, 0 for none; not part of the cache.
	int32_t atlasIndex;
};

struct ReanimatorTrack
{
	const char* name;
	DefinitionArray<ReanimatorTransform> transforms;
};

struct ReanimatorDefinition
{
	DefinitionArray<ReanimatorTrack> tracks;
	float fps;
	// Owned by the definition; never stored in the cache.
	ReanimAtlas* reanimAtlas;
};

struct ParticleField
{
	int32_t FieldType;
	FloatParameterTrack x;
	FloatParameterTrack y;
};

struct TarvEmitterDefinition
{
	Vorla::Image* Image;
	int32_t ImageCol;
	int32_t ImageRow;
	int32_t ImageFrames;
	int32_t Animated;
	uint32_t ParticleFlags;
	int32_t EmitterType;
	const char* Name;
	const char* OnDuration;
	FloatParameterTrack SystemDuration;
	FloatParameterTrack CrossFadeDuration;
	FloatParameterTrack SpawnRate;
	FloatParameterTrack SpawnMinActive;
	FloatParameterTrack SpawnMaxActive;
	FloatParameterTrack SpawnMaxLaunched;
	FloatParameterTrack EmitterRadius;
	FloatParameterTrack EmitterOffsetX;
	FloatParameterTrack EmitterOffsetY;
	FloatParameterTrack EmitterBoxX;
	FloatParameterTrack EmitterBoxY;
	FloatParameterTrack EmitterSkewX;
	FloatParameterTrack EmitterSkewY;
	FloatParameterTrack EmitterPath;
	FloatParameterTrack ParticleDuration;
	FloatParameterTrack LaunchSpeed;
	FloatParameterTrack LaunchAngle;
	FloatParameterTrack SystemRed;
	FloatParameterTrack SystemGreen;
	FloatParameterTrack SystemBlue;
	FloatParameterTrack SystemAlpha;
	FloatParameterTrack SystemBrightness;
	DefinitionArray<ParticleField> Field;
	DefinitionArray<ParticleField> SystemField;
	FloatParameterTrack ParticleRed;
	FloatParameterTrack ParticleGreen;
	FloatParameterTrack ParticleBlue;
	FloatParameterTrack ParticleAlpha;
	FloatParameterTrack ParticleBrightness;
	FloatParameterTrack ParticleSpinAngle;
	FloatParameterTrack ParticleSpinSpeed;
	FloatParameterTrack ParticleScale;
	FloatParameterTrack ParticleStretch;
	FloatParameterTrack CollisionReflect;
	FloatParameterTrack CollisionSpin;
	FloatParameterTrack ClipTop;
	FloatParameterTrack ClipBottom;
	FloatParameterTrack ClipLeft;
	FloatParameterTrack ClipRight;
	FloatParameterTrack AnimationRate;
};

struct TarvParticleDefinition
{
	DefinitionArray<TarvEmitterDefinition> emitters;
};

struct TrailDefinition
{
	Vorla::Image* Image;
	int32_t MaxPoints;
	float MinPointDistance;
	uint32_t TrailFlags;
	FloatParameterTrack TrailDuration;
	FloatParameterTrack WidthOverLength;
	FloatParameterTrack WidthOverTime;
	FloatParameterTrack AlphaOverLength;
	FloatParameterTrack AlphaOverTime;
};

// ---- Tables (DefinitionTables.cpp) ----

extern const DefSymbol gParticleFlagSymbols[];
extern const DefSymbol gEmitterTypeSymbols[];
extern const DefSymbol gParticleTypeSymbols[];
extern const DefSymbol gTrailFlagDefSymbols[];
// Exactly kDefTrackEaseSymbolCount rows, searched by count: no end row.
constexpr int kDefTrackEaseSymbolCount = 12;
extern const DefSymbol gDefTrackEaseSymbols[kDefTrackEaseSymbolCount];

struct DefLoadResPath
{
	const char* mPrefix;
	const char* mDirectory;
};
constexpr int kDefLoadResPathCount = 4;
extern const DefLoadResPath gDefLoadResPaths[kDefLoadResPathCount];

extern const DefField gReanimatorTransformDefFields[];
extern const DefField gReanimatorTrackDefFields[];
extern const DefField gReanimatorDefFields[];
extern const DefField gParticleFieldDefFields[];
extern const DefField gEmitterDefFields[];
extern const DefField gParticleDefFields[];
extern const DefField gTrailDefFields[];

extern const DefMap gReanimatorTransformDefMap;
extern const DefMap gReanimatorTrackDefMap;
extern const DefMap gReanimatorDefMap;
extern const DefMap gParticleFieldDefMap;
extern const DefMap gEmitterDefMap;
extern const DefMap gParticleDefMap;
extern const DefMap gTrailDefMap;

void ReanimatorTransformConstructor(void* theRecord);
void ReanimatorTrackConstructor(void* theRecord);
void ReanimatorDefinitionConstructor(void* theRecord);
void ParticleFieldConstructor(void* theRecord);
void TarvEmitterDefinitionConstructor(void* theRecord);
void TarvParticleDefinitionConstructor(void* theRecord);
void TrailDefinitionConstructor(void* theRecord);

// The one shared empty text of every record; never released.
extern const char gDefEmptyString[];

// ---- Reading XML (Definition.cpp) ----

bool DefinitionLoadMap(Vorla::XMLParser* theParser, const DefMap* theDefMap, void* theDefinition);
// Reads one child element of the record; *theDone is set at the record's end.
bool DefinitionReadField(Vorla::XMLParser* theParser, const DefMap* theDefMap, void* theDefinition,
	bool* theDone);
bool DefinitionReadArrayField(Vorla::XMLParser* theParser, DefinitionArrayDef* theArray,
	const DefField* theField);
bool DefinitionReadIntField(Vorla::XMLParser* theParser, int32_t* theValue);
bool DefinitionReadFloatField(Vorla::XMLParser* theParser, float* theValue);
bool DefinitionReadStringField(Vorla::XMLParser* theParser, const char** theValue);
bool DefinitionReadEnumField(Vorla::XMLParser* theParser, int32_t* theValue, const DefSymbol* theSymbols);
bool DefinitionReadVector2Field(Vorla::XMLParser* theParser, Vorla::VorlaVector2* theValue);
bool DefinitionReadFloatTrackField(Vorla::XMLParser* theParser, FloatParameterTrack* theTrack);
// Offers the element theElementName to a flags row: *theIsFlag tells whether it named one of the
// row's symbols (and was read); false only when a flag element's text does not parse.
bool DefinitionReadFlagField(Vorla::XMLParser* theParser, const std::string& theElementName,
	uint32_t* theFlags, const DefSymbol* theSymbols, bool* theIsFlag);
bool DefinitionReadImageField(Vorla::XMLParser* theParser, Vorla::Image** theImage);
bool DefinitionReadFontField(Vorla::XMLParser* theParser, Vorla::_Font** theFont);
// The text of the current element up to its end tag.
bool DefinitionReadXMLString(Vorla::XMLParser* theParser, std::string& theString);
// Traces "<file>(<line>): XML Definition Error: <message>".
void DefinitionXmlError(Vorla::XMLParser* theParser, const char* theFormat, ...)
	__attribute__((format(printf, 2, 3)));

void DefinitionFillWithDefaults(const DefMap* theDefMap, void* theDefinition);
// Case-insensitive search of a symbol table ended by a null name.
bool DefSymbolValueFromString(const DefSymbol* theSymbols, const char* theName, int32_t* theValue);
bool DefinitionLoadImage(Vorla::Image** theImage, const std::string& theName);
bool DefinitionLoadFont(Vorla::_Font** theFont, const std::string& theName);
// A zero-filled block of theSize bytes, released with delete[] of uint8_t.
void* DefinitionAlloc(int theSize);

void DefinitionFreeMap(const DefMap* theDefMap, void* theDefinition);
void DefinitionFreeArrayField(DefinitionArrayDef* theArray, const DefMap* theDefMap);

// Parses the float track syntax of a text (no XML), as DefinitionReadFloatTrackField does.
bool DefinitionParseFloatTrack(const std::string& theText, FloatParameterTrack* theTrack);

// ---- Float tracks (DefinitionFloatTrack.cpp) ----

float FloatTrackEvaluate(const FloatParameterTrack& theTrack, float theTime, float theInterp);
float FloatTrackEvaluateFromLastTime(const FloatParameterTrack& theTrack, float theTime, float theInterp);
void FloatTrackSetDefault(FloatParameterTrack& theTrack, float theValue);
bool FloatTrackIsSet(const FloatParameterTrack& theTrack);
bool FloatTrackIsConstantZero(const FloatParameterTrack& theTrack);

// ---- Compiled cache (DefinitionCache.cpp) ----

constexpr uint32_t kDefCompiledMagic = 0xDEADFED4;
// Caps on a compiled file and on the body it states.
constexpr size_t kDefCompiledMaxBytes = size_t(64) << 20;

bool DefinitionLoadXML(const std::string& theXMLFilePath, const DefMap* theDefMap, void* theDefinition);
bool DefinitionCompileAndLoad(const std::string& theXMLFilePath, const DefMap* theDefMap, void* theDefinition);
bool DefinitionIsCompiled(const std::string& theXMLFilePath);
bool DefinitionReadCompiledFile(const std::string& theCompiledFilePath, const DefMap* theDefMap,
	void* theDefinition);
// The same over a compiled file's bytes in memory (theName names it in traces), and over an
// uncompressed body; on any fault the record is left at its defaults.
bool DefinitionReadCompiledBuffer(const void* theBuffer, size_t theSize, const std::string& theName,
	const DefMap* theDefMap, void* theDefinition);
bool DefinitionReadCompiledBody(const void* theBody, size_t theSize, const std::string& theName,
	const DefMap* theDefMap, void* theDefinition);
bool DefinitionWriteCompiledFile(const std::string& theCompiledFilePath, const DefMap* theDefMap,
	void* theDefinition);
bool DefinitionCompileFile(const std::string& theXMLFilePath, const std::string& theCompiledFilePath,
	const DefMap* theDefMap, void* theDefinition);
std::string DefinitionGetCompiledFilePathFromXMLFilePath(const std::string& theXMLFilePath);
std::string DefinitionGetCompiledCacheFullPath(const std::string& theCompiledFilePath);

uint32_t DefinitionCalcHash(const DefMap* theDefMap);
uint32_t DefinitionCalcHashDefMap(uint32_t theHash, const DefMap* theDefMap, TarvList<const DefMap*>& theVisited);

// Sizes in the cache: the record's share behind its bytes, and with them.
size_t DefinitionGetDeepSize(const DefMap* theDefMap, const void* theDefinition);
size_t DefinitionGetSize(const DefMap* theDefMap, const void* theDefinition);
size_t DefinitionGetArraySize(const DefinitionArrayDef* theArray, const DefMap* theDefMap);
size_t DefGetSizeString(const char* const* theString);
size_t DefGetSizeFloatTrack(const FloatParameterTrack* theTrack);
size_t DefGetSizeImage(Vorla::Image* const* theImage);
size_t DefGetSizeFont(Vorla::_Font* const* theFont);

// The cursor moves on by what is written; the caller sized the buffer with the size functions.
void DefMapWriteToCache(void*& theCursor, const DefMap* theDefMap, const void* theDefinition);
void DefWriteToCacheArray(void*& theCursor, const DefinitionArrayDef* theArray, const DefMap* theDefMap);
void DefWriteToCacheString(void*& theCursor, const char* const* theString);
void DefWriteToCacheFloatTrack(void*& theCursor, const FloatParameterTrack* theTrack);
void DefWriteToCacheImage(void*& theCursor, Vorla::Image* const* theImage);
void DefWriteToCacheFont(void*& theCursor, Vorla::_Font* const* theFont);
// The cache bytes of a record's own slots (pointer, padding and track-count slots 0), and back.
void DefinitionComposeRecordBytes(const DefMap* theDefMap, const void* theDefinition, uint8_t* theBytes);
// Fills the record's scalar members and array counts; arrays are left without blocks.
bool DefinitionDecomposeRecordBytes(const DefMap* theDefMap, const uint8_t* theBytes, void* theDefinition);
// Reads the variable parts of a record whose own bytes were decomposed; bounded by theEnd.
bool DefMapReadFromCache(void*& theCursor, const void* theEnd, const DefMap* theDefMap, void* theDefinition);

// A new buffer (delete[]) of magic, size and the compressed body; *theFileSize is its used length.
uint8_t* DefinitionCompressCompiledBuffer(const void* theBuffer, unsigned theSize, unsigned* theFileSize);
// The body (delete[]) of a compiled file's bytes, or null when they are not one.
uint8_t* DefinitionUncompressCompiledBuffer(const void* theBuffer, size_t theSize, size_t* theBodySize,
	const std::string& theName);
// True when the path opens through the package layer as an entry of a package.
bool IsFileInPakFile(const std::string& thePath);
