#include "core/HelpPages.h"

#include "core/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace {

// The viewer's own pages among the program's resources.
const QString ownPagesFolder = QStringLiteral("/help/");

// alarm.hlp is 18 KB, of 382 elements nested at most 7 deep, with tables 1 deep and no style sheet. What Qt lays
// out slowly or not at all is bounded with a wide margin above that: anything more is not a help file of ours,
// and would stall the program with it. Qt's layout recurses into nested elements, and thousands of levels exhaust
// the stack. It lays out nested tables in time that doubles with each level (16 levels: six seconds, 18: half a
// minute). Pictures in one paragraph and items in one list take time that grows with the square of their number
// (26,000 list items: 20 s). A page over about 8 million pixels tall it never finishes laying out: the bounds on
// the text, the elements and the sizes they may ask for (pictures and table spacing) keep a page well below that,
// and style sheets, which could ask for any size, are refused. Within these bounds the slowest page found, 128
// KiB of paragraphs in tables nested 4 deep, takes under a second.
constexpr qint64 largestPage = 128 * 1024;
constexpr int mostElements = 4000;
constexpr int deepestElements = 32;
constexpr int deepestTables = 4;
constexpr int largestSpacing = 100; // pixels, for a table's border, cell padding and cell spacing
constexpr int mostSpannedCells = 100;
// A picture file may be larger than a page; Qt's image reader bounds what it decodes.
constexpr qint64 largestPictureFile = 4 * 1024 * 1024;

// Reads the elements of an HTML text as Qt's rich text parser does (QTextHtmlParser: which '<' starts a tag, where
// a quoted value or the tag ends, which elements close others), so that no text holds more elements or nests
// deeper in Qt than counted here. Where Qt's rules close an element in more cases than are followed here, the
// count is the higher one, which errs on the safe side.
class StructureReader {
public:
    StructureReader(const QString &html, int maxElements, int maxDepth)
        : m_text(html), m_maxElements(maxElements), m_maxDepth(maxDepth)
    {
    }

    HtmlStructure read()
    {
        // Reading stops once past a limit: the open elements then stay few, whatever the text.
        while (m_pos < m_text.size() && m_found.elements <= m_maxElements && m_found.depth <= m_maxDepth &&
               m_found.unsupported.isEmpty()) {
            if (m_text[m_pos++] == u'<')
                tag();
        }
        return m_found;
    }

private:
    bool at(QChar c, qsizetype ahead = 0) const { return m_pos + ahead < m_text.size() && m_text[m_pos + ahead] == c; }

