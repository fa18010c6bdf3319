// A writer of saved levels in the older raw format, for tests of its reader: a header run, the
// board's data as one run, twelve pools of slot images, the effects' links, the six single
// objects and the end marker. The offsets below are written out by hand from the earlier
// release's layouts (fields in declared order on their natural 64-bit boundaries), not taken
// from the reader, so the two check each other.
#pragma once
#include <cstdint>
#include <vector>

namespace TarvonTest
{

class LegacySaveWriter
{
public:
	using Bytes = std::vector<uint8_t>;

	static constexpr uint32_t kMagic = 0xFEEDDEAD;
	static constexpr uint32_t kVersion = 2;
	static constexpr uint32_t kDate = 0xAC9B80AC;
	static constexpr uint32_t kBoardRunSize = 22128;
	static constexpr uint32_t kNoImage = 881;

	enum Pool
	{
		RIRIRAS,
		PLANTS,
		PROJECTILES,
		COINS,
		MOWERS,
		GRID_ITEMS,
		PARTICLE_SYSTEMS,
		EMITTERS,
		PARTICLES,
		REANIMATIONS,
		TRAILS,
		ATTACHMENTS,
		NUM_POOLS,
	};
	static constexpr uint32_t kImageSize[NUM_POOLS] = { 368, 336, 152, 216, 80, 240, 72, 208, 160, 176, 248, 776 };
	static constexpr uint32_t kStride[NUM_POOLS] = { 376, 344, 160, 224, 88, 248, 80, 216, 168, 184, 256, 780 };

	// ---- Places in the images ----
	// Game objects (zombies, plants, projectiles, coins, cursor, preview, bank): two link
	// pointers, then these, then the class's earlier layout from 44.
	static constexpr uint32_t kObjX = 16, kObjY = 20, kObjWidth = 24, kObjHeight = 28, kObjVisible = 32, kObjRow = 36,
							  kObjRenderOrder = 40, kObjLayout = 44;
	// Mowers, grid items, mode rules and music: two link pointers, then the layout.
	static constexpr uint32_t kLinkedLayout = 16;
	// The advice widget: one pointer, then its layout.
	static constexpr uint32_t kWidgetLayout = 8;
	// Particle system.
	static constexpr uint32_t kSysEffectType = 0, kSysDead = 56, kSysIsAttachment = 57, kSysRenderOrder = 60,
							  kSysDontUpdate = 64;
	// Emitter.
	static constexpr uint32_t kEmSpawnAccumulator = 48, kEmCenterX = 52, kEmCenterY = 56, kEmSpawnedCount = 60,
							  kEmSystemAge = 64, kEmSystemDuration = 68, kEmSystemTime = 72, kEmLastSystemTime = 76,
							  kEmDead = 80, kEmColor = 84, kEmExtraAdditive = 100, kEmScale = 104, kEmCrossFade = 120,
							  kEmCrossFadeCountdown = 124, kEmFrameOverride = 128, kEmTrackInterp = 132,
							  kEmFieldInterp = 172;
	// Particle.
	static constexpr uint32_t kPaDuration = 8, kPaAge = 12, kPaTime = 16, kPaLastTime = 20, kPaAnimTime = 24,
							  kPaVelocityX = 28, kPaVelocityY = 32, kPaPositionX = 36, kPaPositionY = 40, kPaFrame = 44,
							  kPaSpinAngle = 48, kPaSpinVelocity = 52, kPaCrossFade = 56, kPaCrossFadeDuration = 60,
							  kPaTrackInterp = 64, kPaFieldInterp = 128;
	// Reanimation.
	static constexpr uint32_t kReType = 0, kReAnimTime = 4, kReAnimRate = 8, kReLoopType = 24, kReDead = 28,
							  kReFrameStart = 32, kReFrameCount = 36, kReFrameBasePose = 40, kReOverlay = 44,
							  kReColor = 80, kReLoopCount = 104, kReIsAttachment = 120, kReRenderOrder = 124,
							  kReAdditiveColor = 128, kReEnableAdditive = 144, kReOverlayColor = 148,
							  kReEnableOverlay = 164, kReLastFrameTime = 168, kReFilterEffect = 172;
	// Track instance (112 bytes).
	static constexpr uint32_t kTrackSize = 112;
	static constexpr uint32_t kTrBlendCounter = 0, kTrBlendTime = 4, kTrTransform = 8, kTrShakeOverride = 64,
							  kTrShakeX = 68, kTrShakeY = 72, kTrAttachment = 76, kTrRenderGroup = 88, kTrColor = 92,
							  kTrIgnoreClipRect = 108, kTrTruncate = 109, kTrIgnoreColor = 110, kTrIgnoreAdditive = 111;
	// Trail.
	static constexpr uint32_t kTlPoints = 0, kTlNumPoints = 160, kTlDead = 164, kTlReserved = 168, kTlAge = 172,
							  kTlDuration = 176, kTlTrackInterp = 200, kTlOffsetX = 216, kTlOffsetY = 220,
							  kTlIsAttachment = 224, kTlColor = 228;

	struct PoolImage
	{
		uint32_t freeListHead = 0;
		uint32_t maxUsedCount = 0;
		uint32_t size = 0;
		Bytes slots;
	};

	uint32_t magic = kMagic;
	uint32_t version = kVersion;
	uint32_t date = kDate;
	Bytes board = Bytes(kBoardRunSize, 0);
	PoolImage pools[NUM_POOLS];
	// The raw values of the effects' links, in the order the reader takes them.
	Bytes systemLinks;
	Bytes reanimationLinks;
	Bytes trailLinks;
	Bytes cursor = Bytes(88, 0);
	Bytes preview = Bytes(56, 0);
	Bytes advice = Bytes(1320, 0);
	Bytes bank = Bytes(936, 0);
	Bytes rules = Bytes(368, 0);
	Bytes music = Bytes(88, 0);

	// A live slot at the next index with id key << 16 | index; its image to fill in.
	uint8_t* AddLive(Pool thePool, uint32_t theKey);
	// A free slot at the next index whose id word is theNext.
	void AddFree(Pool thePool, uint32_t theNext);
	// The id of slot theIndex of a pool.
	uint32_t IdOf(Pool thePool, uint32_t theIndex) const;
	// The image of slot theIndex.
	uint8_t* Image(Pool thePool, uint32_t theIndex);

	static void PutU32(uint8_t* theBytes, uint32_t theOffset, uint32_t theValue);
	static void PutF32(uint8_t* theBytes, uint32_t theOffset, float theValue);
	static void AppendU32(Bytes& theBytes, uint32_t theValue);
	// i32 count, then per id u32 4 and the id.
	static void AppendIdList(Bytes& theBytes, const std::vector<uint32_t>& theIds);

	// The whole file.
	Bytes File() const;
};

} // namespace TarvonTest
