// The whole stand-in set through the real parts of the program: it is written into a temporary
// folder that becomes the resource folder, its main.pak is added to the package layer, and an
// application without a window loads every group through the real resource manager, PNG
// reader, image fonts and sound manager (on the dummy audio driver).
#include "tools/standin/StandIn.h"

#include "framework/Buffer.h"
#include "framework/Common.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/ImageFont.h"
#include "framework/MemoryImage.h"
#include "framework/PakInterface.h"
#include "framework/PropertiesParser.h"
#include "framework/ResourceManager.h"
#include "framework/SDLSoundManager.h"
#include "framework/VorlaApp.h"
#include "game/Resources.h"
#include "tests/game/ScopedSwap.h"
#include "tests/tools/StandInSetOnce.h"
#include "tests/support/TempDir.h"
#include "tests/support/ButtonlessApp.h"
#include "tests/support/SoftDrawTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using TarvonStandIn::GameResources;
using TarvonStandIn::ResourceEntry;
using TarvonStandIn::ResourceKind;

// An application object that makes no window and keeps its error boxes.
class StandInApp final : public TarvonTest::ButtonlessApp<Vorla::VorlaApp>
{
public:
	// Error texts in the order they were raised. Keeping them lets a test expect an empty list
	// instead of losing a box that was shown to nobody.
	std::vector<std::string> mPopups;

	void MakeWindow() override {}
	void Popup(const std::string& theText) override { mPopups.push_back(theText); }
};

// The real manager, with its group lists open to the tests.
class ListedResourceManager final : public Vorla::ResourceManager
{
public:
	using ResourceManager::ResourceManager;
	using ResourceManager::mResGroupMap;
};

// Copies the names out of their views, because the callers need real strings: LoadGroups passes
// c_str() on, and a view does not promise an ending zero.
std::vector<std::string> Groups()
{
	std::vector<std::string> aGroups;
	for (std::string_view aGroup : TarvonStandIn::GroupsInOrder(GameResources()))
		aGroups.emplace_back(aGroup);
	return aGroups;
}

// The fixture gives a test its own copy of the set, its own package layer and its own application.
// SetUp only parses the resource list; a test that needs pictures, fonts or sounds loads the
// groups itself.
class StandInSetTest : public TempDirTest
{
protected:
	// A file layer of the test's own: the package it adds goes with the test.
	PakInterface mPak;
	// The order of the members matters. They are destroyed in reverse, so mApp goes first, then
	// this swap ends, and only then is mPak destroyed; the global never points to a dead layer
	// while the application shuts down.
	ScopedSwap<PakInterface*> mPakSwap { gPakInterface, &mPak };

	// The steps build on one another: the files must be in the folder before it becomes the
	// resource folder, the package is found through that folder, and the resource list is parsed
	// by the manager put in last.
	void SetUp() override
	{
		// An unset variable reads as null, which ASSERT_STREQ counts as different from any text,
		// so the test stops here before a sound manager could open a real device.
		ASSERT_STREQ(std::getenv("SDL_AUDIODRIVER"), "dummy");
		std::string anError;
		// Only the first call in the program draws the set. Later tests get a copy, so they may
		// change their files without touching another test's.
		ASSERT_TRUE(WriteStandInSetOnce(mTemp.Path().string(), &anError)) << anError;

		mApp = std::make_unique<StandInApp>();
		mApp->mResourceDir = mTemp.Path().string();
		Vorla::SetResourceFolder(mApp->mResourceDir);
		gPakInterface->RefreshModResourceDir();
		ASSERT_TRUE(gPakInterface->AddPakFile(Vorla::GetResourcePath("main.pak")));
		mApp->mSoundManager = new Vorla::SDLSoundManager();
		ASSERT_TRUE(mApp->mSoundManager->Initialized());

		// The application's own pointer is overwritten below, so the manager it held has to be
		// deleted first; deleting null would do nothing.
		delete mApp->mResourceManager;
		mManager = new ListedResourceManager(mApp.get());
		mApp->mResourceManager = mManager;
		ASSERT_TRUE(mManager->ParseResourcesFile("properties/resources.xml")) << mManager->GetErrorText();
	}

