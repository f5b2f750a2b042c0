#!/bin/bash
# Builds and runs the fuzzers with clang (libFuzzer + AddressSanitizer); the ctest tests call it.
#   fuzz/fuzz.sh build <dir>                    configure and build the fuzzers into <dir>
#   fuzz/fuzz.sh run <dir> <target> [seconds]   run one fuzzer from its seed corpus (default 3 s)
# Exit code 77 means skipped: clang with libFuzzer is not installed.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
command="${1:-}"
dir="${2:-}"
if [ -z "$command" ] || [ -z "$dir" ]; then
  echo "usage: $0 build <dir> | run <dir> <target> [seconds]" >&2
  exit 2
fi
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"

skip() {
  echo "fuzz tests skipped: $1 (install the packages clang and libclang-rt-14-dev)"
  # The run tests skip with the same reason.
  [ "$command" = build ] && echo "$1" > "$dir/SKIPPED"
  exit 77
}

case "$command" in
  build)
    rm -f "$dir/SKIPPED"
    clang="$(command -v clang++ || command -v clang++-14 || true)"
    [ -n "$clang" ] || skip "clang++ not found"
    probe="$dir/probe"
    mkdir -p "$probe"
    printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' \
      > "$probe/probe.cpp"
    "$clang" -fsanitize=fuzzer,address "$probe/probe.cpp" -o "$probe/probe" > "$probe/log" 2>&1 \
      || skip "$clang cannot link libFuzzer: $(head -c 300 "$probe/log")"
    if [ ! -f "$dir/CMakeCache.txt" ]; then
      cmake -S "$here" -B "$dir" -DCMAKE_CXX_COMPILER="$clang" -DCMAKE_BUILD_TYPE=Fuzz || exit 1
    fi
    cmake --build "$dir" -j8 || exit 1
    ;;
  run)
    target="${3:-}"
    seconds="${4:-3}"
    fuzzer="$dir/fuzz_$target"
    if [ -f "$dir/SKIPPED" ]; then skip "$(cat "$dir/SKIPPED")"; fi
    if [ ! -x "$fuzzer" ]; then
      echo "no fuzzer $fuzzer: run '$0 build $dir' first"
      exit 1
    fi
    work="$dir/work/$target"
    mkdir -p "$work/corpus" "$work/artifacts"
    # New inputs go to the work corpus; the seeds in the source tree are only read.
    "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
      "$work/corpus" "$here/corpus/$target"
    ;;
  *)
    echo "unknown command $command" >&2
    exit 2
    ;;
esac
