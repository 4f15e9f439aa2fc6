# shellcheck shell=bash disable=SC2154  # board_solo and pid_solo are set by Desktop.sh's `start`
# Steps on the copy "solo" of the game, sourced after Desktop.sh by the saved games' runs.

# A slot of backup.sav holds a game's 6008 bytes and then its name's 30.
record=6038
game_bytes=6008
# COUNT bytes of slot SLOT from OFFSET on, of the copy's backup.sav or of FILE:
#   slot_bytes SLOT OFFSET COUNT [FILE]
slot_bytes() { dd if="${4:-$data/backup.sav}" bs=1 skip=$((($1 - 1) * record + $2)) count="$3" 2>/dev/null; }

# The program ends with F12; the first key after a win only stops the cards' dance.
quit() {
  for _ in $(seq 5); do
    focus "$board_solo" "the board"
    keys F12
    for _ in $(seq 15); do kill -0 "$pid_solo" 2>/dev/null || return 0; sleep 0.2; done
  done
  fail "F12 did not end the program"
}

# The player's Ace and Two, the last side cards, to center 1 by the keypad, each once the board
# has settled: keys pressed while a box or a card's flight holds the board are not the board's.
play_last_cards() {
  sleep 2
  focus "$board_solo" "the board"
  keycodes KP_1 Return KP_1
  sleep 2
  keycodes KP_1 Return KP_1
}
