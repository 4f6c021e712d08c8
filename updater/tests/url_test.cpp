/*
 * Checks how endpoint addresses are filled in with build facts, how a version is escaped for use
 * in them, and how the scheme is read or the address refused.
 */
#include "quillmere/updater/url.h"

#include <gtest/gtest.h>

#include "quillmere/updater/error.h"

namespace quillmere::updater {
namespace {

TEST(Url, SubstitutesBothPlaceholderForms) {
  const PlaceholderValues darwin{"0.1.5", "darwin", "x86_64", "app"};
  EXPECT_EQ(substitutePlaceholders("https://e.test/{{target}}/{{arch}}/{{current_version}}", darwin),
            "https://e.test/darwin/x86_64/0.1.5");
  // %7B and %7D are the percent-encoded braces. One address mixes both forms, so replacing one
  // must not stop the other from being found.
  EXPECT_EQ(
      substitutePlaceholders("https://e.test/%7B%7Btarget%7D%7D-%7B%7Barch%7D%7D/%7B%7Bbundle_type%7D%7D"
                             "?v={{current_version}}&b={{bundle_type}}",
                             darwin),
      "https://e.test/darwin-x86_64/app?v=0.1.5&b=app");
  EXPECT_EQ(substitutePlaceholders("https://e.test/downloads/latest.json", darwin),
            "https://e.test/downloads/latest.json");
  // The version's plus sign is escaped, since many servers read a bare plus in a query as a space.
  EXPECT_EQ(
      substitutePlaceholders("https://e.test/{{current_version}}", {"0.1.5+2", "linux", "x86_64", "app"}),
      "https://e.test/0.1.5%2B2");
}

TEST(Url, EncodesControlNonAsciiAndPlusInTheVersion) {
  EXPECT_EQ(encodeVersionForUrl("0.1.5-rc.1+build.7"), "0.1.5-rc.1%2Bbuild.7");
  // The length of 7 counts bytes. The two bytes of the accented letter are escaped one by one,
  // while the space and the tilde stay.
  EXPECT_EQ(encodeVersionForUrl(std::string("a\x01\x7F\xC3\xA9 ~", 7)), "a%01%7F%C3%A9 ~");
}

TEST(Url, ReadsTheSchemeOrFailsWithTheParsersText) {
  EXPECT_EQ(parseUrlScheme("HTTPS://e.test/x"), "https");
  EXPECT_EQ(parseUrlScheme("http://e.test/x"), "http");
  EXPECT_THROW(parseUrlScheme("not a url"), UpdaterError);
  // A scheme with no host after it is refused, just like text with no scheme.
  EXPECT_THROW(parseUrlScheme("https://"), UpdaterError);
}

}  // namespace
}  // namespace quillmere::updater
