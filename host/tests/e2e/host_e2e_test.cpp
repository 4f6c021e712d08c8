// Drives the real window and web view under a virtual display.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "driver.h"
#include "fixture_assets.h"
#include "gtk_platform.h"
#include "quillmere/host/quillmere_app.h"
#include "quillmere/host/restart.h"
#include "quillmere/host/update_commands.h"
#include "support/update_server.h"

// These tests drive one application window that the whole suite shares: page script runs through
// evaluate, native state is read through GTK, and the addresses the host tried to open are read
// from a recording launcher. The fixture builds the application once with extra test services, so
// page, resource table, counters and launcher list carry over from test to test. The restart test
// stands apart: it spawns this same executable with a scenario argument, main sends that process
// into the scenario instead of the tests, and the result comes back over a pipe.
extern char** environ;

namespace quillmere::host {
namespace {

namespace fs = std::filesystem;
using e2e::evaluate;
using e2e::waitFor;
// What the tests expect of a page's answers compares by content, like the
// answers themselves.
using Json = e2e::PageJson;

// Keeps the addresses in the order they were handed over instead of opening them, so a test can
// compare the whole list and notice an extra entry.
class RecordingLauncher final : public UriLauncher {
 public:
  void open(const std::string& uri) override { opened.push_back(uri); }
  std::vector<std::string> opened;
};

// The calls of "plugin:test|late_stream" and what holds them.
struct LateStreams {
  std::promise<void> release;
  // Built from `release`, so it has to be declared after it. A promise gives out its future once;
  // the shared form lets several handlers wait on it.
  std::shared_future<void> released = release.get_future().share();
  // Handlers count on worker threads while the test polls from the main loop, hence the atomics.
  std::atomic<int> started{0};
  std::atomic<int> finished{0};
};
// Good for one release per process: once the promise is set, a later call of the command passes
// its wait at once.
LateStreams lateStreams;

// A command the way the update service will add its own: handler, grant and
// a channel back to the page.
class StreamService final : public Service {
 public:
  void setup(ServiceSetup& setup) override {
    setup.permissions.grant("plugin:test|stream", {"main"});
    setup.commands.add("plugin:test|stream", [](Invocation invocation, Reply reply) {
      // A call without onEvent hands a JSON null to parseId; an id that does not parse is answered
      // with an error and no channel is made.
      const auto id = Channel::parseId(invocation.arguments.value("onEvent", Json()));
      if (!id) return reply(CommandError{"onEvent is not a channel"});
      Channel channel(*id, invocation.channels);
      // The page sees indexes 0 to 2 with the chunks 0 to 2, then index 3 with the end mark;
      // ChannelMessagesArriveInOrder expects just that.
      for (int i = 0; i < 3; ++i) channel.send({{"chunk", i}});
      channel.end();
      reply(Json("streamed"));
    });
    // A host object per call, and how many the calling web view holds.
    setup.permissions.grant("plugin:test|hold", {"main"});
    setup.commands.add("plugin:test|hold", [](Invocation invocation, Reply reply) {
      // The table keeps the object after the handler has returned, which is what lets the "held"
      // command count it later.
      reply(Json(invocation.resources->add(std::make_shared<Resource>())));
    });
    setup.permissions.grant("plugin:test|held", {"main"});
    setup.commands.add("plugin:test|held",
                       [](Invocation invocation, Reply reply) { reply(Json(invocation.resources->size())); });
    // One channel message, sent once the test lets it go.
    setup.permissions.grant("plugin:test|late_stream", {"main"});
    setup.commands.add("plugin:test|late_stream", [](Invocation invocation, Reply reply) {
      const auto id = Channel::parseId(invocation.arguments.value("onEvent", Json()));
      if (!id) return reply(CommandError{"onEvent is not a channel"});
      // Counted before the wait, so a test that sees the count knows the call has reached its
      // handler and that its page may now go away. The channel is made only after the release,
      // from the id parsed earlier.
      ++lateStreams.started;
      lateStreams.released.wait();
      Channel channel(*id, invocation.channels);
      channel.send({{"late", true}});
      channel.end();
      reply(Json("late"));
      // Counted last, so whoever sees it knows that the message, the end mark and the reply have
      // all been handed over.
      ++lateStreams.finished;
    });
  }
};

// The update service's own check against a local release server: answered
// at once ("plugin:test|check"), or held by the server for a few seconds
// ("plugin:test|held_check"), counting the held ones that have answered.
class LocalUpdateChecks final : public Service {
 public:
  LocalUpdateChecks(updater::UpdaterConfig prompt, updater::UpdaterConfig held)
      : prompt_(std::move(prompt)), held_(std::move(held)) {}

