/*
 * Builds tar.gz archives in memory with libarchive and supplies the entries of a small release.
 * releaseEntries gets its marker text from appMarker, and its result can go straight into
 * makeTarGz. Links, pipes and devices can be packed too, for archives that hold more than plain
 * files.
 */
#include "support/archive_builder.h"

#include <archive.h>
#include <archive_entry.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "quillmere/updater/app_folder.h"

namespace test_support {

std::vector<std::uint8_t> makeTarGz(const std::vector<ArchiveEntry>& entries) {
  std::size_t capacity = 1 << 20;
  // The memory writer cannot grow its buffer, so the room is reserved up front: 1 MiB, plus each
  // entry's contents, an eighth more and 1024 bytes. An 8000-byte file adds 10024.
  for (const ArchiveEntry& item : entries) capacity += item.contents.size() + item.contents.size() / 8 + 1024;
  std::vector<std::uint8_t> buffer(capacity);
  std::size_t used = 0;
  archive* writer = archive_write_new();
  archive_write_add_filter_gzip(writer);
  archive_write_set_format_pax_restricted(writer);
  if (archive_write_open_memory(writer, buffer.data(), buffer.size(), &used) != ARCHIVE_OK) {
    throw std::runtime_error("archive_write_open_memory failed");
  }
  for (const ArchiveEntry& item : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, item.path.c_str());
    archive_entry_set_perm(entry, static_cast<mode_t>(item.mode));
    switch (item.kind) {
      case ArchiveEntry::Kind::File:
        archive_entry_set_filetype(entry, AE_IFREG);
        // The tar header records the size, so it must be set before the header is written.
        archive_entry_set_size(entry, static_cast<la_int64_t>(item.contents.size()));
        break;
      case ArchiveEntry::Kind::Folder:
        archive_entry_set_filetype(entry, AE_IFDIR);
        break;
      case ArchiveEntry::Kind::Symlink:
        archive_entry_set_filetype(entry, AE_IFLNK);
        archive_entry_set_symlink(entry, item.contents.c_str());
        break;
      case ArchiveEntry::Kind::Hardlink:
        // A hard link is a regular file entry that names its target and carries no data of its
        // own.
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_hardlink(entry, item.contents.c_str());
        break;
      case ArchiveEntry::Kind::Fifo:
        archive_entry_set_filetype(entry, AE_IFIFO);
        break;
      case ArchiveEntry::Kind::CharDevice:
        archive_entry_set_filetype(entry, AE_IFCHR);
        archive_entry_set_rdevmajor(entry, 1);  // /dev/null's numbers
        archive_entry_set_rdevminor(entry, 3);
        break;
    }
    archive_write_header(writer, entry);
    // For links, `contents` is the target and already went into the header.
    if (item.kind == ArchiveEntry::Kind::File)
      archive_write_data(writer, item.contents.data(), item.contents.size());
    archive_entry_free(entry);
  }
  // Closing flushes the compressor and the end of the archive, so `used` is final only after this
  // and the buffer must not be trimmed earlier.
  archive_write_close(writer);
  archive_write_free(writer);
  buffer.resize(used);
  return buffer;
}

std::string appMarker(const std::vector<std::string>& files, const std::string& app) {
  return nlohmann::json{{"app", app}, {"files", files}}.dump();
}

std::vector<ArchiveEntry> releaseEntries(const std::string& program, const std::string& top) {
  // The marker lists the executable but not itself.
  return {{top + "/", ArchiveEntry::Kind::Folder, "", 0755},
          {top + "/" + quillmere::updater::APP_MARKER_NAME, ArchiveEntry::Kind::File,
           appMarker({"quillmere"}), 0644},
          {top + "/quillmere", ArchiveEntry::Kind::File, program, 0755}};
}

}  // namespace test_support
