/*
 * Assembles the application from its update, process and resource services and runs it on the
 * given platform.
 */
#include "quillmere/host/quillmere_app.h"

namespace quillmere::host {

ApplicationBuilder quillmereBuilder(UpdateServiceSettings updates) {
  ApplicationBuilder builder;
  builder.service(makeUpdateService(std::move(updates)))
      .service(makeProcessService())
      .service(makeResourceService());
  builder.onStart([](Application&) {});
  return builder;
}

int runQuillmere(Platform& platform, UriLauncher& launcher, const AssetTable& assets,
                 std::vector<std::string> arguments) {
  // The context keeps a pointer to `assets`, not a copy, so the table must outlive the run.
  return quillmereBuilder().run(
      platform, launcher, [&assets] { return makeAppContext(assets); }, std::move(arguments));
}

}  // namespace quillmere::host
