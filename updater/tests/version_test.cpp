/*
 * Checks the ordering, the text form and the strict parsing of versions. The order is total over
 * build metadata as well, which semantic versioning itself leaves out of precedence.
 */
#include "quillmere/updater/version.h"

#include <gtest/gtest.h>

#include "quillmere/updater/error.h"

namespace quillmere::updater {
namespace {

// Numeric parts compare as numbers, so beta.2 is below beta.11 and +2 below +10, and numbers rank
// below words. +1 and +01 have equal values yet still differ. The pre-release is weighed before
// the build, so 0.1.5-rc.1+9 stays below 0.1.5.
TEST(Version, OrdersByCoreThenPreReleaseThenBuildMetadata) {
  // Each row: lower, higher.
  const std::pair<const char*, const char*> ascending[] = {
      {"0.1.5", "0.1.6"},
      {"0.1.9", "0.2.0"},
      {"0.9.9", "1.0.0"},
      {"0.1.5-beta.1", "0.1.5"},
      {"1.0.0-alpha", "1.0.0-alpha.1"},
      {"1.0.0-alpha.1", "1.0.0-alpha.beta"},
      {"1.0.0-alpha.beta", "1.0.0-beta"},
      {"1.0.0-beta.2", "1.0.0-beta.11"},
      {"1.0.0-beta.11", "1.0.0-rc.1"},
      {"0.1.5", "0.1.5+2"},
      {"0.1.5+2", "0.1.5+10"},
      {"0.1.5+10", "0.1.5+build"},
      {"0.1.5+build", "0.1.5+build.1"},
      {"0.1.5+1", "0.1.5+01"},
      {"0.1.5-rc.1+9", "0.1.5"},
  };
  // Each pair is compared in both directions and for inequality, so an ordering that takes the two
  // for equal fails.
  for (const auto& [lower, higher] : ascending) {
    const Version a = Version::parse(lower);
    const Version b = Version::parse(higher);
    EXPECT_LT(a, b) << lower << " < " << higher;
    EXPECT_GT(b, a) << higher << " > " << lower;
    EXPECT_NE(a, b);
  }
  EXPECT_EQ(Version::parse("0.1.5+2"), Version::parse("0.1.5+2"));
}

TEST(Version, WritesTheCanonicalFormAndDropsLeadingVs) {
  EXPECT_EQ(Version::parseLenient("v1.2.0").toString(), "1.2.0");
  // More than one leading v is dropped, and the pre-release and build parts survive.
  EXPECT_EQ(Version::parseLenient("vv0.2.0-rc.1+linux.7").toString(), "0.2.0-rc.1+linux.7");
  EXPECT_EQ(Version::parseLenient("v0.1.5"), Version::parse("0.1.5"));
}

TEST(Version, RefusesWhatIsNotSemantic) {
  // Leading zeros are refused in the core and in numeric pre-release parts, though the ordering
  // test accepts +01 as build metadata. The last entry has twenty digits, too many for a 64-bit
  // integer, and must fail instead of wrapping around.
  for (const char* text : {"", "1", "1.2", "1.2.3.4", "01.2.3", "1.2.3-", "1.2.3-01", "1.2.3+", "1.2.3-a..b",
                           "1.2.3-a b", "V1.2.3", " 1.2.3", "1.2.x", "99999999999999999999.0.0"}) {
    EXPECT_THROW(Version::parse(text), UpdaterError) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace quillmere::updater
