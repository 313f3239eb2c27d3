// One program at a time: the lock of the first start, a later start handing its arguments over
// and ending, and the program itself started a second time.

#include "ui/singleinstance.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A mailbox of its own in a temporary folder.
class SingleInstanceTest : public ::testing::Test {
  protected:
    QString Mailbox() const { return QString::fromStdString(dir.Path()) + "mailbox"; }
    QStringList Letters() const {
        return QDir(Mailbox()).entryList({QStringLiteral(u"*.args"), QStringLiteral(u"*.part")},
                                         QDir::Files);
    }

    // Runs the event loop until the first start reports a hand-over or the time is up.
    static std::optional<QStringList> WaitForHandOver(SingleInstance& first,
                                                      const std::function<bool()>& stillGoing) {
        std::optional<QStringList> received;
        const QMetaObject::Connection connection =
            QObject::connect(&first, &SingleInstance::ArgumentsHandedOver,
                             [&received](const QStringList& arguments) { received = arguments; });
        QElapsedTimer waited;
        waited.start();
        while ((!received || stillGoing()) && waited.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        QObject::disconnect(connection);
        return received;
    }

    TempDir dir;
};

TEST_F(SingleInstanceTest, OnlyTheFirstStartHoldsTheLockUntilItEnds) {
    {
        SingleInstance first(Mailbox());
        ASSERT_TRUE(first.BecomeFirst());
        SingleInstance second(Mailbox());
        EXPECT_FALSE(second.BecomeFirst());
    }
    SingleInstance afterwards(Mailbox());
    EXPECT_TRUE(afterwards.BecomeFirst());
}

TEST_F(SingleInstanceTest, MailboxesDifferByProgramFolderAndAgreeForTheSameFolder) {
    const QString a = QString::fromStdString(dir.Path()) + "a";
    const QString b = QString::fromStdString(dir.Path()) + "b";
    ASSERT_TRUE(QDir().mkpath(a));
    ASSERT_TRUE(QDir().mkpath(b));
    EXPECT_NE(SingleInstance::MailboxFor(a), SingleInstance::MailboxFor(b));
    EXPECT_EQ(SingleInstance::MailboxFor(a), SingleInstance::MailboxFor(a + "/"));
    EXPECT_EQ(SingleInstance::MailboxFor(a), SingleInstance::MailboxFor(b + "/../a"));
    EXPECT_TRUE(SingleInstance::MailboxFor(a).startsWith(QDir::tempPath()));
}

TEST_F(SingleInstanceTest, ALaterStartHandsItsArgumentsToTheFirstAndEnds) {
    SingleInstance first(Mailbox());
    ASSERT_TRUE(first.BecomeFirst());
    const QStringList arguments = {QStringLiteral(u"calendora"),
                                   QString::fromUtf8("/home/u/Saison \xC3\xBC"
                                                     "ber.aos")};
    std::atomic<bool> done = false;
    bool handed = false;
    std::thread later([&] {
        SingleInstance second(Mailbox());
        if (!second.BecomeFirst()) {
            handed = second.HandOver(arguments, 15s);
        }
        done = true;
    });
    const std::optional<QStringList> received = WaitForHandOver(first, [&] { return !done; });
    later.join();
    EXPECT_TRUE(handed);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(*received, arguments);
    EXPECT_TRUE(Letters().isEmpty());
}

TEST_F(SingleInstanceTest, ALetterNotTakenInTimeIsTakenBack) {
    SingleInstance first(Mailbox());
    ASSERT_TRUE(first.BecomeFirst());
    SingleInstance second(Mailbox());
    ASSERT_FALSE(second.BecomeFirst());
    // The first start runs no event loop meanwhile, as when it hangs.
    EXPECT_FALSE(second.HandOver({QStringLiteral(u"calendora")}, 300ms));
    EXPECT_TRUE(Letters().isEmpty());
}

TEST_F(SingleInstanceTest, LettersLeftFromAnEarlierRunAreNotForTheNextFirstStart) {
    ASSERT_TRUE(QDir().mkpath(Mailbox()));
    QFile left(Mailbox() + "/1-2.args");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("calendora\n/old.aos\n");
    left.close();
    SingleInstance first(Mailbox());
    ASSERT_TRUE(first.BecomeFirst());
    bool received = false;
    QObject::connect(&first, &SingleInstance::ArgumentsHandedOver,
                     [&received](const QStringList&) { received = true; });
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_FALSE(received);
    EXPECT_TRUE(Letters().isEmpty());
}

TEST(HandedOverPaths, AreMadeAbsoluteAfterTheProgramsOwn) {
    const QStringList absolute =
        ArgumentsWithAbsolutePaths({QStringLiteral(u"calendora"), QStringLiteral(u"Cup.aos")});
    ASSERT_EQ(absolute.size(), 2);
    EXPECT_EQ(absolute[0], QStringLiteral(u"calendora"));
    EXPECT_EQ(absolute[1], QDir::current().absoluteFilePath(QStringLiteral(u"Cup.aos")));
}

#ifdef CALENDORA_PROGRAM_FILE
// The program started while this test holds its program folder's lock: it hands over the season
// named (relative to its own working folder) and ends at once, without a window.
TEST_F(SingleInstanceTest, TheProgramStartedASecondTimeHandsOverItsSeasonAndEnds) {
    const QString program = QStringLiteral(CALENDORA_PROGRAM_FILE);
    SingleInstance first(SingleInstance::MailboxFor(QFileInfo(program).absolutePath()));
    ASSERT_TRUE(first.BecomeFirst()) << "the program runs already from its build folder";
    QProcess second;
    second.setWorkingDirectory(QString::fromStdString(dir.Path()));
    second.start(program, {QStringLiteral(u"Cup.aos")});
    ASSERT_TRUE(second.waitForStarted());
    const std::optional<QStringList> received =
        WaitForHandOver(first, [&second] { return second.state() != QProcess::NotRunning; });
    ASSERT_TRUE(received.has_value());
    ASSERT_EQ(received->size(), 2);
    EXPECT_EQ(
        QFileInfo(received->at(1)).absoluteFilePath(),
        QDir(QString::fromStdString(dir.Path())).absoluteFilePath(QStringLiteral(u"Cup.aos")));
    ASSERT_EQ(second.state(), QProcess::NotRunning);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
}
#endif

} // namespace

// A killed run leaves its lock behind; under Wine the next start may get the same process id,
// so the lock seems held by a live program, namely the start itself.
TEST_F(SingleInstanceTest, ALockLeftUnderThisVeryProcessIdIsStale) {
    ASSERT_TRUE(QDir().mkpath(Mailbox()));
    QFile left(QDir(Mailbox()).filePath(QStringLiteral(u"running.lock")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
               QCoreApplication::applicationName().toUtf8() + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n');
    left.close();

    SingleInstance first(Mailbox());
    EXPECT_TRUE(first.BecomeFirst());
    SingleInstance second(Mailbox());
    EXPECT_FALSE(second.BecomeFirst()) << "the lock taken over is held as any other";
}
