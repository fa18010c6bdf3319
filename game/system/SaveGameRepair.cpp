// What a loaded board needs before it runs: the links to the application and the board that a
// file cannot carry.
// NOTE: least form. Built: the single objects and the music sequencer are linked again. Still
// missing: linking the live objects of the plant, zombie, projectile, coin, mower and grid-item
// pools, and the damage images of zombies whose body shows its damage.
#include "game/system/SaveGame.h"

#include "game/Board.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/MessageWidget.h"
#include "game/Music.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"

namespace
{

void Link(GameObject* theObject, Board* theBoard)
{
	if (theObject == nullptr)
		return;
	theObject->app = theBoard->app;
	theObject->board = theBoard;
}

} // namespace

void FixBoardAfterLoad(Board* theBoard)
{
	if (theBoard == nullptr)
		return;
	VoveApp* anApp = theBoard->app;
	if (theBoard->advice != nullptr)
		theBoard->advice->app = anApp;
	Link(theBoard->cursorObject, theBoard);
	Link(theBoard->cursorPreview, theBoard);
	Link(theBoard->seedBank, theBoard);
	if (theBoard->seedBank != nullptr)
	{
		for (SeedPacket& aPacket : theBoard->seedBank->seedPackets)
			Link(&aPacket, theBoard);
	}
	if (theBoard->challenge != nullptr)
	{
		theBoard->challenge->app = anApp;
		theBoard->challenge->board = theBoard;
	}
	if (anApp != nullptr && anApp->music != nullptr)
	{
		anApp->music->app = anApp;
		anApp->music->musicInterface = anApp->mMusicInterface;
	}
}
