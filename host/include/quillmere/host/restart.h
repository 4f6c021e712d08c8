#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere::host {

// The text value of `key` in an XML property list, if present.
std::optional<std::string> plistString(std::string_view plist, std::string_view key);

// The program a restart starts: inside an application bundle
// (".../Contents/MacOS/<exe>") the bundle's current `CFBundleExecutable`,
// otherwise the running executable itself.
std::filesystem::path programToStart(const std::filesystem::path& runningExecutable);

std::filesystem::path currentExecutable();

// Starts the program detached with the given arguments (without the program
// name). False when it could not be started.
bool startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments);

}  // namespace quillmere::host
