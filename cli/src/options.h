#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"

namespace quillmere::cli {

// Bad arguments: main prints the message on one line and exits with 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class OptionKind { Flag, Value, Repeated };

struct OptionSpec {
  std::string_view name;  // without the leading "--"
  OptionKind kind;
};

// Parsed command-line options: "--name value", "--name=value", and flags that
// stand alone ("--json") or take an explicit "true"/"false".
class Options {
 public:
  Options(Arguments arguments, std::initializer_list<OptionSpec> specs);

  const std::vector<std::string>& positionals() const { return positionals_; }
  bool has(std::string_view name) const;
  bool flag(std::string_view name, bool fallback) const;
  std::optional<std::string> value(std::string_view name) const;
  std::vector<std::string> values(std::string_view name) const;

  // The option's value as a finite number, or UsageError naming the option.
  std::optional<double> number(std::string_view name) const;
  std::optional<long long> integer(std::string_view name) const;
  // The option's value if it is one of `allowed`, or UsageError.
  std::optional<std::string> choice(std::string_view name,
                                    const std::vector<std::string_view>& allowed) const;

 private:
  std::vector<std::string> positionals_;
  std::map<std::string, std::vector<std::string>, std::less<>> values_;
};

double parseNumber(std::string_view text, std::string_view what);
long long parseInteger(std::string_view text, std::string_view what);

}  // namespace quillmere::cli
