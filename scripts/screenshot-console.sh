#!/usr/bin/env bash
# Takes a console's screenshot: the program under its own X server, connected
# to the mock processor. Needs xvfb, xdotool, x11-apps (xwd), imagemagick and
# a CJK font, and a build in ./build.
#   screenshot-console.sh PROGRAM WINDOW-CAPTION MOCK-MODEL USER-COMM-PORT OUTPUT
set -eu
cd "$(dirname "$0")/.."
if [ -z "${IN_XVFB:-}" ]; then
  IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
program=$1 caption=$2 model=$3 port=$4 output=$5
work=$(mktemp -d)
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
sleep 60 | ./build/mock-processor --link "$work/processor" --model "$model" >/dev/null 2>"$work/mock.log" &
mock=$!
for _ in $(seq 100); do [ -e "$work/processor" ] && break; sleep 0.05; done
printf '[Settings]\nUserCommPort=%s\n[Ports]\nCOM1=%s\n' "$port" "$work/processor" >"$XDG_CONFIG_HOME/NOX-7400PE.ini"
QT_QPA_PLATFORM=xcb "./build/$program" >/dev/null 2>&1 &
app=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name "^$caption\$" | head -1)
sleep 3   # connected and a few heartbeats on
xwd -silent -id "$win" | convert xwd:- "png:$output"
kill "$app" "$mock"
rm -rf "$work"
