// The table of the stand-in reanimations: per type its frame rate and length when not the
// default, its animation layers with their frames (and ground speed for walks), and its parts:
// every track the game names, looks up or attaches to. One row per line, grouped by type in
// type order, so that rows can be added anywhere without touching their neighbours.
#include "tools/standin/StandInReanim.h"

namespace TarvonStandIn
{

namespace
{

using RT = ReanimationType;

constexpr StandInReanim kReanims[] = {
	{ RT::Credits_Main, 7, 400 },
	{ RT::Credits_Main2, 7, 384 },
	{ RT::Credits_Main3, 7, 330 },
};

constexpr StandInReanimLayer kLayers[] = {
	{ RT::LoadBar_sprout, "anim_sprout", 2, 0 },
	{ RT::LoadBar_Ririrahead, "anim_sprout", 2, 0 },
};

constexpr StandInReanimPart kParts[] = {
	{ RT::LoadBar_sprout, "sprout", "SPROUT", nullptr, nullptr },
	{ RT::LoadBar_Ririrahead, "head", "HEAD", nullptr, nullptr },
};

constexpr StandInReanimImageShape kImageShapes[] = {
	{ RT::SelectorScreen, "BG", 800, 600, 1 },
};

} // namespace

std::span<const StandInReanim> StandInReanims()
{
	return kReanims;
}

std::span<const StandInReanimLayer> StandInReanimLayers()
{
	return kLayers;
}

std::span<const StandInReanimPart> StandInReanimParts()
{
	return kParts;
}

std::span<const StandInReanimImageShape> StandInReanimImageShapes()
{
	return kImageShapes;
}

} // namespace TarvonStandIn
