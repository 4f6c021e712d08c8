/*
 * Lets a page close one of its resources by id through a command. An id that is not in the table
 * gets the same null reply as one that was closed.
 */
#include "quillmere/host/services.h"

namespace quillmere::host {

namespace {

class ResourceService final : public Service {
 public:
  void setup(ServiceSetup& setup) override {
    setup.commands.add("plugin:resources|close", [](Invocation invocation, Reply reply) {
      const Json& rid = invocation.arguments.contains("rid") ? invocation.arguments["rid"] : Json();
      // The range is checked on 64 bits before narrowing, since 4294967296 would otherwise turn
      // into id 0. A missing, negative or fractional `rid` fails the first test.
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

std::unique_ptr<Service> makeResourceService() { return std::make_unique<ResourceService>(); }

}  // namespace quillmere::host
