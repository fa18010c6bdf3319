// The calls into the game: their answers before the game installs its hooks, with them, and
// after they are removed again.
#include "effects/TarvCommonHost.h"

#include <gtest/gtest.h>

namespace
{

TEST(TarvCommonHostTest, HooksAnswerOnlyWhileInstalled)
{
	EXPECT_FALSE(VoveGetCloseRequest());
	EXPECT_FALSE(VoveHasUsedCheatKeys());
	EXPECT_EQ(VoveGetCurrentLevelName(), "Before App");

	TarvHostHooks aHooks;
	aHooks.getCloseRequest = [] { return true; };
	aHooks.getCurrentLevelName = [] { return std::string("F2-3"); };
	TarvSetHostHooks(aHooks);
	EXPECT_TRUE(VoveGetCloseRequest());
	EXPECT_FALSE(VoveHasUsedCheatKeys());
	EXPECT_EQ(VoveGetCurrentLevelName(), "F2-3");

	aHooks.hasUsedCheatKeys = [] { return true; };
	TarvSetHostHooks(aHooks);
	EXPECT_TRUE(VoveHasUsedCheatKeys());

	TarvSetHostHooks({});
	EXPECT_FALSE(VoveGetCloseRequest());
	EXPECT_FALSE(VoveHasUsedCheatKeys());
	EXPECT_EQ(VoveGetCurrentLevelName(), "Before App");
}

} // namespace
