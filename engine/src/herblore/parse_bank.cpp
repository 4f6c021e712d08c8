#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "item_id_map.h"
#include "js_text.h"
#include "quillmere/herblore/bank.h"
#include "quillmere/herblore/data.h"

namespace quillmere::herblore {

namespace {

struct Row {
  double id;
  std::string_view name;
  double qty;
  bool capped;  // the quantity read more than BANK_STACK_MAX
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The next line feed at or after `at`, else the end. Eight bytes at a time:
// bank lines are short, and WebAssembly's memchr costs more per call than it
// saves on them.
std::size_t lineEnd(std::string_view text, std::size_t at) {
  constexpr std::uint64_t ONES = 0x0101010101010101u;
  constexpr std::uint64_t HIGHS = 0x8080808080808080u;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, 8);
    const std::uint64_t x = word ^ (ONES * '\n');
    if (((x - ONES) & ~x & HIGHS) != 0) break;  // some byte of x is zero
  }
  while (at < text.size() && text[at] != '\n') ++at;
  return at;
}

// The double nearest to a whole number written in decimal digits and commas,
// ties to even: what the parse of the number would give, for any length.
double decimalValue(std::string_view digits) {
  // Up to 15 digits the integer is exact in a double.
  std::uint64_t small = 0;
  int count = 0;
  for (char c : digits) {
    if (c == ',') continue;
    small = small * 10 + static_cast<std::uint64_t>(c - '0');
    if (++count > 15) break;
  }
  if (count <= 15) return static_cast<double>(small);
  // Base 2^32, least significant first; past 1,024 bits nothing but
  // infinity can come of it.
  std::vector<std::uint32_t> limbs;
  for (char c : digits) {
    if (c == ',') continue;
    auto carry = static_cast<std::uint64_t>(c - '0');
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t product = limb * std::uint64_t{10} + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry > 0) limbs.push_back(static_cast<std::uint32_t>(carry));
    if (limbs.size() > 33) return HUGE_VAL;
  }
  if (limbs.size() <= 2) {
    std::uint64_t value = 0;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) value = value << 32 | *limb;
    return static_cast<double>(value);
  }
  // The leading 64 bits, the lowest of them set when any bit below is: the
  // conversion to 53 bits then rounds as the whole number would.
  const int shift = 32 - std::countl_zero(limbs.back());
  const std::size_t top = limbs.size() - 1;
  std::uint64_t leading = std::uint64_t{limbs[top]} << (64 - shift) | std::uint64_t{limbs[top - 1]}
                                                                          << (32 - shift);
  if (shift < 32) leading |= limbs[top - 2] >> shift;
  const std::uint32_t belowMask = shift < 32 ? (std::uint32_t{1} << shift) - 1 : ~std::uint32_t{0};
  bool below = (limbs[top - 2] & belowMask) != 0;
  for (std::size_t i = 0; i + 2 < top; ++i) below = below || limbs[i] != 0;
  if (below) leading |= 1;
  return std::ldexp(static_cast<double>(leading), static_cast<int>(32 * (top - 2)) + shift);
}

// The quantity of digits and commas, BANK_STACK_MAX at most; whether it was more.
std::pair<double, bool> stackQuantity(std::string_view digits) {
  constexpr auto MAX = static_cast<std::uint64_t>(BANK_STACK_MAX);
  std::uint64_t value = 0;
  for (char c : digits) {
    if (c == ',') continue;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > MAX) return {BANK_STACK_MAX, true};
  }
  return {static_cast<double>(value), false};
}

// Adds a row's quantity to its item's, keeping the sum a stack the game holds.
bool addCapped(double& qty, double more) {
  qty += more;
  if (!(qty > BANK_STACK_MAX)) return false;
  qty = BANK_STACK_MAX;
  return true;
}

// The whole line must read: digits, white space, a name (as short as
// possible, no line terminators), white space, digits and commas.
bool readRow(std::string_view line, Row& row) {
  std::size_t idEnd = 0;
  while (idEnd < line.size() && isDigit(line[idEnd])) ++idEnd;
  if (idEnd == 0 || js_text::whitespaceAt(line, idEnd) == 0) return false;

  std::size_t nameBegin = idEnd;
  std::size_t gapChars = 0;
  while (std::size_t length = js_text::whitespaceAt(line, nameBegin)) {
    nameBegin += length;
    ++gapChars;
  }
  // The quantity is the last run of non-white-space, all digits and commas.
  std::size_t qtyBegin = line.size();
  while (qtyBegin > 0 && (isDigit(line[qtyBegin - 1]) || line[qtyBegin - 1] == ',')) --qtyBegin;
  if (qtyBegin == line.size() || js_text::whitespaceBefore(line, qtyBegin) == 0) return false;
  const std::string_view qty = line.substr(qtyBegin);
  std::size_t nameEnd = qtyBegin;
  while (std::size_t length = js_text::whitespaceBefore(line, nameEnd)) nameEnd -= length;

  std::string_view name;
  if (nameEnd > idEnd) {
    name = line.substr(nameBegin, nameEnd - nameBegin);
    if (js_text::hasLineTerminator(name)) return false;
  } else if (gapChars < 2) {
    return false;  // one gap only: the empty name needs two white-space characters
  }
  const auto [quantity, capped] = stackQuantity(qty);
  row = {decimalValue(line.substr(0, idEnd)), name, quantity, capped};
  return std::isfinite(row.id);
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}

