// Recognises one secret phrase typed on the keyboard, whatever keys came before it. The phrase
// and the recent keys are byte strings of key codes; characters become key codes through the
// key-name table, so letter case plays no part.
#pragma once
#include "framework/KeyCodes.h"

#include <string>
#include <string_view>

class TypingCheck
{
public:
	TypingCheck() = default;
	explicit TypingCheck(std::string_view thePhrase);

	// Appends the key codes of the text's bytes to the phrase.
	void SetPhrase(std::string_view thePhrase);
	void AddChar(char theChar);
	// Appends a key code unchanged, for keys without a character such as the arrows.
	void AddKeyCode(Vorla::KeyCode theKeyCode);
	// Feeds one key press; true when it completes the phrase, which then starts over.
	bool Check(Vorla::KeyCode theKeyCode);
	// True, and the recent keys emptied, when the recent keys are the phrase; an empty phrase
	// never matches.
	bool Check();

	// The key code a typed character stands for; 0 for one no key press produces.
	static Vorla::KeyCode KeyCodeOfChar(char theChar);

	const std::string& GetPhrase() const { return mPhrase; }
	const std::string& GetRecentTyping() const { return mRecentTyping; }

private:
	std::string mPhrase;
	std::string mRecentTyping;
};
