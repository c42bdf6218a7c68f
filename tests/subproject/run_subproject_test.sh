#!/bin/sh
# Configures a project that adds the runtime with add_subdirectory and checks
# that the runtime's tests are off there by default.
set -eu
rtlib_root=$1
subproject_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$subproject_dir" -B "$work/build" -DRTLIB_ROOT="$rtlib_root" > /dev/null
grep -q '^RTLIB_TESTS:BOOL=OFF$' "$work/build/CMakeCache.txt"
test ! -e "$work/build/rtlib/tests"
echo "the runtime added with add_subdirectory leaves its tests out"
