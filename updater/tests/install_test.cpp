/*
 * Installs a new bundle over an old one inside a temporary folder and checks which of the two is
 * left, and that the temporary folder is empty unless a backup had to be kept. ScriptedPkexec
 * counts renames and fails chosen ones: the first moves the old bundle aside, the second moves the
 * new one in, the third puts the old one back. A permission error on the first leads to the
 * elevated replacement, which small shell scripts carry out or refuse.
 */
#include "quillmere/updater/install.h"

#include <gtest/gtest.h>

#include <functional>

#include "quillmere/updater/error.h"
#include "support/archive_builder.h"
#include "support/temp_dir.h"

namespace quillmere::updater {
namespace {

namespace fs = std::filesystem;
using Kind = test_support::ArchiveEntry::Kind;

// Real renames, except the calls a test makes fail.
class ScriptedPkexec : public PkexecInstallPlatform {
 public:
  using PkexecInstallPlatform::PkexecInstallPlatform;
  // The count goes up before the lookup, so the first call is number 1 and failures[2] stops the
  // new bundle from moving in. A scripted failure returns before anything on disk changes.
  std::error_code rename(const fs::path& from, const fs::path& to) override {
    ++renames;
    if (failures.contains(renames)) return std::make_error_code(failures.at(renames));
    return InstallPlatform::rename(from, to);
  }
  // Only records the path, so a test can tell whether, and for what, the platform was notified.
  void touch(const fs::path& path) override { touched.push_back(path); }

  // Keyed by call number, counted over the platform's whole life: a second install with the same
  // object continues the count.
  std::map<int, std::errc> failures;
  int renames = 0;
  std::vector<fs::path> touched;
};

class Install : public ::testing::Test {
 protected:
  // Also called directly by a test that needs the old bundle again, so it has to work when the
  // folders already exist; create_directories accepts that.
  void SetUp() override {
    fs::create_directories(temp_);
    fs::create_directories(app_ / "lib");
    test_support::writeFile(app_ / "quillmere", "old program");
    test_support::writeFile(app_ / "lib/old-only.txt", "old");
    // Stands in for pkexec: runs its arguments without asking anyone.
    test_support::writeFile(dir_ / "fake-pkexec", "#!/bin/sh\nexec \"$@\"\n");
    fs::permissions(dir_ / "fake-pkexec", fs::perms(0755));
  }

  // Its `lib` holds a different file from the old bundle's. This lets the expect helpers tell a
  // replaced folder from two merged ones.
  std::vector<std::uint8_t> newBundle() const {
    return test_support::makeTarGz({{"Quillmere/", Kind::Folder, "", 0755},
                                    {"Quillmere/quillmere", Kind::File, "new program", 0755},
                                    {"Quillmere/lib/new-only.txt", Kind::File, "new", 0644}});
  }

  void expectOldBundle() const {
    EXPECT_EQ(test_support::readFile(app_ / "quillmere"), "old program");
    EXPECT_TRUE(fs::exists(app_ / "lib/old-only.txt"));
    EXPECT_FALSE(fs::exists(app_ / "lib/new-only.txt"));
  }

  void expectNewBundle() const {
    EXPECT_EQ(test_support::readFile(app_ / "quillmere"), "new program");
    EXPECT_TRUE(fs::exists(app_ / "lib/new-only.txt"));
    EXPECT_FALSE(fs::exists(app_ / "lib/old-only.txt"));
  }

  void expectTempEmpty() const { EXPECT_TRUE(fs::is_empty(temp_)) << "leftovers in " << temp_; }

  // Returns an empty string on success and the UpdaterError's text otherwise.
  std::string installError(InstallPlatform& platform, const std::vector<std::uint8_t>& archive) const {
    try {
      installBundle(archive, app_, platform, temp_);
    } catch (const UpdaterError& error) {
      return error.what();
    }
    return "";
  }

