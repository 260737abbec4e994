#!/usr/bin/env bash
# `./quorvan.sh run` without a display builds nothing and says how to start on a virtual screen: that
# nobody sees that screen and that Ctrl+C ends the program; the README's hint says the same.
set -euo pipefail
top=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Every package counts as installed, so that nothing is installed for the hint.
mkdir "$tmp/bin"
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$tmp/bin/dpkg-query"
chmod +x "$tmp/bin/dpkg-query"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY PATH="$tmp/bin:$PATH" bash "$top/quorvan.sh" run \
    </dev/null >"$tmp/out" 2>&1 || status=$?
[ "$status" -ne 0 ] || { echo "run without a display did not stop"; exit 1; }

fail=0
for said in "xvfb-run -a ./quorvan.sh run" "virtual screen that nobody sees" "Ctrl+C ends it"; do
    grep -qF -- "$said" "$tmp/out" || { echo "the hint does not say: $said"; fail=1; }
    tr '\n' ' ' <"$top/README.md" | tr -s ' ' | grep -qF -- "$said" ||
        { echo "the README's hint does not say: $said"; fail=1; }
done
[ "$fail" -eq 0 ] || { echo "--- the hint:"; cat "$tmp/out"; exit 1; }
echo "the hint without a display says where Quorvan shows and how it ends"
