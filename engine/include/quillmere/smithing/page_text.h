#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quillmere/core/fields.h"

namespace quillmere::smithing {

struct TextLink {
  std::string text;
  std::string href;

  static constexpr auto fields() {
    return fieldList(field("text", &TextLink::text), field("href", &TextLink::href));
  }
};

// A run of text with at most one link inside: `text`, the link, then `after`.
struct LinkedText {
  std::string text;
  std::optional<TextLink> link;
  std::string after;

  static constexpr auto fields() {
    return fieldList(field("text", &LinkedText::text), field("link", &LinkedText::link),
                     field("after", &LinkedText::after));
  }
};

// A run of text with one emphasised stretch: `before`, `emphasis`, `after`.
struct MarkedText {
  std::string before;
  std::string emphasis;
  std::string after;

  static constexpr auto fields() {
    return fieldList(field("before", &MarkedText::before), field("emphasis", &MarkedText::emphasis),
                     field("after", &MarkedText::after));
  }
};

struct FaqEntry {
  std::string question;
  LinkedText answer;

  static constexpr auto fields() {
    return fieldList(field("question", &FaqEntry::question), field("answer", &FaqEntry::answer));
  }
};

struct AboutSection {
  std::string heading;
  std::vector<std::string> paragraphs;
  std::vector<std::string> bullets;

  static constexpr auto fields() {
    return fieldList(field("heading", &AboutSection::heading), field("paragraphs", &AboutSection::paragraphs),
                     field("bullets", &AboutSection::bullets));
  }
};

// The explanatory section that ends a page: headed sections, then the
// frequently asked questions under the pages' shared FAQ_HEADING.
struct ExplanatoryText {
  std::vector<AboutSection> sections;
  std::vector<FaqEntry> faq;

  static constexpr auto fields() {
    return fieldList(field("sections", &ExplanatoryText::sections), field("faq", &ExplanatoryText::faq));
  }
};

}  // namespace quillmere::smithing
