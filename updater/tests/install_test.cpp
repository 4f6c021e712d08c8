/*
 * Runs installBundle on real folders inside a temporary directory and compares the installed app
 * before and after. SetUp lays out an old bundle and records a snapshot of it; installError then
 * feeds in an archive and returns the error text, or "" on success, and the expect methods decide
 * which bundle is in place and whether anything was left behind. ScriptedPkexec sits between the
 * installer and the file system, failing chosen calls, while a small shell script plays the part
 * of pkexec. The failure scripts depend on the order of renames: the first moves the old app
 * aside, the second moves the new one in, the third puts the old one back.
 */
#include "quillmere/updater/install.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "quillmere/updater/app_folder.h"
#include "quillmere/updater/error.h"
#include "support/archive_builder.h"
#include "support/temp_dir.h"

namespace quillmere::updater {
namespace {

namespace fs = std::filesystem;
using Kind = test_support::ArchiveEntry::Kind;

// Real renames and folders, except the calls a test makes fail.
class ScriptedPkexec : public PkexecInstallPlatform {
 public:
  using PkexecInstallPlatform::PkexecInstallPlatform;
  // Refuses only when the parent is exactly a listed path, so a staging folder elsewhere can still
  // be made. Scripting the refusal, instead of changing folder modes, keeps it working for a root
  // user, whom modes do not stop.
  std::error_code makeUniqueFolder(const fs::path& parent, const std::string& prefix,
                                   fs::path& made) override {
    if (closedFolders.contains(parent)) return std::make_error_code(std::errc::permission_denied);
    return InstallPlatform::makeUniqueFolder(parent, prefix, made);
  }
  std::error_code rename(const fs::path& from, const fs::path& to) override {
    // Counted before the lookup, so a rename that is made to fail uses up a number too, and the
    // first call is number 1.
    ++renames;
    if (failures.contains(renames)) return std::make_error_code(failures.at(renames));
    return InstallPlatform::rename(from, to);
  }
  // Records the path and leaves the file system alone, so a test can tell which folder was
  // touched, or that none was.
  void touch(const fs::path& path) override { touched.push_back(path); }

  // The error to return, keyed by the number of the rename call; calls without an entry go through
  // for real.
  std::map<int, std::errc> failures;
  // Folders this user may not create anything in.
  std::set<fs::path> closedFolders;
  int renames = 0;
  std::vector<fs::path> touched;
};

// Every entry under `folder` with its kind, mode and contents or target.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  // Keys are relative to the folder, so a bundle that was moved elsewhere still compares equal to
  // its earlier snapshot. The folder's own mode is not part of the result.
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // symlink_status looks at the link itself; following it would record the target's mode and
    // contents and hide a link that had become a plain file.
    const fs::file_status status = entry.symlink_status();
    std::string& described = entries[entry.path().lexically_relative(folder).generic_string()];
    // The mode is printed in decimal: a file with mode 0600 that holds "old" becomes "384 file
    // old".
    described = std::to_string(static_cast<int>(status.permissions())) + " ";
    if (fs::is_symlink(status)) {
      described += "link " + fs::read_symlink(entry.path()).string();
    } else if (fs::is_directory(status)) {
      described += "folder";
    } else {
      described += "file " + test_support::readFile(entry.path());
    }
  }
  return entries;
}

