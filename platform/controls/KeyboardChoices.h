#pragma once
// Controls that choose something, made to take the keyboard as a desktop dialog's controls do.

#include <span>

class QAbstractSlider;
class QButtonGroup;
class QRadioButton;
class QWidget;

namespace zarle {

class PictureBox;

// A scroll bar that chooses a value (a pace, a picture) is a stop of Tab and the arrow keys move
// it; the toolkit leaves scroll bars to the mouse.
void ChoosesByKeys(QAbstractSlider& chooser);

// A picture that does something when clicked is a stop of Tab, framed while it has the keys, and
// Space clicks it, as it presses a button; Enter still goes to the window's default button.
void PressedByKeys(PictureBox& picture);

// Radio buttons of one choice whose parent also holds frames with choices of their own: a group of
// their own keeps those frames in the Tab order. Alone, the toolkit counts every radio button
// below the parent as one group and takes all of them but the one with the focus out of it.
QButtonGroup* OwnChoice(QWidget& parent, std::span<QRadioButton* const> options);

} // namespace zarle
