// Small questions shared by the board's concern files (game/Board*.cpp): what the cursor holds
// and the size of an image that may be missing (a board made without its resources draws and
// lays out with zero sizes).
#pragma once
#include "framework/Image.h"
#include "game/CursorObject.h"

namespace BoardKit
{

// Nothing, the hammer or the cob-cannon aim: the cursor holds nothing to put down.
inline bool HoldsNoItem(CursorType theType)
{
	return theType == HELD_NOTHING || theType == HELD_HAMMER || theType == HELD_COB_TARGET;
}

inline int ImageWidth(Vorla::Image* theImage)
{
	return theImage != nullptr ? theImage->mWidth : 0;
}

inline int ImageHeight(Vorla::Image* theImage)
{
	return theImage != nullptr ? theImage->mHeight : 0;
}

} // namespace BoardKit
