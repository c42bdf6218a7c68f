#!/bin/sh
# Installs runtime and compiler from the build tree into a scratch prefix;
# then compiles a BASIC program twice, once with the installed qxc alone and
# once through find_package and add_quelbrix_program, and runs both.
set -eu
build_dir=$1
consumer_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" > /dev/null
printf 'Hello from Quelbrix\r\n42\r\n0.333333333333333\r\n' > "$work/expected"

cp "$consumer_dir/hello.bas" "$work/"
(cd "$work" && "$work/prefix/bin/qxc" hello.bas && ./hello < /dev/null > out-direct)
cmp "$work/out-direct" "$work/expected"

cmake -S "$consumer_dir" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" > /dev/null
cmake --build "$work/build" > /dev/null
"$work/build/hello" < /dev/null > "$work/out"
cmp "$work/out" "$work/expected"
echo "BASIC program compiled with the installed qxc and with add_quelbrix_program, and ran"
