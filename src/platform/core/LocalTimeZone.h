#pragma once
#include <QtGlobal>

class QDateTime;

// Local times are converted by the C library, which looks at /etc/localtime again (a file
// status call) for every conversion while TZ is unset: on a list of thousands of
// timestamps that is most of the time spent reading them. Called first thing in main,
// before any thread starts, it names the system's zone file in TZ once, so the zone is read
// once per process; conversions stay those of the system's zone. A TZ already set (even
// empty, which means UTC) is kept.
void pinLocalTimeZone();

// The local time `msecsOfDay` (0 to 86,399,999) into day `daysSinceEpoch` (days from
// 1970-01-01), the very value QDateTime(QDate, QTime) makes of that date and time in local
// time, without its search of the zone for every value (mktime, a few conversions each).
//
// Each thread keeps, per calendar day met, the zone's offset from UTC when it holds all day
// and 25 hours either side (looked at every 3 hours, so the larger jumps of history are
// seen too), and builds such a day's times from their instant. A day near a change of
// offset (a daylight-saving start or end, its skipped or repeated hour), one whose offset
// changes and back within three hours, a value that does not come back as the same date
// and time, and a change of TZ in the environment (the kept offsets are then forgotten)
// take QDateTime's own way, so every result is the same as before.
QDateTime localDateTime(qint64 daysSinceEpoch, int msecsOfDay);
