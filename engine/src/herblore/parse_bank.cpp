#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "item_id_map.h"
#include "js_text.h"
#include "quillmere/herblore/bank.h"

namespace quillmere::herblore {

namespace {

struct Row {
  double id;
  std::string_view name;
  double qty;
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

double decimalValue(std::string_view digits) {
  // Up to 15 digits the integer is exact in a double, as the parse would give.
  std::uint64_t small = 0;
  int count = 0;
  for (char c : digits) {
    if (c == ',') continue;
    small = small * 10 + static_cast<std::uint64_t>(c - '0');
    if (++count > 15) break;
  }
  if (count <= 15) return static_cast<double>(small);
  std::string plain;
  for (char c : digits) {
    if (c != ',') plain += c;
  }
  return plain.empty() ? 0.0 : std::strtod(plain.c_str(), nullptr);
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
  row = {decimalValue(line.substr(0, idEnd)), name, decimalValue(qty)};
  return std::isfinite(row.id) && std::isfinite(row.qty);
}

}  // namespace

ParseResult parseBank(std::string_view text) {
  ParseResult result;
  // Where each id's first row went: an index into items, IGNORED, or
  // HERBISH - index into unrecognizedHerbish. Later rows add to it.
  constexpr int IGNORED = -1;
  constexpr int HERBISH = -2;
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
    if (!firstRow) {
      if (*destination >= 0) {
        result.items[static_cast<std::size_t>(*destination)].qty += row.qty;
      } else if (*destination != IGNORED) {
        result.unrecognizedHerbish[static_cast<std::size_t>(HERBISH - *destination)].qty += row.qty;
      }
      continue;
    }
    // The id decides first: only an unknown id's name is tested (in place),
    // and only the few rows that are kept copy their names.
    const ItemClass* cls = classifyItem(row.id);
    if (cls != nullptr && cls->kind != ItemKind::Ignore) {
      *destination = static_cast<int>(result.items.size());
      result.items.push_back({row.id, std::string(row.name), row.qty, *cls});
    } else if (cls == nullptr && isHerbLikeName(row.name)) {
      *destination = HERBISH - static_cast<int>(result.unrecognizedHerbish.size());
      result.unrecognizedHerbish.push_back({row.id, std::string(row.name), row.qty});
    } else {
      ++result.ignoredCount;
    }
  }
  return result;
}

}  // namespace quillmere::herblore
