// The app as a player runs it: `quillmere`'s own start sequence in a process
// of its own, driven only by pointer and keyboard input through the X server.
// Each app start is this program started again (see main), not the shipped
// executable: the checks read the page through the driver, which needs the
// web view in its own process, and the shipped app has no way in for one.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "app_process.h"
#include "e2e/driver.h"
#include "e2e/real_input.h"
#include "gtk_platform.h"
#include "tool_pages.h"

namespace quillmere::host::app_e2e {
namespace {

namespace fs = std::filesystem;
using e2e::evaluate;
using e2e::PageJson;
using e2e::RealInput;
using e2e::waitFor;

// What one app start does, inside its event loop.
struct SessionContext {
  WebKitWebView* view;
  RealInput& input;
  // Shared by the starts of one test, beside their data folders.
  fs::path notes;
};
using Session = std::function<void(SessionContext&)>;

std::string pageText(WebKitWebView* view, const std::string& expression) {
  return evaluate(view, "return String(" + expression + ");").get<std::string>();
}

void startsAtHome(SessionContext& app) {
  ASSERT_TRUE(waitUntilInteractive(app.view)) << webkit_web_view_get_uri(app.view);
  EXPECT_STREQ(webkit_web_view_get_uri(app.view), "quillmere://localhost/");
  ASSERT_EQ(pageText(app.view, "document.querySelector('main h1')?.textContent"), "Quillmere");
}

::testing::AssertionResult openFromSidebar(SessionContext& app, const ToolPage& tool) {
  if (!waitUntilInteractive(app.view)) {
    return ::testing::AssertionFailure()
           << "the page never became interactive at " << webkit_web_view_get_uri(app.view);
  }
  e2e::clickWithPointer(app.view, app.input, sidebarLink(tool.label));
  const std::string problem = waitForToolPage(app.view, tool);
  if (!problem.empty()) {
    return ::testing::AssertionFailure() << "after clicking " << tool.label << " in the sidebar " << problem;
  }
  return ::testing::AssertionSuccess();
}

void themeToggle(SessionContext& app) {
  ASSERT_NO_FATAL_FAILURE(startsAtHome(app));
  const char* dark = "document.documentElement.classList.contains('dark')";
  const std::string before = pageText(app.view, dark);
  e2e::clickWithPointer(app.view, app.input,
                        R"(document.querySelector('header [aria-label="Toggle dark mode"]'))");
  EXPECT_TRUE(waitFor([&] { return pageText(app.view, dark) != before; }, 5000))
      << "the theme stayed " << (before == "true" ? "dark" : "light");
}

void openTools(SessionContext& app) {
  ASSERT_NO_FATAL_FAILURE(startsAtHome(app));
  app.input.pressKey(XK_k, XK_Control_L);
  const char* searchBox = "document.activeElement?.matches('[cmdk-input]')";
  ASSERT_TRUE(waitFor([&] { return pageText(app.view, searchBox) == "true"; }, 5000))
      << "Ctrl+K opened no command menu";
  app.input.type("gather");
  const char* chosen =
      "document.activeElement.value + ' -> ' + "
      "document.querySelector('[cmdk-item][data-selected=\"true\"]')?.textContent.trim()";
  ASSERT_TRUE(waitFor([&] { return pageText(app.view, chosen) == "gather -> Gather Time"; }, 5000))
      << pageText(app.view, chosen);
  app.input.pressKey(XK_Return);
  const std::string problem = waitForToolPage(app.view, toolPage("Gather Time"));
  EXPECT_TRUE(problem.empty()) << "after choosing Gather Time in the command menu " << problem;

  // Gather Time is the last in the sidebar: every click below leaves a tool
  // for another.
  for (const ToolPage& tool : toolPages()) EXPECT_TRUE(openFromSidebar(app, tool));
}

constexpr const char* GUILD_CHOICES =
    R"([...document.querySelectorAll('[role="group"][aria-label="Woodcutting Guild location"] button')])";
constexpr const char* CHOSEN_NOTE = "chosen-guild-location";

std::string pressedGuildChoice(WebKitWebView* view) {
  return pageText(view, std::string(GUILD_CHOICES) +
                            ".filter((b) => b.getAttribute('aria-pressed') === 'true')"
                            ".map((b) => b.textContent.trim()).join(' + ')");
}

void changeSetting(SessionContext& app) {
  ASSERT_NO_FATAL_FAILURE(startsAtHome(app));
  ASSERT_TRUE(openFromSidebar(app, toolPage("Logs to Level")));
  const std::string other = pageText(
      app.view, std::string(GUILD_CHOICES) +
                    ".find((b) => b.getAttribute('aria-pressed') === 'false')?.textContent.trim() ?? ''");
  ASSERT_NE(other, "") << "no guild location to change to; pressed: " << pressedGuildChoice(app.view);
  // The chart library formats numbers for the page's language, which WebKit
  // takes from the locale: under "C" it failed to load at all.
  EXPECT_TRUE(
      waitFor([&] { return pageText(app.view, "!!document.querySelector('main canvas')") == "true"; }, 15000))
      << "Logs to Level drew no chart; the page's language is " << pageText(app.view, "navigator.language");
  e2e::clickWithPointer(
      app.view, app.input,
      std::string(GUILD_CHOICES) + ".find((b) => b.textContent.trim() === " + PageJson(other).dump() + ")");
  ASSERT_TRUE(waitFor([&] { return pressedGuildChoice(app.view) == other; }, 5000))
      << "pressed after the click: " << pressedGuildChoice(app.view);
  std::ofstream(app.notes / CHOSEN_NOTE) << other;
}

void settingKept(SessionContext& app) {
  std::string chosen;
  std::getline(std::ifstream(app.notes / CHOSEN_NOTE), chosen);
  ASSERT_NE(chosen, "") << "the first start noted no choice";
  ASSERT_NO_FATAL_FAILURE(startsAtHome(app));
  ASSERT_TRUE(openFromSidebar(app, toolPage("Logs to Level")));
  // The stored choice replaces the default once the page has read it.
  EXPECT_TRUE(waitFor([&] { return pressedGuildChoice(app.view) == chosen; }, 5000))
      << "chosen before the restart: " << chosen << "; pressed now: " << pressedGuildChoice(app.view);
}

const std::map<std::string, Session>& sessions() {
  static const std::map<std::string, Session> table{
      {"ThemeToggle", themeToggle},
      {"OpenTools", openTools},
      {"ChangeSetting", changeSetting},
      {"SettingKept", settingKept},
  };
  return table;
}

// One app start, run in the process that runSessionProcess started.
class AppSession : public ::testing::Test {
 public:
  AppSession(Session session, fs::path notes) : session_(std::move(session)), notes_(std::move(notes)) {}

