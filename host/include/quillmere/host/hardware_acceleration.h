#pragma once

#include <filesystem>
#include <string>

namespace quillmere::host {

// What the machine says about its OpenGL: Mesa's switches that force a
// software renderer, and whether there is a GPU device to render on.
struct GraphicsEnvironment {
  std::string libglAlwaysSoftware;  // LIBGL_ALWAYS_SOFTWARE
  std::string galliumDriver;        // GALLIUM_DRIVER
  bool hasGpuDevice = false;        // a DRM render node or an NVIDIA device
};

enum class HardwareAcceleration {
  Default,  // the web view composites on the GPU as it sees fit
  Never,    // the web view paints in software without compositing
};

// Compositing through software OpenGL costs more time and memory than
// painting without it, so the web view gives it up only there; a machine
// with a GPU keeps it.
HardwareAcceleration chooseHardwareAcceleration(const GraphicsEnvironment& environment);

// The process environment and the device folder (normally /dev).
GraphicsEnvironment readGraphicsEnvironment(const std::filesystem::path& devices = "/dev");

}  // namespace quillmere::host
