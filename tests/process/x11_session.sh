# Shared steps of the tests that use the real program under Xvfb: their own
# X server, a private home, the mock processor on a pseudo-terminal, the
# settings file that points COM1 at it, the program's window, and the
# failure report. Sourced by a test with its own arguments; the test is run
# again under xvfb-run, or skipped (77) when a tool is missing.

if [ -z "${IN_XVFB:-}" ]; then
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
  done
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
  echo "--- mock log"; tail -n 40 "$work/mock.log"
  exit 1
}

export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# start_mock MODEL: the processor, taking commands on fd 3.
start_mock() {
  mkfifo "$work/commands"
  "$mock" --link "$work/processor" --model "$1" <"$work/commands" >"$work/mock.out" 2>"$work/mock.log" &
  mockpid=$!
  exec 3>"$work/commands"
  for _ in $(seq 100); do [ -e "$work/processor" ] && break; sleep 0.05; done
  [ -e "$work/processor" ] || fail "the mock processor did not start"
}

# write_settings PORT-TEXT: port 1 is the processor, every other leads nowhere.
write_settings() {
  {
    echo "[Settings]"
    echo "UserCommPort=$1"
    echo "[Ports]"
    echo "COM1=$work/processor"
    for n in $(seq 2 15); do echo "COM$n=/nonexistent/com$n"; done
  } >"$XDG_CONFIG_HOME/NOX-7400PE.ini"
}

# start_app PROGRAM CAPTION: sets main to the window's id.
start_app() {
  # The program ends at once by design, its windows and the X libraries'
  # caches still alive: a sanitizer build checks everything but leaks here.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    QT_QPA_PLATFORM=xcb "$1" >"$work/app.log" 2>&1 &
  apppid=$!
  main=$(timeout 20 xdotool search --sync --onlyvisible --name "^$2\$" | head -1)
  [ -n "$main" ] || fail "no console window"
  xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
}

# Connected, synchronised and beating: the first heartbeat has arrived.
wait_connected() {
  for _ in $(seq 400); do grep -q 'heartbeat' "$work/mock.log" && break; sleep 0.05; done
  grep -q 'heartbeat' "$work/mock.log" || fail "the console did not connect"
}
