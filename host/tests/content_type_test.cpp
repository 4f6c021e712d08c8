/*
 * Checks how a content type is chosen from a file's first bytes and its name. Each row of the
 * table gives both and the expected type, and one loop runs them all, so a new rule needs just a
 * new row. Recognised bytes generally win over the extension, and names without a known extension
 * fall back to text/html.
 */
#include "quillmere/host/content_type.h"

#include <gtest/gtest.h>

namespace quillmere::host {
namespace {

using namespace std::string_literals;

struct TypeCase {
  std::string bytes;
  std::string name;
  std::string type;
};

TEST(ContentType, SniffsFirstThenUsesTheName) {
  // Literals with zero bytes carry the s suffix, which keeps their full length; as a plain
  // literal, "\0asm" would turn into an empty string. Some rows mark limits: "<htmlx>" is plain
  // text because the tag name must end there, and a .svg name wins even over an html tag.
  const TypeCase cases[] = {
      {"\x89PNG\r\n\x1A\n...."s, "icons/icon.txt", "image/png"},
      {"\0\0\1\0\1\0"s, "favicon.ico", "image/vnd.microsoft.icon"},
      {"wOF2\0\1"s, "_next/static/media/a.woff2", "application/font-woff"},
      {"wOFF\0\1"s, "font.bin", "application/font-woff"},
      {"\0asm\1\0\0\0"s, "assets/quillmere-engine-B1a2.wasm", "application/wasm"},
      {"  \n<!doctype html><html>", "page.js", "text/html"},
      {"<HTML>", "x.css", "text/html"},
      {"<script src=a>", "x.json", "text/html"},
      {"<!-- note -->", "a.txt", "text/html"},
      {"<htmlx>", "a.txt", "text/plain"},
      {"<b", "a.txt", "text/plain"},
      {"<?xml version=\"1.0\"?><urlset/>", "sitemap.xml", "text/xml"},
      {"<?xml version=\"1.0\"?><svg/>", "brand/crest.svg", "image/svg+xml"},
      {"<html><svg/>", "x.svg", "image/svg+xml"},
      {"GIF89a", "a.js", "image/gif"},
      {"%PDF-1.7", "doc", "application/pdf"},
      {"\x1F\x8B\x08\0"s, "a.tar.gz", "application/gzip"},
      {"const a = 1;", "chunks/a.js", "text/javascript"},
      {"export {}", "a.mjs", "text/javascript"},
      {"a{}", "a.less", "text/css"},
      {"a{}", "a.sass", "text/css"},
      {"a{}", "a.styl", "text/css"},
      {"{}", "a.json", "application/json"},
      {"{}", "a.jsonld", "application/ld+json"},
      {"a,b", "a.csv", "text/csv"},
      {"....", "a.mp4", "video/mp4"},
      {"{\\rtf1", "a.rtf", "application/rtf"},
      {"\x01\x02", "a.bin", "application/octet-stream"},
      {"plain", "icon.ico", "image/vnd.microsoft.icon"},
      {"{}", "manifest.webmanifest", "text/html"},
      {"/* */", "_headers", "text/html"},
      {"", "herblore/bank-xp", "text/html"},
      {"text", "a.html", "text/html"},
  };
  for (const TypeCase& c : cases) EXPECT_EQ(contentTypeFor(c.bytes, c.name), c.type) << c.name;
}

}  // namespace
}  // namespace quillmere::host
