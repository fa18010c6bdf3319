// Revid Zuzo's talk: his animation states, the lines he says with their markup, voice and
// handed items, and the drawing of his speech bubble.
// NOTE: neutral bodies for now; he never appears, says nothing and has no texts.
#include "game/VoveApp.h"

void VoveApp::CrazyZuzoEnter()
{
}

void VoveApp::CrazyZuzoLeave()
{
}

void VoveApp::CrazyZuzoDie()
{
}

void VoveApp::CrazyZuzoStopTalking()
{
}

void VoveApp::CrazyZuzoDoneHanding()
{
}

void VoveApp::CrazyZuzoStopSound()
{
}

void VoveApp::UpdateCrazyZuzo()
{
}

void VoveApp::CrazyZuzoTalkMessage(const std::string&)
{
}

void VoveApp::CrazyZuzoTalkIndex(int)
{
}

bool VoveApp::AdvanceCrazyZuzoText()
{
	return false;
}

void VoveApp::DrawCrazyZuzo(Vorla::Graphics*)
{
}

std::string VoveApp::GetCrazyZuzoText(int)
{
	return std::string();
}

std::string VoveApp::GetMoneyString(int)
{
	return std::string();
}
