#!/bin/sh
# Builds qxc and the runtime (release), then runs every benchmark with qxc
# and with the peers (gcc -O0 and -O2, yabasic, bwbasic, brandy; install them
# with apt-get install gcc yabasic bwbasic brandy: a peer that is missing is
# left out) and writes benchmarks/RESULTS.md, keeping its closing Notes.
# Its arguments go to run.py: --runs N, --timeout S, --only a,b; BUILD_DIR
# picks the build directory (default build/).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j"$(nproc)" --target qxc > /dev/null
exec python3 "$root/benchmarks/run.py" "$build" "$@"
