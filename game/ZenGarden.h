// The zen garden of the application: potted plants, their needs, tools and the snail.
// NOTE: least form. Still missing: the garden grid, plant needs, tools, the snail and drawing.
#pragma once

class ZenGarden
{
public:
	ZenGarden() = default;
};
