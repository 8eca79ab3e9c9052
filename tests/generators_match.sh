#!/bin/sh
# Runs every content generator listed in tools/generators.txt into a temporary folder and checks
# that each file it writes is the same as the committed one. Usage: generators_match.sh SOURCE_DIR
root="$1"
status=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
while read -r script folder; do
  [ -z "$script" ] && continue
  case "$script" in \#*) continue ;; esac
  out="$tmp/$(echo "$folder" | tr / _)"
  if ! python3 "$root/$script" "$out"; then
    echo "$script failed"; status=1; continue
  fi
  for f in $(cd "$out" && find . -type f | sort); do
    if ! cmp -s "$out/$f" "$root/$folder/$f"; then
      echo "$script: $folder/${f#./} differs from what the generator writes"; status=1
    fi
  done
done < "$root/tools/generators.txt"
exit $status
