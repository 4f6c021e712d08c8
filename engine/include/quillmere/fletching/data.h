#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "quillmere/core/fields.h"
#include "quillmere/woodcutting/data.h"

namespace quillmere::fletching {

struct ValeTotemLog {
  std::string_view id;  // the Woodcutting tree id where the tree exists
  std::string_view name;
  int fletchingLevel = 0;
  double xpPerTotem = 0;
  std::string_view decorationItemName;
  double decorationItemXp = 0;
  int woodcuttingLevel = 0;
  double woodcuttingXpPerLog = 0;
  bool choppableInValley = false;

  static constexpr auto fields() {
    return fieldList(field("id", &ValeTotemLog::id), field("name", &ValeTotemLog::name),
                     field("fletchingLevel", &ValeTotemLog::fletchingLevel),
                     field("xpPerTotem", &ValeTotemLog::xpPerTotem),
                     field("decorationItemName", &ValeTotemLog::decorationItemName),
                     field("decorationItemXp", &ValeTotemLog::decorationItemXp),
                     field("woodcuttingLevel", &ValeTotemLog::woodcuttingLevel),
                     field("woodcuttingXpPerLog", &ValeTotemLog::woodcuttingXpPerLog),
                     field("choppableInValley", &ValeTotemLog::choppableInValley));
  }
};

// The fixed oak to redwood order every view shows.
inline constexpr std::array VALE_TOTEM_LOGS = {
    ValeTotemLog{"oak", "Oak logs", 20, 254.8, "Oak shortbow (u)", 16.5, 15, 37.5, true},
    ValeTotemLog{"willow", "Willow logs", 35, 634.4, "Willow shortbow (u)", 33.3, 30, 67.5, true},
    ValeTotemLog{"maple", "Maple logs", 50, 1007.2, "Maple shortbow (u)", 50, 45, 100, true},
    ValeTotemLog{"yew", "Yew logs", 65, 1635.2, "Yew shortbow (u)", 67.5, 60, 175, true},
    ValeTotemLog{"magic", "Magic logs", 80, 3103.6, "Magic shortbow (u)", 83.3, 75, 250, true},
    ValeTotemLog{"redwood", "Redwood logs", 90, 3787.2, "Hiking staff", 10.5, 90, 380, false},
};

constexpr const ValeTotemLog* findValeTotemLog(std::string_view id) {
  for (const ValeTotemLog& log : VALE_TOTEM_LOGS) {
    if (log.id == id) return &log;
  }
  return nullptr;
}

inline constexpr int LOGS_PER_TOTEM = 5;
inline constexpr int DECORATION_ITEMS_PER_TOTEM = 4;
inline constexpr int TOTEMS_PER_RUN_FULL = 8;
inline constexpr int TOTEMS_PER_RUN_PARTIAL = 5;
inline constexpr int RUN_SECONDS_FULL = 270;
inline constexpr int RUN_SECONDS_FULL_WITH_KNIFE = 250;
inline constexpr int RUN_SECONDS_PARTIAL = 180;
inline constexpr int RUN_SECONDS_PARTIAL_WITH_KNIFE = 160;
inline constexpr int BANKING_SECONDS_PER_RUN = 50;

inline constexpr int VALE_TOTEMS_FLETCHING_REQUIREMENT =
    VALE_TOTEM_LOGS.empty() ? 20 : VALE_TOTEM_LOGS.front().fletchingLevel;

// The logs' Fletching levels in table order, joined by "/".
inline constexpr std::string_view VALE_TOTEMS_UNLOCK_LEVELS_LABEL = "20/35/50/65/80/90";

namespace data_checks {

constexpr bool listsEveryFletchingLevel(std::string_view label) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < VALE_TOTEM_LOGS.size(); ++i) {
    if (i > 0 && (at >= label.size() || label[at++] != '/')) return false;
    const std::size_t start = at;
    int level = 0;
    while (at < label.size() && label[at] >= '0' && label[at] <= '9')
      level = level * 10 + (label[at++] - '0');
    if (at == start || level != VALE_TOTEM_LOGS[i].fletchingLevel) return false;
  }
  return at == label.size();
}

// The chop model reads each choppable log's success values by its tree id.
constexpr bool everyChoppableLogIsATree() {
  for (const ValeTotemLog& log : VALE_TOTEM_LOGS) {
    if (log.choppableInValley && woodcutting::findWoodcuttingTree(log.id) == nullptr) return false;
  }
  return true;
}

// Logs to a target are counted in whole tenths of XP, so a remaining XP that
// is an exact multiple of the XP per log stays exact.
constexpr bool isWholeTenths(double xp) {
  const double tenths = xp * 10;
  const double nearest = static_cast<double>(static_cast<long long>(tenths + 0.5));
  return tenths - nearest < 1e-6 && nearest - tenths < 1e-6;
}

constexpr bool everyXpIsInWholeTenths() {
  for (const ValeTotemLog& log : VALE_TOTEM_LOGS) {
    if (!isWholeTenths(log.xpPerTotem) || !isWholeTenths(log.decorationItemXp)) return false;
  }
  return true;
}

}  // namespace data_checks

static_assert(data_checks::listsEveryFletchingLevel(VALE_TOTEMS_UNLOCK_LEVELS_LABEL));
static_assert(data_checks::everyChoppableLogIsATree());
static_assert(data_checks::everyXpIsInWholeTenths());

// The two ways of supplying logs; the settings store holds the id.
inline constexpr std::string_view SUPPLY_MODE_BANKED = "banked";
inline constexpr std::string_view SUPPLY_MODE_SELF_SUFFICIENT = "selfSufficient";
inline constexpr std::array VALE_TOTEMS_SUPPLY_MODE_IDS = {SUPPLY_MODE_BANKED, SUPPLY_MODE_SELF_SUFFICIENT};

// Defaults of the Fletching settings; the axe defaults to the Woodcutting
// engine's AXE_DEFAULT.
inline constexpr int FLETCHING_LEVEL_DEFAULT = 20;
// The Woodcutting level of self-sufficient runs, where none was given or the
// given one is unreadable.
inline constexpr int FLETCHING_WOODCUTTING_LEVEL_DEFAULT = 75;
inline constexpr int FLETCHING_TARGET_LEVEL_DEFAULT = 90;
inline constexpr std::string_view SUPPLY_MODE_DEFAULT = SUPPLY_MODE_BANKED;
inline constexpr bool LOG_BASKET_DEFAULT = true;
inline constexpr bool FLETCHING_KNIFE_DEFAULT = false;
inline constexpr bool FLETCH_DECORATIONS_DEFAULT = false;

// The date the built-in tables were last checked against the wiki.
inline constexpr std::string_view VALE_TOTEMS_DATA_VERIFIED_DATE = "2026-07-22";

}  // namespace quillmere::fletching
