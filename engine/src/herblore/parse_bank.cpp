#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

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
  std::size_t qtyBegin = line.size();
  while (qtyBegin > 0 && js_text::whitespaceBefore(line, qtyBegin) == 0) --qtyBegin;
  const std::string_view qty = line.substr(qtyBegin);
  if (qty.empty() || qty.find_first_not_of("0123456789,") != std::string_view::npos) return false;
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
  struct Entry {
    double id;
    std::string name;
    double qty;
  };
  std::vector<Entry> entries;
  std::map<double, std::size_t> positionById;

  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = js_text::trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty()) continue;
    Row row{};
    if (!readRow(line, row)) {
      ++result.skippedCount;
      continue;
    }
    const auto [found, inserted] = positionById.try_emplace(row.id, entries.size());
    if (inserted) {
      entries.push_back({row.id, std::string(row.name), row.qty});
    } else {
      entries[found->second].qty += row.qty;
    }
  }

  for (Entry& entry : entries) {
    const ItemClass* cls = classifyItem(entry.id);
    if (cls != nullptr && cls->kind != ItemKind::Ignore) {
      result.items.push_back({entry.id, std::move(entry.name), entry.qty, *cls});
    } else if (cls == nullptr && isHerbLikeName(entry.name)) {
      result.unrecognizedHerbish.push_back({entry.id, std::move(entry.name), entry.qty});
    } else {
      ++result.ignoredCount;
    }
  }
  return result;
}

}  // namespace quillmere::herblore
