#include "platform/controls/KeyboardChoices.h"

#include "platform/controls/PictureBox.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QRadioButton>

namespace zarle {

namespace {

// A frame around a control while it has the keys, for the controls the toolkit's style draws no
// focus on (scroll bars, pictures).
class FocusShown : public QObject {
  public:
    explicit FocusShown(QWidget& control)
        : QObject(&control), frame_(new QFocusFrame(control.parentWidget())) {
        frame_->setWidget(&control);
        frame_->hide();
        control.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            frame_->setVisible(event->type() == QEvent::FocusIn);
        return false;
    }

  private:
    QFocusFrame* frame_;
};

// A chooser steps back on Left and forward on Right as a desktop's does: the toolkit's scroll bars
// take Left as a step forward, the wheel's sense, which goes down the page.
class ChooserKeys : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* slider = static_cast<QAbstractSlider*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
        const bool back = (key == Qt::Key_Left) != slider->isRightToLeft();
        slider->triggerAction(back ? QAbstractSlider::SliderSingleStepSub
                                   : QAbstractSlider::SliderSingleStepAdd);
        return true;
    }
};

// Space clicks the picture. The picture takes every key it is given, so Enter is handed on to its
// window, whose default button it presses.
class PressKeys : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* picture = static_cast<PictureBox*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat()) {
            emit picture->Events().Click();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            QCoreApplication::sendEvent(picture->window(), key);
            return true;
        }
        return false;
    }
};

} // namespace

void ChoosesByKeys(QAbstractSlider& chooser) {
    chooser.setFocusPolicy(Qt::StrongFocus);
    new FocusShown(chooser);
    chooser.installEventFilter(new ChooserKeys(&chooser));
}

void PressedByKeys(PictureBox& picture) {
    picture.setFocusPolicy(Qt::StrongFocus);
    new FocusShown(picture);
    picture.installEventFilter(new PressKeys(&picture));
}

QButtonGroup* OwnChoice(QWidget& parent, std::span<QRadioButton* const> options) {
    auto* group = new QButtonGroup(&parent);
    for (QRadioButton* option : options) group->addButton(option);
    return group;
}

} // namespace zarle