	// GoogleTest calls this even when an ASSERT in SetUp has failed, so mManager may still be null
	// here. The members are destroyed only afterwards, so the application is still alive.
	void TearDown() override
	{
		// The variables outlive the manager, and this application is not the game's, whose end
		// would empty them.
		if (mManager != nullptr)
			Vorla::ClearResourceVariablesOf(mManager);
	}

	// Loading and extracting are two steps: the manager first loads a group, then the game's
	// variables are filled from it by name. The checks are EXPECTs, so one failing group does not
	// hide the state of the later ones.
	void LoadGroups()
	{
		for (const std::string& aGroup : Groups())
		{
			EXPECT_TRUE(mManager->LoadResources(aGroup)) << aGroup << ": " << mManager->GetErrorText();
			EXPECT_TRUE(Vorla::ExtractResourcesByName(mManager, aGroup.c_str())) << aGroup;
		}
		// The application swallows its error boxes, so an error reported only that way would go
		// unseen without this check.
		EXPECT_EQ(mApp->mPopups, std::vector<std::string>());
	}

	// Records a failure and returns null when the picture is missing, which is why the callers
	// test the pointer before using it. The reference is local to this method, so the result
	// relies on the manager keeping the picture loaded; call LoadGroups first.
	Vorla::Image* LoadedImage(const std::string& theId)
	{
		// The cast to MemoryImage selects the reference's conversion to a pointer; the result then
		// converts to the base class by itself.
		Vorla::SharedImageRef aRef = mManager->GetImage(theId);
		Vorla::Image* anImage = static_cast<Vorla::MemoryImage*>(aRef);
		EXPECT_NE(anImage, nullptr) << theId;
		return anImage;
	}

	std::unique_ptr<StandInApp> mApp;
	// The same object as mApp->mResourceManager, kept under its own type so that tests can reach
	// mResGroupMap. This pointer does not own it.
	ListedResourceManager* mManager = nullptr;
};

TEST_F(StandInSetTest, EveryGroupLoadsAndFillsItsVariables)
{
	LoadGroups();
	// The cast is valid because SetUp installed exactly this class; the tests need it to look into
	// mSounds.
	auto* aSounds = static_cast<Vorla::SDLSoundManager*>(mApp->mSoundManager);
	std::set<int64_t> aSlots;
	for (const ResourceEntry& anEntry : GameResources())
	{
		// The generator's numbers are used directly as the game's ids, so the two numberings have
		// to agree.
		const auto anId = static_cast<Vorla::ResourceId>(anEntry.mId);
		switch (anEntry.mKind)
		{
		case ResourceKind::Image:
			ASSERT_NE(Vorla::GetImageById(anId), nullptr) << anEntry.mName;
			// The way back from picture to id catches two ids that share one picture: the lookup
			// can return only one of them, so the other fails.
			EXPECT_EQ(Vorla::GetIdByImage(Vorla::GetImageById(anId)), anId) << anEntry.mName;
			break;
		case ResourceKind::Font:
			EXPECT_NE(Vorla::GetFontById(anId), nullptr) << anEntry.mName;
			break;
		case ResourceKind::Sound:
		{
			const int64_t aSlot = Vorla::GetSoundById(anId);
			// An ASSERT, since the slot is used as an index on the next line and a value out of
			// range must not get that far.
			ASSERT_TRUE(aSlot >= 0 && aSlot < Vorla::kMaxSounds) << anEntry.mName;
			EXPECT_NE(aSounds->mSounds[aSlot], nullptr) << anEntry.mName;
			// insert gives false in second when the slot is already in the set, which names the
			// later of two sounds that share it.
			EXPECT_TRUE(aSlots.insert(aSlot).second) << anEntry.mName << " shares slot " << aSlot;
			break;
		}
		}
	}
	// With no slot shared, this is the number of sound entries, so adding or removing a sound
	// means changing it.
	EXPECT_EQ(aSlots.size(), 168u);
}

