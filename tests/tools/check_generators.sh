#!/bin/sh
# Runs each generator of tools/generators.txt into a fresh folder and compares what it writes
# with the content folder it owns: committed content is exactly what its generator makes.
set -eu
root=$1
status=0
while read -r script folder; do
    case "$script" in ''|'#'*) continue ;; esac
    out=$(mktemp -d)
    python3 "$root/$script" "$out"
    if ! diff -r "$out" "$root/$folder" >/dev/null; then
        echo "$folder differs from what $script writes; run: python3 $script"
        diff -r "$out" "$root/$folder" | head -20
        status=1
    fi
    rm -rf "$out"
done < "$root/tools/generators.txt"
exit $status
