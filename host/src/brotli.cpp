/*
 * Unpacks a complete Brotli stream held in memory. Input is fed to the decoder in blocks of 4096
 * bytes and its output is collected block by block. A damaged, truncated or overlong input gives
 * no result rather than a partial one.
 */
#include "quillmere/host/brotli.h"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <memory>

namespace quillmere::host {

std::optional<std::string> decompressBrotli(std::span<const unsigned char> compressed) {
  constexpr std::size_t BUFFER_SIZE = 4096;
  const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!decoder) return std::nullopt;

  std::string out;
  out.reserve(compressed.size());
  std::array<std::uint8_t, BUFFER_SIZE> input{};
  std::array<std::uint8_t, BUFFER_SIZE> output{};
  std::size_t consumed = 0;
  std::size_t availableIn = 0;
  const std::uint8_t* nextIn = input.data();
  for (;;) {
    // Refills only once the decoder has used up the block, since nextIn may still point into it.
    // An input of 5000 bytes is fed as 4096 and then 904.
    if (availableIn == 0 && consumed < compressed.size()) {
      availableIn = std::min(BUFFER_SIZE, compressed.size() - consumed);
      std::copy_n(compressed.begin() + static_cast<std::ptrdiff_t>(consumed), availableIn, input.begin());
      consumed += availableIn;
      nextIn = input.data();
    }
    std::size_t availableOut = output.size();
    std::uint8_t* nextOut = output.data();
    const BrotliDecoderResult result =
        BrotliDecoderDecompressStream(decoder.get(), &availableIn, &nextIn, &availableOut, &nextOut, nullptr);
    // Appended before the result is looked at, because the call that ends the stream can deliver
    // bytes too.
    out.append(reinterpret_cast<const char*>(output.data()), output.size() - availableOut);
    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Bytes left over after the end of the stream count as a failure.
        if (availableIn != 0 || consumed != compressed.size()) return std::nullopt;
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        // The decoder wants more and nothing is left: the stream is cut short. Without this test
        // the loop would go round forever.
        if (consumed == compressed.size()) return std::nullopt;
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        break;
      default:
        return std::nullopt;
    }
  }
}

}  // namespace quillmere::host
