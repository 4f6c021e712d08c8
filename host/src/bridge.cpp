/*
 * Carries calls from page script to the host's command handlers and the answers back. The
 * page-world script turns a call into a DOM event with an id, the relay in the isolated world
 * posts it to the native handler with the frame's address, and receive checks it, resolves the
 * command and queues its handler on the worker pool. The answer returns through the Reply to the
 * relay, whose event settles the promise kept under that id. Channel messages take a way of their
 * own, as small scripts that raise an event in the page.
 */
#include "quillmere/host/bridge.h"

#include "quillmere/host/scheme.h"

namespace quillmere::host {

namespace {

// The search goes on behind the inserted text, so a replacement that contains the mark is not
// expanded again and the loop ends. With "a@X@b" and "yy" for "@X@", the match is at 1 and the
// next search starts at 3. The mark must not be empty, as an empty one is found at every position.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The page world: one pending promise per call, callbacks for channels. The
// calls leave as DOM events, which only the relay of the same frame hears.
constexpr std::string_view BRIDGE_SCRIPT = R"JS((() => {
  if (location.protocol !== "@SCHEME@:" || location.host !== "localhost") return;
  const pending = new Map();
  const callbacks = new Map();
  let nextCall = 1;
  let nextCallback = 1;
  addEventListener("quillmere:reply", (event) => {
    const reply = JSON.parse(event.detail);
    const call = pending.get(reply.id);
    if (!call) return;
    pending.delete(reply.id);
    if (reply.ok) call.resolve(reply.value === undefined ? null : reply.value);
    else call.reject(reply.value);
  });
  addEventListener("quillmere:channel", (event) => {
    const delivery = JSON.parse(event.detail);
    const entry = callbacks.get(delivery.id);
    if (!entry) return;
    if (entry.once) callbacks.delete(delivery.id);
    entry.callback(delivery.message);
  });
  const bridge = Object.freeze({
    invoke(cmd, args = {}, options = undefined) {
      return new Promise((resolve, reject) => {
        const id = nextCall++;
        pending.set(id, { resolve, reject });
        let detail;
        try {
          detail = JSON.stringify({ id, cmd: String(cmd), args: args ?? {}, options: options ?? null });
        } catch (error) {
          pending.delete(id);
          reject(String(error));
          return;
        }
        dispatchEvent(new CustomEvent("quillmere:call", { detail }));
      });
    },
    transformCallback(callback, once = false) {
      const id = nextCallback++;
      callbacks.set(id, { callback: callback ?? (() => {}), once });
      return id;
    },
    unregisterCallback(id) {
      callbacks.delete(id);
    },
  });
  Object.defineProperty(window, "@OBJECT@", { value: bridge, enumerable: false });
  Object.defineProperty(window, "@FLAG@", { value: true, enumerable: false });
})();
)JS";

// The isolated world: the only place the raw handler exists. It reports the
// frame's own location, which page scripts cannot alter from their world.
constexpr std::string_view RELAY_SCRIPT = R"JS((() => {
  const handlers = globalThis.webkit && globalThis.webkit.messageHandlers;
  const handler = handlers && handlers["@HANDLER@"];
  if (!handler) return;
  addEventListener("quillmere:call", (event) => {
    if (typeof event.detail !== "string") return;
    let call;
    try {
      call = JSON.parse(event.detail);
    } catch {
      return;
    }
    const answer = (ok, value) =>
      dispatchEvent(new CustomEvent("quillmere:reply", { detail: JSON.stringify({ id: call.id, ok, value }) }));
    handler
      .postMessage(JSON.stringify({ cmd: call.cmd, args: call.args, url: location.href }))
      .then(
        (text) => answer(true, JSON.parse(text)),
        (error) => answer(false, error instanceof Error ? error.message : String(error)),
      );
  });
  // The host opens an outside address only when this report of a link the
  // user activated meets WebKit's user gesture for the same navigation. The
  // report waits until every handler has run: a click the page cancels
  // reports nothing, so a navigation the page starts later itself, which
  // WebKit may still count as the user's, finds no report to meet.
  const links = handlers["@LINK_HANDLER@"];
  const reportLink = (event) => {
    if (!event.isTrusted || !links) return;
    for (const node of event.composedPath()) {
      if (!(node instanceof Element) || !node.matches("a[href], area[href]")) continue;
      let report;
      try {
        const href = typeof node.href === "string" ? node.href : new URL(node.href.baseVal, node.baseURI).href;
        report = JSON.stringify({ link: href, url: location.href });
      } catch {
        return;
      }
      setTimeout(() => {
        if (!event.defaultPrevented) links.postMessage(report);
      }, 0);
      return;
    }
  };
  addEventListener("click", reportLink, true);
  addEventListener("auxclick", reportLink, true);
})();
)JS";

}  // namespace

