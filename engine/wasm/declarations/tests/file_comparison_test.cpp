/*
 * Checks the messages of compareDeclarations by making one small edit at a time to a fixed
 * generated text and comparing the full list of differences. The original text plays the fresh
 * generation and the edited one the committed file. The cases cover fields, aliases and whole
 * records on either side, and then edits that touch no single declaration.
 */
#include "file_comparison.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quillmere::declarations {
namespace {

// Holds the forms the comparison treats differently: a union and a tuple, compared as whole
// statements, and an interface with a quoted, optional member, compared line by line. The header
// and comments belong to no declaration.
constexpr std::string_view FRESH =
    "// header\n"
    "\n"
    "/** Ids. */\n"
    "export type PartId = \"fixed\" | \"loose\";\n"
    "\n"
    "/** quillmere::fixture::Part */\n"
    "export interface Part {\n"
    "  readonly id: PartId;\n"
    "  readonly weight: number;\n"
    "  readonly \"1\"?: string;\n"
    "}\n"
    "\n"
    "/** quillmere::fixture::Entry */\n"
    "export type Entry = readonly [key: string, value: number];\n";

// Replaces the first occurrence only, so from should be long enough to be unique. If it is not
// found, the failure is recorded and the text returned unedited, because replace would throw on
// npos.
std::string edited(std::string_view from, std::string_view to) {
  std::string text(FRESH);
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(CompareDeclarations, EqualTextsHaveNoDifference) {
  EXPECT_TRUE(compareDeclarations(FRESH, FRESH, "records/fixture.d.ts").empty());
}

TEST(CompareDeclarations, EachDifferenceNamesTheRecordAndTheField) {
  struct Case {
    std::string_view what;
    // An owning string, because edited returns a temporary that a view would outlive.
    std::string committed;
    std::vector<std::string> differences;
  };
  // A record missing on one side gives one message and none for its fields. The quoted member is
  // reported as Part.1, and making it required counts as a changed line, not as one field lost and
  // another gained. Swapped fields still match by name, so only the general message about order,
  // comments or imports is left.
  const Case cases[] = {
      {"a field the committed file lacks",
       edited("  readonly weight: number;\n", ""),
       {"Part.weight: the engine writes `readonly weight: number;`, records/fixture.d.ts lacks it"}},
      {"a field of another type",
       edited("readonly weight: number;", "readonly weight: string;"),
       {"Part.weight: the engine writes `readonly weight: number;`, records/fixture.d.ts says `readonly "
        "weight: "
        "string;`"}},
      {"a quoted member made required",
       edited("readonly \"1\"?: string;", "readonly \"1\": string;"),
       {"Part.1: the engine writes `readonly \"1\"?: string;`, records/fixture.d.ts says `readonly \"1\": "
        "string;`"}},
      {"a field the engine no longer has",
       edited("  readonly weight: number;\n", "  readonly weight: number;\n  readonly colour: string;\n"),
       {"Part.colour: in records/fixture.d.ts, not in the engine's field list"}},
      {"a union of other ids",
       edited("\"fixed\" | \"loose\"", "\"fixed\""),
       {"PartId: the engine declares `export type PartId = \"fixed\" | \"loose\";`, records/fixture.d.ts "
        "says "
        "`export type PartId = \"fixed\";`"}},
      {"a tuple of other elements",
       edited("value: number]", "value: string]"),
       {"Entry: the engine declares `export type Entry = readonly [key: string, value: number];`, "
        "records/fixture.d.ts says `export type Entry = readonly [key: string, value: string];`"}},
      {"a record the committed file lacks",
       edited(
           "\n/** quillmere::fixture::Entry */\nexport type Entry = readonly [key: string, value: number];\n",
           ""),
       {"Entry: declared by the engine, missing from records/fixture.d.ts"}},
      {"a record the engine no longer declares",
       std::string(FRESH) + "\nexport interface Gone {\n  readonly id: string;\n}\n",
       {"Gone: in records/fixture.d.ts, not declared by the engine"}},
      {"the fields in another order",
       edited("  readonly id: PartId;\n  readonly weight: number;\n",
              "  readonly weight: number;\n  readonly id: PartId;\n"),
       {"records/fixture.d.ts: differs from a fresh generation in its order, comments or imports"}},
      {"a comment edited by hand",
       edited("/** Ids. */", "/** The ids. */"),
       {"records/fixture.d.ts: differs from a fresh generation in its order, comments or imports"}},
  };
  for (const Case& c : cases) {
    // Equality of the whole list also shows that an edit brings no extra messages, such as the
    // general one beside a named field.
    EXPECT_EQ(compareDeclarations(FRESH, c.committed, "records/fixture.d.ts"), c.differences) << c.what;
  }
}

}  // namespace
}  // namespace quillmere::declarations
