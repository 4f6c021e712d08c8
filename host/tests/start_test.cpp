/*
 * Runs the start sequence against a platform that records its calls instead of opening a window,
 * and checks their order, the exit status and the text written. The platform's run() returns at
 * once, so a test that needs the bridge or the workers while the app is up does its work in
 * onWindow, called during window creation. What follows run() is then the app's real shutdown. The
 * last tests build the context alone, on its own thread or directly.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <future>
#include <sstream>
#include <stop_token>

#include "fixture_assets.h"
#include "quillmere/host/quillmere_app.h"
#include "quillmere/updater/config.h"

namespace quillmere::host {
namespace {

// Stands in for the window system. Services and start hooks can append to the same `events`, which
// gives one order across all of them.
class FakePlatform final : public Platform {
 public:
  void initialize(const PackageInfo& package) override { events.push_back("initialize " + package.name); }
  void createWindow(const WindowSettings& settings, const WebViewServices& services) override {
    // Thrown before anything is recorded, so a failed window leaves no window event.
    if (failWindow) throw std::runtime_error("no display");
    events.push_back("window " + settings.label + " " + settings.url);
    windows.push_back(settings);
    if (onWindow) onWindow(services);
  }
  void run() override { events.push_back("run"); }
  bool requestExit() override { return true; }
  // Runs the task at once on the calling thread, since there is no loop to queue it for. A
  // callback meant for the main thread may therefore run on a worker, and tests count such calls
  // in atomics.
  void postToMain(std::function<void()> task) override { task(); }

  bool failWindow = false;
  std::function<void(const WebViewServices&)> onWindow;
  std::vector<std::string> events;
  std::vector<WindowSettings> windows;
};

class NullLauncher final : public UriLauncher {
 public:
  void open(const std::string&) override {}
};

class RecordingService final : public Service {
 public:
  // Keeps a reference to the platform's list, so the platform has to be declared before the
  // builder that owns the service.
  RecordingService(std::vector<std::string>& events, std::string name)
      : events_(events), name_(std::move(name)) {}
  void setup(ServiceSetup&) override { events_.push_back("service " + name_); }

 private:
  std::vector<std::string>& events_;
  std::string name_;
};

// Runs the start sequence and captures what it writes to stderr.
int runCapturing(ApplicationBuilder& builder, FakePlatform& platform,
                 const std::function<AppContext()>& context, std::string& errors) {
  NullLauncher launcher;
  std::ostringstream captured;
  // The stream's own buffer has to be back in place before `captured` is destroyed, or std::cerr
  // would write into a dead object.
  auto* previous = std::cerr.rdbuf(captured.rdbuf());
  const int status = builder.run(platform, launcher, context, {});
  std::cerr.rdbuf(previous);
  errors = captured.str();
  return status;
}

TEST(StartSequence, RegistersServicesInOrderThenOpensWindowMainThenRuns) {
  FakePlatform platform;
  ApplicationBuilder builder;
  builder.service(std::make_unique<RecordingService>(platform.events, "updater"))
      .service(std::make_unique<RecordingService>(platform.events, "process"))
      .onStart([&](Application&) { platform.events.push_back("start hook"); });
  std::string errors;
  const int status = runCapturing(
      builder, platform, [] { return makeAppContext(fixtureAssets()); }, errors);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(errors, "");
  // Services come before the platform is even initialised, and the start hook runs with the window
  // already created but the loop not yet entered.
  const std::vector<std::string> expected{"service updater",        "service process", "initialize Quillmere",
                                          "window main index.html", "start hook",      "run"};
  EXPECT_EQ(platform.events, expected);
  ASSERT_EQ(platform.windows.size(), 1u);
  const WindowSettings& main = platform.windows[0];
  EXPECT_EQ(main.title, "Quillmere");
  EXPECT_EQ(std::tie(main.width, main.height, main.minWidth, main.minHeight),
            std::make_tuple(1200, 900, 360, 600));
  EXPECT_TRUE(main.center && main.resizable && main.focus && main.visible && main.decorations);
  EXPECT_FALSE(main.fullscreen || main.maximized || main.incognito || main.devtools);
}

// A transfer in progress when the window closes must not keep the process
// alive: its command is told to stop before the workers are joined.
TEST(StartSequence, CommandsStillRunningAreToldToStopOnceTheLoopHasEnded) {
  struct KeepsClosing final : Service {
    // The token is handed out through a reference to the test's variable because the builder takes
    // ownership of the service.
    explicit KeepsClosing(std::stop_token& closing) : closing(closing) {}
    void setup(ServiceSetup& setup) override { closing = setup.closing; }
    std::stop_token& closing;
  };
  std::stop_token closing;
  std::atomic<bool> stopSeen{false};
  FakePlatform platform;
  // Services are set up before the window is created, so `closing` already holds the app's token
  // when the worker reads it.
  platform.onWindow = [&](const WebViewServices& services) {
    services.workers.post([&] {
      std::promise<void> stopped;
      // If the stop was requested before this line, the callback runs right here in the
      // constructor, so an early stop is not missed. Being declared after the promise, it is
      // unregistered before the promise is destroyed.
      const std::stop_callback onStop(closing, [&] { stopped.set_value(); });
      // Bounded, so a missing stop fails the test instead of hanging it.
      stopSeen = stopped.get_future().wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    });
  };
  ApplicationBuilder builder;
  builder.service(std::make_unique<KeepsClosing>(closing)).onStart([&](Application&) {
    // In the start hook the app is still starting; a stop already requested here would let the
    // worker's wait succeed for the wrong reason.
    EXPECT_FALSE(closing.stop_requested());
  });
  std::string errors;
  EXPECT_EQ(runCapturing(
                builder, platform, [] { return makeAppContext(fixtureAssets()); }, errors),
            0);
  EXPECT_TRUE(stopSeen);
}

// Update checks and downloads wait on the network for as long as their
// deadlines allow; the pages' own files must not queue behind them.
TEST(StartSequence, PageFilesAreAnsweredWhileEveryCommandWorkerWaits) {
  struct Holds final : Service {
    // A shared future, because several calls wait for the same release.
    explicit Holds(std::shared_future<void> release) : release(std::move(release)) {}
    void setup(ServiceSetup& setup) override {
      setup.commands.add("test|hold", [release = release](Invocation, Reply reply) {
        // Bounded, so a fault fails the test instead of hanging it.
        release.wait_for(std::chrono::seconds(30));
        reply(Json(nullptr));
      });
      setup.permissions.grant("test|hold", {"main"});
    }
    std::shared_future<void> release;
  };
  std::promise<void> release;
  // Atomic because the replies may arrive on several workers at once.
  std::atomic<int> held{0};
  std::atomic<bool> answered{false};
  FakePlatform platform;
  platform.onWindow = [&](const WebViewServices& services) {
    const auto resources = std::make_shared<ResourceTable>();
    // Eight held calls go in before the file's work, so the file would have to queue behind them
    // if both used the same busy workers.
    for (int call = 0; call < 8; ++call) {
      services.bridge.receive(R"({"cmd":"test|hold","args":{},"url":"quillmere://localhost/"})", "main",
                              resources, nullptr, [&](CommandResult) { ++held; });
    }
    // Shared: where the file does wait, it is answered after this returns.
    const auto served = std::make_shared<std::promise<void>>();
    services.workers.post([served] { served->set_value(); });
    // Ten seconds is shorter than the thirty the commands hold on for, so work stuck behind them
    // cannot pass by outlasting their wait.
    answered = served->get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // Comes after the answer is recorded and whatever it was, so the commands end now rather than
    // at their own time limit.
    release.set_value();
  };
  ApplicationBuilder builder;
  builder.service(std::make_unique<Holds>(release.get_future().share()));
  std::string errors;
  EXPECT_EQ(runCapturing(
                builder, platform, [] { return makeAppContext(fixtureAssets()); }, errors),
            0);
  EXPECT_TRUE(answered) << "a page's file waited for the commands";
  // Each held command still gets its reply once released, even though the app is already on its
  // way to closing.
  EXPECT_EQ(held, 8);
}

// The message tells the stage: a failure while the context is made has its own prefix, and one
// after that reads "error while running application". The whole of stderr is compared, including
// the final newline.
TEST(StartSequence, FailuresExitWith101AndTheirMessage) {
  struct Case {
    const char* what;
    std::function<AppContext()> context;
    bool failWindow;
    std::string message;
  };
  const auto insecure = [] {
    AppContext context = makeAppContext(fixtureAssets());
    context.config.updater["endpoints"] = Json::array({"http://example.org/downloads/latest.json"});
    return context;
  };
  const Case cases[] = {
      {"context fails", []() -> AppContext { throw std::runtime_error("bad table"); }, false,
       "the generated context failed during creation: bad table\n"},
      {"http endpoint", insecure, false,
       "error while running application: The configured updater endpoint must use a secure protocol like "
       "`https`.\n"},
      {"window fails", [] { return makeAppContext(fixtureAssets()); }, true,
       "error while running application: no display\n"},
  };
  for (const Case& c : cases) {
    FakePlatform platform;
    platform.failWindow = c.failWindow;
    ApplicationBuilder builder = quillmereBuilder();
    std::string errors;
    EXPECT_EQ(runCapturing(builder, platform, c.context, errors), START_FAILURE_STATUS) << c.what;
    EXPECT_EQ(errors, c.message) << c.what;
    // A failed start must never reach the loop, where a process without a window would linger.
    EXPECT_EQ(std::count(platform.events.begin(), platform.events.end(), "run"), 0) << c.what;
  }
}

TEST(StartSequence, AskedForItsVersionPrintsItAndOpensNothing) {
  const auto context = [] {
    AppContext context = makeAppContext(fixtureAssets());
    context.package.version = {2, 3, 14};
    return context;
  };
  // Only a lone "--version" prints. With an additional argument or a near miss such as
  // "--versions" the app starts as usual.
  const struct {
    std::vector<std::string> arguments;
    std::string printed;
  } cases[] = {
      {{"--version"}, "Quillmere 2.3.14\n"},
      // Anything else is the app's start, as a restart passes it on.
      {{"--version", "extra"}, ""},
      {{"--versions"}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    FakePlatform platform;
    NullLauncher launcher;
    ApplicationBuilder builder;
    std::ostringstream printed;
    auto* previous = std::cout.rdbuf(printed.rdbuf());
    const int status = builder.run(platform, launcher, context, c.arguments);
    std::cout.rdbuf(previous);
    EXPECT_EQ(status, 0) << testing::PrintToString(c.arguments);
    EXPECT_EQ(printed.str(), c.printed) << testing::PrintToString(c.arguments);
    // Printing and starting exclude each other, so the expected count of runs follows from the
    // text: one when nothing is printed, none otherwise.
    EXPECT_EQ(std::count(platform.events.begin(), platform.events.end(), "run"), c.printed.empty() ? 1 : 0)
        << testing::PrintToString(c.arguments);
  }
}

TEST(ContextThread, RunsWithAnEightMebibyteStackAndReportsWhenItCannotStart) {
  std::size_t stack = 0;
  // The stack size has to be read inside the callback, which is the code that runs on the new
  // thread.
  const ContextBuild built = buildContextOnThread([&] {
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_destroy(&attributes);
    return makeAppContext(fixtureAssets());
  });
  ASSERT_TRUE(built.context.has_value());
  EXPECT_EQ(built.context->package.version.text(), QUILLMERE_VERSION);
  // At least, not exactly: the system may round a requested stack size up.
  EXPECT_GE(stack, CONTEXT_STACK_SIZE);

  // A stack of 2^60 bytes cannot be mapped, so the thread fails to start. That comes back as text
  // with an empty context, not as an exception.
  const ContextBuild impossible =
      buildContextOnThread([] { return makeAppContext(fixtureAssets()); }, std::size_t{1} << 60);
  EXPECT_FALSE(impossible.context.has_value());
  EXPECT_TRUE(impossible.failure.starts_with("unable to create thread with 8MiB stack: "))
      << impossible.failure;
}

TEST(AppContext, HasTheWindowIconAndTheUpdateConfiguration) {
  const AppContext context = makeAppContext(fixtureAssets());
  EXPECT_EQ(context.icon.size(), 4096u);
  // Checks the last of the four bytes of the pixel in row 16, column 16, so an icon of the right
  // size but filled with zeros fails.
  EXPECT_EQ(context.icon[(16 * ICON_SIZE + 16) * 4 + 3], 0xff);
  EXPECT_EQ(context.config.updater["windows"]["installMode"], "passive");
  EXPECT_EQ(context.config.updater["pubkey"].get<std::string>().size(), 152u);
  EXPECT_TRUE(context.config.updater["endpoints"][0].get<std::string>().ends_with("/downloads/latest.json"));
  updater::UpdaterConfig read;
  // The built-in configuration has to pass the updater's own reader, since a rejected one would
  // stop the app from starting.
  EXPECT_NO_THROW(updater::readServiceConfig(context.config.updater, read));
}

}  // namespace
}  // namespace quillmere::host
