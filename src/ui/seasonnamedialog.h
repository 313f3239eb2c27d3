#pragma once

#include "ui/namedialog.h"

class QEvent;
class QLabel;
class QLineEdit;

// The season-name dialog: the short name (also the file's name), whose box drops the characters
// that the key filter names, whether they are typed or pasted, and the long name the game shows,
// which follows the short one until the user types one of its own.
class SeasonNameDialog : public NameDialog {
    Q_OBJECT
  public:
    explicit SeasonNameDialog(QWidget* parent);
    ~SeasonNameDialog() override;

    // The name box offers the name selected, so that typing replaces it; the long name box the
    // long name, which follows the name while longFollows holds.
    void OfferNames(const QString& name, const QString& longName, bool longFollows);
    QString TypedLongName() const; // the long name box's text
    bool LongNameFollows() const { return longFollows_; }

    // The key filter of the name box: a dropped character becomes the null character.
    void FilterNameKey(QChar& key);

  private:
    // True for the twenty characters that may not stand in a season name.
    static bool IsDroppedNameChar(QChar c);

    // The controls besides the name dialog's own, by their object names.
    QLabel* LongNameLabel = nullptr;
    QLineEdit* LongNameEdit = nullptr;
    // Never shown: the text of the note under the name box on the characters it left out, "%1"
    // standing for them.
    QLabel* LeftOutNote = nullptr;

    // A key press in the name box of a dropped character is taken (and said) before the box
    // sees it.
    bool DropNameKey(QEvent& event);
    void RemoveDroppedChars(); // for text that arrives other than by a key press (pasting)
    void SayLeftOut(const QString& characters); // a short note under the name box
    void FollowName();        // the long name box shows the name while it follows it
    void TakeTypedLongName(); // a long name typed by the user stops following
    bool longFollows_ = true;
};
