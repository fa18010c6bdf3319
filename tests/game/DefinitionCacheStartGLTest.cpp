// The compiled definition cache across starts of the real program on the stand-in set: the first
// start compiles the animations it loads into the per-user folder; the next start on the same
// folder finds every one of them current (their sources lie in the package) and reads them from
// the cache as it starts, compiling none and tracing no missing source.
#include "game/VoveApp.h"

#include "effects/Reanimator.h"
#include "tests/game/StartedGameKit.h"

#include <gtest/gtest.h>

#include <string>

namespace TarvonTest
{
namespace
{

class DefinitionCacheStartGLTest : public StartedGameTest<>
{
protected:
	// How many captured lines hold theText.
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
	ASSERT_EQ(LinesWith("compile "), NUM_REANIMS) << "the first start compiles each animation once";
	mApp.reset();

	mLogs.Clear();
	InitApp();
	ASSERT_FALSE(mApp->mShutdown);
	EXPECT_EQ(LinesWith("Can't find source file to compile"), 0);
	for (int aType = 0; aType < NUM_REANIMS; aType++)
	{
		SCOPED_TRACE(aType);
		EXPECT_GT(gReanimatorDefArray[aType].tracks.Count(), 0) << "read from the cache as the program started";
		ReanimatorEnsureDefinitionLoaded(ReanimationType(aType), true);
	}
	EXPECT_EQ(LinesWith("compile "), 0) << "nothing parsed on the second start";
}

} // namespace
} // namespace TarvonTest
