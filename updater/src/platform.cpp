/*
 * Works out where an app is installed and which program to restart, and carries out the
 * file-system steps of an installation. InstallPlatform makes folders and renames with the rights
 * of the current user, while PkexecInstallPlatform runs the whole swap as one shell script through
 * pkexec. Both touch and the elevated swap go through runProgram, which waits for the child to
 * end.
 */
#include "quillmere/updater/platform.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <regex>

extern char** environ;

namespace quillmere::updater {

namespace fs = std::filesystem;

std::optional<fs::path> installLocationFor(const fs::path& executable) {
  if (executable.empty() || !executable.has_parent_path()) return std::nullopt;
  fs::path holder = executable.parent_path();
  // In a macOS bundle the app is two folders above the program:
  // /Applications/A.app/Contents/MacOS/a gives /Applications/A.app. Elsewhere it is the program's
  // own folder, so /opt/a/run gives /opt/a.
  if (holder.generic_string().find("Contents/MacOS") != std::string::npos) {
    holder = holder.parent_path().parent_path();
  }
  // The file system's root is never an app to replace.
  if (holder.empty() || holder == holder.root_path()) return std::nullopt;
  return holder;
}

// Reads the name from the bundle as it is on disk now, so a bundle whose main program was renamed
// by an update restarts under the new name. Any other layout, an unreadable file or a missing or
// empty entry gives the executable back unchanged.
fs::path programToRestart(const fs::path& executable) {
  const fs::path macOs = executable.parent_path();
  const fs::path contents = macOs.parent_path();
  if (macOs.filename() != "MacOS" || contents.filename() != "Contents") return executable;
  std::ifstream file(contents / "Info.plist", std::ios::binary);
  if (!file) return executable;
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  static const std::regex KEY(R"(<key>\s*CFBundleExecutable\s*</key>\s*<string>([^<]*)</string>)");
  std::smatch match;
  if (!std::regex_search(text, match, KEY) || match[1].length() == 0) return executable;
  return macOs / match[1].str();
}

// Returns the exit code, or -1 when the program could not be started or waited for, or was ended
// by a signal.
int runProgram(const std::vector<std::string>& arguments, bool quiet) {
  if (arguments.empty()) return -1;
  std::vector<char*> argv;
  // argv points into the strings of arguments, and the null after them marks its end for
  // posix_spawnp.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::error_code InstallPlatform::makeUniqueFolder(const fs::path& parent, const std::string& prefix,
                                                  fs::path& made) {
  std::string pattern = (parent / (prefix + "XXXXXX")).string();
  // mkdtemp creates the folder and writes the chosen name over the X characters, so pattern holds
  // the real path only afterwards.
  if (!mkdtemp(pattern.data())) return {errno, std::generic_category()};
  made = pattern;
  return {};
}

std::error_code InstallPlatform::rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return error;
}

void InstallPlatform::touch(const fs::path& path) { runProgram({"touch", path.string()}, true); }

bool PkexecInstallPlatform::replaceElevated(const fs::path& installLocation, const fs::path& replacement,
                                            const fs::path& aside) {
  // Never leaves the user without an app: the old bundle goes only once the
  // new one is in place, and comes back when the move fails.
  static constexpr const char* SCRIPT =
      "set -u\n"
      "mv -f -T -- \"$1\" \"$3\" || exit 1\n"
      "if mv -T -- \"$2\" \"$1\"; then rm -rf -- \"$3\"; exit 0; fi\n"
      "mv -T -- \"$3\" \"$1\"\n"
      "exit 1\n";
  if (!fs::exists(pkexec_)) return false;
  // The word after the script becomes $0, which makes the three paths $1, $2 and $3. Passed as
  // arguments, they are not parsed as shell code, whatever spaces or quotes they hold.
  return runProgram({pkexec_.string(), "/bin/sh", "-c", SCRIPT, "quillmere-update", installLocation.string(),
                     replacement.string(), aside.string()}) == 0;
}

std::shared_ptr<InstallPlatform> systemInstallPlatform() { return std::make_shared<PkexecInstallPlatform>(); }

}  // namespace quillmere::updater
