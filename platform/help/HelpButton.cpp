#include "platform/help/HelpButton.h"

#include <QPushButton>

namespace zarle {

void ConnectHelpButton(QPushButton& help, QPushButton& defaultButton, std::function<void()> openManual) {
    QObject::connect(&help, &QPushButton::clicked, &help, [&defaultButton, open = std::move(openManual)] {
        // Before the manual opens: it takes the keyboard, and gives it back to the focus left here.
        defaultButton.setFocus(Qt::OtherFocusReason);
        open();
    });
}

} // namespace zarle
