#pragma once
// Help files, and what they name, made as traps by someone who may write the program folder; shared by the tests
// of the help's pages (what is loaded, without a window) and of the help window (what is laid out and shown).

#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(bytes);
}

inline void makeFifo(const QString &path)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << qPrintable(path);
}

// A page that holds `inner` between two lines of text.
inline QByteArray pageAround(const QByteArray &inner)
{
    return "<html><body><p>Before the trap.</p>" + inner + "<p>After the trap.</p></body></html>";
}

// A help file, or what a help file names, made as a trap.
struct HelpTrap {
    const char *name;
    void (*make)(const QTemporaryDir &folder); // makes alarm.hlp and whatever it names
    const char *shown;                         // what the viewer must show instead of crashing or hanging
    const char *click = nullptr;               // a link to follow first, if any
};

inline void PrintTo(const HelpTrap &trap, std::ostream *os)
{
    *os << trap.name;
}

inline QString helpIn(const QTemporaryDir &folder)
{
    return folder.filePath("alarm.hlp");
}

inline void writeHelp(const QTemporaryDir &folder, const QByteArray &page)
{
    writeFile(helpIn(folder), page);
}

// "deep" inside that many tables, each within the one before.
inline QByteArray tablesNested(int depth)
{
    return QByteArray("<table><tr><td>").repeated(depth) + "deep" + QByteArray("</td></tr></table>").repeated(depth);
}

inline const HelpTrap helpTraps[] = {
    // Opening it waited for a writer for ever, with no window.
    {"helpFileIsANamedPipe", [](const QTemporaryDir &f) { makeFifo(helpIn(f)); },
     "cannot be shown: it is a named pipe, not a regular file."},
    {"helpFileIsALinkToAnEndlessDevice",
     [](const QTemporaryDir &f) { ASSERT_TRUE(QFile::link("/dev/zero", helpIn(f))); },
     "cannot be shown: it is a device, not a regular file."},
    // 5000 levels (165 KB) ran Qt's layout out of stack; 2000 levels kept the program busy for minutes.
    {"twoThousandNestedTables", [](const QTemporaryDir &f) { writeHelp(f, pageAround(tablesNested(2000))); },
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
    {"tablesNestedFiveDeep", [](const QTemporaryDir &f) { writeHelp(f, pageAround(tablesNested(5))); },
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
     "The page file:///etc/passwd cannot be shown: it lies outside the folder of Alarm's help.", "file:///etc/passwd"},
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

// The text as a pattern for a death test's message (POSIX extended regular expression) that matches it literally.
inline std::string literally(const QString &text)
{
    std::string pattern;
    for (const char c : text.toStdString()) {
        if (std::strchr(".[]{}()\\*+?^$|", c))
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

// Makes the trap, then in a child process of its own, ended by SIGALRM where it would hang, expects show to return
// a text that holds `expected`.
inline void expectShownWithoutHanging(const HelpTrap &trap, QTemporaryDir &folder, const std::function<QString()> &show,
                                      const QString &expected)
{
    // A child started afresh: one forked from this process, which has threads, could wait for ever on a lock.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    trap.make(folder);
    EXPECT_EXIT(
        {
            ::alarm(60);
            std::fprintf(stderr, "%s\n", qUtf8Printable(show()));
            folder.remove(); // this child's own folder: the test's destructor does not run here
            std::exit(0);
        },
        testing::ExitedWithCode(0), literally(expected));
}
