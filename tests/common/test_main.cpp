// Test entry point: screens run on Qt's offscreen platform, so a QApplication
// exists for every test; the program folder is the generated world of the build.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/core/paths.h"
#include "shell/screens/titlescreen.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
#ifdef TALVORA_PROGRAM_FOLDER
    tlv::SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    // The game's font families as the game maps them, so that screens drawn
    // in tests use the same faces as in play (and no symbol font stands in).
    tlv::InstallGameFonts();
#endif
    return RUN_ALL_TESTS();
}