  // Moves both configurations out of the object, so setup is meant to run once per instance.
  void setup(ServiceSetup& setup) override {
    add(setup, "plugin:test|check", std::move(prompt_), nullptr);
    add(setup, "plugin:test|held_check", std::move(held_), &heldAnswered);
  }

  // Static, so that a test can read it without the service object, which the builder has taken
  // over. It is not reset: tests compare it with an earlier reading.
  static inline std::atomic<int> heldAnswered{0};

 private:
  static void add(ServiceSetup& setup, const std::string& name, updater::UpdaterConfig config,
                  std::atomic<int>* answered) {
    // Only the check's handler is taken from the update commands, and it is registered under the
    // test's own name. That lets two checks with different configurations stand side by side in
    // one application.
    for (auto& [command, handler] : updateCommands(std::move(config))) {
      if (command != "plugin:updater|check") continue;
      setup.permissions.grant(name, {"main"});
      // An init-capture: clang 14 cannot capture a structured binding itself.
      setup.commands.add(name, [handler = std::move(handler), answered](Invocation invocation, Reply reply) {
        handler(std::move(invocation), std::move(reply));
        // Rises once the handler has returned. The prompt check passes null and is not counted.
        if (answered) ++*answered;
      });
    }
  }

  updater::UpdaterConfig prompt_;
  updater::UpdaterConfig held_;
};

// The process id keeps runs that overlap apart: process 4711 asking for "suite" gets
// quillmere-e2e-4711/suite under the temporary directory. main removes the whole directory of that
// id at the end.
fs::path scratch(const std::string& name) {
  const fs::path path = fs::temp_directory_path() / ("quillmere-e2e-" + std::to_string(::getpid())) / name;
  fs::create_directories(path);
  return path;
}

class HostWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path home = scratch("suite");
    // Has to come before the platform is made: GLib reads these variables once and remembers the
    // directories, so a later change would leave the tests working in the user's own data.
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    platform = new GtkPlatform();
    launcher = new RecordingLauncher();
    releaseServer = new test_support::UpdateServerFixture();
    const std::string offer = releaseServer->flatManifest("0.2.0", "/a.tar.gz", "c2ln").dump();
    // Both routes give the same offer, but the held one waits 3 seconds. A test that navigates in
    // the meantime needs the next page to load within that time.
    releaseServer->server.setRoutes(
        {{"/latest.json", {{"body", offer}}}, {"/held/latest.json", {{"delay", 3.0}, {"body", offer}}}});
    ApplicationBuilder builder = quillmereBuilder();
    builder.service(std::make_unique<StreamService>());
    builder.service(std::make_unique<LocalUpdateChecks>(releaseServer->config({"/latest.json"}),
                                                        releaseServer->config({"/held/latest.json"})));
    // Ownership goes from the unique_ptr to the static pointer, so that TearDownTestSuite can
    // choose the order of destruction.
    app = builder.build(*platform, *launcher, makeAppContext(fixtureAssets()), {}).release();
    g_signal_connect(view(), "load-changed",
                     G_CALLBACK(+[](WebKitWebView* view, WebKitLoadEvent event, gpointer) {
                       // openHome compares this address to decide whether it has to load. The
                       // lambda captures nothing, as a C callback requires, and reaches the
                       // address through the static member.
                       if (event == WEBKIT_LOAD_FINISHED) lastFinished = webkit_web_view_get_uri(view);
                     }),
                     nullptr);
  }

  static void TearDownTestSuite() {
    // The window goes first, then the workers its web view posts to.
    delete platform;
    delete app;
    // The launcher and the release server were handed to the application or its services, so they
    // go after it.
    delete launcher;
    delete releaseServer;
  }

  static WebKitWebView* view() { return platform->webView(); }

  static void openHome() {
    // Loads only if another page finished last or a load is still running. Otherwise the test
    // continues on the page as the previous one left it, with its added elements, globals and
    // resources. A failed assertion in here leaves this helper, not the calling test.
    if (lastFinished != "quillmere://localhost/" || webkit_web_view_is_loading(view())) {
      ASSERT_TRUE(e2e::load(view(), "quillmere://localhost/"));
    }
    ASSERT_EQ(evaluate(view(), "return document.documentElement.dataset.app ?? null;"), "ready");
  }

