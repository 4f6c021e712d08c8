/*
 * Launches and drives the real application for end-to-end tests. One half forks, moves the child
 * into fresh user and network namespaces, executes the current binary again with a rebuilt
 * environment, and polls for its end against a deadline. The other half runs the app's start
 * sequence in the calling process, with an idle source queued beforehand that drives the window
 * from inside the event loop. A `Drive` on the caller's stack carries the platform, the test body
 * and any exception between the two sides of that loop.
 */
#include "app_process.h"

#include <fcntl.h>
#include <gtk/gtk.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "e2e/driver.h"
#include "gtk_platform.h"
#include "quillmere/host/embedded_assets.h"
#include "quillmere/host/quillmere_app.h"
#include "quillmere/host/restart.h"

extern char** environ;

namespace quillmere::host::app_e2e {

namespace fs = std::filesystem;

namespace {

// The result borrows the strings' own buffers, so the vector must not grow or change while the
// pointers are in use. The closing null is what ends the list for execve.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& text : strings) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

// There is no O_CREAT, so the path must already exist. A short write counts as failure, because
// the kernel takes an id map in one write.
bool writeFile(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

}  // namespace

int runSessionProcess(const std::string& session, const fs::path& home, std::chrono::seconds timeout) {
  const std::string self = currentExecutable().string();
  std::vector<std::string> arguments{self, "--app-session=" + session, "--app-notes=" + home.string()};
  std::vector<std::string> environment;
  // Old entries are dropped, not just followed by new ones, since a lookup normally finds the
  // first duplicate. An inherited LC_ALL would also override LANG.
  const auto replaced = [](std::string_view entry) {
    return entry.starts_with("XDG_DATA_HOME=") || entry.starts_with("XDG_CACHE_HOME=") ||
           entry.starts_with("LANG=") || entry.starts_with("LANGUAGE=") || entry.starts_with("LC_");
  };
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!replaced(*entry)) environment.emplace_back(*entry);
  }
  // Debian's default locale, under which WebKit once told the pages their
  // language was "C".
  environment.push_back("LANG=C.UTF-8");
  environment.push_back("XDG_DATA_HOME=" + (home / "data").string());
  environment.push_back("XDG_CACHE_HOME=" + (home / "cache").string());
  std::vector<char*> argv = pointers(arguments);
  std::vector<char*> envp = pointers(environment);

  // Ourselves inside the new user namespace, which lets an unprivileged user
  // make the network namespace.
  const std::string uidMap = std::to_string(::getuid()) + " " + std::to_string(::getuid()) + " 1";
  // For group 100 this reads "100 100 1": one id, mapped to itself. It is built before unshare,
  // after which the ids read as the overflow id until a map is written.
  const std::string gidMap = std::to_string(::getgid()) + " " + std::to_string(::getgid()) + " 1";

  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    // A group of its own, so that a hung session goes with its web processes.
    ::setpgid(0, 0);
    // The kernel refuses an unprivileged gid_map until setgroups is denied, so this order matters.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0 || !writeFile("/proc/self/setgroups", "deny") ||
        !writeFile("/proc/self/uid_map", uidMap) || !writeFile("/proc/self/gid_map", gidMap)) {
      std::perror("app session: cannot make a network namespace of its own");
      ::_exit(127);
    }
    ::execve(self.c_str(), argv.data(), envp.data());
    std::perror("app session: exec");
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    // The negative pid addresses the child's whole group, and the blocking wait then reaps the
    // child.
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(-child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // A normal exit with 3 returns 3; death by SIGKILL, signal 9, returns 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

namespace {

struct Drive {
  GtkPlatform* platform;
  const std::function<void(GtkPlatform&)>* drive;
  bool started = false;
  std::exception_ptr failure;
};

bool onScreen(GtkWindow* window) {
  GdkWindow* surface = window ? gtk_widget_get_window(GTK_WIDGET(window)) : nullptr;
  return surface != nullptr && gdk_window_is_viewable(surface);
}

// GLib does not dispatch a source again from within its own callback, so the nested loop in
// `waitFor` cannot start this twice.
gboolean driveOnce(gpointer data) {
  auto* state = static_cast<Drive*>(data);
  state->started = true;
  // An exception must not unwind through the event loop's C frames.
  try {
    if (!e2e::waitFor([&] { return onScreen(state->platform->window()); })) {
      throw std::runtime_error("the window never came on screen");
    }
    (*state->drive)(*state->platform);
  } catch (...) {
    state->failure = std::current_exception();
  }
  // The window is fetched again because the test body may have closed it. Closing after a failure
  // as well lets the app's event loop end.
  if (GtkWindow* window = state->platform->window()) gtk_window_close(window);
  return G_SOURCE_REMOVE;
}

}  // namespace

int runAppDrivenBy(const std::function<void(GtkPlatform&)>& drive) {
  GtkPlatform platform;
  GtkUriLauncher launcher;
  Drive state{&platform, &drive, false, nullptr};
  // Nothing runs the default main context before the start sequence enters
  // the event loop, by which time the window exists.
  const guint source = g_idle_add(driveOnce, &state);
  const int status = runQuillmere(platform, launcher, embeddedAssets(), {});
  // A source that ran has removed itself already. One that never ran must go now, as it points at
  // `state` on this stack.
  if (!state.started) g_source_remove(source);
  if (state.failure) std::rethrow_exception(state.failure);
  return status;
}

}  // namespace quillmere::host::app_e2e
