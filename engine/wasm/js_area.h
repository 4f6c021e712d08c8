#pragma once

// One area of the engine under its own member of the engine object: the area
// "woodcutting" binds engine.woodcutting.calculateLogsToLevelPlan; the core
// area, named "", binds at the top. Functions are bound as "<area>.<name>"
// and the constants as one JSON text, "<area>.$constants"; areas.js gathers
// both into the member before the module is handed out.

#include <emscripten/bind.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "quillmere/core/json_writer.h"

namespace quillmere::js {

class Area {
 public:
  explicit Area(std::string_view name) : prefix_(name.empty() ? "" : std::string(name) + ".") {
    constants_.beginObject();
  }
  Area(const Area&) = delete;
  Area& operator=(const Area&) = delete;

  // The constants are bound when the area's bindings block ends.
  ~Area() {
    constants_.endObject();
    emscripten::constant((prefix_ + "$constants").c_str(), constants_.take());
  }

  template <typename T>
  void constant(std::string_view name, const T& value) {
    constants_.key(name);
    writeJson(constants_, value);
  }

  template <typename Function>
  void function(std::string_view name, Function function) {
    const std::string qualified = prefix_ + std::string(name);
    if constexpr (std::is_pointer_v<Function>) {
      emscripten::function(qualified.c_str(), function);
    } else {
      emscripten::function(qualified.c_str(), emscripten::optional_override(function));
    }
  }

 private:
  std::string prefix_;
  JsonWriter constants_{NonFiniteNumbers::Overflow};
};

}  // namespace quillmere::js
