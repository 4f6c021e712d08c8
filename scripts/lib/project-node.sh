# Sourced by the scripts that run Node.js: the Node.js scripts/install-deps
# unpacked into build/node, when the machine's own was too old, comes first.
if [[ -x "$root/build/node/bin/node" ]]; then
  export PATH="$root/build/node/bin:$PATH"
fi
