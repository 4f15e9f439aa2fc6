#pragma once
// Every change this test program makes to the disk (a positioned write, a cut, a rename, a
// deletion) goes through here, so that a test can stop the process before its n-th change, as a
// kill would, make the disk full, or keep a file from being replaced.

namespace zarle::testing {

// The exit status of a process stopped before a change.
inline constexpr int KilledStatus = 77;

// Changes left before the process stops; negative: no limit.
extern int ChangesLeft;
// While set, a write that would make a file longer fails for want of room, as on a full disk.
extern bool DiskFull;
// A file name (without its folder) that a rename may not replace, as a file the system keeps from
// being replaced in a folder the program may write to; empty: none.
extern const char* Unreplaceable;

} // namespace zarle::testing
