/*
 * Holds the fixed game data that the calculations read: herbs, potions, mixology recipes and the
 * categories of secondary ingredients. The tables refer to each other by exact lowercase text, a
 * potion naming its herb by id and its secondary by category, so a changed key has to be changed
 * in every table that uses it. Rows are also addressed by position and by pointer elsewhere, which
 * is why the arrays are constant and their order carries meaning.
 */
#include "quillmere/herblore/data.h"

namespace quillmere::herblore {

namespace {
// Short names that keep the colour column of the herb table narrow; the unnamed namespace confines
// them to this source.
constexpr PasteColour M = PasteColour::Mox;
constexpr PasteColour A = PasteColour::Aga;
constexpr PasteColour L = PasteColour::Lye;
}  // namespace

// A row's position is the herb index that herbIndex returns and that FarmValuer uses for its
// arrays. The item ids of each row feed the map in buildClassMap, where a repeated id would
// replace the earlier entry, so they must be unique across all rows. HERB_COUNT has to match the
// number of rows: too many fail to compile, while too few leave blank herbs at the end. The
// display name matters as well, because isHerbLikeName compares against it and takes its first
// word to form the seed name.
const std::array<Herb, HERB_COUNT> HERBS = {{
    {"guam", "Guam leaf", 5291, 199, 249, 91, 3, 2.5, 25, 80, false, M, 10},
    {"marrentill", "Marrentill", 5292, 201, 251, 93, 5, 3.8, 28, 80, false, M, 13},
    {"tarromin", "Tarromin", 5293, 203, 253, 95, 11, 5, 31, 80, false, M, 15},
    {"harralander", "Harralander", 5294, 205, 255, 97, 20, 6.3, 36, 80, false, M, 20},
    {"ranarr", "Ranarr weed", 5295, 207, 257, 99, 25, 7.5, 39, 80, false, L, 26},
    {"toadflax", "Toadflax", 5296, 3049, 2998, 3002, 30, 8, 43, 80, false, L, 32},
    {"irit", "Irit leaf", 5297, 209, 259, 101, 40, 8.8, 46, 80, false, A, 30},
    {"avantoe", "Avantoe", 5298, 211, 261, 103, 48, 10, 50, 80, false, L, 30},
    {"kwuarm", "Kwuarm", 5299, 213, 263, 105, 54, 11.3, 54, 80, false, L, 33},
    {"huasca", "Huasca", 30088, 30094, 30097, 30100, 58, 11.8, 58, 80, true, A, 20},
    {"snapdragon", "Snapdragon", 5300, 3051, 3000, 3004, 59, 11.8, 57, 80, false, L, 40},
    {"cadantine", "Cadantine", 5301, 215, 265, 107, 65, 12.5, 60, 80, false, A, 34},
    {"lantadyme", "Lantadyme", 5302, 2485, 2481, 2483, 67, 13.1, 64, 80, false, A, 40},
    {"dwarf-weed", "Dwarf weed", 5303, 217, 267, 109, 70, 13.8, 67, 80, false, A, 42},
    {"torstol", "Torstol", 5304, 219, 269, 111, 75, 15, 71, 80, false, A, 44},
}};

// Fills in the two flags that are true for every potion, so that a row lists only what differs.
// The values are positional and must follow the member order of Potion; swapping two text columns
// would still compile.
#define QM_POTION(id, name, level, xp, herb, secondary, category, quest, base) \
  Potion { id, name, level, xp, herb, secondary, category, true, quest, true, base }

// Rows run by rising level, and potionsByHerb keeps this order within each herb. It decides ties:
// for cadantine, Super defence gives 150 XP while Bastion potion and Battlemage potion both give
// 155, so bestUnlockedPotion settles on Bastion, the earlier row. A higher level does not imply
// more XP, as toadflax shows with 80 at level 34 and 55 at level 47. Each id equals what
// potionIdFromName makes of the name, and each category is the secondary in lowercase; a new row
// should keep both.
const std::array<Potion, POTION_COUNT> POTIONS = {{
    QM_POTION("attack-potion", "Attack potion", 3, 25, "guam", "Eye of newt", "eye of newt", "", ""),
    QM_POTION("antipoison", "Antipoison", 5, 37.5, "marrentill", "Unicorn horn dust", "unicorn horn dust", "",
              ""),
    QM_POTION("strength-potion", "Strength potion", 12, 50, "tarromin", "Limpwurt root", "limpwurt root", "",
              ""),
    QM_POTION("serum-207", "Serum 207", 15, 50, "tarromin", "Ashes", "ashes", "Shades of Mort'ton", ""),
    QM_POTION("compost-potion", "Compost potion", 22, 60, "harralander", "Volcanic ash", "volcanic ash", "",
              ""),
    QM_POTION("restore-potion", "Restore potion", 22, 62.5, "harralander", "Red spiders' eggs",
              "red spiders' eggs", "", ""),
    QM_POTION("energy-potion", "Energy potion", 26, 67.5, "harralander", "Chocolate dust", "chocolate dust",
              "", ""),
    QM_POTION("defence-potion", "Defence potion", 30, 75, "ranarr", "White berries", "white berries", "", ""),
    QM_POTION("agility-potion", "Agility potion", 34, 80, "toadflax", "Toad's legs", "toad's legs", "", ""),
    QM_POTION("combat-potion", "Combat potion", 36, 84, "harralander", "Goat horn dust", "goat horn dust", "",
              ""),
    QM_POTION("prayer-potion", "Prayer potion", 38, 87.5, "ranarr", "Snape grass", "snape grass", "", ""),
    QM_POTION("super-attack", "Super attack", 45, 100, "irit", "Eye of newt", "eye of newt", "", ""),
    QM_POTION("goblin-potion", "Goblin potion", 47, 55, "toadflax", "Pharmakos berries", "pharmakos berries",
              "Land of the Goblins", ""),
    QM_POTION("superantipoison", "Superantipoison", 48, 106.3, "irit", "Unicorn horn dust",
              "unicorn horn dust", "", ""),
    QM_POTION("fishing-potion", "Fishing potion", 50, 112.5, "avantoe", "Snape grass", "snape grass", "", ""),
    QM_POTION("super-energy", "Super energy", 52, 117.5, "avantoe", "Mort myre fungus", "mort myre fungus",
              "", ""),
    QM_POTION("hunter-potion", "Hunter potion", 53, 120, "avantoe", "Kebbit teeth dust", "kebbit teeth dust",
              "", ""),
    QM_POTION("goading-potion", "Goading potion", 54, 132, "harralander", "Aldarium", "aldarium", "", ""),
    QM_POTION("super-strength", "Super strength", 55, 125, "kwuarm", "Limpwurt root", "limpwurt root", "",
              ""),
    QM_POTION("prayer-regeneration-potion", "Prayer regeneration potion", 58, 132, "huasca", "Aldarium",
              "aldarium", "", ""),
    QM_POTION("weapon-poison", "Weapon poison", 60, 137.5, "kwuarm", "Dragon scale dust", "dragon scale dust",
              "", ""),
    QM_POTION("super-restore", "Super restore", 63, 142.5, "snapdragon", "Red spiders' eggs",
              "red spiders' eggs", "", ""),
    QM_POTION("super-defence", "Super defence", 66, 150, "cadantine", "White berries", "white berries", "",
              ""),
    QM_POTION("antidote-plus", "Antidote+", 68, 155, "toadflax", "Yew roots", "yew roots", "",
              "coconut milk base"),
    QM_POTION("antifire-potion", "Antifire potion", 69, 157.5, "lantadyme", "Dragon scale dust",
              "dragon scale dust", "", ""),
    QM_POTION("ranging-potion", "Ranging potion", 72, 162.5, "dwarf-weed", "Wine of zamorak",
              "wine of zamorak", "", ""),
    QM_POTION("magic-potion", "Magic potion", 76, 172.5, "lantadyme", "Potato cactus", "potato cactus", "",
              ""),
    QM_POTION("zamorak-brew", "Zamorak brew", 78, 175, "torstol", "Jangerberries", "jangerberries", "", ""),
    QM_POTION("antidote-plus-plus", "Antidote++", 79, 177.5, "irit", "Magic roots", "magic roots", "",
              "coconut milk base"),
    QM_POTION("bastion-potion", "Bastion potion", 80, 155, "cadantine", "Wine of zamorak", "wine of zamorak",
              "", "vial of blood base"),
    QM_POTION("battlemage-potion", "Battlemage potion", 80, 155, "cadantine", "Potato cactus",
              "potato cactus", "", "vial of blood base"),
    QM_POTION("saradomin-brew", "Saradomin brew", 81, 180, "toadflax", "Crushed nest", "crushed nest", "",
              ""),
    QM_POTION("surge-potion", "Surge potion", 81, 185, "torstol", "Demonic tallow", "demonic tallow", "", ""),
    QM_POTION("ancient-brew", "Ancient brew", 85, 190, "dwarf-weed", "Nihil dust", "nihil dust", "", ""),
    QM_POTION("menaphite-remedy", "Menaphite remedy", 88, 200, "dwarf-weed", "Lily of the sands",
              "lily of the sands", "", ""),
}};

#undef QM_POTION

// The amounts are in the order mox, aga, lye, and each letter of the code stands for 10 of its
// paste. MMA is thus 20 mox, 10 aga and no lye, and every recipe uses 30 in total. From MMA to MAL
// the last two numbers rise together, in steps of 3 and 25.
const std::array<RewardRecipe, RECIPE_COUNT> REWARD_RECIPES = {{
    {"MMM", "Mammoth-might mix", {30, 0, 0}, 60, 190},
    {"AAA", "Alco-augmentator", {0, 30, 0}, 60, 190},
    {"LLL", "Liplack liquor", {0, 0, 30}, 60, 190},
    {"MMA", "Mystic mana amalgam", {20, 10, 0}, 63, 215},
    {"MML", "Marley's moonlight", {20, 0, 10}, 66, 240},
    {"AAM", "Azure aura mix", {10, 20, 0}, 69, 265},
    {"ALA", "Aqualux amalgam", {0, 20, 10}, 72, 290},
    {"MLL", "Megalite liquid", {10, 0, 20}, 75, 315},
    {"ALL", "Anti-leech lotion", {0, 10, 20}, 78, 340},
    {"MAL", "Mixalot", {10, 10, 10}, 81, 365},
}};

// One entry for each distinct category used in POTIONS, in alphabetical order. Several potions can
// share one, as Goading potion and Prayer regeneration potion do with aldarium. A potion with a
// new category needs an entry here and a larger array size.
const std::array<std::string_view, 25> SECONDARY_CATEGORIES = {
    "aldarium",          "ashes",         "chocolate dust",    "crushed nest",     "demonic tallow",
    "dragon scale dust", "eye of newt",   "goat horn dust",    "jangerberries",    "kebbit teeth dust",
    "lily of the sands", "limpwurt root", "magic roots",       "mort myre fungus", "nihil dust",
    "pharmakos berries", "potato cactus", "red spiders' eggs", "snape grass",      "toad's legs",
    "unicorn horn dust", "volcanic ash",  "white berries",     "wine of zamorak",  "yew roots",
};

}  // namespace quillmere::herblore
