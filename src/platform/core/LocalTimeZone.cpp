#include "platform/core/LocalTimeZone.h"

#include <QByteArray>
#include <QDateTime>

#include <cstring>
#include <ctime>
#include <memory>

extern char** environ;

void pinLocalTimeZone() {
    if (qEnvironmentVariableIsSet("TZ")) return;
    // The file the C library reads when TZ is unset; the leading colon marks a file name.
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    tzset();
}

namespace {

constexpr qint64 kJulianDayOfEpoch = 2440588;  // 1970-01-01
constexpr qint64 kMSecsPerDay = 86400000;
constexpr int kSecsPerHour = 3600;

// What TZ was when the offsets were kept, and where the environment held it: a call to
// setenv, putenv or unsetenv moves the array, its end, its last entry or TZ's own entry, so
// comparing these pointers tells whether TZ may have changed without searching for it.
struct Environment {
    char** entries = nullptr;
    size_t count = 0;
    const char* last = nullptr;
    const char* tzEntry = nullptr;
    size_t tzIndex = 0;

    static Environment now() {
        Environment e;
        e.entries = environ;
        if (!e.entries) return e;
        for (; e.entries[e.count]; ++e.count)
            if (std::strncmp(e.entries[e.count], "TZ=", 3) == 0) {
                e.tzEntry = e.entries[e.count];
                e.tzIndex = e.count;
            }
        e.last = e.count ? e.entries[e.count - 1] : nullptr;
        return e;
    }
    bool unchanged() const {
        return environ == entries && entries && entries[count] == nullptr &&
               (count == 0 || entries[count - 1] == last) && (!tzEntry || entries[tzIndex] == tzEntry);
    }
    QByteArray tz() const { return tzEntry ? QByteArray(tzEntry + 3) : QByteArray(); }
};

// One calendar day's offset, by day number modulo the table's size; `clean` when the
// offset holds through the day and around it.
struct DayOffset {
    qint32 day;
    qint32 offsetSeconds;
    quint32 generation;  // 0: never filled
    bool clean;
};

class DayOffsets {
public:
    // The kept offset of `day`, or nothing when QDateTime's own way must be taken.
    bool cleanOffset(qint64 day, int* offsetSeconds) {
        if (!environment_.unchanged()) refreshEnvironment();
        DayOffset& slot = slots_[static_cast<size_t>(day) & (kSlots - 1)];
        if (slot.generation != generation_ || slot.day != day) slot = measure(day);
        *offsetSeconds = slot.offsetSeconds;
        return slot.clean;
    }

private:
    static constexpr size_t kSlots = 16384;  // about 45 years of days before two share a slot

    void refreshEnvironment() {
        const Environment now = Environment::now();
        const bool wasSet = environment_.entries != nullptr;
        const QByteArray tz = now.tz();
        if (!wasSet || tz != tz_ || (now.tzEntry == nullptr) != (environment_.tzEntry == nullptr)) {
            ++generation_;  // forgets every kept day
            tzset();
        }
        environment_ = now;
        tz_ = tz;
    }

    static bool offsetAt(time_t instant, long* offset) {
        tm parts;
        if (!localtime_r(&instant, &parts)) return false;
        *offset = parts.tm_gmtoff;
        return true;
    }

    DayOffset measure(qint64 day) const {
        DayOffset result{static_cast<qint32>(day), 0, generation_, false};
        if (day < -3000000 || day > 3000000) return result;  // about 6,200 BC to 10,100 AD
        const time_t localStart = static_cast<time_t>(day) * 86400;
        long offset = 0, other = 0;
        // The offset at the day's start: the one in force at the start read as UTC, then at
        // the instant that gives.
        if (!offsetAt(localStart, &offset) || !offsetAt(localStart - offset, &offset)) return result;
        const time_t from = localStart - offset - 25 * kSecsPerHour;
        const time_t to = localStart - offset + (24 + 25) * kSecsPerHour;
        for (time_t t = from; t <= to; t += 3 * kSecsPerHour)
            if (!offsetAt(t, &other) || other != offset) return result;
        result.offsetSeconds = static_cast<qint32>(offset);
        result.clean = true;
        return result;
    }

    Environment environment_;
    QByteArray tz_;
    quint32 generation_ = 1;
    std::unique_ptr<DayOffset[]> slots_ = std::make_unique<DayOffset[]>(kSlots);  // zeroed: generation 0
};

}  // namespace

QDateTime localDateTime(qint64 daysSinceEpoch, int msecsOfDay) {
    const QDate date = QDate::fromJulianDay(daysSinceEpoch + kJulianDayOfEpoch);
    const QTime time = QTime::fromMSecsSinceStartOfDay(msecsOfDay);
    thread_local DayOffsets offsets;
    int offsetSeconds = 0;
    if (date.isValid() && time.isValid() && offsets.cleanOffset(daysSinceEpoch, &offsetSeconds)) {
        const qint64 local = daysSinceEpoch * kMSecsPerDay + msecsOfDay;
        QDateTime made = QDateTime::fromMSecsSinceEpoch(local - qint64(offsetSeconds) * 1000, Qt::LocalTime);
        if (made.date() == date && made.time() == time) return made;
    }
    return QDateTime(date, time);
}
