// The help window, the help text shipped with the program, and the data files installed beside it.
#include "windows/HelpWindow.h"

#include "core/HelpPages.h"
#include "HelpTraps.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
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

#include <cstdlib>

namespace {

// A help file whose second topic lies well below the first screen, so that following a link to it scrolls.
QByteArray helpText(const QByteArray &title)
{
    // The title sits inside the contents anchor at the very start of the body, so the page's plain
    // text begins with it; the tests tell one version of the file from another with startsWith on
    // that title.
    return "<html><body><h1><a name=\"contents\">" + title +
           "</a></h1>"
           "<p><a href=\"#far\">Far topic</a></p>" +
           QByteArray("<p>Filler.</p>").repeated(100) +
           "<h2><a name=\"far\">Far topic</a></h2><p>The far topic.</p></body></html>";
}

// findChild searches every descendant, not only direct children, and gives null when the window
// holds no browser.
QTextBrowser *browserOf(QWidget *window)
{
    return window->findChild<QTextBrowser *>();
}

// The comparison is exact, so callers pass the text with its mnemonic ampersand, such as "&Back";
// null comes back when no button carries that text.
QPushButton *button(QWidget *window, const QString &text)
{
    for (QPushButton *candidate : window->findChildren<QPushButton *>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

// Clicks the first link to href on the page, as a user would with the mouse.
void clickLink(QTextBrowser *browser, const QString &href)
{
    // Walks each block and each fragment in it in document order, so the first fragment whose
    // anchor target equals href is the one clicked.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser->document());
            // Aiming at the fragment's middle keeps the click inside the link: for a link of 9
            // characters starting at position 40 the cursor goes to 44.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            browser->setTextCursor(cursor); // scrolls the link into view
            // cursorRect gives viewport coordinates, so the click is sent to the viewport rather
            // than to the browser's frame.
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(cursor).center());
            return;
        }
    }
    // The test is marked failed but goes on, with the page left as it was.
    ADD_FAILURE() << "no link to " << qPrintable(href);
}

int helpWindowCount()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += qobject_cast<HelpWindow *>(window) != nullptr;
    return count;
}

// Gives the first top-level help window found, or null; used where the opener, not the test, makes
// the window.
HelpWindow *theHelpWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *help = qobject_cast<HelpWindow *>(window))
            return help;
    return nullptr;
}

// Each test gets a new temporary folder holding alarm.hlp titled "Test Help", and a help window of
// its own, destroyed before the folder because it is declared after it.
class HelpWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        writeFile(helpFile, helpText("Test Help"));
    }

    void showWindow()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // folder must stay declared before helpFile, whose initializer calls folder.filePath; members
    // are built in declaration order.
    QTemporaryDir folder;
    const QString helpFile = folder.filePath("alarm.hlp");
    HelpWindow window;
};

TEST_F(HelpWindowTest, ShowsTheContentsOfTheHelpFileAsItIsNow)
{
    showWindow();
    window.showContents(helpFile);
    QTextBrowser *browser = browserOf(&window);
    // The caption is fixed and does not come from the page's own title, which is "Test Help".
    EXPECT_EQ(window.windowTitle(), "Alarm Help");
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(helpFile));
    EXPECT_TRUE(browser->toPlainText().startsWith("Test Help"));
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);

    // Same path, new contents: showContents must read the file again rather than keep the earlier
    // document.
    writeFile(helpFile, helpText("Edited Help"));
    window.showContents(helpFile);
    EXPECT_TRUE(browser->toPlainText().startsWith("Edited Help"));
}

