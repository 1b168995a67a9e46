// The program's style: Fusion's own menu bar overflow icon at every size, read without Qt's image format plugins.
#include "windows/ProgramStyle.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Reports whether any Qt image format plugin is mapped into this process, by searching the
// kernel's list of its mapped files for a path containing "/imageformats/".
bool imageFormatPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}
} // namespace

TEST(ProgramStyle, ReadsTheOverflowIconWithoutLoadingImageFormatPlugins)
{
    // The check reads the whole process's mappings, so a plugin loaded by an earlier test would
    // fail the last expectation for a reason outside this test.
    if (imageFormatPluginLoaded())
        GTEST_SKIP() << "an earlier test of this process loaded them";
    const ProgramStyle style;
    const QWidget window;
    const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &window);
    EXPECT_FALSE(icon.isNull());
    EXPECT_FALSE(imageFormatPluginLoaded());
}

TEST(ProgramStyle, OverflowIconIsFusionsAtEverySizeInBothDirections)
{
    const ProgramStyle ours;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // The window's layout direction is passed to standardIcon, so the match with Fusion is checked
    // separately for each direction.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QWidget window;
        window.setLayoutDirection(direction);
        const QIcon ourIcon = ours.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &window);
        const QIcon fusionIcon = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &window);
        ASSERT_FALSE(fusionIcon.isNull());
        EXPECT_EQ(ourIcon.availableSizes(), fusionIcon.availableSizes());
        // Pixels are compared at each of these sides, so whatever scaling the icon does to reach a
        // side must also match Fusion's.
        for (const int side : {8, 12, 16, 20, 24, 32, 48}) {
            SCOPED_TRACE(side);
            EXPECT_EQ(ourIcon.pixmap(side).toImage(), fusionIcon.pixmap(side).toImage());
        }
    }
}
