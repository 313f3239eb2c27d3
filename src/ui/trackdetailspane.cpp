/*
 * Shows one track's picture and a column of captioned facts in a group box. The constructor builds
 * a label pair for each fact from a table and ends in the empty state; from then on ShowTrack is
 * the entry point, refilling the picture and the values for a track or blanking them for null.
 * Values pass through ShowValue, which shortens long texts in the middle, and the picture through
 * ShowPicture, which swaps between the image and a placeholder label. Escape is turned into a
 * signal, so hiding the pane is left to whoever listens.
 */
#include "ui/trackdetailspane.h"

#include "rfactor/tracklength.h"
#include "rfactor/tracklines.h"
#include "ui/elidedtext.h"
#include "ui/qtext.h"
#include "ui/windowstyle.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

namespace {

// The picture's place: the stock pictures are 612 x 294, shown at half their size.
const QRect kPicturePlace(8, 22, 284, 137);
// The picture ends at 22 + 137 = 159, so the facts start 7 below it. Row n has its top at 166 + 15
// * n; the eleventh (n = 10) runs from 316 to 331.
constexpr int kFirstFactTop = 166;
constexpr int kFactHeight = 15;
constexpr int kCaptionWidth = 96;

struct FactDesign {
    const char* Caption; // object names of the caption and of the value
    const char* Value;
    const char16_t* Text; // the design's German caption
};
// The order must match the Fact values, because the constructor uses the same index for this
// table, Captions and Values. A row out of place would put a caption beside another fact's value.
const FactDesign kFacts[TrackDetailsPane::FactCount] = {
    {"TrackNameLabel", "TrackNameValue", u"Strecke:"},
    {"GrandPrixNameLabel", "GrandPrixNameValue", u"Grand Prix:"},
    {"LocationLabel", "LocationValue", u"Ort:"},
    {"LengthLabel", "LengthValue", u"Länge:"},
    {"TrackTypeLabel", "TrackTypeValue", u"Art:"},
    {"RaceLapsLabel", "RaceLapsValue", u"Rennrunden:"},
    {"RaceDateLabel", "RaceDateValue", u"Renndatum:"},
    {"QualifyLaptimeLabel", "QualifyLaptimeValue", u"Qualifikation:"},
    {"RaceLaptimeLabel", "RaceLaptimeValue", u"Rennrunde:"},
    {"SceneLabel", "SceneValue", u"Szene:"},
    {"FolderLabel", "FolderValue", u"Ordner:"},
};

} // namespace

TrackDetailsPane::TrackDetailsPane(QWidget* parent)
    : QGroupBox(QStringLiteral(u"Streckendetails"), parent) {
    setObjectName(QStringLiteral(u"TrackDetails"));
    Picture = Control<QLabel>(this, "TrackPicture", kPicturePlace);
    Picture->setAlignment(Qt::AlignCenter);
    // Lies on the same rectangle as Picture; ShowPicture hides it when there is an image to see.
    NoPictureLabel =
        Control<QLabel>(this, "NoPictureLabel", kPicturePlace, QStringLiteral(u"kein Bild"));
    NoPictureLabel->setAlignment(Qt::AlignCenter);
    NoPictureLabel->setFont(DesignFont(13));
    NoPictureLabel->setEnabled(false); // drawn grey

    for (int fact = 0; fact < FactCount; ++fact) {
        const int top = kFirstFactTop + fact * kFactHeight;
        Captions[fact] =
            Control<QLabel>(this, kFacts[fact].Caption, QRect(8, top, kCaptionWidth, kFactHeight),
                            QString::fromUtf16(kFacts[fact].Text));
        // Starts at 8 + 96 = 104, right after the caption, and ends at Width - 8, which leaves the
        // same margin of 8 on both sides.
        Values[fact] =
            Control<QLabel>(this, kFacts[fact].Value,
                            QRect(8 + kCaptionWidth, top, Width - 16 - kCaptionWidth, kFactHeight));
        for (QLabel* label : {Captions[fact], Values[fact]}) {
            label->setFont(DesignFont(11));
        }
        Values[fact]->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                              Qt::TextSelectableByKeyboard);
        // Focus by click only keeps these values out of the Tab chain. It is set after the
        // interaction flags because QLabel changes its focus policy when those are set.
        Values[fact]->setFocusPolicy(Qt::ClickFocus);
    }
    // Tab reaches the two values that tell versions apart, to be read or copied.
    Values[SceneFact]->setFocusPolicy(Qt::StrongFocus);
    Values[FolderFact]->setFocusPolicy(Qt::StrongFocus);
    // Comes last because it writes to the labels created above.
    ShowTrack(nullptr, TrackDetailTexts());
}

