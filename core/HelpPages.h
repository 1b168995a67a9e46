#pragma once
// The pages and pictures of the help and what the help viewer may lay out of them. They come only from the help
// file's folder and the viewer's own resources, only as regular files of a bounded size, and never after waiting
// on one; a page that could not be laid out in good time (too large, nested too deeply, or with style sheets) is
// answered with a short page that says why.

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QUrl>

// The shape of an HTML text as Qt's rich text parser builds it: how many elements, how deep they nest, how deep
// the tables among them, and the first thing in it that the help viewer does not lay out (a style sheet, or a
// size far beyond a help page's).
struct HtmlStructure {
    int elements = 0;
    int depth = 0;
    int tableDepth = 0;
    QString unsupported; // as written in the text, e.g. height="300000"; empty when there is none
};
// Reads the structure of the HTML text; reading stops once there are more elements than maxElements, they nest
// deeper than maxDepth, or something unsupported is found.
HtmlStructure htmlStructure(const QString &html, int maxElements, int maxDepth);

class HelpPages {
    Q_DECLARE_TR_FUNCTIONS(HelpPages)
public:
    // Pixels, for a picture as laid out and for a width or height a page asks for.
    static constexpr int largestPictureSide = 1000;

    // The help file, whose folder holds the pages and pictures it links to.
    void setHelpFile(const QString &helpFile);

    // The HTML text of the page at url, or a page that says why it cannot be shown. A relative url is taken from
    // the help file's folder; qrc: names the viewer's own pages, under /help/.
    QString page(const QUrl &url) const;
    // The picture at url, or a null image where it cannot be had.
    QImage picture(const QUrl &url) const;

private:
    QUrl resolved(const QUrl &url) const;
    QByteArray read(const QUrl &url, qint64 maxBytes, QString *refusal) const;
    QString refusalPage(const QUrl &url, const QString &reason) const;

    QString m_helpFile; // absolute
    QString m_folder;   // the help file's folder, symbolic links resolved
};
