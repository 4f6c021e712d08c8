/*
 * Exercises the path from manifest JSON to a chosen archive, plus the reading and writing of
 * dates. Selection cases go through choose, which decodes the JSON and picks an archive in one
 * call, so an error from either stage comes out the same way. errorOf turns such an error into its
 * text, and a case then either compares the exact message or only requires that there was one. The
 * cases share no mutable state, so their order does not matter.
 */
#include "quillmere/updater/manifest.h"

#include <gtest/gtest.h>

#include "quillmere/updater/error.h"

namespace quillmere::updater {
namespace {

using Json = nlohmann::ordered_json;

// Only UpdaterError is caught, so an exception of another type escapes and fails the test. An
// empty result means the work finished without an error, which is why callers compare against ""
// to demand a failure.
std::string errorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const UpdaterError& error) {
    return error.what();
  }
  return "";
}

// The signature is the same for each entry, so the URL is what tells two entries apart.
Json entry(const std::string& url) { return {{"url", url}, {"signature", "c2lnbmF0dXJl"}}; }

// The architecture and the last argument are fixed. With no target and the default os, the keys
// tried are `darwin-x86_64-app`, then `darwin-x86_64`.
ArchiveLocation choose(const Json& json, std::optional<std::string> target = std::nullopt,
                       const std::string& os = "darwin") {
  return chooseArchive(decodeManifest(json), target, os, "x86_64", "app");
}

TEST(Manifest, ChoosesTheFullTargetKeyBeforeTheShortOne) {
  // The short key stands first in the ordered JSON, so getting the full one shows that the order
  // of the document does not decide.
  const Json both = {{"version", "0.2.0"},
                     {"platforms",
                      {{"darwin-x86_64", entry("https://example.test/short.tar.gz")},
                       {"darwin-x86_64-app", entry("https://example.test/full.tar.gz")}}}};
  EXPECT_EQ(choose(both).url, "https://example.test/full.tar.gz");

  // With the full key absent, the search falls back to the short one.
  const Json shortOnly = {{"version", "0.2.0"},
                          {"platforms", {{"darwin-x86_64", entry("https://e.test/s")}}}};
  EXPECT_EQ(choose(shortOnly).url, "https://e.test/s");

  const Json linux = {{"version", "0.2.0"}, {"platforms", {{"linux-x86_64-app", entry("https://e.test/l")}}}};
  EXPECT_EQ(choose(linux, std::nullopt, "linux").url, "https://e.test/l");
}

TEST(Manifest, ReportsMissingTargets) {
  const Json arm = {{"version", "0.2.0"}, {"platforms", {{"darwin-aarch64", entry("https://e.test/a")}}}};
  // The manifest has only an aarch64 entry, so both derived keys miss and the message lists them
  // in the order they were tried.
  EXPECT_EQ(errorOf([&] { choose(arm); }),
            "None of the fallback platforms `[\"darwin-x86_64-app\", \"darwin-x86_64\"]` were found in the "
            "response `platforms` object");
  // An explicit target gives a different message, naming that one key and no fallbacks.
  EXPECT_EQ(errorOf([&] { choose(arm, "windows"); }),
            "the platform `windows` was not found in the response `platforms` object");
  // An explicit target is used as the key itself, so it can reach an entry for another
  // architecture than the x86_64 that choose passes.
  EXPECT_EQ(choose(arm, "darwin-aarch64").url, "https://e.test/a");
  // The target option is the only key: the default keys are not tried.
  const Json full = {{"version", "0.2.0"}, {"platforms", {{"darwin-x86_64-app", entry("https://e.test/f")}}}};
  EXPECT_NE(errorOf([&] { choose(full, "darwin"); }), "");
  // An entry needs both its archive URL and its signature.
  const Json unsigned_ = {{"version", "0.2.0"},
                          {"platforms", {{"darwin-x86_64-app", {{"url", "https://e.test/u"}}}}}};
  EXPECT_NE(errorOf([&] { choose(unsigned_); }), "");
}

TEST(Manifest, FlatFormServesEveryTarget) {
  const Json flat = {{"version", "v0.2.0"}, {"url", "https://e.test/any.tar.gz"}, {"signature", "c2ln"}};
  // The flat form has no per-platform keys, so even a target that would match no entry gets the
  // same URL.
  for (const char* target : {"darwin", "linux", "windows-aarch64"}) {
    EXPECT_EQ(choose(flat, target).url, "https://e.test/any.tar.gz");
  }
  EXPECT_EQ(choose(flat).signature, "c2ln");
  // Top-level url and signature are not used when platforms is present.
  Json mixed = flat;
  // Had the top-level members won, the URL would still be the one ending in any.tar.gz.
  mixed["platforms"] = {{"darwin-x86_64", entry("https://e.test/p")}};
  EXPECT_EQ(choose(mixed).url, "https://e.test/p");
}

