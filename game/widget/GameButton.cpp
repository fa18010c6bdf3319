// The game's buttons and the stone plate.
// NOTE: least form for now: construction and the plain setters only.
#include "game/widget/GameButton.h"

#include "framework/Font.h"
#include "game/VoveApp.h"

const Vorla::Color gGameButtonColors[NUM_GAME_BUTTON_COLORS] = { { 0, 0, 0, 255 }, { 0, 0, 0, 255 },
	{ 0, 0, 0, 255 }, { 255, 255, 255, 255 }, { 132, 132, 132, 255 }, { 212, 212, 212, 255 } };

GameButton::GameButton(int theId) : app(gVoveApp), id(theId)
{
	for (int i = 0; i < NUM_GAME_BUTTON_COLORS; i++)
		colors[i] = gGameButtonColors[i];
}

GameButton::~GameButton()
{
	delete font;
}

void GameButton::Resize(int theX, int theY, int theWidth, int theHeight)
{
	x = theX;
	y = theY;
	width = theWidth;
	height = theHeight;
}

void GameButton::SetLabel(const std::string& theLabel)
{
	label = theLabel;
}

void GameButton::SetFont(Vorla::_Font* theFont)
{
	delete font;
	font = theFont->Duplicate();
}

void GameButton::SetDisabled(bool isDisabled)
{
	disabled = isDisabled;
}

bool GameButton::IsMouseOver()
{
	return false;
}

bool GameButton::IsButtonDown()
{
	return false;
}

void GameButton::Update()
{
}

void GameButton::Draw(Vorla::Graphics*)
{
}

bool GameButton::HaveButtonImage(Vorla::Image* theImage, const Vorla::TRect<int>& theRect)
{
	return theImage != nullptr || theRect.mWidth != 0;
}

void GameButton::DrawButtonImage(Vorla::Graphics*, Vorla::Image*, const Vorla::TRect<int>&, int, int)
{
}

VoveStoneButton::VoveStoneButton(Vorla::Image* theComponentImage, int theId, Vorla::ButtonListener* theListener) :
	Vorla::DialogButton(theComponentImage, theId, theListener)
{
}

VoveStoneButton::~VoveStoneButton() = default;

void VoveStoneButton::Draw(Vorla::Graphics*)
{
}

void VoveStoneButton::SetLabel(const std::string& theLabel)
{
	mLabel = theLabel;
}

NewVoveButton::NewVoveButton(Vorla::Image* theComponentImage, int theId, Vorla::ButtonListener* theListener) :
	Vorla::DialogButton(theComponentImage, theId, theListener)
{
	SetColor(5, Vorla::Color::White);
}

NewVoveButton::~NewVoveButton() = default;

void NewVoveButton::Draw(Vorla::Graphics*)
{
}

bool NewVoveButton::IsPointVisible(int x, int y)
{
	return Vorla::DialogButton::IsPointVisible(x, y);
}

void NewVoveButton::SetLabel(const std::string& theLabel)
{
	mLabel = theLabel;
}

VoveStoneButton* MakeButton(int theId, Vorla::ButtonListener* theListener, const std::string& theText)
{
	VoveStoneButton* aButton = new VoveStoneButton(nullptr, theId, theListener);
	aButton->SetLabel(theText);
	aButton->mHeight = 33;
	return aButton;
}

NewVoveButton* MakeNewButton(int theId, Vorla::ButtonListener* theListener, const std::string& theText,
	Vorla::_Font*, Vorla::Image* theNormal, Vorla::Image* theOver, Vorla::Image* theDown)
{
	NewVoveButton* aButton = new NewVoveButton(nullptr, theId, theListener);
	aButton->SetLabel(theText);
	aButton->mButtonImage = theNormal;
	aButton->mOverImage = theOver;
	aButton->mDownImage = theDown;
	return aButton;
}

void DrawStoneButton(Vorla::Graphics*, int, int, int, int, bool, bool, const std::string&)
{
}
