// The compiled definition cache across starts of the real program on the stand-in set: the first
// start compiles the animations it loads into the per-user folder; the next start on the same
// folder reads each of them from that cache as it is needed and compiles none. (A source inside
// the package is never reported current at start-up, so none is preloaded then and each traces
// that no source file was found: that test looks at the disk alone.)
#include "game/VoveApp.h"

#include "effects/Reanimator.h"
#include "tests/game/StartedGameTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace TarvonTest
{
namespace
{

class DefinitionCacheStartGLTest : public StartedGameTest<>
{
protected:
	// How many captured lines hold theText. A compile traces "compile <n> ms:'<file>'".
	int LinesWith(const std::string& theText) const
	{
		int aCount = 0;
		for (const LogEntry& anEntry : mLogs.Entries())
			aCount += anEntry.mMessage.find(theText) != std::string::npos ? 1 : 0;
		return aCount;
	}
};

TEST_F(DefinitionCacheStartGLTest, ASecondStartReadsTheAnimationsTheFirstCompiled)
{
	InitApp();
	ASSERT_FALSE(mApp->mShutdown);
	for (int aType = 0; aType < NUM_REANIMS; aType++)
		ReanimatorEnsureDefinitionLoaded(ReanimationType(aType), true);
	ASSERT_EQ(LinesWith(" ms:'"), NUM_REANIMS) << "the first start compiles each animation once";
	mApp.reset();

	mLogs.Clear();
	InitApp();
	ASSERT_FALSE(mApp->mShutdown);
	EXPECT_EQ(LinesWith("Can't find source file to compile"), NUM_REANIMS);
	for (int aType = 0; aType < NUM_REANIMS; aType++)
	{
		SCOPED_TRACE(aType);
		ReanimatorEnsureDefinitionLoaded(ReanimationType(aType), true);
		EXPECT_GT(gReanimatorDefArray[aType].tracks.Count(), 0) << "read from the cache";
	}
	EXPECT_EQ(LinesWith(" ms:'"), 0) << "nothing parsed on the second start";
}

} // namespace
} // namespace TarvonTest
