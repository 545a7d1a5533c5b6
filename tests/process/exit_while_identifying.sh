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
  /usr/bin/python3 -c 'import Xlib' 2>/dev/null || { echo "SKIP: python3-xlib missing"; exit 77; }
fi
. "$here/x11_session.sh"

# The processor, answering nothing.
start_mock large
echo silent >&3
write_settings 1
start_app "$app" Tavenmoor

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
