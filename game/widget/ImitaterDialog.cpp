// The Imitater dialog: the grid of copyable plants, its tool tip and cursor, and the pick that
// hands the copied type to the seed chooser's Imitater record.
#include "game/widget/ImitaterDialog.h"

#include "framework/Graphics.h"
#include "framework/WidgetManager.h"
#include "game/Plant.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/ToolTipWidget.h"

namespace
{

// The chooser's refusal; without a chooser nothing is refused.
bool NotAllowed(SeedType theSeedType)
{
	SeedChooserScreen* aChooser = gVoveApp->seedChooserScreen;
	return aChooser != nullptr && aChooser->SeedNotAllowedToPick(theSeedType);
}

// The chooser's value is passed on unchanged, and 0 means no objection. Draw greys a packet on a
// nonzero value, but MouseDown asks only NotAllowed, so such a plant can still be picked.
uint32_t NotRecommended(SeedType theSeedType)
{
	SeedChooserScreen* aChooser = gVoveApp->seedChooserScreen;
	return aChooser != nullptr ? aChooser->SeedNotRecommendedToPick(theSeedType) : 0;
}

} // namespace

ImitaterDialog::ImitaterDialog() :
	VoveDialog(gVoveApp, VOVE_DIALOG_IMITATER, true, "[CHOOSE_SEED_TO_COPY]", "", "[DIALOG_BUTTON_OK]",
		Vorla::DIALOG_MODE_YES_NO)
{
	// The arguments are what the present size lacks of 500 by 600, so they depend on the size the
	// base constructor has already set.
	CalcSize(500 - mWidth, 600 - mHeight);
	toolTip = new ToolTipWidget();
	toolTipSeed = -1;
	mClip = false;
	// Both base buttons are hidden and closed to the mouse, because a pick is made on the grid.
	// Either pointer may be null.
	for (VoveStoneButton* aButton : { firstButton, secondButton })
	{
		if (aButton == nullptr)
			continue;
		aButton->SetVisible(false);
		aButton->mMouseVisible = false;
	}
}

ImitaterDialog::~ImitaterDialog()
{
	delete toolTip;
}

// Eight packets to a row, in dialog coordinates. Index 10 is column 2, row 1: with a width of 500,
// x = 102 + 250 - 210 = 142 and y = 71 + 112 = 183.
void ImitaterDialog::GetSeedPosition(int theIndex, int& x, int& y)
{
	x = 51 * (theIndex % 8) + mWidth / 2 - 210;
	y = 71 * (theIndex / 8) + 112;
}

// Uses the same positions and the same ownership test as Draw, so the places that react are
// exactly the packets on screen. Right and lower edges are exclusive, and a point in a gap or on
// an unowned type gives -1.
int ImitaterDialog::SeedHitTest(int x, int y)
{
	for (int i = 0; i < NUM_GRID_SEEDS; i++)
	{
		if (!app->HasSeedType(static_cast<SeedType>(i)))
			continue;
		int aSeedX, aSeedY;
		GetSeedPosition(i, aSeedX, aSeedY);
		if (x >= aSeedX && x < aSeedX + SeedChooserScreen::PACKET_WIDTH && y >= aSeedY &&
			y < aSeedY + SeedChooserScreen::PACKET_HEIGHT)
			return i;
	}
	return -1;
}

void ImitaterDialog::RemoveToolTip()
{
	toolTip->visible = false;
	toolTipSeed = -1;
}

void ImitaterDialog::ShowToolTip()
{
	if (!app->mWidgetManager->mMouseIn || !app->mHasFocus)
	{
		RemoveToolTip();
		return;
	}
	// The manager's mouse position is turned into dialog coordinates by taking off the dialog's
	// own position.
	const int aHit = SeedHitTest(app->mWidgetManager->mLastMouseX - mX, app->mWidgetManager->mLastMouseY - mY);
	if (aHit < 0)
	{
		RemoveToolTip();
		return;
	}
	// The texts and the place are set only when the pointed seed changes. RemoveToolTip resets
	// toolTipSeed to -1, so coming back to the same packet fills the tip again.
	if (aHit == toolTipSeed)
		return;
	const SeedType aType = static_cast<SeedType>(aHit);
	SeedChooserScreen* aChooser = gVoveApp->seedChooserScreen;
	toolTip->SetWarningText(aChooser != nullptr ? aChooser->SeedWarningText(aType, false) : "");
	toolTip->SetTitle(Plant::GetNameString(IMITATER, aType));
	toolTip->SetLabel(Plant::GetToolTip(aType));
	int x, y;
	GetSeedPosition(aHit, x, y);
	// Centred under the packet; a tip wider than the packet gives a negative offset and sticks out
	// equally on both sides.
	toolTip->x = x + (SeedChooserScreen::PACKET_WIDTH - toolTip->width) / 2;
	toolTip->y = y + SeedChooserScreen::PACKET_HEIGHT;
	toolTip->visible = true;
	toolTipSeed = aHit;
}

void ImitaterDialog::UpdateCursor()
{
	const int aHit = SeedHitTest(app->mWidgetManager->mLastMouseX - mX, app->mWidgetManager->mLastMouseY - mY);
	const bool aHand = aHit >= 0 && !NotAllowed(static_cast<SeedType>(aHit));
	app->SetCursor(aHand ? Vorla::CURSOR_HAND : Vorla::CURSOR_POINTER);
}

void ImitaterDialog::Update()
{
	VoveDialog::Update();
	ShowToolTip();
	UpdateCursor();
}

void ImitaterDialog::Draw(Vorla::Graphics* g)
{
	VoveDialog::Draw(g);
	g->SetLinearBlend(true);
	for (int i = 0; i < NUM_GRID_SEEDS; i++)
	{
		const SeedType aType = static_cast<SeedType>(i);
		if (!app->HasSeedType(aType))
			continue;
		int x, y;
		GetSeedPosition(i, x, y);
		const int aGrey = NotAllowed(aType) || NotRecommended(aType) != 0 ? 115 : 255;
		DrawSeedPacket(g, float(x), float(y), IMITATER, aType, 0.0f, aGrey, true, false);
	}
	// Drawn after the grid, so that the tip covers the packets below it.
	toolTip->Draw(g);
}

void ImitaterDialog::MouseDown(int x, int y, int theClickCount)
{
	// A miss goes straight to the Widget handler, bypassing any override in the dialog classes
	// between. A refused packet swallows the click and leaves the dialog open.
	const int aHit = SeedHitTest(x, y);
	if (aHit < 0)
	{
		Vorla::Widget::MouseDown(x, y, theClickCount);
		return;
	}
	const SeedType aType = static_cast<SeedType>(aHit);
	if (NotAllowed(aType))
		return;
	if (SeedChooserScreen* aChooser = app->seedChooserScreen)
	{
		// The record gets its copied type, state and chooser position before ClickedSeedInChooser,
		// which works on this same record. Without a chooser the pick only closes the dialog.
		ChosenSeed& anImitater = aChooser->chosenSeeds[IMITATER];
		anImitater.imitaterType = aType;
		anImitater.seedState = CHOSEN_SEED_IN_CHOOSER;
		anImitater.x = SeedChooserScreen::IMITATER_X;
		anImitater.y = SeedChooserScreen::IMITATER_Y;
		aChooser->ClickedSeedInChooser(anImitater);
		aChooser->UpdateImitaterButton();
	}
	app->KillDialog(VOVE_DIALOG_IMITATER);
}

void ImitaterDialog::MouseUp(int, int, int)
{
}
