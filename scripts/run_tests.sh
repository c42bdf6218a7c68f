#!/bin/sh
# Builds everything and runs every test: the release build with the unit,
# end-to-end and installation tests; the unit tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer; and each fuzz target for a
# bounded time (FUZZ_SECONDS, default 60) when clang is present.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}

echo "== release build and tests"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$root/build" -j "$jobs"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

echo "== unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRTLIB_SANITIZE=ON > /dev/null
cmake --build "$root/build-sanitize" -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"

if command -v clang++ > /dev/null 2>&1; then
    echo "== fuzz targets, ${fuzz_seconds} seconds each"
    cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DRTLIB_FUZZ=ON > /dev/null
    cmake --build "$root/build-fuzz" -j "$jobs"
    for target in "$root"/build-fuzz/tests/*_fuzz; do
        [ -x "$target" ] || continue
        name=$(basename "$target")
        corpus="$root/build-fuzz/corpus/$name"
        log="$root/build-fuzz/$name.log"
        mkdir -p "$corpus"
        # The compiler's target starts from the example programs and the
        # compile-and-run cases, which between them use the whole grammar.
        seeds=""
        case "$name" in
            qxc_*)
                seeds="$root/build-fuzz/seeds-$name"
                mkdir -p "$seeds"
                cp "$root"/examples/*/*.bas "$seeds"/
                for case in "$root"/tests/compiler/cases/*/*.bas; do
                    cp "$case" "$seeds/case-$(basename "$(dirname "$case")")-$(basename "$case")"
                done
                ;;
        esac
        if ! "$target" -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 \
                -artifact_prefix="$root/build-fuzz/$name-" "$corpus" $seeds > "$log" 2>&1; then
            tail -n 60 "$log"
            echo "fuzz target $name found a fault"
            exit 1
        fi
        echo "$name: $(grep -E 'stat::number_of_executed_units' "$log")"
    done
else
    echo "== clang not found: fuzz targets skipped"
fi
echo "== all tests passed"
