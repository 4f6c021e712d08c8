// The bank export text a player pastes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "quillmere/herblore/bank.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const quillmere::herblore::ParseResult result = quillmere::herblore::parseBank(text);
  // Every line is skipped or read; each distinct item of a read line lands
  // in exactly one of the three groups.
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  const std::size_t counted = result.items.size() + result.unrecognizedHerbish.size() +
                              static_cast<std::size_t>(result.ignoredCount) +
                              static_cast<std::size_t>(result.skippedCount);
  if (result.ignoredCount < 0 || result.skippedCount < 0 || counted > lines) __builtin_trap();
  // No item holds more than one stack, and only read lines are capped.
  for (const auto& item : result.items) {
    if (!(item.qty >= 0 && item.qty <= quillmere::herblore::BANK_STACK_MAX)) __builtin_trap();
  }
  if (result.cappedCount < 0 || static_cast<std::size_t>(result.cappedCount) > lines) __builtin_trap();
  return 0;
}
