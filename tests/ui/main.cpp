// The window tests run on real widgets; they need one QApplication for the whole run.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
#ifdef _WIN32
    // On Windows the offscreen platform reads its fonts from one folder: the system's, or the one
    // CALENDORA_TEST_FONTDIR names (Wine passes no QT_ variable on to the program).
    if (qgetenv("QT_QPA_FONTDIR").isEmpty()) {
        const QByteArray fonts = qgetenv("CALENDORA_TEST_FONTDIR");
        qputenv("QT_QPA_FONTDIR", fonts.isEmpty() ? qgetenv("WINDIR") + "\\Fonts" : fonts);
    }
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
