// Writing the whole stand-in set: every resource of the id list is made, the pictures are
// encoded as PNG files in memory, and everything is packed into one scrambled main.pak that
// replaces the old one in a single rename. Nothing else is written into the folder.
#include "tools/standin/StandIn.h"
#include "tools/standin/StandInMusic.h"
#include "tools/standin/StandInParticles.h"
#include "tools/standin/StandInReanim.h"
#include "tools/standin/StandInRigs.h"
#include "tools/standin/StandInStrings.h"
#include "tools/standin/StandInSounds.h"
#include "tools/standin/StandInSynth.h"
#include "tools/standin/WavWriter.h"
#include "tools/standin/art/FiguresKit.h"

#include "framework/PakWriter.h"
#include "game/Music.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace TarvonStandIn
{

namespace
{

namespace fs = std::filesystem;

// The shape of a zombie's or a plant's part picture that the resource list names: a part its
// definition names too, or one the game swaps into a part (a damaged cone, an arm that lost its
// hand, a cracked nut). The game loads the listed picture in place of the definition's, so it
// takes the size the rig gives the part; other pictures keep their own shapes. Of a plant, only
// the pictures of its body or its head are a part's: what a plant shoots or holds (a cabbage, a
// kernel, a cob) is drawn whole by the game and keeps the shape of its own.
std::optional<ImageShape> RigPartShape(std::string_view theName, const std::vector<ReanimImage>& theReanimImages)
{
	Art::FigurePart aPart;
	if (!Art::FindFigurePart(theName, aPart))
		return std::nullopt;
	const RigFamily aFamily = FamilyOfType(aPart.mType);
	if (aFamily != RigFamily::Zombie && aFamily != RigFamily::Plant)
		return std::nullopt;
	const StandInReanimPart* aTablePart = PartOfImage(aPart.mType, aPart.mImage);
	const std::string aWords = aPart.mWords.substr(aPart.mWords.size() - aPart.mImage.size());
	const RigPlace aPlace = aTablePart != nullptr ? PlaceOfTablePart(*aTablePart) : PlaceOfPart(aPart.mType, aWords);
	if (aFamily == RigFamily::Plant)
	{
		const bool isBodyOrHead = aPlace.mRole == RigRole::Head ||
			(aPlace.mRole == RigRole::Whole && IsOnePicture(aPart.mType));
		if (!isBodyOrHead || aPlace.mWidth <= 0 || aPlace.mHeight <= 0)
			return std::nullopt;
	}
	for (const ReanimImage& anImage : theReanimImages)
		if (anImage.mId == theName)
			return ImageShape { "", anImage.mCelWidth, anImage.mCelHeight, 1, anImage.mCols };
	if (aPlace.mWidth <= 0 || aPlace.mHeight <= 0)
		return std::nullopt;
	return ImageShape { "", aPlace.mWidth, aPlace.mHeight, 1, 1 };
}

// The PNG files of a set's pictures, encoded in memory by several threads at once. Every file's
// bytes depend on its own picture alone, so the order of the work does not matter.
class EncodedImages
{
public:
	EncodedImages(const std::vector<ResourceEntry>& theResources, const PictureOptions& theOptions) :
		mOptions(theOptions)
	{
		const std::vector<ReanimImage> aReanimImages = ReanimImages();
		for (const ResourceEntry& anEntry : theResources)
			if (anEntry.mKind == ResourceKind::Image)
				mJobs.push_back({ std::string(anEntry.mName), ImagePath(anEntry.mName), false,
					RigPartShape(anEntry.mName, aReanimImages), {}, false, {}, {} });
			else if (anEntry.mKind == ResourceKind::Font)
				mJobs.push_back({ std::string(anEntry.mName), FontImagePath(anEntry.mName), true, {}, {}, false, {}, {} });
	}

	// Adds a picture of its own shape, not in the resource list.
	void AddShaped(const std::string& theName, const std::string& thePath, const ImageShape& theShape)
	{
		mJobs.push_back({ theName, thePath, false, theShape, {}, false, {}, {} });
	}

	// False with the first failed file in *theError.
	bool Encode(std::string* theError)
	{
		const unsigned aThreads = std::clamp(std::thread::hardware_concurrency(), 2u, 16u);
		std::vector<std::thread> aWorkers;
		for (unsigned i = 1; i < aThreads; i++)
		{
			// NOTE: a thread the system refuses only leaves more work for the others.
			try
			{
				aWorkers.emplace_back([this] { Work(); });
			}
			catch (const std::system_error&)
			{
				break;
			}
		}
		Work();
		for (std::thread& aWorker : aWorkers)
			aWorker.join();
		for (const Job& aJob : mJobs)
			if (!aJob.mEncoded)
			{
				*theError = aJob.mError.empty() ? "cannot encode " + aJob.mPath : aJob.mError;
				return false;
			}
		return true;
	}

	// The descriptor of a font whose atlas was added at thePath.
	const std::string* FontDescriptor(const std::string& thePath) const
	{
		File(thePath);
		const auto anItr = mIndex.find(thePath);
		return anItr != mIndex.end() && mJobs[anItr->second].mIsFont ? &mJobs[anItr->second].mDescriptor : nullptr;
	}

	// The file of a path added before.
	const std::string* File(const std::string& thePath) const
	{
		if (mIndex.size() != mJobs.size())
			for (size_t i = 0; i < mJobs.size(); i++)
				mIndex.emplace(mJobs[i].mPath, i);
		const auto anItr = mIndex.find(thePath);
		return anItr != mIndex.end() ? &mJobs[anItr->second].mData : nullptr;
	}

	// Every added file in the order of adding.
	template <typename Func>
	bool ForEach(size_t theFirst, size_t theEnd, Func theFunc) const
	{
		for (size_t i = theFirst; i < theEnd && i < mJobs.size(); i++)
			if (!theFunc(mJobs[i].mPath, mJobs[i].mData))
				return false;
		return true;
	}

	size_t Count() const { return mJobs.size(); }

private:
	struct Job
	{
		std::string mName;
		std::string mPath;
		bool mIsFont;
		std::optional<ImageShape> mShape;
		std::string mData;
		bool mEncoded = false;
		// A font's descriptor, made with its atlas; why a job failed, when it says more than
		// the path.
		std::string mDescriptor;
		std::string mError;
	};

	void Work()
	{
		for (size_t i = mNext++; i < mJobs.size(); i = mNext++)
		{
			Job& aJob = mJobs[i];
			if (aJob.mIsFont)
			{
				StandInFont aFont;
				if (!MakeFont(aJob.mName, fs::path(aJob.mPath).filename().string(), &aFont, &aJob.mError))
					continue;
				aJob.mDescriptor = std::move(aFont.mDescriptor);
				aJob.mEncoded = ImageLib::EncodePNGImage(aFont.mAtlas.get(), &aJob.mData);
				continue;
			}
			std::unique_ptr<ImageLib::Image> anImage =
				MakePicture(aJob.mName, aJob.mShape.has_value() ? *aJob.mShape : ShapeOf(aJob.mName), mOptions);
			aJob.mEncoded = ImageLib::EncodePNGImage(anImage.get(), &aJob.mData);
		}
	}

	PictureOptions mOptions;
	std::vector<Job> mJobs;
	mutable std::unordered_map<std::string, size_t> mIndex;
	std::atomic<size_t> mNext { 0 };
};

// Packs the set in a fixed order: the properties and string list files, every resource in id
// order, then the reanimations, the particle effects and the trail with their pictures, and the
// music.
class SetWriter
{
public:
	SetWriter(const EncodedImages& theImages, std::string* theError) : mImages(theImages), mError(theError) {}

	bool AddText(const std::string& theName, const std::string& theText)
	{
		return mPak.AddFile(theName, theText) || Fail("cannot pack " + theName + ": " + mPak.GetErrorText());
	}

	// Packs an encoded picture.
	bool AddImage(const std::string& theName)
	{
		const std::string* aData = mImages.File(theName);
		return aData != nullptr ? AddText(theName, *aData) : Fail("no picture " + theName);
	}

	bool AddResource(const ResourceEntry& theEntry)
	{
		switch (theEntry.mKind)
		{
		case ResourceKind::Image:
			return AddImage(ImagePath(theEntry.mName));
		case ResourceKind::Font:
		{
			const std::string anImagePath = FontImagePath(theEntry.mName);
			const std::string* aDescriptor = mImages.FontDescriptor(anImagePath);
			if (aDescriptor == nullptr)
				return Fail("no font " + anImagePath);
			return AddImage(anImagePath) && AddText(FontPath(theEntry.mName), *aDescriptor);
		}
		case ResourceKind::Sound:
		{
			const std::vector<int16_t> aSamples = MakeSound(theEntry.mName);
			if (aSamples.empty())
				return Fail("no sound recipe for " + std::string(theEntry.mName));
			const std::vector<uint8_t> aWav = WriteWav(aSamples, kSoundRate);
			return AddText(SoundPath(theEntry.mName) + ".wav", std::string(aWav.begin(), aWav.end()));
		}
		}
		return Fail("unknown resource kind of " + std::string(theEntry.mName));
	}

	bool Write(const std::string& thePath)
	{
		return mPak.Write(thePath) || Fail("cannot write " + thePath + ": " + mPak.GetErrorText());
	}

private:
	bool Fail(const std::string& theText)
	{
		if (mError != nullptr)
			*mError = theText;
		return false;
	}

	const EncodedImages& mImages;
	std::string* mError;
	Vorla::PakWriter mPak;
};

} // namespace

bool WriteStandInSet(const std::string& theFolder, const std::vector<ResourceEntry>& theResources,
	const PictureOptions& theOptions, std::string* theError)
{
	std::error_code anError;
	fs::create_directories(theFolder, anError);
	if (!fs::is_directory(theFolder, anError))
	{
		if (theError != nullptr)
			*theError = "cannot make the folder " + theFolder;
		return false;
	}

	// NOTE: the credits song takes as long to encode as all the pictures together; it is made
	// meanwhile on a thread of its own (or afterwards, when the system refuses one).
	std::future<std::vector<uint8_t>> aCreditsSong = std::async(std::launch::async | std::launch::deferred, MakeCreditsSong);
	EncodedImages anImages(theResources, theOptions);
	const size_t aReanimImagesFirst = anImages.Count();
	for (const ReanimImage& anImage : ReanimImages())
		anImages.AddShaped(anImage.mId, anImage.mPath + ".png",
			{ "", anImage.mCelWidth, anImage.mCelHeight, 1, anImage.mCols });
	const size_t aParticleImagesFirst = anImages.Count();
	for (const ParticleImage& anImage : ParticleImages())
		anImages.AddShaped(anImage.mId, anImage.mPath + ".png", { "", anImage.mCelSize, anImage.mCelSize, 1, anImage.mCels });
	std::string anEncodeError;
	if (!anImages.Encode(&anEncodeError))
	{
		if (theError != nullptr)
			*theError = anEncodeError;
		return false;
	}

	SetWriter aWriter(anImages, theError);
	const auto anAddFile = [&aWriter](const std::string& thePath, const std::string& theData) {
		return aWriter.AddText(thePath, theData);
	};
	if (!aWriter.AddText("properties/resources.xml", MakeResourceManifest(theResources)) ||
		!aWriter.AddText("properties/default.xml", MakeEmptyProperties("No default properties in the stand-in set.")) ||
		!aWriter.AddText("properties/Layout.xml", MakeEmptyProperties("No layout properties in the stand-in set.")) ||
		!aWriter.AddText("properties/partner.xml", MakePartnerProperties()) ||
		!aWriter.AddText(kStringsPath, MakeStringList()) || !aWriter.AddText(kTermsPath, MakeTermsList()))
		return false;
	for (const ResourceEntry& anEntry : theResources)
		if (!aWriter.AddResource(anEntry))
			return false;
	if (!anImages.ForEach(aReanimImagesFirst, aParticleImagesFirst, anAddFile))
		return false;
	for (int aType = 0; aType < NUM_REANIMS; aType++)
		if (!aWriter.AddText(ReanimPath(ReanimationType(aType)), MakeReanimDefinition(ReanimationType(aType))))
			return false;
	if (!anImages.ForEach(aParticleImagesFirst, anImages.Count(), anAddFile))
		return false;
	for (int anEffect = 0; anEffect < NUM_PARTICLES; anEffect++)
		if (!aWriter.AddText(ParticlePath(ParticleEffect(anEffect)), MakeParticleDefinition(ParticleEffect(anEffect))))
			return false;
	if (!aWriter.AddText(kTrailPath, MakeTrailDefinition()))
		return false;
	const std::vector<uint8_t> aMainMusic = MakeMainMusic();
	const std::vector<uint8_t> aCredits = aCreditsSong.get();
	if (aMainMusic.empty() || aCredits.empty())
	{
		if (theError != nullptr)
			*theError = "cannot make the music";
		return false;
	}
	if (!aWriter.AddText(MUSIC_MAIN_FILE_NAME, std::string(aMainMusic.begin(), aMainMusic.end())) ||
		!aWriter.AddText(MUSIC_CREDITS_FILE_NAME, std::string(aCredits.begin(), aCredits.end())))
		return false;
	return aWriter.Write((fs::path(theFolder) / "main.pak").string());
}

bool WriteStandInSet(const std::string& theFolder, std::string* theError)
{
	return WriteStandInSet(theFolder, PictureOptions {}, theError);
}

bool WriteStandInSet(const std::string& theFolder, const PictureOptions& theOptions, std::string* theError)
{
	return WriteStandInSet(theFolder, GameResources(), theOptions, theError);
}

int StandInMain(int argc, char** argv)
{
	PictureOptions anOptions;
	std::string aFolder;
	int aFolders = 0;
	for (int i = 1; i < argc; i++)
	{
		const std::string_view anArg = argv[i];
		if (anArg == "--flat")
			anOptions.mFlat = true;
		else if (anArg == "--labels")
			anOptions.mLabels = true;
		else
		{
			aFolder = anArg;
			aFolders++;
		}
	}
	if (aFolders != 1 || aFolder.empty() || aFolder.starts_with("--"))
	{
		std::fprintf(stderr, "usage: %s [--flat] [--labels] <folder>\n", argc > 0 ? argv[0] : "tarvon_standin");
		return 2;
	}
	std::string anError;
	if (!WriteStandInSet(aFolder, anOptions, &anError))
	{
		std::fprintf(stderr, "tarvon_standin: %s\n", anError.c_str());
		return 1;
	}
	return 0;
}

} // namespace TarvonStandIn
