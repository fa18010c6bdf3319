// The string table as the program uses it: the loading thread reads the required list from the
// data package, the main thread then draws a key's text word-wrapped; and a required list that
// is missing on the loading thread stops the program from the main thread.
#include "effects/TarvStringFile.h"

#include "framework/Graphics.h"
#include "framework/PakInterface.h"
#include "framework/PakWriter.h"
#include "tests/support/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace TarvonTest
{
namespace
{

using TarvStringTableLoadingTest = AppTest;
using TarvStringTableLoadingDeathTest = AppTest;

TEST_F(TarvStringTableLoadingTest, TheLoadingThreadFillsTheTableTheMainThreadDraws)
{
	TestApp& anApp = App();
	Vorla::PakWriter aWriter;
	ASSERT_TRUE(aWriter.AddFile("properties/VoveStrings.txt",
		std::string("[ADVICE]\r\nThe sun is up and\r\nwarm \u00e9t\u00e9\r\n\r\n[ok] Fine\r\n")));
	ASSERT_TRUE(aWriter.Write(mTemp.File("main.pak")));
	ASSERT_TRUE(gPakInterface->AddPakFile(mTemp.File("main.pak")));

	anApp.mLoadingWork = [] { TarvStringListLoad("Properties/VoveStrings.txt"); };
	anApp.StartLoadingThread();
	anApp.WaitForLoadingThread();
	ASSERT_TRUE(anApp.mLoadingThreadCompleted);
	EXPECT_TRUE(anApp.DoUpdateFrames());
	EXPECT_EQ(TarvStringTranslate("[OK]"), "Fine");

	FixedFont aFont;
	Vorla::Graphics g(nullptr);
	g.mClipRect = { 0, 0, 800, 600 };
	// Ten characters fit in 100 pixels.
	TarvDrawStringWrapped(&g, "[ADVICE]", { 20, 40, 100, 200 }, &aFont, Vorla::Color::White,
		DrawStringJustification::Left);
	EXPECT_EQ(*aFont.mDrawn,
		(std::vector<std::string> { "20,52 The sun is", "20,70 up and", "20,88 warm \u00e9t\u00e9" }));
}

TEST_F(TarvStringTableLoadingDeathTest, AMissingRequiredListOnTheLoadingThreadStopsTheProgram)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	mUI.mEchoToStderr = true;
	EXPECT_EXIT(
		{
			TestApp& anApp = App();
			anApp.mLoadingWork = [] { TarvStringListLoad("Properties/VoveStrings.txt"); };
			anApp.StartLoadingThread();
			// The loader parks after handing the error over; the main thread's next step shows it.
			while (!anApp.mResourceErrorPending)
				std::this_thread::yield();
			anApp.mUpdateAppState = 1;
			anApp.Process(true);
			std::exit(4);
		},
		::testing::ExitedWithCode(1),
		"box FATAL ERROR: Error Box\n--Error--\nFailed to load string list file 'Properties/VoveStrings.txt'");
}

} // namespace
} // namespace TarvonTest
