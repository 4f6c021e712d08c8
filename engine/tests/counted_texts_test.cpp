/*
 * Builds labels from the core, herblore and woodcutting code and compares each with the exact text
 * expected. The two helpers wrap functions that take more than a bare count, so that these also
 * fit as one row of the table.
 */
#include <gtest/gtest.h>

#include <string>

#include "quillmere/core/format.h"
#include "quillmere/herblore/labels.h"
#include "quillmere/woodcutting/gather_time.h"

namespace quillmere {
namespace {

// Each kind gets 3 units, so a line that reads "1 herb" for one kind proves that kinds are counted
// and not units. Only two names are listed, so kinds must not exceed 2.
herblore::HerbUnits leftoverHerbs(int kinds) {
  const char* herbs[] = {"guam", "marrentill"};
  herblore::HerbUnits units;
  for (int i = 0; i < kinds; ++i) units.push_back({herbs[i], 3});
  return units;
}

// Everything but the quantity stays at the default settings, and only the column heading of the
// plan is returned.
std::string gatherColumn(double quantity) {
  woodcutting::WoodcuttingSettings settings;
  settings.gatherQuantity = quantity;
  return woodcutting::calculateGatherTimePlan(settings).hoursColumnLabel;
}

// Every text that counts something, at 0, 1 and 2 of it: the singular exactly
// at a printed 1, and always the name of what it counts.
TEST(CountedTexts, SingularExactlyAtOne) {
  // The texts are computed while the table is built, before the first comparison. The choice of
  // singular follows the rounded number: 1.04 to one decimal prints as 1 and takes "herb", while
  // 1.05 prints as 1.1 and takes "herbs". Without a decimals argument 0.6 rounds to 1 and takes
  // "log".
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {countLabel(0, "log", "logs"), "0 logs"},
      {countLabel(1, "log", "logs"), "1 log"},
      {countLabel(2, "log", "logs"), "2 logs"},
      // As printed: 0.6 prints as 1, 1.04 to one decimal as 1.
      {countLabel(0.6, "log", "logs"), "1 log"},
      {countLabel(1.04, 1, "herb", "herbs"), "1 herb"},
      {countLabel(1.05, 1, "herb", "herbs"), "1.1 herbs"},
      {countLabel(0.5, 1, "herb", "herbs"), "0.5 herbs"},
      {countLabel(1000, "log", "logs"), "1,000 logs"},

      {herblore::herbItemsBadge(0), "0 herb items"},
      {herblore::herbItemsBadge(1), "1 herb item"},
      {herblore::herbItemsBadge(2), "2 herb items"},
      {herblore::pasteStacksBadge(0), "0 paste stacks"},
      {herblore::pasteStacksBadge(1), "1 paste stack"},
      {herblore::pasteStacksBadge(2), "2 paste stacks"},
      {herblore::ignoredItemsLabel(0), "0 non-herb items ignored"},
      {herblore::ignoredItemsLabel(1), "1 non-herb item ignored"},
      {herblore::ignoredItemsLabel(2), "2 non-herb items ignored"},
      {herblore::cappedQuantitiesLabel(1), "1 quantity above the largest stack counted as 2,147,483,647"},
      {herblore::cappedQuantitiesLabel(2), "2 quantities above the largest stack counted as 2,147,483,647"},
      {herblore::unrecognizedHerbishLine(1), "1 herb-like item not recognized:"},
      {herblore::unrecognizedHerbishLine(2), "2 herb-like items not recognized:"},
      {herblore::leftoverHerbsLine(leftoverHerbs(1)), "1 herb \u2192 Mixology (Guam leaf)"},
      {herblore::leftoverHerbsLine(leftoverHerbs(2)), "2 herbs \u2192 Mixology (Guam leaf, Marrentill)"},
      {herblore::refiningLabel(0), "Refining \u00b7 0 leftover herbs"},
      {herblore::refiningLabel(1), "Refining \u00b7 1 leftover herb"},
      {herblore::refiningLabel(2), "Refining \u00b7 2 leftover herbs"},
      {herblore::farmableMonstersLine(0), "0 farmable monsters"},
      {herblore::farmableMonstersLine(1), "1 farmable monster"},
      {herblore::farmableMonstersLine(2), "2 farmable monsters"},

      // One kept log takes two chops: no quantity keeps exactly one chop.
      {woodcutting::rationsGatherLine(1),
       "To keep 1 log you chop 2 times, using 2 rations; XP counts every successful chop."},
      {woodcutting::rationsGatherLine(2),
       "To keep 2 logs you chop 3 times, using 3 rations; XP counts every successful chop."},
      {gatherColumn(1), "Hours for 1 log"},
      {gatherColumn(2), "Hours for 2 logs"},
  };
  // Comparing a std::string with a C string compares their characters, not addresses. The expected
  // text is printed on failure because the rows have no other name.
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.expected;
}

}  // namespace
}  // namespace quillmere
