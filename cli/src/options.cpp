#include "options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quillmere::cli {
namespace {

const OptionSpec* findSpec(std::initializer_list<OptionSpec> specs, std::string_view name) {
  for (const OptionSpec& spec : specs) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

std::optional<bool> parseBoolean(std::string_view text) {
  if (text == "true" || text == "yes" || text == "on" || text == "1") return true;
  if (text == "false" || text == "no" || text == "off" || text == "0") return false;
  return std::nullopt;
}

}  // namespace

Options::Options(Arguments arguments, std::initializer_list<OptionSpec> specs) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--") {
      for (++i; i < arguments.size(); ++i) positionals_.emplace_back(arguments[i]);
      break;
    }
    if (!argument.starts_with("--")) {
      positionals_.emplace_back(argument);
      continue;
    }
    const std::string_view body = argument.substr(2);
    const std::size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const OptionSpec* spec = findSpec(specs, name);
    if (spec == nullptr) throw UsageError("unknown option --" + std::string(name));

    std::optional<std::string> text;
    if (equals != std::string_view::npos) {
      text = std::string(body.substr(equals + 1));
    } else if (spec->kind == OptionKind::Flag) {
      if (i + 1 < arguments.size() && parseBoolean(arguments[i + 1])) text = std::string(arguments[++i]);
    } else {
      if (i + 1 >= arguments.size()) throw UsageError("option --" + std::string(name) + " needs a value");
      text = std::string(arguments[++i]);
    }
    if (spec->kind == OptionKind::Flag) {
      if (text && !parseBoolean(*text)) {
        throw UsageError("option --" + std::string(name) + " takes true or false, not '" + *text + "'");
      }
      values_[std::string(name)] = {text ? *text : "true"};
    } else if (spec->kind == OptionKind::Value) {
      values_[std::string(name)] = {*text};
    } else {
      values_[std::string(name)].push_back(*text);
    }
  }
}

bool Options::has(std::string_view name) const { return values_.find(name) != values_.end(); }

bool Options::flag(std::string_view name, bool fallback) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return fallback;
  return *parseBoolean(found->second.back());
}

std::optional<std::string> Options::value(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second.back();
}

std::vector<std::string> Options::values(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::vector<std::string>{} : found->second;
}

std::optional<double> Options::number(std::string_view name) const {
  const auto text = value(name);
  if (!text) return std::nullopt;
  return parseNumber(*text, "option --" + std::string(name));
}

std::optional<long long> Options::integer(std::string_view name) const {
  const auto text = value(name);
  if (!text) return std::nullopt;
  return parseInteger(*text, "option --" + std::string(name));
}

std::optional<std::string> Options::choice(std::string_view name,
                                           const std::vector<std::string_view>& allowed) const {
  const auto text = value(name);
  if (!text) return std::nullopt;
  if (std::find(allowed.begin(), allowed.end(), *text) != allowed.end()) return text;
  std::string list;
  for (std::string_view option : allowed) list += (list.empty() ? "" : ", ") + std::string(option);
  throw UsageError("option --" + std::string(name) + " must be one of " + list + ", not '" + *text + "'");
}

double parseNumber(std::string_view text, std::string_view what) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    throw UsageError(std::string(what) + " needs a number, not '" + std::string(text) + "'");
  }
  return number;
}

long long parseInteger(std::string_view text, std::string_view what) {
  long long number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw UsageError(std::string(what) + " needs a whole number, not '" + std::string(text) + "'");
  }
  return number;
}

}  // namespace quillmere::cli
