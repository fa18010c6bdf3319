// The typed-phrase matcher. Every key code is kept as its low byte; the recent keys never hold
// more than the phrase's length after a check, so a match is one comparison.
#include "game/TypingCheck.h"

TypingCheck::TypingCheck(std::string_view thePhrase)
{
	SetPhrase(thePhrase);
}

Vorla::KeyCode TypingCheck::KeyCodeOfChar(char theChar)
{
	char aLower = theChar >= 'A' && theChar <= 'Z' ? static_cast<char>(theChar - 'A' + 'a') : theChar;
	return Vorla::GetKeyCodeFromName(std::string_view(&aLower, 1));
}

void TypingCheck::SetPhrase(std::string_view thePhrase)
{
	for (char aChar : thePhrase)
		AddChar(aChar);
}

void TypingCheck::AddChar(char theChar)
{
	AddKeyCode(KeyCodeOfChar(theChar));
}

void TypingCheck::AddKeyCode(Vorla::KeyCode theKeyCode)
{
	mPhrase.push_back(static_cast<char>(theKeyCode & 0xFF));
}

bool TypingCheck::Check(Vorla::KeyCode theKeyCode)
{
	// NOTE: an empty phrase keeps nothing, so its recent keys cannot grow without end.
	if (mPhrase.empty())
		return false;
	mRecentTyping.push_back(static_cast<char>(theKeyCode & 0xFF));
	if (mRecentTyping.size() > mPhrase.size())
		mRecentTyping.erase(0, 1);
	return Check();
}

bool TypingCheck::Check()
{
	if (mPhrase.empty() || mRecentTyping != mPhrase)
		return false;
	mRecentTyping.clear();
	return true;
}
