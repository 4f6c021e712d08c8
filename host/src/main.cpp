#include "gtk_platform.h"
#include "quillmere/host/embedded_assets.h"
#include "quillmere/host/quillmere_app.h"

int main(int argc, char** argv) {
  // Nothing is read from the arguments; a restart passes them on unchanged.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  quillmere::host::GtkPlatform platform;
  quillmere::host::GtkUriLauncher launcher;
  return quillmere::host::runQuillmere(platform, launcher, quillmere::host::embeddedAssets(),
                                       std::move(arguments));
}
