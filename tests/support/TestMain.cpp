// Shared main for every test executable: a QApplication on whatever platform
// the environment names (offscreen for unit tests, xcb for x11 tests), then
// GoogleTest.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setApplicationName("veltrana-tests");
    return RUN_ALL_TESTS();
}
