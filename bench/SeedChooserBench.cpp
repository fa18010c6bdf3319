// Speed of the seed chooser's drawing: the whole screen for a player who owns all 49 seed types,
// with a full bank of ten, drawn into an 800 x 600 memory image, against making the same image
// blits, packet draws and button draws directly from a list taken beforehand. Both times and
// their ratio are counters; the program exits with 1 when the chooser takes more than 1.25
// baseline draws.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/RatioBench.h"
#include "effects/TarvStringFile.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/StoreScreen.h"
#include "game/widget/ToolTipWidget.h"

namespace
{

using Vorla::Color;

// The test is strictly greater: 1.00 ms against 0.80 ms gives exactly 1.25 and still passes.
constexpr double kMostSlowDown = 1.25;

// Every character 7 pixels wide, drawn as a 5 x 9 box on the baseline.
class BoxFont : public Vorla::_Font
{
public:
	BoxFont()
	{
		// DrawString also uses the ascent as the box height, so a glyph fills the 9 rows that end
		// just above theY.
		mAscent = 9;
		mHeight = 12;
	}
	// Counts bytes, as DrawString does when it steps along the text, so measured and drawn widths
	// agree: "Hi" is 14 wide, with boxes starting at offsets 1 and 8.
	int StringWidth(std::string_view theString) override { return 7 * int(theString.size()); }
	int CharWidth(char32_t) override { return 7; }
	int CharWidthKern(char32_t, char32_t) override { return 7; }
	void DrawString(Vorla::Graphics* g, int theX, int theY, std::string_view theString, const Color& theColor,
		const Vorla::TRect<int>&) override
	{
		// The colour is set on a copy, so the caller's graphics keeps its own.
		Vorla::Graphics aBoxes(*g);
		aBoxes.SetColor(theColor);
		for (size_t i = 0; i < theString.size(); i++)
			if (theString[i] != ' ')
				aBoxes.FillRect(theX + 7 * int(i) + 1, theY - mAscent, 5, mAscent);
	}
	Vorla::_Font* Duplicate() override { return new BoxFont(*this); }
};

// One packet the chooser draws: where, which, how grey.
struct PacketDraw
{
	int mX;
	int mY;
	SeedType mType;
	SeedType mImitated;
	// 55 for the place a picked seed left, 115 for a seed not recommended, 255 for full
	// brightness.
	int mGrey;
};

// Holds the app, player, board, chooser and pictures both draws need. Global image and font
// pointers refer to its members, so it must outlive every draw.
class Scene
{
public:
	Scene()
	{
		mApp = std::make_unique<VoveApp>();
		mApp->mWidth = 800;
		mApp->mHeight = 600;
		mPlayer.finishedAdventure = 1;
		mPlayer.level = 50;
		// Sets purchases 0 to 8, one for each of the seed types 40 to 48.
		for (int i = 40; i <= 48; i++)
			mPlayer.purchases[i - 40] = 1;
		mPlayer.purchases[STORE_ITEM_SEED_SLOTS] = 4;
		mApp->playerInfo = &mPlayer;
		MakeImages();
#define BENCH_FONT_Image(theName)
#define BENCH_FONT_Sound(theName)
// Each font global gets the same box font; the image and sound entries of the list expand to
// nothing.
#define BENCH_FONT_Font(theName) Vorla::theName = &mFont;
#define RESOURCE_ID(theName, theKind, theGroup) BENCH_FONT_##theKind(theName)
#include "game/ResourceIdList.h"
#undef BENCH_FONT_Image
#undef BENCH_FONT_Sound
#undef BENCH_FONT_Font

		mApp->gameScene = APP_SCENE_PLAYING;
		mBoard = new Board(mApp.get());
		mApp->board = mBoard;
		mBoard->level = 12;
		mBoard->seedBank->UpdateWidth();
		mBoard->cutScene->seedChoosing = true;
		mChooser = std::make_unique<SeedChooserScreen>();
		mChooser->Resize(0, 0, 800, 600);
		// Must come before TakeDrawList, which records the seed states and positions this leaves.
		FillBank();
		std::vector<uint32_t> aPixels(800 * 600, 0xFF000000);
		mScreen.SetBits(aPixels.data(), 800, 600, true);
		TakeDrawList();
	}
	~Scene()
	{
		// Teardown order matters: the chooser goes before the board, and the app lets go of the
		// board and the player before it is destroyed itself.
		mChooser.reset();
		mApp->board = nullptr;
		delete mBoard;
		mApp->playerInfo = nullptr;
		// Clears the globals while their images still exist, so none is left pointing at freed
		// memory.
		for (Vorla::Image** aVariable : mImageVariables)
			*aVariable = nullptr;
		mImages.clear();
		mApp.reset();
	}

