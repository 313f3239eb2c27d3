#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <functional>

// Notices when the window system destroys a window behind the program's back (on X11 another
// client may do so, "xdotool windowclose" for one): the widget still thinks it has its window,
// but nothing of it can be seen or reached any more. Then lost runs; for the main window it ends
// the program, which would otherwise go on with no window at all.
class WindowLostWatch : public QAbstractNativeEventFilter {
  public:
    WindowLostWatch(QWidget* window, std::function<void()> lost);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    QPointer<QWidget> window_;
    std::function<void()> lost_;
};
