#pragma once

#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_dir.h"

namespace test_support {

// A Python HTTPS server on 127.0.0.1 with a certificate from a certificate
// authority made for this server alone. Routes map a request path to
// {status, body | bodyFile, headers, contentLength: "auto" | null | text,
// delay: seconds before answering, trickle: [bytes, seconds] to send the body
// that many bytes at a time with that pause after each}.
class LocalHttpsServer {
 public:
  LocalHttpsServer();
  ~LocalHttpsServer();
  LocalHttpsServer(const LocalHttpsServer&) = delete;
  LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

  std::string url(const std::string& path) const;
  const std::filesystem::path& caBundle() const { return caBundle_; }
  const std::filesystem::path& folder() const { return dir_.path(); }

  void setRoutes(const nlohmann::ordered_json& routes);
  // Every request so far: {path, headers: [[lower-case name, value]...]}.
  nlohmann::ordered_json requests() const;
  void clearRequests();

 private:
  TempDir dir_;
  std::filesystem::path caBundle_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace test_support
