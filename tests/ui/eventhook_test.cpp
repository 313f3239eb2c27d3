// Hooks on the events of an object: what a hook takes the object never sees, later hooks see an
// event first, a hook lives as long as its object, an input hook rests while its control is
// disabled, and UnhookEvents ends the hooks below an object and nothing else.
#include "mouseclick.h"

#include "ui/eventhook.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A label that counts the mouse releases it gets itself.
class CountingLabel : public QLabel {
  public:
    int Releases = 0;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        ++Releases;
        QLabel::mouseReleaseEvent(event);
    }
};

TEST(HookEvents, ATakenEventNeverReachesTheObjectAndLaterHooksSeeItFirst) {
    CountingLabel label;
    std::string seen;
    HookEvents(&label, [&seen](QObject& /*watched*/, QEvent& event) {
        if (IsLeftRelease(event)) {
            seen += "first ";
        }
        return false;
    });
    Click(label, {1, 1});
    EXPECT_EQ(seen, "first ");
    EXPECT_EQ(label.Releases, 1);

    HookEvents(&label, [&seen](QObject& watched, QEvent& event) {
        if (!IsLeftRelease(event)) {
            return false;
        }
        seen += watched.objectName().toStdString() + "second ";
        return true;
    });
    label.setObjectName(QStringLiteral(u"label:"));
    Click(label, {1, 1});
    EXPECT_EQ(seen, "first label:second ");
    EXPECT_EQ(label.Releases, 1);
}

TEST(HookEvents, AHookGoesWithItsObject) {
    auto label = std::make_unique<QLabel>();
    HookEvents(label.get(), [](QObject& /*watched*/, QEvent& /*event*/) { return false; });
    ASSERT_EQ(label->children().size(), 1);
    const QPointer<QObject> hook = label->children().front();
    label.reset();
    EXPECT_TRUE(hook.isNull());
}

TEST(HookInputWhileEnabled, RestsWhileTheControlIsDisabled) {
    CountingLabel label;
    int taken = 0;
    HookInputWhileEnabled(&label, [&taken](QEvent& event) {
        if (!IsLeftRelease(event)) {
            return false;
        }
        ++taken;
        return true;
    });
    Click(label, {1, 1});
    EXPECT_EQ(taken, 1);
    label.setEnabled(false);
    Click(label, {1, 1});
    EXPECT_EQ(taken, 1);
    label.setEnabled(true);
    Click(label, {1, 1}, Qt::RightButton); // only the left button's release counts
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(label.Releases, 1); // the right button's release reached the label
}

TEST(UnhookEvents, EndsTheHooksBelowTheObjectAndLeavesItsOtherChildrenAndOtherHooks) {
    QWidget window;
    auto* inside = new CountingLabel;
    inside->setParent(&window);
    CountingLabel outside;
    std::string seen;
    const auto note = [&seen](const char* who) {
        return [&seen, who](QEvent& event) {
            if (IsLeftRelease(event)) {
                seen += who;
            }
            return false;
        };
    };
    HookInputWhileEnabled(inside, note("inside "));
    HookInputWhileEnabled(&outside, note("outside "));
    Click(*inside, {1, 1});
    Click(outside, {1, 1});
    EXPECT_EQ(seen, "inside outside ");

    UnhookEvents(&window);
    Click(*inside, {1, 1});
    Click(outside, {1, 1});
    EXPECT_EQ(seen, "inside outside outside ");
    // The label itself stays, and still gets its events.
    EXPECT_EQ(inside->parent(), &window);
    EXPECT_TRUE(inside->children().isEmpty());
    EXPECT_EQ(inside->Releases, 2);
}

} // namespace
