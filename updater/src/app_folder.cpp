/*
 * Decides from a folder's contents whether an update may replace that folder whole, and whether an
 * unpacked release may take its place. Both decisions read the marker, a small JSON object naming
 * the app and its paths, and then search the folder for entries the marker does not list. An
 * installed folder without a marker is judged as if it listed just the executable, while a release
 * without one is refused. Nothing here writes to the disk, and each refusal is an UpdaterError
 * saying that nothing was changed, so both checks belong before the folders are swapped.
 */
#include "quillmere/updater/app_folder.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "quillmere/updater/error.h"

namespace quillmere::updater {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A marker is an object holding one list of texts.
constexpr int MARKER_MAX_DEPTH = 2;

const char* const INSTALL_INSTEAD =
    " Nothing was changed. Install Quillmere in a folder of its own instead (the Quillmere folder of its "
    "download, for example as ~/.local/share/Quillmere) and start it from there.";

// Thrown out of the parser's callback. It does not derive from Json::exception, so parseAppMarker
// can tell excess nesting from malformed JSON.
struct TooDeep {};

// Takes one component at a time: "lib/a.so" passes, while "lib//a.so", "lib/", "./lib" and
// "lib/../a" fail. firstUnlistedEntry relies on this form, since it compares paths as text and
// climbs parents until none is left; the parent of "/" is "/" again, so an absolute path would
// keep it climbing forever.
bool isPlainRelativePath(std::string_view path) {
  if (path.empty() || path.starts_with('/')) return false;
  while (true) {
    const std::size_t slash = path.find('/');
    const std::string_view component = path.substr(0, slash);
    if (component.empty() || component == "." || component == "..") return false;
    if (component.find('\0') != std::string_view::npos) return false;
    if (slash == std::string_view::npos) return true;
    path.remove_prefix(slash + 1);
  }
}

// The marker in `folder`, nothing when it has none. Never follows a link:
// the marker must be the folder's own file.
std::optional<AppMarker> readMarker(const fs::path& folder) {
  const fs::path path = folder / APP_MARKER_NAME;
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  // A dangling link still exists for symlink_status, so it is refused below instead of passing for
  // a missing marker. A failed lookup does count as missing.
  if (error || !fs::exists(status)) return std::nullopt;
  if (!fs::is_regular_file(status)) throw UpdaterError(std::string(APP_MARKER_NAME) + " is not a file");
  const std::uintmax_t size = fs::file_size(path, error);
  // Checked before the buffer is allocated, which bounds its size.
  if (error || size > APP_MARKER_MAX_BYTES) {
    throw UpdaterError(std::string(APP_MARKER_NAME) + " is larger than " +
                       std::to_string(APP_MARKER_MAX_BYTES) + " bytes");
  }
  std::ifstream file(path, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  // Also fails when the file has become shorter since its size was taken. An empty file gets
  // through here and is refused by the parser.
  if (!file.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    throw UpdaterError(std::string(APP_MARKER_NAME) + " cannot be read");
  }
  return parseAppMarker(text);
}

std::string describe(const fs::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

AppMarker parseAppMarker(std::string_view text) {
  const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t event, Json&) {
    const bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // The parser reports the depth before entering the value: 0 for the outer object, 1 for the
    // `files` list. In {"files": [["a"]]} the inner list opens at depth 2 and ends the parse.
    if (opens && depth >= MARKER_MAX_DEPTH) throw TooDeep{};
    return true;
  };
  Json json;
  try {
    json = Json::parse(text, limitDepth);
  } catch (const TooDeep&) {
    throw UpdaterError(std::string(APP_MARKER_NAME) + " is not an object with `app` and `files`");
  } catch (const Json::exception& error) {
    throw UpdaterError(std::string(APP_MARKER_NAME) + " is not JSON: " + error.what());
  }
  const char* const expected = " is not an object with `app` and `files`";
  if (!json.is_object()) throw UpdaterError(APP_MARKER_NAME + std::string(expected));
  const auto app = json.find("app");
  const auto files = json.find("files");
  if (app == json.end() || !app->is_string() || files == json.end() || !files->is_array()) {
    throw UpdaterError(APP_MARKER_NAME + std::string(expected));
  }
  AppMarker marker{app->get<std::string>(), {}};
  for (const Json& file : *files) {
    // One bad path refuses the whole marker. The replace handler keeps dump from throwing on
    // invalid UTF-8 while the message is built.
    if (!file.is_string() || !isPlainRelativePath(file.get_ref<const std::string&>())) {
      throw UpdaterError(std::string(APP_MARKER_NAME) + " lists " +
                         file.dump(-1, ' ', false, Json::error_handler_t::replace) +
                         ", which is not a path inside the app's folder");
    }
    marker.files.push_back(file.get<std::string>());
  }
  return marker;
}

// Returns "" when every entry is accounted for. Paths are compared as text relative to `folder`,
// with "/" between components. A listed path that does not exist is no objection.
std::string firstUnlistedEntry(const fs::path& folder, const AppMarker& marker) {
  const std::set<std::string> listed(marker.files.begin(), marker.files.end());
  std::set<std::string> holdsListed;
  for (const std::string& file : marker.files) {
    // For "lib/qt/a.so" this records "lib/qt" and "lib", the folders that may exist without being
    // listed themselves.
    for (fs::path parent = fs::path(file).parent_path(); !parent.empty(); parent = parent.parent_path()) {
      holdsListed.insert(parent.generic_string());
    }
  }
  // Only folders that hold listed entries are entered, so a shared folder
  // full of other things is not walked through.
  std::vector<std::string> unlisted;
  std::error_code error;
  fs::recursive_directory_iterator item(folder, error);
  if (error) throw UpdaterError("Cannot read the folder " + describe(folder) + ": " + error.message());
  for (; item != fs::recursive_directory_iterator(); item.increment(error)) {
    if (error) throw UpdaterError("Cannot read the folder " + describe(folder) + ": " + error.message());
    const std::string inside = item->path().lexically_relative(folder).generic_string();
    // Only the top folder's marker is exempt; a file of that name deeper down has to be listed
    // like any other.
    if (item.depth() == 0 && inside == APP_MARKER_NAME) continue;
    if (listed.contains(inside)) {
      // A listed path may be a folder: it then covers whatever lies below it, and the walk does
      // not enter.
      item.disable_recursion_pending();
      continue;
    }
    std::error_code ignored;
    // is_directory follows links, so the link test is needed: a link standing where a parent
    // folder should be counts as unlisted.
    if (holdsListed.contains(inside) && item->is_directory(ignored) && !item->is_symlink(ignored)) continue;
    unlisted.push_back(inside);
    item.disable_recursion_pending();
  }
  // Directory order is unspecified; taking the smallest name makes the message the same on each
  // run.
  return unlisted.empty() ? std::string() : *std::min_element(unlisted.begin(), unlisted.end());
}

// `executableInside` is the executable's path relative to `folder`. It is used only when there is
// no marker, because a marker lists the app's files itself.
void requireAppsOwnFolder(const fs::path& folder, const fs::path& executableInside) {
  const std::string refusal = "Quillmere will not update itself in " + describe(folder) +
                              ": an update replaces the whole folder the app is in, and ";
  std::optional<AppMarker> marker;
  try {
    marker = readMarker(folder);
  } catch (const UpdaterError& error) {
    throw UpdaterError(refusal + "its " + error.what() + "." + INSTALL_INSTEAD);
  }
  if (marker) {
    if (marker->app != APP_NAME) {
      throw UpdaterError(refusal + "its " + APP_MARKER_NAME + " names the app \"" + marker->app + "\"." +
                         INSTALL_INSTEAD);
    }
    const std::string foreign = firstUnlistedEntry(folder, *marker);
    if (!foreign.empty()) {
      throw UpdaterError(refusal + "this folder also holds \"" + foreign +
                         "\", which Quillmere did not install." + INSTALL_INSTEAD);
    }
    return;
  }

  // Releases before the marker unpacked the executable alone into its folder.
  const std::string executable = executableInside.generic_string();
  // A made-up marker listing the executable applies the same search. With "Contents/MacOS/app",
  // the folders "Contents" and "Contents/MacOS" are accepted and anything beside them is foreign.
  const std::string foreign = firstUnlistedEntry(folder, AppMarker{APP_NAME, {executable}});
  if (!foreign.empty()) {
    throw UpdaterError(refusal + "this folder is not the app's own: it carries no " + APP_MARKER_NAME +
                       " and also holds \"" + foreign + "\"." + INSTALL_INSTEAD);
  }
  std::error_code error;
  // The search above finds nothing foreign in an empty folder either, so the executable must be
  // shown to exist. A link does not count, and a failed lookup yields a status that is not a
  // regular file.
  if (!fs::is_regular_file(fs::symlink_status(folder / executableInside, error))) {
    throw UpdaterError(refusal + "this folder carries no " + APP_MARKER_NAME + " and no app file \"" +
                       executable + "\"." + INSTALL_INSTEAD);
  }
}

// Applies to the unpacked release, before it replaces the app, the conditions the app needs
// afterwards: that it can start and that its folder will pass requireAppsOwnFolder at the next
// update.
void requireReleaseFolder(const fs::path& folder, const fs::path& executableInside) {
  const std::string name = executableInside.generic_string();
  std::error_code error;
  const fs::file_status status = fs::symlink_status(folder / executableInside, error);
  if (!fs::is_regular_file(status)) {
    throw UpdaterError("The update archive holds no executable \"" + name +
                       "\" in its top folder, so the app would not start; nothing was changed");
  }
  // The status comes from symlink_status on a regular file, so these are the file's own permission
  // bits as unpacked.
  if ((status.permissions() & fs::perms::owner_exec) == fs::perms::none) {
    throw UpdaterError("The update archive's \"" + name +
                       "\" is not executable, so the app would not start; nothing was changed");
  }
  std::optional<AppMarker> marker;
  try {
    marker = readMarker(folder);
  } catch (const UpdaterError& failure) {
    throw UpdaterError(std::string("The update archive's ") + failure.what() + "; nothing was changed");
  }
  if (!marker) {
    throw UpdaterError(std::string("The update archive carries no ") + APP_MARKER_NAME +
                       " in its top folder, so it could not update again; nothing was changed");
  }
  if (marker->app != APP_NAME) {
    throw UpdaterError(std::string("The update archive's ") + APP_MARKER_NAME + " names the app \"" +
                       marker->app + "\", not Quillmere; nothing was changed");
  }
  // The same search runs on the installed folder at the next update, so an unlisted file let in
  // here would block that update.
  const std::string foreign = firstUnlistedEntry(folder, *marker);
  if (!foreign.empty()) {
    throw UpdaterError("The update archive holds \"" + foreign + "\", which its " + APP_MARKER_NAME +
                       " does not list; nothing was changed");
  }
}

}  // namespace quillmere::updater
