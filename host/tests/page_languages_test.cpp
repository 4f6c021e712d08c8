/*
 * Feeds lists of locale names to pageLanguages and compares the whole list of tags, order
 * included.
 */
#include "quillmere/host/page_languages.h"

#include <gtest/gtest.h>

namespace quillmere::host {
namespace {

struct Case {
  std::vector<std::string> localeNames;
  std::vector<std::string> tags;
};

class PageLanguages : public ::testing::TestWithParam<Case> {};

TEST_P(PageLanguages, AreTagsEveryIntlConstructorAccepts) {
  EXPECT_EQ(pageLanguages(GetParam().localeNames), GetParam().tags);
}

// In the first case en_GB.UTF-8 and en_GB both become en-GB, which is kept once, and C adds
// nothing. The fallback en-US appears only when no name yields a tag. A malformed name is dropped
// whole: en_United does not even leave en.
INSTANTIATE_TEST_SUITE_P(
    LocaleNames, PageLanguages,
    ::testing::Values(Case{{"en_GB.UTF-8", "en_GB", "en.UTF-8", "en", "C"}, {"en-GB", "en"}},
                      Case{{"de_DE@euro", "de_DE", "de@euro", "de", "C"}, {"de-DE", "de"}},
                      Case{{"es_419.UTF-8", "es_419", "es", "C"}, {"es-419", "es"}},
                      // What a system without a configured locale, or a service, runs under.
                      Case{{"C"}, {"en-US"}}, Case{{"POSIX"}, {"en-US"}}, Case{{"C.UTF-8", "C"}, {"en-US"}},
                      Case{{}, {"en-US"}},
                      Case{{"sr_RS@latin", "sr_RS", "sr@latin", "sr", "C"}, {"sr-RS", "sr"}},
                      Case{{"x_Y", "toolong_US", "en_United", "fr_FR", "C"}, {"fr-FR"}}));

}  // namespace
}  // namespace quillmere::host
