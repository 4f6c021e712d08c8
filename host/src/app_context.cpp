/*
 * Builds the context the application starts from: package data, the main window's settings, the
 * updater configuration, permissions and icon. It can also run such a build on a thread with a
 * chosen stack size, handing back either the finished context or the text of what went wrong.
 */
#include "quillmere/host/app_context.h"

#include <pthread.h>

#include <cstring>
#include <exception>

namespace quillmere::host {

std::string SemanticVersion::text() const {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

AppContext makeAppContext(const AssetTable& assets) {
  AppContext context;
  context.package = {"Quillmere",
                     {QUILLMERE_VERSION_MAJOR, QUILLMERE_VERSION_MINOR, QUILLMERE_VERSION_PATCH}};
  context.config.identifier = QUILLMERE_IDENTIFIER;

  WindowSettings main;
  // The default grants are for the window "main"; under another label its pages would have their
  // commands refused.
  main.label = "main";
  main.url = "index.html";
  main.title = "Quillmere";
  main.width = 1200;
  main.height = 900;
  main.minWidth = 360;
  main.minHeight = 600;
  // The pages' default theme is dark, so a light window would flash before
  // the first paint; a stored light theme flashes dark instead, which is
  // far less glaring.
  main.backgroundColor = "#" QUILLMERE_WINDOW_BACKGROUND_HEX;
  context.config.windows.push_back(main);

  context.config.updater = {
      {"endpoints", Json::array({QUILLMERE_UPDATER_ENDPOINT})},
      {"pubkey", QUILLMERE_UPDATER_PUBKEY},
      {"windows", {{"installMode", "passive"}}},
  };
  context.permissions = defaultPermissionTable();
  context.assets = &assets;
  context.icon = defaultWindowIcon();
  return context;
}

WindowIcon defaultWindowIcon() {
  // A green disc with a pale rim: recognisable at 32 pixels.
  WindowIcon icon{};
  // Pixels beyond the rim are not written and keep the zeros from `icon{}`, opacity included.
  for (int y = 0; y < ICON_SIZE; ++y) {
    for (int x = 0; x < ICON_SIZE; ++x) {
      // Measured from the pixel's centre, so the disc is symmetric. With a size of 32, column 1 in
      // row 15 has dx = -14.5 and dy = -0.5; the squared distance 210.5 lies between 169 and
      // 240.25, so it belongs to the rim.
      const double dx = x + 0.5 - ICON_SIZE / 2.0;
      const double dy = y + 0.5 - ICON_SIZE / 2.0;
      const double distance = dx * dx + dy * dy;
      std::uint8_t* pixel = &icon[static_cast<std::size_t>(y * ICON_SIZE + x) * 4];
      if (distance <= 13.0 * 13.0) {
        pixel[0] = 0x2f, pixel[1] = 0x8f, pixel[2] = 0x4e, pixel[3] = 0xff;
      } else if (distance <= 15.5 * 15.5) {
        pixel[0] = 0xe8, pixel[1] = 0xf3, pixel[2] = 0xe8, pixel[3] = 0xff;
      }
    }
  }
  return icon;
}

namespace {

// Lives on the stack of buildContextOnThread, which joins the thread before returning, so both
// pointers into that frame stay valid.
struct ContextThread {
  const std::function<AppContext()>* build;
  ContextBuild result;
};

void* runContextThread(void* argument) {
  auto* thread = static_cast<ContextThread*>(argument);
  pthread_setname_np(pthread_self(), "create-context");
  // An exception leaving a thread's start function would terminate the process, so each one
  // becomes failure text.
  try {
    thread->result.context = (*thread->build)();
  } catch (const std::exception& error) {
    thread->result.failure = std::string("the generated context failed during creation: ") + error.what();
  } catch (...) {
    thread->result.failure = "the generated context failed during creation";
  }
  return nullptr;
}

}  // namespace

// Uses pthreads directly because std::thread offers no way to set the stack size.
ContextBuild buildContextOnThread(const std::function<AppContext()>& build, std::size_t stackSize) {
  ContextThread thread{&build, {}};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // Pthread calls return their error code instead of setting errno. A size the system rejects
  // skips the creation and is reported below.
  int error = pthread_attr_setstacksize(&attributes, stackSize);
  pthread_t handle{};
  if (error == 0) error = pthread_create(&handle, &attributes, &runContextThread, &thread);
  pthread_attr_destroy(&attributes);
  if (error != 0) {
    return {std::nullopt, std::string("unable to create thread with 8MiB stack: ") + std::strerror(error)};
  }
  // The result may be read only after the join, which guarantees that the thread has finished
  // writing it.
  pthread_join(handle, nullptr);
  return std::move(thread.result);
}

}  // namespace quillmere::host
