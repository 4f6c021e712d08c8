#pragma once

#include <ostream>

#include "quillmere/core/json_writer.h"

namespace quillmere::cli {

// A subcommand's output: the record as the pages receive it with --json,
// otherwise laid out by `print(out, record)`. Returns the exit status.
template <typename Record, typename Print>
int writeRecord(std::ostream& out, bool json, const Record& record, Print print) {
  if (json) {
    out << toJson(record) << "\n";
  } else {
    print(out, record);
  }
  return 0;
}

}  // namespace quillmere::cli
