// The help viewer, the help text shipped with the program, and the data files installed beside it.
#include "platform/HelpViewer.h"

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
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

TEST_F(HelpViewerTest, ShowsPicturesAndPagesBesideTheHelpFile)
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(folder.filePath("picture.png")));
    writeFile(folder.filePath("second.html"), "<html><body><p>Second page.</p><img src=\"picture.png\"></body></html>");
    writeFile(helpFile, "<html><body><p><a href=\"second.html\">Second</a></p></body></html>");
    showViewer();
    viewer.showContents(helpFile);
    QTextBrowser *browser = browserOf(&viewer);

    clickLink(browser, "second.html");
    EXPECT_TRUE(browser->toPlainText().startsWith("Second page.")) << qPrintable(browser->toPlainText());
    const QVariant shown =
        browser->document()->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(folder.filePath("picture.png")));
    EXPECT_EQ(shown.value<QPixmap>().size(), QSize(20, 10));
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
        {folder.path(), "it is a folder, not a regular file"},
        {binaryFile, "it is not an HTML help file"},
        {hugeFile, "it is 5242880 bytes long, more than the 131072 it may hold"},
    };
    QTextBrowser *browser = browserOf(&viewer);
    for (const auto &unreadable : cases) {
        viewer.showContents(helpFile); // the message must replace the page shown before
        viewer.showContents(unreadable.path);
        EXPECT_TRUE(browser->toPlainText().contains(
            QString("The help file %1 cannot be shown: %2.").arg(unreadable.path, unreadable.reason)))
            << qPrintable(browser->toPlainText());
    }

    // Once the file is mended, asking for the contents again shows it.
    writeFile(binaryFile, helpText("Repaired Help"));
    viewer.showContents(binaryFile);
    EXPECT_TRUE(browser->toPlainText().startsWith("Repaired Help"));
}

