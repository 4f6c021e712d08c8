/*
 * Shows the app's page in a WebKitGTK view and connects it to the host: assets through the app's
 * own scheme, commands through the bridge, links through the launcher. WebKit's callbacks come on
 * the main thread, hand asset lookups and commands to workers, and get the results back as tasks
 * posted to the main thread. They share one Impl, passed as a plain pointer, so the destructor
 * disconnects the signals before it lets go of it. Each committed load replaces the resource table
 * and channels, which cuts off late results for the page before. The constructor has everything in
 * place before it loads the first address.
 */
#include "wkg_web_view.h"

#include <webkit2/webkit2.h>

#include <atomic>
#include <memory>
#include <string>

#include "quillmere/host/bridge.h"
#include "quillmere/host/hardware_acceleration.h"
#include "quillmere/host/link_gate.h"
#include "quillmere/host/navigation.h"
#include "quillmere/host/page_languages.h"
#include "quillmere/host/scheme.h"
#include "wkg_file_transfers.h"

namespace quillmere::host {

namespace {

// Bytes that are not valid UTF-8, as a file name may hold, become the replacement character. The
// default would throw, here in the middle of a main-thread task.
std::string dumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// One pending promise of the page. Replies arrive from worker threads; the
// WebKit objects are touched only on the main thread.
class PendingReply {
 public:
  // Takes its own references because the signal handler returns long before a worker may answer.
  PendingReply(WebKitScriptMessageReply* reply, JSCContext* context,
               std::shared_ptr<MainThreadTasks> mainThread)
      : reply_(webkit_script_message_reply_ref(reply)),
        context_(JSC_CONTEXT(g_object_ref(context))),
        mainThread_(std::move(mainThread)) {}
  // The last owner may let go on a worker thread, so the references are dropped by a main-thread
  // task. It captures copies of the pointers, as this object is gone by the time it runs.
  ~PendingReply() {
    WebKitScriptMessageReply* reply = reply_;
    JSCContext* context = context_;
    // Once the event loop has ended the references are left to the exit.
    mainThread_->post([reply, context] {
      webkit_script_message_reply_unref(reply);
      g_object_unref(context);
    });
  }

  void answer(const CommandResult& result) {
    // The first answer wins: when a handler replies and then throws, the error that follows is
    // ignored here.
    if (answered_.exchange(true)) return;
    if (const auto* error = std::get_if<CommandError>(&result)) {
      webkit_script_message_reply_return_error_message(reply_, error->message.c_str());
      return;
    }
    // The value travels as JSON text inside a script string, which the relay parses; a null result
    // is the text "null".
    JSCValue* value = jsc_value_new_string(context_, dumpJson(std::get<Json>(result)).c_str());
    webkit_script_message_reply_return_value(reply_, value);
    g_object_unref(value);
  }

 private:
  WebKitScriptMessageReply* reply_;
  JSCContext* context_;
  std::shared_ptr<MainThreadTasks> mainThread_;
  std::atomic<bool> answered_{false};
};

}  // namespace

// Has to be owned by a shared_ptr before startPage runs, since weak_from_this would otherwise give
// the channels an empty pointer and their messages would go nowhere. That is why the WebView
// constructor makes the first call, not this one's.
struct WebView::Impl : std::enable_shared_from_this<WebView::Impl> {
  Impl(const WindowSettings& settings, const WebViewServices& services,
       std::shared_ptr<MainThreadTasks> mainThread)
      : mainThread(std::move(mainThread)),
        label(settings.label),
        context(services.context),
        bridge(services.bridge),
        workers(services.workers),
        launcher(services.launcher) {}

  // The channels of one page load: each message is evaluated in the relay's
  // world of the main frame, in the order the host sent them, and only while
  // that page is still the one shown: the next page's callbacks count their
  // ids from 1 again.
  class ChannelSenderImpl final : public ChannelSender {
   public:
    ChannelSenderImpl(std::weak_ptr<Impl> view, std::shared_ptr<MainThreadTasks> mainThread)
        : view_(std::move(view)), mainThread_(std::move(mainThread)) {}
    void send(std::uint32_t channelId, const Json& message) override {
      // The script is built on the sender's thread and only its text goes to the main thread. The
      // flag is read when the task runs, so a message queued before a reload is dropped after it.
      mainThread_->post(
          [view = view_, retired = retired_, script = channelDeliveryScript(channelId, message)] {
            if (*retired) return;
            if (const auto impl = view.lock(); impl && impl->view) {
              webkit_web_view_evaluate_javascript(impl->view, script.c_str(), -1,
                                                  std::string(BRIDGE_WORLD).c_str(), nullptr, nullptr,
                                                  nullptr, nullptr);
            }
          });
    }
    // On the main thread, as the deliveries are.
    void retire() { *retired_ = true; }

