#include "platform/core/LocalTimeZone.h"

#include <QByteArray>

#include <ctime>

void pinLocalTimeZone() {
    if (qEnvironmentVariableIsSet("TZ")) return;
    // The file the C library reads when TZ is unset; the leading colon marks a file name.
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    tzset();
}
