#!/usr/bin/env bash
# Two copies of the program started on one program folder with different temporary folders (two
# users of one installation, or one player's two sessions), on a virtual screen with a window
# manager, driven by real keys.
#   Copy A plays a 3-player game. Copy B, started on the same folder, is told at once that the game
#   is already running, and ends before it writes anything: the turn-start copies stay A's. In A,
#   Backspace plays the turn again from its own start and F4 goes back to its own previous turn.
# Pictures of the box and the boards go to the work folder.
#
#   TwoCopiesOneFolder.sh GAME_FOLDER WORK_FOLDER LAST_CARDS_TOOL
# shellcheck disable=SC2154  # board_<side> and pid_<side> are set by `start`
set -u
game=$1
work=$2
lastCards=$3
here=$(dirname "$0")
source "$here/../../../network/windows/e2e/Desktop.sh"

rm -rf "$work"
mkdir -p "$work"
prepare solo
folder="$work/solo"
data="$folder/Data"
rm -f "$data/backup.sav"
"$lastCards" "$folder" 3 1 "Last cards" || fail "the saved game was not written"
desktop_start 1280x1024x24
window_manager_start

# The number of players of a slot's game.
players_in() { python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read()
at = (int(sys.argv[2]) - 1) * 6038 + 24
print(struct.unpack_from("<h", data, at)[0] if len(data) >= at + 2 else 0)' "$data/backup.sav" "$1"; }
# Every file of the program folder with its bytes, the temporary files of the running copy aside.
folder_state() { (cd "$folder" && find . -type f ! -name '*.tmp' ! -name '*.bmp' -print0 | sort -z | xargs -0 md5sum); }

note "copy A plays a 3-player game: slot 1's, restored"
start solo Tester 0
focus "$board_solo" "A's board"
keys ctrl+r
focus "$(window "$pid_solo" "Restore Game")" "A's Restore Game window"
keys Return
sleep 2
for slot in 11 12; do [ "$(players_in $slot)" -eq 3 ] || fail "A's turn-start copy in slot $slot is not its game"; done
shot "1-copy-a"
before=$(folder_state)

note "copy B on the same folder, with its own temporary and settings folders, is told that the game runs"
mkdir -p "$work/b-tmp" "$work/b-settings"
(cd "$folder" && exec env -u XDG_RUNTIME_DIR TMPDIR="$work/b-tmp" XDG_CONFIG_HOME="$work/b-settings" ./zarlenet \
  >"$work/b.log" 2>&1) &
other=$!
pids+=("$other")
told=
for _ in $(seq 40); do
  told=$(xdotool search --all --onlyvisible --pid "$other" --name "" 2>/dev/null | head -1)
  [ -n "$told" ] && break
  kill -0 "$other" 2>/dev/null || break
  sleep 0.5
done
[ -n "$told" ] || fail "copy B showed nothing"
focus "$told" "copy B's box"
shot "2-copy-b-told"
keys Return
within 10 eval '! kill -0 "$other" 2>/dev/null' || fail "copy B did not end after its box"
[ "$(folder_state)" = "$before" ] || fail "copy B wrote into the program folder"

note "in A, Backspace and F4 take A's own turn-start copies"
focus "$board_solo" "A's board"
keys BackSpace
sleep 2
shot "3-copy-a-restarted"
for slot in 11 12; do [ "$(players_in $slot)" -eq 3 ] || fail "slot $slot no longer holds A's game"; done
focus "$board_solo" "A's board"
keys F4
sleep 2
shot "4-copy-a-previous-turn"
answerBoxes "$pid_solo" "$board_solo"
for slot in 11 12; do [ "$(players_in $slot)" -eq 3 ] || fail "slot $slot no longer holds A's game"; done
alive "$pid_solo" "copy A"
echo "passed: pictures in $work"
