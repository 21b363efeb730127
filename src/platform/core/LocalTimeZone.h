#pragma once

// Local times are converted by the C library, which looks at /etc/localtime again (a file
// status call) for every conversion while TZ is unset: on a list of thousands of
// timestamps that is most of the time spent reading them. Called first thing in main,
// before any thread starts, it names the system's zone file in TZ once, so the zone is read
// once per process; conversions stay those of the system's zone. A TZ already set (even
// empty, which means UTC) is kept.
void pinLocalTimeZone();
