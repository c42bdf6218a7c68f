#!/bin/sh
# Every operation of the runtime's public interface (each function declared
# in the installed headers) has its row in the language reference's table
# of runtime operations, the section "Runtime operations and the constructs
# that reach them": written there as `name`. Lists the ones that have none.
set -eu
include_dir=$1
language=$2
# The name right before the parameter list, once attributes are gone.
operations=$(sed -n '/^RTLIB_API/ {
    s/__attribute__(([^)]*))//g
    s/^RTLIB_API[^(]*[ *]\([A-Za-z_][A-Za-z0-9_]*\)(.*/\1/p
}' "$include_dir"/rtlib/*.h | sort -u)
table=$(awk '/^## [0-9]+\. Runtime operations and the constructs that reach them/ { on = 1; next }
             /^## / { on = 0 }
             on' "$language")
if [ -z "$operations" ] || [ -z "$table" ]; then
    echo "no operations in $include_dir or no table of them in $language"
    exit 1
fi
status=0
for operation in $operations; do
    case "$table" in
        *"\`$operation\`"*) ;;
        *) echo "$language: no row for runtime operation $operation"; status=1 ;;
    esac
done
[ "$status" -eq 0 ] && echo "every runtime operation has its row ($(echo "$operations" | wc -l) operations)"
exit "$status"
