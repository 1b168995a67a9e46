// The help viewer, the help text shipped with the program, and the data files installed beside it.
#include "platform/HelpViewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(bytes);
}

// A help file whose second topic lies well below the first screen, so that following a link to it scrolls.
QByteArray helpText(const QByteArray &title)
{
    return "<html><body><h1><a name=\"contents\">" + title + "</a></h1>"
           "<p><a href=\"#far\">Far topic</a></p>" + QByteArray("<p>Filler.</p>").repeated(100) +
           "<h2><a name=\"far\">Far topic</a></h2><p>The far topic.</p></body></html>";
}

QTextBrowser *browserOf(QWidget *viewer) { return viewer->findChild<QTextBrowser *>(); }

QPushButton *button(QWidget *viewer, const QString &text)
{
    for (QPushButton *candidate : viewer->findChildren<QPushButton *>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

// Clicks the first link to href on the page, as a user would with the mouse.
void clickLink(QTextBrowser *browser, const QString &href)
{
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser->document());
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            browser->setTextCursor(cursor); // scrolls the link into view
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(cursor).center());
            return;
        }
    }
    ADD_FAILURE() << "no link to " << qPrintable(href);
}

int helpViewerCount()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += qobject_cast<HelpViewer *>(window) != nullptr;
    return count;
}

HelpViewer *theHelpViewer()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *viewer = qobject_cast<HelpViewer *>(window))
            return viewer;
    return nullptr;
}

class HelpViewerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        writeFile(helpFile, helpText("Test Help"));
    }

    void showViewer()
    {
        viewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    }

    QTemporaryDir folder;
    const QString helpFile = folder.filePath("alarm.hlp");
    HelpViewer viewer;
};

TEST_F(HelpViewerTest, ShowsTheContentsOfTheHelpFileAsItIsNow)
{
    showViewer();
    viewer.showContents(helpFile);
    QTextBrowser *browser = browserOf(&viewer);
    EXPECT_EQ(viewer.windowTitle(), "Alarm Help");
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(helpFile));
    EXPECT_TRUE(browser->toPlainText().startsWith("Test Help"));
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);

    writeFile(helpFile, helpText("Edited Help"));
    viewer.showContents(helpFile);
    EXPECT_TRUE(browser->toPlainText().startsWith("Edited Help"));
}

TEST_F(HelpViewerTest, FollowsLinksBetweenTopicsAndGoesBackAndForward)
{
    showViewer();
    viewer.showContents(helpFile);
    QTextBrowser *browser = browserOf(&viewer);
    QPushButton *back = button(&viewer, "&Back");
    QPushButton *forward = button(&viewer, "&Forward");
    ASSERT_TRUE(back && forward);
    EXPECT_FALSE(back->isEnabled());

    clickLink(browser, "#far");
    EXPECT_EQ(browser->source().fragment(), "far");
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(back->isEnabled());

    back->click();
    EXPECT_EQ(browser->source().fragment(), "");
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(forward->isEnabled());

    forward->click();
    EXPECT_EQ(browser->source().fragment(), "far");

    button(&viewer, "&Contents")->click();
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(helpFile));
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
}

TEST_F(HelpViewerTest, HowToPageShowsAndLinksToTheContents)
{
    showViewer();
    viewer.setHelpFile(helpFile);
    viewer.showHowToUseHelp();
    QTextBrowser *browser = browserOf(&viewer);
    EXPECT_TRUE(browser->toPlainText().startsWith("How to Use Help"));

    clickLink(browser, "help:contents");
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(helpFile));
    EXPECT_TRUE(browser->toPlainText().startsWith("Test Help"));
}

TEST_F(HelpViewerTest, SaysWhyAHelpFileCannotBeShown)
{
    const QString binaryFile = folder.filePath("binary.hlp");
    writeFile(binaryFile, QByteArray("?_\x03\x00", 4) + QByteArray(200, '\0'));
    const QString hugeFile = folder.filePath("huge.hlp");
    writeFile(hugeFile, QByteArray(5 * 1024 * 1024, ' '));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {folder.filePath("missing.hlp"), "No such file or directory"},
        {folder.path(), "file to open is a directory"},
        {binaryFile, "it is not an HTML help file"},
        {hugeFile, "it is too large to be a help file"},
    };
    QTextBrowser *browser = browserOf(&viewer);
    for (const auto &unreadable : cases) {
        viewer.showContents(helpFile); // the message must replace the page shown before
        viewer.showContents(unreadable.path);
        EXPECT_TRUE(browser->toPlainText().contains(
            QString("The help file %1 cannot be read: %2.").arg(unreadable.path, unreadable.reason)))
            << qPrintable(browser->toPlainText());
    }

    // Once the file is mended, asking for the contents again shows it.
    writeFile(binaryFile, helpText("Repaired Help"));
    viewer.showContents(binaryFile);
    EXPECT_TRUE(browser->toPlainText().startsWith("Repaired Help"));
}

