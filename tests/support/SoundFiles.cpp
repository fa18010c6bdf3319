// Sound file writers for tests. The Ogg Vorbis encoder is reached at run time through the
// installed libvorbisenc, libvorbis and libogg, so the support library needs no extra link
// line; the headers give the types.
#include "tests/support/SoundFiles.h"
#include "framework/Common.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>

namespace TarvonTest
{

namespace
{

// Builds WAV, AU and Ogg Vorbis files as byte strings in memory, and a sine tone to fill them
// with. The WAV and AU writers put their header numbers down byte by byte, low byte first for WAV
// and high byte first for AU, so the host's byte order plays no part. The Ogg writer calls the
// encoder through a table of function pointers that is filled on first use and then shared; an
// error noted in that table makes it return an empty string. Samples are signed 16-bit, with the
// channels of a frame side by side.
void PutLE(std::string& theOut, uint32_t theValue, int theBytes)
{
	for (int i = 0; i < theBytes; i++)
		theOut.push_back(static_cast<char>((theValue >> (8 * i)) & 0xFF));
}

// The shift runs from 24 down to 0, so 24 is appended as the bytes 00 00 00 18 (hex).
void PutBE32(std::string& theOut, uint32_t theValue)
{
	for (int i = 3; i >= 0; i--)
		theOut.push_back(static_cast<char>((theValue >> (8 * i)) & 0xFF));
}

// The encoder's entry points, looked up once.
struct VorbisApi
{
	// decltype only takes the type of the declared function and never uses its address, so these
	// members need no symbol at link time.
	decltype(&ogg_stream_init) mStreamInit = nullptr;
	decltype(&ogg_stream_packetin) mPacketIn = nullptr;
	decltype(&ogg_stream_flush) mFlush = nullptr;
	decltype(&ogg_stream_pageout) mPageOut = nullptr;
	decltype(&ogg_page_eos) mPageEos = nullptr;
	decltype(&ogg_stream_clear) mStreamClear = nullptr;
	decltype(&vorbis_info_init) mInfoInit = nullptr;
	decltype(&vorbis_info_clear) mInfoClear = nullptr;
	decltype(&vorbis_comment_init) mCommentInit = nullptr;
	decltype(&vorbis_comment_clear) mCommentClear = nullptr;
	decltype(&vorbis_analysis_init) mAnalysisInit = nullptr;
	decltype(&vorbis_block_init) mBlockInit = nullptr;
	decltype(&vorbis_block_clear) mBlockClear = nullptr;
	decltype(&vorbis_dsp_clear) mDspClear = nullptr;
	decltype(&vorbis_analysis_headerout) mHeaderOut = nullptr;
	decltype(&vorbis_analysis_buffer) mBuffer = nullptr;
	decltype(&vorbis_analysis_wrote) mWrote = nullptr;
	decltype(&vorbis_analysis_blockout) mBlockOut = nullptr;
	decltype(&vorbis_analysis) mAnalysis = nullptr;
	decltype(&vorbis_bitrate_addblock) mAddBlock = nullptr;
	decltype(&vorbis_bitrate_flushpacket) mFlushPacket = nullptr;
	decltype(&vorbis_encode_init_vbr) mEncodeInitVbr = nullptr;
	// Empty once every pointer is set. Otherwise some may be null, so it must be checked before
	// any call through the table.
	std::string mError;
};

// Keeps the first missing name only; later failures leave theError as it is.
template <typename Fn>
bool Resolve(void* theLibrary, const char* theName, Fn& theFunction, std::string& theError)
{
	theFunction = reinterpret_cast<Fn>(dlsym(theLibrary, theName));
	if (theFunction == nullptr && theError.empty())
		theError = std::string("missing ") + theName;
	return theFunction != nullptr;
}

VorbisApi LoadVorbisApi()
{
	VorbisApi anApi;
	// RTLD_NOW binds the library's own symbols here, so an incomplete one fails at loading and not
	// in the middle of an encode. The handles stay open, which keeps the pointers valid.
	void* anOgg = dlopen("libogg.so.0", RTLD_NOW);
	void* aVorbis = dlopen("libvorbis.so.0", RTLD_NOW);
	void* anEnc = dlopen("libvorbisenc.so.2", RTLD_NOW);
	if (!anOgg || !aVorbis || !anEnc)
	{
		anApi.mError = std::string("cannot load the Vorbis encoder: ") + dlerror();
		return anApi;
	}
	std::string& e = anApi.mError;
	Resolve(anOgg, "ogg_stream_init", anApi.mStreamInit, e);
	Resolve(anOgg, "ogg_stream_packetin", anApi.mPacketIn, e);
	Resolve(anOgg, "ogg_stream_flush", anApi.mFlush, e);
	Resolve(anOgg, "ogg_stream_pageout", anApi.mPageOut, e);
	Resolve(anOgg, "ogg_page_eos", anApi.mPageEos, e);
	Resolve(anOgg, "ogg_stream_clear", anApi.mStreamClear, e);
	Resolve(aVorbis, "vorbis_info_init", anApi.mInfoInit, e);
	Resolve(aVorbis, "vorbis_info_clear", anApi.mInfoClear, e);
	Resolve(aVorbis, "vorbis_comment_init", anApi.mCommentInit, e);
	Resolve(aVorbis, "vorbis_comment_clear", anApi.mCommentClear, e);
	Resolve(aVorbis, "vorbis_analysis_init", anApi.mAnalysisInit, e);
	Resolve(aVorbis, "vorbis_block_init", anApi.mBlockInit, e);
	Resolve(aVorbis, "vorbis_block_clear", anApi.mBlockClear, e);
	Resolve(aVorbis, "vorbis_dsp_clear", anApi.mDspClear, e);
	Resolve(aVorbis, "vorbis_analysis_headerout", anApi.mHeaderOut, e);
	Resolve(aVorbis, "vorbis_analysis_buffer", anApi.mBuffer, e);
	Resolve(aVorbis, "vorbis_analysis_wrote", anApi.mWrote, e);
	Resolve(aVorbis, "vorbis_analysis_blockout", anApi.mBlockOut, e);
	Resolve(aVorbis, "vorbis_analysis", anApi.mAnalysis, e);
	Resolve(aVorbis, "vorbis_bitrate_addblock", anApi.mAddBlock, e);
	Resolve(aVorbis, "vorbis_bitrate_flushpacket", anApi.mFlushPacket, e);
	Resolve(anEnc, "vorbis_encode_init_vbr", anApi.mEncodeInitVbr, e);
	return anApi;
}

const VorbisApi& GetVorbisApi()
{
	// Initialised once, even with several threads calling. A failed load is kept as well and not
	// tried again.
	static const VorbisApi kApi = LoadVorbisApi();
	return kApi;
}

// The page points into memory of the Ogg stream that later calls on it may reuse, so both parts
// are copied at once.
void AppendPage(std::string& theOut, const ogg_page& thePage)
{
	theOut.append(reinterpret_cast<const char*>(thePage.header), thePage.header_len);
	theOut.append(reinterpret_cast<const char*>(thePage.body), thePage.body_len);
}

} // namespace

std::string MakeWav(const std::vector<int16_t>& theSamples, int theChannels, int theFrequency)
{
	const uint32_t aDataBytes = static_cast<uint32_t>(theSamples.size() * 2);
	std::string aOut = "RIFF";
	// The size counts everything after this field: 4 bytes of "WAVE", 24 of the format chunk and 8
	// of the data chunk's head. 100 samples give 200 data bytes, 236 here and a file of 244.
	PutLE(aOut, 36 + aDataBytes, 4);
	aOut += "WAVEfmt ";
	PutLE(aOut, 16, 4);
	PutLE(aOut, 1, 2); // PCM
	PutLE(aOut, static_cast<uint32_t>(theChannels), 2);
	PutLE(aOut, static_cast<uint32_t>(theFrequency), 4);
	// Bytes per second, then bytes per frame: stereo at 44100 Hz gives 176400 and 4.
	PutLE(aOut, static_cast<uint32_t>(theFrequency * theChannels * 2), 4);
	PutLE(aOut, static_cast<uint32_t>(theChannels * 2), 2);
	PutLE(aOut, 16, 2);
	aOut += "data";
	PutLE(aOut, aDataBytes, 4);
	for (int16_t aSample : theSamples)
		PutLE(aOut, static_cast<uint16_t>(aSample), 2);
	return aOut;
}

std::string MakeAu(const AuHeader& theHeader, const std::string& theData)
{
	// The magic takes exactly four bytes, cut when longer and filled with spaces when shorter, so
	// the fields after it keep their places.
	std::string aOut = theHeader.mMagic.substr(0, 4);
	aOut.resize(4, ' ');
	PutBE32(aOut, theHeader.mDataOffset);
	// A negative size stands for the real length of theData; any other value is written as given,
	// even when it disagrees with the data.
	PutBE32(aOut, theHeader.mDataSize < 0 ? static_cast<uint32_t>(theData.size())
										   : static_cast<uint32_t>(theHeader.mDataSize));
	PutBE32(aOut, theHeader.mEncoding);
	PutBE32(aOut, theHeader.mSampleRate);
	PutBE32(aOut, theHeader.mChannels);
	// The six fields take 24 bytes, so an offset of 32 adds 8 zeros. An offset of 24 or less, or
	// of 4096 and more, is written in the header but adds nothing, and the data follows at byte
	// 24.
	if (theHeader.mDataOffset > aOut.size() && theHeader.mDataOffset < 4096)
		aOut.resize(theHeader.mDataOffset, '\0');
	return aOut + theData;
}

std::string MakeOggVorbis(const std::vector<int16_t>& theSamples, int theChannels, int theFrequency,
	std::string* theError)
{
	const VorbisApi& v = GetVorbisApi();
	// Every failure leaves through here with an empty string; theError may be null when the caller
	// wants no text.
	auto Fail = [theError](const std::string& theText) {
		if (theError)
			*theError = theText;
		return std::string();
	};
	if (!v.mError.empty())
		return Fail(v.mError);

	vorbis_info anInfo;
	v.mInfoInit(&anInfo);
	// Only the info exists at this point, so it is all that the failure path has to clear.
	if (v.mEncodeInitVbr(&anInfo, theChannels, theFrequency, 0.4f) != 0)
	{
		v.mInfoClear(&anInfo);
		return Fail("vorbis_encode_init_vbr failed");
	}
	vorbis_comment aComment;
	v.mCommentInit(&aComment);
	vorbis_dsp_state aDsp;
	vorbis_block aBlock;
	v.mAnalysisInit(&aDsp, &anInfo);
	v.mBlockInit(&aDsp, &aBlock);
	ogg_stream_state aStream;
	// The stream's serial number is fixed, so it does not vary from one file to the next.
	v.mStreamInit(&aStream, 1);

	std::string aOut;
	ogg_page aPage;
	ogg_packet aHeader, aCommentHeader, aCodeHeader;
	v.mHeaderOut(&aDsp, &aComment, &aHeader, &aCommentHeader, &aCodeHeader);
	v.mPacketIn(&aStream, &aHeader);
	v.mPacketIn(&aStream, &aCommentHeader);
	v.mPacketIn(&aStream, &aCodeHeader);
	// Flushing forces the three header packets out even if their last page is not full, since
	// Vorbis audio has to begin on a fresh page.
	while (v.mFlush(&aStream, &aPage) != 0)
		AppendPage(aOut, aPage);

	// An incomplete last frame is dropped: 5 stereo samples make 2 frames.
	const size_t aFrames = theSamples.size() / static_cast<size_t>(theChannels);
	constexpr size_t kBlockFrames = 1024;
	size_t aDone = 0;
	bool anEnd = false;
	while (!anEnd)
	{
		// 2500 frames go in as 1024, 1024 and 452; the next round gets 0, which tells the encoder
		// that the input has ended. Empty input starts with that round.
		const size_t aCount = std::min(kBlockFrames, aFrames - aDone);
		if (aCount == 0)
			v.mWrote(&aDsp, 0);
		else
		{
			float** aBuffers = v.mBuffer(&aDsp, static_cast<int>(aCount));
			// Splits the interleaved samples into one float array per channel; -32768 becomes -1.0
			// and 32767 stays just below 1.0.
			for (size_t i = 0; i < aCount; i++)
				for (int c = 0; c < theChannels; c++)
					aBuffers[c][i] = theSamples[(aDone + i) * theChannels + c] / 32768.0f;
			v.mWrote(&aDsp, static_cast<int>(aCount));
			aDone += aCount;
		}
		// The encoder holds samples back until it has enough for a block, so one round may yield
		// no block or several; all that are ready are taken before more input goes in.
		while (v.mBlockOut(&aDsp, &aBlock) == 1)
		{
			// No packet is taken here: the block goes to the bitrate management, which hands out
			// the finished packets below.
			v.mAnalysis(&aBlock, nullptr);
			v.mAddBlock(&aBlock);
			ogg_packet aPacket;
			while (v.mFlushPacket(&aDsp, &aPacket) == 1)
			{
				v.mPacketIn(&aStream, &aPacket);
				while (v.mPageOut(&aStream, &aPage) != 0)
				{
					AppendPage(aOut, aPage);
					if (v.mPageEos(&aPage))
						anEnd = true;
				}
			}
		}
		// Ends the loop after the closing round even if no page carried the end mark.
		if (aCount == 0)
			anEnd = true;
	}
	while (v.mFlush(&aStream, &aPage) != 0)
		AppendPage(aOut, aPage);

	// Taken down in reverse order of setup: the block refers to the encoder state and that to the
	// info, so the info goes last.
	v.mStreamClear(&aStream);
	v.mBlockClear(&aBlock);
	v.mDspClear(&aDsp);
	v.mCommentClear(&aComment);
	v.mInfoClear(&anInfo);
	return aOut;
}

std::vector<int16_t> MakeTone(int theFrames, int theChannels, int theFrequency, double theHz,
	double theAmplitude)
{
	std::vector<int16_t> aSamples(static_cast<size_t>(theFrames) * theChannels);
	for (int i = 0; i < theFrames; i++)
	{
		// The angle is worked out from i each time, so no rounding error builds up. 1000 Hz at
		// 8000 Hz starts at 0 and reaches theAmplitude at i = 2.
		const double aValue = theAmplitude * std::sin(2.0 * Vorla::kPi * theHz * i / theFrequency);
		// Each channel gets the same value, with its fraction cut off toward zero. theAmplitude
		// has to stay within the 16-bit range for the cast to hold it.
		for (int c = 0; c < theChannels; c++)
			aSamples[static_cast<size_t>(i) * theChannels + c] = static_cast<int16_t>(aValue);
	}
	return aSamples;
}

} // namespace TarvonTest
