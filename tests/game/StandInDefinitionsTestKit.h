// The stand-in set's animation and particle definitions without their pictures and fonts, for
// the tests that give the game real definitions but load no image or font files.
// NOTE: each text is made once per test program and kept: making every definition and cutting
// its pictures out took most of each set-up of the menu and zombie suites under the sanitizers.
#pragma once
#include "effects/ParticleEffectList.h"
#include "effects/ReanimationTypeList.h"

#include <string>

namespace TarvonTest
{

// The stand-in definition of theType without its "i" and "font" elements.
const std::string& ReanimWithoutPictures(ReanimationType theType);
// The stand-in definition of theEffect without its "Image" elements.
const std::string& ParticleWithoutPictures(ParticleEffect theEffect);

} // namespace TarvonTest