TEST_F(StandInSetTest, EveryIdHasItsOwnFileInItsGroup)
{
	// Holds the whole contents of the files, not their paths. Two ids whose files have the same
	// bytes collapse into one element, and the count below falls short.
	std::set<std::string> anImageFiles;
	for (const ResourceEntry& anEntry : GameResources())
	{
		if (anEntry.mKind != ResourceKind::Image)
			continue;
		Vorla::Buffer aBuffer;
		ASSERT_TRUE(mApp->ReadBufferFromFile(TarvonStandIn::ImagePath(anEntry.mName), &aBuffer)) << anEntry.mName;
		anImageFiles.emplace(reinterpret_cast<const char*>(aBuffer.GetDataPtr()), size_t(aBuffer.GetDataLen()));
	}
	EXPECT_EQ(anImageFiles.size(), 693u);


	// The size is checked before the groups are looked up by name, because indexing a standard map
	// with an unknown name adds an empty list under it.
	ASSERT_EQ(mManager->mResGroupMap.size(), 29u);
	for (const std::string& aGroup : Groups())
	{
		// Both lists keep their order and are compared as vectors, so an entry listed in the wrong
		// place fails as well as one missing or repeated.
		std::vector<std::string> anExpected;
		for (const ResourceEntry& anEntry : GameResources())
			if (anEntry.mGroup == aGroup)
				anExpected.emplace_back(anEntry.mName);
		std::vector<std::string> aListed;
		for (const Vorla::ResourceManager::BaseRes* aRes : mManager->mResGroupMap[aGroup])
		{
			aListed.push_back(aRes->mId);
			EXPECT_FALSE(aRes->mPath.starts_with("!")) << aRes->mId;
		}
		EXPECT_EQ(aListed, anExpected) << aGroup;
	}
	const Vorla::ResourceManager::ResList& anImages = mManager->mResGroupMap["LoadingImages"];
	// This must stop the test on a mismatch: stepping back two places from the end below needs at
	// least two entries.
	ASSERT_EQ(anImages.size(), 369u);
	EXPECT_EQ((*std::prev(anImages.end(), 2))->mId, "IMAGE_FASTBUTTON");
	EXPECT_EQ(anImages.back()->mId, "IMAGE_FASTBUTTON_HIGHLIGHT");
	EXPECT_EQ(mManager->GetNumImages("LoadingFonts"), 1);
	EXPECT_EQ(mManager->GetNumFonts("LoadingFonts"), 17);
}

// The line height a font's name asks for: its first number, or 12 without one or above 36.
int NamedHeight(std::string_view theName)
{
	const size_t aDigit = theName.find_first_of("0123456789");
	if (aDigit == std::string_view::npos)
		return 12;
	// atoi stops at the first character that is not a digit, so "18GREENINSET" gives 18. The copy
	// into a string supplies the ending zero that atoi needs and a view may lack.
	const int aValue = std::atoi(std::string(theName.substr(aDigit)).c_str());
	return aValue > 36 ? 12 : aValue;
}

// The dark layers a font's name asks for: an outline or an inset shadow. The message fonts,
// which the game writes in red and in yellow on the lawn, carry the outline too.
size_t LayersOf(std::string_view theName)
{
	// FONT_DWARVENTARVCRAFT18GREENINSET contains INSET and gives 2; FONT_DWARVENTARVCRAFT18 gives
	// 1. The two message fonts are compared by their full names, so a font of the same face in
	// another size does not count as outlined.
	return theName.find("OUTLINE") != std::string_view::npos || theName.find("INSET") != std::string_view::npos ||
			theName == "FONT_HOUSEOFTERROR28" || theName == "FONT_HOUSEOFTERROR16"
		? 2
		: 1;
}

