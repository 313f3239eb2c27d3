/*
 * Lets the user turn a season into a dated calendar and copy it, save it as text or save it as a
 * picture. SetSeason hands over the names and tracks, and the controls supply the start, time
 * zone, interval, laps rule and format. Nothing built is kept: the preview and each of the three
 * actions read the controls and build the calendar anew through ChosenCalendar. An unknown time
 * zone yields no calendar, which disables the action buttons and puts the error text into the
 * preview.
 */
#include "ui/calendarexportdialog.h"

#include "platform/textfile.h"
#include "ui/calendarpicture.h"
#include "ui/errorreport.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/windowstyle.h"
#include "zones/qtzonerules.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// What the format list shows for each format, in the order of CalendarFormats().
const char* const kFormatNames[] = {"Text (forum)", "BBCode",    "Markdown",
                                    "CSV",          "iCalendar", "HTML"};

// The coming Sunday at 19:00: a league's usual evening.
QDateTime NextSundayEvening() {
    // The search starts tomorrow, so today is never offered: opened on a Sunday it gives the
    // Sunday seven days later, opened on a Saturday the next day.
    QDate day = QDate::currentDate().addDays(1);
    while (day.dayOfWeek() != Qt::Sunday) {
        day = day.addDays(1);
    }
    return QDateTime(day, QTime(19, 0));
}

// The calendar as the preview shows it: a page's pictures would fill it with letters.
Calendar WithoutPictures(Calendar calendar) {
    // The parameter is a copy, so clearing the pictures here leaves the caller's calendar as it
    // was.
    for (CalendarRound& round : calendar.Rounds) {
        round.Track.PicturePng.clear();
    }
    return calendar;
}

} // namespace

