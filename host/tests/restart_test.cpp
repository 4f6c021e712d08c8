/*
 * Checks which program a restart should launch. Inside a macOS bundle that is the executable named
 * by Info.plist at that moment, which may differ from the running one after an update; in the
 * other cases tested it is the running executable's own path. The fixture builds a temporary
 * bundle skeleton, and the last test feeds the property list reader directly.
 */
#include "quillmere/host/restart.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quillmere::host {
namespace {

namespace fs = std::filesystem;

class FakeBundle : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("quillmere-bundle-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by an earlier run that had the same process id and test name.
    fs::remove_all(root);
    macos = root / "Quillmere.app" / "Contents" / "MacOS";
    fs::create_directories(macos);
  }
  void TearDown() override { fs::remove_all(root); }

  // Writes Info.plist into Contents, one level above MacOS. Opening the stream truncates the file,
  // so a test can call this repeatedly and each call replaces the previous list.
  void writePlist(const std::string& body) {
    std::ofstream(macos.parent_path() / "Info.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        << "  <key>CFBundleName</key>\n  <string>Quillmere</string>\n"
        << body << "</dict>\n</plist>\n";
  }

  fs::path root;
  fs::path macos;
};

TEST_F(FakeBundle, StartsTheExecutableTheBundleNamesNow) {
  // Neither executable exists on disk here, so the answer must come from the list alone.
  writePlist("  <key>CFBundleExecutable</key>\n  <string>quillmere-next</string>\n");
  EXPECT_EQ(programToStart(macos / "quillmere"), macos / "quillmere-next");
}

TEST_F(FakeBundle, FallsBackToTheRunningExecutable) {
  const fs::path running = macos / "quillmere";
  EXPECT_EQ(programToStart(running), running) << "no Info.plist";
  writePlist("");
  EXPECT_EQ(programToStart(running), running) << "no CFBundleExecutable";
  writePlist("  <key>CFBundleExecutable</key>\n  <integer>3</integer>\n");
  EXPECT_EQ(programToStart(running), running) << "not a string";
  // Three steps up from MacOS lead through Contents and Quillmere.app to the folder holding the
  // bundle, so this name would start a program outside it.
  writePlist("  <key>CFBundleExecutable</key>\n  <string>../../../evil</string>\n");
  EXPECT_EQ(programToStart(running), running) << "leaves the bundle";
}

// Both folder names are needed: the second path has MacOS without Contents, the third Contents
// without MacOS. The last has no folder at all.
TEST(ProgramToStart, OutsideABundleIsTheRunningExecutable) {
  for (const char* path :
       {"/usr/bin/quillmere", "/opt/MacOS/quillmere", "/opt/Contents/bin/quillmere", "quillmere"}) {
    EXPECT_EQ(programToStart(path), fs::path(path));
  }
}

TEST(Plist, ReadsStringValuesWithEntities) {
  const std::string plist =
      "<dict><key>A</key>\n\t<string>x &amp; y &lt;z&gt;</string><key>B</key><true/></dict>";
  EXPECT_EQ(plistString(plist, "A"), "x & y <z>");
  EXPECT_EQ(plistString(plist, "B"), std::nullopt);
  EXPECT_EQ(plistString(plist, "C"), std::nullopt);
  // An unclosed string yields no value instead of the text up to the end of the input.
  EXPECT_EQ(plistString("<key>A</key><string>open", "A"), std::nullopt);
}

}  // namespace
}  // namespace quillmere::host
