/*
 * Registers commands that report the app's name, version, identifier and bundle type, and one that
 * closes a host resource by its id. Those four answers are built during setup and captured by
 * value, so a later reply reads nothing from the context.
 */
#include "quillmere/host/services.h"

namespace quillmere::host {

namespace {

class AppInfoService final : public Service {
 public:
  void setup(ServiceSetup& setup) override {
    const AppContext& context = setup.context;
    const auto answer = [](Json value) {
      return [value = std::move(value)](Invocation, Reply reply) { reply(value); };
    };
    setup.commands.add("plugin:app|name", answer(context.package.name));
    setup.commands.add("plugin:app|version", answer(context.package.version.text()));
    setup.commands.add("plugin:app|identifier", answer(context.config.identifier));
    setup.commands.add("plugin:app|bundle_type", answer("app"));
    setup.commands.add("plugin:resources|close", [](Invocation invocation, Reply reply) {
      // A missing `rid` becomes a null value and fails the unsigned test below. The range is
      // checked before the value is narrowed: 4294967297 would otherwise turn into 1 and close
      // another resource.
      const Json& rid = invocation.arguments.contains("rid") ? invocation.arguments["rid"] : Json();
      if (!rid.is_number_unsigned() || rid.get<std::uint64_t>() > UINT32_MAX) {
        reply(CommandError{"invalid args `rid` for command `close`: expected an unsigned 32-bit integer"});
        return;
      }
      invocation.resources->close(rid.get<std::uint32_t>());
      reply(Json());
    });
  }
};

}  // namespace

std::unique_ptr<Service> makeAppInfoService() { return std::make_unique<AppInfoService>(); }

}  // namespace quillmere::host