TEST_F(HelpWindowTest, FollowsLinksBetweenTopicsAndGoesBackAndForward)
{
    showWindow();
    window.showContents(helpFile);
    QTextBrowser *browser = browserOf(&window);
    QPushButton *back = button(&window, "&Back");
    QPushButton *forward = button(&window, "&Forward");
    ASSERT_TRUE(back && forward);
    EXPECT_FALSE(back->isEnabled());

    clickLink(browser, "#far");
    EXPECT_EQ(browser->source().fragment(), "far");
    // The far anchor lies past a hundred filler paragraphs, so reaching it scrolls down.
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(back->isEnabled());

    back->click();
    // Going back restores the plain file URL, with no fragment, and the top of the page.
    EXPECT_EQ(browser->source().fragment(), "");
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(forward->isEnabled());

    forward->click();
    EXPECT_EQ(browser->source().fragment(), "far");

    // Contents returns to the help file from any topic, here from the far one reached again by
    // Forward.
    button(&window, "&Contents")->click();
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(helpFile));
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
}

TEST_F(HelpWindowTest, HowToPageShowsAndLinksToTheContents)
{
    showWindow();
    // setHelpFile comes before the how-to page so that the page's contents link has a file to lead
    // to.
    window.setHelpFile(helpFile);
    window.showHowToUseHelp();
    QTextBrowser *browser = browserOf(&window);
    EXPECT_TRUE(browser->toPlainText().startsWith("How to Use Help"));

    // help:contents is not a file link; the window resolves it to the file given to setHelpFile.
    clickLink(browser, "help:contents");
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(helpFile));
    EXPECT_TRUE(browser->toPlainText().startsWith("Test Help"));
}

TEST_F(HelpWindowTest, ShowsPicturesAndPagesBesideTheHelpFile)
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(folder.filePath("picture.png")));
    // The second page and the picture are named by relative paths, to be resolved against the help
    // file's folder.
    writeFile(folder.filePath("second.html"), "<html><body><p>Second page.</p><img src=\"picture.png\"></body></html>");
    writeFile(helpFile, "<html><body><p><a href=\"second.html\">Second</a></p></body></html>");
    showWindow();
    window.showContents(helpFile);
    QTextBrowser *browser = browserOf(&window);

    clickLink(browser, "second.html");
    EXPECT_TRUE(browser->toPlainText().startsWith("Second page.")) << qPrintable(browser->toPlainText());
    const QUrl pictureUrl = QUrl::fromLocalFile(folder.filePath("picture.png"));
    // Looking the picture up by its absolute file URL checks that the relative src in second.html
    // was resolved against that page's folder and the image loaded at its 20 by 10 size.
    const QVariant shown = browser->document()->resource(QTextDocument::ImageResource, pictureUrl);
    EXPECT_EQ(shown.value<QPixmap>().size(), QSize(20, 10));
}

TEST_F(HelpWindowTest, SaysWhyAHelpFileCannotBeShown)
{
    const QString binaryFile = folder.filePath("binary.hlp");
    // Two hundred zero bytes behind a short header: a file whose content is not HTML.
    writeFile(binaryFile, QByteArray("?_\x03\x00", 4) + QByteArray(200, '\0'));
    const QString hugeFile = folder.filePath("huge.hlp");
    // 5 * 1024 * 1024 = 5242880 bytes of spaces, past the 131072 bytes the expected message names
    // as the limit.
    writeFile(hugeFile, QByteArray(5 * 1024 * 1024, ' '));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {folder.filePath("missing.hlp"), "No such file or directory"},
        {folder.path(), "it is a folder, not a regular file"},
        {binaryFile, "it is not an HTML help file"},
        {hugeFile, "it is 5242880 bytes long, more than the 131072 it may hold"},
    };
    QTextBrowser *browser = browserOf(&window);
    for (const auto &unreadable : cases) {
        window.showContents(helpFile); // the message must replace the page shown before
        window.showContents(unreadable.path);
        EXPECT_TRUE(browser->toPlainText().contains(
            QString("The help file %1 cannot be shown: %2.").arg(unreadable.path, unreadable.reason)))
            << qPrintable(browser->toPlainText());
    }

    // Once the file is mended, asking for the contents again shows it.
    writeFile(binaryFile, helpText("Repaired Help"));
    // A refused file is not remembered as bad: once it holds HTML, the same path shows.
    window.showContents(binaryFile);
    EXPECT_TRUE(browser->toPlainText().startsWith("Repaired Help"));
}

