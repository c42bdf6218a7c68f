#!/bin/sh
# Every public declaration in the installed headers says what it does: a
# comment on its line, or a comment right above it (declarations of one
# family written one under the other may share the comment above the
# first). Lists the ones that have none.
set -eu
include_dir=$1
status=0
for header in "$include_dir"/rtlib/*.h; do
    awk -v file="$header" '
        /^RTLIB_API|^typedef|^enum|^#define [A-Z]/ && !/^#define RTLIB_/ {
            if ($0 !~ /\/\// && !documented) {
                printf "%s:%d: no comment: %s\n", file, NR, $0
                missing = 1
            }
            if ($0 ~ /\/\//) documented = 1
            next
        }
        # A section rule ("// ---- Area ----") describes no declaration.
        { documented = ($0 ~ /^[ \t]*\/\// && $0 !~ /^\/\/ ----/) }
        END { exit missing }
    ' "$header" || status=1
done
[ "$status" -eq 0 ] && echo "every public declaration has a comment"
exit "$status"
