/*
 * Tests the bridge's command handling, the scripts it injects, and the rules for navigation and
 * external links, without a window or a web view. The bridge fixture wires a real registry,
 * permissions and worker pool to a control that only counts, then feeds in JSON messages as a
 * page's relay would and collects the answers through callbacks. The navigation and mail tests are
 * tables of inputs and expected results over plain functions. The link gate is given its times as
 * arguments, so its expiry is tested without sleeping.
 */
#include "quillmere/host/bridge.h"

#include <gtest/gtest.h>

#include <future>

#include "fixture_assets.h"
#include "quillmere/host/app_context.h"
#include "quillmere/host/link_gate.h"
#include "quillmere/host/navigation.h"
#include "quillmere/host/services.h"

namespace quillmere::host {
namespace {

// Counts requests where a real control would end or restart the test process. The counters are
// atomic because a command may run on a worker thread while the test reads them.
class RecordingControl final : public AppControl {
 public:
  void restart() override { restarts++; }
  void exit(int) override { exits++; }
  // Runs the task at once on the calling thread, so no main loop is needed.
  void runOnMain(std::function<void()> task) override { task(); }
  std::atomic<int> restarts{0};
  std::atomic<int> exits{0};
};

// The portable half of the bridge with this build's services, minus the
// platform.
class BridgeTest : public ::testing::Test {
 protected:
  BridgeTest() : context(makeAppContext(fixtureAssets())) {
    // Only these two services are set up, so a command of another service can be permitted and
    // still have no handler.
    ServiceSetup setup{commands, context.permissions, context, control, {}};
    makeProcessService()->setup(setup);
    makeResourceService()->setup(setup);
  }

  // Sends one relay message and waits for the answer.
  CommandResult call(const std::string& command, const Json& args = Json::object(),
                     const std::string& url = "quillmere://localhost/") {
    // The promise turns the callback into something the test can wait for, whichever thread the
    // answer comes from.
    std::promise<CommandResult> answer;
    const Json message{{"cmd", command}, {"args", args}, {"url", url}};
    bridge.receive(message.dump(), "main", resources, nullptr,
                   [&](CommandResult result) { answer.set_value(result); });
    auto future = answer.get_future();
    // A lost answer becomes an error after ten seconds, so the comparison fails instead of the
    // test hanging.
    if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
      return CommandError{"no answer"};
    return future.get();
  }

  // Success maps to a fixed text, so both outcomes can be compared with a plain string.
  static std::string errorOf(const CommandResult& result) {
    const auto* error = std::get_if<CommandError>(&result);
    return error ? error->message : "(no error)";
  }

