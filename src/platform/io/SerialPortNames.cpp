/*
 * Resolves a port name to its device. The settings file is loaded anew on each lookup, so an
 * edited mapping takes effect at the next one, and the name is trimmed first.
 */
#include "platform/io/SerialPortNames.h"

#include "platform/io/IniFile.h"

#include <QStandardPaths>

QString serialPortSettingsFile() {
    const QString named = qEnvironmentVariable("ZORVE_PORTAS_SERIAIS");
    if (!named.isEmpty()) return named;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zorve/portas-seriais.ini");
}

QString serialDevice(const QString& portName) {
    IniFile settings;
    settings.load(serialPortSettingsFile());
    return settings.value(QStringLiteral("Portas"), portName.trimmed(), portName.trimmed());
}
