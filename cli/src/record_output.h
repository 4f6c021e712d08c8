#pragma once

#include <ostream>
#include <string_view>

#include "quillmere/core/json_writer.h"
#include "quillmere/core/utf8.h"

namespace quillmere::cli {

// One line of JSON. Texts from the user's files pass through unchecked, and
// JSON must be UTF-8: invalid bytes become U+FFFD.
inline void writeJsonLine(std::ostream& out, std::string_view json) { out << repairUtf8(json) << "\n"; }

// A subcommand's output: the record as the pages receive it with --json,
// otherwise laid out by `print(out, record)`. Returns the exit status.
template <typename Record, typename Print>
int writeRecord(std::ostream& out, bool json, const Record& record, Print print) {
  if (json) {
    writeJsonLine(out, toJson(record));
  } else {
    print(out, record);
  }
  return 0;
}

}  // namespace quillmere::cli
