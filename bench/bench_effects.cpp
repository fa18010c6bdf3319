// Cost of the effect system's bookkeeping: 150 owners, each with an attachment of one 10-track
// reanimation and one particle system, beside 150 free-standing reanimations. A tick is the
// effect system's update, one AttachmentUpdateAndMove per owner and the delete queue; the
// baseline makes the same Update, SetPosition and SystemMove calls directly over a list of
// pointers built beforehand. Each iteration times one of each, taking turns at going first; the
// benchmark reports the tick's time over the baseline's as the counter "vs_direct", and the
// program exits with 1 when that is above 1.3.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/RatioBench.h"
#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "effects/TarvResourceManager.h"
#include "effects/Trail.h"
#include "framework/Common.h"
#include "framework/PakInterface.h"
#include "framework/VorlaAppBase.h"

namespace
{

constexpr int kOwners = 150;
constexpr int kFreeReanims = 150;
constexpr double kMostOverhead = 1.3;

constexpr ParticleParams kParticleTable[] = { { static_cast<ParticleEffect>(0), "particles/Glow.xml" } };
constexpr ReanimationParams kReanimTable[] = {
	{ static_cast<ReanimationType>(0), "reanim/Walker.reanim", REANIM_FLAG_NO_ATLAS } };

class BenchApp : public Vorla::VorlaAppBase
{
public:
	void ButtonPress(int) override {}
	void ButtonDepress(int) override {}
	void ButtonDownTick(int) override {}
	void ButtonMouseEnter(int) override {}
	void ButtonMouseLeave(int) override {}
	void ButtonMouseMove(int, int, int) override {}
};

void WriteFile(const std::filesystem::path& thePath, const std::string& theText)
{
	std::filesystem::create_directories(thePath.parent_path());
	std::ofstream(thePath, std::ios::binary) << theText;
}

// The definitions in a temporary resource folder: a reanimation of 10 moving tracks of 20 frames
// and an emitter keeping at most 5 particles alive.
void WriteDefinitions(const std::filesystem::path& theRes)
{
	std::string aReanim = "<fps>12</fps>\n";
	for (int t = 0; t < 10; t++)
	{
		aReanim += "<track><name>part" + std::to_string(t) + "</name>";
		for (int f = 0; f < 20; f++)
			aReanim += "<t><x>" + std::to_string(t + f) + "</x><y>" + std::to_string(t * 2) + "</y><kx>" +
				std::to_string(f * 3) + "</kx></t>";
		aReanim += "</track>\n";
	}
	WriteFile(theRes / "reanim/Walker.reanim", aReanim);
	WriteFile(theRes / "particles/Glow.xml",
		"<Emitter><SystemDuration>1000</SystemDuration><SystemLoops>1</SystemLoops>"
		"<SpawnRate>50</SpawnRate><SpawnMaxActive>5</SpawnMaxActive><ParticleDuration>30</ParticleDuration>"
		"<LaunchSpeed>20</LaunchSpeed><LaunchAngle>45</LaunchAngle></Emitter>");
}

struct Owner
{
	AttachmentID attachment = 0;
	Reanimation* reanim = nullptr;
	TarvParticleSystem* particles = nullptr;
};

struct World
{
	std::vector<Owner> owners;
	std::vector<Reanimation*> freeReanims;
	int tick = 0;
};

World* gWorld = nullptr;
double gTickRatio = 0.0;

float OwnerX(int theOwner, int theTick)
{
	return float(100 + (theOwner % 15) * 40) + float(theTick % 50) * 0.5f;
}

float OwnerY(int theOwner)
{
	return float(100 + (theOwner / 15) * 40);
}

void Tick(World& w)
{
	gEffectSystem->Update();
	for (int i = 0; i < kOwners; i++)
		AttachmentUpdateAndMove(w.owners[size_t(i)].attachment, OwnerX(i, w.tick), OwnerY(i));
	gEffectSystem->ProcessDeleteQueue();
	w.tick++;
}

void Direct(World& w)
{
	for (Reanimation* aReanim : w.freeReanims)
		aReanim->Update();
	for (int i = 0; i < kOwners; i++)
	{
		const Owner& anOwner = w.owners[size_t(i)];
		anOwner.particles->Update();
		anOwner.reanim->Update();
		anOwner.particles->SystemMove(OwnerX(i, w.tick), OwnerY(i));
		anOwner.reanim->SetPosition(OwnerX(i, w.tick), OwnerY(i));
	}
	w.tick++;
}

double ThreadCpuMs()
{
	timespec aTime {};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &aTime);
	return double(aTime.tv_sec) * 1e3 + double(aTime.tv_nsec) / 1e6;
}

