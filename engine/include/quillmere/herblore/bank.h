#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quillmere/core/fields.h"

namespace quillmere::herblore {

enum class ItemKind { Seed, Grimy, Clean, Unf, Mox, Aga, Lye, Ignore };

struct ItemClass {
  ItemKind kind = ItemKind::Ignore;
  std::string_view herbId;  // empty for the paste and "ignore" kinds

  static constexpr auto fields() {
    return fieldList(field("kind", &ItemClass::kind),
                     field<ItemClass>("herbId", [](const ItemClass& r) { return onlyWhenSet(r.herbId); }));
  }
};

struct BankItem {
  double id = 0;
  std::string name;
  double qty = 0;
  ItemClass cls;

  static constexpr auto fields() {
    return fieldList(field("id", &BankItem::id), field("name", &BankItem::name), field("qty", &BankItem::qty),
                     field("cls", &BankItem::cls));
  }
};

struct HerbishItem {
  double id = 0;
  std::string name;
  double qty = 0;

  static constexpr auto fields() {
    return fieldList(field("id", &HerbishItem::id), field("name", &HerbishItem::name),
                     field("qty", &HerbishItem::qty));
  }
};

// A potion secondary found in the bank, named as the potion table writes it.
struct SecondaryCount {
  std::string name;
  double qty = 0;

  static constexpr auto fields() {
    return entryList(field("name", &SecondaryCount::name), field("qty", &SecondaryCount::qty));
  }
};
using SecondaryCounts = std::vector<SecondaryCount>;

// The largest stack the game holds; a bank row's quantity above it counts as it.
inline constexpr double BANK_STACK_MAX = 2147483647;

struct ParseResult {
  std::vector<BankItem> items;
  std::vector<HerbishItem> unrecognizedHerbish;
  // Their rows are still counted as ignored: only the limited allocation reads them.
  SecondaryCounts secondaries;
  int ignoredCount = 0;
  int skippedCount = 0;
  // Rows whose quantity, or whose id's summed quantity, went past BANK_STACK_MAX.
  int cappedCount = 0;

  static constexpr auto fields() {
    return fieldList(
        field("items", &ParseResult::items), field("unrecognizedHerbish", &ParseResult::unrecognizedHerbish),
        field("secondaries", &ParseResult::secondaries), field("ignoredCount", &ParseResult::ignoredCount),
        field("skippedCount", &ParseResult::skippedCount), field("cappedCount", &ParseResult::cappedCount));
  }
};

std::string_view itemKindKey(ItemKind kind);  // "seed", "grimy", ... "ignore"
inline std::string_view enumKey(ItemKind kind) { return itemKindKey(kind); }

// The item classification map; nullptr for an unknown id.
const ItemClass* classifyItem(double itemId);

// Only asked for unknown ids: grimy/unfinished forms, herb names and
// "<first word of a herb name> seed".
bool isHerbLikeName(std::string_view name);

// The potion table's spelling of a secondary named case-insensitively; empty
// when no potion uses it.
std::string_view matchSecondary(std::string_view name);

// The bank's count of a secondary named as the potion table writes it; 0 when absent.
double ownedCount(const SecondaryCounts& secondaries, std::string_view secondary);

// Rows of "id name quantity"; everything else is skipped and counted. A
// quantity, however long, counts as at most BANK_STACK_MAX.
ParseResult parseBank(std::string_view text);

}  // namespace quillmere::herblore
