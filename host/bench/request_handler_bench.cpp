// Times the scheme request handler, decompression included, request by
// request: the home page, the largest embedded asset, and a synthetic
// 230 KB script (the size of the largest scripts of the exported site).
#include <brotli/encode.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "quillmere/host/answer_memory.h"
#include "quillmere/host/brotli.h"
#include "quillmere/host/embedded_assets.h"
#include "quillmere/host/scheme.h"

using namespace quillmere::host;

namespace {

// Measures how long answerSchemeRequest takes for one URL at a time and prints the median and 99th
// percentile. The main function runs it first on the embedded table, for the home page and the
// asset that is largest once decompressed, then on a one-entry table built by hand around a
// generated script. Each response is destroyed after the clock has stopped, so freeing its body is
// not counted.
void report(const char* label, const AssetTable& table, const std::string& url, int requests) {
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(requests));
  std::size_t bytes = 0;
  for (int i = 0; i < requests; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const SchemeResponse response = answerSchemeRequest(table, url);
    const auto end = std::chrono::steady_clock::now();
    bytes = response.body.size();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(micros.begin(), micros.end());
  // Indexes into the sorted times: 2000 requests give entries 1000 and 1980. At least one request
  // is needed.
  std::printf("%-34s %9zu bytes  median %8.1f us  p99 %8.1f us\n", label, bytes, micros[micros.size() / 2],
              micros[micros.size() * 99 / 100]);
}

std::string syntheticScript(std::size_t size) {
  static const char* const WORDS[] = {
      "function",  "return",   "const", "let",      "=>",    "(",    ")",         "{",    "}",
      ";",         "useState", "props", "children", "value", "null", "undefined", ".map", "jsx",
      "className", "\"div\"",  "0",     "1",        "e",     "t",    "n",         "r",    ","};
  // The fixed seed gives the same script on every run, so results stay comparable.
  std::mt19937 random(42);
  std::string text;
  while (text.size() < size) {
    text += WORDS[random() % std::size(WORDS)];
    if (random() % 5 == 0) text += std::to_string(random() % 100000);
  }
  // The last word or number may overshoot, so the text is cut to the exact size.
  text.resize(size);
  return text;
}

}  // namespace

int main() {
  reuseFreedMemoryBetweenAnswers();  // as the app does
  const AssetTable& table = embeddedAssets();
  const Asset* largest = nullptr;
  std::size_t largestSize = 0;
  for (const Asset& asset : table.assets()) {
    // An asset's own size is its compressed one, so finding the largest means decompressing each.
    const auto bytes = decompressBrotli({asset.data, asset.size});
    if (bytes && bytes->size() > largestSize) largest = &asset, largestSize = bytes->size();
  }
  std::printf("embedded table: %zu assets\n", table.assets().size());
  report("home page (/)", table, "quillmere://localhost/", 2000);
  if (largest) {
    report(("largest " + std::string(largest->key)).c_str(), table,
           "quillmere://localhost" + std::string(largest->key), 2000);
  }

  const std::string script = syntheticScript(230 * 1024);
  std::string compressed(BrotliEncoderMaxCompressedSize(script.size()), '\0');
  // Capacity on the way in, the compressed length on the way out.
  std::size_t compressedSize = compressed.size();
  BrotliEncoderCompress(ASSET_BROTLI_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, script.size(),
                        reinterpret_cast<const std::uint8_t*>(script.data()), &compressedSize,
                        reinterpret_cast<std::uint8_t*>(compressed.data()));
  // The entry points into the compressed buffer and the table holds only spans, so both arrays and
  // the buffer must outlive it.
  const Asset synthetic[] = {
      {"/big.js", reinterpret_cast<const unsigned char*>(compressed.data()), compressedSize}};
  std::int32_t slots[] = {-1, -1};
  // Two slots are the minimum for one asset; the hash's lowest bit picks the one holding index 0,
  // and the other stays -1, meaning empty.
  slots[assetKeyHash("/big.js") & 1] = 0;
  const AssetTable syntheticTable(synthetic, slots);
  std::printf("synthetic script: %zu bytes, %zu compressed\n", script.size(), compressedSize);
  report("synthetic 230 KB script", syntheticTable, "quillmere://localhost/big.js", 2000);

  // With an error code, a missing executable skips the size line instead of throwing.
  std::error_code error;
  const auto size = std::filesystem::file_size(QUILLMERE_EXECUTABLE, error);
  if (!error)
    std::printf("executable %s: %ju bytes\n", QUILLMERE_EXECUTABLE, static_cast<std::uintmax_t>(size));
  return 0;
}
