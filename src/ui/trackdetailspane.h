#pragma once

#include "app/language.h"
#include "rfactor/trackpicture.h"
#include "rfactor/tracks.h"

#include <QGroupBox>
#include <QString>

#include <array>

class QLabel;

// The selected track's picture and facts, beside the track list: the picture the game shows for
// it, what its track file tells, its scene and its folder (so that two versions of a circuit are
// told apart). Escape in the pane asks for it to be hidden.
class TrackDetailsPane : public QGroupBox {
    Q_OBJECT
  public:
    static constexpr int Width = 300; // beside the main window's 537 pixels

    explicit TrackDetailsPane(QWidget* parent);

    // The track's details; nullptr shows none. The picture is read and decoded here, once for
    // each of the last few tracks shown.
    void ShowTrack(const Track* track, const TrackDetailTexts& texts);
    const Track* ShownTrack() const { return shown_; }

    // Tab goes from before into the pane's values that Tab reaches, then on to after.
    void PutInTabOrder(QWidget* before, QWidget* after) const;

    // The facts in the order shown: a caption and its value each.
    enum Fact {
        TrackNameFact,
        GrandPrixNameFact,
        LocationFact,
        LengthFact,
        TrackTypeFact,
        RaceLapsFact,
        RaceDateFact,
        QualifyLaptimeFact,
        RaceLaptimeFact,
        SceneFact,
        FolderFact,
        FactCount
    };

  signals:
    void HideRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The controls, by their object names ("TrackPicture", "NoPictureLabel", "SceneLabel",
    // "SceneValue", ...).
    QLabel* Picture = nullptr;
    QLabel* NoPictureLabel = nullptr;
    std::array<QLabel*, FactCount> Captions{};
    std::array<QLabel*, FactCount> Values{};

    void ShowValue(Fact fact, std::string_view text);
    void ShowPicture(const TgaImage* picture);

    TrackPictureCache pictures_;
    const Track* shown_ = nullptr;
};