// The text as a pattern for a death test's message (POSIX extended regular expression) that matches it literally.
std::string literally(const QString &text)
{
    std::string pattern;
    for (const char c : text.toStdString()) {
        if (std::strchr(".[]{}()\\*+?^$|", c))
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

void makeFifo(const QString &path)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << qPrintable(path);
}

// A page that holds `inner` between two lines of text.
QByteArray pageAround(const QByteArray &inner)
{
    return "<html><body><p>Before the trap.</p>" + inner + "<p>After the trap.</p></body></html>";
}

// A help file, or what a help file names, made as a trap by someone who may write the program folder.
struct HelpTrap {
    const char *name;
    void (*make)(const QTemporaryDir &folder); // makes alarm.hlp and whatever it names
    const char *shown;                         // what the viewer must show instead of crashing or hanging
    const char *click = nullptr;               // a link to follow first, if any
};

void PrintTo(const HelpTrap &trap, std::ostream *os)
{
    *os << trap.name;
}

QString helpIn(const QTemporaryDir &folder)
{
    return folder.filePath("alarm.hlp");
}

void writeHelp(const QTemporaryDir &folder, const QByteArray &page)
{
    writeFile(helpIn(folder), page);
}

// "deep" inside that many tables, each within the one before.
QByteArray tablesNested(int depth)
{
    return QByteArray("<table><tr><td>").repeated(depth) + "deep" + QByteArray("</td></tr></table>").repeated(depth);
}

const HelpTrap kHelpTraps[] = {
    // Opening it waited for a writer for ever, with no window.
    {"helpFileIsANamedPipe", [](const QTemporaryDir &f) { makeFifo(helpIn(f)); },
     "cannot be shown: it is a named pipe, not a regular file."},
    {"helpFileIsALinkToAnEndlessDevice",
     [](const QTemporaryDir &f) { ASSERT_TRUE(QFile::link("/dev/zero", helpIn(f))); },
     "cannot be shown: it is a device, not a regular file."},
    // 5000 levels (165 KB) ran Qt's layout out of stack; 2000 levels kept the program busy for minutes.
    {"twoThousandNestedTables",
     [](const QTemporaryDir &f) {
         writeHelp(f, pageAround(tablesNested(2000)));
     },
     "cannot be shown: its elements nest more than 32 deep, more than the viewer lays out safely."},
    // Shallow, but items in one list take time that grows with the square of their number.
    {"fiveThousandListItems",
     [](const QTemporaryDir &f) {
         writeHelp(f, pageAround("<ul>" + QByteArray("<li>x</li>").repeated(5000) + "</ul>"));
     },
     "cannot be shown: it has more than 4000 elements, more than the viewer lays out in good time."},
    // Sizes that make a page millions of pixels tall: Qt never finishes laying it out.
    {"styleAskingForAHugeMargin",
     [](const QTemporaryDir &f) {
         writeHelp(f, pageAround(QByteArray("<p style=\"margin-top:1000000px\">x</p>").repeated(10)));
     },
     "cannot be shown: it has a style attribute, which the viewer does not lay out."},
    {"picturesAskedToBeHuge",
     [](const QTemporaryDir &f) {
         writeHelp(f, pageAround(QByteArray("<img src=\"a.png\" width=\"10\" height=\"300000\">").repeated(30)));
     },
     "cannot be shown: it has height=\"300000\", which the viewer does not lay out."},
    // Within the sizes allowed, a picture one pixel wide, asked to be 1000 wide, would be a million tall.
    {"picturesThatScaleToHuge",
     [](const QTemporaryDir &f) {
         QImage tall(1, 1000, QImage::Format_RGB32);
         tall.fill(Qt::blue);
         ASSERT_TRUE(tall.save(f.filePath("tall.png")));
         writeHelp(f, pageAround(QByteArray("<img src=\"tall.png\" width=\"1000\"><br>").repeated(30)));
     },
     "After the trap."},
    // Few elements, but each level of tables doubles the time to lay the page out.
    {"tablesNestedFiveDeep",
     [](const QTemporaryDir &f) {
         writeHelp(f, pageAround(tablesNested(5)));
     },
     "cannot be shown: its tables nest more than 4 deep, more than the viewer lays out in good time."},
    // Parsing each level takes time that grows with the depth.
    {"twentyThousandNestedSpans",
     [](const QTemporaryDir &f) { writeHelp(f, pageAround(QByteArray("<span>").repeated(20000) + "deep")); },
     "cannot be shown: its elements nest more than 32 deep, more than the viewer lays out safely."},
    // 67 bytes that ended the program with bad_alloc: Qt read the device for as long as memory lasted, by
    // address or by path (which it opens itself when a picture does not load).
    {"pictureOfAnEndlessDevice",
     [](const QTemporaryDir &f) { writeHelp(f, pageAround("<img src=\"file:///dev/zero\"><img src=\"/dev/zero\">")); },
     "After the trap."},
    {"pictureOfANamedPipeBesideTheHelp",
     [](const QTemporaryDir &f) {
         makeFifo(f.filePath("pipe.png"));
         writeHelp(f, pageAround("<img src=\"pipe.png\"><img src=\"" + f.filePath("pipe.png").toUtf8() + "\">"));
     },
     "After the trap."},
    {"backgroundOfANamedPipe",
     [](const QTemporaryDir &f) {
         makeFifo(f.filePath("pipe.png"));
         writeHelp(f, "<html><body background=\"pipe.png\"><p>Shown.</p></body></html>");
     },
     "Shown."},
    // Followed, it showed the file.
    {"linkOutOfTheHelpFolder",
     [](const QTemporaryDir &f) { writeHelp(f, pageAround("<a href=\"file:///etc/passwd\">passwords</a>")); },
     "The page file:///etc/passwd cannot be shown: it lies outside the folder of Alarm's help.",
     "file:///etc/passwd"},
    {"linkThroughASymbolicLinkOutOfTheHelpFolder",
     [](const QTemporaryDir &f) {
         ASSERT_TRUE(QFile::link("/etc/passwd", f.filePath("passwd.html")));
         writeHelp(f, pageAround("<a href=\"passwd.html\">passwords</a>"));
     },
     "passwd.html cannot be shown: it lies outside the folder of Alarm's help.", "passwd.html"},
    {"linkToTheWeb",
     [](const QTemporaryDir &f) { writeHelp(f, pageAround("<a href=\"http://example.com/\">web</a>")); },
     "The page http://example.com/ cannot be shown: it is not a page of Alarm's help.", "http://example.com/"},
};

class HelpTrapTest : public testing::TestWithParam<HelpTrap> {
protected:
    QTemporaryDir folder;
};

// In a child process of its own, ended by SIGALRM where it would hang: shows the help file as F1 does, laid out
// and painted on the screen, follows the case's link, and prints what the viewer shows.
TEST_P(HelpTrapTest, TheViewerShowsTheHelpOrSaysWhyNotAndTheProgramLivesOn)
{
    // A child started afresh: one forked from this process, which has threads, could wait for ever on a lock.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const HelpTrap &trap = GetParam();
    trap.make(folder);
    EXPECT_EXIT(
        {
            ::alarm(60);
            HelpViewerOpener opener;
            opener.openHelp(nullptr, helpIn(folder), HELP_CONTENTS);
            HelpViewer *viewer = theHelpViewer();
            if (!QTest::qWaitForWindowExposed(viewer))
                std::exit(2);
            viewer->grab();
            if (trap.click) {
                clickLink(browserOf(viewer), trap.click);
                viewer->grab();
            }
            std::fprintf(stderr, "%s\n", qUtf8Printable(browserOf(viewer)->toPlainText()));
            folder.remove(); // this child's own folder: the test's destructor does not run here
            std::exit(0);
        },
        testing::ExitedWithCode(0), literally(trap.shown));
}

INSTANTIATE_TEST_SUITE_P(HelpViewer, HelpTrapTest, testing::ValuesIn(kHelpTraps),
                         [](const auto &info) { return std::string(info.param.name); });

// How deep the tables nest in the document Qt makes of the HTML.
int qtTableDepth(const QTextFrame *frame)
{
    int deepest = 0;
    for (const QTextFrame *child : frame->childFrames())
        deepest = std::max(deepest, qtTableDepth(child) + (qobject_cast<const QTextTable *>(child) ? 1 : 0));
    return deepest;
}

struct StructureCase {
    const char *name;
    const char *html;
    HtmlStructure structure;
};

void PrintTo(const StructureCase &c, std::ostream *os)
{
    *os << c.name;
}

class StructureTest : public testing::TestWithParam<StructureCase> {};

// What is read decides which pages are refused: it must see the structure Qt builds, no less (a page would slip
// through), and for ordinary HTML with elements left open, no more (a good page would be refused). Tables Qt
// drops for having no rows are still counted.
TEST_P(StructureTest, ReadsTheStructureQtBuilds)
{
    const StructureCase &c = GetParam();
    const HtmlStructure read = htmlStructure(QString::fromUtf8(c.html), 100, 100);
    EXPECT_EQ(read.elements, c.structure.elements);
    EXPECT_EQ(read.depth, c.structure.depth);
    EXPECT_EQ(read.tableDepth, c.structure.tableDepth);
    EXPECT_EQ(read.unsupported.toStdString(), c.structure.unsupported.toStdString());
    QTextDocument document;
    document.setHtml(QString::fromUtf8(c.html));
    EXPECT_LE(qtTableDepth(document.rootFrame()), read.tableDepth);
}

INSTANTIATE_TEST_SUITE_P(
    HelpViewer, StructureTest,
    testing::Values(
        StructureCase{"closedElements", "<html><body><ul><li><b>a</b></li></ul></body></html>", {5, 5, 0}},
        StructureCase{"paragraphsLeftOpen", "<p>a<p>b<p>c<p>d<p>e<p>f", {6, 1, 0}},
        StructureCase{"listItemsLeftOpen", "<ul><li>a<li>b<li>c<li>d</ul>", {5, 2, 0}},
        StructureCase{"cellsAndRowsLeftOpen", "<table><tr><td>a<td>b<tr><td>c<td>d</table>", {7, 3, 1}},
        StructureCase{"definitionsLeftOpen", "<dl><dt>a<dd>b<dt>c<dd>d</dl>", {5, 3, 0}},
        StructureCase{"cellsWithoutATable", "<td>a<td>b", {4, 3, 1}},
        StructureCase{"cellInATableWithoutARow", "<table><td>a</table>", {4, 4, 2}},
        StructureCase{"rowWithoutATable", "<b><tr><td>a", {4, 4, 1}},
        StructureCase{"tablesInListsInTables", "<table><tr><td><ul><li><table><tr><td>a</table></ul></table>",
                      {8, 8, 2}},
        StructureCase{"spaceBeforeTheTagName", "< table><tr><td>< table><tr><td>a", {6, 6, 2}},
        StructureCase{"closingTagInAQuotedValue", "<table><tr><td><a title=\"</table>\"><table><tr><td>a", {7, 7, 2}},
        StructureCase{"closingTagAfterAnEscapedQuote", "<table><tr><td><a title='it\\'s </table>'><table><tr><td>a",
                      {7, 7, 2}},
        StructureCase{"tagsInAComment", "<!-- <table><tr><td><table> --><p>a", {1, 1, 0}},
        StructureCase{"emptyTables", "<table/><table border=1/><table><tr><td><table />", {6, 4, 2}},
        StructureCase{"closingTagsThatCloseNothing", "<table><tr><td></b></ table></><table><tr><td>a", {6, 6, 2}},
        StructureCase{"sizesWithinBounds",
                      "<table width=\"100%\" border=2 cellpadding=4 cellspacing=0><tr><td colspan=2 height=\"40\">"
                      "<img src=\"a.png\" width=1000 height=\" 80 \"><hr width=50%>",
                      {5, 4, 1}},
        StructureCase{"styleAttribute", "<p><b style=\"font-size:9px\">a", {2, 2, 0, "a style attribute"}},
        StructureCase{"styleElement", "<head><style>p {}</style></head>", {2, 2, 0, "a <style> element"}},
        StructureCase{"styleSheetFile", "<link rel=stylesheet href=a.css>", {1, 1, 0, "a <link> element"}},
        StructureCase{"largeSize", "<table><tr><td><img height=1001>", {4, 4, 1, "height=\"1001\""}},
        StructureCase{"largeSizeInScientificNotation", "<img width=\"1e9\">", {1, 1, 0, "width=\"1e9\""}},
        StructureCase{"largePercentage", "<table width=\"101%\">", {1, 1, 1, "width=\"101%\""}},
        StructureCase{"sizeSpelledWithEntities", "<img height=\"&#57;&#57;&#57;&#57;&#57;\">",
                      {1, 1, 0, "height=\"&#57;&#57;&#57;&#57;&#57;\""}},
        StructureCase{"wideSpacing", "<table cellspacing=101>", {1, 1, 1, "cellspacing=\"101\""}},
        StructureCase{"manySpannedRows", "<td rowspan=\"1000\">", {3, 3, 1, "rowspan=\"1000\""}},
        StructureCase{"unknownElements", "<x><y><z>a</y>b", {3, 3, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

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

QStringList headingsOf(const QTextDocument *document)
{
    QStringList headings;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            headings << block.text();
    return headings;
}

TEST(ShippedFilesTest, TheViewerShowsEveryTopicOfTheHelpWellWithinItsLimits)
{
    const QString text = QString::fromUtf8(readDataFile("alarm.hlp"));
    // The viewer refuses more than 4000 elements, elements nested over 32 deep, tables over 4 and style sheets.
    const HtmlStructure structure = htmlStructure(text, 100000, 1000);
    EXPECT_LE(structure.elements, 1000);
    EXPECT_LE(structure.depth, 8);
    EXPECT_LE(structure.tableDepth, 1);
    EXPECT_EQ(structure.unsupported.toStdString(), "");

    HelpViewer viewer;
    viewer.showContents(QDir(dataFolder()).filePath("alarm.hlp"));
    QTextDocument help;
    help.setHtml(text);
    EXPECT_GT(headingsOf(&help).size(), 20);
    EXPECT_EQ(headingsOf(browserOf(&viewer)->document()), headingsOf(&help));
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
