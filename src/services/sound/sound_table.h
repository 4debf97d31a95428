/*
 * Ties each sound's file to a compile-time constant, so a mistyped constant fails to build. An Id
 * is a bare pointer to a literal that lasts as long as the program; == between two of them
 * compares addresses, so text has to be compared through std::string_view. The functions at the
 * end serve callers that hold only a package name or a pass count. They search a separate list of
 * rows in byName, so a constant added here to either family is found by name only once it has a
 * row there too.
 */
#pragma once

#include <string_view>

// Every tune and effect of the game, by the base name of its file. All lie in the common store unless a heading says
// otherwise. Code reaches them through QVRSoundManager. Tunes are named MUSIC_ and effects SFX_.
struct SoundTable {
    using Id = const char*;

    // Screens
    static constexpr Id MUSIC_INTRO = "QVR-Menu";
    // What follows MUSIC_BOOK_ is the package name letter for letter, because bookMusic joins the
    // two and byName compares the whole text, case included: "package_book_oz" leads to
    // MUSIC_BOOK_package_book_oz and so to "QVR-WoO-Selection". Renaming a package means renaming
    // its entry in byName as well.
    static constexpr Id MUSIC_BOOK_package_book_wonderland = "QVR-AiW-Selection";
    static constexpr Id MUSIC_BOOK_package_book_oz = "QVR-WoO-Selection";
    // The books' files follow no single pattern, here without the QVR- of the two above, so a file
    // name cannot be worked out from the package name.
    static constexpr Id MUSIC_BOOK_package_book_dracula = "DraculaSelection";
    static constexpr Id MUSIC_BOOK_package_book_pan = "PanSelection";
    static constexpr Id MUSIC_BOOK_package_book_jungleBook = "JungleSelection";
    static constexpr Id MUSIC_SUMMARY = "QVR-Summary-2";
    static constexpr Id MUSIC_FINAL_MOVES = "QVR-Final-Moves";
    static constexpr Id MUSIC_LOSE_LIFE = "QVR-Lose-Life";
    static constexpr Id MUSIC_EXTRA_LIFE = "QVR-Extra-Time";
    static constexpr Id MUSIC_POWERUP_INGAME_SELECT = "Orbelline-PowerUp-Select";
    static constexpr Id MUSIC_POWERUP_INGAME_USE = "Orbelline-PowerUp-Use";

    // The bonus game
    static constexpr Id MUSIC_SCRUMBLE_EVIL = "QVR-By-the-Sword";
    // This file's name is also the beginning of the next three, so a search for it by prefix finds
    // all four; only the endings tell them apart.
    static constexpr Id MUSIC_SCRUMBLE_GOOD = "QVR-AiW-Bonus-Game";
    static constexpr Id MUSIC_SCRUMBLE_TENSION = "QVR-AiW-Bonus-Game-Tension";
    static constexpr Id MUSIC_SCRUMBLE_WIN = "QVR-AiW-Bonus-Game-Win";
    static constexpr Id MUSIC_SCRUMBLE_LOSE = "QVR-AiW-Bonus-Game-Lose";