TEST_F(StandInSetTest, FontsMeasureWithTheFacesAdvancesAndKerning)
{
	for (const char* aGroup : { "LoaderBar", "LoadingFonts", "DelayLoad_Credits" })
		ASSERT_TRUE(mManager->LoadResources(aGroup)) << aGroup << ": " << mManager->GetErrorText();
	EXPECT_EQ(mApp->mPopups, std::vector<std::string>());
	int aFonts = 0;
	for (const ResourceEntry& anEntry : GameResources())
	{
		if (anEntry.mKind != ResourceKind::Font)
			continue;
		aFonts++;
		Vorla::_Font* aFont = mManager->GetFont(std::string(anEntry.mName));
		ASSERT_NE(aFont, nullptr) << anEntry.mName;
		// From space to tilde are the 95 printable ASCII characters; the count of atlas places
		// below rests on the same range.
		for (char32_t aChar = ' '; aChar <= '~'; aChar++)
			EXPECT_GT(aFont->CharWidth(aChar), 0) << anEntry.mName << " char " << int(aChar);
		// The face's real line may differ a little from the named size: a font named 28 may
		// measure 26 to 30.
		EXPECT_NEAR(aFont->GetHeight(), NamedHeight(anEntry.mName), 2) << anEntry.mName;
		EXPECT_GT(aFont->GetAscent(), aFont->GetHeight() / 2) << anEntry.mName;
		// A proportional face: the measured width is the face's own, kerning included ("AV",
		// "To" and "Wa" kern in the face).
		EXPECT_LT(aFont->CharWidth('i'), aFont->CharWidth('W')) << anEntry.mName;
		for (const char* aText : { "Hello", "AVATAR Wave", "Tarvon", "Try Again", "Mini-games", "To the lawn!" })
			EXPECT_NEAR(aFont->StringWidth(aText), TarvonStandIn::FaceStringWidth(anEntry.mName, aText), 1)
				<< anEntry.mName << " " << aText;

		// Each character is cut from its own place of the atlas, the quoted ones included: a
		// character lost to bad quoting would shift every later one.
		auto* anImageFont = dynamic_cast<Vorla::ImageFont*>(aFont);
		// Only an image font has the layer list read below, so any other kind of font ends the
		// test here.
		ASSERT_NE(anImageFont, nullptr) << anEntry.mName;
		ASSERT_EQ(anImageFont->mFontData->mFontLayerList.size(), LayersOf(anEntry.mName)) << anEntry.mName;
		for (const Vorla::FontLayer& aLayer : anImageFont->mFontData->mFontLayerList)
		{
			// The top left corners of the characters' cells in the atlas. Two characters cut from
			// the same place leave fewer than 95, and the space needs a place of its own too.
			std::set<std::pair<int, int>> aPlaces;
			for (char32_t aChar = ' '; aChar <= '~'; aChar++)
			{
				const Vorla::CharData* aData = aLayer.FindCharData(aChar);
				ASSERT_NE(aData, nullptr) << anEntry.mName << " char " << int(aChar);
				EXPECT_EQ(aData->mWidth, aFont->CharWidth(aChar)) << anEntry.mName << " char " << int(aChar);
				aPlaces.emplace(aData->mImageRect.mX, aData->mImageRect.mY);
			}
			EXPECT_EQ(aPlaces.size(), 95u) << anEntry.mName;
		}
	}
	// LoadingFonts holds 17 of these, which leaves three for the other groups loaded above.
	EXPECT_EQ(aFonts, 20);
}

