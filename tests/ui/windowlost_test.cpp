// A window that the window system destroyed behind the program's back is noticed.

#include "ui/windowlost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// An X11 DestroyNotify event for the window, as the xcb connection delivers it.
std::array<unsigned char, 32> DestroyNotifyFor(WId window, bool sent = false) {
    std::array<unsigned char, 32> event{};
    event[0] = sent ? 17 | 0x80 : 17;
    const auto id = std::uint32_t(window);
    std::memcpy(event.data() + 4, &id, sizeof id); // the window the event is reported to
    std::memcpy(event.data() + 8, &id, sizeof id); // the window destroyed
    return event;
}

TEST(WindowLostWatch, ADestroyedWindowThatTheWidgetStillHoldsIsLost) {
    QWidget window;
    window.show();
    const WId id = window.winId();
    ASSERT_NE(id, WId(0));
    int lost = 0;
    WindowLostWatch watch(&window, [&lost] { ++lost; });

    const struct {
        const char* Type;
        std::array<unsigned char, 32> Event;
        int Lost;
    } cases[] = {
        {"xcb_generic_event_t", DestroyNotifyFor(id + 1), 0}, // another window
        {"windows_generic_MSG", DestroyNotifyFor(id), 0},     // not an X11 event
        {"xcb_generic_event_t", DestroyNotifyFor(id), 1},
        {"xcb_generic_event_t", DestroyNotifyFor(id, true), 1},
    };
    for (auto c : cases) {
        lost = 0;
        EXPECT_FALSE(watch.nativeEventFilter(c.Type, c.Event.data(), nullptr));
        QApplication::processEvents();
        EXPECT_EQ(lost, c.Lost) << c.Type << " " << int(c.Event[0]);
    }

    // Another event of the window is not its end.
    auto configure = DestroyNotifyFor(id);
    configure[0] = 22; // ConfigureNotify
    lost = 0;
    watch.nativeEventFilter("xcb_generic_event_t", configure.data(), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(lost, 0);
}

// A widget whose window the test can destroy as the program itself would.
class DestroyableWidget : public QWidget {
  public:
    using QWidget::destroy;
};

TEST(WindowLostWatch, AWindowThatTheProgramLetGoOfIsNotLost) {
    DestroyableWidget window;
    window.show();
    const WId id = window.winId();
    int lost = 0;
    WindowLostWatch watch(&window, [&lost] { ++lost; });
    watch.nativeEventFilter("xcb_generic_event_t", DestroyNotifyFor(id).data(), nullptr);
    window.destroy(); // the program's own doing, before the event loop comes back
    QApplication::processEvents();
    EXPECT_EQ(lost, 0);
}

} // namespace