TEST(HelpViewerOpenerTest, ReusesOneViewerForEveryCommand)
{
    QTemporaryDir folder;
    const QString helpFile = folder.filePath("alarm.hlp");
    writeFile(helpFile, helpText("Test Help"));
    HelpViewerOpener opener;
    ASSERT_EQ(helpViewerCount(), 0);

    opener.openHelp(nullptr, helpFile, HELP_CONTENTS);
    HelpViewer *viewer = theHelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(browserOf(viewer)->source(), QUrl::fromLocalFile(helpFile));

    viewer->showMinimized();
    opener.openHelp(nullptr, helpFile, HELP_HELPONHELP);
    EXPECT_EQ(helpViewerCount(), 1);
    EXPECT_FALSE(viewer->isMinimized());
    EXPECT_EQ(browserOf(viewer)->source(), QUrl("qrc:/help/howto.html"));

    // The how-to page's Contents button knows the help file it was opened with.
    button(viewer, "&Contents")->click();
    EXPECT_EQ(browserOf(viewer)->source(), QUrl::fromLocalFile(helpFile));

    viewer->close();
    opener.openHelp(nullptr, helpFile, HELP_CONTENTS);
    EXPECT_EQ(theHelpViewer(), viewer);
    EXPECT_TRUE(viewer->isVisible());
}

// The data folder of the source tree: as ctest passes it, or else found from this file's place in the tree.
QString dataFolder()
{
    const QString given = qEnvironmentVariable("ALARM_DATA");
    return given.isEmpty() ? QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../data") : given;
}

QByteArray readDataFile(const QString &name)
{
    QFile file(QDir(dataFolder()).filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    return file.readAll();
}

TEST(ShippedFilesTest, EveryHelpLinkLeadsToATopicAndEveryTopicIsLinked)
{
    QTextDocument help;
    help.setHtml(QString::fromUtf8(readDataFile("alarm.hlp")));
    QSet<QString> links, anchors;
    for (QTextBlock block = help.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.anchorHref().isEmpty())
                links.insert(format.anchorHref());
            for (const QString &name : format.anchorNames())
                anchors.insert("#" + name);
        }
    }
    EXPECT_GT(links.size(), 20);
    for (const QString &link : links)
        EXPECT_TRUE(anchors.contains(link)) << "no topic for the link " << qPrintable(link);
    for (const QString &anchor : anchors)
        EXPECT_TRUE(links.contains(anchor)) << "no link to the topic " << qPrintable(anchor);
}

TEST(ShippedFilesTest, HelpHasATopicForEveryMenuCommand)
{
    QTextDocument help;
    help.setHtml(QString::fromUtf8(readDataFile("alarm.hlp")));
    QStringList headings;
    for (QTextBlock block = help.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            headings << block.text();

    const QString commands[] = {
        "File, Set Alarm (Ctrl+S)",
        "File, Cancel Alarm (Ctrl+C)",
        "File, Information (Ctrl+I)",
        "File, Exit (Ctrl+E)",
        "Sounds, No Sound",
        "Sounds, Alarm Call",
        "Sounds, User Wave File",
        "Sounds, Play Sound",
        "Tools, Play Message Once",
        "Tools, Repeat Message Every Five Seconds",
        "Tools, Repeat Message Every Ten Seconds",
        "Tools, Display Standard Messages (Ctrl+D)",
        "Tools, Edit Standard Messages",
        "Help, Contents (F1)",
        "Help, How to Use Help",
        "Help, About",
    };
    for (const QString &command : commands)
        EXPECT_TRUE(headings.contains(command)) << "no topic for " << qPrintable(command);
}

// The fields of a quoted-line record file, or an empty list when a line is not a quoted text ending in CR LF.
QList<QByteArray> quotedFields(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.takeLast().isEmpty()) // the last line, too, must end with a line end
        return {};
    QList<QByteArray> fields;
    for (const QByteArray &line : lines) {
        const bool quoted = line.size() >= 3 && line.startsWith('"') && line.endsWith("\"\r");
        const QByteArray text = line.mid(1, line.size() - 3);
        if (!quoted || text.contains('"') || text.contains('\r'))
            return {};
        fields << text;
    }
    return fields;
}

TEST(ShippedFilesTest, SettingsFileHoldsNineFieldsThatStartUpAccepts)
{
    const QList<QByteArray> fields = quotedFields(readDataFile("alarm.dat"));
    ASSERT_EQ(fields.size(), 9);
    const QRegularExpression twoDigits("^\\d\\d$");
    EXPECT_TRUE(twoDigits.match(QString(fields[1])).hasMatch() && fields[1].toInt() < 24) << fields[1].data();
    EXPECT_TRUE(twoDigits.match(QString(fields[2])).hasMatch() && fields[2].toInt() < 60) << fields[2].data();
    EXPECT_EQ(fields[4], "No") << "a fresh installation must not start with an alarm set";
    EXPECT_EQ(fields[5], "AlarmCal.wav");
    EXPECT_TRUE(QFile::exists(QDir(dataFolder()).filePath(fields[5])));
    EXPECT_TRUE(QList<QByteArray>({"No", "Five", "Ten"}).contains(fields[6])) << fields[6].data();
    EXPECT_TRUE(fields[7] == "Yes" || fields[7] == "No") << fields[7].data();
    EXPECT_EQ(fields[8], "");
}

TEST(ShippedFilesTest, MessageFileHoldsFiveShortMessages)
{
    const QList<QByteArray> messages = quotedFields(readDataFile("message.dat"));
    ASSERT_EQ(messages.size(), 5);
    for (const QByteArray &message : messages) {
        EXPECT_FALSE(message.isEmpty());
        EXPECT_LE(message.size(), 40) << message.data();
        for (const char c : message)
            EXPECT_TRUE(c >= ' ' && c <= '~') << message.data();
    }
}

} // namespace
