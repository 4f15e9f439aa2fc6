#!/usr/bin/env bash
# Saved games and a finished game's result as a player meets them: the program on a virtual screen
# with a window manager, driven by real keys only, started again from its files.
#   A turn-start copy damaged while the program runs: F4 refuses it as "Previous Turn".
#   Slots 1..4 hold games, 5..10 none. Ctrl+R and Enter restore the slot the window shows chosen
#   (slot 1, a game a few cards from its end); Ctrl+S, a name and Enter save into the first empty
#   slot, never over slot 1. Escape and No on the Save window give the board its keys back. With
#   every slot full, Ctrl+S, a name and Enter ask before slot 1's game is replaced. Another copy of
#   the game on the same folder is told that the game runs and writes nothing; a player added to the
#   file meanwhile by another program is kept. The score files grow by a long tail; the player wins
#   the game by the keypad, and its end copies and keeps only their records, the added player too;
#   F12. The ranked lists get a tail of zeros and the save file's last
#   slot, which holds no game, is cut short: the program starts again with its "Damaged files" box,
#   cuts the one and fills up the other. The same player, F4: refused, and however the keys go on,
#   the game is not counted again.
# Pictures of the windows go to the work folder.
#
#   SavedGamesByKeys.sh GAME_FOLDER WORK_FOLDER LAST_CARDS_TOOL
# shellcheck disable=SC2154  # board_<side> and pid_<side> are set by `start`
set -u
game=$1
work=$2
lastCards=$3
here=$(dirname "$0")
source "$here/../../../network/windows/e2e/Desktop.sh"
source "$here/SoloCopy.sh"

rm -rf "$work"
mkdir -p "$work"
prepare solo
data="$work/solo/Data"
rm -f "$data/backup.sav"
"$lastCards" "$work/solo" 3 1 "Last cards" || fail "the saved game was not written"
for slot in 2 3 4; do "$lastCards" "$work/solo" 2 "$slot" "kept $slot" || fail "slot $slot was not written"; done
desktop_start 1280x1024x24
window_manager_start

slot_name() { slot_bytes "$1" "$game_bytes" 30 | tr -d '\0' | sed 's/ *$//'; }
slot_game() { slot_bytes "$1" 0 "$game_bytes" | md5sum; }
# Games, wins and margin of the player's profile, overall.
counts() {
  python3 - "$data/Players.sav" "$1" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
for n in range(1, len(data) // 738):
    rec = data[n * 738:(n + 1) * 738]
    if rec[122:142].decode("latin-1").strip() == sys.argv[2]:
        print(*(struct.unpack_from("<h", rec, at)[0] for at in (80, 94, 108)))
EOF
}
# Whether program `pid` shows a window titled `name` now.
shown() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$1" --name "" 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" | sed 's/^ *//; s/ *$//')" = "$2" ] && return 0
  done
  return 1
}
note "a turn-start copy damaged: F4 refuses it under its own name"
start solo Tester 0
# Slot 12, the copy F4 takes first, becomes slot 1's game with the stock's first card twice.
python3 -c '
import sys
record = 6038
with open(sys.argv[1], "r+b") as f:
    game = bytearray(f.read(record))
    game[870:874] = game[874:878]
    f.seek(11 * record)
    f.write(game)
' "$data/backup.sav"
focus "$board_solo" "the board"
keys F4
focus "$(window "$pid_solo" "Previous Turn")" "the refusal of the damaged turn-start copy, titled Previous Turn"
shot "0-previous-turn-damaged"
keys Return

note "restore: the window opens on slot 1, the first game, and Enter restores it"
focus "$board_solo" "the board"
keys ctrl+r
saves=$(window "$pid_solo" "Restore Game")
focus "$saves" "the Restore Game window"
shot "1-restore-window"
keys Return
shown "$pid_solo" "Restore Game" && fail "Enter restored nothing"
within 10 eval '[ "$(slot_game 13)" = "$(slot_game 1)" ]' || fail "slot 1 was not the game restored"

note "save: the window opens on slot 5, the first empty one; a name and Enter save there"
focus "$board_solo" "the board"
keys ctrl+s
saves=$(window "$pid_solo" "Save Game")
focus "$saves" "the Save Game window"
shot "2-save-window"
typed "mine"
keys Return
[ "$(slot_name 1)" = "Last cards" ] || fail "slot 1 holds '$(slot_name 1)': the save replaced it"
[ "$(slot_name 5)" = "3P_mine" ] || fail "slot 5 holds '$(slot_name 5)', not the name typed"

note "the Save window left by Escape and No: the keys go back to the board, as the window manager leaves them"
# The question and the Save window close one right after the other, which can leave the window
# manager focusing nothing; it happened in about a third of the rounds.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
for round in 1 2 3 4 5 6; do
  within 5 has_focus "$board_solo" || fail "round $round: the board has not the keys back"
  keys ctrl+s
  saves=$(window "$pid_solo" "Save Game")
  within 5 has_focus "$saves" || fail "round $round: the Save Game window did not take the keys"
  keys Escape
  asking=$(window "$pid_solo" "Save game?")
  within 5 has_focus "$asking" || fail "round $round: the question whether to save did not take the keys"
  keys n
