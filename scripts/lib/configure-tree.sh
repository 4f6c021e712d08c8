# Sourced by the build scripts. configure_tree TREE ARGUMENTS... configures a
# CMake build tree only when it has none yet or was configured with other
# arguments; otherwise Ninja re-runs CMake itself when a
# CMakeLists.txt changes, and a configuration run every time would cost
# seconds and rewrite files the build reads.
configure_tree() {
  local tree=$1
  shift
  local wanted stamp="$tree/configured-with.txt"
  wanted=$(printf '%s\n' "$@")
  if [[ -f "$tree/CMakeCache.txt" && -f "$tree/build.ninja" && -f "$stamp" && "$(cat "$stamp")" == "$wanted" ]]; then
    return 0
  fi
  rm -f "$stamp"
  "$@" -B "$tree" >/dev/null || return 1
  printf '%s\n' "$wanted" >"$stamp"
}
