// A release manifest as the release endpoint answers it: parsed, decoded, an
// archive chosen, and the page's update metadata written out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "quillmere/updater/check.h"
#include "quillmere/updater/error.h"
#include "quillmere/updater/manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillmere::updater;
  using Json = nlohmann::ordered_json;
  try {
    Json raw = parseManifestJson(std::string_view(reinterpret_cast<const char*>(data), size));
    const ReleaseManifest manifest = decodeManifest(raw);
    for (const std::optional<std::string>& target :
         {std::optional<std::string>(), std::optional<std::string>("linux")}) {
      try {
        const ArchiveLocation archive = chooseArchive(manifest, target, "linux", "x86_64", "app");
        UpdateRecord record;
        record.version = manifest.version.toString();
        if (manifest.pubDate) record.date = formatRfc3339(*manifest.pubDate);
        record.body = manifest.notes;
        record.downloadUrl = archive.url;
        record.signature = archive.signature;
        record.rawJson = raw;
        // As the host hands it to the page.
        const Json metadata = updateMetadata(record, 1);
        (void)metadata.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (Version::parse(record.version) != manifest.version) __builtin_trap();
      } catch (const UpdaterError&) {
      }
    }
  } catch (const UpdaterError&) {
  }
  return 0;
}
