// Runs GoogleTest inside a headless Qt application, so tests can draw text and create windows
// without a display.
#include <gtest/gtest.h>

#include <QApplication>

#include "win/messaging/ProgramLocale.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    win::KeepProgramLocale();  // as the program does once its application object exists
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
