#pragma once

// Each area says, in its own file (areas/<area>_records.cpp), which records
// its bindings hand out or read and which of their texts are table ids; the
// generator runs every area so registered, in the order of their names.

#include <map>
#include <string>

#include "declarations.h"

namespace quillmere::declarations {

using DeclareArea = void (*)(Declarations&);

std::map<std::string, DeclareArea>& registeredAreas();

struct AreaRecords {
  AreaRecords(std::string area, DeclareArea declare) { registeredAreas()[std::move(area)] = declare; }
};

// The ids of a table's records, in table order.
template <typename Table, typename Record, typename Text>
std::vector<std::string> idsOf(const Table& table, Text Record::*id) {
  std::vector<std::string> ids;
  for (const Record& record : table) ids.emplace_back(record.*id);
  return ids;
}

template <typename Table>
std::vector<std::string> textsOf(const Table& table) {
  std::vector<std::string> texts;
  for (const auto& text : table) texts.emplace_back(text);
  return texts;
}

}  // namespace quillmere::declarations
