#include "js_values.h"

#include <emscripten/emscripten.h>

// The reviver is areas.js's, so nothing new appears on the engine object.
EM_JS(emscripten::EM_VAL, quillmere_parse_json_reviving_nan, (emscripten::EM_VAL text),
      { return Emval.toHandle(JSON.parse(Emval.toValue(text), reviveNaN)); });

namespace quillmere::js {

std::string longTextOf(const val& text, std::size_t units) {
  static const val encoder = val::global("TextEncoder").new_();
  // UTF-8 takes at most three bytes per UTF-16 code unit.
  std::string bytes(units * 3, '\0');
  const val into(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<unsigned char*>(bytes.data())));
  bytes.resize(encoder.call<val>("encodeInto", text, into)["written"].as<std::size_t>());
  return bytes;
}

val parseJson(std::string_view text, bool revivingNaN) {
  static const val decoder = val::global("TextDecoder").new_();
  static const val json = val::global("JSON");
  // This view aliases the module's memory and can go stale if that memory grows, so it is decoded
  // into a JavaScript string straight away.
  const val bytes(
      emscripten::typed_memory_view(text.size(), reinterpret_cast<const unsigned char*>(text.data())));
  const val decoded = decoder.call<val>("decode", bytes);
  if (!revivingNaN) return json.call<val>("parse", decoded);
  return val::take_ownership(quillmere_parse_json_reviving_nan(decoded.as_handle()));
}

}  // namespace quillmere::js