// Most ignored rows are rejected on their name's length and first letter
// alone, so the name check costs the parse little.
struct SecondaryNames {
  static constexpr std::size_t MAX_LENGTH = 64;
  std::array<std::string_view, POTION_COUNT> names{};
  std::size_t count = 0;
  std::array<std::uint32_t, MAX_LENGTH> firstLetters{};  // by length: bit c & 31 of each first letter c

  static std::uint32_t letterBit(char c) { return std::uint32_t{1} << (lowerAscii(c) & 31); }

  SecondaryNames() {
    for (const Potion& potion : POTIONS) {
      bool seen = false;
      for (std::size_t i = 0; i < count; ++i) seen = seen || equalsIgnoringCase(names[i], potion.secondary);
      if (seen || potion.secondary.empty() || potion.secondary.size() >= MAX_LENGTH) continue;
      names[count++] = potion.secondary;
      firstLetters[potion.secondary.size()] |= letterBit(potion.secondary[0]);
    }
  }

  bool mayHold(std::string_view name) const {
    return !name.empty() && name.size() < MAX_LENGTH && (firstLetters[name.size()] & letterBit(name[0])) != 0;
  }
};

const SecondaryNames& secondaryNames() {
  static const SecondaryNames table;
  return table;
}

}  // namespace

std::string_view matchSecondary(std::string_view name) {
  const SecondaryNames& table = secondaryNames();
  if (!table.mayHold(name)) return {};
  for (std::size_t i = 0; i < table.count; ++i) {
    if (equalsIgnoringCase(name, table.names[i])) return table.names[i];
  }
  return {};
}

double ownedCount(const SecondaryCounts& secondaries, std::string_view secondary) {
  for (const SecondaryCount& count : secondaries) {
    if (count.name == secondary) return count.qty;
  }
  return 0;
}

ParseResult parseBank(std::string_view text) {
  ParseResult result;
  // Where each id's first row went: an index into items, IGNORED,
  // HERBISH - 2 * index into unrecognizedHerbish or SECONDARY - 2 * index
  // into secondaries. Later rows add to it.
  constexpr int IGNORED = -1;
  constexpr int HERBISH = -2;
  constexpr int SECONDARY = -3;
  ItemIdMap destinations;

  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = lineEnd(text, start);
    const std::string_view line = js_text::trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty()) continue;
    Row row{};
    if (!readRow(line, row)) {
      ++result.skippedCount;
      continue;
    }
    const auto [destination, firstRow] = destinations.tryAdd(row.id, IGNORED);
    bool capped = row.capped;
    if (!firstRow) {
      if (*destination >= 0) {
        capped = addCapped(result.items[static_cast<std::size_t>(*destination)].qty, row.qty) || capped;
      } else if (*destination != IGNORED && (HERBISH - *destination) % 2 == 0) {
        const auto index = static_cast<std::size_t>((HERBISH - *destination) / 2);
        capped = addCapped(result.unrecognizedHerbish[index].qty, row.qty) || capped;
      } else if (*destination != IGNORED) {
        // A secondary's count may pass one stack: noted and unnoted ids share its name.
        result.secondaries[static_cast<std::size_t>((SECONDARY - *destination) / 2)].qty += row.qty;
      }
      // Only what the figures read is told; an ignored row's quantity is not.
      if (capped && *destination != IGNORED) ++result.cappedCount;
      continue;
    }
    // The id decides first: only an unknown id's name is tested (in place),
    // and only the few rows that are kept copy their names.
    const ItemClass* cls = classifyItem(row.id);
    if (cls != nullptr && cls->kind != ItemKind::Ignore) {
      *destination = static_cast<int>(result.items.size());
      result.items.push_back({row.id, std::string(row.name), row.qty, *cls});
    } else if (cls == nullptr && isHerbLikeName(row.name)) {
      *destination = HERBISH - 2 * static_cast<int>(result.unrecognizedHerbish.size());
      result.unrecognizedHerbish.push_back({row.id, std::string(row.name), row.qty});
    } else {
      ++result.ignoredCount;
      if (const std::string_view secondary = matchSecondary(row.name); !secondary.empty()) {
        // Two ids can carry one name (noted and unnoted): one count per name.
        std::size_t index = 0;
        while (index < result.secondaries.size() && result.secondaries[index].name != secondary) ++index;
        if (index == result.secondaries.size()) result.secondaries.push_back({std::string(secondary), 0});
        result.secondaries[index].qty += row.qty;
        *destination = SECONDARY - 2 * static_cast<int>(index);
      }
    }
    if (capped && *destination != IGNORED) ++result.cappedCount;
  }
  return result;
}

}  // namespace quillmere::herblore
