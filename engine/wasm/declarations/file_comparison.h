#pragma once

// Compares a committed declarations file with a fresh generation and names
// each difference by its record and field, so a field added in C++ and not
// written again into the committed file reads as just that.

#include <string>
#include <string_view>
#include <vector>

namespace quillmere::declarations {

// Empty when the texts are equal. `file` names the committed file in the messages.
std::vector<std::string> compareDeclarations(std::string_view fresh, std::string_view committed,
                                             std::string_view file);

}  // namespace quillmere::declarations
