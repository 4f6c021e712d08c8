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

  // Names come as C strings and are measured and joined out of line, in one
  // place: each of the 200-odd registrations runs once, at start-up, so its
  // inline code is only bytes for the pages to download.
  template <typename T>
  void constant(const char* name, const T& value) {
    key(name);
    writeJson(constants_, value);
  }

  template <typename Function>
  void function(const char* name, Function function) {
    if constexpr (std::is_pointer_v<Function>) {
      emscripten::function(qualified(name), function);
    } else {
      emscripten::function(qualified(name), emscripten::optional_override(function));
    }
  }

 private:
  [[gnu::noinline]] void key(const char* name) { constants_.key(name); }
  [[gnu::noinline]] const char* qualified(const char* name) {
    qualified_ = prefix_ + name;
    return qualified_.c_str();
  }

  std::string prefix_;
  std::string qualified_;
  JsonWriter constants_{NonFiniteNumbers::Overflow};
};

}  // namespace quillmere::js
