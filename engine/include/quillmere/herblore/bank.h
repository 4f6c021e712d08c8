#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillmere::herblore {

enum class ItemKind { Seed, Grimy, Clean, Unf, Mox, Aga, Lye, Ignore };

struct ItemClass {
  ItemKind kind = ItemKind::Ignore;
  std::string_view herbId;  // empty for the paste and "ignore" kinds
};

struct BankItem {
  double id = 0;
  std::string name;
  double qty = 0;
  ItemClass cls;
};

struct HerbishItem {
  double id = 0;
  std::string name;
  double qty = 0;
};

struct ParseResult {
  std::vector<BankItem> items;
  std::vector<HerbishItem> unrecognizedHerbish;
  int ignoredCount = 0;
  int skippedCount = 0;
};

std::string_view itemKindKey(ItemKind kind);  // "seed", "grimy", ... "ignore"

// The item classification map; nullptr for an unknown id.
const ItemClass* classifyItem(double itemId);

// Only asked for unknown ids: grimy/unfinished forms, herb names and
// "<first word of a herb name> seed".
bool isHerbLikeName(std::string_view name);

// Rows of "id name quantity"; everything else is skipped and counted.
ParseResult parseBank(std::string_view text);

}  // namespace quillmere::herblore