  // Declared before app_ and temp_, whose initializers use it. Both lie in this one folder, so the
  // real renames between them normally stay on one file system.
  test_support::TempDir dir_;
  // A space and a single quote, for the shell's sake.
  fs::path app_ = dir_ / "Apps/Quill mere's app";
  fs::path temp_ = dir_ / "tmp";
};

TEST_F(Install, ReplacesTheBundleAndCleansUp) {
  ScriptedPkexec platform(dir_ / "fake-pkexec");
  EXPECT_EQ(installError(platform, newBundle()), "");
  expectNewBundle();
  EXPECT_EQ(platform.touched, std::vector<fs::path>{app_});
  expectTempEmpty();
}

TEST_F(Install, TheNewBundleFolderKeepsTheInstalledFoldersMode) {
  ScriptedPkexec platform(dir_ / "fake-pkexec");
  const std::vector<std::uint8_t> worldWritable = test_support::makeTarGz(
      {{"Quillmere/", Kind::Folder, "", 0777}, {"Quillmere/quillmere", Kind::File, "new program", 0755}});
  // The archive asks for 0777 on the bundle folder, but the installed mode decides, less the write
  // bits of group and others: 0750 stays 0750 and 0775 becomes 0755. The second round installs
  // over the result of the first.
  for (const fs::perms installed : {fs::perms(0750), fs::perms(0775)}) {
    fs::permissions(app_, installed);
    EXPECT_EQ(installError(platform, worldWritable), "");
    EXPECT_EQ(fs::status(app_).permissions(), installed & fs::perms(0755));
  }
}

TEST_F(Install, KeepsTheOldBundleWhenTheNewOneCannotMoveIn) {
  ScriptedPkexec platform(dir_ / "fake-pkexec");
  // The old bundle is already aside when this fails, so the install has to bring it back with a
  // third rename.
  platform.failures[2] = std::errc::cross_device_link;
  EXPECT_NE(installError(platform, newBundle()), "");
  expectOldBundle();
  EXPECT_TRUE(platform.touched.empty());
  expectTempEmpty();
}

TEST_F(Install, KeepsTheBackupWhenTheOldBundleCannotMoveBackEither) {
  ScriptedPkexec platform(dir_ / "fake-pkexec");
  // Call 3 is the attempt to put the old bundle back. With that failing too, the copy in the
  // temporary folder is the last one and must not be cleaned up.
  platform.failures = {{2, std::errc::cross_device_link}, {3, std::errc::io_error}};
  const std::string error = installError(platform, newBundle());
  const std::string kept = "; the previous app is kept in ";
  ASSERT_NE(error.find(kept), std::string::npos) << error;
  // The message ends with the backup's path, so everything after the marker is the folder to look
  // in.
  const fs::path aside = error.substr(error.find(kept) + kept.size());
  EXPECT_EQ(test_support::readFile(aside / "quillmere"), "old program");
  EXPECT_TRUE(fs::exists(aside / "lib/old-only.txt"));
  // The backup is all that is left in the temporary folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp_), fs::directory_iterator()), 1);
}

TEST_F(Install, LeavesTheBundleAloneWhenExtractionOrTheFirstMoveFails) {
  ScriptedPkexec platform(dir_ / "fake-pkexec");
  const std::vector<std::uint8_t> escaping = test_support::makeTarGz({{"Quillmere/../x", Kind::File, "x"}});
  EXPECT_NE(installError(platform, escaping), "");
  // Extraction comes before the first rename, so a bad archive is found while the installed bundle
  // is still untouched.
  EXPECT_EQ(platform.renames, 0);
  expectOldBundle();
  expectTempEmpty();

  // Key 1 still fits although the platform is reused: the failed extraction above left the count
  // at 0.
  platform.failures[1] = std::errc::cross_device_link;
  EXPECT_EQ(installError(platform, newBundle()).rfind("Cannot move the installed app aside", 0), 0u);
  expectOldBundle();
  expectTempEmpty();
}

TEST_F(Install, ElevatesWhenPermissionIsDeniedWithPathsPassedLiterally) {
  // Both error codes count as a lack of permission and must lead to elevation; other codes, such
  // as cross_device_link, do not.
  for (const std::errc denied : {std::errc::permission_denied, std::errc::operation_not_permitted}) {
    SetUp();
    ScriptedPkexec platform(dir_ / "fake-pkexec");
    // After this refusal the replacement runs through the fake-pkexec script, with the space and
    // the quote of app_ in its arguments.
    platform.failures[1] = denied;
    EXPECT_EQ(installError(platform, newBundle()), "");
    expectNewBundle();
    expectTempEmpty();
    // Clears the new bundle; otherwise its files would still be there when SetUp writes the old
    // ones for the next round.
    fs::remove_all(app_);
  }
}

TEST_F(Install, WithoutElevationTheOldBundleStays) {
  // Here pkexec cannot even be started; further down it starts but refuses. Both must give the
  // same error and keep the old bundle.
  ScriptedPkexec missing(dir_ / "no-such-pkexec");
  missing.failures[1] = std::errc::permission_denied;
  EXPECT_EQ(installError(missing, newBundle()), "Failed to move the new app into place");
  expectOldBundle();
  expectTempEmpty();

  // 126 is the exit status pkexec gives when the user dismisses the authentication dialog.
  test_support::writeFile(dir_ / "refusing-pkexec", "#!/bin/sh\nexit 126\n");
  fs::permissions(dir_ / "refusing-pkexec", fs::perms(0755));
  ScriptedPkexec refusing(dir_ / "refusing-pkexec");
  refusing.failures[1] = std::errc::permission_denied;
  EXPECT_EQ(installError(refusing, newBundle()), "Failed to move the new app into place");
  expectOldBundle();
  expectTempEmpty();
}

TEST_F(Install, ElevatedReplacementPutsTheOldBundleBackWhenTheMoveFails) {
  PkexecInstallPlatform platform(dir_ / "fake-pkexec");
  fs::create_directories(dir_ / "backup");
  // Calls the elevated step directly, with a source that does not exist. It must report false and
  // leave the old bundle at its place, not in the backup.
  EXPECT_FALSE(platform.replaceElevated(app_, dir_ / "missing new bundle", dir_ / "backup/current_app"));
  expectOldBundle();

  // Double quotes in this path complement the single quote in app_: neither may end a shell string
  // early.
  fs::create_directories(dir_ / "new \"one\"");
  test_support::writeFile(dir_ / "new \"one\"/quillmere", "new program");
  EXPECT_TRUE(platform.replaceElevated(app_, dir_ / "new \"one\"", dir_ / "backup/current_app"));
  EXPECT_EQ(test_support::readFile(app_ / "quillmere"), "new program");
  // After a successful move the elevated step also removes the backup.
  EXPECT_FALSE(fs::exists(dir_ / "backup/current_app"));
}

}  // namespace
}  // namespace quillmere::updater
