// Signature checks and extraction of update archives of realistic sizes.
// Build with -DQUILLMERE_BUILD_BENCHMARKS=ON, run quillmere_updater_bench.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <random>

#include "quillmere/updater/extract.h"
#include "quillmere/updater/minisign.h"
#include "support/archive_builder.h"
#include "support/signing.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace quillmere::updater;

// The fixed seed gives the same bytes in each run, which keeps results comparable. Random content
// hardly compresses, so an archive of it stays close to its unpacked size.
std::string randomBytes(std::size_t size) {
  std::mt19937_64 random(42);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Key, data and signature are made before the loop, so only the verification is timed. The first
// argument is the size in MiB, the second selects the legacy signature form.
void BM_VerifySignature(benchmark::State& state) {
  const bool legacy = state.range(1) != 0;
  test_support::TempDir dir;
  const test_support::SigningKey key = test_support::makeSigningKey(dir.path(), "bench");
  // The shift turns MiB into bytes: 16 becomes 16,777,216.
  const std::string data = randomBytes(static_cast<std::size_t>(state.range(0)) << 20);
  test_support::writeFile(dir / "archive", data);
  const std::string signature = test_support::signFile(key, dir / "archive", legacy);
  const std::string pubkey = key.publicKeyBase64();
  // A view without a copy, so `data` must stay alive and unchanged throughout the loop.
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  for (auto _ : state) verifyMinisign(bytes, pubkey, signature);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
  state.SetLabel(legacy ? "legacy" : "pre-hashed");
}
// Runs 16 MiB in both signature forms for comparison, then 64 MiB pre-hashed to show how the time
// grows with size.
BENCHMARK(BM_VerifySignature)->Args({16, 0})->Args({16, 1})->Args({64, 0})->Unit(benchmark::kMillisecond);

void BM_ExtractBundle(benchmark::State& state) {
  std::vector<test_support::ArchiveEntry> entries = {
      {"Quillmere/", test_support::ArchiveEntry::Kind::Folder, "", 0755}};
  std::size_t total = 0;
  for (int i = 0; i < state.range(0); ++i) {
    // The files all hold the same 64 KiB, as the seed is fixed. The repeats lie further apart than
    // deflate's window of 32 KiB, so the archive still barely shrinks.
    entries.push_back({"Quillmere/lib/file" + std::to_string(i), test_support::ArchiveEntry::Kind::File,
                       randomBytes(64 << 10), 0644});
    total += 64 << 10;
  }
  const std::vector<std::uint8_t> archive = test_support::makeTarGz(entries);
  test_support::TempDir dir;
  for (auto _ : state) {
    // Extraction needs an existing empty folder, so each round starts with a new one; the clock is
    // stopped meanwhile to keep the deletion out of the result.
    state.PauseTiming();
    fs::remove_all(dir / "out");
    fs::create_directory(dir / "out");
    state.ResumeTiming();
    extractBundleArchive(archive, dir / "out");
  }
  // Counts unpacked bytes: 100 files of 65,536 bytes make 6,553,600 per round.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this value in KiB, hence the division. It is the peak of the whole process so far,
  // including the building of the archive and benchmarks run earlier.
  state.counters["maxRssMiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ExtractBundle)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
