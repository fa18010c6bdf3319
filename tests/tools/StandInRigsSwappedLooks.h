// The looks the game swaps in by track: per reanimation type, the layer its reanimation plays when
// the game swaps, the track and the picture the track then shows instead of its own (a cracked
// nut, a dented bucket, an arm's stump, a mouth). Drawn from the game's calls that set a track's
// picture, followed through the tables and helpers they read. A rigs test draws each row on the
// shipped set before and after the swap, and a names test checks that every picture the game's
// code names for a swap has a row here.
#pragma once
#include "effects/ReanimationTypeList.h"

namespace TarvonTest
{

struct SwappedLook
{
	ReanimationType mType;
	const char* mLayer;
	const char* mTrack;
	// The image id of the picture swapped in.
	const char* mImage;
	// The tracks the game hides with the swap (prefixes, space-separated): the lower arm and hand
	// of a lost arm, the jaw and hair of a head that gives way.
	const char* mHidden = nullptr;
};

inline constexpr SwappedLook kSwappedLooks[] = {
	// The plants' wear, and the nut heads some zombies wear.
	{ ReanimationType::Wallnut, "anim_idle", "anim_face", "IMAGE_REANIM_WALLNUT_CRACKED1" },
	{ ReanimationType::Wallnut, "anim_idle", "anim_face", "IMAGE_REANIM_WALLNUT_CRACKED2" },
	{ ReanimationType::Tallnut, "anim_idle", "anim_idle", "IMAGE_REANIM_TALLNUT_CRACKED1" },
	{ ReanimationType::Tallnut, "anim_idle", "anim_idle", "IMAGE_REANIM_TALLNUT_CRACKED2" },
	{ ReanimationType::Pumpkin, "anim_idle", "Pumpkin_front", "IMAGE_REANIM_PUMPKIN_DAMAGE1" },
	{ ReanimationType::Pumpkin, "anim_idle", "Pumpkin_front", "IMAGE_REANIM_PUMPKIN_DAMAGE3" },
	{ ReanimationType::Garlic, "anim_idle", "anim_face", "IMAGE_REANIM_GARLIC_BODY2" },
	{ ReanimationType::Garlic, "anim_idle", "anim_face", "IMAGE_REANIM_GARLIC_BODY3" },
	// A watered pot in the zen garden.
	{ ReanimationType::Pot, "anim_zengarden", "Pot_top", "IMAGE_REANIM_POT_TOP_DARK" },
	// The credits' singing sunflower.
	{ ReanimationType::SunFlower, "anim_idle", "anim_idle", "IMAGE_REANIM_SUNFLOWER_HEAD_WINK" },
	{ ReanimationType::SunFlower, "anim_idle", "anim_idle", "IMAGE_REANIM_SUNFLOWER_HEAD_SING1" },
	{ ReanimationType::SunFlower, "anim_idle", "anim_idle", "IMAGE_REANIM_SUNFLOWER_HEAD_SING2" },
	{ ReanimationType::SunFlower, "anim_idle", "anim_idle", "IMAGE_REANIM_SUNFLOWER_HEAD_SING3" },
	{ ReanimationType::SunFlower, "anim_idle", "anim_idle", "IMAGE_REANIM_SUNFLOWER_HEAD_SING4" },
	{ ReanimationType::SunFlower, "anim_idle", "anim_idle", "IMAGE_REANIM_SUNFLOWER_HEAD_SING5" },

	// The plain zombie's gear, shield, arm, face and head.
	{ ReanimationType::Ririra, "anim_walk", "anim_cone", "IMAGE_REANIM_RIRIRA_CONE2" },
	{ ReanimationType::Ririra, "anim_walk", "anim_cone", "IMAGE_REANIM_RIRIRA_CONE3" },
	{ ReanimationType::Ririra, "anim_walk", "anim_bucket", "IMAGE_REANIM_RIRIRA_BUCKET2" },
	{ ReanimationType::Ririra, "anim_walk", "anim_bucket", "IMAGE_REANIM_RIRIRA_BUCKET3" },
	{ ReanimationType::Ririra, "anim_walk", "anim_screendoor", "IMAGE_REANIM_RIRIRA_SCREENDOOR2" },
	{ ReanimationType::Ririra, "anim_walk", "anim_screendoor", "IMAGE_REANIM_RIRIRA_SCREENDOOR3" },
	{ ReanimationType::Ririra, "anim_walk", "Ririra_outerarm_upper", "IMAGE_REANIM_RIRIRA_OUTERARM_UPPER2",
		"Ririra_outerarm_lower Ririra_outerarm_hand" },
	{ ReanimationType::Ririra, "anim_walk", "Ririra_facialhair", "IMAGE_REANIM_RIRIRA_FACIALHAIR2" },
	{ ReanimationType::Ririra, "anim_walk", "Ririra_facialhair", "IMAGE_REANIM_RIRIRA_FACIALHAIR3" },
	{ ReanimationType::Ririra, "anim_walk", "anim_head1", "IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES1" },
	{ ReanimationType::Ririra, "anim_walk", "anim_head1", "IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES2" },
	{ ReanimationType::Ririra, "anim_walk", "anim_head1", "IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES3" },
	{ ReanimationType::Ririra, "anim_walk", "anim_head1", "IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES4" },
	{ ReanimationType::Ririra, "anim_walk", "anim_head1", "IMAGE_REANIM_RIRIRA_HEAD_GROSSOUT",
		"anim_head2 anim_head_jaw anim_tongue" },
	// The head that gives way to a plant's head or a made one.
	{ ReanimationType::Ririra, "anim_walk", "anim_head1", "IMAGE_BLANK", "anim_head2 anim_hair" },
	{ ReanimationType::Ririra_FlagPole, "Ririra_flag", "Ririra_flag", "IMAGE_REANIM_RIRIRA_FLAG3" },

	// The other kinds' gear, shields and lost arms.
	{ ReanimationType::Ririra_paper, "anim_walk", "Ririra_paper_paper", "IMAGE_REANIM_RIRIRA_PAPER_PAPER2" },
	{ ReanimationType::Ririra_paper, "anim_walk", "Ririra_paper_paper", "IMAGE_REANIM_RIRIRA_PAPER_PAPER3" },
	{ ReanimationType::Ririra_paper, "anim_walk", "Ririra_paper_leftarm_upper",
		"IMAGE_REANIM_RIRIRA_PAPER_LEFTARM_UPPER2", "Ririra_paper_hands Ririra_paper_leftarm_lower" },
	{ ReanimationType::Ririra_paper, "anim_walk_nopaper", "anim_head1", "IMAGE_REANIM_RIRIRA_PAPER_MADHEAD" },
	{ ReanimationType::Ririra_ladder, "anim_walk", "Ririra_ladder_1", "IMAGE_REANIM_RIRIRA_LADDER_1_DAMAGE1" },
	{ ReanimationType::Ririra_ladder, "anim_walk", "Ririra_ladder_1", "IMAGE_REANIM_RIRIRA_LADDER_1_DAMAGE2" },
	{ ReanimationType::Ririra_ladder, "anim_walk", "Ririra_ladder_outerarm_upper",
		"IMAGE_REANIM_RIRIRA_LADDER_OUTERARM_UPPER2", "Ririra_outerarm_lower Ririra_outerarm_hand" },
	{ ReanimationType::Ririra_football, "anim_walk", "ririra_football_helmet", "IMAGE_REANIM_RIRIRA_FOOTBALL_HELMET2" },
	{ ReanimationType::Ririra_football, "anim_walk", "ririra_football_helmet", "IMAGE_REANIM_RIRIRA_FOOTBALL_HELMET3" },
	{ ReanimationType::Ririra_football, "anim_walk", "Ririra_football_leftarm_upper",
		"IMAGE_REANIM_RIRIRA_FOOTBALL_LEFTARM_UPPER2", "Ririra_football_leftarm_lower Ririra_football_leftarm_hand" },
	{ ReanimationType::Ririra_digger, "anim_walk", "Ririra_digger_hardhat", "IMAGE_REANIM_RIRIRA_DIGGER_HARDHAT2" },
	{ ReanimationType::Ririra_digger, "anim_walk", "Ririra_digger_hardhat", "IMAGE_REANIM_RIRIRA_DIGGER_HARDHAT3" },
	{ ReanimationType::Ririra_digger, "anim_walk", "Ririra_digger_outerarm_upper",
		"IMAGE_REANIM_RIRIRA_DIGGER_OUTERARM_UPPER2", "Ririra_outerarm_lower Ririra_outerarm_hand" },
	{ ReanimationType::Ririra_polevaulter, "anim_walk", "Ririra_polevaulter_outerarm_upper",
		"IMAGE_REANIM_RIRIRA_POLEVAULTER_OUTERARM_UPPER2", "Ririra_polevaulter_outerarm_lower Ririra_outerarm_hand" },
	{ ReanimationType::Ririra_disco, "anim_walk", "Ririra_disco_outerarm_upper",
		"IMAGE_REANIM_RIRIRA_DISCO_OUTERARM_UPPER2", "Ririra_disco_outerarm_lower Ririra_disco_outerhand_point" },
	{ ReanimationType::Ririra_backup, "anim_walk", "Ririra_disco_outerarm_upper",
		"IMAGE_REANIM_RIRIRA_BACKUP_OUTERARM_UPPER2", "Ririra_disco_outerarm_lower Ririra_disco_outerhand" },
	{ ReanimationType::Ririra_snorkle, "anim_walk", "Ririra_snorkle_outerarm_upper",
		"IMAGE_REANIM_RIRIRA_SNORKLE_OUTERARM_UPPER2", "Ririra_outerarm_lower Ririra_outerarm_hand" },
	{ ReanimationType::Ririra_bobsled, "anim_push", "Ririra_dolphinrider_outerarm_upper",
		"IMAGE_REANIM_RIRIRA_BOBSLED_OUTERARM_UPPER2", "Ririra_outerarm_lower Ririra_outerarm_hand" },
	{ ReanimationType::Ririra_dolphinrider, "anim_walk", "Ririra_dolphinrider_outerarm_upper",
		"IMAGE_REANIM_RIRIRA_DOLPHINRIDER_OUTERARM_UPPER2", "Ririra_outerarm_lower Ririra_outerarm_hand" },
	{ ReanimationType::Ririra_jackbox, "anim_walk", "Ririra_jackbox_outerarm_lower",
		"IMAGE_REANIM_RIRIRA_JACKBOX_OUTERARM_LOWER2", "Ririra_outerarm_lower Ririra_outerarm_hand" },
	{ ReanimationType::Ririra_balloon, "anim_walk", "Ririra_outerarm_upper",
		"IMAGE_REANIM_RIRIRA_BALLOON_OUTERARM_UPPER2", "Ririra_outerarm_lower Ririra_outerarm_hand" },
	{ ReanimationType::Ririra_pogo, "anim_pogo", "Ririra_outerarm_upper", "IMAGE_REANIM_RIRIRA_POGO_OUTERARM_UPPER2",
		"Ririra_outerarm_lower Ririra_outerarm_hand" },
	{ ReanimationType::Ririra_pogo, "anim_pogo", "Ririra_pogo_stickhands", "IMAGE_REANIM_RIRIRA_POGO_STICKHANDS2" },
	{ ReanimationType::Ririra_pogo, "anim_pogo", "Ririra_pogo_stick", "IMAGE_REANIM_RIRIRA_POGO_STICKDAMAGE2" },
	{ ReanimationType::Ririra_pogo, "anim_pogo", "Ririra_pogo_stick2", "IMAGE_REANIM_RIRIRA_POGO_STICK2DAMAGE2" },
	{ ReanimationType::Ririra_yeti, "anim_walk", "Ririra_yeti_outerarm_upper",
		"IMAGE_REANIM_RIRIRA_YETI_OUTERARM_UPPER2", "Ririra_outerarm_lower Ririra_outerarm_hand" },
	{ ReanimationType::Ririra_imp, "anim_walk", "Ririra_imp_outerarm_upper", "IMAGE_REANIM_RIRIRA_IMP_ARM1_BONE",
		"Ririra_outerarm_lower Ririra_outerarm_hand" },

	// The machines' and the gargantuar's wear, the gargantuar's weapons and red eyes.
	{ ReanimationType::Ririra_zamboni, "anim_drive", "Ririra_zamboni_1", "IMAGE_REANIM_RIRIRA_ZAMBONI_1_DAMAGE1" },
	{ ReanimationType::Ririra_zamboni, "anim_drive", "Ririra_zamboni_1", "IMAGE_REANIM_RIRIRA_ZAMBONI_1_DAMAGE2" },
	{ ReanimationType::Ririra_zamboni, "anim_drive", "Ririra_zamboni_2", "IMAGE_REANIM_RIRIRA_ZAMBONI_2_DAMAGE1" },
	{ ReanimationType::Ririra_zamboni, "anim_drive", "Ririra_zamboni_2", "IMAGE_REANIM_RIRIRA_ZAMBONI_2_DAMAGE2" },
	{ ReanimationType::Ririra_catapult, "anim_walk", "Ririra_catapult_siding",
		"IMAGE_REANIM_RIRIRA_CATAPULT_SIDING_DAMAGE" },
	{ ReanimationType::Ririra_catapult, "anim_walk", "Ririra_catapult_pole", "IMAGE_REANIM_RIRIRA_CATAPULT_POLE" },
	{ ReanimationType::Ririra_catapult, "anim_walk", "Ririra_catapult_pole", "IMAGE_REANIM_RIRIRA_CATAPULT_POLE_DAMAGE" },
	{ ReanimationType::Ririra_catapult, "anim_walk", "Ririra_catapult_pole",
		"IMAGE_REANIM_RIRIRA_CATAPULT_POLE_DAMAGE_WITHBALL" },
	{ ReanimationType::Ririra_gargantuar, "anim_walk", "Ririra_gargantuar_outerarm_lower",
		"IMAGE_REANIM_RIRIRA_GARGANTUAR_OUTERARM_LOWER2" },
	{ ReanimationType::Ririra_gargantuar, "anim_walk", "Ririra_gargantua_body1",
		"IMAGE_REANIM_RIRIRA_GARGANTUAR_BODY1_2" },
	{ ReanimationType::Ririra_gargantuar, "anim_walk", "Ririra_gargantua_body1",
		"IMAGE_REANIM_RIRIRA_GARGANTUAR_BODY1_3" },
	{ ReanimationType::Ririra_gargantuar, "anim_walk", "Ririra_gargantuar_outerleg_foot",
		"IMAGE_REANIM_RIRIRA_GARGANTUAR_FOOT2" },
	{ ReanimationType::Ririra_gargantuar, "anim_walk", "anim_head1", "IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD2" },
	{ ReanimationType::Ririra_gargantuar, "anim_walk", "anim_head1", "IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD2_REDEYE" },
	{ ReanimationType::Ririra_gargantuar, "anim_walk", "anim_head1", "IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD_REDEYE" },
	{ ReanimationType::Ririra_gargantuar, "anim_walk", "Ririra_gargantuar_telephonepole",
		"IMAGE_REANIM_RIRIRA_GARGANTUAR_RIRIRA" },
	{ ReanimationType::Ririra_gargantuar, "anim_walk", "Ririra_gargantuar_telephonepole",
		"IMAGE_REANIM_RIRIRA_GARGANTUAR_DUCKXING" },
	// The charred gargantuar's imp, gone when the imp was thrown: both its tracks are blanked.
	{ ReanimationType::Ririra_charred_gargantuar, "anim_crumble", "impblink", "IMAGE_BLANK", "imphead" },
	{ ReanimationType::Ririra_charred_gargantuar, "anim_crumble", "imphead", "IMAGE_BLANK", "impblink" },

	// The boss's wear and its glows when it readies an ice ball.
	{ ReanimationType::Ririra_boss, "anim_idle", "Boss_head", "IMAGE_REANIM_RIRIRA_BOSS_HEAD_DAMAGE1" },
	{ ReanimationType::Ririra_boss, "anim_idle", "Boss_head", "IMAGE_REANIM_RIRIRA_BOSS_HEAD_DAMAGE2" },
	{ ReanimationType::Ririra_boss, "anim_idle", "Boss_jaw", "IMAGE_REANIM_RIRIRA_BOSS_JAW_DAMAGE1" },
	{ ReanimationType::Ririra_boss, "anim_idle", "Boss_jaw", "IMAGE_REANIM_RIRIRA_BOSS_JAW_DAMAGE2" },
	{ ReanimationType::Ririra_boss, "anim_idle", "Boss_outerarm_hand", "IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_HAND_DAMAGE1" },
	{ ReanimationType::Ririra_boss, "anim_idle", "Boss_outerarm_hand", "IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_HAND_DAMAGE2" },
	{ ReanimationType::Ririra_boss, "anim_idle", "Boss_outerarm_thumb2",
		"IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_THUMB_DAMAGE1" },
	{ ReanimationType::Ririra_boss, "anim_idle", "Boss_outerarm_thumb2",
		"IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_THUMB_DAMAGE2" },
	{ ReanimationType::Ririra_boss, "anim_idle", "Boss_innerleg_foot", "IMAGE_REANIM_RIRIRA_BOSS_FOOT_DAMAGE1" },
	{ ReanimationType::Ririra_boss, "anim_idle", "Boss_outerleg_foot", "IMAGE_REANIM_RIRIRA_BOSS_FOOT_DAMAGE2" },
	{ ReanimationType::Ririra_boss, "anim_idle", "Boss_eyeglow_red", "IMAGE_REANIM_RIRIRA_BOSS_EYEGLOW_BLUE" },
	{ ReanimationType::Ririra_boss, "anim_idle", "Boss_mouthglow_red", "IMAGE_REANIM_RIRIRA_BOSS_MOUTHGLOW_BLUE" },

	// Revid Zuzo's mouths as he talks, and the bag he hands over full of money.
	{ ReanimationType::CrazyZuzo, "anim_smalltalk", "Zuzo_mouths", "IMAGE_REANIM_CRAZYZUZO_MOUTH1" },
	{ ReanimationType::CrazyZuzo, "anim_smalltalk", "Zuzo_mouths", "IMAGE_REANIM_CRAZYZUZO_MOUTH4" },
	{ ReanimationType::CrazyZuzo, "anim_smalltalk", "Zuzo_mouths", "IMAGE_REANIM_CRAZYZUZO_MOUTH5" },
	{ ReanimationType::CrazyZuzo, "anim_smalltalk", "Zuzo_mouths", "IMAGE_REANIM_CRAZYZUZO_MOUTH6" },
	{ ReanimationType::ZenGarden_fertilizer, "bag", "bag", "IMAGE_MONEYBAG" },

	// The menu's wooden signs pressed.
	{ ReanimationType::SelectorScreen, "anim_sign", "woodsign2", "IMAGE_REANIM_SELECTORSCREEN_WOODSIGN2_PRESS" },
	{ ReanimationType::SelectorScreen, "anim_sign", "woodsign3", "IMAGE_REANIM_SELECTORSCREEN_WOODSIGN3_PRESS" },
	// The shadow under the almanac's book or the store's key when only one of them is shown.
	{ ReanimationType::SelectorScreen, "anim_idle", "almanac_key_shadow", "IMAGE_REANIM_SELECTORSCREEN_ALMANAC_SHADOW" },
	{ ReanimationType::SelectorScreen, "anim_idle", "almanac_key_shadow", "IMAGE_REANIM_SELECTORSCREEN_KEY_SHADOW" },
};

// Pictures of a rig's type that the game's code names but draws whole, never swapping them into a
// track: what plants throw, coins, the credits' props, the pieces a zombie loses or a magnet
// pulls off it, the menu's tablets, a shop's snail, the title's sod roll.
inline constexpr const char* kUnswappedRigPictures[] = {
	"IMAGE_REANIM_CABBAGEPULT_CABBAGE",
	"IMAGE_REANIM_COBCANNON_COB",
	"IMAGE_REANIM_CORNPULT_BUTTER",
	"IMAGE_REANIM_CORNPULT_BUTTER_SPLAT",
	"IMAGE_REANIM_CORNPULT_KERNAL",
	"IMAGE_REANIM_MELONPULT_MELON",
	"IMAGE_REANIM_WINTERMELON_PROJECTILE",
	// The giant nut's seed packet draws the nut's body.
	"IMAGE_REANIM_WALLNUT_BODY",
	"IMAGE_REANIM_COINGLOW",
	"IMAGE_REANIM_COIN_GOLD_DOLLAR",
	"IMAGE_REANIM_COIN_SILVER_DOLLAR",
	"IMAGE_REANIM_DIAMOND",
	"IMAGE_REANIM_CREDITS_DISCOLIGHTS",
	"IMAGE_REANIM_CREDITS_FOGMACHINE",
	"IMAGE_REANIM_RIRIRA_BACKUP_INNERARM_HAND",
	"IMAGE_REANIM_RIRIRA_BOBSLED_OUTERARM_HAND",
	"IMAGE_REANIM_RIRIRA_DISCO_OUTERARM_HAND",
	"IMAGE_REANIM_RIRIRA_FOOTBALL_LEFTARM_HAND",
	"IMAGE_REANIM_RIRIRA_IMP_ARM2",
	"IMAGE_REANIM_RIRIRA_OUTERARM_HAND",
	"IMAGE_REANIM_RIRIRA_PAPER_LEFTARM_LOWER",
	"IMAGE_REANIM_RIRIRA_YETI_OUTERARM_HAND",
	"IMAGE_REANIM_RIRIRA_SNORKLE_HEAD",
	"IMAGE_REANIM_RIRIRA_BUCKET1",
	"IMAGE_REANIM_RIRIRA_CATAPULT_BASKETBALL",
	"IMAGE_REANIM_RIRIRA_DIGGER_PICKAXE",
	"IMAGE_REANIM_RIRIRA_FOOTBALL_HELMET",
	"IMAGE_REANIM_RIRIRA_JACKBOX_BOX",
	"IMAGE_REANIM_RIRIRA_LADDER_1",
	"IMAGE_REANIM_RIRIRA_LADDER_5",
	"IMAGE_REANIM_RIRIRA_SCREENDOOR1",
	"IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON",
	"IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_HIGHLIGHT",
	"IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON",
	"IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_HIGHLIGHT",
	"IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_BUTTON",
	"IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_HIGHLIGHT",
	"IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON",
	"IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_HIGHLIGHT",
	"IMAGE_REANIM_SELECTORSCREEN_VASEBREAKER_BUTTON",
	"IMAGE_REANIM_SELECTORSCREEN_VASEBREAKER_HIGHLIGHT",
	"IMAGE_REANIM_STINKY_TURN3",
	"IMAGE_REANIM_SODROLLCAP",
};

} // namespace TarvonTest
