#include "ui/windowlost.h"

#include <QTimer>

#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// The X11 protocol's DestroyNotify event as the xcb connection delivers it: the event code in
// the first byte (with the bit for sent events), the window destroyed at byte 8.
constexpr std::uint8_t DestroyNotify = 17;
constexpr std::uint8_t SentEventBit = 0x80;
constexpr std::size_t DestroyedWindowAt = 8;

} // namespace

WindowLostWatch::WindowLostWatch(QWidget* window, std::function<void()> lost)
    : window_(window), lost_(std::move(lost)) {}

bool WindowLostWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || message == nullptr || window_ == nullptr) {
        return false;
    }
    const auto* bytes = static_cast<const unsigned char*>(message);
    if ((bytes[0] & ~SentEventBit) != DestroyNotify) {
        return false;
    }
    std::uint32_t destroyed = 0;
    std::memcpy(&destroyed, bytes + DestroyedWindowAt, sizeof destroyed);
    if (destroyed == 0 || WId(destroyed) != window_->internalWinId()) {
        return false;
    }
    // When the program destroys the window itself (to make it anew, or at its end), the widget
    // has let go of it by the time the event loop comes back; when it still holds it, the window
    // system took it.
    QTimer::singleShot(0, window_, [this, destroyed] {
        if (window_ != nullptr && window_->internalWinId() == WId(destroyed) && lost_) {
            lost_();
        }
    });
    return false;
}
