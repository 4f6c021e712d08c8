#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quillmere::cli {

enum class Align { Left, Right };

struct Column {
  std::string header;
  Align align = Align::Right;
};

// A plain-text table: columns padded to their widest cell (counted in
// characters, not bytes, so "—" and "·" take one place), two spaces apart,
// trailing spaces trimmed.
class TextTable {
 public:
  explicit TextTable(std::vector<Column> columns) : columns_(std::move(columns)) {}

  // Missing trailing cells print as empty.
  void addRow(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }

  void print(std::ostream& out) const;

 private:
  std::vector<Column> columns_;
  std::vector<std::vector<std::string>> rows_;
};

// The number of characters of a UTF-8 text.
std::size_t displayWidth(const std::string& text);

}  // namespace quillmere::cli
