#!/usr/bin/env bash
# The real program, closed from outside while its identification waits on a
# processor that does not answer: it must end at once with status 0 and show
# no time-out box. Runs under its own X server (xvfb-run); the close comes as
# a window manager's WM_DELETE_WINDOW message, the answer Yes as a key press
# on the question box (XTEST, through xdotool).
# Usage: exit_while_identifying.sh TAVENMOOR MOCK_PROCESSOR
set -u
app=$1
mock=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${IN_XVFB:-}" ]; then
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
  done
  /usr/bin/python3 -c 'import Xlib' 2>/dev/null || { echo "SKIP: python3-xlib missing"; exit 77; }
  IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
mockpid=""
apppid=""
cleanup() {
  [ -n "$apppid" ] && kill "$apppid" 2>/dev/null
  [ -n "$mockpid" ] && kill "$mockpid" 2>/dev/null
  exec 3>&- 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- program output"; cat "$work/app.log"
  echo "--- mock log"; cat "$work/mock.log"
  exit 1
}

export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The processor, answering nothing.
mkfifo "$work/commands"
"$mock" --link "$work/processor" <"$work/commands" >"$work/mock.out" 2>"$work/mock.log" &
mockpid=$!
exec 3>"$work/commands"
echo silent >&3
for _ in $(seq 100); do [ -e "$work/processor" ] && break; sleep 0.05; done
[ -e "$work/processor" ] || fail "the mock processor did not start"

# Port 1 is the processor; every other port leads nowhere.
{
  echo "[Settings]"
  echo "UserCommPort=1"
  echo "[Ports]"
  echo "COM1=$work/processor"
  for n in $(seq 2 15); do echo "COM$n=/nonexistent/com$n"; done
} >"$XDG_CONFIG_HOME/NOX-7400PE.ini"

# The program ends at once by design, its windows and the X libraries'
# caches still alive: a sanitizer build checks everything but leaks here.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  QT_QPA_PLATFORM=xcb "$app" >"$work/app.log" 2>&1 &
apppid=$!
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tavenmoor$' | head -1)
[ -n "$main" ] || fail "no console window"

# The close goes out as soon as the identification frame has arrived: the
# console then waits up to 700 ms for an answer that never comes.
for _ in $(seq 400); do grep -q 'frame CD E2' "$work/mock.log" && break; sleep 0.005; done
grep -q 'frame CD E2' "$work/mock.log" || fail "no identification frame"
/usr/bin/python3 "$here/wm_close.py" "$main" || fail "cannot send the close"

# The question box is the other window with the program's title.
box=""
for _ in $(seq 100); do
  box=$(xdotool search --onlyvisible --name '^Tavenmoor$' | grep -vx "$main" | head -1)
  [ -n "$box" ] && break
  sleep 0.05
done
[ -n "$box" ] || fail "no exit question"
xdotool windowfocus --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
xdotool key --clearmodifiers y

status=""
for _ in $(seq 100); do
  if ! kill -0 "$apppid" 2>/dev/null; then
    wait "$apppid"
    status=$?
    break
  fi
  sleep 0.05
done
[ -n "$status" ] || fail "the program did not end after Yes"
apppid=""
[ "$status" -eq 0 ] || fail "exit status $status"
if grep -qi 'timeout' "$work/app.log"; then fail "a time-out was reported"; fi
echo "PASS: ended with status 0 after Yes while identifying"
