#!/bin/sh
# The program's own complaints quote arguments, paths and names from outside: a control character
# or a bidi override in them reaches stderr escaped, and no line can be forged.
# Usage: check_complaints.sh PROGRAM CONTENT_DIR
set -u
prog=$1
content=$2
esc=$(printf '\033')
fail=0

# what, the text the complaint must hold, then the command.
check() {
    what=$1
    expected=$2
    shift 2
    out=$("$@" 2>&1 >/dev/null)
    case $out in
    *"$esc"*) echo "$what: a raw ESC reached stderr"; fail=1 ;;
    esac
    if printf '%s\n' "$out" | grep -q '^forged'; then
        echo "$what: a line was forged"
        fail=1
    fi
    if ! printf '%s\n' "$out" | grep -qF -- "$expected"; then
        echo "$what: no line holding $expected in:"
        printf '%s\n' "$out"
        fail=1
    fi
}

check "a root symbol" "alifba: the content has no symbol 'X\\x1B[2J\\x0Aforged \\u202Eevil'" \
    "$prog" --headless --frames 1 --content "$content" --root "$(printf 'X\033[2J\nforged \342\200\256evil')"
check "an argument" "alifba: unknown argument: \\x1B]0;title\\x07\\x0Aforged" \
    "$prog" "$(printf '\033]0;title\007\nforged')"
check "an input file" "alifba: /nonexistent/in\\x0Aforged: cannot read" \
    "$prog" --headless --frames 1 --content "$content" --input "$(printf '/nonexistent/in\nforged')"
exit $fail
