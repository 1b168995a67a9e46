// The yardstick for Alarm's figures: a bare Qt Widgets main window of the same size and style, doing nothing.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    // The size of Alarm's main window at 96 DPI: a 392 by 103 pixel client area below an 18-pixel menu bar.
    window.setFixedSize(392, 121);
    window.show();
    return app.exec();
}
