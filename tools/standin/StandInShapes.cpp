// The shapes of the stand-in images that the game relies on: sizes the screens and the board
// draw at fixed places, cel grids the drawing code indexes, and sides that nine-part boxes and
// slider tracks cut into thirds. Every other image is one 60 x 60 cel. Add a row here when a
// new user of an image needs a shape of its own.
#include "tools/standin/StandIn.h"

#include <algorithm>
#include <iterator>

namespace TarvonStandIn
{

namespace
{

constexpr ImageShape kImageShapes[] = {
	// Level backgrounds: drawn at x -220 while the board slides from 220 to -380, so they
	// reach well past both sides of the 800 x 600 screen.
	{ "IMAGE_BACKGROUND1", 1400, 600, 1, 1 },
	{ "IMAGE_BACKGROUND1UNSODDED", 1400, 600, 1, 1 },
	{ "IMAGE_BACKGROUND2", 1400, 600, 1, 1 },
	{ "IMAGE_BACKGROUND3", 1400, 600, 1, 1 },
	{ "IMAGE_BACKGROUND4", 1400, 600, 1, 1 },
	{ "IMAGE_BACKGROUND5", 1400, 600, 1, 1 },
	{ "IMAGE_BACKGROUND6BOSS", 1400, 600, 1, 1 },
	// The pictures the game swaps into the boss's and Revid Zuzo's parts, each the size of the
	// part it replaces.
	{ "IMAGE_REANIM_RIRIRA_BOSS_HEAD_DAMAGE1", 126, 105, 1, 1 },
	{ "IMAGE_REANIM_RIRIRA_BOSS_HEAD_DAMAGE2", 126, 105, 1, 1 },
	{ "IMAGE_REANIM_RIRIRA_BOSS_JAW_DAMAGE1", 91, 31, 1, 1 },
	{ "IMAGE_REANIM_RIRIRA_BOSS_JAW_DAMAGE2", 91, 31, 1, 1 },
	{ "IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_HAND_DAMAGE1", 56, 56, 1, 1 },
	{ "IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_HAND_DAMAGE2", 56, 56, 1, 1 },
	{ "IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_THUMB_DAMAGE1", 21, 28, 1, 1 },
	{ "IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_THUMB_DAMAGE2", 21, 28, 1, 1 },
	{ "IMAGE_REANIM_RIRIRA_BOSS_FOOT_DAMAGE1", 63, 35, 1, 1 },
	{ "IMAGE_REANIM_RIRIRA_BOSS_FOOT_DAMAGE2", 63, 35, 1, 1 },
	{ "IMAGE_REANIM_RIRIRA_BOSS_EYEGLOW_BLUE", 31, 21, 1, 1 },
	{ "IMAGE_REANIM_RIRIRA_BOSS_MOUTHGLOW_BLUE", 67, 13, 1, 1 },
	{ "IMAGE_REANIM_CRAZYZUZO_MOUTH1", 72, 36, 1, 1 },
	{ "IMAGE_REANIM_CRAZYZUZO_MOUTH4", 72, 36, 1, 1 },
	{ "IMAGE_REANIM_CRAZYZUZO_MOUTH5", 72, 36, 1, 1 },
	{ "IMAGE_REANIM_CRAZYZUZO_MOUTH6", 72, 36, 1, 1 },
	// The sod rolled out on the first levels: one row laid at (19, 265) over the middle row's
	// cells, three rows at (15, 149) over rows 1 to 3, each reaching past the ninth column.
	{ "IMAGE_SOD1ROW", 771, 117, 1, 1 },
	{ "IMAGE_SOD3ROW", 773, 336, 1, 1 },

	// Drawn as the whole screen at (0, 0).
	{ "IMAGE_TITLESCREEN", 800, 600, 1, 1 },
	{ "IMAGE_AQUARIUM1", 800, 600, 1, 1 },
	{ "IMAGE_BACKGROUND_MUSHROOMGARDEN", 800, 600, 1, 1 },
	{ "IMAGE_BACKGROUND_GREENHOUSE", 800, 600, 1, 1 },
	{ "IMAGE_AWARDSCREEN_BACK", 800, 600, 1, 1 },
	{ "IMAGE_CHALLENGE_BACKGROUND", 800, 600, 1, 1 },
	{ "IMAGE_ALMANAC_INDEXBACK", 800, 600, 1, 1 },
	{ "IMAGE_ALMANAC_PLANTBACK", 800, 600, 1, 1 },
	{ "IMAGE_ALMANAC_RIRIRABACK", 800, 600, 1, 1 },
	{ "IMAGE_STORE_BACKGROUND", 800, 600, 1, 1 },
	{ "IMAGE_STORE_BACKGROUNDNIGHT", 800, 600, 1, 1 },
	{ "IMAGE_GHOULMASK_MAIN_BG", 800, 600, 1, 1 },
	{ "IMAGE_SELECTORSCREEN_ACHIEVEMENTS_BG", 800, 600, 1, 1 },
	// The menu's page of more ways to play is a whole screen like the achievements' page, though
	// no screen of the game draws it.
	{ "IMAGE_SELECTORSCREEN_MOREWAYSTOPLAY_BG", 800, 600, 1, 1 },
	// The glyph sheet of the 28-pixel house-of-terror font, which nothing in the game draws:
	// the atlas the font itself gets, 1024 pixels wide with its glyphs in two rows and their
	// outline's two rows below (a test keeps the two the same size).
	{ "FONT_IMAGE_HOUSEOFTERROR28", 1024, 124, 1, 1 },
	// The stone button's pieces: narrow ends and a narrow middle tile, so that a dialog's two
	// buttons, each rounded up to whole tiles, still fit side by side in a narrow dialog.
	{ "IMAGE_BUTTON_LEFT", 20, 60, 1, 1 },
	{ "IMAGE_BUTTON_MIDDLE", 20, 60, 1, 1 },
	{ "IMAGE_BUTTON_RIGHT", 20, 60, 1, 1 },
	{ "IMAGE_BUTTON_DOWN_LEFT", 20, 60, 1, 1 },
	{ "IMAGE_BUTTON_DOWN_MIDDLE", 20, 60, 1, 1 },
	{ "IMAGE_BUTTON_DOWN_RIGHT", 20, 60, 1, 1 },
	// The options' back button spans the foot of the options panel from (30, 381), so its label
	// in the 36-pixel font fits on it.
	{ "IMAGE_OPTIONS_BACKTOGAMEBUTTON0", 380, 80, 1, 1 },
	{ "IMAGE_OPTIONS_BACKTOGAMEBUTTON2", 380, 80, 1, 1 },
	// The menu's garden: the size its picture's table gives the same image.
	{ "IMAGE_REANIM_SELECTORSCREEN_BG", 800, 600, 1, 1 },

	// The almanac's zombie grid: each cell's windows and blank fill its 76 x 76 hit square.
	{ "IMAGE_ALMANAC_RIRIRAWINDOW", 76, 76, 1, 1 },
	{ "IMAGE_ALMANAC_RIRIRAWINDOW2", 76, 76, 1, 1 },
	{ "IMAGE_ALMANAC_RIRIRABLANK", 76, 76, 1, 1 },

	// The almanac's cards, laid at (459, 86) and (455, 78) over the ground and the figure, reach
	// past the texts the game writes on them (to y 560); the drawn cards leave a window open for
	// the figure under them. The grounds fill the plant card's window from (521, 107), the zombie card's from
	// (518, 110) and the face maker's stage from (600, 300); the foot buttons are their buttons'
	// size.
	{ "IMAGE_ALMANAC_PLANTCARD", 316, 474, 1, 1 },
	{ "IMAGE_ALMANAC_RIRIRACARD", 320, 482, 1, 1 },
	{ "IMAGE_ALMANAC_GROUNDDAY", 196, 235, 1, 1 },
	{ "IMAGE_ALMANAC_GROUNDNIGHT", 196, 235, 1, 1 },
	{ "IMAGE_ALMANAC_GROUNDPOOL", 196, 235, 1, 1 },
	{ "IMAGE_ALMANAC_GROUNDNIGHTPOOL", 196, 235, 1, 1 },
	{ "IMAGE_ALMANAC_GROUNDROOF", 196, 235, 1, 1 },
	{ "IMAGE_ALMANAC_GROUNDICE", 196, 235, 1, 1 },
	{ "IMAGE_ALMANAC_CLOSEBUTTON", 89, 26, 1, 1 },
	{ "IMAGE_ALMANAC_CLOSEBUTTONHIGHLIGHT", 89, 26, 1, 1 },
	{ "IMAGE_ALMANAC_INDEXBUTTON", 164, 26, 1, 1 },
	{ "IMAGE_ALMANAC_INDEXBUTTONHIGHLIGHT", 164, 26, 1, 1 },
	// The main menu's mode tablets: room for their hit quadrilaterals.
	// The menu's lit signs, the size of the signs they replace (the face maker's button takes the
	// size of its lit sign).
	{ "IMAGE_REANIM_SELECTORSCREEN_WOODSIGN2_PRESS", 290, 50, 1, 1 },
	{ "IMAGE_REANIM_SELECTORSCREEN_WOODSIGN3_PRESS", 180, 40, 1, 1 },
	{ "IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON", 330, 125, 1, 1 },
	{ "IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_HIGHLIGHT", 330, 125, 1, 1 },
	{ "IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_BUTTON", 330, 125, 1, 1 },
	{ "IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_HIGHLIGHT", 330, 125, 1, 1 },
	{ "IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON", 313, 130, 1, 1 },
	{ "IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_HIGHLIGHT", 313, 130, 1, 1 },
	{ "IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON", 282, 121, 1, 1 },
	{ "IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_HIGHLIGHT", 282, 121, 1, 1 },
	{ "IMAGE_REANIM_SELECTORSCREEN_VASEBREAKER_BUTTON", 268, 124, 1, 1 },
	{ "IMAGE_REANIM_SELECTORSCREEN_VASEBREAKER_HIGHLIGHT", 268, 124, 1, 1 },

	// The title screen's loader bar: the dirt is centred on the 800-pixel screen at x 240 and
	// the grass grows over it to its full 314 pixels.
	{ "IMAGE_LOADBAR_DIRT", 320, 40, 1, 1 },
	{ "IMAGE_LOADBAR_GRASS", 314, 30, 1, 1 },

	// The talk bubbles hold their wrapped 233 x 144 text box from (25, 6); a note's paper is
	// laid at (80, 80) above the award screen's buttons, the help note's text at (131, 132) on it.
	{ "IMAGE_STORE_SPEECHBUBBLE", 290, 154, 1, 1 },
	{ "IMAGE_STORE_SPEECHBUBBLE2", 290, 154, 1, 1 },
	{ "IMAGE_RIRIRA_NOTE", 640, 420, 1, 1 },
	{ "IMAGE_RIRIRA_NOTE_HELP", 538, 340, 1, 1 },

	// The store draws its car at (196, 138) round the two rows of item slots (x 369 to 697, y 206
	// to 402), the lifted hatch above it at (299, 0), the sign dropping to (285, 0) and the page
	// arrows at (252, 402) and (596, 402); the night's closed hatch lies over the door from
	// (337, 187). Its main button at (366, 512) holds its longest label ("Back to the game", 168
	// pixels in its 20-pixel font) with a margin on a plate 14 pixels narrower than the picture,
	// as the label is moved 7 pixels left. The price tags at (x - 3, y + 70) hold the dearest
	// price centred at x + 23; the icons stand in their 50 x 87 slots.
	{ "IMAGE_STORE_CAR", 560, 320, 1, 1 },
	{ "IMAGE_STORE_CARCLOSED", 560, 320, 1, 1 },
	{ "IMAGE_STORE_CARCLOSED_NIGHT", 354, 214, 1, 1 },
	{ "IMAGE_STORE_HATCHBACKOPEN", 420, 150, 1, 1 },
	{ "IMAGE_STORE_SIGN", 230, 100, 1, 1 },
	{ "IMAGE_STORE_MAINMENUBUTTON", 210, 50, 1, 1 },
	{ "IMAGE_STORE_MAINMENUBUTTONHIGHLIGHT", 210, 50, 1, 1 },
	{ "IMAGE_STORE_MAINMENUBUTTONDOWN", 210, 50, 1, 1 },
	{ "IMAGE_STORE_PREVBUTTON", 76, 48, 1, 1 },
	{ "IMAGE_STORE_PREVBUTTONHIGHLIGHT", 76, 48, 1, 1 },
	{ "IMAGE_STORE_PREVBUTTONDISABLED", 76, 48, 1, 1 },
	{ "IMAGE_STORE_NEXTBUTTON", 76, 48, 1, 1 },
	{ "IMAGE_STORE_NEXTBUTTONHIGHLIGHT", 76, 48, 1, 1 },
	{ "IMAGE_STORE_NEXTBUTTONDISABLED", 76, 48, 1, 1 },
	{ "IMAGE_STORE_PRICETAG", 56, 22, 1, 1 },
	{ "IMAGE_STORE_PACKETUPGRADE", 62, 76, 1, 1 },
	{ "IMAGE_STORE_MUSHROOMGARDENICON", 66, 68, 1, 1 },
	{ "IMAGE_STORE_AQUARIUMGARDENICON", 66, 68, 1, 1 },
	{ "IMAGE_STORE_TREEOFWISDOMICON", 66, 68, 1, 1 },
	{ "IMAGE_STORE_FIRSTAIDWALLNUTICON", 52, 56, 1, 1 },
	// The money box the store draws at (650, 559) and the board from 116 left of its money's
	// right end: the sum, right-aligned 116 in and 24 down, on it.
	{ "IMAGE_COINBANK", 130, 40, 1, 1 },

	// The zombies' letters lie on the note paper at (80, 80), each from its place on the award
	// screen to as far from the paper's middle on the other side and down to y 472; the credits'
	// letter is stretched to 475 x 325 at (149, 103), its own size. The roll-credits button is
	// the award screen's 190 x 73; the credits screen's replay button, 125 x 65 from the same
	// picture, holds the play disc and its shorter label.
	{ "IMAGE_RIRIRA_NOTE1", 538, 340, 1, 1 },
	{ "IMAGE_RIRIRA_NOTE2", 534, 345, 1, 1 },
	{ "IMAGE_RIRIRA_NOTE3", 560, 355, 1, 1 },
	{ "IMAGE_RIRIRA_NOTE4", 596, 355, 1, 1 },
	{ "IMAGE_RIRIRA_FINAL_NOTE", 572, 334, 1, 1 },
	{ "IMAGE_CREDITS_RIRIRANOTE", 475, 325, 1, 1 },
	{ "IMAGE_CREDITS_PLAYBUTTON", 190, 73, 1, 1 },
	// The achievements list below the menu: its top (800 x 600, above) with the tunnel tiled
	// under it every 600 pixels, the rock layers it passes, the far side at its bottom, which
	// with the top sets the list's height, and the rock at (700, 450) whose size less 25 x 50
	// is the more button's box from (710, 470); the back sign's light at (128, 55).
	{ "IMAGE_ACHEESEMENTS_HOLE_TILE", 800, 600, 1, 1 },
	{ "IMAGE_ACHEESEMENTS_TEBBICK", 800, 200, 1, 1 },
	{ "IMAGE_ACHEESEMENTS_ORVANEL", 800, 200, 1, 1 },
	{ "IMAGE_ACHEESEMENTS_MARLOON", 800, 200, 1, 1 },
	{ "IMAGE_ACHEESEMENTS_QUISK", 800, 200, 1, 1 },
	{ "IMAGE_ACHEESEMENTS_PIPE", 800, 200, 1, 1 },
	{ "IMAGE_ACHEESEMENTS_DOBREL", 800, 200, 1, 1 },
	{ "IMAGE_ACHEESEMENTS_CHINA", 800, 600, 1, 1 },
	{ "IMAGE_ACHEESEMENTS_MORE_ROCK", 100, 150, 1, 1 },
	{ "IMAGE_ACHEESEMENTS_MORE_BUTTON", 100, 150, 1, 1 },
	{ "IMAGE_ACHEESEMENTS_MORE_BUTTON_HIGHLIGHT", 100, 150, 1, 1 },
	{ "IMAGE_ACHEESEMENTS_TOP_BUTTON", 100, 150, 1, 1 },
	{ "IMAGE_ACHEESEMENTS_TOP_BUTTON_HIGHLIGHT", 100, 150, 1, 1 },
	{ "IMAGE_ACHEESEMENTS_BACK_HIGHLIGHT", 120, 60, 1, 1 },

	// The options and extra options are as large as their background and place every control
	// inside it (the back button at (30, 381), the in-play extra-options button up to x 426).
	{ "IMAGE_OPTIONS_MENUBACK", 440, 480, 1, 1 },

	// The pool's caustic texture is sampled over 256 x 256 pixels; the pool pictures span the
	// water's mesh, 704 x 150 from (35, 279), the shading a quarter opaque over the base.
	{ "IMAGE_POOL_CAUSTIC_EFFECT", 256, 256, 1, 1 },
	{ "IMAGE_POOL", 704, 150, 1, 1 },
	{ "IMAGE_POOL_NIGHT", 704, 150, 1, 1 },
	{ "IMAGE_POOL_BASE", 704, 150, 1, 1 },
	{ "IMAGE_POOL_BASE_NIGHT", 704, 150, 1, 1 },
	{ "IMAGE_POOL_SHADING", 704, 150, 1, 1, 64 },
	{ "IMAGE_POOL_SHADING_NIGHT", 704, 150, 1, 1, 64 },

	// The rain streaks are tiled at a 100-pixel step in two layers over the whole screen: one
	// cel that wide, a quarter opaque, so the tiles join and the vove shows through.
	{ "IMAGE_RAIN", 100, 100, 1, 1, 64 },

	// Gravestones and their mounds: five looks in four rows (special, top row, two plain rows);
	// the vase: three looks, its inside above its front.
	{ "IMAGE_TOMBSTONES", 70, 80, 4, 5 },
	{ "IMAGE_TOMBSTONE_MOUNDS", 70, 40, 4, 5 },
	// The vase stands on the shadow the game draws 72 rows below its top-left corner, so its foot
	// lies some 100 rows down the cel.
	{ "IMAGE_SCARY_POT", 76, 106, 2, 3 },
	// The wet soil the game swaps into a flower pot's top: the size of the pot it replaces.
	{ "IMAGE_REANIM_POT_TOP_DARK", 60, 36, 1, 1 },

	// A nine-part box: both sides are cut into thirds.
	{ "IMAGE_EDITBOX", 90, 30, 1, 1 },
	// Slider tracks drawn in three parts along their length: across for the options
	// sliders, down for the vertical slider of the terms dialog.
	{ "IMAGE_OPTIONS_SLIDERSLOT", 150, 15, 1, 1 },
	{ "IMAGE_GHOULMASK_TOS_SLIDER", 27, 135, 1, 1 },

	// Level numbers: one cel per digit 0 to 9.
	{ "IMAGE_SELECTORSCREEN_LEVELNUMBERS", 20, 27, 1, 10 },

	// The seed bank holds packets from x 85 at y 8 and is stretched by its last columns for
	// more than six; packets are 50 x 70, one background per cel column, the larger copy twice
	// that; the pre-drawn packet plants cover a packet each; the shovel's box sits right of the bank.
	{ "IMAGE_SEEDBANK", 446, 87, 1, 1 },
	{ "IMAGE_SEEDS", 50, 70, 1, 9 },
	{ "IMAGE_SEEDPACKET_LARGER", 100, 140, 1, 1 },
	{ "IMAGE_PACKET_PLANTS", 50, 70, 1, 13 },
	{ "IMAGE_SHOVELBANK", 70, 72, 1, 1 },
	// The slot machine's bank holds only the sun, its count under it as on the seed bank; the
	// machine's frame is laid at (189, -2) round the three reels from x 247 to 415.
	{ "IMAGE_SUNBANK", 80, 87, 1, 1 },
	{ "IMAGE_SLOTMACHINE_OVERLAY", 240, 88, 1, 1 },

	// The seed chooser: its background reaches from y 87 to the window's bottom, the start
	// button's looks are 156 x 42, the small buttons 111 x 26, the Imitater button and the
	// packet outlines a packet each.
	{ "IMAGE_SEEDCHOOSER_BACKGROUND", 465, 513, 1, 1 },
	{ "IMAGE_SEEDCHOOSER_BUTTON", 156, 42, 1, 1 },
	{ "IMAGE_SEEDCHOOSER_BUTTON_DISABLED", 156, 42, 1, 1 },
	{ "IMAGE_SEEDCHOOSER_BUTTON_GLOW", 156, 42, 1, 1 },
	{ "IMAGE_SEEDCHOOSER_BUTTON2", 111, 26, 1, 1 },
	{ "IMAGE_SEEDCHOOSER_BUTTON2_GLOW", 111, 26, 1, 1 },
	{ "IMAGE_IMITATERSEED", 50, 70, 1, 1 },
	{ "IMAGE_IMITATERSEEDDISABLED", 50, 70, 1, 1 },
	{ "IMAGE_SEEDPACKETSILHOUETTE", 50, 70, 1, 1 },
	{ "IMAGE_SEEDPACKETFLASH", 50, 70, 1, 1 },

	// The bobsled team's sled and its inside, drawn from 76 pixels ahead of the leader and 15
	// below the drawing rider's origin: long enough to carry the leader and the three behind it,
	// tall enough for its shell to sit under the riders' hips and its runners on the ice.
	{ "IMAGE_RIRIRA_BOBSLED1", 330, 120, 1, 1 },
	{ "IMAGE_RIRIRA_BOBSLED2", 330, 120, 1, 1 },
	{ "IMAGE_RIRIRA_BOBSLED3", 330, 120, 1, 1 },
	{ "IMAGE_RIRIRA_BOBSLED4", 330, 120, 1, 1 },
	{ "IMAGE_RIRIRA_BOBSLED_INSIDE", 330, 120, 1, 1 },

	// Cels in one row.
	{ "IMAGE_FOG", 60, 60, 1, 8 },
	// A conveyor level's bank: the backdrop at (83, 0) as tall as the seed bank, and the moving
	// belt at (90, 63) under the packets' feet, as wide as the packets' 501-pixel run.
	{ "IMAGE_CONVEYORBELT_BACKDROP", 516, 87, 1, 1 },
	{ "IMAGE_CONVEYORBELT", 501, 20, 1, 6 },
	{ "IMAGE_FLAGMETERPARTS", 60, 60, 1, 3 },
	// The menu draws the trophy from (12, 345) with its sparkle at (85, 330), over its top, and left of
	// the zen garden's pot from x 100.
	{ "IMAGE_SUNFLOWER_TROPHY", 88, 100, 1, 2 },
	{ "IMAGE_RIRIRAPOGO", 60, 60, 1, 3 },
	// A zen plant's need bubble: the menu draws it 106 pixels right of the zen garden's button,
	// whose box the almanac's starts 156 pixels right of, so it is under 50 pixels wide; the need
	// inside it (the drop 17 and the icons 11 pixels in, 9 and 7 down) fits within its box.
	{ "IMAGE_PLANTSPEECHBUBBLE", 48, 44, 1, 1 },
	{ "IMAGE_WATERDROP", 16, 22, 1, 1 },
	{ "IMAGE_ZEN_NEED_ICONS", 26, 24, 1, 3 },
	// The menu's ground shadow when only the almanac or only the store shows, as large as both's.
	{ "IMAGE_REANIM_SELECTORSCREEN_ALMANAC_SHADOW", 150, 90, 1, 1 },
	{ "IMAGE_REANIM_SELECTORSCREEN_KEY_SHADOW", 150, 90, 1, 1 },
	// The gardens' store button, from x 678, ends where the speed-up button begins at x 720.
	{ "IMAGE_ZENSHOPBUTTON", 42, 40, 1, 1 },
	{ "IMAGE_ZENSHOPBUTTON_HIGHLIGHT", 42, 40, 1, 1 },

	// Two cel columns.
	{ "IMAGE_CRATER", 60, 60, 1, 2 },
	{ "IMAGE_CRATER_FADING", 60, 60, 1, 2 },
	{ "IMAGE_CRATER_WATER_DAY", 60, 60, 1, 2 },
	{ "IMAGE_CRATER_WATER_NIGHT", 60, 60, 1, 2 },
	{ "IMAGE_CRATER_ROOF_LEFT", 60, 60, 1, 2 },
	{ "IMAGE_CRATER_ROOF_CENTER", 60, 60, 1, 2 },
	{ "IMAGE_PEA_SHADOWS", 60, 60, 1, 2 },

	// The progress meter: two cel rows at least 150 pixels wide.
	{ "IMAGE_FLAGMETER", 150, 30, 2, 1 },

	// The achievement icons: 7 x 3 cels of 70 x 70.
	{ "IMAGE_ACHEESEMENTS_ICONS", 70, 70, 3, 7 },

	// The challenge screen's buttons: thumbnails of 78 x 78 (4 x 6 cels of the modes' icons,
	// 2 x 6 of the survival areas) on a 104 x 115 tile, and the 116 x 119 frames over them,
	// hollow so the thumbnail under the frame shows.
	{ "IMAGE_CHALLENGE_THUMBNAILS", 78, 78, 6, 4 },
	{ "IMAGE_SURVIVAL_THUMBNAILS", 78, 78, 6, 2 },
	{ "IMAGE_CHALLENGE_BLANK", 104, 115, 1, 1 },
	{ "IMAGE_CHALLENGE_WINDOW", 116, 119, 1, 1, 255, true },
	{ "IMAGE_CHALLENGE_WINDOW_HIGHLIGHT", 116, 119, 1, 1, 255, true },

	// The avatar creator lays out its category column, item grid, swatches and buttons by these
	// sizes: categories 104 x 39, item cells 67 x 67, swatches 21 x 20.
	{ "IMAGE_GHOULMASK_SKIN_BUTTON", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_SKIN_BUTTON_HIGHLIGHT", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_HAIR_BUTTON", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_HAIR_BUTTON_HIGHLIGHT", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_HAIR_BUTTON_OVER", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_FACIAL_HAIR_BUTTON", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_FACIAL_HAIR_BUTTON_HIGHLIGHT", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_FACIAL_HAIR_BUTTON_OVER", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_TIDBITS_BUTTON", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_TIDBITS_BUTTON_HIGHLIGHT", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_TIDBITS_BUTTON_OVER", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_EYEWEAR_BUTTON", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_EYEWEAR_BUTTON_HIGHLIGHT", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_EYEWEAR_BUTTON_OVER", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_CLOTHES_BUTTON", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_CLOTHES_BUTTON_HIGHLIGHT", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_CLOTHES_BUTTON_OVER", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_ACCESSORY_BUTTON", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_ACCESSORY_BUTTON_HIGHLIGHT", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_ACCESSORY_BUTTON_OVER", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_HATS_BUTTON", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_HATS_BUTTON_HIGHLIGHT", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_HATS_BUTTON_OVER", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_BACKDROPS_BUTTON", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_BACKDROPS_BUTTON_HIGHLIGHT", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_BACKDROPS_BUTTON_OVER", 104, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_ACCESSORY_BG", 67, 67, 1, 1 },
	{ "IMAGE_GHOULMASK_ACCESSORY_BG_HIGHLIGHT", 67, 67, 1, 1 },
	{ "IMAGE_GHOULMASK_ACCESSORY_BG_NONE", 67, 67, 1, 1 },
	{ "IMAGE_GHOULMASK_COLORPICKER", 21, 20, 1, 1 },
	{ "IMAGE_GHOULMASK_COLORPICKER_NONE", 21, 20, 1, 1 },
	{ "IMAGE_GHOULMASK_COLORPICKER_HIGHLIGHT", 21, 20, 1, 1 },
	{ "IMAGE_GHOULMASK_FINISHED_BUTTON", 103, 26, 1, 1 },
	{ "IMAGE_GHOULMASK_FINISHED_BUTTON_HIGHLIGHT", 103, 26, 1, 1 },
	{ "IMAGE_GHOULMASK_MAINMENUBACK_HIGHLIGHT", 98, 26, 1, 1 },
	{ "IMAGE_GHOULMASK_BACK_BUTTON", 98, 26, 1, 1 },
	{ "IMAGE_GHOULMASK_BACK_BUTTON_HIGHLIGHT", 98, 26, 1, 1 },
	{ "IMAGE_GHOULMASK_VIEW_BUTTON", 115, 26, 1, 1 },
	{ "IMAGE_GHOULMASK_VIEW_BUTTON_HIGHLIGHT", 115, 26, 1, 1 },
	{ "IMAGE_GHOULMASK_NEWRIRIRA_BUTTON", 234, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_NEWRIRIRA_BUTTON_HIGHLIGHT", 234, 39, 1, 1 },
	{ "IMAGE_GHOULMASK_PREV_BUTTON", 33, 38, 1, 1 },
	{ "IMAGE_GHOULMASK_PREV_BUTTON_HIGHLIGHT", 33, 38, 1, 1 },
	{ "IMAGE_GHOULMASK_NEXT_BUTTON", 33, 38, 1, 1 },
	{ "IMAGE_GHOULMASK_NEXT_BUTTON_HIGHLIGHT", 33, 38, 1, 1 },
	// The creator's panels, the backdrops a head stands on and the blank head, hollow so the
	// tinted skin drawn under it shows; the terms dialog's buttons and slider thumb.
	{ "IMAGE_GHOULMASK_WIDGET_BG", 560, 540, 1, 1 },
	{ "IMAGE_GHOULMASK_COLORS_BG", 221, 96, 1, 1 },
	{ "IMAGE_GHOULMASK_BACKGROUND_CRAZYZUZO", 179, 200, 1, 1 },
	{ "IMAGE_GHOULMASK_BACKGROUND_MENU", 179, 200, 1, 1 },
	{ "IMAGE_GHOULMASK_BACKGROUND_MENU_DOS", 179, 200, 1, 1 },
	{ "IMAGE_GHOULMASK_BACKGROUND_ROOF", 179, 200, 1, 1 },
	{ "IMAGE_GHOULMASK_BACKGROUND_BLANK", 179, 200, 1, 1 },
	{ "IMAGE_GHOULMASK_RIRIRA_BLANK", 130, 160, 1, 1, 255, true },
	{ "IMAGE_GHOULMASK_RIRIRA_BLANK_SKIN", 130, 160, 1, 1 },
	{ "IMAGE_GHOULMASK_ACCEPT_BUTTON", 98, 26, 1, 1 },
	{ "IMAGE_GHOULMASK_ACCEPT_BUTTON_HIGHLIGHT", 98, 26, 1, 1 },
	{ "IMAGE_GHOULMASK_TOS_SLIDER_THUMB", 27, 30, 1, 1 },
};

constexpr ImageShape kDefaultShape = { "", 60, 60, 1, 1 };

} // namespace

std::span<const ImageShape> ImageShapes()
{
	return kImageShapes;
}

const ImageShape& ShapeOf(std::string_view theName)
{
	auto anItr = std::find_if(std::begin(kImageShapes), std::end(kImageShapes),
		[theName](const ImageShape& aShape) { return theName == aShape.mId; });
	return anItr != std::end(kImageShapes) ? *anItr : kDefaultShape;
}

} // namespace TarvonStandIn
