# Shared steps of the tests that use the real program under Xvfb: their own
# X server, a private home, the mock processor on a pseudo-terminal, the
# settings file that points COM1 at it, the program's window, and the
# failure report. Sourced by a test with its own arguments; the test is run
# again under xvfb-run, or skipped (77) when a tool is missing.

# A test that reads the screen sets x11_needs="import convert" (ImageMagick).
if [ -z "${IN_XVFB:-}" ]; then
  # shellcheck disable=SC2086
  for tool in xvfb-run xdotool ${x11_needs:-}; do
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

# problem TEXT: a failure noted while the test goes on to its other checks;
# finish then fails with them all, or passes.
problems=""
problem() { echo "problem: $*"; problems="$problems${problems:+; }$*"; }
finish() {
  [ -z "$problems" ] || fail "$problems"
  echo "PASS: $*"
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
  # The pointer starts over the background, not over whatever control the
  # screen's middle falls on.
  xdotool mousemove --window "$main" 400 20
}

# Connected, synchronised and beating: the first heartbeat has arrived.
wait_connected() {
  for _ in $(seq 400); do grep -q 'heartbeat' "$work/mock.log" && break; sleep 0.05; done
  grep -q 'heartbeat' "$work/mock.log" || fail "the console did not connect"
}

# console_places MODEL: the places the tests use, in pixels (15 twips each)
# within the window of the large or the compact console.
console_places() {
  # No control there on either console; start_app parks the pointer there.
  background="400 20"
  if [ "$1" = large ]; then
    musicMin="951 110" micMax="951 305" upload="867 616"
    # The music list's face at 4080,810 twips, 70x19 pixels; AUTO.
    musicFace="307 63" auto="158 607"
    # The music volume fader at 12120,1200 twips, 111 pixels high: the
    # middle of its knob's column (x 35..68 of the fader), its rows, and a
    # place on its track well above the knob at value 40.
    knobX=859 faderTop=80 faderBottom=190 track="859 120"
  else
    musicMin="869 98" micMax="869 259" upload="775 505"
    # The face at 2220,750 twips, 70x16; the fader at 10980,1020, 100 high.
    musicFace="183 58" auto="153 505"
    knobX=783 faderTop=68 faderBottom=167 track="783 108"
  fi
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# wait_for MS COMMAND...: polls COMMAND until it succeeds; false after MS.
wait_for() {
  local until=$(($(now_ms) + $1))
  shift
  until "$@"; do
    [ "$(now_ms)" -lt "$until" ] || return 1
    sleep 0.05
  done
}

# mark: the checks below look only at what the mock logs from here on.
mark() { marked=$(wc -l <"$work/mock.log"); }
since_mark() { tail -n "+$((marked + 1))" "$work/mock.log"; }
# The frames received since the mark, one "CD 02 0C 00 00 00" a line.
frames_since_mark() { since_mark | sed -n 's/.* frame //p'; }
logged_since_mark() { since_mark | grep -q "$1"; }

# mock_do COMMAND: a command to the mock, back once the mock has taken it.
mock_do() {
  local from
  from=$(wc -l <"$work/mock.log")
  echo "$*" >&3
  taken() { tail -n "+$((from + 1))" "$work/mock.log" | grep -qx "ok $*"; }
  wait_for 2000 taken "$@" || fail "the mock did not take: $*"
}

# wait_quiet MS DEADLINE_MS: until no frame has arrived for MS; false at the
# deadline. Runs the command in $while_waiting (if any) on every look.
wait_quiet() {
  local until=$(($(now_ms) + $2)) count last=-1 since=0
  while [ "$(now_ms)" -lt "$until" ]; do
    ${while_waiting:-}
    count=$(grep -c ' frame ' "$work/mock.log")
    if [ "$count" != "$last" ]; then
      last=$count
      since=$(now_ms)
    elif [ $(($(now_ms) - since)) -ge "$1" ]; then
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# click X Y: a left click at pixels within the console window.
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; }

# The program's visible windows besides the console, "id x y width" a line:
# its message boxes and an open preset list (70 pixels wide).
other_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$apppid" 2>/dev/null); do
    [ "$w" = "$main" ] && continue
    (
      eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)" || exit
      echo "$w $X $Y $WIDTH"
    )
  done
}
question_box() { other_windows | awk '$4 != 70 { print $1; exit }'; }
open_list() { other_windows | awk '$4 == 70 { print $1, $2, $3; exit }'; }
list_open() { [ -n "$(open_list)" ]; }
list_folded() { [ -z "$(open_list)" ]; }

open_music_list() {
  # shellcheck disable=SC2086
  click $musicFace
  wait_for 2000 list_open || fail "the music list did not open"
}

# choose_music_entry N: the music list opened and its Nth entry clicked.
choose_music_entry() {
  open_music_list
  local x y
  read -r _ x y <<<"$(open_list)"
  # The entry's middle, 12.5 pixels an entry.
  xdotool mousemove "$((x + 35))" "$((y + ($1 * 25 - 12) / 2))" click 1
}

# answer_box KEY: the question box that is up, answered with a key.
answer_box() {
  local box
  box_up() { box=$(question_box); [ -n "$box" ]; }
  wait_for 5000 box_up || fail "no question box"
  xdotool windowfocus --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
  xdotool key --clearmodifiers "$1"
}

# A fader's knob, found in a screenshot of the console: knob_row X TOP
# BOTTOM prints the y of the knob's row 4 in column X between window rows
# TOP and BOTTOM (its centre row: yellow while hovered, else 0xCE9A38), and
# its colour; nothing when no knob is there.
knob_row() {
  import -window "$main" "$work/shot.png" 2>/dev/null || return
  convert "$work/shot.png" -crop "1x$(($3 - $2 + 1))+$1+$2" +repage txt:- 2>/dev/null |
    awk -v top="$2" '/#(FFFF00|CE9A38) / {
      split($1, at, "[,:]"); match($0, /#(FFFF00|CE9A38)/)
      print top + at[2], substr($0, RSTART + 1, 6); exit }'
}
knob_hovered() { knob_row "$@" | grep -q FFFF00; }
knob_plain() { knob_row "$@" | grep -q CE9A38; }
