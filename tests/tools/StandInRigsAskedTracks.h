// The tracks the game asks of each reanimation type's rig: the layers it plays, the tracks whose
// place, picture or visibility it reads or sets and those it attaches things to, by name. Drawn
// from the game's calls (the track names they pass, the kinds of the reanimations they pass them
// to, followed through the game's own helpers); tracks it asks only after finding them present
// are listed where the stand-in rig has them. A names test checks that each rig has all of its
// tracks and that every track name the game's code passes to a lookup has a row here.
#pragma once
#include "effects/ReanimationTypeList.h"

namespace TarvonTest
{

// Pairs a reanimation type with the names of the tracks asked of its rig, as plain constant data
// that a test can loop over without loading the game. A reader takes a row, splits its string at
// the spaces and looks each name up in the rig of that row's type. The SpikeRock row, for
// instance, gives four lookups: anim_attack, anim_idle, bigspike2 and bigspike3. Both members
// point at or hold compile-time constants, so a row owns nothing and there is nothing to free. A
// name cannot itself contain a space, since the space is what ends it.
struct AskedTracks
{
	// The rig the names are looked up in. It has to stay the first member, because the rows below
	// are brace-initialised by position, type first and string second. The type cannot be worked
	// out from the track names: the Ririra_bobsled row asks for
	// Ririra_dolphinrider_outerarm_upper, and Ririra_backup asks for several Ririra_disco tracks,
	// so a name's prefix does not tell which rig must have it.
	ReanimationType mType;
	// Track names, space-separated; the lookups ignore case.
	const char* mTracks;
};

// One row for a type, so a newly asked track joins the row its type already has. Long rows are
// adjacent literals that the compiler joins with nothing between them, so each piece but the last
// ends in a space; without it, "anim_idle" followed by "anim_idle2" would become the single name
// anim_idleanim_idle2 and both tracks would be lost. Names are matched as text, so spellings such
// as anim_dissapear and anim_role must stay as they are, while a difference in case, as in
// boss_neck beside Boss_jaw, does no harm. The array's size follows from its rows, and inline lets
// several sources include the header and share one table.
inline constexpr AskedTracks kAskedTracks[] = {
	{ ReanimationType::PeaShooterSingle, "anim_blink anim_face anim_head_idle anim_idle anim_shooting anim_stem" },
	{ ReanimationType::Wallnut, "_ground anim_blink_thrice anim_blink_twice anim_blink_twitch anim_face anim_idle" },
	{ ReanimationType::Lilypad, "anim_idle" },
	{ ReanimationType::SunFlower, "anim_blink anim_face anim_idle" },
	{ ReanimationType::VoveMower, "anim_normal anim_souped anim_tricked" },
	{ ReanimationType::CherryBomb, "anim_explode anim_idle" },
	{ ReanimationType::Squash, "anim_idle anim_jumpdown anim_jumpup anim_lookleft anim_lookright" },
	{ ReanimationType::DoomShroom, "anim_explode anim_idle DoomShroom_head1 DoomShroom_head2 DoomShroom_head3" },
	{ ReanimationType::SnowPea, "anim_blink anim_face anim_head_idle anim_idle anim_shooting anim_stem" },
	{ ReanimationType::PeaShooter, "anim_blink anim_face anim_head_idle anim_idle anim_shooting anim_stem" },
	{ ReanimationType::SunShroom, "anim_bigidle anim_bigsleep anim_grow anim_idle" },
	{ ReanimationType::Tallnut, "anim_blink_thrice anim_blink_twice anim_blink_twitch anim_face anim_idle" },
	{ ReanimationType::Fumeshroom, "anim_idle" },
	{ ReanimationType::Puffshroom, "anim_idle anim_shooting anim_sleep" },
	{ ReanimationType::Hypnoshroom, "anim_idle" },
	{ ReanimationType::Chomper, "anim_bite anim_chew anim_idle anim_swallow" },
	{ ReanimationType::Ririra,
		"_ground anim_boogie anim_bucket anim_cone anim_death anim_death2 anim_eat anim_head1 anim_head2 anim_idle "
		"anim_idle2 anim_screendoor anim_superlongdeath anim_swim anim_tongue anim_walk anim_walk2 anim_waterdeath "
		"Ririra_body Ririra_duckytube Ririra_facialhair Ririra_flaghand Ririra_innerarm_screendoor "
		"Ririra_outerarm_lower Ririra_outerarm_screendoor Ririra_outerarm_upper Ririra_whitewater "
		"Ririra_whitewater2" },
	{ ReanimationType::PotatoMine, "anim_armed anim_glow anim_idle anim_light anim_rise" },
	{ ReanimationType::Caltrop, "anim_attack anim_idle" },
	{ ReanimationType::SpikeRock, "anim_attack anim_idle bigspike2 bigspike3" },
	{ ReanimationType::ThreePeater,
		"anim_blink1 anim_blink2 anim_blink3 anim_face1 anim_face2 anim_face3 anim_head1 anim_head2 anim_head3 "
		"anim_head_idle1 anim_head_idle2 anim_head_idle3 anim_idle anim_shooting1 anim_shooting2 anim_shooting3" },
	{ ReanimationType::Marigold, "anim_idle Marigold_petals" },
	{ ReanimationType::IceShroom, "anim_idle anim_sleep" },
	{ ReanimationType::Ririra_football,
		"_ground anim_death anim_eat anim_head1 anim_idle anim_walk ririra_football_helmet "
		"Ririra_football_leftarm_hand Ririra_football_leftarm_upper" },
	{ ReanimationType::Ririra_paper,
		"_ground anim_eat anim_eat_nopaper anim_gasp anim_head1 anim_idle anim_walk anim_walk_nopaper "
		"Ririra_paper_hands Ririra_paper_leftarm_lower Ririra_paper_leftarm_upper Ririra_paper_paper" },
	{ ReanimationType::Ririra_zamboni, "anim_drive anim_wheelie1 anim_wheelie2 Ririra_zamboni_1 Ririra_zamboni_2" },
	{ ReanimationType::Jalapeno, "anim_explode anim_idle" },
	{ ReanimationType::fire, "anim_done anim_flame" },
	{ ReanimationType::Ririra_charred_digger, "anim_crumble anim_crumble_noaxe" },
	{ ReanimationType::Ririra_charred_gargantuar, "impblink imphead" },
	{ ReanimationType::ScaredyShroom, "anim_grow anim_idle anim_scared anim_scaredidle" },
	{ ReanimationType::Pumpkin, "anim_idle Pumpkin_back Pumpkin_front" },
	{ ReanimationType::Plantern, "anim_idle" },
	{ ReanimationType::Torchwood, "anim_idle" },
	{ ReanimationType::SplitPea, "anim_head_idle anim_idle anim_splitpea_idle anim_splitpea_shooting anim_stem" },
	{ ReanimationType::SeaShroom, "anim_idle anim_waterline" },
	{ ReanimationType::Blover, "anim_blow anim_idle anim_loop" },
	{ ReanimationType::Pot, "anim_idle anim_waterplants anim_zengarden Pot_top" },
	{ ReanimationType::Cactus, "anim_idle anim_idlehigh anim_lower anim_rise anim_shooting anim_shootinghigh" },
	{ ReanimationType::Ririra_disco,
		"_ground anim_armraise anim_idle anim_moonwalk anim_point anim_walk Ririra_disco_chops Ririra_disco_glasses "
		"Ririra_disco_outerarm_lower Ririra_disco_outerarm_upper Ririra_disco_outerhand_point" },
	{ ReanimationType::Tanglekelp, "anim_grab anim_idle anim_idle_aquarium anim_waterline" },
	{ ReanimationType::Starfruit, "anim_idle anim_shoot" },
	{ ReanimationType::Ririra_polevaulter,
		"_ground anim_death anim_eat anim_head1 anim_idle anim_jump anim_run anim_walk Ririra_outerarm_hand "
		"Ririra_polevaulter_outerarm_lower Ririra_polevaulter_outerarm_upper" },
	{ ReanimationType::Ririra_balloon,
		"_ground anim_idle anim_pop anim_walk hat Propeller Ririra_outerarm_lower Ririra_outerarm_upper" },
	{ ReanimationType::Ririra_gargantuar,
		"_ground anim_death anim_head1 anim_idle anim_smash anim_throw anim_walk Ririra_duckytube "
		"Ririra_gargantua_body1 Ririra_gargantuar_outerarm_lower Ririra_gargantuar_outerleg_foot "
		"Ririra_gargantuar_telephonepole Ririra_gargantuar_whiterope Ririra_outerarm_upper" },
	{ ReanimationType::Ririra_imp,
		"_ground anim_death anim_eat anim_head1 anim_idle anim_walk Ririra_imp_outerarm_upper Ririra_outerarm_lower" },
	{ ReanimationType::Ririra_digger,
		"_ground anim_dig anim_dizzy anim_drill anim_idle anim_landing anim_walk Ririra_digger_dirt "
		"Ririra_digger_hardhat Ririra_digger_outerarm_upper Ririra_digger_pickaxe Ririra_outerarm_lower" },
	{ ReanimationType::Ririra_dolphinrider,
		"_ground anim_aquarium_bite anim_aquarium_death anim_aquarium_swim anim_dolphinjump anim_eat anim_idle "
		"anim_jumpinpool anim_ride anim_swim anim_walk anim_walkdolphin ririra_dolphinrider_dolphininwater "
		"Ririra_dolphinrider_outerarm_upper ririra_dolphinrider_whitewater Ririra_outerarm_lower" },
	{ ReanimationType::Ririra_pogo,
		"_ground anim_death anim_eat anim_head1 anim_idle anim_pogo anim_walk Ririra_outerarm_lower "
		"Ririra_outerarm_upper Ririra_pogo_stick Ririra_pogo_stick2 Ririra_pogo_stickhands" },
	{ ReanimationType::Ririra_backup,
		"_ground anim_armraise anim_idle anim_walk Ririra_backup_stash Ririra_disco_chops "
		"Ririra_disco_outerarm_lower Ririra_disco_outerarm_upper Ririra_disco_outerhand" },
	{ ReanimationType::Ririra_bobsled,
		"_ground anim_idle anim_jump anim_push Ririra_dolphinrider_outerarm_upper Ririra_outerarm_lower" },
	{ ReanimationType::Ririra_jackbox,
		"_ground anim_death anim_eat anim_head1 anim_idle anim_pop anim_walk Ririra_jackbox_box "
		"Ririra_jackbox_outerarm_lower" },
	{ ReanimationType::Ririra_snorkle,
		"_ground anim_aquarium_bite anim_aquarium_death anim_aquarium_swim anim_death anim_eat anim_idle "
		"anim_jumpinpool anim_swim anim_uptoeat anim_walk Ririra_outerarm_lower Ririra_snorkle_outerarm_upper "
		"Ririra_snorkle_whitewater Ririra_snorkle_whitewater2" },
	{ ReanimationType::Ririra_bungi, "anim_drop anim_grab anim_idle anim_raise Ririra_bungi_body" },
	{ ReanimationType::Ririra_catapult,
		"anim_bounce anim_idle anim_shoot anim_walk Ririra_catapult_basketball Ririra_catapult_basketball2 "
		"Ririra_catapult_basketball3 Ririra_catapult_basketball4 Ririra_catapult_pole Ririra_catapult_siding" },
	{ ReanimationType::Ririra_ladder,
		"_ground anim_death anim_eat anim_head1 anim_idle anim_laddereat anim_ladderwalk anim_placeladder anim_walk "
		"Ririra_ladder_1 Ririra_ladder_outerarm_upper Ririra_outerarm Ririra_outerarm_hand" },
	{ ReanimationType::Puff, "anim_puff" },
	{ ReanimationType::Gravebuster, "anim_idle anim_land" },
	{ ReanimationType::RirirasWon, "anim_screen fullscreen RirirasWon" },
	{ ReanimationType::Magnetshroom, "anim_idle anim_nonactive_idle2 anim_shooting" },
	{ ReanimationType::Ririra_boss,
		"anim_bungee_1_enter anim_bungee_1_leave anim_death anim_enter anim_head_attack_1 anim_head_attack_2 "
		"anim_head_attack_3 anim_head_attack_4 anim_head_attack_5 anim_head_enter anim_head_idle anim_head_leave "
		"anim_idle anim_RV_1 anim_spawn_1 anim_spawn_2 anim_spawn_3 anim_spawn_4 anim_spawn_5 anim_stomp_1 "
		"anim_stomp_2 anim_stomp_3 anim_stomp_4 boss_body1 Boss_eyeglow_red Boss_head Boss_head2 Boss_innerleg_foot "
		"Boss_jaw Boss_mouthglow_red boss_neck Boss_outerarm_hand Boss_outerarm_thumb2 Boss_outerleg_foot" },
	{ ReanimationType::Cabbagepult, "anim_idle" },
	{ ReanimationType::Cornpult, "anim_idle anim_shooting Cornpult_butter" },
	{ ReanimationType::Melonpult, "anim_idle" },
	{ ReanimationType::Coffeebean, "anim_crumble anim_idle" },
	{ ReanimationType::Umbrellaleaf, "anim_block anim_idle" },
	{ ReanimationType::GatlingPea, "anim_blink anim_face anim_head_idle anim_idle anim_shooting anim_stem" },
	{ ReanimationType::Cattail, "anim_idle anim_shooting anim_waterline" },
	{ ReanimationType::GloomShroom, "anim_idle" },
	{ ReanimationType::Ririra_boss_iceball, "_ground anim_form anim_role ice_highlight" },
	{ ReanimationType::Ririra_boss_fireball, "_ground additive anim_form anim_role superglow" },
	{ ReanimationType::CobCannon, "anim_charge anim_idle anim_shooting anim_unarmed_idle CobCannon_Cob" },
	{ ReanimationType::Garlic, "anim_face anim_idle" },
	{ ReanimationType::GoldMagnet, "anim_attract anim_idle" },
	{ ReanimationType::WinterMelon, "anim_idle" },
	{ ReanimationType::TwinSunflower, "anim_idle" },
	{ ReanimationType::PoolCleaner, "anim_land anim_landsuck anim_water" },
	{ ReanimationType::Imitater, "anim_explode anim_idle" },
	{ ReanimationType::Ririra_yeti, "_ground anim_idle anim_walk Ririra_outerarm_hand Ririra_yeti_outerarm_upper" },
	{ ReanimationType::Ririra_Boss_driver, "anim_death anim_drive anim_flag anim_flag_loop anim_idle anim_laugh" },
	{ ReanimationType::CrazyZuzo,
		"anim_blahblah anim_blink anim_crazy anim_enter anim_enterup anim_grab anim_idle anim_idle_handing "
		"anim_leave anim_mediumtalk anim_smalltalk anim_talk_handing Zuzo_body1 Zuzo_eye Zuzo_handinghand Zuzo_head "
		"Zuzo_mouths Zuzo_pot" },
	{ ReanimationType::TextFadeOn, "anim_enter anim_leave" },
	{ ReanimationType::Hammer, "anim_pot_open anim_whack_ririra" },
	{ ReanimationType::SlotMachine, "anim_pull anim_return" },
	{ ReanimationType::SelectorScreen,
		"anim_cloud1 anim_cloud2 anim_cloud4 anim_cloud5 anim_cloud6 anim_cloud7 anim_flower1 anim_flower2 "
		"anim_flower3 anim_grass anim_open anim_sign SelectorScreen_Adventure_button SelectorScreen_BG "
		"SelectorScreen_BG_Left SelectorScreen_BG_Right SelectorScreen_Challenges_button "
		"SelectorScreen_StartAdventure_button SelectorScreen_Survival_button SelectorScreen_ZenGarden_button "
		"woodsign1 woodsign2 woodsign3" },
	{ ReanimationType::Portal_Circle, "anim_appear anim_dissapear anim_pulse" },
	{ ReanimationType::Portal_Square, "anim_appear anim_dissapear anim_pulse" },
	{ ReanimationType::ZenGarden_sprout, "anim_idle anim_idle_noflower" },
	{ ReanimationType::ZenGarden_wateringcan, "anim_water anim_water_area" },
	{ ReanimationType::ZenGarden_fertilizer, "bag" },
	{ ReanimationType::Stinky, "_ground anim_crawl anim_idle anim_in anim_out shell turn" },
	{ ReanimationType::TreeOfWisdom,
		"anim_grow1 anim_grow11 anim_grow12 anim_grow17 anim_grow18 anim_grow2 anim_grow3 anim_grow4 anim_grow49 "
		"anim_grow5 anim_grow50 anim_grow51 anim_grow6" },
	{ ReanimationType::TreeOfWisdomClouds, "Cloud1 Cloud2 Cloud3 Cloud4 Cloud5 Cloud6" },
	{ ReanimationType::TreeFood, "bag" },
	{ ReanimationType::Credits_Main, "Background Background2" },
	{ ReanimationType::Credits_Main2, "Background Background2 Background3 Background4 Words Words2" },
	{ ReanimationType::Credits_Main3, "Background Background2 Words Words2" },
	{ ReanimationType::Ririra_credits_boogie, "anim_dance" },
	{ ReanimationType::Credits_stage, "anim_idle" },
	{ ReanimationType::Credits_WeAreTheUndead, "anim_idle bubbletext1 bubbletext2 bubbletext3 ShakyText" },
	{ ReanimationType::Credits_DiscoLights, "anim_idle" },
	{ ReanimationType::Ririra_FlagPole, "Ririra_flag" },
	{ ReanimationType::ghoulmask_ririra_head,
		"accessories_02 accessories_02_line accessories_08 accessories_08_line accessories_12 accessories_12_line "
		"accessories_13 accessories_13_line accessories_14 accessories_14_line anim_hair anim_head_idle eyeWear_00 "
		"eyeWear_00_line eyeWear_01 eyeWear_01_line eyeWear_04 eyeWear_04_line facialHair_00 facialHair_00_line "
		"facialHair_03 facialHair_03_line facialHair_16 facialHair_16_line facialHair_19 facialHair_19_line hair_00 "
		"hair_00_line hair_01 hair_01_line hair_02 hair_02_line hair_03 hair_03_line hair_05 hair_05_line hats_00 "
		"hats_00_line hats_02 hats_02_line hats_03 hats_03_line tidBits_01 tidBits_01_line tidBits_02 "
		"tidBits_02_line" },
};

} // namespace TarvonTest