// Chains before, scene, folder, after. Each call places its second widget behind its first, so the
// calls must run from front to back; all four widgets have to be in the same window.
void TrackDetailsPane::PutInTabOrder(QWidget* before, QWidget* after) const {
    QWidget* const scene = Values[SceneFact];
    QWidget* const folder = Values[FolderFact];
    setTabOrder(before, scene);
    setTabOrder(scene, folder);
    setTabOrder(folder, after);
}

// Shortening in the middle keeps both ends of a long text readable, such as the start of a folder
// path and its last part.
void TrackDetailsPane::ShowValue(Fact fact, std::string_view text) {
    ShowElided(*Values[fact], QStringFromAnsi(text), Qt::ElideMiddle);
}

void TrackDetailsPane::ShowPicture(const TgaImage* picture) {
    // An image without width or height is treated like a missing one, as there is nothing to
    // scale.
    if (picture == nullptr || picture->Width == 0 || picture->Height == 0) {
        Picture->clear();
        NoPictureLabel->show();
        return;
    }
    NoPictureLabel->hide();
    // The QImage uses the bytes of Rgba in place, four per pixel, so the picture must stay alive
    // while it is read. A row of 612 pixels takes 2448 bytes.
    const QImage image(picture->Rgba.data(), picture->Width, picture->Height,
                       qsizetype(picture->Width) * 4, QImage::Format_RGBA8888);
    // Scaled for the screen's pixels, so that it stays sharp at a scale of 2.
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 2 the target is 568 x 274 device pixels. Setting the ratio on the result
    // afterwards makes it take up 284 x 137 at most in the layout; without that it would be drawn
    // twice as large.
    QImage scaled = image.scaled(
        QSize(qRound(kPicturePlace.width() * ratio), qRound(kPicturePlace.height() * ratio)),
        Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    Picture->setPixmap(QPixmap::fromImage(scaled));
}

void TrackDetailsPane::ShowTrack(const Track* track, const TrackDetailTexts& texts) {
    // Only the pointer is kept, not a copy of the track.
    shown_ = track;
    if (track == nullptr) {
        ShowPicture(nullptr);
        for (int fact = 0; fact < FactCount; ++fact) {
            ShowValue(Fact(fact), std::string_view());
        }
        return;
    }
    // ShowPicture does not store the pointer, so what Picture() returns need only last until the
    // end of this statement.
    ShowPicture(pictures_.Picture(std::string(track->TrackFile())).get());
    const TrackFacts facts = track->Facts();
    const TrackLength length = ParseTrackLength(facts.Length);
    ShowValue(TrackNameFact, facts.TrackName);
    ShowValue(GrandPrixNameFact, facts.GrandPrixName);
    ShowValue(LocationFact, facts.Location);
    // A length that parses is shown in the common format, an empty one as the caller's text for
    // unknown, and anything else just as the track gives it. Each branch yields a std::string, a
    // temporary that lives until ShowValue has returned.
    ShowValue(LengthFact, length.Known           ? LengthText(length.Kilometres, length.Miles, 3)
                          : facts.Length.empty() ? std::string(texts.Unknown)
                                                 : std::string(facts.Length));
    ShowValue(TrackTypeFact, facts.TrackType);
    ShowValue(RaceLapsFact, facts.RaceLaps);
    ShowValue(RaceDateFact, facts.RaceDate);
    ShowValue(QualifyLaptimeFact, facts.QualifyLaptime);
    ShowValue(RaceLaptimeFact, facts.RaceLaptime);
    ShowValue(SceneFact, ShownScene(track->Scene()));
    std::string_view folder = track->Folder();
    // Drops one trailing backslash from the view only: "Tracks\Ring\" is shown as "Tracks\Ring".
    if (folder.ends_with('\\')) {
        folder.remove_suffix(1);
    }
    ShowValue(FolderFact, folder);
}

// A plain Escape stops here, since the event stays accepted and does not travel on to the parent.
// With a modifier held it is handled like the other keys.
void TrackDetailsPane::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit HideRequested();
        return;
    }
    QGroupBox::keyPressEvent(event);
}
