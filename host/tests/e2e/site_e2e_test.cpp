// The exported site itself in the real window and web view, under a virtual
// display.
#include <gtest/gtest.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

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
 public:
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

// The file chooser dialog the host shows for the page, once it is on screen.
GtkFileChooser* shownFileDialog(GtkFileChooserAction action) {
  GtkFileChooser* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* window = windows; window; window = window->next) {
    if (GTK_IS_FILE_CHOOSER_DIALOG(window->data) && gtk_widget_get_visible(GTK_WIDGET(window->data)) &&
        gtk_file_chooser_get_action(GTK_FILE_CHOOSER(window->data)) == action) {
      found = GTK_FILE_CHOOSER(window->data);
    }
  }
  g_list_free(windows);
  return found;
}

std::string fileText(const fs::path& path) {
  std::stringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// The settings a player set in every tool, as the website exported them.
e2e::PageJson websiteExport() { return e2e::PageJson::parse(fileText(QUILLMERE_SETTINGS_EXPORT)); }

e2e::PageJson storedEntries() {
  return evaluate(SiteWindow::view(), "return Object.fromEntries(Object.entries(localStorage));");
}

// The button of that text among `buttons`, scrolled into view for a real click.
std::string button(const std::string& buttons, const std::string& label) {
  return "(() => { const button = [..." + buttons +
         "].find((b) => b.textContent.trim() === " + e2e::PageJson(label).dump() +
         "); button.scrollIntoView({block: 'center'}); return button; })()";
}

// Clicks a button of the "Your data" dialog, opening it from the footer first.
void clickInYourData(const std::string& label) {
  const std::string dialog = "document.querySelector('[role=dialog]')";
  if (evaluate(SiteWindow::view(), "return !!" + dialog + ";") != true) {
    e2e::clickElement(SiteWindow::view(), button("document.querySelectorAll('footer button')", "Your data"));
    ASSERT_TRUE(waitFor([&] { return evaluate(SiteWindow::view(), "return !!" + dialog + ";") == true; }));
  }
  e2e::clickElement(SiteWindow::view(), button(dialog + ".querySelectorAll('button')", label));
}

void openToolPage() {
  ASSERT_TRUE(e2e::load(SiteWindow::view(), "quillmere://localhost/woodcutting/logs-to-level"));
  ASSERT_TRUE(waitFor([] {
    return evaluate(SiteWindow::view(),
                    "return performance.getEntriesByName('quillmere:engine-warm').length > 0;") == true;
  }));
}

const char* CHIP_LEVEL = R"(
  return [...document.querySelectorAll('button')].map((b) => b.textContent.trim())
    .find((text) => /^Woodcutting \d+ · /.test(text)) ?? '';)";

// Moving settings from the website into the app: the website's export goes
// through the platform's open dialog and the app shows its figures.
TEST_F(SiteWindow, ImportsAWebsiteExportThroughTheOpenDialog) {
  openToolPage();
  evaluate(view(), "localStorage.clear(); return true;");
  openToolPage();
  EXPECT_TRUE(evaluate(view(), CHIP_LEVEL).get<std::string>().starts_with("Woodcutting 60 · "));

  clickInYourData("Import settings…");
  GtkFileChooser* dialog = nullptr;
  ASSERT_TRUE(waitFor([&] { return (dialog = shownFileDialog(GTK_FILE_CHOOSER_ACTION_OPEN)) != nullptr; }))
      << "no open dialog";
  // The host's own dialog, over the window, for what the file input takes.
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(dialog)), "Open File");
  EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(dialog)), platform->window());
  ASSERT_NE(gtk_file_chooser_get_filter(dialog), nullptr);
  EXPECT_STREQ(gtk_file_filter_get_name(gtk_file_chooser_get_filter(dialog)), "JSON files");
  const fs::path file = QUILLMERE_SETTINGS_EXPORT;
  gtk_file_chooser_select_filename(dialog, file.c_str());
  ASSERT_TRUE(waitFor([&] {
    gchar* chosen = gtk_file_chooser_get_filename(dialog);
    const bool selected = chosen && file == chosen;
    g_free(chosen);
    return selected;
  }));
  gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);

  const e2e::PageJson entries = websiteExport()["entries"];
  const std::string confirm = "Import " + std::to_string(entries.size()) + " settings";
  ASSERT_TRUE(waitFor([&] {
    return evaluate(view(), "return document.querySelector('[role=dialog]')?.innerText ?? '';")
               .get<std::string>()
               .find(confirm) != std::string::npos;
  })) << evaluate(view(), "return document.body.innerText;");
  clickInYourData(confirm);
  ASSERT_TRUE(waitFor([] {
    return evaluate(view(), CHIP_LEVEL).get<std::string>().starts_with("Woodcutting 70 · ");
  })) << evaluate(view(), CHIP_LEVEL);
  EXPECT_EQ(storedEntries(), entries);
}

