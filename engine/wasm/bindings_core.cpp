/*
 * Registers the core level, XP, clamping and number-formatting helpers with Embind so that
 * JavaScript can call them, mostly by handing over the C++ function itself.
 */
#include <emscripten/bind.h>

#include <string>

#include "js_area.h"
#include "quillmere/core/clamp.h"
#include "quillmere/core/format.h"
#include "quillmere/core/xp.h"

using namespace quillmere;

EMSCRIPTEN_BINDINGS(core) {
  js::Area core("");
  core.constant("MIN_LEVEL", MIN_LEVEL);
  core.constant("MAX_LEVEL", MAX_LEVEL);
  core.constant("XP_INPUT_MIN", XP_INPUT_MIN);
  core.constant("XP_INPUT_MAX", XP_INPUT_MAX);

  core.function("clampInteger", &clampInteger);

  // The cast makes the result a double, which reaches JavaScript as an ordinary number.
  core.function("xpForLevel", [](double level) { return static_cast<double>(xpForLevel(level)); });
  core.function("levelForXp", &levelForXp);
  core.function("formatInteger", &formatInteger);
  // The lambda fixes the exported signature at a value and a digit count.
  core.function("formatNumber", [](double value, int digits) { return formatNumber(value, digits); });
  core.function("formatSignedGp", &formatSignedGp);
  core.function("formatSignedNumber",
                [](double value, int digits) { return formatSignedNumber(value, digits); });
  core.function("formatDuration", &formatDuration);
}
