#include "platform/controls/KeyboardChoices.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QRadioButton>

namespace zarle {

namespace {

// A chooser shows when it has the keys (the toolkit's style draws no focus on a scroll bar), and
// steps back on Left and forward on Right as a desktop's does: the toolkit's scroll bars take
// Left as a step forward, the wheel's sense, which goes down the page.
class ChooserKeys : public QObject {
  public:
    explicit ChooserKeys(QAbstractSlider& chooser)
        : QObject(&chooser), frame_(new QFocusFrame(chooser.parentWidget())) {
        frame_->setWidget(&chooser);
        frame_->hide();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* slider = static_cast<QAbstractSlider*>(watched);
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            frame_->setVisible(event->type() == QEvent::FocusIn);
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
        const bool back = (key == Qt::Key_Left) != slider->isRightToLeft();
        slider->triggerAction(back ? QAbstractSlider::SliderSingleStepSub
                                   : QAbstractSlider::SliderSingleStepAdd);
        return true;
    }

  private:
    QFocusFrame* frame_;
};

} // namespace

void ChoosesByKeys(QAbstractSlider& chooser) {
    chooser.setFocusPolicy(Qt::StrongFocus);
    chooser.installEventFilter(new ChooserKeys(chooser));
}

QButtonGroup* OwnChoice(QWidget& parent, std::span<QRadioButton* const> options) {
    auto* group = new QButtonGroup(&parent);
    for (QRadioButton* option : options) group->addButton(option);
    return group;
}

} // namespace zarle
