#pragma once

#include "season/calendar.h"
#include "season/calendarformats.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The calendar export of step 3: the season's rounds on dates, previewed as they are chosen,
// copied, saved in a format or saved as a picture.
class CalendarExportDialog : public QDialog {
    Q_OBJECT
  public:
    explicit CalendarExportDialog(QWidget* parent);

    // The rounds to lay out (texts UTF-8) and the season's names; the next showing starts with
    // them. The zone list starts at the system's zone.
    void SetSeason(std::string seasonName, std::string modName, std::vector<CalendarTrack> tracks);

    // The options as the controls give them, and the calendar they lay out; nothing (and the
    // reason in the preview) when the zone is not known.
    std::optional<Calendar> ChosenCalendar() const;

    // Handlers.
    void ShowPreview();
    void CopyCalendar();
    void SaveCalendar();
    void SavePicture();

  private:
    // The controls, by their object names.
    QLabel* FirstRoundLabel = nullptr;
    QDateTimeEdit* FirstRoundEdit = nullptr;
    QLabel* ZoneLabel = nullptr;
    QComboBox* ZoneList = nullptr; // editable: a zone may be typed
    QLabel* EveryLabel = nullptr;
    QSpinBox* EveryField = nullptr; // days
    QGroupBox* LapsBox = nullptr;
    QRadioButton* TrackLapsButton = nullptr;
    QRadioButton* DistanceButton = nullptr;
    QDoubleSpinBox* DistanceField = nullptr; // km
    QRadioButton* NoLapsButton = nullptr;
    QLabel* FormatLabel = nullptr;
    QComboBox* FormatList = nullptr; // in the order of CalendarFormats()
    QPlainTextEdit* Preview = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* PictureButton = nullptr;
    QPushButton* CloseButton = nullptr;

    CalendarOptions ChosenOptions() const;
    CalendarFormat ChosenFormat() const;
    std::string seasonName_;
    std::string modName_;
    std::vector<CalendarTrack> tracks_;
};
