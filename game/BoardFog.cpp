// The fog over the right part of the vove on fog stages, and the ice trails zombonis leave.
#include "effects/TarvCommon.h"
#include "effects/TarvParticle.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "game/Board.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

constexpr int kFogColumns = MAX_GRID_SIZE_X;
// One row more than the grid, so a grid-sized table indexed by fog row needs the wrap that DrawFog
// uses for gridCelLook.
constexpr int kFogRows = MAX_GRID_SIZE_Y + 1;
// Passing this radius picks the fixed shape below; another radius is tested as a diamond.
constexpr int kPlanternRadius = 4;

struct FogRates
{
	int regrow;
	int clear;
};

// Clear is twice regrow in each case, so a lit cel below its cap loses a net amount equal to
// regrow: with 3 and 6, 100 becomes 103 and then 97.
FogRates FogRatesFor(int theBlownCountDown)
{
	if (theBlownCountDown <= 0)
		return { 3, 6 };
	if (theBlownCountDown < 2000)
		return { 1, 2 };
	return { 20, 40 };
}

// A box of 7 by 5 cels without its four corners: only offsets of 3 and 2 add up to 5, so 31 cels
// pass.
bool InPlanternShape(int theDX, int theDY)
{
	return std::abs(theDX) <= 3 && std::abs(theDY) <= 2 && std::abs(theDX) + std::abs(theDY) != 5;
}

} // namespace

// Columns left of the result get no new fog, so a larger number means less fog. Level 31 has to be
// tested first, since the level < 32 test would give it 4.
int Board::LeftFogColumn()
{
	if (app->gameMode == GAME_MODE_AIR_RAID || (app->IsAdventureMode() && level == 31))
		return 6;
	if (app->IsAdventureMode() && (level < 32 || level > 36))
		return 4;
	return 5;
}

void Board::ClearFogAroundPlant(Plant* thePlant, int theRadius)
{
	if (thePlant == nullptr)
		return;
	const int aClear = FogRatesFor(fogBlownCountDown).clear;
	const int aLeft = LeftFogColumn();
	// DrawFog shifts the fog right by fogOffset, so the cel over a plant has a lower index. An
	// offset of 200 moves the centre for column 5 to column 3.
	const int aCentre = thePlant->column - static_cast<int>((fogOffset + 50.0f) / 100.0f);
	// This only bounds the search; the shape test decides. Radius 1 walks up to 7 by 7 cels, but
	// at most five pass.
	const int aReach = std::max(theRadius, 3);
	for (int aX = std::max(aLeft, aCentre - aReach); aX <= std::min(kFogColumns - 1, aCentre + aReach); aX++)
	{
		for (int aY = std::max(0, thePlant->row - aReach); aY <= std::min(kFogRows - 1, thePlant->row + aReach); aY++)
		{
			const int aDX = aX - aCentre;
			const int aDY = aY - thePlant->row;
			const bool aInside = theRadius == kPlanternRadius ? InPlanternShape(aDX, aDY)
															  : std::abs(aDX) + std::abs(aDY) <= theRadius;
			if (aInside)
				gridCelFog[aX][aY] = std::max(gridCelFog[aX][aY] - aClear, 0);
		}
	}
}

void Board::UpdateFog()
{
	if (app->IsStormyNightLevel() || app->gameMode == GAME_MODE_INVISIGHOUL || background != BACKGROUND_FOG)
		return;
	const int aRegrow = FogRatesFor(fogBlownCountDown).regrow;
	const int aLeft = LeftFogColumn();
	for (int aX = std::max(aLeft, 0); aX < kFogColumns; aX++)
	{
		// The leftmost fog column stops at 200, so the edge stays thinner than the fog behind it.
		const int aCap = aX == aLeft ? 200 : 255;
		for (int aY = 0; aY < kFogRows; aY++)
			gridCelFog[aX][aY] = std::min(gridCelFog[aX][aY] + aRegrow, aCap);
	}
	// Clearing has to follow the regrowth. The other way round, a fully lit cel would end the
	// update at regrow instead of 0.
	for (Plant& aPlant : plants)
	{
		if (aPlant.dead || aPlant.NotOnGround())
			continue;
		if (aPlant.seedType == PLANTERN)
			ClearFogAroundPlant(&aPlant, kPlanternRadius);
		else if (aPlant.seedType == TORCHWOOD)
			ClearFogAroundPlant(&aPlant, 1);
	}
}

