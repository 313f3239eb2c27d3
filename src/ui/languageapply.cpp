#include "ui/languageapply.h"

#include "app/language.h"
#include "platform/errors.h"
#include "ui/allowedmodsdialog.h"
#include "ui/calendarexportdialog.h"
#include "ui/mainwindow.h"
#include "ui/optionsdialog.h"
#include "ui/pointseditor.h"
#include "ui/pointsnamedialog.h"
#include "ui/qtext.h"
#include "ui/qttranslation.h"
#include "ui/randomcountdialog.h"
#include "ui/seasonnamedialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <cassert>
#include <cstring>

namespace {

QWidget* FindWindow(const Windows& windows, const char* name) {
    QWidget* const all[] = {windows.Main,        windows.SeasonName,    windows.AllowedMods,
                            windows.PointsName,  windows.Options,       windows.PointsEdit,
                            windows.RandomCount, windows.CalendarExport};
    for (QWidget* window : all) {
        if (window && window->objectName() == QLatin1String(name)) {
            return window;
        }
    }
    return nullptr;
}

// Labels placed without a size of their own grow and shrink with their text.
bool SizedToText(const LanguageKey& row) {
    static const char* const autoSized[][2] = {{"MainWindow", "PolePointsLabel"},
                                               {"MainWindow", "FastestLapPointsLabel"},
                                               {"PointsEditor", "PolePointsLabel"},
                                               {"PointsEditor", "FastestLapPointsLabel"}};
    for (const auto& entry : autoSized) {
        if (std::strcmp(row.Window, entry[0]) == 0 && std::strcmp(row.Control, entry[1]) == 0) {
            return true;
        }
    }
    return false;
}

bool SetCaption(QObject* target, const QString& text, const LanguageKey& row) {
    if (auto* box = qobject_cast<QGroupBox*>(target)) {
        box->setTitle(text); // Qt shows "&" as the shortcut marker, "&&" as one "&"
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(text);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
        // A label without a buddy shows "&" as it stands, so the rule is applied here.
        label->setTextFormat(Qt::PlainText);
        // A label with a buddy gives its mnemonic to the buddy.
        label->setText(label->buddy() ? text : CaptionShownText(text));
        if (SizedToText(row)) {
            label->adjustSize();
        }
    } else {
        return false;
    }
    return true;
}

bool SetColumnTitle(QObject* target, int column, const QString& text) {
    if (auto* tree = qobject_cast<QTreeWidget*>(target)) {
        // Columns count from 0: a tree with three columns takes 0 to 2, and 3 gives false.
        if (column >= tree->columnCount()) {
            return false;
        }
        tree->headerItem()->setText(column, text);
    } else if (auto* table = qobject_cast<QTableWidget*>(target)) {
        if (column >= table->columnCount()) {
            return false;
        }
        if (QTableWidgetItem* item = table->horizontalHeaderItem(column)) {
            item->setText(text);
        } else {
            // A header section without an item of its own shows its number, so one is made here;
            // the table takes ownership of it.
            table->setHorizontalHeaderItem(column, new QTableWidgetItem(text));
        }
    } else {
        return false;
    }
    return true;
}

// Puts the text in with the setter when the target is a W; false when it is not.
template <typename W>
bool SetOn(QObject* target, void (W::*set)(const QString&), const QString& text) {
    auto* widget = qobject_cast<W*>(target);
    if (!widget) {
        return false;
    }
    (widget->*set)(text);
    return true;
}

// Puts one text into its target; false when the target is missing or of another kind.
bool ApplyRow(const Windows& windows, const LanguageKey& row, const std::string& value) {
    if (row.Kind == TextKind::State) {
        if (!windows.Main) {
            return false;
        }
        windows.Main->SetDefaultPointsName(value);
        return true;
    }
    QWidget* window = FindWindow(windows, row.Window);
    if (!window) {
        return false;
    }
    const QString text = QStringFromAnsi(value);
    if (row.Kind == TextKind::WindowTitle) {
        window->setWindowTitle(text);
        return true;
    }
    QObject* target = window->findChild<QObject*>(QLatin1String(row.Control));
    if (!target) {
        return false;
    }
    switch (row.Kind) {
    case TextKind::Caption:
        return SetCaption(target, text, row);
    case TextKind::TabCaption: {
        auto* tabs = qobject_cast<QTabBar*>(target);
        if (!tabs || row.Column >= tabs->count()) {
            return false;
        }
        tabs->setTabText(row.Column, text);
        return true;
    }
    case TextKind::ColumnTitle:
        return SetColumnTitle(target, row.Column, text);
    case TextKind::ToolTip:
        return SetOn(target, &QWidget::setToolTip, text);
    case TextKind::EditText:
        return SetOn(target, &QLineEdit::setText, text);
    case TextKind::WindowTitle:
    case TextKind::State:
        break;
    }
    return false;
}

} // namespace

// Works from left to right: "Save && &Close" becomes "Save & Close". The pair gives one "&" and is
// stepped over whole, while the single one before "C" is dropped. A lone "&" at the very end is
// dropped too, and "&&&A" gives "&A".
QString CaptionShownText(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

void ApplyLanguage(const Windows& windows, const std::string& languageFile) {
    const LanguageTexts texts = ReadLanguageTexts(languageFile);
    const std::vector<LanguageKey>& table = LanguageKeyTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const bool applied = ApplyRow(windows, table[i], texts.Texts[i]);
        // Every target exists in the windows' design; a missing one is a programming error.
        assert(applied && "language key target missing");
        (void)applied;
    }
    if (windows.Main) {
        windows.Main->SetMessages(texts.Messages);
        UseQtTranslation(texts.QtLocale, windows.Main->ProgramFolder());
    }
    // A file refused for its size left every text at its default; the caller's guard says why.
    if (!texts.Refused.empty()) {
        throw FileTooLargeError(texts.Refused);
    }
}
