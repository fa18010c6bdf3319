// The board's tutorial and advice.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built, except the
// showing and clearing of advice, and SetTutorialState, which stores the state without its entry
// action for now.
#include "game/Board.h"

#include "game/MessageWidget.h"

// An id other than ADVICE_NONE shows once per level; ADVICE_NONE always shows.
void Board::DisplayAdvice(const std::string& theAdvice, MessageStyle theMessageStyle, AdviceType theHelpIndex)
{
	if (theHelpIndex >= 0 && theHelpIndex < NUM_ADVICE_TYPES)
	{
		if (helpDisplayed[theHelpIndex])
			return;
		helpDisplayed[theHelpIndex] = true;
	}
	advice->SetLabel(theAdvice, theMessageStyle);
	helpIndex = theHelpIndex;
}

void Board::DisplayAdviceAgain(const std::string& theAdvice, MessageStyle theMessageStyle, AdviceType theHelpIndex)
{
	if (theHelpIndex >= 0 && theHelpIndex < NUM_ADVICE_TYPES)
		helpDisplayed[theHelpIndex] = true;
	advice->SetLabel(theAdvice, theMessageStyle);
	helpIndex = theHelpIndex;
}

// Clears the label when theHelpIndex is ADVICE_NONE or the advice shown.
void Board::ClearAdvice(AdviceType theHelpIndex)
{
	if (theHelpIndex == ADVICE_NONE || theHelpIndex == helpIndex)
	{
		advice->ClearLabel();
		helpIndex = ADVICE_NONE;
	}
}

void Board::ClearAdviceImmediately()
{
	advice->ClearLabel();
	helpIndex = ADVICE_NONE;
	advice->displayTime = 0;
}

void Board::SetTutorialState(TutorialState theTutorialState)
{
	tutorialState = theTutorialState;
}

void Board::UpdateTutorial()
{
}
