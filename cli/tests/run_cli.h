#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quillmere::cli::test_support {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Where the standard streams come from and go to instead of the captured
// ones: a device such as /dev/zero or /dev/full.
struct Redirects {
  std::string inputFrom;
  std::string outputTo;
};

// Runs `program` with `arguments` (each single-quoted for the shell) and
// captures both output streams and the exit status.
inline CliRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input = "", const Redirects& redirects = {}) {
  // CTest runs test processes in parallel: each needs its own files.
  const std::string stem = ::testing::TempDir() + "quillmere-cli-" + std::to_string(getpid());
  const std::string errPath = stem + "-stderr.txt";
  const std::string inPath = stem + "-stdin.txt";
  std::ofstream(inPath) << input;
  std::string command = program;
  for (const std::string& argument : arguments) {
    std::string quoted = "'";
    for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += " " + quoted + "'";
  }
  command += " <'" + (redirects.inputFrom.empty() ? inPath : redirects.inputFrom) + "' 2>'" + errPath + "'";
  if (!redirects.outputTo.empty()) command += " >'" + redirects.outputTo + "'";
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), read);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::stringstream err;
  err << std::ifstream(errPath).rdbuf();
  run.err = err.str();
  return run;
}

// Runs the built quillmere-cli.
inline CliRun runCli(const std::vector<std::string>& arguments, const std::string& input = "",
                     const Redirects& redirects = {}) {
  return runProgram(QUILLMERE_CLI_PATH, arguments, input, redirects);
}

}  // namespace quillmere::cli::test_support
