/**
 * What every Chromium the tests start runs with: no GPU, and none of the
 * background connections that this closed network refuses.
 */
export const QUIET_CHROMIUM_FLAGS = [
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];
