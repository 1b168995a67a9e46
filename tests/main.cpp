// Runs the unit and widget tests inside one QApplication on the offscreen platform, in English unless
// ALARM_TEST_LANGUAGE names one of the program's languages.
#include "platform/Translations.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef ALARM_PROGRAM_PATH // the sound tests alone do not run the program
    if (qEnvironmentVariableIsEmpty("ALARM_PROGRAM"))
        qputenv("ALARM_PROGRAM", ALARM_PROGRAM_PATH);
#endif
    if (qEnvironmentVariableIsEmpty("ALARM_DATA"))
        qputenv("ALARM_DATA", ALARM_DATA_DIR);
    const QByteArray language = qgetenv("ALARM_TEST_LANGUAGE");
    qputenv("LANGUAGE", language.isEmpty() ? QByteArray("en") : language);
    QApplication app(argc, argv);
    if (useUserLanguage(app).isEmpty() != language.isEmpty()) {
        std::fprintf(stderr, "No translation for ALARM_TEST_LANGUAGE=%s\n", language.constData());
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
