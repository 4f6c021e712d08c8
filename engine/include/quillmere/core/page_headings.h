#pragma once

#include <string_view>

namespace quillmere {

// The heading over the questions that end every tool page.
inline constexpr std::string_view FAQ_HEADING = "Frequently asked questions";

}  // namespace quillmere