    // Chapters, in the level's store
    static constexpr Id MUSIC_WONDERLAND_1 = "QVR-AiW-Wonderland01";
    // The chapter tunes have no rows in byName, so they are reached by constant alone:
    // byName("MUSIC_WONDERLAND_2") comes back empty although the constant exists.
    static constexpr Id MUSIC_WONDERLAND_2 = "QVR-AiW-Wonderland02";
    static constexpr Id MUSIC_WONDERLAND_3 = "QVR-AiW-Wonderland03";
    static constexpr Id MUSIC_WONDERLAND_4 = "QVR-AiW-Wonderland04";
    static constexpr Id MUSIC_WONDERLAND_5 = "QVR-AiW-Wonderland05";
    static constexpr Id MUSIC_WONDERLAND_6 = "QVR-AiW-Wonderland06";
    static constexpr Id MUSIC_OZ_1 = "QVR-WoO-Oz01";
    static constexpr Id MUSIC_OZ_2 = "QVR-WoO-Oz02";
    static constexpr Id MUSIC_OZ_3 = "QVR-WoO-Oz03";
    static constexpr Id MUSIC_OZ_4 = "QVR-WoO-Oz04";
    static constexpr Id MUSIC_OZ_5 = "QVR-WoO-Oz05";
    static constexpr Id MUSIC_OZ_6 = "QVR-WoO-Oz06";
    // From here on the chapter files are in lower case and carry no prefix. The text has to match
    // the file, so it cannot be brought into line with the names above unless the files are
    // renamed too.
    static constexpr Id MUSIC_DRACULA_1 = "dracula01";
    static constexpr Id MUSIC_DRACULA_2 = "dracula02";
    static constexpr Id MUSIC_DRACULA_3 = "dracula03";
    static constexpr Id MUSIC_DRACULA_4 = "dracula04";
    static constexpr Id MUSIC_DRACULA_5 = "dracula05";
    static constexpr Id MUSIC_DRACULA_6 = "dracula06";
    static constexpr Id MUSIC_PAN_1 = "pan01";
    static constexpr Id MUSIC_PAN_2 = "pan02";
    static constexpr Id MUSIC_PAN_3 = "pan03";
    static constexpr Id MUSIC_PAN_4 = "pan04";
    static constexpr Id MUSIC_PAN_5 = "pan05";
    static constexpr Id MUSIC_PAN_6 = "pan06";
    static constexpr Id MUSIC_JUNGLEBOOK_1 = "junglebook01";
    static constexpr Id MUSIC_JUNGLEBOOK_2 = "junglebook02";
    static constexpr Id MUSIC_JUNGLEBOOK_3 = "junglebook03";
    static constexpr Id MUSIC_JUNGLEBOOK_4 = "junglebook04";
    static constexpr Id MUSIC_JUNGLEBOOK_5 = "junglebook05";
    static constexpr Id MUSIC_JUNGLEBOOK_6 = "junglebook06";

    // Storyboards, in the level's store when the level shows one
    static constexpr Id MUSIC_WONDERLAND_STORYPANEL = "QVR-AiW-Storypanel";
    static constexpr Id MUSIC_OZ_STORYPANEL = "QVR-WoO-Storypanel";
    static constexpr Id MUSIC_DRACULA_STORYPANEL = "Orbelline-Dracula-Storypanel";
    static constexpr Id MUSIC_PAN_STORYPANEL = "Orbelline-PeterPan-Storypanel";
    static constexpr Id MUSIC_JUNGLEBOOK_STORYPANEL = "Orbelline-JungleBook-Storypanel";

    // The board
    static constexpr Id SFX_MOVE_GEM = "move_gem";
    // The numbers run from 1 without a gap or a leading zero, since matchSound appends the pass as
    // std::to_string writes it: pass 3 asks for SFX_MATCH_LEVEL_3, whose file ends in 03. A ninth
    // step would need its constant, a row in byName and a higher limit in matchSound; with the
    // limit alone raised, pass 9 would find nothing and give an empty view.
    static constexpr Id SFX_MATCH_LEVEL_1 = "SFX24_VnyZK_ConsecutiveMatches_01";
    static constexpr Id SFX_MATCH_LEVEL_2 = "SFX24_VnyZK_ConsecutiveMatches_02";
    static constexpr Id SFX_MATCH_LEVEL_3 = "SFX24_VnyZK_ConsecutiveMatches_03";
    static constexpr Id SFX_MATCH_LEVEL_4 = "SFX24_VnyZK_ConsecutiveMatches_04";
    static constexpr Id SFX_MATCH_LEVEL_5 = "SFX24_VnyZK_ConsecutiveMatches_05";
    static constexpr Id SFX_MATCH_LEVEL_6 = "SFX24_VnyZK_ConsecutiveMatches_06";
    static constexpr Id SFX_MATCH_LEVEL_7 = "SFX24_VnyZK_ConsecutiveMatches_07";
    static constexpr Id SFX_MATCH_LEVEL_8 = "SFX24_VnyZK_ConsecutiveMatches_08";
    static constexpr Id SFX_SPECIAL_GEM = "SFX23_VnyZK_SpecialGems_Op3";
    static constexpr Id SFX_BOMB_GEM = "SFX78_VnyZK_BombGem_Op3";
    static constexpr Id SFX_HYPERSTAR_GEM = "SFX77_VnyZK_HyperstarGem_Op01";
    // A second name for the same file, so a new file for SFX_BOMB_GEM changes this effect too. The
    // constant it borrows has to be declared before it, which binds the order of these lines.
    static constexpr Id SFX_HYPERSTAR_BOMB = SFX_BOMB_GEM;
    static constexpr Id SFX_LINE_CRASH = "SFX81_LineCrash_Op01";
    static constexpr Id SFX_TIME_GEM = "SFX79_HourGlassGem_Op01";
    // Close to SFX_SPECIAL_GEM but not an alias: the files differ in the last character, Op5 here
    // and Op3 there.
    static constexpr Id SFX_MULTIPLY_GEM = "SFX23_VnyZK_SpecialGems_Op5";
    static constexpr Id SFX_DIG_COIN = "SFX22_VnyZK_Coins_V3_Op06";
    static constexpr Id SFX_BRICK = "SFX82_BrickCrash_Op02";
    static constexpr Id SFX_ROCK_CRASH = "SFX83_RockCrash_Op03";
    static constexpr Id SFX_HINT = "SFX25_VnyZK_HintActivates-Op2";
    static constexpr Id SFX_BOUNCING_GEMS = "SFX92_VnyZK_BouncingGems_Op5";
    static constexpr Id SFX_LIGHTNING = "lightning";

