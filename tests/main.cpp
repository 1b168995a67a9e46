// Runs the unit and widget tests inside one QApplication on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ALARM_PROGRAM"))
        qputenv("ALARM_PROGRAM", ALARM_PROGRAM_PATH);
    if (qEnvironmentVariableIsEmpty("ALARM_DATA"))
        qputenv("ALARM_DATA", ALARM_DATA_DIR);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