   private:
    // Weak, so that queued messages do not keep the view's state alive.
    std::weak_ptr<Impl> view_;
    std::shared_ptr<MainThreadTasks> mainThread_;
    // Shared with the queued tasks, which may outlive the sender and must still be able to read
    // it.
    std::shared_ptr<bool> retired_ = std::make_shared<bool>(false);
  };

  // A new page load gets a table and channels of its own; what commands
  // still running for the last page add or send afterwards is dropped.
  void startPage() {
    // Null on the first call only. Commands still running hold the old objects themselves, so
    // replacing the pointers is not enough: the objects must be marked as retired.
    if (resources) resources->retire();
    if (channels) channels->retire();
    resources = std::make_shared<ResourceTable>();
    channels = std::make_shared<ChannelSenderImpl>(weak_from_this(), mainThread);
  }

  std::shared_ptr<MainThreadTasks> mainThread;
  std::string label;
  // This and the next three are borrowed from the caller, who must keep them alive for as long as
  // the view.
  const AppContext& context;
  const Bridge& bridge;
  WorkerPool& workers;
  UriLauncher& launcher;
  // Set by the WebView constructor, which owns a reference, and null again once the destructor has
  // released it.
  WebKitWebView* view = nullptr;
  std::shared_ptr<ResourceTable> resources;
  std::shared_ptr<ChannelSenderImpl> channels;
  ExternalLinkGate links;
};

namespace {

using Impl = WebView::Impl;

void onSchemeRequest(WebKitURISchemeRequest* request, gpointer data) {
  auto* impl = static_cast<Impl*>(data);
  const AssetTable* assets = impl->context.assets;
  // Keeps the request until the main-thread task has finished it. The worker gets the asset table
  // and a copy of the address but not impl, so it does not depend on the view still being there.
  g_object_ref(request);
  impl->workers.post([request, assets, mainThread = impl->mainThread,
                      uri = std::string(webkit_uri_scheme_request_get_uri(request))] {
    auto response = std::make_shared<SchemeResponse>(
        answerSchemeRequest(*assets, uri, [](const std::string& line) { g_debug("%s", line.c_str()); }));
    mainThread->post([request, response] {
      // The stream reads the answer's own bytes: no copy on the main thread.
      GBytes* bytes = g_bytes_new_with_free_func(
          response->body.data(), response->body.size(),
          +[](gpointer held) { delete static_cast<std::shared_ptr<SchemeResponse>*>(held); },
          new std::shared_ptr<SchemeResponse>(response));
      // The bytes own a heap-allocated shared_ptr to the response, so the body stays valid for as
      // long as WebKit reads the stream, even after this task has ended.
      GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
      WebKitURISchemeResponse* answer =
          webkit_uri_scheme_response_new(stream, static_cast<gint64>(response->body.size()));
      webkit_uri_scheme_response_set_status(answer, static_cast<guint>(response->status), nullptr);
      webkit_uri_scheme_response_set_content_type(answer, response->contentType.c_str());
      // fetch() reads the type from the headers, not from the content type.
      SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
      for (const auto& [name, value] : response->headers) {
        soup_message_headers_append(headers, name.c_str(), value.c_str());
      }
      // The answer takes over the headers, so they are not released below as the other objects
      // are.
      webkit_uri_scheme_response_set_http_headers(answer, headers);
      webkit_uri_scheme_request_finish_with_response(request, answer);
      g_object_unref(answer);
      g_object_unref(stream);
      g_bytes_unref(bytes);
      g_object_unref(request);
    });
  });
}

gboolean onBridgeMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                         gpointer data) {
  auto* impl = static_cast<Impl*>(data);
  // The relay posts strings only; anything else is refused at once. TRUE in both cases says that
  // the reply is dealt with here, now or later.
  if (!jsc_value_is_string(value)) {
    webkit_script_message_reply_return_error_message(reply, "malformed bridge message");
    return TRUE;
  }
  gchar* text = jsc_value_to_string(value);
  const std::string message(text);
  g_free(text);
  auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(value), impl->mainThread);
  // The call is tied to the table and channels of the page shown now; a load that commits
  // meanwhile retires them, and the bridge then drops the answer.
  impl->bridge.receive(message, impl->label, impl->resources, impl->channels,
                       [pending, mainThread = impl->mainThread](CommandResult result) {
                         // Commands may reply from a worker, and the script objects belong to the
                         // main thread.
                         mainThread->post([pending, result = std::move(result)] { pending->answer(result); });
                       });
  return TRUE;
}