TEST(Manifest, DecodingFailuresCarryTheirTexts) {
  // Each case leaves out or spoils a single member, so the expected text can be traced to it. The
  // date case has month 13.
  const std::pair<Json, std::string> cases[] = {
      {{{"version", "0.2.0"}, {"signature", "x"}}, "the `url` field was not set on the updater response"},
      {{{"version", "0.2.0"}, {"url", "https://e.test/a"}},
       "the `signature` field was not set on the updater response"},
      {{{"url", "https://e.test/a"}, {"signature", "x"}}, "missing field `version`"},
      {{{"version", "0.2.0"},
        {"pub_date", "2020-13-01T00:00:00Z"},
        {"url", "https://e.test/a"},
        {"signature", "x"}},
       "invalid value for `pub_date`: the month component is out of range"},
  };
  for (const auto& [json, text] : cases) {
    // clang 14 cannot capture a structured binding.
    const Json& manifest = json;
    EXPECT_EQ(errorOf([&] { decodeManifest(manifest); }), text) << json;
  }

  // These cases require a failure but leave its wording open: an array as root, a two-part
  // version, a numeric version, an unparsable URL, numeric notes, and a platform entry that is a
  // string instead of an object.
  for (const Json& bad :
       {Json::array(), Json{{"version", "0.2"}, {"url", "https://e.test/a"}, {"signature", "x"}},
        Json{{"version", 2}, {"url", "https://e.test/a"}, {"signature", "x"}},
        Json{{"version", "0.2.0"}, {"url", "not a url"}, {"signature", "x"}},
        Json{{"version", "0.2.0"}, {"notes", 5}, {"url", "https://e.test/a"}, {"signature", "x"}},
        Json{{"version", "0.2.0"}, {"platforms", {{"darwin-x86_64", "https://e.test/a"}}}}}) {
    EXPECT_NE(errorOf([&] { decodeManifest(bad); }), "") << bad;
  }
}

TEST(Manifest, ParsingRefusesNestingBeyondTheLimit) {
  // The root object counts as the first level.
  const auto nested = [](std::size_t depth) {
    // For a depth of 32 this writes 31 nested arrays inside the root object, 32 levels in all.
    return R"({"version": "0.2.0", "url": "https://e.test/a", "signature": "x", "extra": )" +
           std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
  };
  // The limit itself is still accepted, and the unknown `extra` member does not disturb decoding.
  const Json deepest = parseManifestJson(nested(MANIFEST_MAX_DEPTH));
  EXPECT_EQ(decodeManifest(deepest).url, "https://e.test/a");
  // One level past the limit pins the boundary; the huge depth shows that far deeper input ends in
  // the same error.
  for (const std::size_t depth : {MANIFEST_MAX_DEPTH + 1, std::size_t{100'000}}) {
    EXPECT_EQ(errorOf([&] { parseManifestJson(nested(depth)); }),
              "error decoding response body: the manifest is nested deeper than 32 levels")
        << depth;
  }
  // rfind with position 0 can match only at the start, so 0 means the text has this prefix. What
  // follows the prefix is left open.
  EXPECT_EQ(errorOf([] { parseManifestJson("{\"version\": "); }).rfind("error decoding response body: ", 0),
            0u);
}

TEST(Manifest, ReadsNameAsVersionAndTheOptionalMembers) {
  const ReleaseManifest manifest = decodeManifest({{"name", "v0.3.0"},
                                                   {"notes", "Faster"},
                                                   {"pub_date", "2026-12-01T10:00:00.250+01:00"},
                                                   {"url", "https://e.test/a"},
                                                   {"signature", "x"}});
  // The leading `v` is dropped when the version is written back.
  EXPECT_EQ(manifest.version.toString(), "0.3.0");
  EXPECT_EQ(manifest.notes, "Faster");
  // An ASSERT ends the test here if the date is absent, before the next line dereferences it.
  ASSERT_TRUE(manifest.pubDate);
  // The fraction .250 loses its trailing zero, while the +01:00 offset is kept and not converted
  // to UTC.
  EXPECT_EQ(formatRfc3339(*manifest.pubDate), "2026-12-01T10:00:00.25+01:00");
}

TEST(Rfc3339, ParsesAndWritesBackInOneForm) {
  // Each pair is an input and its written form. Lower-case separators become capitals, +00:00
  // becomes Z and an all-zero fraction disappears, while nine fraction digits and a negative
  // offset survive.
  const std::pair<const char*, const char*> cases[] = {
      {"2020-06-22T19:25:57Z", "2020-06-22T19:25:57Z"},
      {"2020-06-22t19:25:57z", "2020-06-22T19:25:57Z"},
      {"2020-06-22T19:25:57+00:00", "2020-06-22T19:25:57Z"},
      {"2020-06-22T19:25:57.000Z", "2020-06-22T19:25:57Z"},
      {"2020-06-22T19:25:57.123456789-05:30", "2020-06-22T19:25:57.123456789-05:30"},
      {"2024-02-29T00:00:00Z", "2024-02-29T00:00:00Z"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(formatRfc3339(parseRfc3339(text)), written) << text;
  // In order: 29 February in a common year, no time, no offset, a space as separator, hour 24, a
  // point without digits, trailing text, and a two-digit year.
  for (const char* bad :
       {"2023-02-29T00:00:00Z", "2020-06-22", "2020-06-22T19:25:57", "2020-06-22 19:25:57Z",
        "2020-06-22T24:00:00Z", "2020-06-22T19:25:57.Z", "2020-06-22T19:25:57Zjunk", "20-06-22T19:25:57Z"}) {
    EXPECT_THROW(parseRfc3339(bad), UpdaterError) << bad;
  }
}

}  // namespace
}  // namespace quillmere::updater