  static std::string refusal(const std::string& command) {
    // Dumping the name as JSON yields a quoted script literal. A rejection comes back as its text
    // and a success as "resolved", so a command that is wrongly let through fails the caller's
    // comparison.
    const Json result = evaluate(view(), "try { await window.__QUILLMERE__.invoke(" + Json(command).dump() +
                                             ", { value: 'x' }); return 'resolved'; }"
                                             " catch (error) { return String(error); }");
    return result.get<std::string>();
  }

  static inline test_support::UpdateServerFixture* releaseServer = nullptr;
  static inline GtkPlatform* platform = nullptr;
  static inline RecordingLauncher* launcher = nullptr;
  static inline Application* app = nullptr;
  static inline std::string lastFinished;
};

TEST_F(HostWindow, HomePageRendersAtTheSchemeRoot) {
  openHome();
  EXPECT_EQ(evaluate(view(), "return location.href;"), "quillmere://localhost/");
  EXPECT_EQ(evaluate(view(), "return document.getElementById('status').textContent;"), "Ready");
  fs::create_directories(QUILLMERE_E2E_ARTIFACTS);
  const int colours = e2e::snapshot(view(), std::string(QUILLMERE_E2E_ARTIFACTS) + "/home.png");
  // A missing snapshot counts 0 colours and fails here as well.
  EXPECT_GT(colours, 2) << "the snapshot is blank";
}

TEST_F(HostWindow, WhatThePageDoesNotPaintHasTheDarkThemesBackground) {
  // The expected colour comes from the application's own configuration. The length check makes
  // sure it has the form "#rrggbb", which is how pixelColour writes its answer.
  const std::string background = makeAppContext(fixtureAssets()).config.windows.at(0).backgroundColor;
  ASSERT_EQ(background.size(), 7u);
  // A page without a background of its own, as every page is before its
  // style sheet has loaded.
  ASSERT_TRUE(e2e::load(view(), "quillmere://localhost/broken.html"));
  // This value means fully transparent, so the pixel sampled next shows what lies beneath the
  // page. The point 1100, 800 is inside the 1200 by 900 window.
  EXPECT_EQ(evaluate(view(), "return getComputedStyle(document.body).backgroundColor;"), "rgba(0, 0, 0, 0)");
  EXPECT_EQ(e2e::pixelColour(view(), 1100, 800), background);
}

TEST_F(HostWindow, WindowHasItsTitleSizeAndMinimum) {
  openHome();
  GtkWindow* window = platform->window();
  EXPECT_STREQ(gtk_window_get_title(window), "Quillmere");
  int width = 0, height = 0;
  // The window manager settles the size some time after the request, so it is polled rather than
  // read once.
  ASSERT_TRUE(waitFor([&] {
    gtk_window_get_size(window, &width, &height);
    return width == 1200 && height == 900;
  })) << width
      << "x" << height;
  int x = 0, y = 0;
  gtk_window_get_position(window, &x, &y);
  GdkRectangle screen{};
  gdk_monitor_get_geometry(gdk_display_get_primary_monitor(gdk_display_get_default()), &screen);
  // The window should be centred: on a 1920 by 1080 monitor x is (1920 - 1200) / 2 = 360 and y is
  // (1080 - 900) / 2 = 90, each with 40 pixels of leeway.
  EXPECT_NEAR(x, (screen.width - 1200) / 2, 40);
  EXPECT_NEAR(y, (screen.height - 900) / 2, 40);
  EXPECT_TRUE(waitFor([&] { return static_cast<bool>(gtk_window_has_toplevel_focus(window)); }))
      << "the window did not take focus";

  // Asks for less than the minimum in both directions; the window has to stop at 360 by 600. The
  // wait only looks for a change of width, and the exact size is checked after it.
  gtk_window_resize(window, 100, 100);
  EXPECT_TRUE(waitFor([&] {
    gtk_window_get_size(window, &width, &height);
    return width != 1200;
  }));
  EXPECT_EQ(width, 360);
  EXPECT_EQ(height, 600);
  // Other tests share this window and click or sample at fixed points, so the usual size is put
  // back.
  gtk_window_resize(window, 1200, 900);
  waitFor([&] {
    gtk_window_get_size(window, &width, &height);
    return width == 1200;
  });
}