    void skipSpace()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace() && m_text[m_pos] != QChar::ParagraphSeparator)
            ++m_pos;
    }

    void skipPast(QChar end)
    {
        while (m_pos < m_text.size() && m_text[m_pos++] != end) {
        }
    }

    // A tag name, attribute name or value: quoted, or up to a space, '<', '=', '>' or "/>".
    QStringView word()
    {
        const qsizetype start = m_pos;
        if (at(u'"')) {
            ++m_pos;
            skipPast(u'"');
            return QStringView(m_text).mid(start + 1, m_pos - start - 2);
        }
        if (at(u'\'')) {
            ++m_pos;
            // A single quote after a backslash does not end the value.
            while (m_pos < m_text.size()) {
                const QChar c = m_text[m_pos++];
                if (c == u'\'' && m_text[m_pos - 2] != u'\\')
                    break;
            }
            return QStringView(m_text).mid(start + 1, m_pos - start - 2);
        }
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (c == u'>' || (c == u'/' && at(u'>', 1)) || c == u'<' || c == u'=' || c.isSpace())
                break;
            ++m_pos;
        }
        return QStringView(m_text).mid(start, m_pos - start);
    }

    void readAttributes()
    {
        while (m_pos < m_text.size()) {
            skipSpace();
            if (at(u'>') || at(u'/'))
                return;
            const QString key = word().toString().toLower();
            if (key.isEmpty())
                return;
            skipSpace();
            QStringView value = u"1";
            if (at(u'=')) {
                ++m_pos;
                skipSpace();
                value = word();
            }
            check(key, value);
        }
    }

    // The largest size Qt may take from the attribute, or 0 for an attribute that sets no size.
    static double largestSize(const QString &key)
    {
        if (key == u"width" || key == u"height")
            return HelpPages::largestPictureSide;
        if (key == u"border" || key == u"cellpadding" || key == u"cellspacing")
            return largestSpacing;
        if (key == u"rowspan" || key == u"colspan")
            return mostSpannedCells;
        return 0;
    }

    void check(const QString &key, QStringView value)
    {
        if (key == u"style") {
            m_found.unsupported = HelpPages::tr("a style attribute");
            return;
        }
        const double largest = largestSize(key);
        if (largest == 0)
            return;
        QStringView number = value.trimmed();
        const bool percent = number.endsWith(u'%');
        if (percent)
            number.chop(1);
        bool isNumber = false;
        const double size = number.toDouble(&isNumber);
        // Qt reads entities in values, which could spell a number; a value that is no number it ignores.
        if (value.contains(u'&') || (isNumber && !(std::abs(size) <= (percent ? 100 : largest))))
            m_found.unsupported = QStringLiteral("%1=\"%2\"").arg(key, value);
    }

    // After a '<'.
    void tag()
    {
        skipSpace();
        if (at(u'!')) { // a comment or a declaration
            ++m_pos;
            if (at(u'-') && at(u'-', 1)) {
                const qsizetype end = m_text.indexOf(QStringLiteral("-->"), m_pos + 2);
                m_pos = end >= 0 ? end + 3 : m_text.size();
            } else {
                skipPast(u'>');
            }
            return;
        }
        if (at(u'/')) {
            ++m_pos;
            const QString name = word().toString().toLower().trimmed();
            skipPast(u'>');
            close(name);
            return;
        }
        const QString name = word().toString().toLower();
        if (name == u"style" || name == u"link") // a style sheet, in the page or from a file
            m_found.unsupported = HelpPages::tr("a <%1> element").arg(name);
        if (m_pos < m_text.size() && m_text[m_pos].isSpace())
            readAttributes();
        // A '/' anywhere between the attributes and the '>' makes the element empty.
        bool empty = false;
        while (m_pos < m_text.size() && m_text[m_pos] != u'>')
            empty = empty || m_text[m_pos++] == u'/';
        ++m_pos;
        if (!name.isEmpty()) // a nameless tag is never a parent
            open(name, empty);
    }

    static QString kindOf(const QString &name) { return name == u"qt" ? QStringLiteral("body") : name; }

    // Whether Qt lets an element of this kind sit inside an element of that kind.
    static bool allowedIn(const QString &kind, const QString &parentKind)
    {
        if (kind == u"dd")
            return parentKind == u"dt" || parentKind == u"dl";
        if (kind == u"dt")
            return parentKind == u"dl";
        if (kind == u"tr")
            return parentKind == u"table" || parentKind == u"thead" || parentKind == u"tbody" || parentKind == u"tfoot";
        if (kind == u"td" || kind == u"th")
            return parentKind == u"tr";
        if (kind == u"thead" || kind == u"tbody" || kind == u"tfoot" || kind == u"caption")
            return parentKind == u"table";
        if (kind == u"body")
            return parentKind != u"head";
        return true;
    }

    bool isOpen(const QString &kind) const
    {
        return std::any_of(m_open.begin(), m_open.end(), [&](const QString &name) { return kindOf(name) == kind; });
    }

    void push(const QString &name)
    {
        m_open << name;
        m_tables += kindOf(name) == u"table";
        ++m_found.elements;
        m_found.depth = std::max(m_found.depth, int(m_open.size()));
        m_found.tableDepth = std::max(m_found.tableDepth, m_tables);
    }

    void pop() { m_tables -= kindOf(m_open.takeLast()) == u"table"; }

    void open(const QString &name, bool empty)
    {
        const QString kind = kindOf(name);
        // A cell outside a row gets a table and a row made around it, even inside a table; a row outside a table
        // gets a table.
        if (kind == u"td" && !isOpen(QStringLiteral("tr"))) {
            push(QStringLiteral("table"));
            push(QStringLiteral("tr"));
        }
        if (kind == u"tr" && !isOpen(QStringLiteral("table")))
            push(QStringLiteral("table"));
        // A paragraph or list item right inside another one closes it.
        if ((kind == u"p" || kind == u"li") && !m_open.isEmpty() && kindOf(m_open.last()) == kind)
            pop();
        while (!m_open.isEmpty() && !allowedIn(kind, kindOf(m_open.last())))
            pop();
        // An element that can hold nothing still adds its own level, a table a frame, where it stands.
        push(name);
        if (empty || kind == u"img" || kind == u"hr" || kind == u"br" || kind == u"meta")
            pop();
    }

    // A closing tag closes the innermost open element of its name and all inside it, or nothing if none is open.
    void close(const QString &name)
    {
        if (name.isEmpty() || !m_open.contains(name))
            return;
        while (m_open.last() != name)
            pop();
        pop();
    }

    const QString &m_text;
    const int m_maxElements;
    const int m_maxDepth;
    qsizetype m_pos = 0;
    QStringList m_open; // the open elements, outermost first
    int m_tables = 0;   // how many of them are tables
    HtmlStructure m_found;
};