    // The course of a level
    static constexpr Id SFX_DISPLAY_MAIN_OBJECTIVE = "SFX95_GameIntroDisplayMainObjective_Op1";
    static constexpr Id SFX_GO = "SFX91_Go_Op07";
    // Takes whatever file SFX_GO has; to make the two sound different, this one needs a literal of
    // its own.
    static constexpr Id SFX_GO2 = SFX_GO;
    static constexpr Id SFX_COUNTDOWN = "countdown_timer";
    static constexpr Id SFX_TIMEUP = "TimeUp";
    static constexpr Id SFX_FILLING_BAR = "SFX31_VnyZK_FillingBonusMeter_Op3";
    // Near in name to SFX_FILLING_BAR above and SFX_GENERIC_BAR_FILL below, yet the three are
    // separate files; mixing them up still compiles and merely plays another sound.
    static constexpr Id SFX_FILL_BONUS_BAR = "SFX30_VnyZK_ActivatingTheBoardEvent_Op1";
    static constexpr Id SFX_OBJECTIVE_COMPLETE = "SFX28_VnyZK_CompleteObjective_Op1";
    static constexpr Id SFX_MAIN_OBJECTIVE_COMPLETE = "SFX94_ObjectiveComplete__V2";
    static constexpr Id SFX_BONUS_INTRO = "SFX90_BonusGameIntro_Op01";
    static constexpr Id SFX_SHATTER_4 = "SFX46_VnyZK_LevelAtoBShatter_Op4";

    // Summaries
    static constexpr Id SFX_TALLYING = "SFX42_VnyZK_TallyingScoreLoop_Op1";
    static constexpr Id SFX_GENERIC_BAR_FILL = "SFX42_VnyZK_TallyingScoreLoop_Op3";
    static constexpr Id SFX_STAR_EARNED = "SFX44_StarEarned_V2_Op1";
    // The constants' numbers do not follow the files': 1 takes the Op3 file and 2 the Op1 file.
    static constexpr Id SFX_MOVING_TEXT_1 = "SFX43_VnyZK_MovingText_Op3";
    static constexpr Id SFX_MOVING_TEXT_2 = "SFX43_VnyZK_MovingText_Op1";
    static constexpr Id SFX_LEVELUP = "SFX45_LevelUp_Op01";
    static constexpr Id SFX_FIREWORKS = "SFX41_VnyZK_Fireworks-V2_FrwrksOnly";
    static constexpr Id SFX_LOSE_LIFE = "SFX96_LoseLife";

