#pragma once

#include <nlohmann/json.hpp>

#include "quillmere/woodcutting/gather_time.h"
#include "quillmere/woodcutting/logs_to_level.h"

namespace quillmere::cli {

using woodcutting::GatherTimePlan;
using woodcutting::LogsToLevelPlan;

// The plans in the shape the pages receive them from the WebAssembly engine.
nlohmann::ordered_json toJson(const LogsToLevelPlan& plan);
nlohmann::ordered_json toJson(const GatherTimePlan& plan);

}  // namespace quillmere::cli
