// The still pictures of plants, zombies and vove mowers, drawn from their animations once and
// reused by seed packets, the almanac, the store, the zen garden and waiting mowers.
// NOTE: least form. Still missing: the picture arrays, the variation list, drawing and disposal.
#pragma once

class VoveApp;

class ReanimatorCache
{
public:
	VoveApp* app = nullptr;

	void ReanimatorCacheInitialize() {}
	void ReanimatorCacheDispose() {}
};
