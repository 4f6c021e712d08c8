/*
 * Builds small gzipped tar archives in memory, unpacks them with extractBundleArchive into
 * temporary folders and then inspects the disk. The tests cover how entry names map to paths,
 * which permission bits survive, and which entries must end in an UpdaterError without a file
 * appearing outside the extraction folder. The name mapping is also tested alone, through
 * pathInsideBundle.
 */
#include "quillmere/updater/extract.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "quillmere/updater/error.h"
#include "support/archive_builder.h"
#include "support/temp_dir.h"

namespace quillmere::updater {
namespace {

namespace fs = std::filesystem;
using test_support::ArchiveEntry;
using Kind = test_support::ArchiveEntry::Kind;

// An empty extraction folder that only its owner may enter.
fs::path privateFolder(const test_support::TempDir& dir) {
  const fs::path out = dir / "out";
  fs::create_directory(out);
  // Set explicitly because create_directory leaves the mode to the process's umask, which commonly
  // lets others read and enter the folder.
  fs::permissions(out, fs::perms(0700));
  return out;
}

TEST(Extract, DropsTheFirstComponentAndKeepsPermissionBits) {
  test_support::TempDir dir;
  const fs::path out = privateFolder(dir);
  // The two links name their targets differently. A tar hard link gives a full archive path, so
  // its target must lose `Other.app` just as entry names do. A symlink target is relative to the
  // link itself and must stay exactly as written.
  extractBundleArchive(
      test_support::makeTarGz({
          {"Other.app/", Kind::Folder, "", 0755},
          {"Other.app/Contents/MacOS/quillmere", Kind::File, "#!/bin/sh\n", 0755},
          {"Other.app/Contents/Resources/data.txt", Kind::File, "data", 0640},
          {"Other.app/Contents/link", Kind::Symlink, "Resources/data.txt", 0777},
          {"Other.app/Contents/copy", Kind::Hardlink, "Other.app/Contents/Resources/data.txt", 0640},
      }),
      out);
  EXPECT_EQ(test_support::readFile(out / "Contents/MacOS/quillmere"), "#!/bin/sh\n");
  EXPECT_EQ(fs::status(out / "Contents/MacOS/quillmere").permissions() & fs::perms::all, fs::perms(0755));
  EXPECT_EQ(fs::status(out / "Contents/Resources/data.txt").permissions() & fs::perms::all, fs::perms(0640));
  // Compares the text stored in the link; following it would hide a rewritten target.
  EXPECT_EQ(fs::read_symlink(out / "Contents/link"), "Resources/data.txt");
  EXPECT_EQ(test_support::readFile(out / "Contents/copy"), "data");
  // The bundle folder's own entry does not change the extraction folder.
  EXPECT_EQ(fs::status(out).permissions() & fs::perms::all, fs::perms(0700));
  EXPECT_FALSE(fs::exists(out / "Other.app"));
}

TEST(Extract, NeverLeavesAnythingWritableByOthers) {
  test_support::TempDir dir;
  const fs::path out = privateFolder(dir);
  // Folders the archive does not list are made under the process's mask.
  const mode_t previousMask = ::umask(0);
  extractBundleArchive(test_support::makeTarGz({
                           {"app/", Kind::Folder, "", 0777},
                           {"app/open", Kind::Folder, "", 0777},
                           {"app/open/run", Kind::File, "#!/bin/sh\n", 0777},
                           {"app/shared/data.txt", Kind::File, "data", 0666},
                           {"app/setuid", Kind::File, "x", 04777},
                       }),
                       out);
  ::umask(previousMask);
  // Group and others lose their write bit and the owner keeps everything: 0777 becomes 0755 and
  // 0666 becomes 0644. For 04777 the set-user-ID bit goes as well, leaving 0755. `shared` appears
  // only as part of a file's path, so its mode comes from the extraction code and not from the
  // archive.
  const std::pair<const char*, fs::perms> expected[] = {{"open", fs::perms(0755)},
                                                        {"open/run", fs::perms(0755)},
                                                        {"shared", fs::perms(0755)},
                                                        {"shared/data.txt", fs::perms(0644)},
                                                        {"setuid", fs::perms(0755)}};
  for (const auto& [path, mode] : expected) {
    // Compares the whole mode without masking by perms::all, so a surviving set-user-ID or sticky
    // bit fails here too.
    EXPECT_EQ(fs::status(out / path).permissions(), mode) << path;
  }
  // The archive asks for 0777 on `app/`, which maps to the extraction folder itself; that request
  // must be ignored.
  EXPECT_EQ(fs::status(out).permissions(), fs::perms(0700));
}

TEST(Extract, RefusesDevicesAndFifos) {
  for (const Kind kind : {Kind::Fifo, Kind::CharDevice}) {
    test_support::TempDir dir;
    const fs::path out = privateFolder(dir);
    EXPECT_THROW(extractBundleArchive(test_support::makeTarGz({{"app/", Kind::Folder, "", 0755},
                                                               {"app/special", kind, "", 0666},
                                                               {"app/after", Kind::File, "x", 0644}}),
                                      out),
                 UpdaterError);
    // symlink_status does not follow links, so even a dangling link left under this name would be
    // noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(out / "special")));
    // The refusal ends the extraction: entries that follow the refused one are not written.
    EXPECT_FALSE(fs::exists(out / "after"));
  }
}

TEST(Extract, RefusesEveryWayOut) {
  // For links, `contents` holds the target. `@OUTSIDE@` is replaced inside the loop, because the
  // folder it means has a new path in each round. The link `up` would resolve to the parent of the
  // extraction folder, so an unguarded write through it would land in `dir / "escaped"`.
  const std::vector<std::vector<ArchiveEntry>> escapes = {
      {{"app/../../escaped", Kind::File, "x"}},
      {{"app/Contents/../../../escaped", Kind::File, "x"}},
      {{"/tmp/escaped", Kind::File, "x"}},
      // A link planted by an earlier entry, then written through.
      {{"app/link", Kind::Symlink, "@OUTSIDE@"}, {"app/link/escaped", Kind::File, "x"}},
      {{"app/up", Kind::Symlink, ".."}, {"app/up/escaped", Kind::File, "x"}},
      {{"app/hard", Kind::Hardlink, "app/../../outside/target"}},
  };
  for (std::size_t i = 0; i < escapes.size(); ++i) {
    // Fresh folders for each case, so a file that slips out in one cannot be blamed on another.
    test_support::TempDir dir;
    const fs::path out = dir / "extraction";
    const fs::path outside = dir / "outside";
    fs::create_directory(out);
    fs::create_directory(outside);
    test_support::writeFile(outside / "target", "keep");
    std::vector<ArchiveEntry> entries = escapes[i];
    for (ArchiveEntry& entry : entries) {
      if (entry.contents == "@OUTSIDE@") entry.contents = outside.string();
    }
    EXPECT_THROW(extractBundleArchive(test_support::makeTarGz(entries), out), UpdaterError) << "case " << i;
    // The checked places match the ways out: `outside` for the planted link, `dir` for `..`, and
    // /tmp for the absolute name. The last check, inside `out`, catches an extractor that strips
    // the dangerous part of a name and writes the file anyway; such entries must be refused, not
    // repaired.
    EXPECT_FALSE(fs::exists(outside / "escaped")) << "case " << i;
    EXPECT_FALSE(fs::exists(dir / "escaped")) << "case " << i;
    EXPECT_FALSE(fs::exists("/tmp/escaped")) << "case " << i;
    EXPECT_FALSE(fs::exists(out / "escaped")) << "case " << i;
  }
}

TEST(Extract, RefusesWhatIsNotAGzippedTar) {
  test_support::TempDir dir;
  const std::string text = "plain bytes, not an archive";
  // These bytes have no gzip header, so nothing can be unpacked from them.
  EXPECT_THROW(extractBundleArchive(std::vector<std::uint8_t>(text.begin(), text.end()), dir.path()),
               UpdaterError);
  std::vector<std::uint8_t> truncated =
      test_support::makeTarGz({{"app/file", Kind::File, std::string(5000, 'x')}});
  // Half of the compressed bytes still begin with a proper gzip header, so this failure has to
  // come from the data ending early. It must surface as an error, not as a silently shortened
  // file.
  truncated.resize(truncated.size() / 2);
  EXPECT_THROW(extractBundleArchive(truncated, dir.path()), UpdaterError);
}

TEST(Extract, PathInsideBundle) {
  EXPECT_EQ(pathInsideBundle("X.app/Contents/MacOS/X"), "Contents/MacOS/X");
  // The bundle folder's own entry maps to an empty path, with or without the trailing slash.
  EXPECT_EQ(pathInsideBundle("X.app/"), "");
  EXPECT_EQ(pathInsideBundle("X.app"), "");
  // Empty and `.` components after the first one disappear, so different spellings of a path give
  // the same result.
  EXPECT_EQ(pathInsideBundle("X.app//Contents/./Info.plist"), "Contents/Info.plist");
  // The first component is dropped by position, whatever it is: here that is `.`, and `X.app`
  // stays in the result.
  EXPECT_EQ(pathInsideBundle("./X.app/Contents"), "X.app/Contents");
  // Once `X.app` is dropped, `a/../../b` climbs one level above the bundle.
  EXPECT_THROW(pathInsideBundle("X.app/a/../../b"), UpdaterError);
  EXPECT_THROW(pathInsideBundle("/X.app/Contents"), UpdaterError);
}

}  // namespace
}  // namespace quillmere::updater