TEST_F(HostWindow, ToolPageLoadsByCleanPath) {
  ASSERT_TRUE(e2e::load(view(), "quillmere://localhost/herblore/bank-xp"));
  // The title tells the tool page from the home page, which is also what a path without a file is
  // answered with.
  EXPECT_EQ(evaluate(view(), "return document.title;"), "Bank XP - Quillmere");
  EXPECT_EQ(evaluate(view(), "return location.pathname;"), "/herblore/bank-xp");
}

TEST_F(HostWindow, MissingScriptIsAnsweredWithTheHomePage) {
  openHome();
  // A path without a file gives status 200 and the home page, not a 404. The id "home" in the text
  // proves which page came.
  const Json answer = evaluate(view(), R"(
    const response = await fetch('/_next/static/chunks/missing.js');
    const text = await response.text();
    return { status: response.status, type: response.headers.get('content-type'),
             cors: response.headers.get('access-control-allow-origin'), home: text.includes('id="home"') };)");
  EXPECT_EQ(
      answer,
      (Json{{"status", 200}, {"type", "text/html"}, {"cors", "quillmere://localhost"}, {"home", true}}));
  // The query must not take part in finding the file: an answer of text/html would mean that the
  // home page was sent in place of the icon.
  EXPECT_EQ(
      evaluate(view(),
               "return (await fetch('/favicon.ico?favicon.44iiyx3bod598.ico')).headers.get('content-type');"),
      "image/vnd.microsoft.icon");
}

TEST_F(HostWindow, BridgeAnswersAGrantedCommand) {
  openHome();
  EXPECT_EQ(evaluate(view(), "return window.__QUILLMERE_HOST__;"), true);
  // The comparison is made in the page with ===, so a call that resolved to undefined would give
  // false.
  EXPECT_EQ(
      evaluate(view(),
               "return (await window.__QUILLMERE__.invoke('plugin:resources|close', { rid: 0 })) === null;"),
      true);
  // The raw handlers live only in the relay's world: a page cannot forge a
  // call's origin or report a click of its own.
  for (const char* handler : {"quillmereBridge", "quillmereLink"}) {
    // The optional chaining lets the expression yield "undefined" instead of throwing when
    // window.webkit itself is absent.
    EXPECT_EQ(evaluate(view(), std::string("return typeof window.webkit?.messageHandlers?.") + handler + ";"),
              "undefined")
        << handler;
  }
}

TEST_F(HostWindow, APageLoadEmptiesTheResourceTable) {
  openHome();
  const char* held = "return await window.__QUILLMERE__.invoke('plugin:test|held');";
  evaluate(view(), "await window.__QUILLMERE__.invoke('plugin:test|hold');");
  evaluate(view(), "await window.__QUILLMERE__.invoke('plugin:test|hold');");
  // Exactly 2 requires an empty table at the start. Since openHome may keep the current page, a
  // test that adds resources has to end on a fresh load, as this one and the next do.
  EXPECT_EQ(evaluate(view(), held), 2);
  ASSERT_TRUE(e2e::load(view(), "quillmere://localhost/"));
  EXPECT_EQ(evaluate(view(), held), 0);
}

// Checks that the release server holds while the page navigates: the update
// records they find must not turn up in the next page's table. Two, so that
// workers are left to serve the next page.
TEST_F(HostWindow, ChecksThatOutliveTheirPageLeaveNothingToTheNextPage) {
  openHome();
  const char* held = "return await window.__QUILLMERE__.invoke('plugin:test|held');";
  const Json found = evaluate(view(), "return await window.__QUILLMERE__.invoke('plugin:test|check');");
  ASSERT_TRUE(found.is_object() && found.contains("rid")) << found;
  EXPECT_EQ(evaluate(view(), held), 1);

  releaseServer->server.clearRequests();
  // The counter runs on for the life of the process, so the test measures from its present value.
  const int answered = LocalUpdateChecks::heldAnswered;
  // The calls are not awaited, so evaluate returns while both are still open. The empty catch
  // keeps a rejection from surfacing as an unhandled one.
  evaluate(view(), R"(
    for (let i = 0; i < 2; i++) window.__QUILLMERE__.invoke('plugin:test|held_check').catch(() => {});)");
  // Both requests have to be at the server before the page leaves; otherwise the navigation might
  // come before the checks had begun and the test would show nothing.
  ASSERT_TRUE(waitFor([] { return releaseServer->server.requests().size() == 2; }));
  ASSERT_TRUE(e2e::load(view(), "quillmere://localhost/"));
  // Proves the order the test depends on: the new page is loaded while both checks are still being
  // held.
  ASSERT_EQ(LocalUpdateChecks::heldAnswered, answered) << "the server answered before the next page loaded";
  // The table is read only after both handlers have returned, when a misplaced record would
  // already be in it.
  ASSERT_TRUE(waitFor([&] { return LocalUpdateChecks::heldAnswered == answered + 2; }));
  EXPECT_EQ(evaluate(view(), held), 0);
}

