// The exported site itself in the real window and web view, under a virtual
// display.
#include <gtest/gtest.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <filesystem>

#include "driver.h"
#include "gtk_platform.h"
#include "quillmere/host/embedded_assets.h"
#include "quillmere/host/quillmere_app.h"

namespace quillmere::host {
namespace {

namespace fs = std::filesystem;
using e2e::evaluate;
using e2e::waitFor;

class RecordingLauncher final : public UriLauncher {
 public:
  void open(const std::string& uri) override { opened.push_back(uri); }
  std::vector<std::string> opened;
};

class SiteWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    home = fs::temp_directory_path() / ("quillmere-site-e2e-" + std::to_string(::getpid()));
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    platform = new GtkPlatform();
    launcher = new RecordingLauncher();
    AppContext context = makeAppContext(embeddedAssets());
    // The pages check for updates as they load: the check must stay on this
    // machine, where nothing answers on the discard port.
    context.config.updater["endpoints"] = Json::array({"https://127.0.0.1:9/latest.json"});
    app = quillmereBuilder().build(*platform, *launcher, std::move(context), {}).release();
  }

  static void TearDownTestSuite() {
    delete platform;
    delete app;
    delete launcher;
    fs::remove_all(home);
  }

  static WebKitWebView* view() { return platform->webView(); }

  static inline fs::path home;
  static inline GtkPlatform* platform = nullptr;
  static inline RecordingLauncher* launcher = nullptr;
  static inline Application* app = nullptr;
};

TEST_F(SiteWindow, DonateOpensInTheDefaultBrowser) {
  ASSERT_TRUE(e2e::load(view(), "quillmere://localhost/"));
  const char* donate =
      "[...document.querySelectorAll('header a')].find((a) => a.textContent.trim() === 'Donate')";
  ASSERT_TRUE(waitFor([&] { return evaluate(view(), std::string("return !!") + donate + ";") == true; }));
  const std::string href = evaluate(view(), std::string("return ") + donate + ".href;");
  e2e::clickElement(view(), donate);
  ASSERT_TRUE(waitFor([] { return !launcher->opened.empty(); })) << "nothing opened " << href;
  EXPECT_EQ(launcher->opened, std::vector<std::string>{href});
  EXPECT_STREQ(webkit_web_view_get_uri(view()), "quillmere://localhost/");
}

TEST_F(SiteWindow, ToolPageCompilesTheEngineAsItDownloads) {
  std::string wasm;
  for (const Asset& asset : embeddedAssets().assets()) {
    if (asset.key.ends_with(".wasm")) wasm = asset.key;
  }
  ASSERT_FALSE(wasm.empty()) << "the exported site has no WebAssembly";

  ASSERT_TRUE(e2e::load(view(), "quillmere://localhost/woodcutting/logs-to-level"));
  // The page's warm-up starts only once its engine has loaded.
  ASSERT_TRUE(waitFor([] {
    return evaluate(view(), "return performance.getEntriesByName('quillmere:engine-warm').length > 0;") ==
           true;
  }));
  // WebKit compiles a response while it downloads only when it is typed
  // application/wasm; anything else rejects.
  const std::string compile = "const response = fetch(" + e2e::PageJson(wasm).dump() + ");" + R"(
    const type = (await response).headers.get('Content-Type');
    await WebAssembly.compileStreaming(response);
    return type;)";
  const e2e::PageJson answer = evaluate(view(), compile);
  EXPECT_EQ(answer, "application/wasm");
}

// Links made in the app must name the website, never the app's own scheme,
// and the web view must let a click write them to the system clipboard.
TEST_F(SiteWindow, CopyLinkPutsTheWebsiteAddressOnTheClipboard) {
  GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
  gtk_clipboard_set_text(clipboard, "", -1);
  ASSERT_TRUE(e2e::load(view(), "quillmere://localhost/woodcutting/logs-to-level"));
  const char* button =
      "[...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Copy link')";
  // The button answers only once the page has hydrated, which the warm-up follows.
  ASSERT_TRUE(waitFor([] {
    return evaluate(view(), "return performance.getEntriesByName('quillmere:engine-warm').length > 0;") ==
           true;
  }));
  e2e::clickElement(view(), button);
  ASSERT_TRUE(waitFor([] {
    return evaluate(view(), "return document.body.innerText.includes('Link copied');") == true;
  })) << "the page did not confirm the copy: "
      << evaluate(view(), "return document.querySelector('[data-sonner-toaster]')?.innerText ?? '';");
  gchar* text = gtk_clipboard_wait_for_text(clipboard);
  ASSERT_NE(text, nullptr);
  const std::string copied = text;
  g_free(text);
  EXPECT_TRUE(copied.starts_with("https://")) << copied;
  EXPECT_NE(copied.find("/woodcutting/logs-to-level"), std::string::npos) << copied;
  EXPECT_EQ(copied.find("quillmere://"), std::string::npos) << copied;
}

// Icons are <use> references into one sprite file, which the web view must
// fetch under the app's own scheme and draw in each icon's colour.
TEST_F(SiteWindow, IconsDrawFromTheSprite) {
  ASSERT_TRUE(e2e::load(view(), "quillmere://localhost/"));
  const char* undrawn = R"(
    const visible = [...document.querySelectorAll('svg.lucide')].filter((svg) => svg.getClientRects().length > 0);
    return visible.length === 0 ? ['no visible icon'] : visible.filter((svg) => {
      const box = svg.querySelector('use')?.getBBox();
      return !box || box.width === 0 || box.height === 0;
    }).map((svg) => svg.getAttribute('class'));)";
  ASSERT_TRUE(waitFor([&] { return evaluate(view(), undrawn).empty(); })) << evaluate(view(), undrawn).dump();

  // The page's menu icon copied ten times its size, red on white: its middle
  // line runs along y = 120, 20 px thick.
  const char* enlarge = R"(
    const icon = document.querySelector('svg.lucide-menu').cloneNode(true);
    icon.setAttribute('style', 'position:fixed;left:0;top:0;width:240px;height:240px;z-index:2147483647;color:#ff0000;background:#ffffff');
    icon.id = 'enlarged-icon';
    document.body.append(icon);
    return true;)";
  ASSERT_EQ(evaluate(view(), enlarge), true);
  ASSERT_TRUE(waitFor([] {
    return evaluate(view(), "return document.querySelector('#enlarged-icon use').getBBox().width > 0;") ==
           true;
  }));
  EXPECT_EQ(e2e::pixelColour(view(), 120, 120), "#ff0000");
  EXPECT_EQ(e2e::pixelColour(view(), 120, 136), "#ffffff");
}

}  // namespace
}  // namespace quillmere::host
