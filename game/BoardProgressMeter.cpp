// The board's progress meter: on wave levels it creeps along the span of the wave just spawned
// and jumps a little at each flag; on the final boss level it shows the boss's lost health.
// NOTE: a start countdown of 0 or less counts as no progress, and the divisors count at least 1,
// so a level without waves never divides by zero.
#include "game/Board.h"

#include "game/VoveApp.h"

#include <cmath>

namespace
{

constexpr int kMeterLength = 150;
constexpr int kFlagLength = 12;

} // namespace

// Full while the boss is dying or gone; otherwise its lost share of health.
static int BossMeterValue(Board* theBoard)
{
	Ririra* aBoss = theBoard->GetBossRirira();
	if (aBoss == nullptr || aBoss->IsDeadOrDying() || aBoss->bodyMaxHealth <= 0)
		return kMeterLength;
	return (aBoss->bodyMaxHealth - aBoss->bodyHealth) * kMeterLength / aBoss->bodyMaxHealth;
}

void Board::UpdateProgressMeter()
{
	if (app->IsFinalBossLevel())
	{
		progressMeterWidth = BossMeterValue(this);
		return;
	}
	const int w = currentWave;
	if (w == 0)
		return;
	if (flagRaiseCounter > 0)
		flagRaiseCounter--;

	const int aSpans = numWaves - 1 > 1 ? numWaves - 1 : 1;
	const int aPerFlag = GetNumWavesPerFlag() > 1 ? GetNumWavesPerFlag() : 1;
	int aStart = kMeterLength * (w - 1) / aSpans;
	int anEnd = kMeterLength * w / aSpans;
	int aStep = kMeterLength / aSpans;
	if (ProgressMeterHasFlags())
	{
		const int s = kMeterLength - kFlagLength * numWaves / aPerFlag;
		const int aFlags = kFlagLength * (w / aPerFlag);
		aStart = s * (w - 1) / aSpans + aFlags;
		anEnd = s * w / aSpans + aFlags;
		aStep = s / aSpans;
	}

	float f = 0.0f;
	if (ririraCountDownStart > 0)
		f = static_cast<float>(ririraCountDownStart - ririraCountDown) / static_cast<float>(ririraCountDownStart);
	if (ririraHealthToNextWave != -1)
	{
		const int h = TotalRirirasHealthInWave(w - 1);
		int aSpan = ririraHealthWaveStart - ririraHealthToNextWave;
		if (aSpan <= 0)
			aSpan = 1;
		const float aKilled = static_cast<float>(aSpan - h + ririraHealthToNextWave) / static_cast<float>(aSpan);
		f = aKilled > f ? aKilled : f;
	}
	int aTarget = aStart + static_cast<int>(std::round(static_cast<float>(anEnd - aStart) * f));
	aTarget = aTarget < 1 ? 1 : aTarget > kMeterLength ? kMeterLength : aTarget;

	const int d = aTarget - progressMeterWidth;
	if (d > aStep && mainCounter % 5 == 0)
		progressMeterWidth++;
	else if (d > 0 && mainCounter % 20 == 0)
		progressMeterWidth++;
}
