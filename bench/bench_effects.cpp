// Cost of the effect system's bookkeeping: 150 owners, each with an attachment of one 10-track
// reanimation and one particle system, beside 150 free-standing reanimations. A tick is the
// effect system's update, one AttachmentUpdateAndMove per owner and the delete queue; the
// baseline makes the same Update, SetPosition and SystemMove calls directly over a list of
// pointers built beforehand. The tick benchmark reports its time over the baseline's as the
// counter "vs_direct"; the program exits with 1 when that is above 1.3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
double gDirectSeconds = 0.0;
double gTickRatio = 0.0;

float OwnerX(int theOwner, int theTick)
{
	return float(100 + (theOwner % 15) * 40) + float(theTick % 50) * 0.5f;
}

float OwnerY(int theOwner)
{
	return float(100 + (theOwner / 15) * 40);
}

void BM_Tick(benchmark::State& theState)
{
	World& w = *gWorld;
	const auto aStart = std::chrono::steady_clock::now();
	for (auto _ : theState)
	{
		gEffectSystem->Update();
		for (int i = 0; i < kOwners; i++)
			AttachmentUpdateAndMove(w.owners[size_t(i)].attachment, OwnerX(i, w.tick), OwnerY(i));
		gEffectSystem->ProcessDeleteQueue();
		w.tick++;
	}
	const double aSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
	if (gDirectSeconds > 0.0 && theState.iterations() > 0)
	{
		gTickRatio = aSeconds / double(theState.iterations()) / gDirectSeconds;
		theState.counters["vs_direct"] = gTickRatio;
	}
}

void BM_Direct(benchmark::State& theState)
{
	World& w = *gWorld;
	const auto aStart = std::chrono::steady_clock::now();
	for (auto _ : theState)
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
	const double aSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
	if (theState.iterations() > 0)
		gDirectSeconds = aSeconds / double(theState.iterations());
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
				benchmark::RegisterBenchmark("direct", BM_Direct)->UseRealTime();
				benchmark::RegisterBenchmark("tick", BM_Tick)->UseRealTime();
				benchmark::Initialize(&argc, argv);
				if (benchmark::ReportUnrecognizedArguments(argc, argv))
					aResult = 2;
				else
				{
					benchmark::RunSpecifiedBenchmarks();
					benchmark::Shutdown();
					if (gTickRatio > 0.0)
					{
						std::printf("\ntick %.2f x the direct calls%s\n", gTickRatio,
							gTickRatio > kMostOverhead ? "  ABOVE 1.3" : "");
						aResult = gTickRatio > kMostOverhead ? 1 : 0;
					}
				}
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
