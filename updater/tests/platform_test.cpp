/*
 * Checks how the updater derives the folder to replace from the executable's path, which program
 * it starts after an update, and how it runs child processes. The first test creates none of the
 * paths it asks about, while the other two work on real files in a temporary folder that goes away
 * with the test.
 */
#include "quillmere/updater/platform.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quillmere::updater {
namespace {

namespace fs = std::filesystem;

TEST(Platform, InstallLocationIsTheBundleOrTheExecutablesFolder) {
  EXPECT_EQ(installLocationFor("/Applications/Quillmere.app/Contents/MacOS/quillmere"),
            "/Applications/Quillmere.app");
  EXPECT_EQ(installLocationFor("/opt/Quillmere/quillmere"), "/opt/Quillmere");
  EXPECT_EQ(installLocationFor("/home/me/My Apps/Quillmere/quillmere"), "/home/me/My Apps/Quillmere");
  // With the executable directly under the root, the folder would be "/", and in the next case the
  // bundle would be "/" too. Both give no location, so the root can't become the thing to replace.
  EXPECT_EQ(installLocationFor("/quillmere"), std::nullopt);
  EXPECT_EQ(installLocationFor("/Contents/MacOS/quillmere"), std::nullopt);
  EXPECT_EQ(installLocationFor(""), std::nullopt);
  EXPECT_EQ(installLocationFor("quillmere"), std::nullopt);
}

TEST(Platform, RestartStartsTheExecutableTheBundleNames) {
  test_support::TempDir dir;
  const fs::path contents = dir / "Quillmere.app/Contents";
  fs::create_directories(contents / "MacOS");
  const fs::path running = contents / "MacOS/quillmere";

  EXPECT_EQ(programToRestart(running), running);  // no Info.plist
  // Another key and string come first, and a line break parts CFBundleExecutable from its value,
  // so taking the first string or expecting the two side by side would fail.
  test_support::writeFile(
      contents / "Info.plist",
      "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n"
      "  <key>CFBundleName</key><string>Quillmere</string>\n"
      "  <key>CFBundleExecutable</key>\n  <string>quillmere-next</string>\n</dict></plist>\n");
  // quillmere-next is never created, so the answer is built from the listed name without asking
  // whether the file exists.
  EXPECT_EQ(programToRestart(running), contents / "MacOS/quillmere-next");

  // This replaces the earlier list. With no CFBundleExecutable key, the running program's own path
  // is the fallback.
  test_support::writeFile(contents / "Info.plist",
                          "<plist><dict><key>CFBundleName</key><string>Q</string></dict></plist>");
  EXPECT_EQ(programToRestart(running), running);

  // Outside a bundle the list is not read at all.
  fs::create_directories(dir / "plain");
  test_support::writeFile(dir / "plain/Info.plist",
                          "<plist><dict><key>CFBundleExecutable</key><string>other</string></dict></plist>");
  EXPECT_EQ(programToRestart(dir / "plain/quillmere"), dir / "plain/quillmere");
}

TEST(Platform, RunProgramPassesArgumentsLiterally) {
  test_support::TempDir dir;
  // A shell would split this name at the spaces, strip the quotes and run $(c). The file appears
  // under this exact name only if the argument arrives untouched.
  const fs::path target = dir / "a 'b' $(c) \"d\"";
  EXPECT_EQ(runProgram({"touch", target.string()}), 0);
  EXPECT_TRUE(fs::exists(target));
  EXPECT_EQ(runProgram({"false"}), 1);
  // A program that can't be started gives -1, which stays apart from the exit status 1 that a
  // started program returned above.
  EXPECT_EQ(runProgram({"/no/such/program"}), -1);
}

}  // namespace
}  // namespace quillmere::updater
