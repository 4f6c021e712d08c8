/*
 * Passes JSON objects to readServiceConfig and checks what ends up in an UpdaterConfig and what
 * ends in an UpdaterError. The refused inputs are endpoints without https and members of the wrong
 * JSON type.
 */
#include "quillmere/updater/config.h"

#include <gtest/gtest.h>

#include "quillmere/updater/error.h"

namespace quillmere::updater {
namespace {

TEST(ServiceConfig, ReadsTheEndpointsAndTheKey) {
  UpdaterConfig read;
  // The `windows` member is not read back here; its presence must simply not make the call fail.
  readServiceConfig({{"endpoints", {"https://quillmere.example/downloads/latest.json"}},
                     {"pubkey", "cHVia2V5"},
                     {"windows", {{"installMode", "passive"}}}},
                    read);
  EXPECT_EQ(read.endpoints, std::vector<std::string>{"https://quillmere.example/downloads/latest.json"});
  EXPECT_EQ(read.pubkey, "cHVia2V5");
  // The scheme is matched without regard to case, and an object without `pubkey` is accepted.
  EXPECT_NO_THROW(readServiceConfig({{"endpoints", {"HTTPS://example.org/latest.json"}}}, read));
}

TEST(ServiceConfig, RefusesEveryEndpointThatIsNotHttps) {
  const char* const insecure = "The configured updater endpoint must use a secure protocol like `https`.";
  for (const char* endpoint : {"http://example.org/latest.json", "ftp://x", "example.org"}) {
    UpdaterConfig read;
    try {
      // The valid first endpoint shows that every element of the list is checked, not just the
      // first one.
      readServiceConfig({{"endpoints", {"https://a.example/", endpoint}}}, read);
      ADD_FAILURE() << "accepted " << endpoint;
    } catch (const UpdaterError& error) {
      // Without a scheme the URL parser's own text explains the fault.
      EXPECT_EQ(std::string(error.what()) == insecure, std::string(endpoint).find("://") != std::string::npos)
          << error.what();
    }
  }
  UpdaterConfig read;
  // In turn: an array at the root, a string where the endpoint list belongs, a number inside that
  // list and a number as the key.
  for (const nlohmann::ordered_json& malformed :
       {nlohmann::ordered_json::array(), nlohmann::ordered_json{{"endpoints", "https://a.example/"}},
        nlohmann::ordered_json{{"endpoints", {1}}}, nlohmann::ordered_json{{"pubkey", 5}}}) {
    EXPECT_THROW(readServiceConfig(malformed, read), UpdaterError) << malformed;
  }
}

}  // namespace
}  // namespace quillmere::updater
