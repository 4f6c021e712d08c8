#include "quillmere/host/hardware_acceleration.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace quillmere::host {
namespace {

struct AccelerationCase {
  GraphicsEnvironment environment;
  HardwareAcceleration expected;
};

TEST(HardwareAcceleration, GivenUpOnlyWhenOpenGlWouldBeSoftware) {
  using enum HardwareAcceleration;
  // Any single reason is enough for Never: no device, a software driver name, or a switch that
  // reads as on. "TRUE" and "yes" count as on, while "0" and "false" behave like an unset
  // variable.
  const AccelerationCase cases[] = {
      {{"", "", true}, Default},       {{"", "", false}, Never},  // no GPU: Mesa falls back to llvmpipe
      {{"1", "", true}, Never},        {{"TRUE", "", true}, Never},       {{"yes", "", true}, Never},
      {{"0", "", true}, Default},      {{"false", "", true}, Default},    {{"", "llvmpipe", true}, Never},
      {{"", "softpipe", true}, Never}, {{"", "radeonsi", true}, Default}, {{"", "iris", true}, Default},
  };
  for (const auto& [environment, expected] : cases) {
    EXPECT_EQ(chooseHardwareAcceleration(environment), expected)
        << "LIBGL_ALWAYS_SOFTWARE=" << environment.libglAlwaysSoftware
        << " GALLIUM_DRIVER=" << environment.galliumDriver << " GPU=" << environment.hasGpuDevice;
  }
}

class DeviceFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("quillmere-devices-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "dri");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // An ordinary one-byte file stands in for a device node, so detection has to go by name. The
  // stream creates no folders, which is why SetUp makes dri first.
  void addDevice(const std::filesystem::path& name) { std::ofstream(folder / name).put('\0'); }
  std::filesystem::path folder;
};

TEST_F(DeviceFolder, FindsRenderNodesAndNvidiaDevicesButNotDisplayCardsAlone) {
  addDevice("dri/card0");
  EXPECT_FALSE(readGraphicsEnvironment(folder).hasGpuDevice);
  addDevice("dri/renderD128");
  EXPECT_TRUE(readGraphicsEnvironment(folder).hasGpuDevice);
  // With the render node gone, only card0 is left under dri, so the next true result can come only
  // from nvidia0.
  std::filesystem::remove(folder / "dri/renderD128");
  addDevice("nvidia0");
  EXPECT_TRUE(readGraphicsEnvironment(folder).hasGpuDevice);
  EXPECT_FALSE(readGraphicsEnvironment(folder / "missing").hasGpuDevice);
}

}  // namespace
}  // namespace quillmere::host
