// Renders an SVG picture to PNG files, stretched to each size given. The program's pictures are drawn as SVG and
// rendered at build time, so that the program itself needs no SVG renderer.
// Usage: alarm_render_svg PICTURE.svg WIDTHxHEIGHT OUTPUT.png [WIDTHxHEIGHT OUTPUT.png]...

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// "WIDTHxHEIGHT" as a size; an empty size if it is not one.
QSize parseSize(const QString &text)
{
    const QStringList sides = text.split(QLatin1Char('x'));
    if (sides.size() != 2)
        return {};
    return {sides[0].toInt(), sides[1].toInt()};
}

} // namespace

int main(int argc, char *argv[])
{
    // A build machine may have no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || args.size() % 2 != 0) {
        std::fprintf(stderr, "usage: %s PICTURE.svg WIDTHxHEIGHT OUTPUT.png [WIDTHxHEIGHT OUTPUT.png]...\n",
                     qPrintable(args.value(0)));
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 2; i < args.size(); i += 2) {
        const QSize size = parseSize(args[i]);
        if (size.isEmpty()) {
            std::fprintf(stderr, "not a size: %s\n", qPrintable(args[i]));
            return 2;
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString &file = args[i + 1];
        if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !image.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