CalendarExportDialog::CalendarExportDialog(QWidget* parent) : QDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "CalendarExportDialog",
                QStringLiteral(u"Kalender exportieren"), 640, 520);

    FirstRoundLabel = Control<QLabel>(this, "FirstRoundLabel", QRect(12, 14, 170, 19),
                                      QStringLiteral(u"&Erstes Rennen:"));
    FirstRoundEdit = Control<QDateTimeEdit>(this, "FirstRoundEdit", QRect(190, 10, 170, 25));
    FirstRoundEdit->setDisplayFormat(QStringLiteral(u"yyyy-MM-dd HH:mm"));
    FirstRoundEdit->setCalendarPopup(true);
    FirstRoundEdit->setDateTime(NextSundayEvening());
    FirstRoundLabel->setBuddy(FirstRoundEdit);

    ZoneLabel =
        Control<QLabel>(this, "ZoneLabel", QRect(12, 46, 170, 19), QStringLiteral(u"&Zeitzone:"));
    ZoneList = Control<QComboBox>(this, "ZoneList", QRect(190, 42, 270, 25));
    ZoneList->setEditable(true);
    // The zone can be typed freely, and NoInsert keeps a typed text from becoming a line of the
    // list when Enter is pressed.
    ZoneList->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& zone : KnownZoneNames()) {
        ZoneList->addItem(QString::fromStdString(zone));
    }
    // In an editable box this sets the text itself, so the system's zone is shown even when the
    // list does not contain it.
    ZoneList->setCurrentText(QString::fromStdString(SystemZoneName()));
    ZoneLabel->setBuddy(ZoneList);

    EveryLabel = Control<QLabel>(this, "EveryLabel", QRect(12, 78, 170, 19),
                                 QStringLiteral(u"&Alle ... Tage:"));
    EveryField = Control<QSpinBox>(this, "EveryField", QRect(190, 74, 80, 25));
    EveryField->setRange(1, 365);
    EveryField->setValue(7);
    EveryLabel->setBuddy(EveryField);

    LapsBox =
        Control<QGroupBox>(this, "LapsBox", QRect(12, 108, 616, 80), QStringLiteral(u"Runden"));
    // The three radio buttons share the group box as parent, which makes them exclude one another;
    // their positions count from the box's corner, not the dialog's.
    TrackLapsButton = Control<QRadioButton>(LapsBox, "TrackLapsButton", QRect(10, 22, 300, 22),
                                            QStringLiteral(u"Runden der S&trecke"));
    TrackLapsButton->setChecked(true);
    NoLapsButton = Control<QRadioButton>(LapsBox, "NoLapsButton", QRect(330, 22, 270, 22),
                                         QStringLiteral(u"&Keine Runden"));
    DistanceButton = Control<QRadioButton>(LapsBox, "DistanceButton", QRect(10, 50, 300, 22),
                                           QStringLiteral(u"Runden für eine &Distanz (km):"));
    DistanceField = Control<QDoubleSpinBox>(LapsBox, "DistanceField", QRect(330, 48, 100, 25));
    DistanceField->setRange(1, 10000);
    DistanceField->setDecimals(1);
    DistanceField->setValue(100);

    FormatLabel =
        Control<QLabel>(this, "FormatLabel", QRect(12, 202, 170, 19), QStringLiteral(u"&Format:"));
    FormatList = Control<QComboBox>(this, "FormatList", QRect(190, 198, 200, 25));
    // A line's position is later used as the index into CalendarFormats(), so both orders must
    // stay the same and the list must not be sorted.
    for (const char* name : kFormatNames) {
        FormatList->addItem(QLatin1String(name));
    }
    FormatLabel->setBuddy(FormatList);

    Preview = Control<QPlainTextEdit>(this, "Preview", QRect(12, 232, 616, 240));
    Preview->setReadOnly(true);
    Preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    Preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    CopyButton = Control<QPushButton>(this, "CopyButton", QRect(12, 484, 130, 25),
                                      QStringLiteral(u"K&opieren"));
    SaveButton = Control<QPushButton>(this, "SaveButton", QRect(150, 484, 150, 25),
                                      QStringLiteral(u"&Speichern unter..."));
    PictureButton = Control<QPushButton>(this, "PictureButton", QRect(308, 484, 180, 25),
                                         QStringLiteral(u"Als &Bild speichern..."));
    CloseButton = Control<QPushButton>(this, "CloseButton", QRect(498, 484, 130, 25),
                                       QStringLiteral(u"Schließen"));

    // The signals are connected only after all controls exist and have their starting values.
    // Connected earlier, setting a value would call ShowPreview, which uses buttons and fields
    // created further down. The constructor itself writes no preview; that waits for SetSeason or
    // the first change.
    ConnectGuarded(FirstRoundEdit, &QDateTimeEdit::dateTimeChanged, this,
                   &CalendarExportDialog::ShowPreview);
    ConnectGuarded(ZoneList, &QComboBox::currentTextChanged, this,
                   &CalendarExportDialog::ShowPreview);
    ConnectGuarded(EveryField, &QSpinBox::valueChanged, this, &CalendarExportDialog::ShowPreview);
    // Switching the laps rule toggles two buttons, the one left and the one chosen, so the preview
    // is rebuilt twice.
    for (QRadioButton* button : {TrackLapsButton, DistanceButton, NoLapsButton}) {
        ConnectGuarded(button, &QRadioButton::toggled, this, &CalendarExportDialog::ShowPreview);
    }
    ConnectGuarded(DistanceField, &QDoubleSpinBox::valueChanged, this,
                   &CalendarExportDialog::ShowPreview);
    ConnectGuarded(FormatList, &QComboBox::currentIndexChanged, this,
                   &CalendarExportDialog::ShowPreview);
    ConnectGuarded(CopyButton, &QPushButton::clicked, this, &CalendarExportDialog::CopyCalendar);
    ConnectGuarded(SaveButton, &QPushButton::clicked, this, &CalendarExportDialog::SaveCalendar);
    ConnectGuarded(PictureButton, &QPushButton::clicked, this, &CalendarExportDialog::SavePicture);
    ConnectGuarded(CloseButton, &QPushButton::clicked, this, &CalendarExportDialog::accept);
}

void CalendarExportDialog::SetSeason(std::string seasonName, std::string modName,
                                     std::vector<CalendarTrack> tracks) {
    seasonName_ = std::move(seasonName);
    modName_ = std::move(modName);
    tracks_ = std::move(tracks);
    // No control changes here, so no signal would bring the preview up to date with the new
    // season.
    ShowPreview();
}

