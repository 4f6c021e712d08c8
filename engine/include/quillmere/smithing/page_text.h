#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillmere::smithing {

struct TextLink {
  std::string text;
  std::string href;
};

// A run of text with at most one link inside: `text`, the link, then `after`.
struct LinkedText {
  std::string text;
  std::optional<TextLink> link;
  std::string after;
};

// A run of text with one emphasised stretch: `before`, `emphasis`, `after`.
struct MarkedText {
  std::string before;
  std::string emphasis;
  std::string after;
};

struct FaqEntry {
  std::string question;
  LinkedText answer;
};

struct AboutSection {
  std::string heading;
  std::vector<std::string> paragraphs;
  std::vector<std::string> bullets;
};

// The explanatory section that ends a page: headed sections, then the
// frequently asked questions.
struct ExplanatoryText {
  std::vector<AboutSection> sections;
  std::string faqHeading;
  std::vector<FaqEntry> faq;
};

}  // namespace quillmere::smithing