class HelpWindowTrapTest : public testing::TestWithParam<HelpTrap> {
protected:
    QTemporaryDir folder;
};

// Shows the help file as F1 does, laid out and painted on the screen, follows the trap's link, and gives what the
// window shows.
TEST_P(HelpWindowTrapTest, TheWindowShowsTheHelpOrSaysWhyNotAndTheProgramLivesOn)
{
    const HelpTrap &trap = GetParam();
    // Runs the F1 path end to end and returns the browser's plain text after the trap's link, if
    // it has one, was followed.
    const auto textShown = [&] {
        HelpWindowOpener opener;
        opener.openHelp(nullptr, helpIn(folder), HelpCommand::Contents);
        HelpWindow *window = theHelpWindow();
        // A window that never appears ends the whole process with status 2 instead of letting the
        // lambda go on with a window that is not on screen.
        if (!QTest::qWaitForWindowExposed(window))
            std::exit(2);
        // grab renders the window into a pixmap, which forces the loaded page to be laid out and
        // painted.
        window->grab();
        if (trap.click) {
            clickLink(browserOf(window), trap.click);
            window->grab();
        }
        return browserOf(window)->toPlainText();
    };
    expectShownWithoutHanging(trap, folder, textShown, QString::fromUtf8(trap.shown));
}

// Each test is named after its trap, so trap names must be unique and hold only letters, digits
// and underscores, as gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(HelpWindow, HelpWindowTrapTest, testing::ValuesIn(helpTraps),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HelpWindowOpenerTest, ReusesOneWindowForEveryCommand)
{
    QTemporaryDir folder;
    const QString helpFile = folder.filePath("alarm.hlp");
    writeFile(helpFile, helpText("Test Help"));
    HelpWindowOpener opener;
    ASSERT_EQ(helpWindowCount(), 0);

    opener.openHelp(nullptr, helpFile, HelpCommand::Contents);
    HelpWindow *window = theHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(browserOf(window)->source(), QUrl::fromLocalFile(helpFile));

    // Minimizing first lets the next command show whether the reused window is brought back to
    // normal.
    window->showMinimized();
    opener.openHelp(nullptr, helpFile, HelpCommand::HelpOnHelp);
    EXPECT_EQ(helpWindowCount(), 1);
    EXPECT_FALSE(window->isMinimized());
    // Help on help shows the how-to page from the program's resources in the same window.
    EXPECT_EQ(browserOf(window)->source(), QUrl("qrc:/help/howto.html"));

    // The how-to page's Contents button knows the help file it was opened with.
    button(window, "&Contents")->click();
    EXPECT_EQ(browserOf(window)->source(), QUrl::fromLocalFile(helpFile));

    // Reopening after a close brings back the same window object, not a new one.
    window->close();
    opener.openHelp(nullptr, helpFile, HelpCommand::Contents);
    EXPECT_EQ(theHelpWindow(), window);
    EXPECT_TRUE(window->isVisible());
}

// The data folder of the source tree: as ctest passes it, or else found from this file's place in the tree.
QString dataFolder()
{
    // An empty or unset ALARM_DATA falls back to ../data beside the folder named by __FILE__, the
    // path this source was compiled from.
    const QString given = qEnvironmentVariable("ALARM_DATA");
    return given.isEmpty() ? QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../data") : given;
}

