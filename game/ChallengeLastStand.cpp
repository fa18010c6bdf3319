// The last stand of the mode rules: the start button and the stages between onslaughts.
// NOTE: least forms. Still missing: the start button's update and the stage change; a stage
// never ends here yet.
#include "game/Challenge.h"

void Challenge::LastStandUpdate()
{
}

void Challenge::LastStandCompletedStage()
{
}
