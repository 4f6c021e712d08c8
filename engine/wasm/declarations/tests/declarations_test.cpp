/*
 * Checks how C++ records turn into TypeScript declarations, using fixture records that between
 * them cover the supported field forms. Each test fills a Declarations object with unions,
 * narrowings or renames, adds a root record, and calls resolve before it looks at the declarations
 * or the file texts. Records and enums reached through a root's fields are expected to be declared
 * without being named. One test also compares the declarations with real JSON output, which ties
 * the two views of a field list together.
 */
#include "declarations.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quillmere/core/json_writer.h"

namespace quillmere::fixture {

enum class Colour { Red, Green };
inline std::string_view enumKey(Colour colour) { return colour == Colour::Red ? "red" : "green"; }

// The value 1 between the two has no enumerator, yet enumKey would answer "third" for it. The
// expected union is "first" and "third" once each, so the gap must not add a key.
enum class Sparse { First = 0, Third = 2 };
inline std::string_view enumKey(Sparse value) { return value == Sparse::First ? "first" : "third"; }

struct Part {
  std::string_view id;
  double weight = 0;

  static constexpr auto fields() { return fieldList(field("id", &Part::id), field("weight", &Part::weight)); }
};

// entryList in place of fieldList makes this a tuple: it is expected as `readonly [key: string,
// value: number]` and not as an interface.
struct Entry {
  std::string key;
  double value = 0;

  static constexpr auto fields() {
    return entryList(field("key", &Entry::key), field("value", &Entry::value));
  }
};

// Used below with both int and std::string, so one generic declaration with members of type T has
// to serve the two instantiations.
template <typename T>
struct PerSide {
  std::optional<T> left;
  std::optional<T> right;

  static constexpr auto fields() {
    return fieldList(omittedWhenEmpty("left", &PerSide::left), omittedWhenEmpty("right", &PerSide::right));
  }
};

// Has namespace scope because the fixedPart field returns a reference to it, which must stay valid
// after the getter returns.
inline const Part FIXED_PART{"fixed", 1};

// One field of every form the JSON writer knows.
struct Everything {
  bool flag = false;
  int count = 0;
  double share = 0;
  Colour colour = Colour::Red;
  Sparse sparse = Sparse::First;
  std::string name;
  std::string_view label;
  // A plain field keeps its key when the optional is empty, hence `string | null`. The member
  // omitted has an optional too, but is listed with omittedWhenEmpty and so becomes an optional
  // `number` with no null.
  std::optional<std::string> note;
  const Part* maybePart = nullptr;
  Part part;
  std::vector<Part> parts;
  // The elements may be null, so the type needs parentheses: `(number | null)[]` is a list with
  // gaps, while `number | null[]` would be a number or a list of nulls.
  std::vector<std::optional<double>> gaps;
  std::array<double, 2> range{};
  std::pair<std::string, int> labelled;
  // A map is expected as a list of key and value pairs, whereas the Keyed field below becomes an
  // object type, `Readonly<Record<string, number>>`.
  std::map<std::string, int> byName;
  std::set<std::string> ids;
  Keyed<int> keyed;
  PerSide<int> sides;
  PerSide<std::string> sideNames;
  std::vector<Entry> entries;
  std::optional<double> omitted;
  bool boss = false;
  std::string_view baseNote;

