#pragma once
#include <QString>

// A station names its serial ports as the suite does ("COM1"); the local settings file says
// which device each name stands for, in its section [Portas] ("COM1=/dev/ttyUSB0"). The
// file is the one ZORVE_PORTAS_SERIAIS names, else "zorve/portas-seriais.ini" in the user's
// configuration folder. Label printer ports read the same file.
QString serialPortSettingsFile();
// The device of a port name; a name the file does not list is taken as a device path.
QString serialDevice(const QString& portName);
