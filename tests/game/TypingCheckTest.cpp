// The typed-phrase matcher: phrases as key codes (letter case ignored, the bracket keys moved up
// by 128, characters without a key never matching), matching at the last key whatever came
// before, restarting after a wrong key and after a match, and the application's ten matchers.
#include "game/TypingCheck.h"

#include "game/VoveApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using Vorla::KeyCode;

KeyCode Key(char theChar)
{
	// The step through unsigned char keeps a byte above 127 positive where char is signed: 0xE9
	// becomes 233, not -23.
	return static_cast<KeyCode>(static_cast<unsigned char>(theChar));
}

// Feeds the keys and returns the indexes of the presses that matched.
std::vector<int> Feed(TypingCheck& theCheck, const std::vector<KeyCode>& theKeys)
{
	// Indexes count from 0 within this call, but theCheck keeps its recent keys between calls, so
	// a phrase begun in one Feed can end in a later one.
	std::vector<int> aMatches;
	for (size_t i = 0; i < theKeys.size(); i++)
		if (theCheck.Check(theKeys[i]))
			aMatches.push_back(static_cast<int>(i));
	return aMatches;
}

// The key presses that type the text: a letter key gives its upper-case code, the space bar 32.
std::vector<KeyCode> Keys(const std::string& theText)
{
	std::vector<KeyCode> aKeys;
	// Only a to z are moved to upper case. Digits, brackets and the space pass with their plain
	// codes, so '[' gives 91 here and not the moved-up 219.
	for (char aChar : theText)
		aKeys.push_back(Key(aChar >= 'a' && aChar <= 'z' ? static_cast<char>(aChar - 'a' + 'A') : aChar));
	return aKeys;
}

