/*
 * Holds the fixed tables and small value types the herblore calculations work from. Records refer
 * to each other by text id, not by pointer: a potion's herbId leads to its herb through findHerb,
 * and potionsByHerb goes the other way. Each struct's fields() pairs a key with a member or a
 * converting lambda, while the enumKey and enumFromKey overloads do the same job for enum values.
 * The compost tier's numeric value also ties it to three parallel arrays, so their order must stay
 * in step.
 */
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "quillmere/core/fields.h"

namespace quillmere::herblore {

enum class PasteColour { Mox, Aga, Lye };

struct PasteAmounts {
  double mox = 0;
  double aga = 0;
  double lye = 0;

  // Returns a reference into this object, so amounts[colour] += x changes the member. Lye is the
  // fall-through case: a colour added to the enum would silently share lye's slot until it gets
  // its own branch here and in the const overload.
  double& operator[](PasteColour colour) {
    return colour == PasteColour::Mox ? mox : colour == PasteColour::Aga ? aga : lye;
  }
  double operator[](PasteColour colour) const {
    return colour == PasteColour::Mox ? mox : colour == PasteColour::Aga ? aga : lye;
  }

  static constexpr auto fields() {
    return fieldList(field("mox", &PasteAmounts::mox), field("aga", &PasteAmounts::aga),
                     field("lye", &PasteAmounts::lye));
  }
};

// The text members are views that own nothing, so the characters behind them must outlive the
// record. The numbers have no default values, and positional initialisers depend on the member
// order.
struct Herb {
  std::string_view id;
  std::string_view name;
  int seedId;
  int grimyId;
  int cleanId;
  int unfPotionId;
  int cleanLevel;
  double cleanXp;
  int ctsLow;
  int ctsHigh;
  bool ctsLowApprox;
  PasteColour paste;
  int pastePerHerb;

  static constexpr auto fields() {
    return fieldList(field("id", &Herb::id), field("name", &Herb::name), field("seedId", &Herb::seedId),
                     field("grimyId", &Herb::grimyId), field("cleanId", &Herb::cleanId),
                     field("unfPotionId", &Herb::unfPotionId), field("cleanLevel", &Herb::cleanLevel),
                     field("cleanXp", &Herb::cleanXp), field("ctsLow", &Herb::ctsLow),
                     field("ctsHigh", &Herb::ctsHigh),
                     field<Herb>("ctsLowApprox", [](const Herb& r) { return onlyWhenTrue(r.ctsLowApprox); }),
                     field("paste", &Herb::paste), field("pastePerHerb", &Herb::pastePerHerb));
  }
};

struct Potion {
  std::string_view id;
  std::string_view name;
  int level;
  double xp;
  std::string_view herbId;
  std::string_view secondary;
  std::string_view secondaryCategory;
  bool members;
  std::string_view questLocked;  // empty: no quest needed
  bool allocationEligible;
  std::string_view baseNote;  // empty: a vial of water

  // The two optional texts take different routes when empty: questLocked goes through
  // nullWhenEmpty, baseNote through onlyWhenSet. A plain member pointer would pass on the empty
  // string itself.
  static constexpr auto fields() {
    return fieldList(
        field("id", &Potion::id), field("name", &Potion::name), field("level", &Potion::level),
        field("xp", &Potion::xp), field("herbId", &Potion::herbId), field("secondary", &Potion::secondary),
        field("secondaryCategory", &Potion::secondaryCategory), field("members", &Potion::members),
        field<Potion>("questLocked", [](const Potion& r) { return nullWhenEmpty(r.questLocked); }),
        field("allocationEligible", &Potion::allocationEligible),
        field<Potion>("baseNote", [](const Potion& r) { return onlyWhenSet(r.baseNote); }));
  }
};

struct RewardRecipe {
  std::string_view id;
  std::string_view name;
  PasteAmounts cost;
  int level;
  double xp;