// A command that streams to its page after the page has gone: the next page
// numbers its callbacks from 1 again and must not hear it.
TEST_F(HostWindow, ChannelMessagesAfterTheirPageHasGoneReachNoOtherPage) {
  openHome();
  // A held worker would keep the suite from ending.
  struct Release {
    bool done = false;
    void now() {
      // Setting a promise twice throws, so `done` merges the explicit release and the destructor's
      // into one. The destructor covers the early returns of failed assertions.
      if (!std::exchange(done, true)) lateStreams.release.set_value();
    }
    ~Release() { now(); }
  } release;
  const Json earlier = evaluate(view(), R"(
    const id = window.__QUILLMERE__.transformCallback(() => {});
    window.__QUILLMERE__.invoke('plugin:test|late_stream', { onEvent: '__CHANNEL__:' + id }).catch(() => {});
    return id;)");
  // The handler is now parked with the first page's callback id, so the page can be replaced under
  // it.
  ASSERT_TRUE(waitFor([] { return lateStreams.started == 1; }));
  ASSERT_TRUE(e2e::load(view(), "quillmere://localhost/"));
  // The list hangs on window because each evaluate runs in a function of its own; the last check
  // reads it from there.
  const Json later = evaluate(view(), R"(
    window.heard = [];
    return window.__QUILLMERE__.transformCallback((message) => heard.push(message));)");
  ASSERT_EQ(later, earlier) << "the test needs both pages to have the same callback id";

  // The late message goes out while the second page is showing. Waiting for `finished` puts its
  // sending before the stream that the page starts next, which the order argument below needs.
  release.now();
  ASSERT_TRUE(waitFor([] { return lateStreams.finished == 1; }));
  // Messages are delivered in the order they were sent: once this page's own
  // stream has ended, anything sent before it would have arrived.
  evaluate(view(), R"(
    const bridge = window.__QUILLMERE__;
    let done;
    const ended = new Promise((resolve) => { done = resolve; });
    const id = bridge.transformCallback((message) => { if (message.end) done(); });
    await bridge.invoke('plugin:test|stream', { onEvent: '__CHANNEL__:' + id });
    await ended;)");
  EXPECT_EQ(evaluate(view(), "return heard;"), Json::array());
}

TEST_F(HostWindow, RefusesWindowSettersAndTheExitCommand) {
  openHome();
  EXPECT_EQ(refusal("plugin:window|set_title"), "Command plugin:window|set_title not allowed by ACL");
  EXPECT_EQ(refusal("plugin:process|exit"), "Command plugin:process|exit not allowed by ACL");
  // The refusal has to come without a side effect: the title is unchanged, and the granted call
  // after it shows that the process and its bridge still work.
  EXPECT_STREQ(gtk_window_get_title(platform->window()), "Quillmere");
  EXPECT_EQ(
      evaluate(view(),
               "return (await window.__QUILLMERE__.invoke('plugin:resources|close', { rid: 0 })) === null;"),
      true);
}

TEST_F(HostWindow, ChannelMessagesArriveInOrder) {
  openHome();
  // The command's result and the end mark travel separately, so the script waits for both and does
  // not rely on which comes first.
  const Json answer = evaluate(view(), R"(
    const bridge = window.__QUILLMERE__;
    const received = [];
    let done;
    const ended = new Promise((resolve) => { done = resolve; });
    const id = bridge.transformCallback((message) => { received.push(message); if (message.end) done(); });
    const result = await bridge.invoke('plugin:test|stream', { onEvent: '__CHANNEL__:' + id });
    await ended;
    bridge.unregisterCallback(id);
    return { result, received };)");
  EXPECT_EQ(answer["result"], "streamed");
  // The end mark takes the next index, 3, and carries no message.
  const Json expected = Json::array({{{"index", 0}, {"message", {{"chunk", 0}}}},
                                     {{"index", 1}, {"message", {{"chunk", 1}}}},
                                     {{"index", 2}, {"message", {{"chunk", 2}}}},
                                     {{"index", 3}, {"end", true}}});
  EXPECT_EQ(answer["received"], expected);
}

