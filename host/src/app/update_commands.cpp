/*
 * Turns the updater's check, download and install functions into command handlers for the pages. A
 * check stores the found record in the calling page's resource table and replies with its metadata
 * and id; a download takes that id and stores the archive under a second one; an install takes
 * both. The combined command passes the archive straight from one step to the next. The handlers
 * share one constant configuration, and each does its work inside answer(), which turns exceptions
 * into error replies.
 */
#include "quillmere/host/update_commands.h"

#include <functional>
#include <memory>

#include "quillmere/updater/check.h"
#include "quillmere/updater/download.h"
#include "quillmere/updater/error.h"
#include "quillmere/updater/install.h"

namespace quillmere::host {
namespace {

using updater::UpdaterConfig;
using updater::UpdateRecord;
using updater::UpdaterError;
using Config = std::shared_ptr<const UpdaterConfig>;

// Replies exactly once, with the value or with the failure's text.
void answer(const Reply& reply, const std::function<Json()>& work) {
  CommandResult result;
  try {
    result = work();
  } catch (const std::exception& error) {
    result = CommandError{error.what()};
  } catch (...) {
    result = CommandError{"The update service failed unexpectedly"};
  }
  // Outside the try block, so an exception from the reply itself cannot lead to a second reply.
  reply(std::move(result));
}

// Accepts integers from 0 to 4294967295. A missing argument, -1, 1.5, "1" or 4294967296 throws an
// error that names the argument and the command.
std::uint32_t resourceId(const Invocation& invocation, const char* name) {
  const auto found = invocation.arguments.find(name);
  if (found == invocation.arguments.end() || !found->is_number_integer() || found->get<std::int64_t>() < 0 ||
      found->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
    throw UpdaterError(std::string("invalid args `") + name + "` for command `" + invocation.command +
                       "`: expected a resource id");
  }
  return found->get<std::uint32_t>();
}

// An unknown id and the id of another resource type fail alike, because getAs yields null for
// both: an archive's id passed as "rid" is refused. The returned pointer keeps the resource alive
// even if the page closes the id meanwhile.
template <typename T>
std::shared_ptr<T> lookUp(const Invocation& invocation, std::uint32_t id) {
  std::shared_ptr<T> resource = invocation.resources ? invocation.resources->getAs<T>(id) : nullptr;
  if (!resource) throw UpdaterError("The resource id " + std::to_string(id) + " is invalid.");
  return resource;
}

void requireObject(const Invocation& invocation) {
  if (!invocation.arguments.is_object()) {
    throw UpdaterError("invalid args for command `" + invocation.command + "`: expected an object");
  }
}

struct Downloaded {
  UpdateRecord record;
  std::vector<std::uint8_t> bytes;
};

// Downloads and verifies; the page's channel gets every event, then its end.
Downloaded download(const UpdaterConfig& config, const Invocation& invocation) {
  requireObject(invocation);
  const std::optional<std::uint32_t> channelId =
      Channel::parseId(invocation.arguments.value("onEvent", Json(nullptr)));
  // Checked before the transfer, so a call without a channel fails without downloading anything.
  if (!channelId || !invocation.channels) {
    throw UpdaterError("invalid args `onEvent` for command `" + invocation.command + "`: expected a channel");
  }
  const std::shared_ptr<UpdateResource> update =
      lookUp<UpdateResource>(invocation, resourceId(invocation, "rid"));
  Downloaded downloaded{update->record, {}};
  const updater::DownloadOptions options = updater::parseDownloadOptions(invocation.arguments);

  Channel channel(*channelId, invocation.channels);
  const auto send = [&channel](const Json& event) {
    try {
      channel.send(event);
    } catch (...) {
      // A page that stopped listening does not stop the download.
    }
  };
  // Ends the channel whether the download returns or throws. Its destructor swallows exceptions,
  // since one that escaped it would terminate the program. Declared after `channel`, it is
  // destroyed first and still has a live channel to end.
  struct EndChannel {
    Channel& channel;
    ~EndChannel() {
      try {
        channel.end();
      } catch (...) {
      }
    }
  } endChannel{channel};
  downloaded.bytes = updater::downloadArchive(config, downloaded.record, options, send);
  return downloaded;
}

void install(const UpdaterConfig& config, const UpdateRecord& record,
             const std::vector<std::uint8_t>& bytes) {
  const std::shared_ptr<updater::InstallPlatform> platform =
      config.platform ? config.platform : updater::systemInstallPlatform();
  updater::installBundle(bytes, record.installLocation, config.facts.executablePath, *platform,
                         config.extraction);
}

void check(const Config& config, Invocation invocation, Reply reply) {
  answer(reply, [&]() -> Json {
    const updater::CheckOptions options = updater::parseCheckOptions(invocation.arguments);
    std::optional<UpdateRecord> record = updater::checkForUpdate(*config, options);
    // A null reply tells the page that there is no update.
    if (!record) return nullptr;
    if (!invocation.resources) throw UpdaterError("The calling web view has no resource table");
    auto update = std::make_shared<UpdateResource>(std::move(*record));
    // If the page has gone during the check, add() throws PageGone, and the call ends in an error
    // reply with the record released.
    return updater::updateMetadata(update->record, invocation.resources->add(update));
  });
}

void downloadCommand(const Config& config, Invocation invocation, Reply reply) {
  answer(reply, [&]() -> Json {
    Downloaded downloaded = download(*config, invocation);
    // The table cannot be null here: download() has looked the update up in it and would have
    // thrown.
    return invocation.resources->add(std::make_shared<DownloadedArchive>(std::move(downloaded.bytes)));
  });
}

void installCommand(const Config& config, Invocation invocation, Reply reply) {
  answer(reply, [&]() -> Json {
    requireObject(invocation);
    const std::uint32_t updateRid = resourceId(invocation, "updateRid");
    const std::uint32_t bytesRid = resourceId(invocation, "bytesRid");
    // Both resources are resolved before the installation starts, so a wrong id leaves the
    // installed app untouched.
    const std::shared_ptr<UpdateResource> update = lookUp<UpdateResource>(invocation, updateRid);
    const std::shared_ptr<DownloadedArchive> archive = lookUp<DownloadedArchive>(invocation, bytesRid);
    install(*config, update->record, archive->bytes);
    // Reached only after a successful installation. When install() throws, the archive keeps its
    // id and the page can try again without another download.
    invocation.resources->close(bytesRid);
    return nullptr;
  });
}

// The archive never enters the resource table, so the page has no second id to close and the bytes
// are freed when the work returns.
void downloadAndInstallCommand(const Config& config, Invocation invocation, Reply reply) {
  answer(reply, [&]() -> Json {
    const Downloaded downloaded = download(*config, invocation);
    install(*config, downloaded.record, downloaded.bytes);
    return nullptr;
  });
}

}  // namespace

std::vector<NamedHandler> updateCommands(UpdaterConfig config) {
  // Runs before any handler is made, so an endpoint that is not https yields no commands at all.
  updater::requireSecureEndpoints(config.endpoints);
  // Held by every handler, so the configuration lives as long as the last of them; being constant,
  // it can be read by several calls at once.
  const Config shared = std::make_shared<const UpdaterConfig>(std::move(config));
  using Handler = void (*)(const Config&, Invocation, Reply);
  const std::pair<const char*, Handler> commands[] = {
      {"plugin:updater|check", check},
      {"plugin:updater|download", downloadCommand},
      {"plugin:updater|install", installCommand},
      {"plugin:updater|download_and_install", downloadAndInstallCommand}};
  std::vector<NamedHandler> handlers;
  for (const auto& [name, command] : commands) {
    // A copy to capture: clang 14 cannot capture a structured binding.
    const Handler handler = command;
    handlers.emplace_back(name, [shared, handler](Invocation invocation, Reply reply) {
      handler(shared, std::move(invocation), std::move(reply));
    });
  }
  return handlers;
}

}  // namespace quillmere::host