	int Packets() const { return int(mPackets.size()); }

	void ChooserDraw()
	{
		Vorla::Graphics g(&mScreen);
		mChooser->Draw(&g);
	}

	// The chooser's picture from the list: background, addon, title, packets, buttons, tool tip.
	void BaselineDraw()
	{
		Vorla::Graphics g(&mScreen);
		g.SetLinearBlend(true);
		g.DrawImage(Vorla::IMAGE_SEEDCHOOSER_BACKGROUND, 0, 87);
		g.DrawImage(Vorla::IMAGE_SEEDCHOOSER_IMITATERADDON, 459, 503);
		TarvDrawString(&g, "[CHOOSE_YOUR_PLANTS]", 229, 110, &mFont, Color::White, DrawStringJustification::Center);
		for (const PacketDraw& aPacket : mPackets)
			DrawSeedPacket(&g, float(aPacket.mX), float(aPacket.mY), aPacket.mType, aPacket.mImitated, 0.0f,
				aPacket.mGrey, true, false);
		// The buttons and the tool tip are the chooser's own objects, so both sides draw them in
		// the same state.
		mChooser->imitaterButton->Draw(&g);
		for (GameButton* aButton : { mChooser->startButton, mChooser->randomButton, mChooser->viewVoveButton,
				 mChooser->almanacButton, mChooser->storeButton, mChooser->menuButton })
			aButton->Draw(&g);
		mChooser->toolTip->Draw(&g);
	}

private:
	std::unique_ptr<VoveApp> mApp;
	PlayerInfo mPlayer;
	Board* mBoard = nullptr;
	std::unique_ptr<SeedChooserScreen> mChooser;
	BoxFont mFont;
	Vorla::MemoryImage mScreen { nullptr };
	std::vector<std::unique_ptr<Vorla::MemoryImage>> mImages;
	// Addresses of the globals Image() has set, kept for the destructor to null.
	std::vector<Vorla::Image**> mImageVariables;
	std::vector<PacketDraw> mPackets;

	static constexpr StoreItem STORE_ITEM_SEED_SLOTS = STORE_ITEM_SEED_SLOT;

	void Image(Vorla::Image*& theVariable, int theWidth, int theHeight, int theCols = 1)
	{
		auto anImage = std::make_unique<Vorla::MemoryImage>();
		anImage->Create(theWidth, theHeight);
		uint32_t* aBits = anImage->GetBits();
		for (int i = 0; i < theWidth * theHeight; i++)
			aBits[i] = 0xC0000000u | uint32_t(i * 2654435761u >> 8);
		anImage->BitsChanged();
		anImage->mNumCols = theCols;
		// The raw pointer stays valid after the move below, which hands over ownership without
		// moving the image.
		theVariable = anImage.get();
		mImageVariables.push_back(&theVariable);
		mImages.push_back(std::move(anImage));
	}