  void TestBody() override {
    RealInput input;
    const int status = runAppDrivenBy([&](GtkPlatform& platform) {
      WebKitWebView* view = platform.webView();
      // The page's own console, as the web process prints it, beside the
      // failures it explains.
      webkit_settings_set_enable_write_console_messages_to_stdout(webkit_web_view_get_settings(view), TRUE);
      SessionContext context{view, input, notes_};
      session_(context);
    });
    EXPECT_EQ(status, 0) << "the app's exit status";
  }

 private:
  Session session_;
  fs::path notes_;
};

class AppWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    home_ =
        fs::temp_directory_path() / ("quillmere-app-e2e-" + std::to_string(::getpid()) + "-" + test->name());
    fs::create_directories(home_);
  }
  void TearDown() override { fs::remove_all(home_); }

  // Starts the app for `session`; true when it ran through without failures.
  bool start(const std::string& session) {
    return runSessionProcess(session, home_, std::chrono::seconds(180)) == 0;
  }

  fs::path home_;
};

TEST_F(AppWindow, PointerClicksLandWhereThePageLaysOutItsControls) {
  EXPECT_TRUE(start("ThemeToggle")) << "the app start's report is above";
}

TEST_F(AppWindow, OpensEveryToolFromTheCommandMenuAndTheSidebar) {
  EXPECT_TRUE(start("OpenTools")) << "the app start's report is above";
}

TEST_F(AppWindow, KeepsAChangedSettingAfterARestart) {
  ASSERT_TRUE(start("ChangeSetting")) << "the first app start's report is above";
  EXPECT_TRUE(start("SettingKept")) << "the second app start's report is above";
}

}  // namespace
}  // namespace quillmere::host::app_e2e

int main(int argc, char** argv) {
  namespace app_e2e = quillmere::host::app_e2e;
  std::string session;
  std::filesystem::path notes;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with("--app-session=")) session = argument.substr(14);
    if (argument.starts_with("--app-notes=")) notes = argument.substr(12);
  }
  ::testing::InitGoogleTest(&argc, argv);
  if (!session.empty()) {
    // A started app: only its session runs here.
    const auto found = app_e2e::sessions().find(session);
    if (found == app_e2e::sessions().end()) return 2;
    ::testing::RegisterTest(
        "AppSession", session.c_str(), nullptr, nullptr, __FILE__, __LINE__,
        [found, notes]() -> ::testing::Test* { return new app_e2e::AppSession(found->second, notes); });
    GTEST_FLAG_SET(filter, "AppSession." + session);
  }
  return RUN_ALL_TESTS();
}