TEST_F(HostWindow, FrameFromAnotherOriginGetsNoBridge) {
  openHome();
  // A data: page has an opaque origin. The frame raises the call event by itself and posts the
  // reply, with the types of the two globals, to its parent. The page gives up after 15 seconds,
  // before evaluate's 20, so a silent frame is reported with its own error text.
  const Json answer = evaluate(view(), R"(
    const frameScript = `<script>
      addEventListener('quillmere:reply', (event) => {
        parent.postMessage({ bridge: typeof window.__QUILLMERE__, flag: typeof window.__QUILLMERE_HOST__,
                             forged: JSON.parse(event.detail) }, '*');
      });
      dispatchEvent(new CustomEvent('quillmere:call',
        { detail: JSON.stringify({ id: 1, cmd: 'plugin:resources|close', args: { rid: 0 } }) }));
    </` + `script>`;
    const report = new Promise((resolve, reject) => {
      addEventListener('message', (event) => resolve(event.data), { once: true });
      setTimeout(() => reject(new Error('the frame did not report')), 15000);
    });
    const frame = document.createElement('iframe');
    frame.src = 'data:text/html,' + encodeURIComponent(frameScript);
    document.body.append(frame);
    const result = await report;
    frame.remove();
    return result;)");
  EXPECT_EQ(answer["bridge"], "undefined");
  EXPECT_EQ(answer["flag"], "undefined");
  // The frame does get an answer, but a refusal based on its origin: the same command with the
  // same rid succeeds from the home page.
  EXPECT_EQ(answer["forged"]["ok"], false);
  EXPECT_EQ(answer["forged"]["value"],
            "Command plugin:resources|close not allowed from a page outside the app");
}

// A real click on the element of that id, and the wait for the launcher.
void clickAndWaitForLauncher(WebKitWebView* view, RecordingLauncher& launcher, const std::string& id) {
  // Taken before the click, so only a new entry ends the wait. It does not matter which address
  // that is; the callers check it.
  const std::size_t before = launcher.opened.size();
  e2e::clickElement(view, "document.getElementById('" + id + "')");
  ASSERT_TRUE(waitFor([&] { return launcher.opened.size() > before; })) << id;
}

TEST_F(HostWindow, ClickedLinksGoToTheLauncher) {
  openHome();
  launcher->opened.clear();
  const struct {
    const char* id;
    const char* uri;
  } links[] = {
      {"donate", "https://donate.example.org/quillmere"},
      {"download", "https://example.org/downloads/quillmere.tar.gz"},
      // Only the recipients and the subject, body, cc and bcc fields.
      {"mail", "mailto:hello@example.org?subject=Hi&body=Thanks"},
  };
  for (const auto& link : links) {
    clickAndWaitForLauncher(view(), *launcher, link.id);
    EXPECT_EQ(launcher->opened.back(), link.uri);
  }
  // The links were handed over and not followed: the view still shows the home page, with its
  // script state intact.
  EXPECT_STREQ(webkit_web_view_get_uri(view()), "quillmere://localhost/");
  EXPECT_EQ(evaluate(view(), "return document.documentElement.dataset.app;"), "ready");
}

// Each case ends with a real click on the download link: anything opened
// before it would show up first.
TEST_F(HostWindow, ScriptedClicksOpenNothing) {
  openHome();
  launcher->opened.clear();
  evaluate(view(), R"(
    document.getElementById('donate').click();
    // Later than any user gesture is carried into a timer.
    await new Promise((resolve) => setTimeout(() => {
      document.getElementById('mail').click();
      resolve();
    }, 1500));)");
  clickAndWaitForLauncher(view(), *launcher, "download");
  EXPECT_EQ(launcher->opened, std::vector<std::string>{"https://example.org/downloads/quillmere.tar.gz"});
}

