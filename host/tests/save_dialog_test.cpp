/*
 * Checks two texts the file dialogs show: the name offered for a download and the label for the
 * types a file input accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmere/host/accepted_files.h"
#include "quillmere/host/save_name.h"

namespace quillmere::host {
namespace {

TEST(SaveDialogName, OffersOnlyAPlainFileName) {
  // Directories go first, then control characters and the dots and spaces at either end, so
  // "../../.bashrc" leaves "bashrc". When nothing is left, "download" is offered.
  const std::pair<const char*, const char*> cases[] = {
      {"quillmere-settings-2025-06-01.json", "quillmere-settings-2025-06-01.json"},
      {"../../.bashrc", "bashrc"},
      {"/etc/passwd", "passwd"},
      {"C:\\Users\\me\\file.json", "file.json"},
      {"line\nbreak\t.json", "linebreak.json"},
      {"...", "download"},
      {"", "download"},
      {"  name.json . ", "name.json"},
      {"caf\xC3\xA9.json", "caf\xC3\xA9.json"},
  };
  for (const auto& [suggested, offered] : cases) EXPECT_EQ(saveDialogName(suggested), offered) << suggested;
}

TEST(AcceptedFilesLabel, NamesTheKindsAFileInputTakes) {
  // Types of one kind are named once, as with png and jpeg. A single unknown type makes the whole
  // label generic.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"application/json"}, "JSON files"},
      {{"application/json", "text/plain"}, "JSON and Text files"},
      {{"text/plain", "text/csv", "image/png", "image/jpeg"}, "Text, CSV and Image files"},
      {{"text/plain", "text/markdown"}, "Text files"},
      {{"application/x-unknown"}, "Accepted files"},
      {{"application/json", "application/zip"}, "Accepted files"},
      {{}, "Accepted files"},
  };
  for (const auto& [types, label] : cases) EXPECT_EQ(acceptedFilesLabel(types), label) << label;
}

}  // namespace
}  // namespace quillmere::host
