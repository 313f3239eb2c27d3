#include "ui/singleinstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <algorithm>

namespace {

const QString MailEnding = QStringLiteral(u".args");

// One argument a line, in UTF-8.
QByteArray MailText(const QStringList& arguments) {
    QByteArray text;
    for (const QString& argument : arguments) {
        text += argument.toUtf8();
        text += '\n';
    }
    return text;
}

QStringList ArgumentsOfMail(const QByteArray& text) {
    QStringList arguments = QString::fromUtf8(text).split(QLatin1Char('\n'));
    if (!arguments.isEmpty() && arguments.back().isEmpty()) {
        arguments.pop_back(); // after the last line's end
    }
    return arguments;
}

} // namespace

SingleInstance::SingleInstance(QString mailbox, QObject* parent)
    : QObject(parent), mailbox_(std::move(mailbox)) {
    poll_.setInterval(200);
    connect(&poll_, &QTimer::timeout, this, &SingleInstance::TakeMail);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::MailboxFor(const QString& programFolder) {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) {
        user = qEnvironmentVariable("USERNAME");
    }
    // The same folder however it was reached (links, a closing separator, "..").
    QString folder = QDir(programFolder).canonicalPath();
    if (folder.isEmpty()) {
        folder = QDir::cleanPath(QDir(programFolder).absolutePath());
    }
    const QByteArray key = QCryptographicHash::hash((user + QLatin1Char('\n') + folder).toUtf8(),
                                                    QCryptographicHash::Sha256)
                               .toHex()
                               .left(16);
    return QDir(QDir::tempPath()).filePath(QStringLiteral(u"calendora-") + QLatin1String(key));
}

bool SingleInstance::BecomeFirst() {
    if (!QDir().mkpath(mailbox_)) {
        return true;
    }
    QFile::setPermissions(mailbox_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto lock =
        std::make_unique<QLockFile>(QDir(mailbox_).filePath(QStringLiteral(u"running.lock")));
    lock->setStaleLockTime(0); // held for the whole run; only a dead holder's lock is stale
    if (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError) {
            return true;
        }
        // A lock naming this very process was left by a run that was killed: Wine gives the
        // next start the same process id, so the holder looks alive to the lock's own test.
        qint64 holder = 0;
        QString host;
        QString application;
        if (!lock->getLockInfo(&holder, &host, &application) ||
            holder != QCoreApplication::applicationPid() ||
            (!host.isEmpty() && host != QSysInfo::machineHostName()) ||
            !lock->removeStaleLockFile() || !lock->tryLock(0)) {
            return false;
        }
    }
    lock_ = std::move(lock);
    // Mail left by starts that gave up waiting on a program that ended is not for this one.
    for (const QFileInfo& left : QDir(mailbox_).entryInfoList(QDir::Files)) {
        if (left.fileName() != QStringLiteral(u"running.lock")) {
            QFile::remove(left.filePath());
        }
    }
    poll_.start();
    return true;
}

void SingleInstance::TakeMail() {
    QFileInfoList mail = QDir(mailbox_).entryInfoList({QLatin1Char('*') + MailEnding}, QDir::Files,
                                                      QDir::Time | QDir::Reversed);
    for (const QFileInfo& letter : mail) {
        QFile file(letter.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = file.readAll();
        file.close();
        // Taken once: only the start that removed it reads it as taken.
        if (QFile::remove(letter.filePath())) {
            emit ArgumentsHandedOver(ArgumentsOfMail(text));
        }
    }
}

bool SingleInstance::HandOver(const QStringList& arguments, std::chrono::milliseconds wait) {
    const QString name = QStringLiteral(u"%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    const QString letter = QDir(mailbox_).filePath(name + MailEnding);
    const QString draft = QDir(mailbox_).filePath(name + QStringLiteral(u".part"));
    {
        QFile file(draft);
        if (!file.open(QIODevice::WriteOnly) || file.write(MailText(arguments)) < 0) {
            QFile::remove(draft);
            return false;
        }
    }
    // Whole or not at all: the first start looks only at finished letters.
    if (!QFile::rename(draft, letter)) {
        QFile::remove(draft);
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (QFileInfo::exists(letter)) {
        if (waited.elapsed() >= wait.count()) {
            // Taken back; when the first start took it in this very moment, it was handed over.
            return !QFile::remove(letter);
        }
        QThread::msleep(50);
    }
    return true;
}

QStringList ArgumentsWithAbsolutePaths(const QStringList& arguments) {
    QStringList absolute = arguments;
    for (qsizetype i = 1; i < absolute.size(); ++i) {
        if (!absolute[i].isEmpty()) {
            absolute[i] = QFileInfo(absolute[i]).absoluteFilePath();
        }
    }
    return absolute;
}