// And back: the app's export goes through the platform's save dialog, into
// a file the website reads (the same entries as the website's own export).
TEST_F(SiteWindow, ExportsThroughTheSaveDialog) {
  openToolPage();
  const e2e::PageJson entries = websiteExport()["entries"];
  evaluate(view(), "localStorage.clear(); for (const [key, text] of Object.entries(" + entries.dump() +
                       ")) localStorage.setItem(key, text); return true;");
  openToolPage();
  const fs::path folder = home / "saved";
  fs::create_directories(folder);

  for (const bool save : {false, true}) {
    clickInYourData("Export settings");
    GtkFileChooser* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = shownFileDialog(GTK_FILE_CHOOSER_ACTION_SAVE)) != nullptr; }))
        << "no save dialog";
    EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(dialog)), platform->window());
    gchar* offered = gtk_file_chooser_get_current_name(dialog);
    const std::string name = offered ? offered : "";
    g_free(offered);
    EXPECT_TRUE(name.starts_with("quillmere-settings-") && name.ends_with(".json")) << name;
    gtk_file_chooser_set_current_folder(dialog, folder.c_str());
    ASSERT_TRUE(waitFor([&] {
      gchar* uri = gtk_file_chooser_get_uri(dialog);
      const bool ready =
          uri != nullptr && std::string(uri).find(folder.filename().string()) != std::string::npos;
      g_free(uri);
      return ready;
    }));
    gtk_dialog_response(GTK_DIALOG(dialog), save ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
    // Cancelled, nothing is written (checked below) and the app carries on.
    if (!save) continue;
    const fs::path saved = folder / name;
    e2e::PageJson file;
    ASSERT_TRUE(waitFor([&] {
      file = e2e::PageJson::parse(fs::exists(saved) ? fileText(saved) : "", nullptr, false);
      return file.is_object();
    })) << saved;
    EXPECT_EQ(file["format"], "quillmere-settings");
    EXPECT_EQ(file["version"], 1);
    EXPECT_EQ(file["entries"], entries);
  }
  // The saved file alone: the cancelled download left nothing.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A stored paste that is not text used to break the Herblore settings
// dialog for good; in the app's own storage it now reads as empty.
TEST_F(SiteWindow, AStoredValueOfAnotherTypeLeavesTheSettingsDialogWorking) {
  ASSERT_TRUE(e2e::load(view(), "quillmere://localhost/"));
  ASSERT_EQ(evaluate(view(), R"(
    for (const [key, text] of [["hc:paste", "5"], ["hc:compost", "null"], ["hc:enabled", '{"a":1}'],
                               ["hc:overrides", '[[1,2,3]]'], ["hc:herblore", '"__proto__"']])
      localStorage.setItem(key, text);
    return true;)"),
            true);
  ASSERT_TRUE(e2e::load(view(), "quillmere://localhost/herblore/bank-xp"));
  const char* settings =
      "[...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Settings')";
  ASSERT_TRUE(waitFor([] {
    return evaluate(view(), "return performance.getEntriesByName('quillmere:engine-warm').length > 0;") ==
           true;
  }));
  e2e::clickElement(view(), settings);
  ASSERT_TRUE(waitFor([] {
    return evaluate(view(), "return !!document.querySelector('[role=dialog] textarea');") == true;
  })) << evaluate(view(), "return document.body.innerText.slice(0, 300);");
  EXPECT_EQ(evaluate(view(), "return document.querySelector('[role=dialog] textarea').value;"), "");
  EXPECT_EQ(evaluate(view(), "return document.body.innerText.includes('Something went wrong');"), false);
  EXPECT_EQ(evaluate(view(), "localStorage.clear(); return true;"), true);
}

// WebKit refuses a write to full storage with its own error; the page must
// still tell it, once, as full storage, and keep the change on screen.
TEST_F(SiteWindow, AChangeThatFullStorageRefusesIsToldOnce) {
  ASSERT_TRUE(e2e::load(view(), "quillmere://localhost/woodcutting/logs-to-level"));
  ASSERT_TRUE(waitFor([] {
    return evaluate(view(), "return performance.getEntriesByName('quillmere:engine-warm').length > 0;") ==
           true;
  }));
  // Fills storage to its last character, then changes the target level as typing would.
  ASSERT_EQ(evaluate(view(), R"(
    localStorage.clear();
    const fits = (size) => { try { localStorage.setItem('filler', 'x'.repeat(size)); return true; } catch { return false; } };
    let [low, high] = [0, 5 * 1024 * 1024];
    while (low < high) { const middle = Math.ceil((low + high) / 2); if (fits(middle)) low = middle; else high = middle - 1; }
    fits(low);
    document.querySelectorAll('button').forEach((b) => { if (b.textContent.trim() === 'Settings') b.click(); });
    await new Promise((resolve) => setTimeout(resolve, 300));
    const box = [...document.querySelectorAll('[role=dialog] input')].find((i) => i.getAttribute('aria-label') === 'Target level' || i.labels?.[0]?.textContent.trim() === 'Target level');
    const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    for (const level of ['80', '81']) {
      setValue.call(box, level);
      box.dispatchEvent(new Event('input', { bubbles: true }));
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return true;)"),
            true);
  const char* toasts =
      "return [...document.querySelectorAll('[data-sonner-toast]')].map((t) => t.textContent);";
  ASSERT_TRUE(waitFor([&] { return evaluate(view(), toasts).size() == 1; }))
      << evaluate(view(), toasts).dump();
  EXPECT_NE(evaluate(view(), toasts)[0].get<std::string>().find("its storage is full"), std::string::npos);
  EXPECT_EQ(evaluate(view(), "return localStorage.getItem('woodcutting:v1:target');"), nullptr);
  EXPECT_EQ(evaluate(view(), "localStorage.clear(); return true;"), true);
}

}  // namespace
}  // namespace quillmere::host
