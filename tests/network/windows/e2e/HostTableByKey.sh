#!/usr/bin/env bash
# The host sets its table up by key while it waits for its players, on a virtual screen with the
# openbox window manager: Alice hosts from the connect dialog, presses F10, makes the table one of
# three players in the internet players setup, and two players who join are both seated.
#
#   HostTableByKey.sh GAME_FOLDER WORK_FOLDER
# Exit code 77 (skipped) when the virtual screen or the window manager cannot start.
set -u
game=$1
work=$2
here=$(dirname "$0")
command -v openbox >/dev/null || { echo "skipped: openbox is missing"; exit 77; }
source "$here/Desktop.sh"

rm -rf "$work"
mkdir -p "$work"
prepare host
port=$(free_port)
desktop_start 1400x1000x24
HOME="$work" openbox >/dev/null 2>&1 &
pids+=("$!")
sleep 1

start host Alice 0
host_game "$board_host" "$pid_host"
sleep 1
width() { eval "$(xdotool getwindowgeometry --shell "$board_host")"; echo "$WIDTH"; }
twoPlayers=$(width)
focus "$board_host" "the host's board"
keys F10
dialog=$(window "$pid_host" "Internet Opponents Setup")
[ -n "$dialog" ] || fail "F10 did not open the internet players setup while Alice waits for her players"
# "2 Opponents", then Done.
xdotool mousemove --window "$dialog" 123 54 click 1
sleep 0.5
shot "table-of-3"
focus "$dialog" "the internet players setup"
keys alt+d
gone() { [ -z "$(xdotool search --all --onlyvisible --pid "$pid_host" --name "Internet Opponents Setup" 2>/dev/null)" ]; }
within 5 gone || fail "the internet players setup did not close"
wider() { [ "$(width)" -gt "$twoPlayers" ]; }
within 5 wider || fail "the board was not laid out for three players"

python3 "$here/Joiner.py" "$port" Ann "$work/ann.log" &
pids+=("$!")
seated() { grep -q "^LO  3  $2" "$work/$1.log" 2>/dev/null; }
within 10 seated ann 1 || fail "Ann was not seated at a table of three: $(cat "$work/ann.log")"
python3 "$here/Joiner.py" "$port" Bob "$work/bob.log" &
pids+=("$!")
focus "$(window "$pid_host" "New opponent joining")" "the host's question about Bob"
keys alt+y
within 10 seated bob 2 || fail "Bob was not seated at a table of three: $(cat "$work/bob.log")"
grep -q "Sorry I'm busy" "$work/ann.log" "$work/bob.log" && fail "a player was turned away"
shot "both-seated"
echo "passed: pictures in $work"
