#include <emscripten/bind.h>

#include <string>
#include <vector>

#include "quillmere/core/format.h"
#include "quillmere/core/numbers.h"
#include "quillmere/core/xp.h"

using namespace emscripten;
using namespace quillmere;

EMSCRIPTEN_BINDINGS(core) {
  // Returned lists reach the pages as these; the page wrapper copies them into
  // arrays and frees them.
  register_vector<double>("VectorDouble");
  register_vector<int>("VectorInt");
  register_vector<std::string>("VectorString");

  constant("MAX_LEVEL", MAX_LEVEL);
  function("xpForLevel",
           optional_override([](double level) { return static_cast<double>(xpForLevel(level)); }));
  function("levelForXp", &levelForXp);
  function("experienceTable", optional_override([] {
             const ExperienceTable& table = experienceTable();
             return std::vector<double>(table.begin(), table.end());
           }));
  function("formatInteger", &formatInteger);
  function("formatNumber",
           optional_override([](double value, int digits) { return formatNumber(value, digits); }));
  function("formatSignedGp", &formatSignedGp);
  function("formatSignedNumber",
           optional_override([](double value, int digits) { return formatSignedNumber(value, digits); }));
  function("formatDuration", &formatDuration);
  function("capitalize", optional_override([](const std::string& text) { return capitalize(text); }));
  function("finiteOrZero", &finiteOrZero);
}
