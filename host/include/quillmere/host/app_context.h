#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "quillmere/host/asset_table.h"
#include "quillmere/host/command.h"
#include "quillmere/host/permissions.h"

namespace quillmere::host {

struct SemanticVersion {
  unsigned major = 0;
  unsigned minor = 0;
  unsigned patch = 0;
  std::string text() const;
};

struct PackageInfo {
  std::string name;
  SemanticVersion version;
};

struct WindowSettings {
  std::string label;
  std::string url;
  std::string title;
  int width = 0;
  int height = 0;
  int minWidth = 0;
  int minHeight = 0;
  bool center = true;
  bool resizable = true;
  bool focus = true;
  bool visible = true;
  bool decorations = true;
  bool fullscreen = false;
  bool maximized = false;
  bool incognito = false;
  bool devtools = false;
  // "#rrggbb" drawn where the page has not painted yet; empty: the toolkit's.
  std::string backgroundColor;
};

inline constexpr int ICON_SIZE = 32;
using WindowIcon = std::array<std::uint8_t, ICON_SIZE * ICON_SIZE * 4>;  // RGBA

struct AppConfig {
  std::string identifier;
  std::vector<WindowSettings> windows;
  Json updater;  // the update service configuration object
};

// Built once at start on the context thread; only read afterwards.
struct AppContext {
  PackageInfo package;
  AppConfig config;
  PermissionTable permissions;
  const AssetTable* assets = nullptr;
  WindowIcon icon{};
};

inline constexpr std::size_t CONTEXT_STACK_SIZE = 8 * 1024 * 1024;
inline constexpr int START_FAILURE_STATUS = 101;

// The fixed context of this build around the given asset table.
AppContext makeAppContext(const AssetTable& assets);

WindowIcon defaultWindowIcon();

// Outcome of the context thread: a context, or the message to print before
// exiting with START_FAILURE_STATUS.
struct ContextBuild {
  std::optional<AppContext> context;
  std::string failure;
};

// Runs `build` on a thread named for creating the context with the given
// stack size and waits for it.
ContextBuild buildContextOnThread(const std::function<AppContext()>& build,
                                  std::size_t stackSize = CONTEXT_STACK_SIZE);

}  // namespace quillmere::host
