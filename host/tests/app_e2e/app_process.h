#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace quillmere::host {
class GtkPlatform;
}

namespace quillmere::host::app_e2e {

// Starts this program again as a new process that runs the app session
// `session`, with home/data and home/cache as its data folders and a network
// namespace of its own (nothing but an unconfigured loopback), so the pages'
// update check cannot leave the machine. Its output joins ours. Returns its
// exit status once it has ended, or -1 when it was still running after
// `timeout` (it is then killed).
int runSessionProcess(const std::string& session, const std::filesystem::path& home,
                      std::chrono::seconds timeout);

// The start sequence of `quillmere` itself: the GTK platform, the system's
// link launcher, the embedded site and its first page. Once the window is
// on screen `drive` runs inside the event loop; when it returns the window
// closes, as its close button would close it. Returns the app's exit status;
// what `drive` threw is thrown again once the app has ended.
int runAppDrivenBy(const std::function<void(GtkPlatform&)>& drive);

}  // namespace quillmere::host::app_e2e