void onLinkActivated(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
  auto* impl = static_cast<Impl*>(data);
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  if (!jsc_value_is_string(value)) return;
  gchar* text = jsc_value_to_string(value);
  const std::optional<std::string> link = linkFromOwnFrame(text);
  g_free(text);
  // The gesture is given as true because the relay reports only trusted events. The report and the
  // navigation may each come first, so this handler and onDecidePolicy both ask the gate, and the
  // one it says yes to opens the address.
  if (link && decideNavigation(*link, true) == NavigationDecision::Launch &&
      impl->links.linkActivated(*link, ExternalLinkGate::Clock::now())) {
    if (const std::optional<std::string> launched = launchableUrl(*link)) impl->launcher.open(*launched);
  }
}

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer data) {
  // Decisions about responses are left to WebKit's default handling.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  auto* impl = static_cast<Impl*>(data);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const std::string uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
  const bool gesture = webkit_navigation_action_is_user_gesture(action);
  const NavigationDecision verdict = decideNavigation(uri, gesture);
  // The one case WebKit carries out itself: an allowed address in the window that is already
  // there.
  if (verdict == NavigationDecision::Allow && !newWindow) return FALSE;
  if (verdict == NavigationDecision::Download) {
    // Saved where the player says (wkg_file_transfers.cpp), in either case.
    webkit_policy_decision_download(decision);
    return TRUE;
  }
  // The navigation is ignored below whether or not the launcher opens the address, so the app's
  // page stays in place. An address that may be launched but has no matching link report goes
  // nowhere.
  if (verdict == NavigationDecision::Launch &&
      impl->links.navigationWithGesture(uri, ExternalLinkGate::Clock::now())) {
    if (const std::optional<std::string> launched = launchableUrl(uri)) impl->launcher.open(*launched);
  }
  // The app has one window: a page of its own asking for a new one loads
  // nowhere.
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  // A new page starts with an empty resource table, so reloads do not pile
  // up host objects, and results of the last page's commands stay out of it.
  if (event == WEBKIT_LOAD_COMMITTED) static_cast<Impl*>(data)->startPage();
}

// Joins the two with a separator: "/home/u/.cache" and "app" give "/home/u/.cache/app". GLib
// allocates the path, so it is copied and freed.
std::string dataFolder(const char* base, const std::string& identifier) {
  gchar* path = g_build_filename(base, identifier.c_str(), nullptr);
  std::string result(path);
  g_free(path);
  return result;
}

// WebKit hands the pages the locale's name as their language, "C" included,
// and under it the chart library could not even load.
void setPageLanguages(WebKitWebContext* web) {
  std::vector<std::string> localeNames;
  for (const gchar* const* name = g_get_language_names(); *name != nullptr; ++name)
    localeNames.emplace_back(*name);
  const std::vector<std::string> tags = pageLanguages(localeNames);
  // Holds pointers into tags, which must stay unchanged until WebKit has been given the list. The
  // closing null marks its end.
  std::vector<const gchar*> list;
  for (const std::string& tag : tags) list.push_back(tag.c_str());
  list.push_back(nullptr);
  webkit_web_context_set_preferred_languages(web, list.data());
}

}  // namespace