void Board::DrawFog(Vorla::Graphics* g)
{
	const bool anAccelerated = app->Is3DAccelerated();
	Vorla::Image* anImage = anAccelerated ? Vorla::IMAGE_FOG : Vorla::IMAGE_FOG_SOFTWARE;
	if (anImage == nullptr)
		return;
	const int aCels = std::max(anImage->mNumCols * anImage->mNumRows, 1);
	const Vorla::Color anOldColor = g->GetColor();
	const bool anOldColorize = g->GetColorizeImages();
	g->SetColorizeImages(true);
	// The counter wraps at 4500, where both waves have made whole turns (4500 / 500 = 9, 4500 /
	// 900 = 5), so the shimmer does not jump.
	const double aTime = (mainCounter % 4500) * 2.0 * Vorla::kPi;

	const auto aDrawCel = [&](int theColumn, int theRow, float theX) {
		const int aDensity = gridCelFog[theColumn][theRow];
		if (aDensity <= 0)
			return;
		const float aY = static_cast<float>(20 + 85 * theRow);
		const int aLook = gridCelLook[theColumn][theRow % MAX_GRID_SIZE_Y];
		if (!anAccelerated)
		{
			g->SetColor(Vorla::Color(255, 255, 255, aDensity));
			const int aCel = aLook % aCels;
			TarvDrawImageCelF(g, anImage, theX + 10.0f, aY + 3.0f, aCel % anImage->mNumCols, aCel / anImage->mNumCols);
			return;
		}
		const double anA = std::sin(theColumn * 2.0 * Vorla::kPi / 3.0 + aTime / 500.0);
		// aB stays between 1 and 25, so the wave only darkens. Red and green lose half as much
		// again as blue: with aLook 0 and aB 20 they are 225 and blue is 235.
		const double aB = 4.0 * std::sin(theRow * 6.0 * Vorla::kPi / 7.0 + aTime / 900.0) + 13.0 + 8.0 * anA;
		const int aBlue = std::clamp(static_cast<int>(255.0 - aLook - aB), 0, 255);
		const int aRedGreen = std::clamp(static_cast<int>(255.0 - 1.5 * aLook - 1.5 * aB), 0, 255);
		g->SetColor(Vorla::Color(aRedGreen, aRedGreen, aBlue, aDensity));
		const int aCel = aLook % 8 % aCels;
		TarvDrawImageCelF(g, anImage, theX, aY, aCel % anImage->mNumCols, aCel / anImage->mNumCols);
	};

	for (int aColumn = 0; aColumn < kFogColumns - 1; aColumn++)
	{
		for (int aRow = 0; aRow < kFogRows; aRow++)
			aDrawCel(aColumn, aRow, aColumn * 80 + fogOffset - 15.0f);
	}
	// The last column twice, so that the fog reaches past the right edge.
	for (int aRow = 0; aRow < kFogRows; aRow++)
	{
		const float aX = fogOffset + 640.0f - 15.0f;
		aDrawCel(kFogColumns - 1, aRow, aX);
		aDrawCel(kFogColumns - 1, aRow, aX + 80.0f);
	}
	g->SetColor(anOldColor);
	g->SetColorizeImages(anOldColorize);
}

void Board::UpdateIce()
{
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
	{
		if (iceTimer[aRow] == 0)
			continue;
		iceTimer[aRow]--;
		TarvParticleSystem* aSparkle = app->ParticleTryToGet(iceParticleID[aRow]);
		if (iceTimer[aRow] > 0)
		{
			float aY = 80.0f + 100.0f * aRow;
			if (app->gameMode == GAME_MODE_ZEN_GARDEN && background >= BACKGROUND_MUSHROOM_GARDEN &&
				background <= BACKGROUND_AQUARIUM && app->zenGarden != nullptr)
				aY = static_cast<float>(app->zenGarden->GridToPixelY(8, aRow));
			else if (StageHasRoof())
				aY = 70.0f + 85.0f * aRow;
			else if (background == BACKGROUND_POOL || background == BACKGROUND_FOG)
				aY = 80.0f + 85.0f * aRow;
			if (gridSquareType[8][aRow] == CELL_HIGH_GROUND)
				aY -= 30.0f;
			if (aSparkle != nullptr)
				aSparkle->SystemMove(static_cast<float>(iceMinX[aRow]), aY);
			else
			{
				aSparkle = app->AddTarvParticle(static_cast<float>(iceMinX[aRow]), aY, 200003 + 10000 * aRow,
					ParticleEffect::IceSparkle);
				iceParticleID[aRow] = aSparkle != nullptr ? app->ParticleGetID(aSparkle) : 0;
			}
		}
		else if (iceTimer[aRow] == 0)
		{
			iceMinX[aRow] = 800;
			if (aSparkle != nullptr)
				aSparkle->ParticleSystemDie();
			iceParticleID[aRow] = 0;
			// Keeps the fade below from touching a system that was just told to die.
			aSparkle = nullptr;
		}
		// Opacity is a tenth of the remaining time: full from 2550 up, 100 at 1000.
		if (aSparkle != nullptr)
			aSparkle->OverrideColor(nullptr, Vorla::Color(255, 255, 255, std::clamp(iceTimer[aRow] / 10, 0, 255)));
	}
}
