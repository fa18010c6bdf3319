// Drawing a zombie: its body animation with colours, the kinds' special drawing, ice, butter and
// the shadow.
// NOTE: neutral bodies for now; drawing comes next.
#include "game/Ririra.h"

void Ririra::Draw(Vorla::Graphics*)
{
}

void Ririra::DrawReanim(Vorla::Graphics*, const RiriraDrawPosition&, int)
{
}

void Ririra::DrawShadow(Vorla::Graphics*)
{
}

bool Ririra::HasShadow()
{
	return false;
}

bool Ririra::SetupDrawRiriraWon(Vorla::Graphics*)
{
	return false;
}

void Ririra::DrawIceTrap(Vorla::Graphics*, const RiriraDrawPosition&, bool)
{
}

void Ririra::DrawButter(Vorla::Graphics*, const RiriraDrawPosition&)
{
}

void Ririra::DrawBobsledReanim(Vorla::Graphics*, const RiriraDrawPosition&, bool)
{
}

void Ririra::DrawDancerReanim(Vorla::Graphics*)
{
}

void Ririra::DrawBungeeReanim(Vorla::Graphics*)
{
}

void Ririra::DrawBungeeCord(Vorla::Graphics*, int)
{
}

void Ririra::DrawBungeeTarget(Vorla::Graphics*)
{
}

void Ririra::DrawRiriraPart(Vorla::Graphics*, Vorla::Image*, int, int, const RiriraDrawPosition&)
{
}