TEST(TypingCheckTest, CharactersBecomeKeyCodes)
{
	struct Case
	{
		const char* mName;
		char mChar;
		int mCode;
	};
	const Case kCases[] = {
		{ "lower-case letter", 'x', 'X' },
		{ "upper-case letter", 'Q', 'Q' },
		{ "digit", '7', '7' },
		{ "opening bracket", '[', '[' + 128 },
		{ "backquote", '`', '`' + 128 },
		{ "space", ' ', 0 },
		{ "punctuation", '!', 0 },
		{ "byte above 127", static_cast<char>(0xE9), 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		TypingCheck aCheck;
		aCheck.AddChar(aCase.mChar);
		// A character without a key still takes up one place in the phrase, as code 0, so the size
		// is 1 in every case.
		ASSERT_EQ(aCheck.GetPhrase().size(), 1u);
		// The phrase holds plain chars, so '[' + 128 = 219 would read as -37 where char is signed;
		// the cast makes it comparable with mCode.
		EXPECT_EQ(static_cast<unsigned char>(aCheck.GetPhrase()[0]), aCase.mCode);
	}
}

TEST(TypingCheckTest, MatchesByKeyPresses)
{
	struct Case
	{
		const char* mName;
		const char* mPhrase;
		std::vector<KeyCode> mKeys;
		std::vector<int> mMatches;
	};
	// Matches are indexes into mKeys. In "axbab" the last two keys are XB at index 2 and AB at
	// index 4. In "aaa" the match at 1 empties the recent keys, so the third A stands alone. The
	// space in a phrase is stored as 0 while the space bar sends 32, so the two never meet.
	const Case kCases[] = {
		{ "the phrase after other keys completes on its last key", "creek", Keys("QWcreek"), { 6 } },
		{ "typed in upper case", "gravel", Keys("GRAVEL"), { 5 } },
		{ "a wrong key inside restarts the match", "ab", Keys("axbab"), { 4 } },
		{ "after a match the recent keys are empty", "aa", Keys("aaa"), { 1 } },
		{ "two matches in a row", "ab", Keys("abab"), { 1, 3 } },
		{ "a phrase with a space never matches", "blue bottle", Keys("blue bottle"), {} },
		{ "the bracket keys carry their moved-up code", "a[", { Key('A'), static_cast<KeyCode>('[' + 128) }, { 1 } },
		{ "the plain code of a bracket is not its key", "a[", { Key('A'), Key('[') }, {} },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		TypingCheck aCheck(aCase.mPhrase);
		EXPECT_EQ(Feed(aCheck, aCase.mKeys), aCase.mMatches);
	}
}

TEST(TypingCheckTest, KeepsOnlyThePhraseLengthOfRecentKeys)
{
	TypingCheck aCheck("abc");
	Feed(aCheck, Keys("xyzwab"));
	EXPECT_EQ(aCheck.GetRecentTyping(), std::string("WAB"));
	// Check without a key compares what is held and adds nothing: WAB is not ABC. The C that
	// follows pushes out the W, which completes the phrase.
	EXPECT_FALSE(aCheck.Check());
	EXPECT_TRUE(aCheck.Check(Key('C')));
	EXPECT_TRUE(aCheck.GetRecentTyping().empty());
}

TEST(TypingCheckTest, AnEmptyPhraseNeverMatchesAndKeepsNothing)
{
	// With no phrase and no keys both sides are equally empty, yet that must not count as a match.
	TypingCheck aCheck;
	EXPECT_FALSE(aCheck.Check());
	EXPECT_TRUE(Feed(aCheck, Keys("anything")).empty());
	EXPECT_TRUE(aCheck.GetRecentTyping().empty());
	EXPECT_FALSE(aCheck.Check());
}

TEST(TypingCheckTest, SetPhraseAppends)
{
	TypingCheck aCheck("ab");
	// The constructor has already stored AB, so the phrase becomes ABCD and is not replaced.
	aCheck.SetPhrase("cd");
	aCheck.AddKeyCode(Vorla::KEYCODE_LEFT);
	EXPECT_EQ(aCheck.GetPhrase(), std::string("ABCD") + char(Vorla::KEYCODE_LEFT));
}

TEST(TypingCheckTest, TheApplicationsKeySequenceIsEightArrowsThenXAndQ)
{
	VoveApp anApp;
	anApp.MakeTypingChecks();
	ASSERT_NE(anApp.keySequenceCheck, nullptr);
	const std::vector<KeyCode> kSequence = { Vorla::KEYCODE_LEFT, Vorla::KEYCODE_DOWN, Vorla::KEYCODE_RIGHT,
		Vorla::KEYCODE_UP, Vorla::KEYCODE_LEFT, Vorla::KEYCODE_DOWN, Vorla::KEYCODE_RIGHT, Vorla::KEYCODE_UP,
		Key('X'), Key('Q') };
	EXPECT_EQ(Feed(*anApp.keySequenceCheck, kSequence), std::vector<int> { 9 });

	// One arrow short never completes it.
	std::vector<KeyCode> aShort(kSequence.begin() + 1, kSequence.end());
	// The same matcher is used again. Its match emptied the recent keys, so it now gets nine of
	// the ten it needs.
	EXPECT_TRUE(Feed(*anApp.keySequenceCheck, aShort).empty());
}

TEST(TypingCheckTest, TheApplicationsPhrasesInFieldOrder)
{
	VoveApp anApp;
	anApp.MakeTypingChecks();
	struct Case
	{
		TypingCheck* mCheck;
		const char* mTyped;
		bool mMatches;
	};
	// The table copies the matcher pointers, so MakeTypingChecks has to run before it is built.
	const Case kCases[] = {
		{ anApp.facialHairCheck, "tinkerer", true },
		{ anApp.facialHairCheck2, "marigolds", true },
		{ anApp.superMowerCheck, "bluebottle", true },
		{ anApp.superMowerCheck2, "blue bottle", false },
		{ anApp.spaceAgeCheck, "gravel", true },
		{ anApp.candyBurstCheck, "walrus", true },
		{ anApp.boogieCheck, "creek", true },
		{ anApp.flowerDropCheck, "thimble", true },
		{ anApp.altGroanCheck, "qorvane", true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mTyped);
		ASSERT_NE(aCase.mCheck, nullptr);
		// Only whether a match occurred counts here, not at which key.
		EXPECT_EQ(!Feed(*aCase.mCheck, Keys(aCase.mTyped)).empty(), aCase.mMatches);
	}
}

} // namespace
} // namespace TarvonTest