// NOTE: a tick and the direct calls alternate within each iteration, so a machine whose load
// changes during the run slows both alike; and both are timed by this thread's processor time,
// as they run on this thread alone: on a machine shared with other work the wall time mostly
// measures the waits for a processor.
// NOTE: the two also take turns at going first. Both update the same emitters, which spawn on
// every other update (50 a second at 100 updates a second): with the tick always first, every
// spawn (and its random draws) fell to the tick, which then did about twice the direct calls'
// particle work.
void BM_Tick(benchmark::State& theState)
{
	World& w = *gWorld;
	double aTickMs = 0;
	double aDirectMs = 0;
	bool aTickFirst = true;
	for (auto _ : theState)
	{
		const double aStart = ThreadCpuMs();
		if (aTickFirst)
			Tick(w);
		else
			Direct(w);
		const double aMiddle = ThreadCpuMs();
		if (aTickFirst)
			Direct(w);
		else
			Tick(w);
		const double anEnd = ThreadCpuMs();
		aTickMs += aTickFirst ? aMiddle - aStart : anEnd - aMiddle;
		aDirectMs += aTickFirst ? anEnd - aMiddle : aMiddle - aStart;
		aTickFirst = !aTickFirst;
	}
	const double n = double(std::max<int64_t>(theState.iterations(), 1));
	theState.counters["tick_ms"] = aTickMs / n;
	theState.counters["direct_ms"] = aDirectMs / n;
	gTickRatio = aDirectMs > 0 ? aTickMs / aDirectMs : 0;
	theState.counters["vs_direct"] = gTickRatio;
}

bool BuildWorld(EffectSystem& theSystem, World& theWorld)
{
	for (int i = 0; i < kOwners; i++)
	{
		Owner anOwner;
		anOwner.reanim = theSystem.reanimationHolder->AllocReanimation(0, 0, 0, kReanimTable[0].reanimationType);
		anOwner.particles = theSystem.particleHolder->AllocParticleSystem(0, 0, 0, kParticleTable[0].particleEffect);
		if (anOwner.reanim == nullptr || anOwner.particles == nullptr)
			return false;
		anOwner.reanim->loopType = ReanimLoopType::Loop;
		if (AttachReanim(anOwner.attachment, anOwner.reanim, 5, -10) == nullptr ||
			AttachParticle(anOwner.attachment, anOwner.particles, 0, 0) == nullptr)
			return false;
		theWorld.owners.push_back(anOwner);
	}
	for (int i = 0; i < kFreeReanims; i++)
	{
		Reanimation* aReanim = theSystem.reanimationHolder->AllocReanimation(float(i), 50, 0, kReanimTable[0].reanimationType);
		if (aReanim == nullptr)
			return false;
		aReanim->loopType = ReanimLoopType::Loop;
		theWorld.freeReanims.push_back(aReanim);
	}
	return true;
}

} // namespace

int main(int argc, char** argv)
{
	std::string aTemplate = (std::filesystem::temp_directory_path() / "bench_effects_XXXXXX").string();
	if (mkdtemp(aTemplate.data()) == nullptr)
		return 2;
	const std::filesystem::path aFolder = aTemplate;
	WriteDefinitions(aFolder / "res");
	std::filesystem::create_directories(aFolder / "user");
	int aResult = 0;
	{
		BenchApp anApp;
		Vorla::SetResourceFolder((aFolder / "res").string());
		Vorla::SetAppDataFolder((aFolder / "user").string());
		gPakInterface->RefreshModResourceDir();
		delete anApp.mResourceManager;
		anApp.mResourceManager = new TarvResourceManager(&anApp);
		TarvParticleLoadDefinitions(kParticleTable, 1);
		ReanimatorLoadDefinitions(kReanimTable, 1);
		{
			EffectSystem aSystem;
			aSystem.EffectSystemInitialize();
			World aWorld;
			if (!BuildWorld(aSystem, aWorld))
			{
				std::fprintf(stderr, "bench_effects: could not start the effects\n");
				aResult = 2;
			}
			else
			{
				gWorld = &aWorld;
				aResult = TarvonBench::RunRatioProgram(argc, argv, "tick", BM_Tick, gTickRatio,
					"tick against the direct calls", kMostOverhead);
				gWorld = nullptr;
			}
		}
		TarvParticleFreeDefinitions();
		ReanimatorFreeDefinitions();
		delete anApp.mResourceManager;
		anApp.mResourceManager = nullptr;
		Vorla::SetResourceFolder("");
		Vorla::SetAppDataFolder("");
	}
	std::filesystem::remove_all(aFolder);
	return aResult;
}
