/*
 * Describes one checkable figure for each tool page and waits for the pages to show it. The checks
 * are scripts run in the page through `evaluate`, and they share one convention: an empty string
 * means success, while other text is the reason it is not ready yet. `waitFor` repeats a check
 * until it comes back empty or time runs out, so the last reason can serve as the failure message.
 */
#include "tool_pages.h"

#include <stdexcept>

#include "e2e/driver.h"

namespace quillmere::host::app_e2e {

using e2e::evaluate;
using e2e::PageJson;

namespace {

// The cell of a table row under the column headed `column`.
constexpr const char* CELL = R"(
  const cell = (rowSelector, column) => {
    const row = document.querySelector(rowSelector);
    const heads = row ? [...row.closest('table').querySelectorAll('thead th')] : [];
    const index = heads.findIndex((head) => head.textContent.trim() === column);
    return index < 0 ? null : row.children[index];
  };)";

// A page that is being replaced answers no script: that counts as not yet.
std::string answer(WebKitWebView* view, const std::string& script) {
  try {
    return evaluate(view, script).get<std::string>();
  } catch (const std::exception& error) {
    // The prefix keeps this text non-empty, so a failed script is never taken for success. A
    // result that is not a string ends up here too, because `get` throws.
    return std::string("the page did not answer: ") + error.what();
  }
}

// Accepts "12,345.6" but not "-5", "12 xp" or an empty text.
constexpr const char* NUMBER = R"(^\d[\d,]*(\.\d+)?$)";

}  // namespace

const std::vector<ToolPage>& toolPages() {
  // Built once on first use, so references handed out by `toolPage` stay valid. Expressions that
  // call `cell` work only in a script that begins with `CELL`.
  static const std::vector<ToolPage> pages{
      {"Bank XP", R"(document.querySelector('[data-testid="grand-total"]'))", NUMBER},
      {"Monster XP",
       R"(document.querySelector('ol[aria-label="Farmable monsters by XP per kill"] li [data-variant]'))",
       R"(^\d[\d,]* xp/kill$)"},
      {"Giants' Foundry", R"(cell('tr[data-alloy="bronze-iron-9-19"]', 'Swords'))", NUMBER},
      {"Blast Furnace", R"(cell('tr[data-bar="gold"]', 'XP/h'))", NUMBER},
      {"Vale Totems", R"(cell('tr[data-log="oak"]', 'Fletching XP/h'))", NUMBER},
      {"Logs to Level", R"(cell('tr[data-tree="oak"]', 'XP/h'))", NUMBER},
      {"Gather Time", R"(cell('tr[data-tree="oak"]', 'XP gained'))", NUMBER},
  };
  return pages;
}

// The label must match exactly; an unknown one throws instead of returning a placeholder.
const ToolPage& toolPage(const std::string& label) {
  for (const ToolPage& page : toolPages()) {
    if (page.label == label) return page;
  }
  throw std::invalid_argument("no tool " + label);
}

bool waitUntilInteractive(WebKitWebView* view) {
  // The router takes over scroll restoration in an effect, which runs once
  // the page has been hydrated.
  return e2e::waitFor([&] {
    return answer(view, "return history.scrollRestoration === 'manual' ? '' : 'loading';").empty();
  });
}

// Dumping the label as JSON quotes it for the script, so the apostrophe in "Giants' Foundry" does
// no harm. The expression gives undefined when no link matches.
std::string sidebarLink(const std::string& label) {
  return "[...document.querySelectorAll('aside nav a')].find((a) => a.textContent.trim() === " +
         PageJson(label).dump() + ")";
}

// The script returns at the first condition that fails, heading first, so later steps can rely on
// the figure existing. It scrolls the figure into view before the hit test, since elementFromPoint
// finds nothing outside the viewport.
std::string waitForToolPage(WebKitWebView* view, const ToolPage& tool, int timeoutMs) {
  const std::string check = std::string(CELL) + R"(
    const heading = document.querySelector('main h1')?.textContent.trim() ?? '';
    if (heading !== )" + PageJson(tool.label).dump() +
                            R"()
      return `the heading is ${JSON.stringify(heading)} at ${location.href}`;
    const figure = )" + tool.figure +
                            R"(;
    if (!figure) return 'no figure ' + )" +
                            PageJson(tool.figure).dump() + R"(;
    const text = figure.textContent.trim();
    if (!new RegExp()" + PageJson(tool.reads).dump() +
                            R"().test(text)) return `the figure reads ${JSON.stringify(text)}`;
    if (!document.querySelector('main').contains(figure)) return 'the figure is outside the main region';
    figure.scrollIntoView({block: 'nearest'});
    const box = figure.getBoundingClientRect();
    if (box.width === 0 || box.height === 0) return 'the figure is not displayed';
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    if (!hit || !figure.contains(hit))
      return 'the figure is covered by ' + (hit ? hit.outerHTML.slice(0, 120) : 'nothing');
    return '';)";
  std::string problem;
  // The result is ignored because `problem` already tells success from timeout.
  e2e::waitFor(
      [&] {
        problem = answer(view, check);
        return problem.empty();
      },
      timeoutMs);
  return problem;
}

}  // namespace quillmere::host::app_e2e
