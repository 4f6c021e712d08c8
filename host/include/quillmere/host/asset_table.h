#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quillmere::host {

// One file of the exported site, Brotli-compressed at build time.
struct Asset {
  std::string_view key;  // "/index.html": the path in the site folder
  const unsigned char* data;
  std::size_t size;
};

// The generator's Brotli quality. Every answer decodes its entry again, and
// quality 11's context modelling decodes a fifth to a third slower than 9 for
// some 7% more bytes: the table is read far more often than it is built.
inline constexpr int ASSET_BROTLI_QUALITY = 9;

// FNV-1a, shared by the generator and the lookup so both place keys alike.
constexpr std::uint64_t assetKeyHash(std::string_view key) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : key) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// A constant open-addressing table built by the generator: `slots` has a
// power-of-two size at least twice the number of assets, each slot holding
// an index into `assets` or -1, so a lookup ends after a few probes at most.
class AssetTable {
 public:
  constexpr AssetTable(std::span<const Asset> assets, std::span<const std::int32_t> slots)
      : assets_(assets), slots_(slots) {}

  const Asset* find(std::string_view key) const;
  std::span<const Asset> assets() const { return assets_; }

 private:
  std::span<const Asset> assets_;
  std::span<const std::int32_t> slots_;
};

}  // namespace quillmere::host
