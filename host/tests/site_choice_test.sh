#!/usr/bin/env bash
# Which site the desktop host embeds, as the configuration decides it: the
# exported pages when there are some, the test site only when asked for by
# name, and a stop with a message saying so when there is neither.
#   site_choice_test.sh <source folder> <C++ compiler>
set -uo pipefail
source_dir=$1 compiler=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/no-export" "$work/export"
echo '<!doctype html><title>Exported</title>' >"$work/export/index.html"

failures=0
check() {
  local name=$1 expected_status=$2 expected_text=$3
  shift 3
  local tree="$work/tree-$name" status=0
  cmake -S "$source_dir" -B "$tree" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" \
    -DQUILLMERE_BUILD_TESTS=OFF "$@" >"$work/$name.log" 2>&1 || status=$?
  local said
  said=$(cat "$work/$name.log" "$tree/host/embedded-site.txt" 2>/dev/null | tr -s ' \n' '  ')
  if [[ $expected_status == fail && $status -eq 0 ]] || [[ $expected_status == work && $status -ne 0 ]] ||
    [[ "$said" != *"$expected_text"* ]]; then
    echo "FAILED $name: expected the configuration to $expected_status with \"$expected_text\"; status $status:"
    tail -n 20 "$work/$name.log"
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
}

check missing-export fail "no exported site in $work/no-export" -DQUILLMERE_SITE_DIR="$work/no-export"
check missing-export-names-the-option fail "-DQUILLMERE_EMBED_TEST_SITE=ON" -DQUILLMERE_SITE_DIR="$work/no-export"
check test-site-by-name work "fixture $source_dir/host/tests/fixtures/site" \
  -DQUILLMERE_SITE_DIR="$work/no-export" -DQUILLMERE_EMBED_TEST_SITE=ON
check test-site-over-an-export work "fixture $source_dir/host/tests/fixtures/site" \
  -DQUILLMERE_SITE_DIR="$work/export" -DQUILLMERE_EMBED_TEST_SITE=ON
check export work "site $work/export" -DQUILLMERE_SITE_DIR="$work/export"
exit $((failures > 0))
