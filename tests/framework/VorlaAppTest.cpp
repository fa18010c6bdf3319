// The product layer of the application object and the crash information: construction, the
// start-up log lines, the partner properties file, the plain forwards, and the crash hooks of
// both layers.
#include "framework/SDLSoundInstance.h"
#include "framework/VorlaApp.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/ButtonlessApp.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// A product-layer application without a window; its registry hooks are the real ones.
class ProductTestApp : public TarvonTest::ButtonlessApp<Vorla::VorlaApp>
{
public:
	int mMakeWindowCalls = 0;

	void MakeWindow() override { mMakeWindowCalls++; }
};

class VorlaAppTest : public AppTest
{
protected:
	~VorlaAppTest() override { mProduct.reset(); }

	ProductTestApp& Product()
	{
		if (!mProduct)
			mProduct = std::make_unique<ProductTestApp>();
		return *mProduct;
	}

	std::unique_ptr<ProductTestApp> mProduct;
};

TEST_F(VorlaAppTest, ConstructionNamesTheDemosAndSetsTheGlobal)
{
	EXPECT_EQ(Vorla::gVorlaApp, nullptr);
	Vorla::gSoundDemoHook = nullptr;
	ProductTestApp& anApp = Product();
	EXPECT_EQ(Vorla::gVorlaApp, &anApp);
	EXPECT_EQ(Vorla::gVorlaAppBase, &anApp);
	// The sounds' view of the demo state is installed by the application, not at start-up.
	EXPECT_NE(Vorla::gSoundDemoHook, nullptr);
	EXPECT_EQ(anApp.mDemoPrefix, "tarv");
	EXPECT_EQ(anApp.mDemoFileName, "tarv.dmo");
	EXPECT_EQ(anApp.mBuildNum, 0);
	EXPECT_EQ(anApp.mBuildDate, "");
	EXPECT_EQ(anApp.mProdName, "Product");
	EXPECT_EQ(anApp.mTitle, "VorlaApp");
	mProduct.reset();
	EXPECT_EQ(Vorla::gVorlaApp, nullptr);
	EXPECT_EQ(Vorla::gVorlaAppBase, nullptr);
}

TEST_F(VorlaAppTest, InitLogsTheProductLinesBeforeTheFrameworkStarts)
{
	ProductTestApp& anApp = Product();
	anApp.mResourceDir = mTemp.File("res/");
	anApp.mProdName = "Garden";
	anApp.mBuildNum = 12;
	anApp.mBuildDate = "2026-02-03";
	anApp.Init();

	std::vector<std::string> anInfo = Messages(SDL_LOG_PRIORITY_INFO);
	ASSERT_GE(anInfo.size(), 3u);
	EXPECT_EQ(std::vector<std::string>(anInfo.begin(), anInfo.begin() + 3),
		(std::vector<std::string> { "Product: Garden", "BuildNum: 12", "CommitDate: 2026-02-03" }));
	// The framework's start-up followed: it made the window, found no renderer and stopped.
	EXPECT_EQ(anApp.mMakeWindowCalls, 1);
	EXPECT_EQ(Messages(SDL_LOG_PRIORITY_ERROR), std::vector<std::string> { "FATAL: Failed to create OpenGL interface." });
}

// Start-up with a resource folder that holds theProperties as "properties/partner.xml", or no
// such file when it is empty.
class VorlaAppPartnerTest : public VorlaAppTest
{
protected:
	ProductTestApp& StartWith(const std::string& theProperties)
	{
		if (!theProperties.empty())
			mTemp.Write("res/properties/partner.xml", "<Properties>\n" + theProperties + "\n</Properties>\n");
		else
			mTemp.Write("res/readme.txt", "");
		ProductTestApp& anApp = Product();
		anApp.mResourceDir = mTemp.File("res/");
		anApp.mProdName = "Before";
		anApp.mProductVersion = "0.1";
		anApp.mTitle = "Tarvon";
		anApp.Init();
		return anApp;
	}
};

TEST_F(VorlaAppPartnerTest, ThePartnerFileSetsNameModeAndTitle)
{
	ProductTestApp& anApp = StartWith("<String id=\"ProdName\">Garden Edition</String>\n"
									  "<Boolean id=\"DefaultWindowed\">false</Boolean>\n"
									  "<String id=\"Title\">Garden</String>");
	EXPECT_EQ(anApp.mProdName, "Garden Edition");
	EXPECT_FALSE(anApp.mIsWindowed);
	EXPECT_EQ(anApp.mTitle, "Garden 0.1");
	// The log line was written before the file was read.
	EXPECT_EQ(Messages(SDL_LOG_PRIORITY_INFO).at(0), "Product: Before");
}

TEST_F(VorlaAppPartnerTest, AnEmptyTitleKeepsTheTitle)
{
	ProductTestApp& anApp = StartWith("<String id=\"Title\"></String>\n"
									  "<Boolean id=\"DefaultWindowed\">true</Boolean>");
	EXPECT_EQ(anApp.mTitle, "Tarvon");
	EXPECT_EQ(anApp.mProdName, "Before");
	EXPECT_TRUE(anApp.mIsWindowed);
}