CalendarOptions CalendarExportDialog::ChosenOptions() const {
    CalendarOptions options;
    const QDateTime first = FirstRoundEdit->dateTime();
    // Only the figures of the date and the clock are passed on. The chosen zone comes in
    // separately in ChosenCalendar, so 19:00 means 19:00 there and not on this computer's clock.
    options.First = {first.date().year(), first.date().month(), first.date().day(),
                     first.time().hour(), first.time().minute()};
    options.EveryDays = EveryField->value();
    // The track's own laps are the fallback when neither of the other buttons is checked. The
    // distance below is filled in under each rule, but the field can be edited only under the
    // distance rule.
    options.Laps = DistanceButton->isChecked() ? LapsRule::Distance
                   : NoLapsButton->isChecked() ? LapsRule::None
                                               : LapsRule::TrackLaps;
    options.DistanceKm = DistanceField->value();
    return options;
}

// Only an unknown zone becomes an empty result, as happens while a name is still being typed;
// other exceptions go on to the caller. The zone rules belong to this call and live until the
// calendar is built.
std::optional<Calendar> CalendarExportDialog::ChosenCalendar() const {
    try {
        const std::unique_ptr<ZoneRules> zone = ZoneNamed(ZoneList->currentText().toStdString());
        return BuildCalendar(seasonName_, modName_, tracks_, ChosenOptions(), *zone);
    } catch (const UnknownZoneError&) {
        return std::nullopt;
    }
}

CalendarFormat CalendarExportDialog::ChosenFormat() const {
    const int line = FormatList->currentIndex();
    // A combo box without a current line reports -1, which is taken as the first format. at()
    // throws if the list ever has more lines than there are formats.
    return CalendarFormats().at(std::size_t(line < 0 ? 0 : line));
}

void CalendarExportDialog::ShowPreview() {
    DistanceField->setEnabled(DistanceButton->isChecked());
    const std::optional<Calendar> calendar = ChosenCalendar();
    // The buttons follow the zone text: half a name disables them, and completing it enables them
    // again, as each change of the text comes through here.
    for (QPushButton* button : {CopyButton, SaveButton, PictureButton}) {
        button->setEnabled(calendar.has_value());
    }
    if (!calendar) {
        // The exception object is made only for its message and is not thrown, so the wording is
        // the one the error itself carries.
        Preview->setPlainText(
            QString::fromUtf8(UnknownZoneError(ZoneList->currentText().toStdString()).what()));
        return;
    }
    // Pictures are left out here only; copying and saving write the full calendar, so their text
    // can be longer than the preview.
    Preview->setPlainText(QString::fromStdString(WriteCalendar(
        WithoutPictures(*calendar), ChosenFormat(), QDateTime::currentSecsSinceEpoch())));
}

void CalendarExportDialog::CopyCalendar() {
    // Built from the controls again and not taken from the preview, whose text lacks the pictures.
    const std::optional<Calendar> calendar = ChosenCalendar();
    if (!calendar) {
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(
        WriteCalendar(*calendar, ChosenFormat(), QDateTime::currentSecsSinceEpoch())));
}

void CalendarExportDialog::SaveCalendar() {
    const std::optional<Calendar> calendar = ChosenCalendar();
    if (!calendar) {
        return;
    }
    // The format is read once, before the file prompt, so the extension offered and the content
    // written belong to the same format.
    const CalendarFormat format = ChosenFormat();
    // The length is passed along with the characters, so the extension need not end in a zero
    // byte.
    const QString extension =
        QLatin1String(FormatExtension(format).data(), qsizetype(FormatExtension(format).size()));
    const std::optional<QString> path =
        Prompts().SaveFile({FormatList->currentText(), "*" + extension,
                            QString::fromStdString(seasonName_) + extension});
    // Without a path from the prompt nothing is written.
    if (!path) {
        return;
    }
    // The calendar was built before the prompt, but the time passed to the writer is taken now,
    // after the user has answered.
    WriteFileAtomic(AnsiFromQString(*path),
                    WriteCalendar(*calendar, format, QDateTime::currentSecsSinceEpoch()));
}

// Follows the same path as SaveCalendar, but the format list plays no part: the file is offered as
// PNG whatever is chosen there, and no current time goes into the picture call.
void CalendarExportDialog::SavePicture() {
    const std::optional<Calendar> calendar = ChosenCalendar();
    if (!calendar) {
        return;
    }
    const std::optional<QString> path =
        Prompts().SaveFile({QStringLiteral(u"PNG"), QStringLiteral(u"*.png"),
                            QString::fromStdString(seasonName_) + QStringLiteral(u".png")});
    if (!path) {
        return;
    }
    WriteFileAtomic(AnsiFromQString(*path), CalendarPicturePng(*calendar));
}