TEST_F(HostWindow, LinksInAFrameOfAnotherOriginOpenNothing) {
  openHome();
  launcher->opened.clear();
  // The frame covers the top left 300 by 200 pixels and its link fills the height, so the click at
  // 150, 100 lands on it. The JS delimiter is needed because the script contains a parenthesis
  // followed by a quote, which would end a plain raw string.
  evaluate(view(), R"JS(
    window.frameClicks = [];
    addEventListener('message', (event) => frameClicks.push(event.data));
    const frame = document.createElement('iframe');
    frame.style = 'position: fixed; left: 0; top: 0; width: 300px; height: 200px; border: 0; z-index: 9';
    frame.src = 'data:text/html,' + encodeURIComponent(
      '<a href="https://example.org/from-a-frame" style="display: block; height: 100vh"' +
      ' onclick="parent.postMessage(event.isTrusted, \'*\')">away</a>');
    const loaded = new Promise((resolve) => { frame.onload = resolve; });
    document.body.append(frame);
    await loaded;)JS");
  e2e::click(view(), 150, 100);
  // The frame reports whether its click was trusted. Without this, an empty launcher list could
  // simply mean that the click had missed the link.
  ASSERT_TRUE(waitFor([] { return evaluate(view(), "return frameClicks.length;") == 1; }));
  EXPECT_EQ(evaluate(view(), "return frameClicks[0];"), true)
      << "the frame's link did not get a user's click";
  // The frame lies above the page's content and would stay for later tests that reuse this page.
  evaluate(view(), "document.querySelector('iframe').remove();");
  clickAndWaitForLauncher(view(), *launcher, "download");
  EXPECT_EQ(launcher->opened, std::vector<std::string>{"https://example.org/downloads/quillmere.tar.gz"});
}

// The page cancels the user's click and follows the same address itself a
// moment later, within the time WebKit still counts as the user's gesture.
TEST_F(HostWindow, ACancelledClickOpensNothing) {
  openHome();
  launcher->opened.clear();
  // The listener is removed after one click, so the donate link behaves as usual again for tests
  // that keep this page.
  evaluate(view(), R"(
    window.followedLater = false;
    const donate = document.getElementById('donate');
    donate.addEventListener('click', (event) => {
      event.preventDefault();
      setTimeout(() => {
        location.href = donate.href;
        window.followedLater = true;
      }, 500);
    }, { once: true });)");
  e2e::clickElement(view(), "document.getElementById('donate')");
  // The flag is set after the assignment to location.href, so the navigation has been attempted by
  // the time the wait ends.
  ASSERT_TRUE(waitFor([] { return evaluate(view(), "return window.followedLater;") == true; }));
  clickAndWaitForLauncher(view(), *launcher, "download");
  EXPECT_EQ(launcher->opened, std::vector<std::string>{"https://example.org/downloads/quillmere.tar.gz"});
}

TEST_F(HostWindow, MailLinksOpenWithOnlyTheirRecipientsSubjectAndBody) {
  openHome();
  launcher->opened.clear();
  evaluate(view(), R"(
    const links = { 'mail-attach-in-address': 'mailto:a@example.org&attach=/etc/passwd',
                    'mail-second-question-mark': 'mailto:a@example.org?subject=x?attach=/etc/passwd' };
    let top = 300;
    for (const [id, href] of Object.entries(links)) {
      const link = Object.assign(document.createElement('a'), { id, href, textContent: id });
      link.style = `position: fixed; left: 20px; top: ${top}px; z-index: 9`;
      top += 40;
      document.body.append(link);
    })");
  // No wait for the launcher here, since this link should open nothing: it has no question mark,
  // so "&attach" is part of the address. An entry from it would show up in the final list.
  e2e::clickElement(view(), "document.getElementById('mail-attach-in-address')");
  clickAndWaitForLauncher(view(), *launcher, "mail-second-question-mark");
  clickAndWaitForLauncher(view(), *launcher, "download");
  // After the first question mark the rest is one subject value, so its "?", "=" and "/" come out
  // as %3F, %3D and %2F and no attach field arises.
  EXPECT_EQ(launcher->opened,
            (std::vector<std::string>{"mailto:a@example.org?subject=x%3Fattach%3D%2Fetc%2Fpasswd",
                                      "https://example.org/downloads/quillmere.tar.gz"}));
}

// What the load handler needs: whether an earlier run left its marker, and the inherited write end
// of the parent's pipe.
struct ScenarioRun {
  bool secondRun;
  int reportFd;
};

void onScenarioLoad(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  const auto* run = static_cast<ScenarioRun*>(data);
  if (!run->secondRun) {
    // No callback is given, as nothing here depends on the script's result: the first run's part
    // ends with the restart request.
    webkit_web_view_evaluate_javascript(view,
                                        "localStorage.setItem('probe', 'kept'); "
                                        "window.__QUILLMERE__.invoke('plugin:process|restart');",
                                        -1, nullptr, nullptr, nullptr, nullptr, nullptr);
    return;
  }
  const Json probe = e2e::evaluate(view, "return localStorage.getItem('probe');");
  // The parent relies on this form: it reads up to the newline and takes the number from the fifth
  // character on, as in pid=4712 probe="kept".
  const std::string line = "pid=" + std::to_string(::getpid()) + " probe=" + probe.dump() + "\n";
  [[maybe_unused]] const auto written = ::write(run->reportFd, line.data(), line.size());
  // Closing the window lets the second run come to its end, which the parent waits for.
  gtk_window_close(GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(view))));
}