  static constexpr auto fields() {
    return fieldList(field("id", &RewardRecipe::id), field("name", &RewardRecipe::name),
                     field("cost", &RewardRecipe::cost), field("level", &RewardRecipe::level),
                     field("xp", &RewardRecipe::xp));
  }
};

// The order matters: a tier's value is its position in COMPOST_TIERS, COMPOST_LABELS and
// COMPOST_LIVES. Supercompost is 2, giving "supercompost", "Supercompost" and 5 lives. A new tier
// needs an entry at the same position in all three.
enum class CompostTier { None, Compost, Supercompost, Ultracompost, Bottomless };

struct FarmingSetup {
  double farmingLevel = 99;
  CompostTier compost = CompostTier::Ultracompost;
  bool magicSecateurs = true;

  static constexpr auto fields() {
    return fieldList(field("farmingLevel", &FarmingSetup::farmingLevel),
                     field("compost", &FarmingSetup::compost),
                     field("magicSecateurs", &FarmingSetup::magicSecateurs));
  }
};

// These counts are part of the array types below, so a definition with more rows fails to compile,
// but one with fewer leaves blank rows at the end without an error.
inline constexpr std::size_t HERB_COUNT = 15;
inline constexpr std::size_t POTION_COUNT = 35;
inline constexpr std::size_t RECIPE_COUNT = 10;

// Positions here are not interchangeable with those in DROP_HERB_IDS, which has 14 entries against
// 15.
extern const std::array<Herb, HERB_COUNT> HERBS;
extern const std::array<Potion, POTION_COUNT> POTIONS;
extern const std::array<RewardRecipe, RECIPE_COUNT> REWARD_RECIPES;
extern const std::array<std::string_view, 25> SECONDARY_CATEGORIES;

inline constexpr std::array<std::string_view, 5> COMPOST_TIERS = {"none", "compost", "supercompost",
                                                                  "ultracompost", "bottomless"};
inline constexpr std::array<std::string_view, 5> COMPOST_LABELS = {"No compost", "Compost", "Supercompost",
                                                                   "Ultracompost", "Bottomless (ultra)"};
// Bottomless repeats ultracompost's 6 lives.
inline constexpr std::array<int, 5> COMPOST_LIVES = {3, 4, 5, 6, 6};

// The lock note in labels.h spells this number out, and a static_assert there stops the build if
// the two part. SPEEDUP_XP_PER_POTION is tied to its label the same way.
inline constexpr int MIXOLOGY_MIN_LEVEL = 60;
inline constexpr int PASTE_ITEM_ID_MOX = 30005;
inline constexpr int PASTE_ITEM_ID_AGA = 30007;
inline constexpr int PASTE_ITEM_ID_LYE = 30009;
inline constexpr double REFINING_XP_PER_HERB = 6;
inline constexpr double SPEEDUP_XP_PER_POTION = 14;

// The Monster XP page's kill rate: its default and the top of its box.
inline constexpr int KILLS_PER_HOUR_DEFAULT = 250;
inline constexpr int KILLS_PER_HOUR_MIN = 0;
inline constexpr int KILLS_PER_HOUR_MAX = 10000;

std::string_view pasteColourKey(PasteColour colour);  // "mox", "aga", "lye"
std::string_view compostTierKey(CompostTier tier);
// Unknown keys fall back to the default tier, ultracompost.
CompostTier compostTierFromKey(std::string_view key);

// The keys by which records name these values (quillmere/core/json_writer.h).
inline std::string_view enumKey(PasteColour colour) { return pasteColourKey(colour); }
inline std::string_view enumKey(CompostTier tier) { return compostTierKey(tier); }
// The unnamed second argument only selects the overload by type. Its value is ignored, so an
// unknown key gives ultracompost even when the caller passes another tier.
inline CompostTier enumFromKey(std::string_view key, CompostTier) { return compostTierFromKey(key); }

// HERB_BY_ID: nullptr for an unknown id.
const Herb* findHerb(std::string_view herbId);
// Position in HERBS, or -1.
int herbIndex(std::string_view herbId);
const Potion* findPotion(std::string_view potionId);
// POTIONS_BY_HERB: the herb's potions in table order; empty for an unknown id.
std::span<const Potion* const> potionsByHerb(std::string_view herbId);

// Lower case, "+" as " plus ", other runs of non-alphanumerics as "-".
std::string potionIdFromName(std::string_view name);

}  // namespace quillmere::herblore
