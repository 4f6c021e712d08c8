/*
 * Finds the program to start for a restart and spawns it. currentExecutable() gives the running
 * path, programToStart() turns a path inside a macOS bundle into the one its Info.plist names, and
 * startProgram() launches a program with the given arguments. Failures show as an empty path, an
 * empty optional, the path that was passed in, or false.
 */
#include "quillmere/host/restart.h"

#include <spawn.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

// POSIX leaves this declaration to the program.
extern char** environ;

namespace quillmere::host {

namespace fs = std::filesystem;

namespace {

// One pass from left to right, so decoded text isn't decoded again: "&amp;lt;" becomes "&lt;" and
// stops there. Other entities, numeric ones included, stay as written.
std::string decodeXmlText(std::string_view text) {
  static constexpr std::pair<std::string_view, char> ENTITIES[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [entity, character] : ENTITIES) {
      if (text.substr(i).starts_with(entity)) {
        out.push_back(character);
        i += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out.push_back(text[i++]);
  }
  return out;
}

}  // namespace

// A text search, not an XML parser: the first matching key counts, and its string element must
// follow with nothing but white space between.
std::optional<std::string> plistString(std::string_view plist, std::string_view key) {
  const std::string keyElement = "<key>" + std::string(key) + "</key>";
  const std::size_t found = plist.find(keyElement);
  if (found == std::string_view::npos) return std::nullopt;
  std::string_view rest = plist.substr(found + keyElement.size());
  // If only white space is left, the search gives npos, which std::min turns into a length that
  // remove_prefix() allows.
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
  constexpr std::string_view open = "<string>";
  constexpr std::string_view close = "</string>";
  if (!rest.starts_with(open)) return std::nullopt;
  rest.remove_prefix(open.size());
  const std::size_t end = rest.find(close);
  if (end == std::string_view::npos) return std::nullopt;
  return decodeXmlText(rest.substr(0, end));
}

fs::path programToStart(const fs::path& runningExecutable) {
  const fs::path macos = runningExecutable.parent_path();
  const fs::path contents = macos.parent_path();
  if (macos.filename() != "MacOS" || contents.filename() != "Contents") return runningExecutable;
  std::ifstream in(contents / "Info.plist", std::ios::binary);
  if (!in) return runningExecutable;
  std::ostringstream text;
  text << in.rdbuf();
  const std::optional<std::string> name = plistString(text.str(), "CFBundleExecutable");
  // Only a plain file name inside "MacOS"; anything that walks out of the
  // bundle is ignored.
  if (!name || name->empty() || *name == "." || *name == ".." || name->find('/') != std::string::npos) {
    return runningExecutable;
  }
  return macos / *name;
}

fs::path currentExecutable() {
  std::error_code error;
  const fs::path path = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : path;
}

bool startProgram(const fs::path& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> storage;
  storage.reserve(arguments.size() + 1);
  storage.push_back(program.string());
  storage.insert(storage.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of storage, so storage must be complete before this loop and stay
  // unchanged until the spawn.
  for (std::string& argument : storage) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The path is used as it is, with no search of PATH. True means only that a process was created:
  // its end is not awaited here.
  return posix_spawn(&pid, storage.front().c_str(), nullptr, nullptr, argv.data(), environ) == 0;
}

}  // namespace quillmere::host
