// The help's pages and pictures as the help window gets them, without a window: which are loaded, and which
// pages are refused for what they would do to the layout.
#include "core/HelpPages.h"

#include "HelpTraps.h"
#include "TestSupport.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

// Every picture a page names, as a picture's source or a background.
QStringList picturesNamedIn(const QString &page)
{
    QStringList names;
    static const QRegularExpression picture(QStringLiteral("(?:src|background)=\"([^\"]*)\""));
    for (const QRegularExpressionMatch &match : picture.globalMatch(page))
        names << match.captured(1);
    return names;
}

// A page or picture comes from the help file's folder, a name relative to it included, or from the viewer's own
// pages among the program's resources; from nowhere else, not even another of the program's resources.
TEST(HelpPagesTest, LoadsOnlyFromTheHelpFolderAndTheViewersOwnPages)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir("help"));
    const QString helpFile = folder.filePath("help/alarm.hlp");
    writeFile(helpFile, "<p>Contents.</p>");
    writeFile(folder.filePath("help/second.html"), "<p>Second page.</p>");
    writeFile(folder.filePath("outside.html"), "<p>Outside.</p>");
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(folder.filePath("help/picture.png")));
    ASSERT_TRUE(picture.save(folder.filePath("outside.png")));
    HelpPages pages;
    pages.setHelpFile(helpFile);

    const struct {
        const char *url;
        const char *shown;
    } cases[] = {
        {"second.html", "<p>Second page.</p>"},
        {"../outside.html", "cannot be shown: it lies outside the folder of Alarm's help."},
        {"qrc:/help/howto.html", "How to Use Help"},
        {"qrc:/help/../pictures/about.png", "cannot be shown: it is not one of the viewer's own pages."},
        {"qrc:/pictures/about.png", "cannot be shown: it is not one of the viewer's own pages."},
    };
    for (const auto &page : cases)
        EXPECT_TRUE(pages.page(QUrl(page.url)).contains(page.shown)) << page.url;

    EXPECT_EQ(pages.picture(QUrl("picture.png")).size(), QSize(20, 10));
    EXPECT_TRUE(pages.picture(QUrl("../outside.png")).isNull());
    EXPECT_TRUE(pages.picture(QUrl("qrc:/pictures/about.png")).isNull());
}

class HelpPagesTrapTest : public testing::TestWithParam<HelpTrap> {
protected:
    QTemporaryDir folder;
};

// The help file's page as the window would get it on F1, every picture it names, and the page of the trap's link:
// the answer comes at once, and a page that cannot be laid out safely is replaced by one that says why.
TEST_P(HelpPagesTrapTest, GivesThePageOrSaysWhyNotWithoutWaiting)
{
    const HelpTrap &trap = GetParam();
    const auto pageShown = [&] {
        HelpPages pages;
        pages.setHelpFile(helpIn(folder));
        const QUrl helpFile = QUrl::fromLocalFile(helpIn(folder));
        QString page = pages.page(helpFile);
        for (const QString &name : picturesNamedIn(page))
            pages.picture(helpFile.resolved(QUrl(name)));
        if (trap.click)
            page = pages.page(helpFile.resolved(QUrl(QString::fromUtf8(trap.click))));
        return page;
    };
    expectShownWithoutHanging(trap, folder, pageShown, QString::fromUtf8(trap.shown).toHtmlEscaped());
}

INSTANTIATE_TEST_SUITE_P(HelpPages, HelpPagesTrapTest, testing::ValuesIn(helpTraps),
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
    HelpPages, StructureTest,
    testing::Values(
        StructureCase{"closedElements", "<html><body><ul><li><b>a</b></li></ul></body></html>", {5, 5, 0}},
        StructureCase{"paragraphsLeftOpen", "<p>a<p>b<p>c<p>d<p>e<p>f", {6, 1, 0}},
        StructureCase{"listItemsLeftOpen", "<ul><li>a<li>b<li>c<li>d</ul>", {5, 2, 0}},
        StructureCase{"cellsAndRowsLeftOpen", "<table><tr><td>a<td>b<tr><td>c<td>d</table>", {7, 3, 1}},
        StructureCase{"definitionsLeftOpen", "<dl><dt>a<dd>b<dt>c<dd>d</dl>", {5, 3, 0}},
        StructureCase{"cellsWithoutATable", "<td>a<td>b", {4, 3, 1}},
        StructureCase{"cellInATableWithoutARow", "<table><td>a</table>", {4, 4, 2}},
        StructureCase{"rowWithoutATable", "<b><tr><td>a", {4, 4, 1}},
        StructureCase{
            "tablesInListsInTables", "<table><tr><td><ul><li><table><tr><td>a</table></ul></table>", {8, 8, 2}},
        StructureCase{"spaceBeforeTheTagName", "< table><tr><td>< table><tr><td>a", {6, 6, 2}},
        StructureCase{"closingTagInAQuotedValue", "<table><tr><td><a title=\"</table>\"><table><tr><td>a", {7, 7, 2}},
        StructureCase{
            "closingTagAfterAnEscapedQuote", "<table><tr><td><a title='it\\'s </table>'><table><tr><td>a", {7, 7, 2}},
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
        StructureCase{"sizeSpelledWithEntities",
                      "<img height=\"&#57;&#57;&#57;&#57;&#57;\">",
                      {1, 1, 0, "height=\"&#57;&#57;&#57;&#57;&#57;\""}},
        StructureCase{"wideSpacing", "<table cellspacing=101>", {1, 1, 1, "cellspacing=\"101\""}},
        StructureCase{"manySpannedRows", "<td rowspan=\"1000\">", {3, 3, 1, "rowspan=\"1000\""}},
        StructureCase{"unknownElements", "<x><y><z>a</y>b", {3, 3, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