// A child process that runs the whole start sequence: the first run stores a
// value and restarts through the page; the second reports what it reads.
int runRestartScenario(char** argv) {
  const fs::path state = argv[2];
  // The marker has to be looked up before it is written below, or the first run would take itself
  // for the second.
  ScenarioRun run{fs::exists(state / "first-run"), std::atoi(argv[3])};
  GtkPlatform platform;
  RecordingLauncher launcher;
  ApplicationBuilder builder = quillmereBuilder();
  // The handler gets a pointer to `run` on this stack frame, which stays valid because builder.run
  // returns only after the main loop.
  builder.onStart([&](Application&) {
    g_signal_connect(platform.webView(), "load-changed", G_CALLBACK(onScenarioLoad), &run);
  });
  if (!run.secondRun) std::ofstream(state / "first-run") << ::getpid();
  // The flag, the state directory and the descriptor number: the restarted process needs all three
  // for main to lead it back here.
  std::vector<std::string> arguments(argv + 1, argv + 4);
  return builder.run(
      platform, launcher, [] { return makeAppContext(fixtureAssets()); }, arguments);
}

TEST(Restart, StartsANewProcessThatKeepsLocalStorage) {
  const fs::path state = scratch("restart");
  int pipeFds[2];
  // Both ends start as close-on-exec and only the write end is opened to the child, so the read
  // end stays in this process.
  ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
  // The write end is inherited by the child and, through the restart, by
  // the new process.
  ::fcntl(pipeFds[1], F_SETFD, 0);
  const std::string self = currentExecutable().string();
  const std::string fd = std::to_string(pipeFds[1]);
  std::vector<std::string> args{self, "--restart-scenario", state.string(), fd};
  std::vector<char*> argv;
  // These pointers lead into the strings of `args`, which must not change until the spawn is done.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // Set in this process because the child receives its `environ`. Both runs need the same
  // directories for the stored value to last.
  setenv("XDG_DATA_HOME", (state / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (state / "cache").c_str(), 1);
  pid_t first = 0;
  ASSERT_EQ(posix_spawn(&first, self.c_str(), nullptr, nullptr, argv.data(), environ), 0);
  ::close(pipeFds[1]);

  std::string report;
  pollfd readable{pipeFds[0], POLLIN, 0};
  // Ends at a full line, after 60 seconds without data, or at end of file. The last can occur only
  // because this process has closed its own write end.
  while (report.find('\n') == std::string::npos && ::poll(&readable, 1, 60000) == 1) {
    char buffer[256];
    const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    report.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipeFds[0]);

  int status = -1;
  // Reaps the first process, whose restart has to end in a normal exit with status 0.
  const pid_t waited = ::waitpid(first, &status, 0);
  ASSERT_EQ(waited, first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ASSERT_NE(report.find(" probe=\"kept\""), std::string::npos) << report;
  // Skips "pid=" and stops at the blank: "pid=4712 probe=..." gives 4712. The assertion above has
  // made sure that a report came.
  const pid_t second = static_cast<pid_t>(std::stol(report.substr(4)));
  EXPECT_NE(second, first);

  // The new process is not our child: wait on it through a process handle.
  const int handle = static_cast<int>(::syscall(SYS_pidfd_open, second, 0));
  // Negative if the process has already gone or the kernel lacks the call; there is then nothing
  // to wait on.
  if (handle >= 0) {
    pollfd ended{handle, POLLIN, 0};
    // The handle becomes readable when the process ends. After 30 seconds it is killed, so that it
    // does not outlive the test.
    if (::poll(&ended, 1, 30000) != 1) ::kill(second, SIGKILL);
    ::close(handle);
  }
}

}  // namespace
}  // namespace quillmere::host

int main(int argc, char** argv) {
  // Checked before GoogleTest starts, so the spawned process runs the scenario and none of the
  // tests.
  if (argc == 4 && std::string(argv[1]) == "--restart-scenario") {
    return quillmere::host::runRestartScenario(argv);
  }
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  // Runs after the suite's teardown, when the window that used these directories is gone. Scenario
  // processes return earlier and leave the parent's files alone.
  std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                              ("quillmere-e2e-" + std::to_string(::getpid())));
  return status;
}
