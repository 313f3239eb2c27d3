// The program's own file dialog: the chosen file comes back with the system's separators, as the
// program's paths and the files it writes hold them.

#include "modalanswer.h"
#include "support/tempdir.h"

#include "ui/qtprompter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Whether the window becomes the active one within a second, as the window system reports it.
bool BecomesActive(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != &window && waited.elapsed() < 1000) {
        QApplication::processEvents();
    }
    return QApplication::activeWindow() == &window;
}

TEST(QtPrompterTest, TheChosenFileHasTheSystemsSeparators) {
    TempDir dir;
    dir.WriteFile("rFactor/rFactor.exe", "MZ");
    const QString file = QFileInfo(QString::fromStdString(dir / "rFactor/rFactor.exe"))
                             .absoluteFilePath(); // Qt's form, "/" everywhere
    QtPrompter prompter;
    ModalAnswer answer([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr) << "the modal window is not the file dialog";
        // Typed into the name box, where the keyboard is: the dialog takes no selection into
        // that box while it has the focus, and one made in its list depends on the folder
        // having been read, which happens on a thread of its own.
        auto* nameBox = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(nameBox, nullptr) << "the file dialog opens with the keyboard in its name box";
        nameBox->setText(file);
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own accept
    });
    Prompter::OpenFileRequest request;
    request.StartFolder = QString::fromStdString(dir.Path());
    request.FilterLabel = QStringLiteral(u"rFactor");
    request.FilterPattern = QStringLiteral(u"rFactor.exe");
    const std::optional<QString> chosen = prompter.OpenFile(request);
    ASSERT_TRUE(answer.Answered());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->toStdString(), QDir::toNativeSeparators(file).toStdString());
#ifdef _WIN32
    EXPECT_FALSE(chosen->contains(QLatin1Char('/'))) << chosen->toStdString();
#endif
}

// The dialog carries its title, and the window it was opened from has the keyboard again when it
// closes, so that its shortcuts work without a click.
TEST(QtPrompterTest, TheFileDialogHasItsTitleAndGivesTheKeyboardBack) {
    QWidget owner;
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(BecomesActive(owner));
    QtPrompter prompter;
    QString title;
    ModalAnswer answer([&](QWidget* widget) {
        title = widget->windowTitle();
        QApplication::setActiveWindow(nullptr); // as a system dialog leaves it under Wine
        static_cast<QDialog*>(widget)->reject();
    });
    Prompter::OpenFileRequest request;
    request.Title = QStringLiteral(u"Choose rFactor.exe");
    request.FilterLabel = QStringLiteral(u"rfactor.exe");
    request.FilterPattern = QStringLiteral(u"rFactor.exe");
    EXPECT_FALSE(prompter.OpenFile(request).has_value());
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(title, QStringLiteral(u"Choose rFactor.exe"));
    EXPECT_TRUE(BecomesActive(owner));
}

} // namespace
