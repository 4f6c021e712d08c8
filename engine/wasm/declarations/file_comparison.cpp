/*
 * Splits both texts into top-level declarations and compares them by name, reporting in a record's
 * own terms what a line diff would show only by position. parse goes through the lines once and
 * yields a map for lookup, plus the names in file order, so that messages follow the files and not
 * the alphabet. The parser knows only the layout the generator writes: exports start in the first
 * column, an interface closes with a lone brace, and an alias ends in a semicolon. Comments and
 * imports are passed over, so a change there is caught only by the closing catch-all message.
 */
#include "file_comparison.h"

#include <cctype>
#include <map>
#include <optional>

namespace quillmere::declarations {

namespace {

// For an interface, statement holds just the opening line, so changed type parameters show there
// while the fields are compared through members. An alias leaves members empty.
struct Parsed {
  // The whole statement of a type alias; the member lines of an interface.
  std::string statement;
  std::vector<std::pair<std::string, std::string>> members;
  bool isInterface = false;
};

// The views point into text, which must outlive them. A final newline adds no empty last line:
// "a\nb\n" gives "a" and "b", and an empty text gives no lines.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// "Foo" of "export interface Foo<T> {" or "export type Foo = ...".
std::string declaredName(std::string_view line, std::string_view keyword) {
  // The line must start with keyword, as parse has checked; the name then ends at the first
  // character that is neither alphanumeric nor an underscore, such as "<" or a space.
  line.remove_prefix(keyword.size());
  std::size_t end = 0;
  while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_'))
    ++end;
  return std::string(line.substr(0, end));
}

// "bandTotal" of "  readonly bandTotal?: number;".
std::string memberName(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  if (line.starts_with("readonly ")) line.remove_prefix(9);
  std::string name(line.substr(0, line.find_first_of("?:")));
  // Quotes are dropped so that `"1"?: string;` is reported as Part.1. The size check keeps a lone
  // quote from counting as both the opening and the closing one.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  return name;
}

std::string trimmed(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string() : std::string(line.substr(start));
}

std::map<std::string, Parsed> parse(std::string_view text, std::vector<std::string>& order) {
  std::map<std::string, Parsed> parsed;
  const std::vector<std::string_view> lines = linesOf(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    constexpr std::string_view INTERFACE = "export interface ";
    constexpr std::string_view TYPE = "export type ";
    if (lines[i].starts_with(INTERFACE)) {
      const std::string name = declaredName(lines[i], INTERFACE);
      Parsed& declaration = parsed[name];
      order.push_back(name);
      declaration.isInterface = true;
      declaration.statement = std::string(lines[i]);
      // Moves the outer loop's index too: it stops on the closing brace, which the outer increment
      // then steps over.
      for (++i; i < lines.size() && lines[i] != "}"; ++i) {
        declaration.members.emplace_back(memberName(lines[i]), trimmed(lines[i]));
      }
    } else if (lines[i].starts_with(TYPE)) {
      const std::string name = declaredName(lines[i], TYPE);
      Parsed& declaration = parsed[name];
      order.push_back(name);
      declaration.statement = std::string(lines[i]);
      // A union may run over several lines, so lines are joined until one ends in a semicolon or
      // the text runs out.
      while (!declaration.statement.ends_with(";") && i + 1 < lines.size()) {
        declaration.statement += "\n" + std::string(lines[++i]);
      }
    }
  }
  return parsed;
}

const std::string* findMember(const Parsed& declaration, const std::string& name) {
  for (const auto& [memberName, line] : declaration.members) {
    if (memberName == name) return &line;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> compareDeclarations(std::string_view fresh, std::string_view committed,
                                             std::string_view file) {
  std::vector<std::string> differences;
  if (fresh == committed) return differences;
  const std::string where(file);

  std::vector<std::string> freshOrder;
  std::vector<std::string> committedOrder;
  const std::map<std::string, Parsed> engine = parse(fresh, freshOrder);
  const std::map<std::string, Parsed> written = parse(committed, committedOrder);

  for (const std::string& name : freshOrder) {
    const Parsed& declared = engine.at(name);
    const auto found = written.find(name);
    if (found == written.end()) {
      differences.push_back(name + ": declared by the engine, missing from " + where);
      continue;
    }
    const Parsed& committedDeclaration = found->second;
    // An alias has no members to compare, so the whole statements are. If one side is an interface
    // and the other an alias, the statements differ from their first words on and one message
    // covers the record.
    if (!declared.isInterface || !committedDeclaration.isInterface) {
      if (declared.statement != committedDeclaration.statement) {
        differences.push_back(name + ": the engine declares `" + declared.statement + "`, " + where +
                              " says `" + committedDeclaration.statement + "`");
      }
      continue;
    }
    if (declared.statement != committedDeclaration.statement) {
      differences.push_back(name + ": the engine declares `" + declared.statement + "`, " + where +
                            " says `" + committedDeclaration.statement + "`");
    }
    for (const auto& [member, line] : declared.members) {
      const std::string* committedLine = findMember(committedDeclaration, member);
      if (committedLine == nullptr) {
        differences.push_back(name + "." + member + ": the engine writes `" + line + "`, " + where +
                              " lacks it");
      } else if (*committedLine != line) {
        differences.push_back(name + "." + member + ": the engine writes `" + line + "`, " + where +
                              " says `" + *committedLine + "`");
      }
    }
    // Only fields absent from the fresh side are left to report here; those on both sides were
    // compared in the loop above.
    for (const auto& [member, line] : committedDeclaration.members) {
      if (findMember(declared, member) == nullptr) {
        differences.push_back(name + "." + member + ": in " + where + ", not in the engine's field list");
      }
    }
  }
  for (const std::string& name : committedOrder) {
    if (!engine.contains(name))
      differences.push_back(name + ": in " + where + ", not declared by the engine");
  }
  // The texts are known to differ at this point, so an empty result would wrongly tell the caller
  // that they are equal.
  if (differences.empty()) {
    differences.push_back(where + ": differs from a fresh generation in its order, comments or imports");
  }
  return differences;
}

}  // namespace quillmere::declarations
