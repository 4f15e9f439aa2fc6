#!/usr/bin/env bash
# A full disk as a player meets it: the program's Data folder on a small file system of its own
# that is full, the program on a virtual screen with a window manager, driven by real keys only,
# started again from its files.
#   backup.sav holds games in slots 1..4, slot 3 random bytes. The start's "Damaged files" box comes,
#   and the file is left as it was: no part-written copy is left beside it to take the copy's name.
#   Slot 1's game, restored and won by the keypad, ends on the full disk: its scores cannot be saved,
#   which is told, and the board shows no new record.
#   With room on the disk again, the next start keeps the damaged file as backup.sav.damaged, the
#   first name, and empties slot 3.
# Pictures of the boxes and the board go to the work folder. The small file system needs a mount
# namespace of the run's own (unshare); without one the run is skipped.
#
#   FullDiskRepair.sh GAME_FOLDER WORK_FOLDER LAST_CARDS_TOOL
# shellcheck disable=SC2154  # board_<side> and pid_<side> are set by `start`
set -u
if [ -z "${ZARLE_OWN_MOUNTS:-}" ]; then
  # The superuser's own, else one in a user namespace of the run's own.
  for namespace in "--mount" "--user --map-root-user --mount"; do
    # shellcheck disable=SC2086  # the options are words
    unshare $namespace sh -c 'mount -t tmpfs tmpfs /mnt' 2>/dev/null || continue
    # shellcheck disable=SC2086
    ZARLE_OWN_MOUNTS=1 exec unshare $namespace "$0" "$@"
  done
  echo "skipped: no mount namespace for a small file system"
  exit 77
fi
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
desktop_start 1280x1024x24
window_manager_start

slot_record() { slot_bytes "$1" 0 "$record" "${2:-}" | md5sum; }
kept_copies() { (cd "$data" && ls -1 backup.sav.damaged* 2>/dev/null); }

note "the player Tester plays on this folder; backup.sav holds games in slots 1..4, slot 3 damaged"
start solo Tester 0
quit
rm -f "$data/backup.sav"
"$lastCards" "$work/solo" 3 1 "Last cards" || fail "the saved game was not written"
for slot in 2 3 4; do "$lastCards" "$work/solo" 2 "$slot" "kept $slot" || fail "slot $slot was not written"; done
# Slots 5..14 hold no game, written out as the game writes them; slot 3, random bytes.
python3 -c '
import random, sys
record = 6038
with open(sys.argv[1], "r+b") as f:
    f.seek(4 * record)
    f.write(bytes(10 * record))
    f.seek(2 * record)
    f.write(random.Random(42).randbytes(record))
' "$data/backup.sav"
cp "$data/backup.sav" "$work/backup.damaged"

note "the Data folder on a small file system, filled up"
mkdir "$work/data-before"
cp -a "$data/." "$work/data-before/"
mount -t tmpfs -o size=4m tmpfs "$data" || fail "the small file system cannot be mounted"
cp -a "$work/data-before/." "$data/"
dd if=/dev/zero of="$data/filler.bin" bs=4k 2>/dev/null
[ "$(df --output=avail -B1 "$data" | tail -1)" -eq 0 ] || fail "the disk is not full"

note "the start on the full disk: the damaged file is left as it was, and no empty copy takes its name"
start solo Tester 0 "Damaged files"
mv "$work/solo-start-box.png" "$work/1-damaged-files-full-disk.png"
cmp -s "$data/backup.sav" "$work/backup.damaged" || fail "backup.sav was changed with no copy kept"
[ -z "$(kept_copies)" ] || fail "a copy that failed was left behind: $(kept_copies)"
[ -z "$(find "$data" -name '*.tmp' -size -1k)" ] || fail "sounds the disk could not take were left behind"

note "slot 1's game won on the full disk: its scores cannot be saved, and no new record shows"
focus "$board_solo" "the board"
keys ctrl+r
focus "$(window "$pid_solo" "Restore Game")" "the Restore Game window"
keys Return
play_last_cards
notSaved=$(window "$pid_solo" "Files cannot be saved")
focus "$notSaved" "the box that the scores could not be saved"
shot "2-scores-not-saved"
keys Return
sleep 1
shot "3-board-after-the-game"
quit

note "room on the disk again: the next start keeps the copy under the first name and empties slot 3"
rm -f "$data/filler.bin"
start solo Tester 0 "Damaged files"
mv "$work/solo-start-box.png" "$work/4-damaged-files-with-room.png"
[ "$(kept_copies)" = "backup.sav.damaged" ] || fail "the copies kept are '$(kept_copies)', not backup.sav.damaged"
[ "$(slot_record 3 "$data/backup.sav.damaged")" = "$(slot_record 3 "$work/backup.damaged")" ] ||
  fail "backup.sav.damaged does not hold the damaged slot"
# An empty slot: zeros up to its blank name.
[ "$(slot_bytes 3 0 "$game_bytes" | tr -d '\0' | wc -c)" -eq 0 ] ||
  fail "slot 3 was not emptied"
quit
echo "passed: pictures in $work"
