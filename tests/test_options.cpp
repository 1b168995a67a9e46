// options.dat: the program's own choices beside alarm.dat, written and read back, and a value that is not one of
// them read as its default.

#include "core/ProgramOptions.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionsFile, EveryChoiceIsReadBackAsWritten)
{
    ProgramDir dir;
    const QString path = optionsPath(dir.path());
    for (const int volume : kAlarmVolumeSteps)
        for (const bool gentle : {false, true})
            for (const bool ringEvenWhenMuted : {false, true}) {
                const ProgramOptions written{ringEvenWhenMuted, volume, gentle};
                QString error;
                ASSERT_TRUE(OptionsFile::write(path, written, &error)) << qPrintable(error);
                EXPECT_EQ(OptionsFile::read(path, &error), written) << volume << gentle << ringEvenWhenMuted;
                EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
            }
}

// Each broken line gives its option the default, and leaves the others as the file has them.
TEST(OptionsFile, ABrokenValueReadsAsTheDefault)
{
    const struct {
        QByteArray line;
        ProgramOptions expected;
    } cases[] = {
        {"alarmVolume=60", {false, 100, true}},
        {"alarmVolume=", {false, 100, true}},
        {"alarmVolume=050", {false, 100, true}},
        {"alarmVolume=50 ", {false, 100, true}},
        {"alarmVolume=-25", {false, 100, true}},
        {"alarmVolume=99999999999999999999", {false, 100, true}},
        {"gentleStart=yes", {false, 50, false}},
        {"gentleStart=ON", {false, 50, false}},
        {"gentleStart", {false, 50, true}},
        {"ringEvenWhenMuted=1", {true, 50, true}},
        {"=on", {false, 50, true}},
        {"somethingElse=on", {false, 50, true}},
    };
    ProgramDir dir;
    const QString path = optionsPath(dir.path());
    for (const auto &broken : cases) {
        // The broken line last, so that it is the one read for its name.
        dir.writeFields("options.dat", {"ringEvenWhenMuted=off", "alarmVolume=50", "gentleStart=on", broken.line});
        QString error;
        EXPECT_EQ(OptionsFile::read(path, &error), broken.expected) << broken.line.constData();
        EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
    }
    dir.write("options.dat", QByteArray(100000, 'x'));
    QString error;
    EXPECT_EQ(OptionsFile::read(path, &error), ProgramOptions{}) << "a file too large to be options";
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