  // The order here is the order of the expected table in the first test, which compares by
  // position. The last three fields are computed by lambdas, so the record type is given
  // explicitly, there being no member pointer to deduce it from; their declared type comes from
  // what the lambda returns.
  static constexpr auto fields() {
    using E = Everything;
    return fieldList(field("flag", &E::flag), field("count", &E::count), field("share", &E::share),
                     field("colour", &E::colour), field("sparse", &E::sparse), field("name", &E::name),
                     field("label", &E::label), field("note", &E::note), field("maybePart", &E::maybePart),
                     field("part", &E::part), field("parts", &E::parts), field("gaps", &E::gaps),
                     field("range", &E::range), field("labelled", &E::labelled), field("byName", &E::byName),
                     field("ids", &E::ids), field("keyed", &E::keyed), field("sides", &E::sides),
                     field("sideNames", &E::sideNames), field("entries", &E::entries),
                     omittedWhenEmpty("omitted", &E::omitted),
                     field<E>("boss", [](const E& e) { return onlyWhenTrue(e.boss); }),
                     field<E>("baseNote", [](const E& e) { return onlyWhenSet(e.baseNote); }),
                     field<E>("fixedPart", [](const E&) -> const Part& { return FIXED_PART; }));
  }
};

// Holds text alone, in a list, in an optional and as the keys of a Keyed, plus an enum, so
// narrowing can be tried in each place. The number weight is there as a field that cannot be
// narrowed.
struct Narrowed {
  std::string_view partId;
  std::vector<std::string_view> partIds;
  std::optional<std::string> maybePartId;
  Keyed<double> weightByPart;
  double weight = 0;
  Colour colour = Colour::Red;

  static constexpr auto fields() {
    using N = Narrowed;
    return fieldList(field("partId", &N::partId), field("partIds", &N::partIds),
                     field("maybePartId", &N::maybePartId), field("weightByPart", &N::weightByPart),
                     field("weight", &N::weight), field("colour", &N::colour));
  }
};

namespace first {
// Shares its unqualified name with second::Twin but has another field, so one TypeScript
// declaration could not stand for both.
struct Twin {
  int a = 0;
  static constexpr auto fields() { return fieldList(field("a", &Twin::a)); }
};
}  // namespace first
namespace second {
struct Twin {
  int b = 0;
  static constexpr auto fields() { return fieldList(field("b", &Twin::b)); }
};
}  // namespace second

struct BothTwins {
  first::Twin one;
  second::Twin other;
  static constexpr auto fields() {
    return fieldList(field("one", &BothTwins::one), field("other", &BothTwins::other));
  }
};

}  // namespace quillmere::fixture

namespace quillmere::other {

// Lives in another namespace than the Part it holds, which puts the two in different areas and
// makes an import necessary.
struct UsesFixture {
  fixture::Part part;
  std::string_view partId;
  static constexpr auto fields() {
    return fieldList(field("part", &UsesFixture::part), field("partId", &UsesFixture::partId));
  }
};

}  // namespace quillmere::other