// Why a page's text cannot be laid out safely, or an empty text when it can.
QString unsafeLayoutReason(const QString &html)
{
    const HtmlStructure structure = htmlStructure(html, mostElements, deepestElements);
    if (structure.depth > deepestElements)
        return HelpPages::tr("its elements nest more than %1 deep, more than the viewer lays out safely")
            .arg(deepestElements);
    if (structure.elements > mostElements)
        return HelpPages::tr("it has more than %1 elements, more than the viewer lays out in good time")
            .arg(mostElements);
    if (structure.tableDepth > deepestTables)
        return HelpPages::tr("its tables nest more than %1 deep, more than the viewer lays out in good time")
            .arg(deepestTables);
    if (!structure.unsupported.isEmpty())
        return HelpPages::tr("it has %1, which the viewer does not lay out").arg(structure.unsupported);
    return {};
}

// The real place of a file, symbolic links resolved; for a file that does not exist, its folder's real place.
QString realPath(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.canonicalFilePath();
    const QString folder = file.absoluteDir().canonicalPath();
    return folder.isEmpty() ? file.absoluteFilePath() : folder + u'/' + file.fileName();
}

} // namespace

HtmlStructure htmlStructure(const QString &html, int maxElements, int maxDepth)
{
    return StructureReader(html, maxElements, maxDepth).read();
}

void HelpPages::setHelpFile(const QString &helpFile)
{
    m_helpFile = QFileInfo(helpFile).absoluteFilePath();
    m_folder = QFileInfo(m_helpFile).absoluteDir().canonicalPath();
}

QString HelpPages::page(const QUrl &url) const
{
    const QUrl address = resolved(url);
    QString refusal;
    const QByteArray bytes = read(address, largestPage, &refusal);
    // A binary file, such as a help file made for another help program, would show as garbage.
    if (refusal.isEmpty() && bytes.contains('\0'))
        refusal = tr("it is not an HTML help file");
    if (!refusal.isEmpty())
        return refusalPage(address, refusal);
    // Decoded as the browser decodes a page, so that the text read is the text it lays out.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    const QString text = decoder.isValid() ? QString(decoder(bytes)) : QString::fromUtf8(bytes);
    refusal = unsafeLayoutReason(text);
    return refusal.isEmpty() ? text : refusalPage(address, refusal);
}

QImage HelpPages::picture(const QUrl &url) const
{
    QString refusal;
    const QByteArray bytes = read(resolved(url), largestPictureFile, &refusal);
    return refusal.isEmpty() ? QImage::fromData(bytes) : QImage();
}

// Names arrive resolved against the page shown; one that is not yet is taken from the help file's folder.
QUrl HelpPages::resolved(const QUrl &url) const
{
    return url.isRelative() ? QUrl::fromLocalFile(m_folder + u'/').resolved(url) : url;
}

// The bytes of a page or picture, or empty with the reason it was refused.
QByteArray HelpPages::read(const QUrl &url, qint64 maxBytes, QString *refusal) const
{
    if (url.scheme() == u"qrc") {
        const QString path = QDir::cleanPath(url.path());
        QFile resource(u':' + path);
        if (!path.startsWith(ownPagesFolder) || !resource.open(QIODevice::ReadOnly)) {
            *refusal = tr("it is not one of the viewer's own pages");
            return {};
        }
        return resource.readAll();
    }
    if (!url.isLocalFile()) {
        *refusal = tr("it is not a page of Alarm's help");
        return {};
    }
    const QString path = QFileInfo(url.toLocalFile()).absoluteFilePath();
    if (path != m_helpFile && !realPath(path).startsWith(m_folder + u'/')) {
        *refusal = tr("it lies outside the folder of Alarm's help");
        return {};
    }
    RecordFile::FileBytes file = RecordFile::readRegularFile(path, maxBytes);
    *refusal = file.reason;
    return file.bytes;
}

QString HelpPages::refusalPage(const QUrl &url, const QString &reason) const
{
    const bool helpFile = url.isLocalFile() && QFileInfo(url.toLocalFile()).absoluteFilePath() == m_helpFile;
    const QString what = helpFile ? tr("The help file %1").arg(m_helpFile.toHtmlEscaped())
                                  : tr("The page %1").arg(url.toDisplayString().toHtmlEscaped());
    const QString advice = helpFile
                               ? tr("Alarm looks for its help file, alarm.hlp, in the folder that holds the program.")
                               : tr("Use Back to return to the page you came from.");
    return tr("<h2>Alarm Help</h2><p>%1 cannot be shown: %2.</p><p>%3</p>").arg(what, reason.toHtmlEscaped(), advice);
}