// A word drawn in black on white with each font: ink inside the box the font measures for it
// (its width, from the top of the line to its bottom), none outside. The dark layer of an
// outlined or shadowed font may reach as far as its growth or drop beyond the glyphs.
TEST_F(StandInSetTest, ADrawnWordStaysInsideItsMeasuredBox)
{
	for (const char* aGroup : { "LoaderBar", "LoadingFonts", "DelayLoad_Credits" })
		ASSERT_TRUE(mManager->LoadResources(aGroup)) << aGroup << ": " << mManager->GetErrorText();
	for (const ResourceEntry& anEntry : GameResources())
	{
		if (anEntry.mKind != ResourceKind::Font)
			continue;
		Vorla::_Font* aFont = mManager->GetFont(std::string(anEntry.mName));
		ASSERT_NE(aFont, nullptr) << anEntry.mName;
		// The start lies well inside the 200 by 80 picture, so ink that strays left, up or down
		// lands on it and is counted instead of being clipped away.
		constexpr int kLeft = 20;
		constexpr int kBaseline = 50;
		auto anImage = Filled(200, 80, 0xFFFFFFFF);
		{
			Vorla::Graphics g(anImage.get());
			g.SetFont(aFont);
			g.SetColor(Vorla::Color(0, 0, 0));
			g.DrawString("Hello", kLeft, kBaseline);
		}
		// How far the dark layer may reach, by whole division with a minimum of one pixel: a
		// one-layer font gets 0, an outlined 16 gets 16 / 12 = 1, and an outlined 28 gets 28 / 12
		// = 2.
		const int aReach = LayersOf(anEntry.mName) == 1 ? 0 : std::max(1, NamedHeight(anEntry.mName) / 12);
		const int aRight = kLeft + aFont->StringWidth("Hello") + aReach;
		// The text is placed by its baseline, so the line's top is one ascent above it. The reach
		// widens the box to the left, right and bottom but not the top: the dark layer may not
		// rise above the line.
		const int aTop = kBaseline - aFont->GetAscent();
		const int aBottom = aTop + aFont->GetHeight() + aReach;
		int anInside = 0;
		int anOutside = 0;
		for (int y = 0; y < anImage->mHeight; y++)
			for (int x = 0; x < anImage->mWidth; x++)
			{
				// Black on white leaves the channels alike, so the lowest one is enough. Pixels
				// lighter than the middle are skipped, which keeps faint smoothed edges from
				// counting as ink.
				if ((PixelAt(*anImage, x, y) & 0xFF) >= 128)
					continue;
				if (x >= kLeft - aReach && x < aRight && y >= aTop && y < aBottom)
					anInside++;
				else
					anOutside++;
			}
		// Guards against a word that was not drawn at all, which would pass the check for ink
		// outside.
		EXPECT_GT(anInside, aFont->GetHeight()) << anEntry.mName;
		EXPECT_EQ(anOutside, 0) << anEntry.mName;
	}
}

TEST_F(StandInSetTest, AFontWhoseNameSaysAColourDrawsInItWhereTheGameDrawsWhite)
{
	ASSERT_TRUE(mManager->LoadResources("LoadingFonts")) << mManager->GetErrorText();
	ASSERT_TRUE(mManager->LoadResources("DelayLoad_Credits")) << mManager->GetErrorText();
	struct Case
	{
		const char* mFont;
		uint32_t mBackground;
		// What the word's most covered pixel, drawn in white, must look like.
		bool (*mLooks)(int r, int g, int b);
	};
	// White text leaves the font's own colour to show. The black font is put on white, since on
	// black no pixel would stand out; the last font names no colour and has to stay white.
	const Case kCases[] = {
		{ "FONT_DWARVENTARVCRAFT18YELLOW", 0xFF000000u, [](int r, int g, int b) { return r > 220 && g > 180 && b < 90; } },
		{ "FONT_DWARVENTARVCRAFT18GREENINSET", 0xFF000000u,
			[](int r, int g, int b) { return g > r + 80 && g > b + 80 && g < 220; } },
		{ "FONT_DWARVENTARVCRAFT36BRIGHTGREENINSET", 0xFF000000u,
			[](int r, int g, int b) { return g > 230 && g > r + 60 && g > b + 60; } },
		{ "FONT_ZARUDOZEVI32BLACK", 0xFFFFFFFFu, [](int r, int g, int b) { return r < 30 && g < 30 && b < 30; } },
		{ "FONT_DWARVENTARVCRAFT18", 0xFF000000u, [](int r, int g, int b) { return r > 240 && g > 240 && b > 240; } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mFont);
		Vorla::_Font* aFont = mManager->GetFont(aCase.mFont);
		ASSERT_NE(aFont, nullptr);
		auto anImage = Filled(200, 80, aCase.mBackground);
		{
			Vorla::Graphics g(anImage.get());
			g.SetFont(aFont);
			g.SetColor(Vorla::Color::White);
			g.DrawString("Hello", 20, 50);
		}
		// The pixel furthest from the background.
		uint32_t aFurthest = aCase.mBackground;
		// Below any possible sum, so the first pixel is taken even when it equals the background.
		int aDistance = -1;
		for (int y = 0; y < anImage->mHeight; y++)
			for (int x = 0; x < anImage->mWidth; x++)
			{
				const uint32_t aPixel = PixelAt(*anImage, x, y);
				int aSum = 0;
				// Adds up the differences of red, green and blue and leaves opacity out. On black,
				// a pixel of 255, 230, 60 scores 545, while an edge pixel of half that strength
				// scores about half, so a fully covered pixel wins over a blended one.
				for (int aShift : { 16, 8, 0 })
					aSum += std::abs(int((aPixel >> aShift) & 0xFF) - int((aCase.mBackground >> aShift) & 0xFF));
				if (aSum > aDistance)
				{
					aDistance = aSum;
					aFurthest = aPixel;
				}
			}
		EXPECT_TRUE(aCase.mLooks(int((aFurthest >> 16) & 0xFF), int((aFurthest >> 8) & 0xFF), int(aFurthest & 0xFF)))
			<< std::hex << aFurthest;
	}
}