done
within 5 has_focus "$board_solo" || fail "the board has not the keys back after the last round"
[ "$(slot_name 6)" = "" ] || fail "slot 6 holds '$(slot_name 6)' though no save was made"

note "every slot holds a game: a name typed into slot 1, where the window opens, and Enter ask first"
for slot in 6 7 8 9 10; do "$lastCards" "$work/solo" 2 "$slot" "kept $slot" || fail "slot $slot was not written"; done
keys ctrl+s
saves=$(window "$pid_solo" "Save Game")
within 5 has_focus "$saves" || fail "the Save Game window did not take the keys"
typed "over"
keys Return
asking=$(window "$pid_solo" "Save game?")
within 5 has_focus "$asking" || fail "no question before slot 1's game is replaced"
shot "2-replace-question"
keys n
[ "$(slot_name 1)" = "Last cards" ] || fail "slot 1 holds '$(slot_name 1)' though the player said No"
within 5 has_focus "$saves" || fail "No did not leave the Save Game window open with the keys"
keys Return
asking=$(window "$pid_solo" "Save game?")
within 5 has_focus "$asking" || fail "Enter again did not ask again"
keys y
within 5 eval '[ "$(slot_name 1)" = "3P_over" ]' || fail "Yes did not save into slot 1: '$(slot_name 1)'"
within 5 has_focus "$board_solo" || fail "the board has not the keys back after the save"

note "another copy of the game on the same folder is told that the game runs, and writes nothing"
# Temporary and settings folders of its own, as another user's or another session's.
playersBefore=$(md5sum <"$data/Players.sav")
mkdir -p "$work/other-tmp"
(cd "$work/solo" && exec env -u XDG_RUNTIME_DIR TMPDIR="$work/other-tmp" XDG_CONFIG_HOME="$work/other-settings" ./zarlenet >"$work/other.log" 2>&1) &
other=$!
pids+=("$other")
# The box bears the program's name.
focus "$(window "$other" ZarleNET)" "the other copy's box"
shot "2-other-copy-told"
keys Return
within 15 eval '! kill -0 "$other" 2>/dev/null' || fail "the other copy did not end after its box"
[ "$(md5sum <"$data/Players.sav")" = "$playersBefore" ] || fail "the other copy wrote the player file"

note "a player added to the player file by another program while this copy runs: Newcomer"
# His record as a copy of the game on a folder of its own makes it.
prepare newcomer
start newcomer Newcomer 300
focus "$board_newcomer" "Newcomer's board"
keys F12
within 15 eval '! kill -0 "$pid_newcomer" 2>/dev/null' || fail "F12 did not end Newcomer's copy"
python3 -c '
import sys
record = 738
newcomer = open(sys.argv[1], "rb").read()[record:2 * record]
with open(sys.argv[2], "ab") as players:
    players.write(newcomer)
' "$work/newcomer/Data/Players.sav" "$data/Players.sav"
[ "$(counts Newcomer)" = "0 0 0" ] || fail "Newcomer was not added: '$(counts Newcomer)'"

note "the score files grow while the program runs; the player wins the game"
# The records each file holds for the game: the player file's header, Tester and Newcomer, all the
# settings records and ranked entries, the fourteen slots of the saved games.
declare -A records=([Players.sav]=$((3 * 738)) [scores.ran]=$((18 * 28)) [highscore.ran]=$((20 * 36))
  [backup.sav]=$((14 * record)))
for file in "${!records[@]}"; do truncate -s $((records[$file] + (64 << 20))) "$data/$file"; done
play_last_cards
within 20 eval '[ "$(counts Tester)" = "1 1 4" ]' || fail "the game was not counted once: $(counts Tester)"
[ "$(counts Newcomer)" = "0 0 0" ] || fail "the game's end dropped Newcomer, whom another program added"
# The game's end copies only the records it uses: what grew after them is neither copied nor kept.
for file in "${!records[@]}"; do
  [ "$(stat -c %s "$data/$file")" -eq "${records[$file]}" ] ||
    fail "$file holds $(stat -c %s "$data/$file") bytes after the game's end, not its ${records[$file]}"
done
shot "3-won"
quit
cp "$data/Players.sav" "$work/Players.after-game"
cp "$data/highscore.ran" "$work/highscore.after-game"

note "started again over damaged files: they are put right, with the box"
truncate -s $((20 * 36 + (3 << 20))) "$data/highscore.ran"
truncate -s $((13 * record + 100)) "$data/backup.sav"
start solo Tester 0 "Damaged files"
cmp -s "$data/highscore.ran" "$work/highscore.after-game" || fail "highscore.ran was not cut after its entries"
[ "$(stat -c %s "$data/backup.sav")" -eq $((14 * record)) ] || fail "backup.sav was not written whole"

note "F4 is refused, and the game's last cards count nothing"
focus "$board_solo" "the board"
keys F4
shot "4-previous-turn"
answerBoxes "$pid_solo" "$board_solo"
play_last_cards
sleep 3
answerBoxes "$pid_solo" "$board_solo"
quit
[ "$(counts Tester)" = "1 1 4" ] || fail "the finished game was counted again: $(counts Tester)"
cmp -s "$data/highscore.ran" "$work/highscore.after-game" || fail "highscore.ran changed after F4"
echo "passed: pictures in $work"
