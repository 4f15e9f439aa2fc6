#pragma once
// A window's Help button: it opens the manual and leaves the window's keyboard on the window's
// default button, so that Return, once the manual has closed, does what it did before Help was
// pressed (OK, Apply) instead of opening the manual again.

#include <functional>

class QPushButton;

namespace zarle {

void ConnectHelpButton(QPushButton& help, QPushButton& defaultButton, std::function<void()> openManual);

} // namespace zarle
