/*
 * Texts longer than MaxShownLength live in two forms: ShownLines makes the cut lines,
 * KeepWholeTexts stores the originals under an item role once those lines are in the widget, and
 * WholeText prefers a stored original to the visible text.
 */
#include "ui/shownitems.h"

#include "app/showntext.h"
#include "ui/qtext.h"

#include <QComboBox>
#include <QVariant>

namespace {

// Set only on lines whose shown text was cut, so that ordinary lists cost nothing more.
constexpr int WholeTextRole = Qt::UserRole + 100;

} // namespace

QStringList ShownLines(const std::vector<std::string>& texts) {
    QStringList lines;
    lines.reserve(qsizetype(texts.size()));
    for (const std::string& text : texts) {
        // KeepWholeTexts repeats this size test; if the two differed, a cut line could be read
        // back cut.
        lines << (text.size() > MaxShownLength ? QStringFromAnsi(ShownText(text))
                                               : QStringFromAnsi(text));
    }
    return lines;
}

void KeepWholeTexts(QListWidget* list, int first, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].size() > MaxShownLength) {
            // The lines must already be there, as item() gives null past the end; with first 3,
            // texts[2] belongs to row 5.
            list->item(first + int(i))->setData(WholeTextRole, QStringFromAnsi(texts[i]));
        }
    }
}

void KeepWholeTexts(QComboBox* box, int first, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].size() > MaxShownLength) {
            box->setItemData(first + int(i), QStringFromAnsi(texts[i]), WholeTextRole);
        }
    }
}

std::string WholeText(const QListWidgetItem* item) {
    const QVariant whole = item->data(WholeTextRole);
    // An invalid variant means nothing was stored, so the shown text is already whole.
    return AnsiFromQString(whole.isValid() ? whole.toString() : item->text());
}

std::string WholeText(const QComboBox* box, int index) {
    const QVariant whole = box->itemData(index, WholeTextRole);
    // Index -1, no selection, has neither data nor text and converts an empty string.
    return AnsiFromQString(whole.isValid() ? whole.toString() : box->itemText(index));
}
