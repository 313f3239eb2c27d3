/*
 * Keeps at most one Qt translator installed in the application: each call takes out the previous
 * one, then tries two folders in turn and installs the first translation that loads.
 */
#include "ui/qttranslation.h"

#include "platform/filesystem.h"
#include "ui/qtext.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator>& Installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

void UseQtTranslation(const std::string& locale, const std::string& appDir) {
    std::unique_ptr<QTranslator>& installed = Installed();
    // Taken out of the application before it is destroyed, and before the empty-locale return, so
    // that an empty locale also ends the old translation.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (locale.empty()) {
        return;
    }
    const QLocale language(QString::fromStdString(locale));
    const QString folders[] = {
        QStringFromNative(NativePath(appDir + "translations\\")),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
    };
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(language, QStringLiteral(u"qtbase"), QStringLiteral(u"_"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            // installTranslator takes no ownership, so the static pointer must keep the translator
            // alive.
            installed = std::move(translator);
            return;
        }
    }
}
