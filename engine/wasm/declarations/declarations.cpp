#include "declarations.h"

#include <algorithm>
#include <cctype>

namespace quillmere::declarations {

namespace detail {

std::string unqualified(std::string_view qualified) {
  const std::string_view withoutArguments = qualified.substr(0, qualified.find('<'));
  const std::size_t colons = withoutArguments.rfind("::");
  return std::string(colons == std::string_view::npos ? withoutArguments
                                                      : withoutArguments.substr(colons + 2));
}

std::string areaOf(std::string_view qualified) {
  constexpr std::string_view ROOT = "quillmere::";
  if (!qualified.starts_with(ROOT)) return "core";
  const std::string_view rest = qualified.substr(ROOT.size());
  const std::size_t colons = rest.find("::");
  const std::size_t bracket = rest.find('<');
  if (colons == std::string_view::npos || colons > bracket) return "core";
  return std::string(rest.substr(0, colons));
}

}  // namespace detail

namespace {

// A JSON string is a TypeScript string literal.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

constexpr std::size_t LINE_WIDTH = 100;

// A member named "1" is quoted: unquoted it would be the number 1.
std::string propertyName(std::string_view name) {
  const bool identifier = !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
                          std::all_of(name.begin(), name.end(), [](char c) {
                            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
                          });
  return identifier ? std::string(name) : quoted(name);
}

void writeUnion(std::string& out, const Declaration& declaration) {
  std::string line = "export type " + declaration.name + " =";
  std::string inline_;
  for (const std::string& value : declaration.values)
    inline_ += (inline_.empty() ? " " : " | ") + quoted(value);
  if (declaration.values.empty()) inline_ = " never";
  if (line.size() + inline_.size() + 1 <= LINE_WIDTH) {
    out += line + inline_ + ";\n";
    return;
  }
  out += line + "\n";
  for (std::size_t i = 0; i < declaration.values.size(); ++i) {
    out += "  | " + quoted(declaration.values[i]) + (i + 1 == declaration.values.size() ? ";\n" : "\n");
  }
}

void writeInterface(std::string& out, const Declaration& declaration) {
  out += "export interface " + declaration.name + declaration.typeParameters + " {\n";
  for (const Member& member : declaration.members) {
    out += "  readonly " + propertyName(member.name) + (member.optional ? "?: " : ": ") + member.type + ";\n";
  }
  out += "}\n";
}

void writeTuple(std::string& out, const Declaration& declaration) {
  out += "export type " + declaration.name + declaration.typeParameters + " = readonly [";
  for (std::size_t i = 0; i < declaration.members.size(); ++i) {
    const Member& member = declaration.members[i];
    out += (i == 0 ? "" : ", ") + member.name + ": " + member.type;
  }
  out += "];\n";
}

}  // namespace

void Declarations::textUnion(std::string area, std::string name, std::vector<std::string> values,
                             std::string comment) {
  Declaration declaration;
  declaration.kind = Declaration::Kind::Union;
  declaration.name = name;
  declaration.area = std::move(area);
  declaration.comment = std::move(comment);
  declaration.values = std::move(values);
  add(std::move(declaration), "union " + name);
}

void Declarations::narrow(std::string record, std::string field, std::string unionName) {
  textNarrowings_[{std::move(record), std::move(field)}].unionName = std::move(unionName);
}

void Declarations::narrowKeys(std::string record, std::string field, std::string unionName) {
  keyNarrowings_[{std::move(record), std::move(field)}].unionName = std::move(unionName);
}

std::size_t Declarations::add(Declaration declaration, std::string qualified) {
  for (const auto& [otherQualified, name] : nameByQualified_) {
    if (name == declaration.name) {
      problems_.push_back(declaration.name + ": the name of both " + otherQualified + " and " + qualified +
                          "; rename one for the pages");
    }
  }
  nameByQualified_[std::move(qualified)] = declaration.name;
  declarations_.push_back(std::move(declaration));
  return declarations_.size() - 1;
}

Declarations::Narrowing Declarations::narrowingOf(const std::string& record, const std::string& field) {
  Narrowing narrowing;
  if (const auto said = textNarrowings_.find({record, field}); said != textNarrowings_.end()) {
    narrowing.texts = &said->second;
  }
  if (const auto said = keyNarrowings_.find({record, field}); said != keyNarrowings_.end()) {
    narrowing.keys = &said->second;
  }
  return narrowing;
}

void Declarations::refer(const std::string& name) {
  if (current_) declarations_[*current_].references.insert(name);
}

std::string Declarations::listOf(const std::string& item) {
  int depth = 0;
  bool compound = item.starts_with("readonly ");
  for (const char c : item) {
    if (c == '<' || c == '[' || c == '(' || c == '{') ++depth;
    if (c == '>' || c == ']' || c == ')' || c == '}') --depth;
    if (depth == 0 && c == '|') compound = true;
  }
  return compound ? "readonly (" + item + ")[]" : "readonly " + item + "[]";
}

std::vector<std::string> Declarations::resolve() {
  for (const auto& root : roots_) root();
  roots_.clear();

  std::set<std::string> names;
  for (const Declaration& declaration : declarations_) names.insert(declaration.name);
  for (const auto* narrowings : {&textNarrowings_, &keyNarrowings_}) {
    const bool keys = narrowings == &keyNarrowings_;
    for (const auto& [where, said] : *narrowings) {
      const std::string field = where.first + "." + where.second;
      if (!names.contains(said.unionName)) {
        problems_.push_back(field + ": no union " + said.unionName + " is declared");
      } else if (!said.used) {
        problems_.push_back(field +
                            (keys ? ": no such Keyed field" : ": no such field, or it holds no text") +
                            " to narrow to " + said.unionName);
      } else if (!said.enumKeys.empty()) {
        for (const Declaration& declaration : declarations_) {
          if (declaration.name != said.unionName) continue;
          for (const std::string& value : declaration.values) {
            if (std::find(said.enumKeys.begin(), said.enumKeys.end(), value) == said.enumKeys.end()) {
              problems_.push_back(field + ": " + said.unionName + " holds \"" + value +
                                  "\", which is no key of the field's enumeration");
            }
          }
        }
      }
    }
  }
  return problems_;
}

std::map<std::string, std::string> Declarations::files() const {
  std::map<std::string, std::string> areaByName;
  for (const Declaration& declaration : declarations_) areaByName[declaration.name] = declaration.area;

  std::map<std::string, std::vector<const Declaration*>> byArea;
  for (const Declaration& declaration : declarations_) byArea[declaration.area].push_back(&declaration);

  std::map<std::string, std::string> files;
  for (const auto& [area, inArea] : byArea) {
    std::string& out = files[area];
    out +=
        "// Generated from the engine's field lists by engine/wasm/declarations; do not edit.\n"
        "// `cmake --build build/native --target declarations` writes it again.\n";

    std::map<std::string, std::set<std::string>> imports;
    for (const Declaration* declaration : inArea) {
      for (const std::string& name : declaration->references) {
        const auto home = areaByName.find(name);
        if (home != areaByName.end() && home->second != area) imports[home->second].insert(name);
      }
    }
    for (const auto& [from, names] : imports) {
      std::string list;
      for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
      out += "import type { " + list + " } from \"./" + from + "\";\n";
    }

    for (const Declaration* declaration : inArea) {
      out += "\n/** " + declaration->comment + " */\n";
      switch (declaration->kind) {
        case Declaration::Kind::Union:
          writeUnion(out, *declaration);
          break;
        case Declaration::Kind::Interface:
          writeInterface(out, *declaration);
          break;
        case Declaration::Kind::Tuple:
          writeTuple(out, *declaration);
          break;
      }
    }
  }
  return files;
}

}  // namespace quillmere::declarations
