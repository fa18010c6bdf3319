// Writing the whole stand-in set: every resource of the id list is made, the images pass
// through a staging folder as PNG files, and everything is packed into one scrambled main.pak
// that replaces the old one in a single rename. Nothing else stays in the folder.
#include "tools/standin/StandIn.h"
#include "tools/standin/StandInReanim.h"
#include "tools/standin/WavWriter.h"

#include "framework/PakWriter.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

namespace TarvonStandIn
{

namespace
{

namespace fs = std::filesystem;

// The staging folder, made empty on construction and removed with everything in it when the
// writer is done, whether or not it succeeded.
class StagingFolder
{
public:
	explicit StagingFolder(fs::path thePath) : mPath(std::move(thePath))
	{
		std::error_code anError;
		fs::remove_all(mPath, anError);
		mMade = fs::create_directories(mPath / "images", anError) && fs::create_directories(mPath / "fonts", anError) &&
			fs::create_directories(mPath / "reanim", anError) && fs::create_directories(mPath / "particles", anError);
	}
	~StagingFolder()
	{
		std::error_code anError;
		fs::remove_all(mPath, anError);
	}
	StagingFolder(const StagingFolder&) = delete;
	StagingFolder& operator=(const StagingFolder&) = delete;

	bool Made() const { return mMade; }
	fs::path File(const std::string& theRelative) const { return mPath / theRelative; }

private:
	fs::path mPath;
	bool mMade = false;
};

bool ReadWholeFile(const fs::path& thePath, std::string* theData)
{
	std::ifstream aStream(thePath, std::ios::binary);
	if (!aStream)
		return false;
	theData->assign(std::istreambuf_iterator<char>(aStream), std::istreambuf_iterator<char>());
	return !aStream.bad();
}

// The PNG files of a set's images and font atlases, written into the staging folder by several
// threads at once: each file's write is flushed to disk, and the flushes overlap this way.
// Every file's bytes depend on its resource alone, so the order of the work does not matter.
class StagedImages
{
public:
	StagedImages(const StagingFolder& theStaging, const std::vector<ResourceEntry>& theResources)
		: mStaging(theStaging)
	{
		for (const ResourceEntry& anEntry : theResources)
			if (anEntry.mKind == ResourceKind::Image)
				mJobs.push_back({ std::string(anEntry.mName), ImagePath(anEntry.mName), false, nullptr });
			else if (anEntry.mKind == ResourceKind::Font)
				mJobs.push_back({ std::string(anEntry.mName), FontImagePath(anEntry.mName), true, nullptr });
	}

	// Adds pictures of their own shape, not in the resource list.
	void AddShaped(const std::string& theName, const std::string& thePath, const ImageShape* theShape)
	{
		mJobs.push_back({ theName, thePath, false, theShape });
	}

	// False with the first failed file in *theError.
	bool Write(std::string* theError)
	{
		const unsigned aThreads = std::clamp(std::thread::hardware_concurrency() * 4, 4u, 32u);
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
			if (!aJob.mWritten)
			{
				*theError = "cannot write " + mStaging.File(aJob.mPath).string();
				return false;
			}
		return true;
	}

private:
	struct Job
	{
		std::string mName;
		std::string mPath;
		bool mIsFont;
		const ImageShape* mShape;
		bool mWritten = false;
	};

	void Work()
	{
		for (size_t i = mNext++; i < mJobs.size(); i = mNext++)
		{
			Job& aJob = mJobs[i];
			std::unique_ptr<ImageLib::Image> anImage = aJob.mIsFont ? MakeFontAtlas(FontScale(aJob.mName))
				: aJob.mShape != nullptr                            ? MakeImage(aJob.mName, *aJob.mShape)
																	: MakeImage(aJob.mName);
			aJob.mWritten = ImageLib::WritePNGImage(mStaging.File(aJob.mPath).string(), anImage.get());
		}
	}

	const StagingFolder& mStaging;
	std::vector<Job> mJobs;
	std::atomic<size_t> mNext { 0 };
};

// Packs the set in a fixed order: the properties files, every resource in id order, then the
// reanimations with their pictures.
class SetWriter
{
public:
	SetWriter(const StagingFolder& theStaging, std::string* theError) : mStaging(theStaging), mError(theError) {}

