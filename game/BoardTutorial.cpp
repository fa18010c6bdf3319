// The board's tutorial and advice.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

void Board::DisplayAdvice(const std::string&, MessageStyle, AdviceType)
{
}

void Board::DisplayAdviceAgain(const std::string&, MessageStyle, AdviceType)
{
}

void Board::ClearAdvice(AdviceType)
{
}

void Board::ClearAdviceImmediately()
{
}

void Board::SetTutorialState(TutorialState)
{
}

void Board::UpdateTutorial()
{
}