  // The order matters: the bridge is built from the registry, the permissions and the workers, so
  // they are declared before it and destroyed after it.
  AppContext context;
  CommandRegistry commands;
  RecordingControl control;
  WorkerPool workers{2};
  Bridge bridge{commands, context.permissions, workers};
  // Stands for one page's resources. It is shared so that a late command can still hold the table
  // after the test has replaced it.
  std::shared_ptr<ResourceTable> resources = std::make_shared<ResourceTable>();
};

// Two different refusals are told apart here. Without a grant the answer is "not allowed by ACL";
// with a grant but no registered handler it is "not found".
TEST_F(BridgeTest, RefusesCommandsOutsideTheTableAndTheExitCommand) {
  EXPECT_EQ(errorOf(call("plugin:window|set_title", {{"value", "x"}})),
            "Command plugin:window|set_title not allowed by ACL");
  EXPECT_EQ(errorOf(call("plugin:process|exit", {{"code", 3}})),
            "Command plugin:process|exit not allowed by ACL");
  // The error text alone would not prove that the command was stopped before it took effect.
  EXPECT_EQ(control.exits, 0);
  // Granted, but the update service has not added it: no such command yet.
  EXPECT_EQ(errorOf(call("plugin:updater|check")), "Command plugin:updater|check not found");
}

TEST_F(BridgeTest, RefusesCallsFromFramesOutsideThePrivateScheme) {
  for (const char* url : {"https://example.org/", "data:text/html,x", "about:blank",
                          "quillmere://localhost.evil/", "quillmere://localhostx/", "quillmere://other/"}) {
    EXPECT_EQ(errorOf(call("plugin:resources|close", {{"rid", 0}}, url)),
              "Command plugin:resources|close not allowed from a page outside the app")
        << url;
  }
  // Path, query and fragment do not affect the origin check. Closing an id this test never added
  // also counts as success.
  EXPECT_EQ(errorOf(call("plugin:resources|close", {{"rid", 0}}, "quillmere://localhost/herblore?a#b")),
            "(no error)");
}

TEST_F(BridgeTest, RefusesMalformedMessages) {
  std::promise<CommandResult> answer;
  // Sent directly, since `call` can only produce well-formed JSON.
  bridge.receive("{not json", "main", resources, nullptr, [&](CommandResult r) { answer.set_value(r); });
  EXPECT_EQ(errorOf(answer.get_future().get()), "malformed bridge message");
}

TEST_F(BridgeTest, ClosesResourcesAndRestarts) {
  struct Thing : Resource {};
  const std::uint32_t id = resources->add(std::make_shared<Thing>());
  // `std::get` throws if the answer is an error, which fails the test.
  EXPECT_TRUE(std::get<Json>(call("plugin:resources|close", {{"rid", id}})).is_null());
  EXPECT_EQ(resources->get(id), nullptr);
  // The id has to be a JSON number; the same digits in a string are refused.
  EXPECT_NE(errorOf(call("plugin:resources|close", {{"rid", "1"}})), "(no error)");

  // The answer is ignored here, because the counter is what shows that the restart was requested.
  const Json restart{
      {"cmd", "plugin:process|restart"}, {"args", Json::object()}, {"url", "quillmere://localhost/"}};
  bridge.receive(restart.dump(), "main", resources, nullptr, [](CommandResult) {});
  // The command may run on a worker, so the counter is polled, for about five seconds at most.
  for (int i = 0; i < 1000 && control.restarts == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(control.restarts, 1);
}

TEST_F(BridgeTest, AnAnswerAfterItsPageHasGoneIsDropped) {
  // A command that answers when the test lets it, with a new host object.
  std::promise<void> release;
  // A shared future can be copied along with the handler that captures it, which a plain future
  // would prevent.
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> finished;
  // Without this grant the permission check would refuse the command before the handler ran.
  context.permissions.grant("plugin:test|late", {"main"});
  // This wait has to happen on a worker. If `receive` ran the handler on the calling thread, the
  // test would never reach the line that releases it.
  commands.add("plugin:test|late", [&, released](Invocation invocation, Reply reply) {
    released.wait();
    try {
      // On a retired table the add may throw `PageGone`, and the handler then replies with an
      // error. Neither kind of reply may reach the page.
      reply(Json(invocation.resources->add(std::make_shared<Resource>())));
    } catch (const PageGone& gone) {
      reply(CommandError{gone.what()});
    }
    // Set after either reply, so the test looks at the counter only once the handler has tried to
    // answer.
    finished.set_value();
  });

  std::atomic<int> answers{0};
  const Json message{
      {"cmd", "plugin:test|late"}, {"args", Json::object()}, {"url", "quillmere://localhost/"}};
  bridge.receive(message.dump(), "main", resources, nullptr, [&](CommandResult) { answers++; });
  // Retiring before the release fixes the order: the page is gone before the handler can add its
  // object or reply.
  resources->retire();  // the page navigates away
  release.set_value();
  finished.get_future().wait();
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(resources->size(), 0u);

  // The page's answers that come in time still arrive.
  resources = std::make_shared<ResourceTable>();
  EXPECT_TRUE(std::get<Json>(call("plugin:resources|close", {{"rid", 0}})).is_null());
}

TEST(BridgeScripts, DefineTheGlobalsOnlyForThePrivateScheme) {
  const std::string script = bridgeScript();
  EXPECT_NE(script.find("location.protocol !== \"quillmere:\""), std::string::npos);
  EXPECT_NE(script.find("\"__QUILLMERE__\""), std::string::npos);
  EXPECT_NE(script.find("\"__QUILLMERE_HOST__\""), std::string::npos);
  EXPECT_NE(relayScript().find("handlers[\"quillmereBridge\"]"), std::string::npos);
  EXPECT_NE(relayScript().find("handlers[\"quillmereLink\"]"), std::string::npos);
  // The delivery carries the message as one JSON string literal.
  const Json message{{"index", 0}, {"message", "a\"b</script>\u2028"}};
  // The message holds a quote, a closing script tag and U+2028, which are characters that careless
  // quoting into a script would break on.
  const std::string delivery = channelDeliveryScript(7, message);
  const std::string prefix = "dispatchEvent(new CustomEvent(\"quillmere:channel\", { detail: ";
  const std::string suffix = " }));";
  ASSERT_TRUE(delivery.starts_with(prefix) && delivery.ends_with(suffix));
  // Cutting off the fixed prefix and suffix leaves only the literal. Parsing it once gives a
  // string, and parsing that string gives the object with the id and the message.
  const Json detail =
      Json::parse(delivery.substr(prefix.size(), delivery.size() - prefix.size() - suffix.size()));
  EXPECT_EQ(Json::parse(detail.get<std::string>()), (Json{{"id", 7}, {"message", message}}));
}

TEST(Navigation, KeepsOwnPagesAndHandsTheRestToTheLauncher) {
  struct Case {
    const char* url;
    bool followed;
    NavigationDecision decision;
  };
  // Schemes compare without regard to case, as "HTTP:" shows. A blob address is judged by the
  // origin inside it, so "blob:null/" is blocked even when followed.
  const Case cases[] = {
      {"quillmere://localhost/herblore/bank-xp", true, NavigationDecision::Allow},
      {"quillmere://localhost/", false, NavigationDecision::Allow},
      {"about:blank", false, NavigationDecision::Allow},
      {"data:text/html,<p>x</p>", false, NavigationDecision::Allow},
      {"https://donate.example.org/", true, NavigationDecision::Launch},
      {"HTTP://example.org/", true, NavigationDecision::Launch},
      {"mailto:hello@example.org", true, NavigationDecision::Launch},
      {"https://example.org/", false, NavigationDecision::Block},
      {"file:///etc/passwd", true, NavigationDecision::Block},
      {"javascript:alert(1)", true, NavigationDecision::Block},
      {"quillmere://localhost.evil/", true, NavigationDecision::Block},
      // What the app's own pages made is saved, whoever started it.
      {"blob:quillmere://localhost/6b3f1e2a-0c1d-4e5f-8a9b-0c1d2e3f4a5b", false,
       NavigationDecision::Download},
      {"blob:quillmere://localhost.evil/6b3f1e2a", true, NavigationDecision::Block},
      {"blob:null/6b3f1e2a", true, NavigationDecision::Block},
      {"blob:https://example.org/6b3f1e2a", true, NavigationDecision::Block},
  };
  for (const Case& c : cases) EXPECT_EQ(decideNavigation(c.url, c.followed), c.decision) << c.url;
}

TEST(Navigation, MailAddressesKeepOnlyTheirRecipientsSubjectAndBody) {
  // Expected where the address must not be opened at all, as opposed to being opened with parts
  // removed.
  const std::optional<std::string> nothing;
  // Values are decoded once and encoded again: "a+b%2525" becomes "a+b%25" and is written
  // "a%2Bb%2525". Field names ignore case, the first of a repeated field wins, and the subject is
  // written before the body whatever the input order. In a subject CR and LF each become a space,
  // so "%0D%0A" turns into "%20%20" and cannot begin a new header. The invalid byte %FF becomes
  // U+FFFD, written "%EF%BF%BD".
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"mailto:hello@example.org", "mailto:hello@example.org"},
      {"mailto:first.last+tag@mail.example.org", "mailto:first.last+tag@mail.example.org"},
      {"mailto:hello%40example.org", "mailto:hello@example.org"},
      {"mailto:a@example.org,b@example.org?subject=Hi%20there&attach=/etc/passwd&Body=x",
       "mailto:a@example.org,b@example.org?subject=Hi%20there&body=x"},
      // Only the subject and the body: no file, recipient or header of the page's choosing.
      {"MAILTO:a@example.org?attach=x&cc=c@example.org&bcc=d@example.org&to=e@example.org&X-Mailer=y",
       "mailto:a@example.org"},
      {"mailto:a@example.org?attachment=x&%61ttach=y&subjectx=z#frag", "mailto:a@example.org"},
      {"mailto:?body=only", "mailto:?body=only"},
      // Recipients that are not plain addresses open nothing.
      {"mailto:a@example.org&attach=/etc/passwd", nothing},
      {"mailto:a@example.org%26attach=/etc/passwd", nothing},
      {"mailto:a@example.org;b@example.org", nothing},
      {"mailto:a@example.org,,b@example.org", nothing},
      {"mailto:a@example.org,%20b@example.org", nothing},
      {"mailto:%3Ca@example.org%3E", nothing},
      {"mailto:a@example..org", nothing},
      {"mailto:a@-example.org", nothing},
      {"mailto:.a@example.org", nothing},
      {"mailto:example.org", nothing},
      // A second "?" is part of the value it stands in, and is written encoded.
      {"mailto:a@example.org?subject=x?attach=/etc/passwd",
       "mailto:a@example.org?subject=x%3Fattach%3D%2Fetc%2Fpasswd"},
      {"mailto:a@example.org?body=x&subject=y?cc=c@example.org",
       "mailto:a@example.org?subject=y%3Fcc%3Dc%40example.org&body=x"},
      {"mailto:a@example.org?subject=x#?attach=y", "mailto:a@example.org?subject=x"},
      {"mailto:a@example.org?subject=first&subject=second&body=1&body=2",
       "mailto:a@example.org?subject=first&body=1"},
      {"mailto:a@example.org?=x&&subject&subject=y", "mailto:a@example.org?subject=y"},
      {"mailto:a@example.org?subject=a+b%2525", "mailto:a@example.org?subject=a%2Bb%2525"},
      // The body keeps its line breaks; the subject is one line.
      {"mailto:a@example.org?body=line%0D%0Anext", "mailto:a@example.org?body=line%0D%0Anext"},
      {"mailto:a@example.org?subject=Hi%0D%0ABcc:%20x@example.net",
       "mailto:a@example.org?subject=Hi%20%20Bcc%3A%20x%40example.net"},
      {"mailto:a@example.org?subject=caf%C3%A9%FF", "mailto:a@example.org?subject=caf%C3%A9%EF%BF%BD"},
      {"https://example.org/?attach=x", "https://example.org/?attach=x"},
  };
  // An address of another scheme comes back unchanged, query included, as the last row shows.
  for (const auto& [url, launched] : cases) EXPECT_EQ(launchableUrl(url), launched) << url;
}

TEST(Navigation, LinkReportsCountOnlyFromTheAppsOwnFrames) {
  // Builds a report as a page would send it: the link, and the address of the frame it came from.
  const auto report = [](const char* link, const char* frame) {
    return Json{{"link", link}, {"url", frame}}.dump();
  };
  EXPECT_EQ(linkFromOwnFrame(report("https://example.org/", "quillmere://localhost/herblore/bank-xp")),
            "https://example.org/");
  // A link of the wrong type and text that is not JSON must give no value, not an exception.
  for (const std::string& refused :
       {report("https://example.org/", "data:text/html,<a>x</a>"),
        report("https://example.org/", "quillmere://localhostX/"),
        report("https://example.org/", "about:blank"),
        std::string(R"({"link": 5, "url": "quillmere://localhost/"})"), std::string("not json")}) {
    EXPECT_EQ(linkFromOwnFrame(refused), std::nullopt) << refused;
  }
}

TEST(ExternalLinkGate, OpensOnlyWhenBothReportsMeetInTime) {
  using namespace std::chrono_literals;
  ExternalLinkGate gate;
  // The clock's epoch will do, since only the differences between the times matter.
  const ExternalLinkGate::Clock::time_point start{};
  const std::string away = "https://example.org/";
  // The user's activation, then WebKit's navigation, and the other way round.
  EXPECT_FALSE(gate.linkActivated(away, start));
  // This completes the first pair and uses up both reports. The next navigation, at 20 ms,
  // therefore finds nothing and waits for the activation at 30 ms.
  EXPECT_TRUE(gate.navigationWithGesture(away, start + 10ms));
  EXPECT_FALSE(gate.navigationWithGesture(away, start + 20ms));
  EXPECT_TRUE(gate.linkActivated(away, start + 30ms));
  // Each report pairs once, and only with the same address.
  EXPECT_FALSE(gate.navigationWithGesture(away, start + 40ms));
  // The navigation at 40 ms is still waiting, but for a different address.
  EXPECT_FALSE(gate.linkActivated("https://example.org/other", start + 50ms));
  // Too late: the navigation above has expired.
  EXPECT_FALSE(gate.linkActivated(away, start + 40ms + ExternalLinkGate::PAIRING_TIME + 1ms));
}

}  // namespace
}  // namespace quillmere::host
