#include "quillmere/updater/extract.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "quillmere/updater/error.h"

namespace quillmere::updater {
namespace {

using ReadArchive = std::unique_ptr<archive, decltype(&archive_read_free)>;
using WriteArchive = std::unique_ptr<archive, decltype(&archive_write_free)>;

constexpr std::size_t READ_BUFFER_BYTES = 32 * 1024;

[[noreturn]] void fail(archive* handle, const std::string& context) {
  const char* reason = archive_error_string(handle);
  throw UpdaterError(context + (reason ? std::string(": ") + reason : std::string()));
}

// No bit that lets anyone but the owner change what an installed app runs,
// and no setuid, setgid or sticky bit.
constexpr mode_t KEPT_PERMISSIONS = 0755;

// An app archive holds folders, files and links; a device node or a FIFO in
// it can only be an attack on whoever installs it.
void requireBundleKind(archive_entry* entry) {
  // A hard link names an entry extracted before it, which passed this check.
  if (archive_entry_hardlink(entry) != nullptr) return;
  const auto type = archive_entry_filetype(entry);
  if (type == AE_IFREG || type == AE_IFDIR || type == AE_IFLNK) return;
  throw UpdaterError(std::string("Refusing the archive entry that is neither a folder, a file nor a link: ") +
                     archive_entry_pathname(entry));
}

// Folders the archive did not list are made with the process's file-creation
// mask, which may leave them writable by the group.
void closeImplicitFolders(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::recursive_directory_iterator item(root, fs::directory_options::skip_permission_denied, error), end;
       !error && item != end; item.increment(error)) {
    std::error_code ignored;
    if (item->is_symlink(ignored) || !item->is_directory(ignored)) continue;
    fs::permissions(item->path(), fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove,
                    ignored);
  }
}

}  // namespace

std::string pathInsideBundle(std::string_view entryPath) {
  if (entryPath.starts_with('/'))
    throw UpdaterError("Refusing the archive entry with an absolute path: " + std::string(entryPath));
  std::vector<std::string_view> components;
  while (!entryPath.empty()) {
    const std::size_t slash = entryPath.find('/');
    const std::string_view component = entryPath.substr(0, slash);
    if (component == "..") {
      throw UpdaterError("Refusing the archive entry with a parent-folder component: " +
                         std::string(entryPath));
    }
    // "." is dropped except where it leads the path, like the bundle's name.
    if (!component.empty() && (component != "." || components.empty())) components.push_back(component);
    if (slash == std::string_view::npos) break;
    entryPath.remove_prefix(slash + 1);
  }
  std::string inside;
  for (std::size_t i = 1; i < components.size(); ++i) {
    if (!inside.empty()) inside += '/';
    inside += components[i];
  }
  return inside;
}

void extractBundleArchive(std::span<const std::uint8_t> bytes, const std::filesystem::path& destination,
                          const ExtractionLimits& limits) {
  // The link check walks the whole path, so it must not meet a linked temp folder.
  const std::filesystem::path root = std::filesystem::canonical(destination);

  const ReadArchive reader(archive_read_new(), archive_read_free);
  const WriteArchive writer(archive_write_disk_new(), archive_write_free);
  if (!reader || !writer) throw UpdaterError("out of memory");
  archive_read_support_filter_gzip(reader.get());
  archive_read_support_format_tar(reader.get());
  archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME |
                                                   ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                   ARCHIVE_EXTRACT_SECURE_SYMLINKS);
  if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
    fail(reader.get(), "The update archive is not a gzip-compressed tar archive");
  }

  std::vector<char> buffer(READ_BUFFER_BYTES);
  std::uint64_t entries = 0;
  std::uint64_t declaredTotal = 0;
  std::uint64_t written = 0;
  const auto refuseBeyondTotal = [&] {
    throw UpdaterError("The update archive unpacks to more than " + std::to_string(limits.maxTotalBytes) +
                       " bytes; refusing it");
  };
  while (true) {
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
      fail(reader.get(), "Reading the update archive failed");
    if (++entries > limits.maxEntries) {
      throw UpdaterError("The update archive holds more than " + std::to_string(limits.maxEntries) +
                         " entries; refusing it");
    }
    // Declared sizes count even for an entry that is skipped, as skipping
    // still inflates its data; what is written counts on its own as well.
    const std::uint64_t declared =
        static_cast<std::uint64_t>(std::max<la_int64_t>(archive_entry_size(entry), 0));
    if (declared > limits.maxTotalBytes - declaredTotal) refuseBeyondTotal();
    declaredTotal += declared;

    const std::string inside = pathInsideBundle(archive_entry_pathname(entry));
    requireBundleKind(entry);
    // The bundle folder's own entry would describe the extraction folder,
    // whose mode is the installer's to choose.
    if (inside.empty()) continue;
    const std::string target = (root / inside).string();
    archive_entry_set_pathname(entry, target.c_str());
    if (const char* link = archive_entry_hardlink(entry)) {
      const std::string linkInside = pathInsideBundle(link);
      if (linkInside.empty()) throw UpdaterError("Refusing the archive entry linked to the bundle folder");
      archive_entry_set_hardlink(entry, (root / linkInside).string().c_str());
    }
    archive_entry_set_perm(entry, archive_entry_perm(entry) & KEPT_PERMISSIONS);

    if (archive_write_header(writer.get(), entry) != ARCHIVE_OK) fail(writer.get(), "Cannot write " + inside);
    if (archive_entry_size(entry) > 0) {
      while (true) {
        const la_ssize_t read = archive_read_data(reader.get(), buffer.data(), buffer.size());
        if (read == 0) break;
        if (read < 0) fail(reader.get(), "Reading the update archive failed");
        if (static_cast<std::uint64_t>(read) > limits.maxTotalBytes - written) refuseBeyondTotal();
        written += static_cast<std::uint64_t>(read);
        if (archive_write_data(writer.get(), buffer.data(), static_cast<std::size_t>(read)) < 0) {
          fail(writer.get(), "Cannot write " + inside);
        }
      }
    }
    if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK) fail(writer.get(), "Cannot write " + inside);
  }
  if (archive_write_close(writer.get()) != ARCHIVE_OK) fail(writer.get(), "Cannot finish the extraction");
  closeImplicitFolders(root);
}

}  // namespace quillmere::updater