TEST_F(StandInSetTest, ImagesHaveTheShapesTheirUsersNeed)
{
	LoadGroups();
	for (const char* anId : { "IMAGE_BACKGROUND1", "IMAGE_BACKGROUND1UNSODDED", "IMAGE_BACKGROUND2", "IMAGE_BACKGROUND3",
			 "IMAGE_BACKGROUND4", "IMAGE_BACKGROUND5", "IMAGE_BACKGROUND6BOSS" })
		if (Vorla::Image* anImage = LoadedImage(anId))
		{
			EXPECT_GE(anImage->GetWidth(), 1400) << anId;
			EXPECT_GE(anImage->GetHeight(), 600) << anId;
		}
	for (const char* anId : { "IMAGE_TITLESCREEN", "IMAGE_AQUARIUM1", "IMAGE_BACKGROUND_MUSHROOMGARDEN",
			 "IMAGE_BACKGROUND_GREENHOUSE", "IMAGE_AWARDSCREEN_BACK", "IMAGE_CHALLENGE_BACKGROUND",
			 "IMAGE_ALMANAC_INDEXBACK", "IMAGE_ALMANAC_PLANTBACK", "IMAGE_ALMANAC_RIRIRABACK", "IMAGE_STORE_BACKGROUND",
			 "IMAGE_STORE_BACKGROUNDNIGHT", "IMAGE_GHOULMASK_MAIN_BG", "IMAGE_SELECTORSCREEN_ACHIEVEMENTS_BG" })
		if (Vorla::Image* anImage = LoadedImage(anId))
		{
			EXPECT_GE(anImage->GetWidth(), 800) << anId;
			EXPECT_GE(anImage->GetHeight(), 600) << anId;
		}
	if (Vorla::Image* anImage = LoadedImage("IMAGE_POOL_CAUSTIC_EFFECT"))
	{
		EXPECT_GE(anImage->GetWidth(), 256);
		EXPECT_GE(anImage->GetHeight(), 256);
	}
	if (Vorla::Image* anImage = LoadedImage("IMAGE_EDITBOX"))
	{
		// Both sides must divide by three with nothing left over, so that nine equal pieces can be
		// cut. The slider pictures below need this only along one side.
		EXPECT_EQ(anImage->GetWidth() % 3, 0);
		EXPECT_EQ(anImage->GetHeight() % 3, 0);
	}
	if (Vorla::Image* anImage = LoadedImage("IMAGE_OPTIONS_SLIDERSLOT"))
	{
		EXPECT_EQ(anImage->GetWidth() % 3, 0);
	}
	if (Vorla::Image* anImage = LoadedImage("IMAGE_GHOULMASK_TOS_SLIDER"))
	{
		EXPECT_EQ(anImage->GetHeight() % 3, 0);
	}

	struct Grid
	{
		const char* mId;
		int mRows;
		int mCols;
	};
	// Rows come first, then columns. The manager must report the same grid, and the picture's size
	// must divide by it exactly, or the cels would lose pixels to rounding.
	const Grid kGrids[] = {
		{ "IMAGE_SELECTORSCREEN_LEVELNUMBERS", 1, 10 },
		{ "IMAGE_SEEDS", 1, 9 },
		{ "IMAGE_PACKET_PLANTS", 1, 13 },
		{ "IMAGE_FOG", 1, 8 },
		{ "IMAGE_CONVEYORBELT", 1, 6 },
		{ "IMAGE_FLAGMETERPARTS", 1, 3 },
		{ "IMAGE_SUNFLOWER_TROPHY", 1, 2 },
		{ "IMAGE_RIRIRAPOGO", 1, 3 },
		{ "IMAGE_ZEN_NEED_ICONS", 1, 3 },
		{ "IMAGE_CRATER", 1, 2 },
		{ "IMAGE_CRATER_FADING", 1, 2 },
		{ "IMAGE_CRATER_WATER_DAY", 1, 2 },
		{ "IMAGE_CRATER_WATER_NIGHT", 1, 2 },
		{ "IMAGE_CRATER_ROOF_LEFT", 1, 2 },
		{ "IMAGE_CRATER_ROOF_CENTER", 1, 2 },
		{ "IMAGE_PEA_SHADOWS", 1, 2 },
		{ "IMAGE_FLAGMETER", 2, 1 },
		{ "IMAGE_ACHEESEMENTS_ICONS", 3, 7 },
		{ "IMAGE_BLANK", 1, 1 },
	};
	for (const Grid& aGrid : kGrids)
		if (Vorla::Image* anImage = LoadedImage(aGrid.mId))
		{
			EXPECT_EQ(anImage->mNumRows, aGrid.mRows) << aGrid.mId;
			EXPECT_EQ(anImage->mNumCols, aGrid.mCols) << aGrid.mId;
			EXPECT_EQ(anImage->GetWidth() % aGrid.mCols, 0) << aGrid.mId;
			EXPECT_EQ(anImage->GetHeight() % aGrid.mRows, 0) << aGrid.mId;
		}
	if (Vorla::Image* anImage = LoadedImage("IMAGE_FLAGMETER"))
	{
		EXPECT_GE(anImage->GetCelWidth(), 150);
	}
	if (Vorla::Image* anImage = LoadedImage("IMAGE_ACHEESEMENTS_ICONS"))
	{
		// With 7 columns and 3 rows this makes the whole sheet 490 by 210 pixels.
		EXPECT_EQ(anImage->GetCelWidth(), 70);
		EXPECT_EQ(anImage->GetCelHeight(), 70);
	}
}

TEST_F(StandInSetTest, PropertiesParseAndNameTheSettingsKey)
{
	for (const char* aFile : { "properties/default.xml", "properties/Layout.xml", "properties/partner.xml" })
	{
		Vorla::Buffer aBuffer;
		ASSERT_TRUE(mApp->ReadBufferFromFile(aFile, &aBuffer)) << aFile;
		// The parser is given the application, and what it reads ends up there: the key checked at
		// the end comes from these files, so they must be parsed before GetString is asked.
		Vorla::PropertiesParser aParser(mApp.get());
		EXPECT_TRUE(aParser.ParsePropertiesBuffer(aBuffer)) << aFile << ": " << aParser.GetErrorText();
	}
	EXPECT_EQ(mApp->GetString("RegistryKey"), "Tarvon");
}

} // namespace
} // namespace TarvonTest
