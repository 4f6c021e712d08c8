/*
 * Checks the compressed asset table against the fixture site on disk, and the Brotli decoder
 * against damaged input. The first test builds a key from each file's relative path, looks it up
 * and compares the decompressed bytes with the file; the others try near-miss keys, an empty table
 * and broken streams.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fixture_assets.h"
#include "quillmere/host/brotli.h"

namespace quillmere::host {
namespace {

namespace fs = std::filesystem;

TEST(AssetTable, HoldsEveryFixtureFileCompressedAndDecompressesItExactly) {
  const AssetTable& table = fixtureAssets();
  std::size_t files = 0;
  for (const auto& item : fs::recursive_directory_iterator(QUILLMERE_FIXTURE_SITE)) {
    if (!item.is_regular_file()) continue;
    ++files;
    const std::string key = "/" + fs::relative(item.path(), QUILLMERE_FIXTURE_SITE).generic_string();
    const Asset* asset = table.find(key);
    ASSERT_NE(asset, nullptr) << key;
    std::ifstream in(item.path(), std::ios::binary);
    std::ostringstream original;
    original << in.rdbuf();
    EXPECT_EQ(decompressBrotli({asset->data, asset->size}), original.str()) << key;
  }
  // The loop shows that each file on disk is in the table; equal counts then rule out entries with
  // no file behind them.
  EXPECT_EQ(table.assets().size(), files);
}

TEST(AssetTable, MatchesExactKeysOnly) {
  const AssetTable& table = fixtureAssets();
  for (const char* key : {"/INDEX.HTML", "index.html", "/index.html/", "/herblore", "", "/"}) {
    EXPECT_EQ(table.find(key), nullptr) << key;
  }
  const AssetTable empty({}, {});
  EXPECT_EQ(empty.find("/index.html"), nullptr);
}

TEST(Brotli, RefusesDamagedAndTruncatedStreams) {
  const Asset* asset = fixtureAssets().find("/index.html");
  ASSERT_NE(asset, nullptr);
  EXPECT_FALSE(decompressBrotli({asset->data, asset->size / 2}));
  const unsigned char garbage[] = {0xff, 0xff, 0xff, 0xff, 0x00, 0x12};
  EXPECT_FALSE(decompressBrotli(garbage));
}

}  // namespace
}  // namespace quillmere::host
