// The stand-in music. The tune ranges start at the game's own start orders and end where the
// next one begins; the night tune's drum copy and its silent start sit between the night and
// pool tunes. Notes are on the channels of each tune's roles only, with no volume column and no
// effect but the jump at each range's end, so the sequencer's channel volumes stay as set.
#include "tools/standin/StandInMusic.h"
#include "tools/standin/ModuleWriter.h"

#include "game/Music.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace TarvonStandIn
{

namespace
{

constexpr int kChannels = MUSIC_NUM_CHANNELS;
constexpr uint32_t kAllChannels = MusicChannelRange(0, kChannels - 1);
// The drum stream's copy of the night tune's layer, and the silent orders it waits in.
constexpr int kDrumCopyFirst = 76;
constexpr int kSilentFirst = 92;

constexpr int MainOrder(MusicTune theTune)
{
	for (const MusicTuneStart& aStart : MUSIC_TUNE_STARTS)
		if (aStart.tune == theTune)
			return aStart.mainOrder;
	return -1;
}

constexpr MusicTuneChannels ChannelsOf(MusicTune theTune)
{
	for (const MusicTuneChannels& aRow : MUSIC_TUNE_CHANNELS)
		if (aRow.tune == theTune)
			return aRow;
	return { theTune, kAllChannels, 0, 0 };
}

struct RangeStart
{
	const char* mName;
	int mFirst;
	MusicTuneChannels mChannels;
};

constexpr RangeStart Tune(const char* theName, MusicTune theTune)
{
	return { theName, MainOrder(theTune), ChannelsOf(theTune) };
}

// In order of their first orders.
constexpr RangeStart kStarts[] = {
	Tune("day", MUSIC_TUNE_DAY),
	Tune("night", MUSIC_TUNE_NIGHT),
	{ "drum copy", kDrumCopyFirst, { MUSIC_TUNE_NONE, 0, kAllChannels, 0 } },
	{ "silent drum start", kSilentFirst, { MUSIC_TUNE_NONE, 0, 0, 0 } },
	Tune("pool", MUSIC_TUNE_POOL),
	Tune("selection", MUSIC_TUNE_SELECTION),
	Tune("fog", MUSIC_TUNE_FOG),
	Tune("title", MUSIC_TUNE_TITLE),
	Tune("final boss", MUSIC_TUNE_FINAL_BOSS),
	Tune("mini-game", MUSIC_TUNE_MINIGAME),
	Tune("puzzle", MUSIC_TUNE_PUZZLE),
	Tune("roof", MUSIC_TUNE_ROOF),
	Tune("mini-boss", MUSIC_TUNE_MINIBOSS),
	Tune("garden", MUSIC_TUNE_GARDEN),
};
constexpr int kRangeCount = static_cast<int>(std::size(kStarts));

std::vector<MusicRange> MakeRanges()
{
	std::vector<MusicRange> aRanges;
	for (int i = 0; i < kRangeCount; i++)
	{
		const int aLast = i + 1 < kRangeCount ? kStarts[i + 1].mFirst - 1 : kMusicOrders - 1;
		const MusicTuneChannels& aChannels = kStarts[i].mChannels;
		aRanges.push_back({ kStarts[i].mName, kStarts[i].mFirst, aLast, aChannels.fullChannels, aChannels.drumChannels,
			aChannels.burstChannels });
	}
	return aRanges;
}

enum Instrument : uint8_t
{
	INSTRUMENT_FULL = 1,
	INSTRUMENT_DRUMS = 2,
	INSTRUMENT_BURST = 3,
};

// The instrument of the k-th note of channel c in a range; 0 for a channel without a role. A
// channel both drum and burst alternates between them.
uint8_t RoleInstrument(const MusicRange& theRange, int theChannel, int theNote)
{
	const uint32_t aBit = 1u << theChannel;
	const bool isDrum = (theRange.mDrums & aBit) != 0;
	const bool isBurst = (theRange.mBurst & aBit) != 0;
	if ((theRange.mFull & aBit) != 0)
		return INSTRUMENT_FULL;
	if (isDrum && isBurst)
		return theNote % 2 == 0 ? INSTRUMENT_DRUMS : INSTRUMENT_BURST;
	return isDrum ? INSTRUMENT_DRUMS : isBurst ? INSTRUMENT_BURST : 0;
}

constexpr int kScale[] = { 0, 2, 4, 7, 9, 12, 9, 7 };

ModulePattern MakePattern(const MusicRange& theRange, int theOrder)
{
	ModulePattern aPattern;
	aPattern.mRows = kMusicRows;
	aPattern.mCells.resize(static_cast<size_t>(kMusicRows * kChannels));
	for (int aRow = 0; aRow < kMusicRows; aRow++)
		for (int c = 0; c < kChannels; c++)
		{
			// Each channel sounds every fourth row, the channels staggered over the four.
			if ((aRow + c) % 4 != 0)
				continue;
			const int aNote = aRow / 4;
			const uint8_t anInstrument = RoleInstrument(theRange, c, aNote);
			if (anInstrument == 0)
				continue;
			ModuleCell& aCell = aPattern.mCells[static_cast<size_t>(aRow * kChannels + c)];
			aCell.mInstrument = anInstrument;
			const int aStep = kScale[(theOrder + aNote + c) % static_cast<int>(std::size(kScale))];
			aCell.mNote = static_cast<uint8_t>(anInstrument == INSTRUMENT_DRUMS ? 37 + c % 3 * 5
					: anInstrument == INSTRUMENT_BURST                          ? 61 + aStep
																				: 37 + aStep + 12 * (c % 2));
		}
	if (theOrder == theRange.mLast)
	{
		// Row 15 of channel 0 never has a note (channel 0 sounds on rows 0, 4, 8 and 12).
		ModuleCell& aJump = aPattern.mCells[static_cast<size_t>((kMusicRows - 1) * kChannels)];
		aJump.mEffect = kModuleEffectJump;
		aJump.mParam = static_cast<uint8_t>(theRange.mFirst);
	}
	return aPattern;
}

std::vector<ModuleInstrument> MakeInstruments()
{
	ModuleInstrument aFull { "full", {}, true, 10 };
	ModuleInstrument aDrums { "drums", {}, false, 24 };
	ModuleInstrument aBurst { "burst", {}, true, 8 };
	for (int i = 0; i < 64; i++)
	{
		aFull.mWave.push_back(static_cast<int8_t>(i < 32 ? 100 : -100));
		aBurst.mWave.push_back(static_cast<int8_t>(i < 32 ? -120 + i * 7 : 104 - (i - 32) * 7));
	}
	uint32_t aSeed = 0x2545F491u;
	for (int i = 0; i < 3000; i++)
	{
		aSeed = aSeed * 1664525u + 1013904223u;
		const int aLevel = 110 * (3000 - i) / 3000;
		aDrums.mWave.push_back(static_cast<int8_t>(static_cast<int>(aSeed >> 24) % (2 * aLevel + 1) - aLevel));
	}
	return { aFull, aDrums, aBurst };
}

} // namespace

std::span<const MusicRange> MusicRanges()
{
	static const std::vector<MusicRange> kRanges = MakeRanges();
	return kRanges;
}

std::vector<uint8_t> MakeMainMusic()
{
	ModuleSong aSong;
	aSong.mName = "tarvon stand-in music";
	aSong.mChannels = kChannels;
	aSong.mSpeed = 6;
	aSong.mTempo = 125;
	for (const MusicRange& aRange : MusicRanges())
		for (int anOrder = aRange.mFirst; anOrder <= aRange.mLast; anOrder++)
		{
			aSong.mOrders.push_back(static_cast<uint8_t>(anOrder));
			aSong.mPatterns.push_back(MakePattern(aRange, anOrder));
		}
	aSong.mInstruments = MakeInstruments();
	return WriteModule(aSong);
}

namespace
{

// The page bytes of the stream so far, appended to theOut.
void TakePages(ogg_stream_state& theStream, std::vector<uint8_t>& theOut, bool isFlush)
{
	ogg_page aPage;
	while (isFlush ? ogg_stream_flush(&theStream, &aPage) != 0 : ogg_stream_pageout(&theStream, &aPage) != 0)
	{
		theOut.insert(theOut.end(), aPage.header, aPage.header + aPage.header_len);
		theOut.insert(theOut.end(), aPage.body, aPage.body + aPage.body_len);
	}
}

// The credits' tone line: a soft sine that steps through a small scale every half second.
float CreditsSample(int theIndex)
{
	const int aStep = theIndex / (kCreditsRate / 2);
	const double aFrequency = 220.0 * std::pow(2.0, kScale[aStep % static_cast<int>(std::size(kScale))] / 12.0);
	const double aTime = static_cast<double>(theIndex % (kCreditsRate / 2)) / kCreditsRate;
	const double anEnvelope = std::min(1.0, aTime * 40.0) * std::min(1.0, (0.5 - aTime) * 40.0);
	return static_cast<float>(0.12 * anEnvelope * std::sin(2.0 * M_PI * aFrequency * aTime));
}

// Feeds the samples and drains the blocks; false when the encoder refuses.
bool EncodeCredits(vorbis_dsp_state& theDsp, vorbis_block& theBlock, ogg_stream_state& theStream, std::vector<uint8_t>& theOut)
{
	constexpr int kChunk = 4096;
	const int aTotal = kCreditsRate * kCreditsSeconds;
	for (int aDone = 0; aDone <= aTotal; aDone += kChunk)
	{
		const int aCount = std::min(kChunk, aTotal - aDone);
		if (aCount > 0)
		{
			float** aBuffer = vorbis_analysis_buffer(&theDsp, aCount);
			for (int i = 0; i < aCount; i++)
				aBuffer[0][i] = CreditsSample(aDone + i);
		}
		if (vorbis_analysis_wrote(&theDsp, std::max(aCount, 0)) != 0)
			return false;
		while (vorbis_analysis_blockout(&theDsp, &theBlock) == 1)
		{
			vorbis_analysis(&theBlock, nullptr);
			vorbis_bitrate_addblock(&theBlock);
			ogg_packet aPacket;
			while (vorbis_bitrate_flushpacket(&theDsp, &aPacket) == 1)
			{
				ogg_stream_packetin(&theStream, &aPacket);
				TakePages(theStream, theOut, false);
			}
		}
	}
	TakePages(theStream, theOut, true);
	return true;
}

} // namespace

std::vector<uint8_t> MakeCreditsSong()
{
	// NOTE: a fixed serial number, so that two runs write the same bytes.
	constexpr int kSerial = 0x54617276;
	vorbis_info anInfo;
	vorbis_info_init(&anInfo);
	std::vector<uint8_t> anOut;
	if (vorbis_encode_init_vbr(&anInfo, 1, kCreditsRate, -0.1f) != 0)
	{
		vorbis_info_clear(&anInfo);
		return anOut;
	}
	vorbis_comment aComment;
	vorbis_comment_init(&aComment);
	vorbis_comment_add_tag(&aComment, "TITLE", "tarvon stand-in credits");
	vorbis_dsp_state aDsp;
	vorbis_block aBlock;
	ogg_stream_state aStream;
	vorbis_analysis_init(&aDsp, &anInfo);
	vorbis_block_init(&aDsp, &aBlock);
	ogg_stream_init(&aStream, kSerial);

	ogg_packet aHeader, aCommentHeader, aCodeHeader;
	vorbis_analysis_headerout(&aDsp, &aComment, &aHeader, &aCommentHeader, &aCodeHeader);
	ogg_stream_packetin(&aStream, &aHeader);
	ogg_stream_packetin(&aStream, &aCommentHeader);
	ogg_stream_packetin(&aStream, &aCodeHeader);
	TakePages(aStream, anOut, true);
	if (!EncodeCredits(aDsp, aBlock, aStream, anOut))
		anOut.clear();

	ogg_stream_clear(&aStream);
	vorbis_block_clear(&aBlock);
	vorbis_dsp_clear(&aDsp);
	vorbis_comment_clear(&aComment);
	vorbis_info_clear(&anInfo);
	return anOut;
}

} // namespace TarvonStandIn
