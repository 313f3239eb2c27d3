#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>

// One program at a time per program folder and user. The first start holds a lock file in a
// mailbox folder of its own for its whole run and looks into the mailbox several times a
// second; a later start puts its arguments there as a file, waits until the first has taken
// them, and ends. Only files and a lock are used, so it works alike on Linux and on Windows.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // mailbox: the folder for one program folder and user (MailboxFor).
    explicit SingleInstance(QString mailbox, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The mailbox of the program in programFolder, below the system's folder for temporary
    // files, named after the folder and the user.
    static QString MailboxFor(const QString& programFolder);

    // False when another start holds the lock; true otherwise: this start holds it from now on
    // and reports what later starts hand over. A mailbox that cannot be made (no temporary
    // folder that can be written) gives true too: the program then runs as if alone.
    bool BecomeFirst();

    // A later start: puts the arguments into the mailbox and waits until the first start took
    // them. False when it did not within the wait (they are then taken back).
    bool HandOver(const QStringList& arguments, std::chrono::milliseconds wait);

  signals:
    // The arguments of a later start, as it had them (paths made absolute by it).
    void ArgumentsHandedOver(const QStringList& arguments);

  private:
    void TakeMail();

    QString mailbox_;
    std::unique_ptr<QLockFile> lock_;
    QTimer poll_;
};

// Said by a later start when the running program took nothing within the wait and still holds
// the lock. Before any language file is read, so in English only.
inline constexpr char16_t NotAnsweringText[] =
    u"Calendora is already running from this program folder but does not answer. Close it, or "
    u"end it in the task manager, and start Calendora again.";

// The arguments of this start with every one after the program's own made an absolute path, so
// that the first start, whose working folder may be another, finds the same files.
QStringList ArgumentsWithAbsolutePaths(const QStringList& arguments);
