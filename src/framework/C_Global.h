#pragma once
#include <QDateTime>

// Small database services every window calls, each on a query of its own on "Data_Base".

// The server's current date and time.
QDateTime DataServidor();