TEST_F(VorlaAppPartnerTest, WithoutThePartnerFileTheDefaultsStay)
{
	ProductTestApp& anApp = StartWith("");
	EXPECT_EQ(anApp.mTitle, "Tarvon");
	EXPECT_EQ(anApp.mProdName, "Before");
	EXPECT_TRUE(anApp.mIsWindowed);
	// A missing optional file is no error: no box, only the missing renderer is logged.
	EXPECT_TRUE(mUI.mBoxes.empty());
	EXPECT_EQ(Messages(SDL_LOG_PRIORITY_ERROR), std::vector<std::string> { "FATAL: Failed to create OpenGL interface." });
}

TEST_F(VorlaAppTest, UpdateFramesIsTheFrameworkUpdate)
{
	ProductTestApp& anApp = Product();
	anApp.UpdateFrames();
	anApp.UpdateFrames();
	EXPECT_EQ(anApp.mUpdateCount, 2u);
}

TEST_F(VorlaAppTest, CrashInformationDescribesTheRun)
{
	struct Row
	{
		uint32_t mElapsedMs;
		bool mWindowed;
		std::string mTime;
	};
	const Row kRows[] = {
		{ 0, true, "00:00:00" },
		{ 999, true, "00:00:00" },
		{ 90 * 60 * 1000, true, "01:30:00" },
		{ 100u * 3600 * 1000, false, "100:00:00" },
		{ (23 * 3600 + 59 * 60 + 59) * 1000 + 500, false, "23:59:59" },
		{ 25u * 3600 * 1000 + 61 * 1000, true, "25:01:01" },
	};
	for (const Row& aRow : kRows)
	{
		TestApp anApp;
		anApp.mProdName = "Garden";
		anApp.mProductVersion = "0.1";
		anApp.mIsWindowed = aRow.mWindowed;
		mClock.Advance(aRow.mElapsedMs);
		EXPECT_EQ(anApp.GetGameSEHInfo(), "Product: Garden\r\nVersion: 0.1\r\nTime Loaded: " + aRow.mTime +
				"\r\nFullscreen: " + (aRow.mWindowed ? "No" : "Yes") + "\r\n");
	}
}

TEST_F(VorlaAppTest, CrashTimeCountsAcrossTheTickWrap)
{
	// The tick count is 2^32 - 4000 ms at construction and wraps to 6000 ms.
	mClock.Advance(0xFFFFFFFFu - 4999u);
	TestApp anApp;
	mClock.Advance(10000);
	EXPECT_NE(anApp.GetGameSEHInfo().find("Time Loaded: 00:00:10\r\n"), std::string::npos);
}

TEST_F(VorlaAppTest, TheProductLayerAddsItsBuildLines)
{
	ProductTestApp& anApp = Product();
	anApp.mProductVersion = "0.1";
	anApp.mBuildNum = 1;
	anApp.mBuildDate = "unknown";
	mClock.Advance(61000);
	EXPECT_EQ(anApp.GetGameSEHInfo(), "Product: Product\r\nVersion: 0.1\r\nTime Loaded: 00:01:01\r\nFullscreen: No\r\n"
									  "Build Num: 1\r\nCommit Date: unknown\r\n");
}

TEST_F(VorlaAppTest, CrashHooksAddNothingAndTheCrashSilencesTheMusic)
{
	ProductTestApp& anApp = Product();
	EXPECT_EQ(anApp.NotifyCrashHook(), "");
	std::map<std::string, std::string> aParams { { "kept", "1" } };
	anApp.GetSEHWebParams(&aParams);
	EXPECT_EQ(aParams, (std::map<std::string, std::string> { { "kept", "1" } }));
	mProduct.reset();

	TestApp& aBase = App();
	EXPECT_EQ(aBase.NotifyCrashHook(), "");
	aBase.mMusicFake = true;
	aBase.mMusicInterface = aBase.CreateMusicInterface();
	aBase.SetCursor(Vorla::CURSOR_HAND);
	mCalls.clear();
	mUI.mCalls.clear();

	aBase.SEHOccured();
	EXPECT_TRUE(aBase.mCrashOccurred);
	EXPECT_EQ(aBase.mMusicVolume, 0.0);
	EXPECT_EQ(mCalls, std::vector<std::string> { "music 0.000000" });
	EXPECT_EQ(mUI.mCalls, (std::vector<std::string> { "CreateSystemCursor 0", "SetCursor system 0", "ShowCursor 1" }));
	// While the crash flag is set every cursor request shows the plain pointer.
	mUI.mCalls.clear();
	aBase.SetCursor(Vorla::CURSOR_TEXT);
	EXPECT_EQ(mUI.mCalls, (std::vector<std::string> { "SetCursor system 0", "ShowCursor 1" }));
}

} // namespace
} // namespace TarvonTest
