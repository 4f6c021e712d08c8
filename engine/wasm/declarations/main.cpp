// quillmere-declarations write <dir> | check <dir>
//
// Writes the TypeScript declarations of every record the bindings hand out
// into <dir>/<area>.d.ts, or checks that the files there are what it would
// write, naming each record and field that differs.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "area_registry.h"
#include "file_comparison.h"

namespace {

using namespace quillmere::declarations;
namespace fs = std::filesystem;

// Binary mode keeps line endings as they are on disk, since the comparison is byte for byte. A
// file that cannot be opened reads as an empty text, and its records are then reported as missing
// from it.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int usage() {
  std::fprintf(stderr, "usage: quillmere-declarations write|check <directory>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage();
  const std::string_view mode = argv[1];
  const fs::path directory = argv[2];
  if (mode != "write" && mode != "check") return usage();

  Declarations declarations;
  // The areas only collect records and instructions here; resolve checks them together, and files
  // is asked for its texts after that.
  for (const auto& [area, declare] : registeredAreas()) declare(declarations);
  const std::vector<std::string> problems = declarations.resolve();
  for (const std::string& problem : problems) std::fprintf(stderr, "declarations: %s\n", problem.c_str());
  // Exit code 2 stands for bad usage or bad declarations and 1 for differences, so a caller can
  // tell them apart. Leaving here means that nothing is written or compared from faulty
  // declarations.
  if (!problems.empty()) return 2;
  const std::map<std::string, std::string> files = declarations.files();

  if (mode == "write") {
    fs::create_directories(directory);
    for (const auto& [area, text] : files) {
      // Binary again, so that a later check reads back the same bytes that were generated.
      std::ofstream(directory / (area + ".d.ts"), std::ios::binary) << text;
    }
    return 0;
  }

  std::size_t differences = 0;
  const auto report = [&](const std::string& difference) {
    std::fprintf(stderr, "%s\n", difference.c_str());
    ++differences;
  };
  for (const auto& [area, text] : files) {
    const fs::path path = directory / (area + ".d.ts");
    // Reported once as a missing file, rather than read as empty and reported record by record.
    if (!fs::exists(path)) {
      report(path.string() + ": missing; the engine declares records of " + area);
      continue;
    }
    // The file's text is a temporary, but the messages own their strings and do not refer to it.
    for (const std::string& difference : compareDeclarations(text, readFile(path), path.string())) {
      report(difference);
    }
  }
  // directory_iterator throws when the directory does not exist; in that case the loop above has
  // already reported the expected files.
  if (fs::is_directory(directory)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
      const std::string name = entry.path().filename().string();
      // The suffix is five characters long, so "fixture.d.ts" is looked up as "fixture". Testing
      // the suffix first keeps the subtraction from wrapping on shorter names.
      if (name.ends_with(".d.ts") && !files.contains(name.substr(0, name.size() - 5))) {
        report(entry.path().string() + ": no area of the engine declares it");
      }
    }
  }
  if (differences > 0) {
    std::fprintf(stderr,
                 "The declarations differ from the engine's field lists; write them again with\n"
                 "  cmake --build build/native --target declarations\n"
                 "and adapt the pages to what changed.\n");
    return 1;
  }
  return 0;
}