// Points the system's temporary folder elsewhere for one test.
class TemporaryFolderSetting {
 public:
  explicit TemporaryFolderSetting(const fs::path& folder) {
    // Copied into a string at once, because the setenv that follows may invalidate the pointer
    // getenv returned.
    if (const char* previous = std::getenv("TMPDIR")) previous_ = previous;
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderSetting() {
    if (previous_) {
      ::setenv("TMPDIR", previous_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }

 private:
  // Empty when TMPDIR was not set at all, which the destructor restores by unsetting it; a
  // variable set to an empty text is a different state.
  std::optional<std::string> previous_;
};

const std::string MARKER = APP_MARKER_NAME;

// Gives each test an installed old bundle and the means to install over it. The old and new
// bundles each have a file the other lacks, so a merge of the two is noticed as well as a missing
// replacement.
class Install : public ::testing::Test {
 protected:
  // Clears the app folder first, because some tests call this again by hand to get the old bundle
  // back after an installation.
  void SetUp() override {
    fs::remove_all(app_);
    fs::create_directories(app_ / "lib");
    test_support::writeFile(app_ / "quillmere", "old program");
    fs::permissions(app_ / "quillmere", fs::perms(0755));
    test_support::writeFile(app_ / "lib/old-only.txt", "old");
    // An unusual mode and, below, a relative link give the snapshot something to lose if a restore
    // copied only file contents.
    fs::permissions(app_ / "lib/old-only.txt", fs::perms(0600));
    fs::create_symlink("../quillmere", app_ / "lib/program");
    // Lists every file and link of the bundle except the marker itself; an unlisted entry would
    // make the installer refuse the folder.
    test_support::writeFile(app_ / MARKER,
                            test_support::appMarker({"quillmere", "lib/old-only.txt", "lib/program"}));
    // Taken once the bundle is complete, since expectOldBundle compares against exactly this
    // state.
    before_ = snapshot(app_);
    // Stands in for pkexec: runs its arguments without asking anyone.
    test_support::writeFile(dir_ / "fake-pkexec", "#!/bin/sh\nexec \"$@\"\n");
    // Without the execute bit the script could not be started, and the elevated path would fail
    // for the wrong reason.
    fs::permissions(dir_ / "fake-pkexec", fs::perms(0755));
  }

  std::vector<std::uint8_t> newBundle() const {
    return test_support::makeTarGz({{"Quillmere/", Kind::Folder, "", 0755},
                                    {"Quillmere/" + MARKER, Kind::File,
                                     test_support::appMarker({"quillmere", "lib/new-only.txt"}), 0644},
                                    {"Quillmere/quillmere", Kind::File, "new program", 0755},
                                    {"Quillmere/lib/new-only.txt", Kind::File, "new", 0644}});
  }

  // Exactly what was there before the installation.
  void expectOldBundle() const {
    EXPECT_EQ(test_support::readFile(app_ / "quillmere"), "old program");
    EXPECT_TRUE(fs::exists(app_ / "lib/old-only.txt"));
    EXPECT_FALSE(fs::exists(app_ / "lib/new-only.txt"));
    // The full comparison also covers modes, the link and the marker; the lines above only make a
    // common failure easier to read.
    EXPECT_EQ(snapshot(app_), before_);
  }

  void expectNewBundle() const {
    EXPECT_EQ(test_support::readFile(app_ / "quillmere"), "new program");
    EXPECT_TRUE(fs::exists(app_ / "lib/new-only.txt"));
    // Shows that the folder was replaced as a whole and not unpacked over the old one.
    EXPECT_FALSE(fs::exists(app_ / "lib/old-only.txt"));
    EXPECT_EQ(parseAppMarker(test_support::readFile(app_ / MARKER)).files,
              std::vector<std::string>({"quillmere", "lib/new-only.txt"}));
  }

  // The installation stages beside the app and leaves nothing there.
  void expectNothingBesideTheApp() const {
    for (const auto& entry : fs::directory_iterator(apps_)) {
      EXPECT_EQ(entry.path(), app_) << "left beside the app";
    }
  }

  std::string installError(InstallPlatform& platform, const std::vector<std::uint8_t>& archive,
                           const ExtractionLimits& limits = {}) const {
    return installErrorAt(app_, platform, archive, limits);
  }

  // Takes the app folder as a parameter, for tests that build folders of their own. An
  // UpdaterError becomes its text, "" means the installation went through, and any other exception
  // escapes to the test.
  static std::string installErrorAt(const fs::path& app, InstallPlatform& platform,
                                    const std::vector<std::uint8_t>& archive,
                                    const ExtractionLimits& limits = {}) {
    try {
      installBundle(archive, app, app / "quillmere", platform, limits);
    } catch (const UpdaterError& error) {
      return error.what();
    }
    return "";
  }

  test_support::TempDir dir_;
  // Built from dir_, as app_ is from apps_, so the declaration order of these three members must
  // stay as it is.
  fs::path apps_ = dir_ / "Apps";
  // A space and a single quote, for the shell's sake.
  fs::path app_ = apps_ / "Quill mere's app";
  std::map<std::string, std::string> before_;
};

TEST_F(Install, ReplacesTheBundleAndCleansUp) {
  ScriptedPkexec platform(dir_ / "fake-pkexec");
  EXPECT_EQ(installError(platform, newBundle()), "");
  expectNewBundle();
  // Exactly one touch, on the app folder itself.
  EXPECT_EQ(platform.touched, std::vector<fs::path>{app_});
  expectNothingBesideTheApp();
}

TEST_F(Install, TheNewBundleFolderKeepsTheInstalledFoldersMode) {
  ScriptedPkexec platform(dir_ / "fake-pkexec");
  std::vector<test_support::ArchiveEntry> entries = test_support::releaseEntries("new program");
  // The first entry is the archive's top folder, and its mode must not decide who may write to the
  // installed app.
  entries.front().mode = 0777;
  const std::vector<std::uint8_t> worldWritable = test_support::makeTarGz(entries);
  for (const fs::perms installed : {fs::perms(0750), fs::perms(0775)}) {
    fs::permissions(app_, installed);
    EXPECT_EQ(installError(platform, worldWritable), "");
    // The installed mode is kept without write access for group and others: 0750 stays 0750, while
    // 0775 becomes 0755. The archive's 0777 shows in neither.
    EXPECT_EQ(fs::status(app_).permissions(), installed & fs::perms(0755));
  }
}

TEST_F(Install, KeepsTheOldBundleWhenTheNewOneCannotMoveIn) {
  ScriptedPkexec platform(dir_ / "fake-pkexec");
  // Fails the move of the new bundle into place. The error is not about permissions, so the
  // installer has to undo the first move instead of asking for elevation.
  platform.failures[2] = std::errc::cross_device_link;
  EXPECT_NE(installError(platform, newBundle()), "");
  expectOldBundle();
  EXPECT_TRUE(platform.touched.empty());
  expectNothingBesideTheApp();
}

TEST_F(Install, KeepsTheBackupWhenTheOldBundleCannotMoveBackEither) {
  ScriptedPkexec platform(dir_ / "fake-pkexec");
  // With the third rename failing too, the old bundle cannot return to its place, and the error
  // message must say where it is.
  platform.failures = {{2, std::errc::cross_device_link}, {3, std::errc::io_error}};
  const std::string error = installError(platform, newBundle());
  const std::string kept = "; the previous app is kept in ";
  ASSERT_NE(error.find(kept), std::string::npos) << error;
  // Everything after the phrase is taken as the path, so the message has to end with it.
  const fs::path aside = error.substr(error.find(kept) + kept.size());
  EXPECT_EQ(snapshot(aside), before_);
  // The backup, beside where the app was, is all that is left.
  EXPECT_EQ(aside.parent_path().parent_path(), apps_);
  // The one entry is the folder that holds the backup; the app's own folder is gone at this point.
  EXPECT_EQ(std::distance(fs::directory_iterator(apps_), fs::directory_iterator()), 1);
}

TEST_F(Install, LeavesTheBundleAloneWhenExtractionOrTheFirstMoveFails) {
  ScriptedPkexec platform(dir_ / "fake-pkexec");
  // The entry's path climbs out of the top folder, so extraction must refuse it.
  const std::vector<std::uint8_t> escaping = test_support::makeTarGz({{"Quillmere/../x", Kind::File, "x"}});
  EXPECT_NE(installError(platform, escaping), "");
  // No rename at all: the archive is unpacked completely before the installed app is moved.
  EXPECT_EQ(platform.renames, 0);
  expectOldBundle();
  expectNothingBesideTheApp();

  // The same platform can be used again because its count is still zero, so the next rename is
  // number 1.
  platform.failures[1] = std::errc::cross_device_link;
  EXPECT_EQ(installError(platform, newBundle()).rfind("Cannot move the installed app aside", 0), 0u);
  expectOldBundle();
  expectNothingBesideTheApp();
}

TEST_F(Install, ElevatesWhenPermissionIsDeniedWithPathsPassedLiterally) {
  // Denied access is reported by either of these two codes, and both must lead to the elevated
  // replacement.
  for (const std::errc denied : {std::errc::permission_denied, std::errc::operation_not_permitted}) {
    SetUp();
    ScriptedPkexec platform(dir_ / "fake-pkexec");
    // Only the first rename is scripted to fail; the elevated command then does the whole
    // replacement, with the space and the quote in the app's path reaching it unchanged.
    platform.failures[1] = denied;
    EXPECT_EQ(installError(platform, newBundle()), "");
    expectNewBundle();
    expectNothingBesideTheApp();
    fs::remove_all(app_);
  }
}

TEST_F(Install, WithoutElevationTheOldBundleStays) {
  // This path does not exist, so the elevated command cannot even start.
  ScriptedPkexec missing(dir_ / "no-such-pkexec");
  missing.failures[1] = std::errc::permission_denied;
  EXPECT_EQ(installError(missing, newBundle()), "Failed to move the new app into place");
  expectOldBundle();
  expectNothingBesideTheApp();

  // This one starts but ends with a failure and never runs its arguments, and the outcome must be
  // the same as with no pkexec at all.
  test_support::writeFile(dir_ / "refusing-pkexec", "#!/bin/sh\nexit 126\n");
  fs::permissions(dir_ / "refusing-pkexec", fs::perms(0755));
  ScriptedPkexec refusing(dir_ / "refusing-pkexec");
  refusing.failures[1] = std::errc::permission_denied;
  EXPECT_EQ(installError(refusing, newBundle()), "Failed to move the new app into place");
  expectOldBundle();
  expectNothingBesideTheApp();
}

TEST_F(Install, ElevatedReplacementPutsTheOldBundleBackWhenTheMoveFails) {
  // Calls the elevated step directly, without installBundle, so its own undo is what gets tested.
  PkexecInstallPlatform platform(dir_ / "fake-pkexec");
  fs::create_directories(dir_ / "backup");
  // The new bundle does not exist, so moving it in fails after the old one was set aside, and the
  // old one has to come back.
  EXPECT_FALSE(platform.replaceElevated(app_, dir_ / "missing new bundle", dir_ / "backup/current_app"));
  expectOldBundle();

  // Double quotes in the path, next to the single quote in the app's, would break a command that
  // pasted paths into shell text.
  fs::create_directories(dir_ / "new \"one\"");
  test_support::writeFile(dir_ / "new \"one\"/quillmere", "new program");
  EXPECT_TRUE(platform.replaceElevated(app_, dir_ / "new \"one\"", dir_ / "backup/current_app"));
  EXPECT_EQ(test_support::readFile(app_ / "quillmere"), "new program");
  // After a success the elevated step removes the backup itself.
  EXPECT_FALSE(fs::exists(dir_ / "backup/current_app"));
}

// An update replaces the whole folder the app is in: any other folder, like
// ~/.local/bin with the player's own files, is refused before anything is
// written, and the refusal says where to install instead.
TEST_F(Install, ReplacesOnlyAFolderThatIsTheAppsOwn) {
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;  // path, contents
    std::vector<std::pair<std::string, std::string>> links;  // path, target
    std::optional<std::string> marker;
    std::string error;  // a part of it; "" installs
  };
  const std::string markerOfTheProgram = test_support::appMarker({"quillmere"});
  // Every refused folder differs from an acceptable one in a single respect. The last two cases
  // are the ones that install: a lone executable without a marker, and a folder whose marker lists
  // all it holds.
  const Case cases[] = {
      {"a bare executable among the player's files",
       {{"quillmere", "old"}, {"my-other-tool", "tool"}, {"my-script.sh", "script"}},
       {},
       std::nullopt,
       "it carries no .quillmere-app.json and also holds \"my-other-tool\""},
      {"the executable beside a folder of the player's",
       {{"quillmere", "old"}, {"notes/todo.txt", "x"}},
       {},
       std::nullopt,
       "also holds \"notes\""},
      {"a marked folder with a file it does not list",
       {{"quillmere", "old"}, {"notes.txt", "mine"}},
       {},
       markerOfTheProgram,
       "also holds \"notes.txt\", which Quillmere did not install"},
      {"an unlisted file beside a listed one",
       {{"quillmere", "old"}, {"lib/a", "a"}, {"lib/b", "b"}},
       {},
       test_support::appMarker({"quillmere", "lib/a"}),
       "also holds \"lib/b\""},
      {"a marker of another app",
       {{"quillmere", "old"}},
       {},
       test_support::appMarker({"quillmere"}, "Other"),
       "names the app \"Other\""},
      {"a marker that is not JSON", {{"quillmere", "old"}}, {}, "{\"app\": ", "is not JSON"},
      {"a marker listing a path outside the folder",
       {{"quillmere", "old"}},
       {},
       test_support::appMarker({"quillmere", "../other"}),
       "\"../other\", which is not a path inside"},
      {"a marker that is a link",
       {{"quillmere", "old"}, {"elsewhere.json", markerOfTheProgram}},
       {{MARKER, "elsewhere.json"}},
       std::nullopt,
       ".quillmere-app.json is not a file"},
      {"an older release's executable that is a link",
       {},
       {{"quillmere", "/bin/sh"}},
       std::nullopt,
       "no app file \"quillmere\""},
      // Releases before the marker left the executable alone in its folder.
      {"an older release's folder", {{"quillmere", "old"}}, {}, std::nullopt, ""},
      {"the app's own folder",
       {{"quillmere", "old"}, {"lib/a", "a"}},
       {},
       test_support::appMarker({"quillmere", "lib/a"}),
       ""},
  };
  const std::string installInstead = "Install Quillmere in a folder of its own instead";
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // Each case has its own parent folder, so the count at the end of the loop sees only what that
    // case left there.
    const fs::path parent = dir_ / ("case-" + std::to_string(i));
    const fs::path folder = parent / "bin";
    fs::create_directories(folder);
    for (const auto& [path, contents] : c.files) {
      fs::create_directories((folder / path).parent_path());
      test_support::writeFile(folder / path, contents);
    }
    // Links come after the files. The case whose marker is a link sets no marker text, as writing
    // one would go through the link into its target.
    for (const auto& [path, target] : c.links) fs::create_symlink(target, folder / path);
    if (c.marker) test_support::writeFile(folder / MARKER, *c.marker);
    const std::map<std::string, std::string> before = snapshot(folder);

    ScriptedPkexec platform(dir_ / "fake-pkexec");
    const std::string error = installErrorAt(
        folder, platform, test_support::makeTarGz(test_support::releaseEntries("new program")));
    if (c.error.empty()) {
      EXPECT_EQ(error, "") << c.name;
      EXPECT_EQ(test_support::readFile(folder / "quillmere"), "new program") << c.name;
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
      // Each refusal must also tell the user what to do, not only what is wrong.
      EXPECT_NE(error.find(installInstead), std::string::npos) << c.name << ": " << error;
      EXPECT_EQ(snapshot(folder), before) << c.name;
      // Together with the unchanged snapshot, this shows that the refusal came before any attempt
      // to move the folder.
      EXPECT_EQ(platform.renames, 0) << c.name;
    }
    // Whether installed or refused, only "bin" may remain in the parent.
    EXPECT_EQ(std::distance(fs::directory_iterator(parent), fs::directory_iterator()), 1) << c.name;
  }
}

// What the archive holds must be a whole release that can start and update
// again, within the extraction limits; anything else changes nothing.
TEST_F(Install, AnArchiveThatIsNotAWholeReleaseWithinTheLimitsChangesNothing) {
  using Entry = test_support::ArchiveEntry;
  const auto markerEntry = [](const std::vector<std::string>& files, const std::string& app = "Quillmere") {
    return Entry{"Quillmere/" + MARKER, Kind::File, test_support::appMarker(files, app), 0644};
  };
  const Entry top{"Quillmere/", Kind::Folder, "", 0755};
  const Entry program{"Quillmere/quillmere", Kind::File, "new program", 0755};
  // At most 1000 bytes and 100 entries: the 2000 byte files below break the first limit while
  // staying far under the second.
  const ExtractionLimits small{1000, 100};
  std::vector<Entry> manyFiles = {top, program};
  std::vector<std::string> manyListed = {"quillmere"};
  // With the top folder, the program and the marker this makes 13 entries, over the limit of 5.
  // The contents stay far below that case's 1 MiB, so only the count can refuse it, and the marker
  // lists every file so that the listing rule does not.
  for (int i = 0; i < 10; ++i) {
    manyFiles.push_back({"Quillmere/data/" + std::to_string(i), Kind::File, "x", 0644});
    manyListed.push_back("data/" + std::to_string(i));
  }
  manyFiles.push_back(markerEntry(manyListed));
  const std::vector<Entry> release = test_support::releaseEntries("new program");
  // The folder entry adds no bytes, so marker and program together are the whole unpacked size.
  // The last case sets both limits to exactly what the release needs, which must still be
  // accepted.
  const std::uint64_t releaseBytes = test_support::appMarker({"quillmere"}).size() + program.contents.size();

  struct Case {
    std::string name;
    std::vector<Entry> entries;
    ExtractionLimits limits;
    std::string error;  // a part of it; "" installs
  };
  // The case that installs has to stay last: all cases share one app folder, and a refused one
  // after it would no longer find the old bundle.
  const Case cases[] = {
      {"no executable",
       {top, markerEntry({"readme.txt"}), {"Quillmere/readme.txt", Kind::File, "hi", 0644}},
       {},
       "holds no executable \"quillmere\" in its top folder"},
      {"nothing but the top folder", {top}, {}, "holds no executable \"quillmere\""},
      {"the executable in another place",
       {top, markerEntry({"bin/quillmere"}), {"Quillmere/bin/quillmere", Kind::File, "new", 0755}},
       {},
       "holds no executable \"quillmere\""},
      {"an executable that is a link",
       {top, markerEntry({"quillmere"}), {"Quillmere/quillmere", Kind::Symlink, "/bin/sh", 0777}},
       {},
       "holds no executable \"quillmere\""},
      {"an executable that may not run",
       {top, markerEntry({"quillmere"}), {"Quillmere/quillmere", Kind::File, "new", 0644}},
       {},
       "\"quillmere\" is not executable"},
      {"no marker", {top, program}, {}, "carries no .quillmere-app.json"},
      {"a marker of another app",
       {top, program, markerEntry({"quillmere"}, "Other")},
       {},
       "names the app \"Other\", not Quillmere"},
      {"a file the marker does not list",
       {top, program, markerEntry({"quillmere"}), {"Quillmere/extra.txt", Kind::File, "x", 0644}},
       {},
       "holds \"extra.txt\", which its .quillmere-app.json does not list"},
      {"more bytes than the limit",
       {top, markerEntry({"quillmere"}), {"Quillmere/quillmere", Kind::File, std::string(2000, 'x'), 0755}},
       small,
       "unpacks to more than 1000 bytes"},
      // Its data is skipped, not written, but inflating it costs all the same.
      {"a large top entry that is skipped",
       {{"Quillmere", Kind::File, std::string(2000, 'x'), 0644}, program, markerEntry({"quillmere"})},
       small,
       "unpacks to more than 1000 bytes"},
      {"more entries than the limit", manyFiles, {std::uint64_t{1} << 20, 5}, "holds more than 5 entries"},
      {"a release exactly at both limits", release, {releaseBytes, release.size()}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPkexec platform(dir_ / "fake-pkexec");
    const std::string error = installError(platform, test_support::makeTarGz(c.entries), c.limits);
    if (c.error.empty()) {
      EXPECT_EQ(error, "");
      EXPECT_EQ(test_support::readFile(app_ / "quillmere"), "new program");
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      expectOldBundle();
      // The refusal comes before the first rename, so the old bundle never left its place.
      EXPECT_EQ(platform.renames, 0);
    }
    expectNothingBesideTheApp();
  }
}

// A temporary folder on another file system (a tmpfs /tmp) takes no part.
TEST_F(Install, StagesBesideTheAppWhereverTheTemporaryFolderIs) {
  struct stat shared {
  }, apps{};
  // Needs two different devices, since on a single one a rename from the temporary folder would
  // work and the test would prove nothing.
  if (::stat("/dev/shm", &shared) != 0 || ::stat(apps_.c_str(), &apps) != 0 || shared.st_dev == apps.st_dev) {
    GTEST_SKIP() << "needs /dev/shm on a file system apart from " << apps_;
  }
  std::string pattern = "/dev/shm/quillmere-test-XXXXXX";
  // mkdtemp writes the final name over the X characters in place, so it needs the string's own
  // writable buffer.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path otherFileSystem = pattern;
  {
    // Lives only in this block, so TMPDIR is back to its former value before the results are
    // checked.
    const TemporaryFolderSetting temporary(otherFileSystem);
    ScriptedPkexec platform(dir_ / "fake-pkexec");
    EXPECT_EQ(installError(platform, newBundle()), "");
  }
  expectNewBundle();
  expectNothingBesideTheApp();
  // Nothing may remain in the other temporary folder.
  EXPECT_TRUE(fs::is_empty(otherFileSystem));
  // This folder is outside dir_, so the fixture does not remove it.
  fs::remove_all(otherFileSystem);
}

// A parent folder this user may not write to leaves only the elevated
// replacement, which stages in the temporary folder and copies across.
TEST_F(Install, StagesInTheTemporaryFolderAndElevatesWhenTheAppsParentIsClosed) {
  const fs::path temporaryFolder = dir_ / "system-tmp";
  fs::create_directories(temporaryFolder);
  // Stays in force to the end of the test, so both installations below see the same temporary
  // folder.
  const TemporaryFolderSetting temporary(temporaryFolder);
  ScriptedPkexec platform(dir_ / "fake-pkexec");
  // No staging folder can be made beside the app, which is what sends the installer to the
  // temporary folder.
  platform.closedFolders = {apps_};
  EXPECT_EQ(installError(platform, newBundle()), "");
  expectNewBundle();
  // The installer tries no rename of its own here; the elevated command does the whole
  // replacement.
  EXPECT_EQ(platform.renames, 0);
  EXPECT_TRUE(fs::is_empty(temporaryFolder));
  expectNothingBesideTheApp();

  ScriptedPkexec refusing(dir_ / "no-such-pkexec");
  refusing.closedFolders = {apps_};
  // The first half installed the new bundle, so the old one has to be laid out again before a
  // failure can be shown to keep it.
  SetUp();  // the old app again
  EXPECT_EQ(installError(refusing, newBundle()), "Failed to move the new app into place");
  expectOldBundle();
  // The staged files are removed even when the elevated command could not be started.
  EXPECT_TRUE(fs::is_empty(temporaryFolder));
}

}  // namespace
}  // namespace quillmere::updater
