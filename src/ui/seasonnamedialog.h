#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The season-name dialog. Its name box drops the characters that the key filter names, whether
// they are typed or pasted.
class SeasonNameDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SeasonNameDialog(QWidget* parent);

    QLabel* NameLabel = nullptr;
    QLineEdit* NameEdit = nullptr;
    QPushButton* AbortButton = nullptr; // abort
    QPushButton* SaveButton = nullptr;  // save: closes the dialog as accepted

    // The name box offers the name selected, so that typing replaces it.
    void OfferName(const QString& name);
    QString TypedName() const; // the name box's text

    // True for the twenty characters that may not stand in a season name.
    static bool IsDroppedNameChar(QChar c);
    // The key filter of the name box: a dropped character becomes the null character.
    void FilterNameKey(QChar& key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void RemoveDroppedChars(); // for text that arrives other than by a key press (pasting)
};
