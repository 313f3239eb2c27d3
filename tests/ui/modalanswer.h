#pragma once

// Answers the next modal window as a user would: once it is up and the active window.
//
// The window system activates a window some time after it is shown, through its own events. An
// answer that ran before that would work a window without focus, and could close it before its
// activation arrives; the late activation of the hidden window then moves the focus that the
// window keeps for its next showing to its next widget. Waiting for the activation keeps the
// answers independent of how fast those events come.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

class ModalAnswer : public QObject {
  public:
    // Gives up after ten seconds without a modal window; a modal window that is not made the
    // active one by then is answered anyway, as a failure, so that no test waits for ever.
    explicit ModalAnswer(std::function<void(QWidget*)> answer)
        : answer_(std::move(answer)), deadline_(10000) {
        Poll();
    }
    // The same for a dialog: the modal window must be one. A dialog the answer leaves open is
    // cancelled as a failure, so that a failing check never leaves the test waiting in it.
    explicit ModalAnswer(std::function<void(QDialog&)> answer)
        : ModalAnswer([answer = std::move(answer)](QWidget* modal) {
              auto* dialog = qobject_cast<QDialog*>(modal);
              ASSERT_NE(dialog, nullptr) << modal->objectName().toStdString();
              answer(*dialog);
              if (dialog->isVisible()) {
                  ADD_FAILURE() << "the answer left " << dialog->objectName().toStdString()
                                << " open";
                  dialog->reject();
              }
          }) {}
    bool Answered() const { return answered_; }

  private:
    // Pending polls end with the object, so an answer never reaches a later test.
    void Poll() {
        QTimer::singleShot(2, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            const bool active = modal && QApplication::activeWindow() == modal;
            if (modal && (active || deadline_.hasExpired())) {
                if (!active) {
                    ADD_FAILURE() << modal->objectName().toStdString()
                                  << " was never made the active window";
                }
                answered_ = true;
                answer_(modal);
            } else if (!deadline_.hasExpired()) {
                Poll();
            }
        });
    }
    std::function<void(QWidget*)> answer_;
    QDeadlineTimer deadline_;
    bool answered_ = false;
};
