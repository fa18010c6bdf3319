// The animated water of pool levels: the pool picture drawn as a gently wobbling triangle mesh in
// two layers (base and shading), and over it a mesh textured with a small caustic image that is
// recomputed from a 256 x 256 lookup table each time it is drawn. One per application.
#pragma once
#include <cstdint>
#include <vector>

class VoveApp;

namespace Vorla
{
class Graphics;
class MemoryImage;
struct TriVertex;
} // namespace Vorla

class PoolEffect
{
public:
	static constexpr int CAUSTIC_IMAGE_WIDTH = 128;
	static constexpr int CAUSTIC_IMAGE_HEIGHT = 64;
	static constexpr int CAUSTIC_TABLE_SIZE = 256;
	// The mesh of every layer: 16 x 6 vertices, two triangles a cell.
	static constexpr int MESH_COLUMNS = 16;
	static constexpr int MESH_ROWS = 6;
	static constexpr int MESH_TRIANGLES = (MESH_COLUMNS - 1) * (MESH_ROWS - 1) * 2;
	// The mesh animation repeats after this many ticks.
	static constexpr int POOL_COUNTER_PERIOD = 316800;

	// Row-major caustic lookup table, 256 x 256 entries.
	std::vector<uint8_t> causticGrayscale;
	// The 128 x 64 caustic texture; owned.
	Vorla::MemoryImage* causticImage = nullptr;
	VoveApp* app = nullptr;
	// Animation clock in ticks.
	int32_t poolCounter = 0;

	PoolEffect() = default;
	PoolEffect(const PoolEffect&) = delete;
	PoolEffect& operator=(const PoolEffect&) = delete;
	~PoolEffect();

	// Makes the caustic texture and fills the lookup table from IMAGE_POOL_CAUSTIC_EFFECT.
	void PoolEffectInitialize();
	// Frees the caustic texture; the destructor does it too.
	void PoolEffectDispose();
	void PoolEffectUpdate();
	// The table sampled bilinearly at (u, v) in 16.16 fixed point, wrapping at 256 both ways.
	unsigned int BilinearLookupFixedPoint(unsigned int u, unsigned int v) const;
	// Recomputes the alpha of every caustic texture pixel from the clock.
	void UpdateWaterEffect();
	// The pool at night or by day: the still picture without acceleration, else the three meshes.
	void PoolEffectDraw(Vorla::Graphics* g, bool theIsNight);

	// The three layers' triangles for the current clock, as the draw sends them: base and shading
	// over the pool picture's size, caustic over the caustic span; colours by g's clip rectangle.
	void BuildMeshes(const Vorla::Graphics* g, bool theIsNight, Vorla::TriVertex (*theBase)[3],
		Vorla::TriVertex (*theShading)[3], Vorla::TriVertex (*theCaustic)[3]) const;
};
