/*
 * Builds the command tree from the tools and commands tables, parses the arguments and runs the
 * one chosen command. The command writes into a string, which is sent to standard output only
 * after it has finished, so a run that throws leaves no partial output. Bad arguments end with
 * status 2, other failures and undelivered output with 1, and otherwise the command's own status
 * is returned.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "command.h"
#include "options.h"

namespace {

using quillmere::cli::Run;

// "quillmere-cli woodcutting logs-to-level": the subcommands chosen so far.
std::string pathOf(const CLI::App& app) {
  // Without a filter, get_subcommands() lists only the subcommands found on the command line.
  // After a parse error the path therefore goes as deep as parsing got.
  std::string path = app.get_name();
  for (const CLI::App* chosen = &app; !chosen->get_subcommands().empty();) {
    chosen = chosen->get_subcommands().front();
    path += " " + chosen->get_name();
  }
  return path;
}

int fail(const std::string& where, const std::string& message) {
  std::cerr << where << ": " << message << "\n";
  return 2;
}

// The output is written in one piece at the end, so that a failed write
// (a full disk, a closed pipe) is seen together with its cause: the status
// becomes 1, with a line on standard error that says so.
int deliver(int status, const std::string& output) {
  // Cleared so that an older error is not reported as the cause of this write.
  errno = 0;
  const bool written =
      std::fwrite(output.data(), 1, output.size(), stdout) == output.size() && std::fflush(stdout) == 0;
  if (written) return status;
  // Saved at once, because writing to std::cerr may change errno.
  const int error = errno;
  std::cerr << "quillmere-cli: cannot write to standard output" << (error != 0 ? ": " : "")
            << (error != 0 ? std::strerror(error) : "") << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Quillmere's calculators in a terminal, with the pages' figures and texts.", "quillmere-cli");
  app.footer("Bad arguments print one line on standard error and exit with status 2.");
  for (const quillmere::cli::Tool& tool : quillmere::cli::tools()) {
    app.add_subcommand(std::string(tool.name), std::string(tool.summary));
  }
  std::map<const CLI::App*, Run> runs;
  // The tools must already be registered, since get_subcommand throws for a name it does not know.
  // The map's keys stay valid because the app owns its subcommands.
  for (const quillmere::cli::Command& command : quillmere::cli::commands()) {
    CLI::App* toolApp = app.get_subcommand(std::string(command.tool));
    CLI::App* commandApp = toolApp->add_subcommand(std::string(command.name), std::string(command.summary));
    runs.emplace(commandApp, command.define(*commandApp));
  }

  if (argc < 2) {
    std::cerr << app.help();
    return 2;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    std::ostringstream output;
    const int status = app.exit(help, output, std::cerr);
    return deliver(status, output.str());
  } catch (const CLI::ParseError& error) {
    return fail(pathOf(app), error.what());
  }

  if (app.get_subcommands().empty()) return fail(app.get_name(), "needs a tool (see --help)");
  const CLI::App* tool = app.get_subcommands().front();
  if (tool->get_subcommands().empty()) {
    std::string names;
    // The filter makes CLI11 list all defined subcommands instead of the chosen ones, of which
    // there are none here.
    for (const CLI::App* command : tool->get_subcommands([](const CLI::App*) { return true; })) {
      names += (names.empty() ? "" : ", ") + command->get_name();
    }
    return fail(pathOf(app), "needs one of " + names + " (see --help)");
  }
  try {
    std::ostringstream output;
    const int status = runs.at(tool->get_subcommands().front())(output);
    return deliver(status, output.str());
  } catch (const quillmere::cli::UsageError& error) {
    return fail(pathOf(app), error.what());
  } catch (const std::exception& error) {
    std::cerr << pathOf(app) << ": " << error.what() << "\n";
    return 1;
  }
}