	void MakeImages()
	{
		Image(Vorla::IMAGE_SEEDCHOOSER_BACKGROUND, 465, 513);
		Image(Vorla::IMAGE_SEEDCHOOSER_IMITATERADDON, 60, 60);
		Image(Vorla::IMAGE_SEEDCHOOSER_BUTTON, 156, 42);
		Image(Vorla::IMAGE_SEEDCHOOSER_BUTTON_DISABLED, 156, 42);
		Image(Vorla::IMAGE_SEEDCHOOSER_BUTTON_GLOW, 156, 42);
		Image(Vorla::IMAGE_SEEDCHOOSER_BUTTON2, 111, 26);
		Image(Vorla::IMAGE_SEEDCHOOSER_BUTTON2_GLOW, 111, 26);
		Image(Vorla::IMAGE_IMITATERSEED, 50, 70);
		Image(Vorla::IMAGE_IMITATERSEEDDISABLED, 50, 70);
		Image(Vorla::IMAGE_SEEDPACKETSILHOUETTE, 50, 70);
		Image(Vorla::IMAGE_SEEDBANK, 446, 87);
		// Nine columns make cels of 450 / 9 = 50 pixels, the width of a packet; the 13 columns of
		// the next sheet give 50 as well.
		Image(Vorla::IMAGE_SEEDS, 450, 70, 9);
		Image(Vorla::IMAGE_PACKET_PLANTS, 650, 70, 13);
		Image(Vorla::IMAGE_BUTTON_LEFT, 24, 46);
		Image(Vorla::IMAGE_BUTTON_MIDDLE, 20, 46);
		Image(Vorla::IMAGE_BUTTON_RIGHT, 24, 46);
	}

	// Revid Zuzo's three, then the next free types up to the bank's ten.
	void FillBank()
	{
		for (int aType = 0; aType < 40 && mChooser->seedsInBank < mBoard->seedBank->numPackets; aType++)
		{
			ChosenSeed& aSeed = mChooser->chosenSeeds[aType];
			if (aSeed.seedState != CHOSEN_SEED_IN_CHOOSER)
				continue;
			// The old count is the new seed's slot: with three in the bank, the next takes slot 3
			// and the count becomes 4.
			const int aSlot = mChooser->seedsInBank++;
			mChooser->GetSeedPositionInBank(aSlot, aSeed.x, aSeed.y);
			aSeed.seedState = CHOSEN_SEED_IN_BANK;
			aSeed.seedIndexInBank = aSlot;
		}
	}

	// What the chooser draws as packets, in its order: places, chooser packets, bank packets.
	void TakeDrawList()
	{
		SeedChooserScreen& c = *mChooser;
		for (int i = 0; i < 48; i++)
		{
			int x, y;
			c.GetSeedPositionInChooser(i, x, y);
			// A picked seed is listed twice: grey at its chooser place here, and at full
			// brightness in its bank slot by the loop below.
			if (c.chosenSeeds[i].seedState != CHOSEN_SEED_IN_CHOOSER)
				mPackets.push_back({ x, y, static_cast<SeedType>(i), SEED_NONE, 55 });
		}
		for (const ChosenSeed& aSeed : c.chosenSeeds)
		{
			if (aSeed.seedState == CHOSEN_SEED_IN_CHOOSER)
				mPackets.push_back({ aSeed.x, aSeed.y, aSeed.seedType, aSeed.imitaterType,
					c.SeedNotRecommendedToPick(aSeed.seedType) != 0 ? 115 : 255 });
			else if (aSeed.seedState == CHOSEN_SEED_IN_BANK)
				mPackets.push_back({ aSeed.x, aSeed.y, aSeed.seedType, aSeed.imitaterType, 255 });
		}
	}
};

// The benchmark is registered as a plain function pointer and can't capture the scene, so it
// reaches it through this global.
Scene* gScene = nullptr;
// Passed by reference and read only after the run; if the command line filters the benchmark out,
// it stays 0 and the bound holds.
double gRatio = 0;

// Each iteration times one chooser draw and one baseline draw.
void BM_SeedChooserAgainstBaseline(benchmark::State& theState)
{
	gRatio = TarvonBench::TimeAgainstBaseline(
		theState, "chooser_draw_ms", "baseline_draw_ms", [] { gScene->ChooserDraw(); }, [] { gScene->BaselineDraw(); });
	theState.counters["packets"] = gScene->Packets();
}

} // namespace

int main(int argc, char** argv)
{
	// Built before the benchmark is registered, so making the scene is never timed, and destroyed
	// only after the run has returned.
	Scene aScene;
	gScene = &aScene;
	return TarvonBench::RunRatioProgram(argc, argv, "seedchooser_against_baseline", BM_SeedChooserAgainstBaseline,
		gRatio, "seed chooser draw / baseline draw", kMostSlowDown);
}