	bool AddText(const std::string& theName, const std::string& theText)
	{
		return mPak.AddFile(theName, theText) || Fail("cannot pack " + theName + ": " + mPak.GetErrorText());
	}

	// Packs a PNG file of the staging folder.
	bool AddStaged(const std::string& theName)
	{
		std::string aData;
		if (!ReadWholeFile(mStaging.File(theName), &aData))
			return Fail("cannot read back " + mStaging.File(theName).string());
		return AddText(theName, aData);
	}

	bool AddResource(const ResourceEntry& theEntry)
	{
		switch (theEntry.mKind)
		{
		case ResourceKind::Image:
			return AddStaged(ImagePath(theEntry.mName));
		case ResourceKind::Font:
		{
			const std::string anImagePath = FontImagePath(theEntry.mName);
			const std::string anImageFile = fs::path(anImagePath).filename().string();
			return AddStaged(anImagePath) &&
				AddText(FontPath(theEntry.mName),
					MakeFontDescriptor(theEntry.mName, anImageFile, FontScale(theEntry.mName)));
		}
		case ResourceKind::Sound:
		{
			const std::vector<uint8_t> aWav = WriteWav(MakeTone(theEntry.mId), kToneRate);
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

	const StagingFolder& mStaging;
	std::string* mError;
	Vorla::PakWriter mPak;
};

} // namespace

bool WriteStandInSet(const std::string& theFolder, const std::vector<ResourceEntry>& theResources,
	std::string* theError)
{
	std::error_code anError;
	fs::create_directories(theFolder, anError);
	if (!fs::is_directory(theFolder, anError))
	{
		if (theError != nullptr)
			*theError = "cannot make the folder " + theFolder;
		return false;
	}

	const StagingFolder aStaging(fs::path(theFolder) / "main.pak.staging");
	if (!aStaging.Made())
	{
		if (theError != nullptr)
			*theError = "cannot make the staging folder in " + theFolder;
		return false;
	}

	std::string aStageError;
	const std::vector<ReanimImage> aReanimImages = ReanimImages();
	std::vector<ImageShape> aReanimShapes;
	for (const ReanimImage& anImage : aReanimImages)
		aReanimShapes.push_back({ "", anImage.mCelWidth, anImage.mCelHeight, 1, anImage.mCols });
	StagedImages aStaged(aStaging, theResources);
	for (size_t i = 0; i < aReanimImages.size(); i++)
		aStaged.AddShaped(aReanimImages[i].mId, aReanimImages[i].mPath + ".png", &aReanimShapes[i]);
	if (!aStaged.Write(&aStageError))
	{
		if (theError != nullptr)
			*theError = aStageError;
		return false;
	}

	SetWriter aWriter(aStaging, theError);
	if (!aWriter.AddText("properties/resources.xml", MakeResourceManifest(theResources)) ||
		!aWriter.AddText("properties/default.xml", MakeEmptyProperties("No default properties in the stand-in set.")) ||
		!aWriter.AddText("properties/Layout.xml", MakeEmptyProperties("No layout properties in the stand-in set.")) ||
		!aWriter.AddText("properties/partner.xml", MakePartnerProperties()))
		return false;
	for (const ResourceEntry& anEntry : theResources)
		if (!aWriter.AddResource(anEntry))
			return false;
	for (const ReanimImage& anImage : aReanimImages)
		if (!aWriter.AddStaged(anImage.mPath + ".png"))
			return false;
	for (int aType = 0; aType < NUM_REANIMS; aType++)
		if (!aWriter.AddText(ReanimPath(ReanimationType(aType)), MakeReanimDefinition(ReanimationType(aType))))
			return false;
	return aWriter.Write((fs::path(theFolder) / "main.pak").string());
}

bool WriteStandInSet(const std::string& theFolder, std::string* theError)
{
	return WriteStandInSet(theFolder, GameResources(), theError);
}

int StandInMain(int argc, char** argv)
{
	if (argc != 2 || argv[1][0] == '\0')
	{
		std::fprintf(stderr, "usage: %s <folder>\n", argc > 0 ? argv[0] : "tarvon_standin");
		return 2;
	}
	std::string anError;
	if (!WriteStandInSet(argv[1], &anError))
	{
		std::fprintf(stderr, "tarvon_standin: %s\n", anError.c_str());
		return 1;
	}
	return 0;
}

} // namespace TarvonStandIn
