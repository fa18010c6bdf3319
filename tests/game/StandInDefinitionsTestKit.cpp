// The stand-in definitions without their pictures, made once per test program.
#include "tests/game/StandInDefinitionsTestKit.h"
#include "tests/support/WithoutElements.h"

#include "tools/standin/StandInParticles.h"
#include "tools/standin/StandInReanim.h"

#include <vector>

namespace TarvonTest
{

// Each lookup fills its slot in a static table on first request and returns a reference into it,
// which stays valid because the table is never resized.
const std::string& ReanimWithoutPictures(ReanimationType theType)
{
	static std::vector<std::string> sTexts(NUM_REANIMS);
	std::string& aText = sTexts.at(static_cast<size_t>(theType));
	// Empty means not made yet, so a definition that comes out empty is made again on each call.
	if (aText.empty())
		aText = WithoutElements(TarvonStandIn::MakeReanimDefinition(theType), { "i", "font" });
	return aText;
}

const std::string& ParticleWithoutPictures(ParticleEffect theEffect)
{
	static std::vector<std::string> sTexts(NUM_PARTICLES);
	// A negative value casts to a huge index, so at() throws for it as for NUM_PARTICLES.
	std::string& aText = sTexts.at(static_cast<size_t>(theEffect));
	if (aText.empty())
		aText = WithoutElements(TarvonStandIn::MakeParticleDefinition(theEffect), { "Image" });
	return aText;
}

} // namespace TarvonTest