// The finished script defines both window properties without writable or configurable, so page
// code can neither reassign nor delete them. In a frame of another scheme or host it returns
// before defining anything.
std::string bridgeScript() {
  std::string script = replaceAll(std::string(BRIDGE_SCRIPT), "@SCHEME@", SCHEME);
  script = replaceAll(std::move(script), "@OBJECT@", BRIDGE_OBJECT);
  return replaceAll(std::move(script), "@FLAG@", HOST_FLAG);
}

// The two marks can be filled in either order: "@HANDLER@" is not found inside "@LINK_HANDLER@",
// where an underscore and not an @ stands before the word.
std::string relayScript() {
  std::string script = replaceAll(std::string(RELAY_SCRIPT), "@LINK_HANDLER@", LINK_HANDLER);
  return replaceAll(std::move(script), "@HANDLER@", BRIDGE_HANDLER);
}

std::string channelDeliveryScript(std::uint32_t callbackId, const Json& message) {
  // Encoded twice on purpose: the inner dump makes the JSON text, the outer one quotes that text
  // as a string literal for the script. Id 3 with message "hi" gives {"id":3,"message":"hi"}, then
  // the same with its quotes escaped, which the page's listener hands to JSON.parse.
  const Json detail = Json(Json{{"id", callbackId}, {"message", message}}.dump());
  return "dispatchEvent(new CustomEvent(\"quillmere:channel\", { detail: " + detail.dump() + " }));";
}

// Refusals are answered on the calling thread before this returns; a resolved command runs later
// on a worker, so its reply comes from there.
void Bridge::receive(std::string_view message, const std::string& windowLabel,
                     std::shared_ptr<ResourceTable> resources, std::shared_ptr<ChannelSender> channels,
                     Reply reply) const {
  // With exceptions off, text that is not JSON gives a discarded value, which is no object and so
  // fails the check below. Each contains must come before its lookup, since a const object may not
  // be indexed by a key it lacks.
  const Json call = Json::parse(message, nullptr, false);
  if (!call.is_object() || !call.contains("cmd") || !call["cmd"].is_string() || !call.contains("url") ||
      !call["url"].is_string()) {
    reply(CommandError{"malformed bridge message"});
    return;
  }
  // An answer that comes after its page has gone is dropped: the promise went
  // with the page, and nothing of it may reach the page loaded since.
  reply = [page = resources, reply = std::move(reply)](CommandResult result) {
    // A call without a table has no page to compare with, so its answer goes through.
    if (page && page->retired()) return;
    reply(std::move(result));
  };
  Invocation invocation;
  invocation.command = call["cmd"].get<std::string>();
  // Handlers get an object in any case: arguments that are missing, null or a list such as [1]
  // become {}.
  invocation.arguments = call.contains("args") && call["args"].is_object() ? call["args"] : Json::object();
  invocation.windowLabel = windowLabel;
  // Moved only now, after the reply wrapper above has taken its own copy of the table.
  invocation.resources = std::move(resources);
  invocation.channels = std::move(channels);

  // Tested before the command is looked up, so an outside page gets the same refusal whether or
  // not the command exists.
  if (!isPrivateSchemeUrl(call["url"].get_ref<const std::string&>())) {
    reply(CommandError{"Command " + invocation.command + " not allowed from a page outside the app"});
    return;
  }
  const auto resolved = commands_.resolve(permissions_, invocation);
  if (const auto* error = std::get_if<CommandError>(&resolved)) {
    reply(*error);
    return;
  }
  const CommandHandler* handler = std::get<const CommandHandler*>(resolved);
  // The task holds the handler by plain pointer, so the command table must keep it in place until
  // queued tasks have run. The lambda is mutable because the invocation is moved out of it, which
  // makes it good for one run.
  workers_.post([handler, invocation = std::move(invocation), reply = std::move(reply)]() mutable {
    try {
      (*handler)(std::move(invocation), reply);
    } catch (const std::exception& error) {
      // An exception becomes an error answer; otherwise the page's promise would stay pending. The
      // reply was passed on without a move above, so it is still usable here.
      reply(CommandError{error.what()});
    }
  });
}

}  // namespace quillmere::host
