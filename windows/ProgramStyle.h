#pragma once
// The program's style: Qt's Fusion, but for the menu bar's overflow button, whose icon is read from Qt's own PNG
// files as PNG. Fusion reads them leaving Qt to find out their format, which has Qt load every image format plugin
// to ask each one (SVG with Qt Svg, JPEG with libjpeg, GIF, ICO): about 0.4 MB of memory for the whole run, for an
// icon that shows only when the menus do not fit in the window.

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
