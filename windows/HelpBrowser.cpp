#include "windows/HelpBrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPixmap>
#include <QTextObjectInterface>

namespace {

// Shown for a picture that cannot be loaded: a grey box, crossed.
QPixmap missingPicture()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, 15, 15);
    painter.drawLine(0, 0, 15, 15);
    return picture;
}

} // namespace

// Lays out pictures as Qt does, but never larger than HelpPages::largestPictureSide on either side, whatever size
// the page asks for or the picture has: a few pictures a million pixels tall make a page Qt never finishes laying
// out.
class BoundedPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument *document, int, const QTextFormat &format) override
    {
        const QTextImageFormat asked = format.toImageFormat();
        QSizeF size = pictureFor(document, asked).deviceIndependentSize();
        const bool askedWidth = asked.hasProperty(QTextFormat::ImageWidth) && asked.width() > 0;
        const bool askedHeight = asked.hasProperty(QTextFormat::ImageHeight) && asked.height() > 0;
        // One side asked for scales the other with it.
        if (askedWidth && askedHeight)
            size = QSizeF(asked.width(), asked.height());
        else if (askedWidth && size.width() > 0)
            size = QSizeF(asked.width(), size.height() * asked.width() / size.width());
        else if (askedHeight && size.height() > 0)
            size = QSizeF(size.width() * asked.height() / size.height(), asked.height());
        constexpr int largest = HelpPages::largestPictureSide;
        if (size.width() > largest || size.height() > largest)
            size.scale(largest, largest, Qt::KeepAspectRatio);
        return size;
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int,
                    const QTextFormat &format) override
    {
        painter->drawPixmap(rect, pictureFor(document, format.toImageFormat()), QRectF());
    }

private:
    // The browser answers every picture with a pixmap.
    static QPixmap pictureFor(QTextDocument *document, const QTextImageFormat &format)
    {
        return document->resource(QTextDocument::ImageResource, QUrl::fromEncoded(format.name().toUtf8()))
            .value<QPixmap>();
    }
};

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    document()->documentLayout()->registerHandler(QTextFormat::ImageObject, new BoundedPictures(this));
}

void HelpBrowser::setHelpFile(const QString &helpFile)
{
    m_pages.setHelpFile(helpFile);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    // A pixmap, as Qt makes of a picture it loads in the program's main thread, which the browser lives in. The
    // answer is never empty, for then Qt would open the file named in the page itself.
    if (type == QTextDocument::ImageResource) {
        const QImage picture = m_pages.picture(name);
        return picture.isNull() ? missingPicture() : QPixmap::fromImage(picture);
    }
    if (type == QTextDocument::HtmlResource)
        return m_pages.page(name);
    // Nothing else is loaded: a page with a style sheet is refused.
    return QByteArray();
}

// Every page is read as HTML: neither the help nor the refusals are Markdown.
void HelpBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType)
{
    QTextBrowser::doSetSource(name, QTextDocument::HtmlResource);
}

#include "HelpBrowser.moc"
