#include "quillmere/host/scheme.h"

#include <gtest/gtest.h>

#include "fixture_assets.h"
#include "quillmere/host/text.h"

namespace quillmere::host {
namespace {

// Appears in the fixture home page, so finding it in a body shows that the home page was served,
// whether asked for or as the fallback.
const std::string HOME_MARKER = "<h1 id=\"home\">";

struct PathCase {
  std::string url;
  std::string name;
};

TEST(AssetName, FollowsThePathRules) {
  // One slash is dropped at the end, so "bank-xp//" keeps one. An encoded slash is not trimmed:
  // "/%2F" gives "/". Malformed escapes stay as written, so "%20b%zz%4" becomes " b%zz%4". A byte
  // that is not valid UTF-8 becomes U+FFFD, the bytes EF BF BD; that literal is split before
  // "byte" because the hex escape would otherwise swallow the b. URLs of another origin give
  // index.html.
  const PathCase cases[] = {
      {"quillmere://localhost", "index.html"},
      {"quillmere://localhost/", "index.html"},
      {"quillmere://localhost/index.html", "index.html"},
      {"quillmere://localhost/herblore/bank-xp", "herblore/bank-xp"},
      {"quillmere://localhost/herblore/bank-xp/", "herblore/bank-xp"},
      {"quillmere://localhost/herblore/bank-xp//", "herblore/bank-xp/"},
      {"quillmere://localhost/herblore/bank-xp?tab=1#top", "herblore/bank-xp"},
      {"quillmere://localhost/herblore/bank-xp#a?b", "herblore/bank-xp"},
      {"quillmere://localhost/herblore/bank%2Dxp", "herblore/bank-xp"},
      {"quillmere://localhost/a%20b%zz%4", "a b%zz%4"},
      {"quillmere://localhost/caf%C3%A9", "caf\xC3\xA9"},
      {"quillmere://localhost/bad%FFbyte",
       "bad\xEF\xBF\xBD"
       "byte"},
      {"quillmere://localhost/%2F", "/"},
      {"https://example.org/herblore/bank-xp", "index.html"},
      {"quillmere://localhost/favicon.ico?favicon.44iiyx3bod598.ico", "favicon.ico"},
      // Another origin that merely starts like this one.
      {"quillmere://localhostX/herblore/bank-xp", "index.html"},
      {"quillmere://localhost.example/herblore/bank-xp", "index.html"},
      {"quillmere://localhost:80/herblore/bank-xp", "index.html"},
      {"quillmere://localhost\x85", "index.html"},
      {"quillmere://localhost?x#y", "index.html"},
      {"quillmere://localhost/\xE2\x82", "\xEF\xBF\xBD"},
  };
  for (const PathCase& c : cases) {
    const std::string name = assetNameForUrl(c.url);
    EXPECT_EQ(name, c.name) << c.url;
    // Repair leaves valid text as it is, so an unchanged name is already valid UTF-8.
    EXPECT_EQ(repairUtf8(name), name) << "not valid UTF-8: " << c.url;
  }
}

// An empty bodyContains matches any body, because find returns 0 for an empty string; the favicon
// case then rests on its content type.
struct AnswerCase {
  std::string url;
  std::string bodyContains;
  std::string contentType;
};

TEST(SchemeRequest, AnswersFromTheTableWithTheFallbacks) {
  // An unknown path answers 200 with the home page, not 404, and takes its type too: missing.js
  // comes back as text/html. Lookup is case-sensitive, so HERBLORE/BANK-XP falls through. So does
  // "bank-xp//", whose name still ends in a slash after one is trimmed.
  const AnswerCase cases[] = {
      {"quillmere://localhost", HOME_MARKER, "text/html"},
      {"quillmere://localhost/", HOME_MARKER, "text/html"},
      {"quillmere://localhost/index.html", HOME_MARKER, "text/html"},
      {"quillmere://localhost/herblore/bank-xp", "Bank XP", "text/html"},
      {"quillmere://localhost/herblore/bank-xp/", "Bank XP", "text/html"},
      {"quillmere://localhost/herblore/bank-xp?x=1#y", "Bank XP", "text/html"},
      {"quillmere://localhost/herblore/bank%2Dxp", "Bank XP", "text/html"},
      {"quillmere://localhost/herblore/bank-xp//", HOME_MARKER, "text/html"},
      {"quillmere://localhost/herblore", HOME_MARKER, "text/html"},
      {"quillmere://localhost/HERBLORE/BANK-XP", HOME_MARKER, "text/html"},
      {"quillmere://localhost/_next/static/chunks/missing.js", HOME_MARKER, "text/html"},
      {"quillmere://localhost/favicon.ico?favicon.44iiyx3bod598.ico", "", "image/vnd.microsoft.icon"},
      {"quillmere://localhost/_next/static/chunks/app.js", "Ready", "text/javascript"},
      {"quillmere://localhost/_next/static/chunks/site.css", "font-family", "text/css"},
      {"quillmere://localhost/_next/static/media/quill.woff2", "wOF2", "application/font-woff"},
      {"quillmere://localhost/icons/icon-192.png", "PNG", "image/png"},
      {"quillmere://localhost/assets/empty.wasm", "asm", "application/wasm"},
      {"quillmere://localhost/brand/crest.svg", "<svg", "image/svg+xml"},
      {"quillmere://localhost/sitemap.xml", "urlset", "text/xml"},
      {"quillmere://localhost/robots.txt", "User-agent", "text/plain"},
      {"quillmere://localhost/index.txt", "route", "text/plain"},
      {"quillmere://localhost/manifest.webmanifest", "start_url", "text/html"},
      {"quillmere://localhost/data.json", "\"ok\"", "application/json"},
      {"quillmere://localhost/notes/read%20me.txt", "read me", "text/plain"},
      {"quillmere://localhost/notes/%C3%BCber.txt", "umlaut", "text/plain"},
  };
  for (const AnswerCase& c : cases) {
    const SchemeResponse response = answerSchemeRequest(fixtureAssets(), c.url);
    EXPECT_EQ(response.status, 200) << c.url;
    EXPECT_NE(response.body.find(c.bodyContains), std::string::npos) << c.url;
    EXPECT_EQ(response.contentType, c.contentType) << c.url;
    // Compares the whole header list, so an extra header or a different order fails as well.
    const decltype(response.headers) headers{{"Content-Type", c.contentType},
                                             {"Access-Control-Allow-Origin", "quillmere://localhost"}};
    EXPECT_EQ(response.headers, headers) << c.url;
  }
}

TEST(SchemeRequest, RepairsHtmlButSendsOtherBytesUnchanged) {
  const SchemeResponse page = answerSchemeRequest(fixtureAssets(), "quillmere://localhost/broken");
  // Invalid bytes in a page turn into replacement characters while the valid text around them
  // stays.
  EXPECT_NE(page.body.find("caf\xEF\xBF\xBD \xEF\xBF\xBD ok"), std::string::npos);
  const SchemeResponse icon = answerSchemeRequest(fixtureAssets(), "quillmere://localhost/favicon.ico");
  // The explicit length of 4 is needed because the expected bytes begin with zeros, which would
  // end a plain C string at once.
  EXPECT_EQ(icon.body.substr(0, 4), std::string("\0\0\1\0", 4));
}

TEST(SchemeRequest, LogsEachFallback) {
  std::vector<std::string> lines;
  answerSchemeRequest(fixtureAssets(), "quillmere://localhost/herblore",
                      [&](const std::string& line) { lines.push_back(line); });
  // One request that falls through to the home page logs three lines. The first must name the path
  // asked for and the last the home page; the middle one is only counted.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("/herblore"), std::string::npos);
  EXPECT_NE(lines[2].find("/index.html"), std::string::npos);
}

TEST(SchemeRequest, DamagedEntryCountsAsMissingAndNoHomePageGives500) {
  // These four bytes do not decode as a stored asset, so the entry is found by its key but has to
  // be treated as absent.
  const unsigned char damaged[] = {0xde, 0xad, 0xbe, 0xef};
  const Asset* home = fixtureAssets().find("/index.html");
  ASSERT_NE(home, nullptr);
  // "/page" is damaged, so "/page.html" is tried next.
  const Asset assets[] = {{"/page", damaged, sizeof damaged}, {"/page.html", home->data, home->size}};
  // Builds the hash index by hand: a slot holds an index into assets, or -1 when free. The slot
  // count is a power of two, so "& 3" takes the hash modulo 4, and a taken slot moves the entry on
  // by one with wrap-around, from 3 to (3 + 1) & 3 = 0. Two entries in four slots leave a free
  // one, so the probing ends.
  std::int32_t slots[4] = {-1, -1, -1, -1};
  for (std::int32_t i = 0; i < 2; ++i) {
    std::size_t slot = assetKeyHash(assets[i].key) & 3;
    while (slots[slot] >= 0) slot = (slot + 1) & 3;
    // Stores the position in assets, so the order of that array and the indices here must stay in
    // step.
    slots[slot] = i;
  }
  const AssetTable table(assets, slots);
  const SchemeResponse page = answerSchemeRequest(table, "quillmere://localhost/page");
  EXPECT_EQ(page.status, 200);
  // The home page bytes were stored under /page.html, so its marker proves that the fallback was
  // taken.
  EXPECT_NE(page.body.find(HOME_MARKER), std::string::npos);

  // This table has no /index.html, so even the last fallback fails. The message carries the
  // decoded name, with a space for %20, and the error still has the origin header, as its last
  // one.
  const SchemeResponse missing = answerSchemeRequest(table, "quillmere://localhost/nothing%20here");
  EXPECT_EQ(missing.status, 500);
  EXPECT_EQ(missing.contentType, "text/plain");
  EXPECT_EQ(missing.body, "asset not found: nothing here");
  EXPECT_EQ(missing.headers.back().second, "quillmere://localhost");
}

}  // namespace
}  // namespace quillmere::host