WebView::WebView(const WindowSettings& settings, const WebViewServices& services,
                 std::shared_ptr<MainThreadTasks> mainThread)
    : impl_(std::make_shared<Impl>(settings, services, std::move(mainThread))) {
  // Comes before any loading, so a message that arrives ahead of the first committed load already
  // finds a table and channels.
  impl_->startPage();
  const std::string identifier = services.context.config.identifier;

  // An incognito window keeps its site data in memory; otherwise data and cache go to folders
  // named after the app's identifier.
  WebKitWebsiteDataManager* data =
      settings.incognito
          ? webkit_website_data_manager_new_ephemeral()
          : webkit_website_data_manager_new(
                "base-data-directory", dataFolder(g_get_user_data_dir(), identifier).c_str(),
                "base-cache-directory", dataFolder(g_get_user_cache_dir(), identifier).c_str(), nullptr);
  WebKitWebContext* web = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  // Must be set before the context starts a web process, which is why it stands ahead of the
  // view's creation.
  webkit_web_context_set_sandbox_enabled(web, TRUE);
  setPageLanguages(web);
  webkit_web_context_register_uri_scheme(web, std::string(SCHEME).c_str(), onSchemeRequest, impl_.get(),
                                         nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web);
  // As a secure scheme its pages may use features kept for secure contexts; as a CORS-enabled one
  // it can be the target of cross-origin requests.
  webkit_security_manager_register_uri_scheme_as_secure(security, std::string(SCHEME).c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, std::string(SCHEME).c_str());

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  const std::string world(BRIDGE_WORLD);
  // Both handlers are registered in the bridge's world alone, so page scripts cannot see them and
  // have to go through the relay's events.
  webkit_user_content_manager_register_script_message_handler_with_reply(
      content, std::string(BRIDGE_HANDLER).c_str(), world.c_str());
  g_signal_connect(content, ("script-message-with-reply-received::" + std::string(BRIDGE_HANDLER)).c_str(),
                   G_CALLBACK(onBridgeMessage), impl_.get());
  webkit_user_content_manager_register_script_message_handler_in_world(
      content, std::string(LINK_HANDLER).c_str(), world.c_str());
  g_signal_connect(content, ("script-message-received::" + std::string(LINK_HANDLER)).c_str(),
                   G_CALLBACK(onLinkActivated), impl_.get());
  // Injected at document start like the bridge script, so both are listening before the page's own
  // scripts run. This one names the isolated world; the other names none and lands in the page's.
  WebKitUserScript* relay = webkit_user_script_new_for_world(
      relayScript().c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world.c_str(), nullptr, nullptr);
  WebKitUserScript* bridge =
      webkit_user_script_new(bridgeScript().c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, relay);
  webkit_user_content_manager_add_script(content, bridge);
  webkit_user_script_unref(relay);
  webkit_user_script_unref(bridge);

  // The context and content manager can be given only at construction, hence g_object_new with
  // properties.
  GtkWidget* widget = GTK_WIDGET(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web, "user-content-manager", content, nullptr));
  g_object_unref(content);
  // Turns the new widget's floating reference into one of our own, so the view outlives its
  // removal from the window until the destructor releases it.
  impl_->view = WEBKIT_WEB_VIEW(g_object_ref_sink(widget));
  handleFileTransfers(impl_->view, web);
  g_object_unref(web);

  WebKitSettings* preferences = webkit_web_view_get_settings(impl_->view);
  webkit_settings_set_enable_javascript(preferences, TRUE);
  webkit_settings_set_enable_developer_extras(preferences, settings.devtools);
  webkit_settings_set_javascript_can_open_windows_automatically(preferences, FALSE);
  // The same choice GtkPlatform::initialize makes when it turns GL off for GTK; the two have to
  // agree, or the view would want GL in a window set up without it.
  if (chooseHardwareAcceleration(readGraphicsEnvironment()) == HardwareAcceleration::Never) {
    webkit_settings_set_hardware_acceleration_policy(preferences, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }

  GdkRGBA background;
  // An empty or unreadable colour leaves WebKit's default background. The variable is filled only
  // when parsing succeeds, so it is read only then.
  if (!settings.backgroundColor.empty() && gdk_rgba_parse(&background, settings.backgroundColor.c_str())) {
    webkit_web_view_set_background_color(impl_->view, &background);
  }

  // Connected before the load below, so the first navigation passes through the same decisions as
  // later ones.
  g_signal_connect(impl_->view, "decide-policy", G_CALLBACK(onDecidePolicy), impl_.get());
  g_signal_connect(impl_->view, "load-changed", G_CALLBACK(onLoadChanged), impl_.get());

  // The start page is loaded by the root address, any other by its path: "help.html" becomes the
  // origin followed by "/help.html".
  const std::string url =
      settings.url == "index.html" ? std::string(ROOT_URL) : std::string(ORIGIN) + "/" + settings.url;
  webkit_web_view_load_uri(impl_->view, url.c_str());
}

WebView::~WebView() {
  // Disconnected first, because destroying the widget can still emit signals that would reach an
  // Impl about to go. The content manager is fetched while the view still exists.
  g_signal_handlers_disconnect_by_data(impl_->view, impl_.get());
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(impl_->view);
  g_signal_handlers_disconnect_by_data(content, impl_.get());
  gtk_widget_destroy(GTK_WIDGET(impl_->view));
  g_object_unref(impl_->view);
  // Channel deliveries test this pointer before they evaluate anything, so one that still reaches
  // the Impl does nothing.
  impl_->view = nullptr;
}

WebKitWebView* WebView::widget() const { return impl_->view; }

}  // namespace quillmere::host
