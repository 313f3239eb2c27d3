#include "zones/qtzonerules.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace {

class QtZoneRules : public ZoneRules {
  public:
    QtZoneRules(std::string name, const QTimeZone& zone) : name_(std::move(name)), zone_(zone) {}

    std::string Name() const override { return name_; }

    std::int64_t UtcSeconds(const LocalTime& local) const override {
        const QDate date(local.Year, local.Month, local.Day);
        const QTime time(local.Hour, local.Minute);
        const QDateTime wall(date, time, QTimeZone::utc());
        // The offsets in force a day before and a day after: a wall-clock time is one of the
        // two moments they give (the earlier when both show it). A time that neither shows is
        // skipped by the clocks going forward and is read with the offset before the change.
        const qint64 before = wall.toSecsSinceEpoch() - zone_.offsetFromUtc(wall.addDays(-1));
        const qint64 after = wall.toSecsSinceEpoch() - zone_.offsetFromUtc(wall.addDays(1));
        for (const qint64 moment : {std::min(before, after), std::max(before, after)}) {
            const QDateTime shown = QDateTime::fromSecsSinceEpoch(moment, zone_);
            if (shown.date() == date && shown.time() == time) {
                return moment;
            }
        }
        return before;
    }

  private:
    std::string name_;
    QTimeZone zone_;
};

} // namespace

std::unique_ptr<ZoneRules> ZoneNamed(const std::string& name) {
    const QByteArray id = QByteArray::fromStdString(name);
    // QtCore takes any word for a zone of its own rules ("Berlin" as a zone at UTC), so only the
    // names it lists are taken, and the system's own zone (often "Etc/UTC", which it does not
    // list).
    const bool known = QTimeZone::isTimeZoneIdAvailable(id) || id == QTimeZone::systemTimeZoneId();
    const QTimeZone zone(id);
    if (name.empty() || !known || !zone.isValid()) {
        throw UnknownZoneError(name);
    }
    return std::make_unique<QtZoneRules>(name, zone);
}

std::string SystemZoneName() {
    return QTimeZone::systemTimeZoneId().toStdString();
}

std::vector<std::string> KnownZoneNames() {
    std::vector<std::string> names;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        names.push_back(id.toStdString());
    }
    return names;
}
