/*
 * Runs a throwaway HTTPS server for tests as a child process. The constructor makes a certificate
 * authority and a server certificate with openssl, starts the Python server and waits until it has
 * published its port. From then on the two sides talk through files in the temporary folder:
 * setRoutes replaces the routes file, and requests reads back the log. The destructor ends the
 * child before the folder is deleted.
 */
#include "support/https_server.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "quillmere/updater/platform.h"

extern char** environ;

namespace test_support {
namespace {

// The exception names the second word of the command, so a failing openssl call reads "failed:
// req" or "failed: x509".
void run(const std::vector<std::string>& command) {
  if (quillmere::updater::runProgram(command, true) != 0)
    throw std::runtime_error("failed: " + command.at(1));
}

}  // namespace

LocalHttpsServer::LocalHttpsServer() {
  const auto file = [this](const char* name) { return (dir_ / name).string(); };
  caBundle_ = dir_ / "ca.pem";
  // The tests connect by IP address, and TLS clients match that against an IP entry in
  // subjectAltName, so the common name alone would not do.
  writeFile(dir_ / "server.ext",
            "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
  // The authority signs itself. -nodes leaves its key unencrypted, so that no command stops to ask
  // for a passphrase.
  run({QUILLMERE_OPENSSL,
       "req",
       "-x509",
       "-newkey",
       "ec",
       "-pkeyopt",
       "ec_paramgen_curve:prime256v1",
       "-nodes",
       "-keyout",
       file("ca.key"),
       "-out",
       caBundle_.string(),
       "-days",
       "2",
       "-subj",
       "/CN=Quillmere Test CA",
       "-addext",
       "basicConstraints=critical,CA:TRUE",
       "-addext",
       "keyUsage=critical,keyCertSign"});
  run({QUILLMERE_OPENSSL, "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
       "-keyout", file("server.key"), "-out", file("server.csr"), "-subj", "/CN=127.0.0.1"});
  // The extensions come from server.ext because the signing request doesn't carry them. This step
  // needs the authority's key and certificate and the request from the two commands before it.
  run({QUILLMERE_OPENSSL, "x509", "-req", "-in", file("server.csr"), "-CA", caBundle_.string(), "-CAkey",
       file("ca.key"), "-CAcreateserial", "-out", file("server.pem"), "-days", "2", "-extfile",
       file("server.ext")});
  // The routes and the log exist before the server starts. The empty log also lets requests return
  // an empty array before the first request, since readFile throws on a missing file.
  setRoutes(nlohmann::ordered_json::object());
  writeFile(dir_ / "requests.log", "");

  std::vector<std::string> arguments = {QUILLMERE_PYTHON, QUILLMERE_TEST_SERVER,
                                        "--cert",         file("server.pem"),
                                        "--key",          file("server.key"),
                                        "--routes",       file("routes.json"),
                                        "--log",          file("requests.log"),
                                        "--port-file",    file("port"),
                                        "--lifetime",     "120"};
  // posix_spawn takes a null-terminated array of mutable pointers. These point into the strings of
  // arguments, so that vector must stay unchanged until the spawn has returned.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start the test server");
  }
  // The port file is absent or empty at first, and a failed read leaves port_ at 0, so the loop
  // tries again. 200 tries with 50 ms pauses give the server about ten seconds.
  for (int attempt = 0; attempt < 200 && port_ == 0; ++attempt) {
    std::ifstream portFile(dir_ / "port");
    if (!(portFile >> port_)) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (port_ == 0) throw std::runtime_error("the test server did not start");
}

LocalHttpsServer::~LocalHttpsServer() {
  // The check matters because kill with pid -1 would signal every process the user may signal.
  // Waiting reaps the child and makes sure it has ended before dir_ is removed, as members are
  // destroyed after this body.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

std::string LocalHttpsServer::url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

// Renaming within one folder swaps the file in a single step, so the server sees either the old
// routes or the new ones and never a half-written file.
void LocalHttpsServer::setRoutes(const nlohmann::ordered_json& routes) {
  writeFile(dir_ / "routes.json.partial", routes.dump());
  std::filesystem::rename(dir_ / "routes.json.partial", dir_ / "routes.json");
}

void LocalHttpsServer::clearRequests() { writeFile(dir_ / "requests.log", ""); }

// The log holds one JSON value per line. Blank lines are skipped, and a line that doesn't parse
// throws.
nlohmann::ordered_json LocalHttpsServer::requests() const {
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  std::istringstream lines(readFile(dir_ / "requests.log"));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) all.push_back(nlohmann::ordered_json::parse(line));
  }
  return all;
}

}  // namespace test_support
