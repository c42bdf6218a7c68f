#!/bin/sh
# Installs the runtime from the build tree into a scratch prefix, builds the
# consumer programs against it with find_package, runs them and checks their
# output and exit status.
set -eu
build_dir=$1
consumer_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" > /dev/null
cmake -S "$consumer_dir" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" > /dev/null
cmake --build "$work/build" > /dev/null
"$work/build/hello" < /dev/null > "$work/out"
printf 'Hello from Quelbrix\r\n42\r\n0.333333333333333\r\n' > "$work/expected"
cmp "$work/out" "$work/expected"
"$work/build/static_constructor" < /dev/null > "$work/out"
printf '1\r\n' > "$work/expected"
cmp "$work/out" "$work/expected"
"$work/build/hello_c" < /dev/null > "$work/out"
printf 'Hello from C\r\n2\r\n' > "$work/expected"
cmp "$work/out" "$work/expected"
echo "consumer programs built against the installed runtime and ran"
