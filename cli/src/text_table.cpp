/*
 * Prints a text table in two passes: the first finds the widest cell of each column, the second
 * sends the header and the rows through one shared line builder.
 */
#include "text_table.h"

#include <algorithm>

namespace quillmere::cli {

std::size_t displayWidth(const std::string& text) {
  // In UTF-8 each byte after a character's first looks like 10xxxxxx, so leaving those out counts
  // "—" (three bytes) as one.
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void TextTable::print(std::ostream& out) const {
  std::vector<std::size_t> widths;
  for (const Column& column : columns_) widths.push_back(displayWidth(column.header));
  for (const auto& row : rows_) {
    // Cells beyond the last column are ignored, here and when printing.
    for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i) {
      widths[i] = std::max(widths[i], displayWidth(row[i]));
    }
  }

  const auto printLine = [&](const auto& cellAt) {
    std::string line;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const std::string cell = cellAt(i);
      // Cannot wrap below zero: the first pass measured this same cell.
      const std::string padding(widths[i] - displayWidth(cell), ' ');
      if (i > 0) line += "  ";
      line += columns_[i].align == Align::Right ? padding + cell : cell + padding;
    }
    // On a line of spaces alone, npos + 1 wraps to 0 and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << "\n";
  };
  printLine([&](std::size_t i) { return columns_[i].header; });
  for (const auto& row : rows_) {
    printLine([&](std::size_t i) { return i < row.size() ? row[i] : std::string(); });
  }
}

}  // namespace quillmere::cli