QByteArray readDataFile(const QString &name)
{
    QFile file(QDir(dataFolder()).filePath(name));
    // On a failed open the test is marked failed and readAll gives an empty array, so the checks
    // that follow fail on empty content.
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
    // More than 20 links proves the real file was read: an empty document would pass both loops
    // with nothing in them.
    EXPECT_GT(links.size(), 20);
    // Each link must name a topic in this file, so any href that is not such a fragment fails.
    for (const QString &link : links)
        EXPECT_TRUE(anchors.contains(link)) << "no topic for the link " << qPrintable(link);
    for (const QString &anchor : anchors)
        EXPECT_TRUE(links.contains(anchor)) << "no link to the topic " << qPrintable(anchor);
}

QStringList headingsOf(const QTextDocument *document)
{
    QStringList headings;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            headings << block.text();
    return headings;
}

TEST(ShippedFilesTest, TheWindowShowsEveryTopicOfTheHelpWellWithinItsLimits)
{
    const QString text = QString::fromUtf8(readDataFile("alarm.hlp"));
    // Pages of more than 4000 elements, elements nested over 32 deep, tables over 4 or style sheets are refused.
    const HtmlStructure structure = htmlStructure(text, 100000, 1000);
    // Against the 4000 elements, depth 32 and 4 nested tables named above, the shipped file must
    // keep to a quarter of the elements, a quarter of the depth and a single table level.
    EXPECT_LE(structure.elements, 1000);
    EXPECT_LE(structure.depth, 8);
    EXPECT_LE(structure.tableDepth, 1);
    // toStdString makes gtest print any refused construct as readable text when the check fails.
    EXPECT_EQ(structure.unsupported.toStdString(), "");

    HelpWindow window;
    window.showContents(QDir(dataFolder()).filePath("alarm.hlp"));
    QTextDocument help;
    help.setHtml(text);
    EXPECT_GT(headingsOf(&help).size(), 20);
    // Equal heading lists show the window displayed the whole file, not an error message or a cut
    // page.
    EXPECT_EQ(headingsOf(browserOf(&window)->document()), headingsOf(&help));
}

// The fields of a quoted-line record file, or an empty list when a line is not a quoted text ending in CR LF.
QList<QByteArray> quotedFields(const QByteArray &bytes)
{
    // Splitting "\"a\"\r\n" gives "\"a\"\r" and an empty last piece. Empty input gives one empty
    // piece and so no lines, returning the same empty list as a rejected file.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.takeLast().isEmpty()) // the last line, too, must end with a line end
        return {};
    QList<QByteArray> fields;
    for (const QByteArray &line : lines) {
        // Three bytes is the shortest line: two quotes and a CR, an empty field.
        const bool quoted = line.size() >= 3 && line.startsWith('"') && line.endsWith("\"\r");
        // mid drops the opening quote and the closing quote with its CR: "\"ab\"\r" has size 5, so
        // mid(1, 2) gives "ab".
        const QByteArray text = line.mid(1, line.size() - 3);
        // A quote or CR inside a field rejects the whole file.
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
    // Two digits below 24, that is 00 to 23; toInt on "07" gives 7.
    EXPECT_TRUE(twoDigits.match(QString(fields[1])).hasMatch() && fields[1].toInt() < 24) << fields[1].data();
    EXPECT_TRUE(twoDigits.match(QString(fields[2])).hasMatch() && fields[2].toInt() < 60) << fields[2].data();
    EXPECT_EQ(fields[4], "No") << "a fresh installation must not start with an alarm set";
    EXPECT_EQ(fields[5], "AlarmCal.wav");
    // The named sound file must be installed in the same data folder.
    EXPECT_TRUE(QFile::exists(QDir(dataFolder()).filePath(fields[5])));
    // Only these three words are accepted.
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
        // 40 is the number of characters the message editor lets a user type into each box.
        EXPECT_LE(message.size(), 40) << message.data();
        // Printable ASCII only, from space to tilde, so the file reads the same whether taken as
        // UTF-8 or as Windows-1252.
        for (const char c : message)
            EXPECT_TRUE(c >= ' ' && c <= '~') << message.data();
    }
}

} // namespace
