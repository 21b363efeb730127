// GoogleTest main for every test executable: an offscreen QApplication lives for the
// whole run, as the host's application object does.
#include "support/ScriptedDialogs.h"
#include "platform/core/LocalTimeZone.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    pinLocalTimeZone();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    UnscriptedDialogs noBoxes;
    Dialogs::setBackend(&noBoxes);
    return RUN_ALL_TESTS();
}