    // Menus, popups and buttons
    static constexpr Id SFX_BUTTON_PRESS = "SFX09_VnyZK_PressNextUI_Option05";
    static constexpr Id SFX_POPUP_IN = "SFX17_VnyZK_DialoguePopsUp_Option01";
    static constexpr Id SFX_POPUP_OUT = "popup_out";
    static constexpr Id SFX_OPEN_DOOR = "open_door";
    static constexpr Id SFX_POWERUP_ACTIVATED = "SFX14_PowerUpActivate_V2_Op1";
    static constexpr Id SFX_POWERUP_DEACTIVATED = "SFX15_PowerUpDe-Activate_V2_Op1";
    static constexpr Id SFX_SUCCESSFULL_PURCHASE = "purchase";

    // The shelf and the chapter map
    static constexpr Id SFX_NEXT_BOOK = "SFX08_VnyZK_NextBook_Option05";
    // Borrows from the group above, so that group has to stay ahead of this one.
    static constexpr Id SFX_NEXT_SLIDER = SFX_BUTTON_PRESS;
    static constexpr Id SFX_OPEN_BOOK = "SFX10_VnyZK_PressABook_part1_OpenPagesTurning";
    static constexpr Id SFX_OPEN_BOOK_CHAPTER_REVEAL = "SFX10_VnyZK_PressABook_part2_RevealElements";
    static constexpr Id SFX_PAGE_TURN = "page_turn";
    static constexpr Id SFX_REVEAL_PATH = "reveal_path";
    static constexpr Id SFX_OPEN_NODE = "open_node";

    // Border and garden pick-ups
    static constexpr Id SFX_PICKUP_1 = "pickup_item";
    // Numbered like the match effects, yet byName has no rows for the pick-ups, so code that holds
    // a number has to choose the constant itself.
    static constexpr Id SFX_PICKUP_2 = "pickup_treat";
    static constexpr Id SFX_PICKUP_3 = "pickup_wood";
    static constexpr Id SFX_PICKUP_4 = "pickup_crystal";
    // Shares the coin's file from the board's group, so replacing that file alters both.
    static constexpr Id SFX_PICKUP_5 = SFX_DIG_COIN;

    // Story characters
    static constexpr Id SFX_MUNCHKIN = "munchkin_giggle";
    static constexpr Id SFX_CROW_HITTED = "crow_caw";
    static constexpr Id SFX_KALIDAH = "kalidah_growl";
    static constexpr Id SFX_FLYING_MONKEY = "monkey_screech";
    static constexpr Id SFX_SCARECROW_ATTACKED = "scarecrow_attacked";
    static constexpr Id SFX_CHOP_TREE = "chop_tree";
    static constexpr Id SFX_BALLON_FALL = "balloon_fall";
    static constexpr Id SFX_FULL_TWISTER = "twister";
    static constexpr Id SFX_UMBRELLA_WITCH = "witch_wail";
    // Unlike SFX_GO2, this second constant has a file of its own.
    static constexpr Id SFX_UMBRELLA_WITCH2 = "witch_cackle";
    static constexpr Id SFX_UMBRELLA_WATER = "water_splash";
    static constexpr Id SFX_TEA_POURING = "tea_pouring";
    static constexpr Id SFX_FLAMINGO = "flamingo_putt";
    static constexpr Id SFX_CARD_SOLDIER = "card_soldier";
    static constexpr Id SFX_CAT_SNEEZING = "cat_sneeze";
    static constexpr Id SFX_ANGRY_QUEEN = "angry_queen";
    static constexpr Id SFX_RABBIT_DOOR_OPEN = "rabbit_door";
    static constexpr Id SFX_THROW_CUP = "throw_cup";
    static constexpr Id SFX_CATERPILLAR_SMOKE = "caterpillar_smoke";
    static constexpr Id SFX_MUSHROOM = "mushroom_splash";

    // The file of the constant so named, of the two families that are reached by name: MUSIC_BOOK_ and the opened
    // book's package name, SFX_MATCH_LEVEL_ and the count of a move's matching passes. Empty for a name the table
    // lacks.
    static std::string_view byName(std::string_view constant);

    // The tune of an opened book, such as "package_book_oz". Empty for a package that has none.
    static std::string_view bookMusic(std::string_view package);

    // The effect of a move's first, second, ... matching pass. It stops climbing at the eighth.
    static std::string_view matchSound(int pass);
};
