/*
 * Registers the commands that restart or end the app. The handlers hold AppControl by reference,
 * so it must outlive them.
 */
#include "quillmere/host/services.h"

namespace quillmere::host {

namespace {

class ProcessService final : public Service {
 public:
  void setup(ServiceSetup& setup) override {
    AppControl& control = setup.control;
    // Neither answers: the process ends.
    setup.commands.add("plugin:process|restart", [&control](Invocation, Reply) { control.restart(); });
    setup.commands.add("plugin:process|exit", [&control](Invocation invocation, Reply) {
      // A missing or non-integer code counts as 0: the number 3 exits with 3, the string "3" with
      // 0.
      const Json& code = invocation.arguments.contains("code") ? invocation.arguments["code"] : Json();
      control.exit(code.is_number_integer() ? code.get<int>() : 0);
    });
  }
};

}  // namespace

std::unique_ptr<Service> makeProcessService() { return std::make_unique<ProcessService>(); }

}  // namespace quillmere::host