namespace quillmere::declarations {
namespace {

// The reference points into declarations, so callers keep that object in a local variable. On a
// miss the failure is recorded and a static empty declaration is returned, which lets the test
// carry on without a dangling reference.
const Declaration& declared(const Declarations& declarations, std::string_view name) {
  for (const Declaration& declaration : declarations.declarations()) {
    if (declaration.name == name) return declaration;
  }
  ADD_FAILURE() << "no declaration " << name;
  static const Declaration none;
  return none;
}

// Returns null when the member is absent; callers assert on that before they read through the
// pointer.
const Member* memberOf(const Declaration& declaration, std::string_view name) {
  for (const Member& member : declaration.members) {
    if (member.name == name) return &member;
  }
  return nullptr;
}

Declarations everything() {
  Declarations declarations;
  declarations.records<fixture::Everything>();
  // An EXPECT, because the ASSERT macros return without a value and so cannot be used in a
  // function that returns one.
  EXPECT_TRUE(declarations.resolve().empty());
  return declarations;
}

TEST(Declarations, EachFormIsDeclaredAsTheJsonWriterWritesIt) {
  const Declarations declarations = everything();
  const Declaration& record = declared(declarations, "Everything");
  struct Case {
    std::string_view field;
    std::string_view type;
    bool optional;
  };
  const Case cases[] = {
      {"flag", "boolean", false},
      {"count", "number", false},
      {"share", "number", false},
      {"colour", "Colour", false},
      {"sparse", "Sparse", false},
      {"name", "string", false},
      {"label", "string", false},
      {"note", "string | null", false},
      {"maybePart", "Part | null", false},
      {"part", "Part", false},
      {"parts", "readonly Part[]", false},
      {"gaps", "readonly (number | null)[]", false},
      {"range", "readonly [number, number]", false},
      {"labelled", "readonly [string, number]", false},
      {"byName", "readonly (readonly [string, number])[]", false},
      {"ids", "readonly string[]", false},
      {"keyed", "Readonly<Record<string, number>>", false},
      {"sides", "PerSide<number>", false},
      {"sideNames", "PerSide<string>", false},
      {"entries", "readonly Entry[]", false},
      {"omitted", "number", true},
      {"boss", "true", true},
      {"baseNote", "string", true},
      {"fixedPart", "Part", false},
  };
  // Stops the test when the counts differ, since the loop below indexes both lists with the same
  // i.
  ASSERT_EQ(record.members.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Member& member = record.members[i];
    EXPECT_EQ(member.name, cases[i].field);
    EXPECT_EQ(member.type, cases[i].type) << member.name;
    EXPECT_EQ(member.optional, cases[i].optional) << member.name;
  }
}

TEST(Declarations, OptionalMembersAreTheOnesTheWriterLeavesOutWhenEmpty) {
  const Declarations declarations = everything();
  // A default Everything has its optionals empty, boss false and baseNote blank, so the members
  // that can be left out are left out. A required one such as note must still show its key.
  const std::string json = toJson(fixture::Everything{});
  for (const Member& member : declared(declarations, "Everything").members) {
    // The quotes and the colon make this match a key and not a text value that happens to be the
    // same word.
    const bool written = json.find("\"" + member.name + "\":") != std::string::npos;
    EXPECT_EQ(written, !member.optional) << member.name << " in " << json;
  }
}

TEST(Declarations, NestedRecordsEnumsAndGenericsAreDeclaredOnce) {
  const Declarations declarations = everything();
  EXPECT_EQ(declared(declarations, "Colour").values, (std::vector<std::string>{"red", "green"}));
  EXPECT_EQ(declared(declarations, "Sparse").values, (std::vector<std::string>{"first", "third"}));

  const Declaration& part = declared(declarations, "Part");
  EXPECT_EQ(part.kind, Declaration::Kind::Interface);
  EXPECT_EQ(part.area, "fixture");
  EXPECT_EQ(part.comment, "quillmere::fixture::Part");

  const Declaration& entry = declared(declarations, "Entry");
  EXPECT_EQ(entry.kind, Declaration::Kind::Tuple);

  const Declaration& perSide = declared(declarations, "PerSide");
  EXPECT_EQ(perSide.typeParameters, "<T>");
  ASSERT_EQ(perSide.members.size(), 2u);
  // The member is declared with the parameter T, not with the number or string of whichever
  // instantiation was met first.
  EXPECT_EQ(perSide.members[0].type, "T");
  EXPECT_TRUE(perSide.members[0].optional);

  // Part is reached through several fields and PerSide through two instantiations, yet each name
  // may appear only once in the output.
  std::map<std::string, int> seen;
  for (const Declaration& declaration : declarations.declarations()) ++seen[declaration.name];
  for (const auto& [name, times] : seen) EXPECT_EQ(times, 1) << name;
}

TEST(Declarations, FilesWriteEachAreaWithItsImports) {
  Declarations declarations;
  declarations.textUnion("fixture", "PartId", {"fixed", "loose"}, "Ids of parts.");
  // The narrowing names its record by text before that record is added, so whether the field
  // exists can only be settled in resolve.
  declarations.narrow("UsesFixture", "partId", "PartId");
  declarations.records<other::UsesFixture>();
  ASSERT_TRUE(declarations.resolve().empty());
  const std::map<std::string, std::string> files = declarations.files();
  // Only UsesFixture was added by hand; the second file comes from the union and from the Part
  // found through its field.
  ASSERT_EQ(files.size(), 2u);

  const std::string& other = files.at("other");
  // A record and a text union from the same area share one import statement. The union is needed
  // only because of the narrowing, as partId would otherwise be a plain string.
  EXPECT_NE(other.find("import type { Part, PartId } from \"./fixture\";\n"), std::string::npos) << other;
  EXPECT_NE(other.find("/** quillmere::other::UsesFixture */\n"
                       "export interface UsesFixture {\n"
                       "  readonly part: Part;\n"
                       "  readonly partId: PartId;\n"
                       "}\n"),
            std::string::npos)
      << other;

  const std::string& fixture = files.at("fixture");
  EXPECT_EQ(fixture.find("import"), std::string::npos) << fixture;
  EXPECT_NE(fixture.find("/** Ids of parts. */\nexport type PartId = \"fixed\" | \"loose\";\n"),
            std::string::npos)
      << fixture;
  EXPECT_NE(fixture.find("export interface Part {\n  readonly id: string;\n  readonly weight: number;\n}\n"),
            std::string::npos)
      << fixture;
}

TEST(Declarations, FilesQuoteMembersThatAreNoIdentifiersAndWriteEntriesAsLabelledTuples) {
  struct ByLevel {
    std::optional<int> level1;
    // The JSON key "1" is no TypeScript identifier, so the member has to be written in quotes,
    // with the question mark after them.
    static constexpr auto fields() { return fieldList(omittedWhenEmpty("1", &ByLevel::level1)); }
  };
  struct Holder {
    ByLevel byLevel;
    std::vector<fixture::Entry> entries;
    static constexpr auto fields() {
      return fieldList(field("byLevel", &Holder::byLevel), field("entries", &Holder::entries));
    }
  };
  Declarations declarations;
  declarations.records<Holder>();
  ASSERT_TRUE(declarations.resolve().empty());
  // Joining the texts of all areas keeps the test independent of the area in which these local
  // structs end up.
  std::string all;
  for (const auto& [area, text] : declarations.files()) all += text;
  EXPECT_NE(all.find("  readonly \"1\"?: number;\n"), std::string::npos) << all;
  EXPECT_NE(all.find("export type Entry = readonly [key: string, value: number];\n"), std::string::npos)
      << all;
}

TEST(Declarations, NarrowingsTurnTextsAndKeysIntoTheirUnion) {
  Declarations declarations;
  declarations.textUnion("fixture", "PartId", {"fixed", "loose"}, "Ids of parts.");
  declarations.narrow("Narrowed", "partId", "PartId");
  declarations.narrow("Narrowed", "partIds", "PartId");
  declarations.narrow("Narrowed", "maybePartId", "PartId");
  declarations.narrowKeys("Narrowed", "weightByPart", "PartId");
  // A union may hold just some of an enum's keys: "red" is a key of Colour, so the field narrows
  // from Colour to Reds.
  declarations.textUnion("fixture", "Reds", {"red"}, "The red colours.");
  declarations.narrow("Narrowed", "colour", "Reds");
  declarations.records<fixture::Narrowed>();
  ASSERT_TRUE(declarations.resolve().empty());
  const Declaration& record = declared(declarations, "Narrowed");
  // The narrowed name takes the place of the text inside the surrounding form, so a list stays a
  // list and an optional keeps its null. With narrowKeys the key type changes and the number
  // values stay.
  const std::pair<std::string_view, std::string_view> expected[] = {
      {"partId", "PartId"},
      {"partIds", "readonly PartId[]"},
      {"maybePartId", "PartId | null"},
      {"weightByPart", "Readonly<Record<PartId, number>>"},
      {"weight", "number"},
      {"colour", "Reds"},
  };
  for (const auto& [field, type] : expected) {
    const Member* member = memberOf(record, field);
    ASSERT_NE(member, nullptr) << field;
    EXPECT_EQ(member->type, type) << field;
  }
}

TEST(Declarations, ResolveNamesWhatTheAreasSaidWrong) {
  struct Case {
    std::string_view what;
    // A plain function pointer is enough, as the lambdas capture nothing.
    void (*say)(Declarations&);
    std::string_view problem;
  };
  // Each case makes one mistake against Narrowed. A missing field and a field without text share
  // one message. partIds does hold text, but has no keys for narrowKeys to change. In Hues, "red"
  // is a key of Colour and "blue" is not, so only "blue" is named.
  const Case cases[] = {
      {"a field the record lacks",
       [](Declarations& d) {
         d.textUnion("fixture", "PartId", {"fixed"}, "");
         d.narrow("Narrowed", "partKey", "PartId");
       },
       "Narrowed.partKey: no such field, or it holds no text to narrow to PartId"},
      {"a field that holds no text",
       [](Declarations& d) {
         d.textUnion("fixture", "PartId", {"fixed"}, "");
         d.narrow("Narrowed", "weight", "PartId");
       },
       "Narrowed.weight: no such field, or it holds no text to narrow to PartId"},
      {"keys of a field that is not Keyed",
       [](Declarations& d) {
         d.textUnion("fixture", "PartId", {"fixed"}, "");
         d.narrowKeys("Narrowed", "partIds", "PartId");
       },
       "Narrowed.partIds: no such Keyed field to narrow to PartId"},
      {"a union nobody declares", [](Declarations& d) { d.narrow("Narrowed", "partId", "PartName"); },
       "Narrowed.partId: no union PartName is declared"},
      {"an enumeration narrowed to a key it lacks",
       [](Declarations& d) {
         d.textUnion("fixture", "Hues", {"red", "blue"}, "");
         d.narrow("Narrowed", "colour", "Hues");
       },
       "Narrowed.colour: Hues holds \"blue\", which is no key of the field's enumeration"},
  };
  for (const Case& c : cases) {
    Declarations declarations;
    c.say(declarations);
    declarations.records<fixture::Narrowed>();
    // Compares the whole list, so a second message following from the same mistake would fail the
    // case too.
    EXPECT_EQ(declarations.resolve(), std::vector<std::string>{std::string(c.problem)}) << c.what;
  }
}

TEST(Declarations, TwoRecordsOfOneNameAreAProblemUntilOneIsRenamed) {
  Declarations clashing;
  clashing.records<fixture::BothTwins>();
  const std::vector<std::string> problems = clashing.resolve();
  ASSERT_EQ(problems.size(), 1u);
  // Both qualified names must be in the message, since the short name alone does not tell which
  // record to rename.
  EXPECT_NE(problems[0].find("Twin: the name of both quillmere::fixture::first::Twin and "
                             "quillmere::fixture::second::Twin"),
            std::string::npos)
      << problems[0];

  Declarations renamed;
  // Given before the record that uses the type is added. The new name must also reach the fields
  // that refer to it, which the last check reads from BothTwins.other.
  renamed.rename<fixture::second::Twin>("OtherTwin");
  renamed.records<fixture::BothTwins>();
  EXPECT_TRUE(renamed.resolve().empty());
  const Member* other = memberOf(declared(renamed, "BothTwins"), "other");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->type, "OtherTwin");
}

TEST(TypeNames, QualifiedNamesAndAreas) {
  EXPECT_EQ(qualifiedTypeName<fixture::Part>(), "quillmere::fixture::Part");
  EXPECT_EQ(qualifiedTypeName<fixture::PerSide<double>>(), "quillmere::fixture::PerSide<double>");
  // The area is the namespace right below quillmere, or "core" when there is none. In the third
  // name the smithing namespace belongs to a template argument and must not count, so ByMetal
  // itself is in core.
  const std::pair<std::string_view, std::string_view> areas[] = {
      {"quillmere::woodcutting::WoodcuttingTree", "woodcutting"},
      {"quillmere::smithing::ByMetal<double>", "smithing"},
      {"quillmere::ByMetal<quillmere::smithing::Alloy>", "core"},
      {"quillmere::TextLink", "core"},
  };
  for (const auto& [qualified, area] : areas) EXPECT_EQ(detail::areaOf(qualified), area) << qualified;
  // The template arguments have to go before the last "::" is looked for; otherwise the result
  // would come from Alloy.
  EXPECT_EQ(detail::unqualified("quillmere::smithing::ByMetal<quillmere::smithing::Alloy>"), "ByMetal");
}

}  // namespace
}  // namespace quillmere::declarations
