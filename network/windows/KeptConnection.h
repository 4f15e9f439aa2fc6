#pragma once
// How the player last connected, kept in the user's settings from one start of the program to
// the next: the role (host or remote), the host's address and the port.

#include "network/windows/InternetChoices.h"

namespace zarle {

// The kept choices into `choices`; what is missing or damaged leaves its field as it is.
void LoadKeptConnection(InternetChoices& choices);
// The choices the player connected with, for the next start.
void KeepConnection(const InternetChoices& choices);

} // namespace zarle
