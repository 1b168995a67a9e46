#pragma once
// The program's help viewer: a window of its own, apart from the main window, that shows the HTML help file
// alarm.hlp and the viewer's own page on how to use help, with Contents, Back and Forward. What it may load and
// lay out HelpBrowser decides, through HelpPages.

#include "core/Services.h"

#include <QWidget>

#include <memory>

class HelpBrowser;
class QPushButton;
class QUrl;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The file that the Contents button and the how-to page's link to the contents open.
    void setHelpFile(const QString &helpFile);
    // Loads helpFile and shows its first page, the contents; a file that cannot be shown is said in the window.
    void showContents(const QString &helpFile);
    void showHowToUseHelp();

private:
    void followLink(const QUrl &link);

    QString m_helpFile;
    QPushButton *m_contentsButton = nullptr;
    HelpBrowser *m_browser;
};

// Opens help in one help window, made on first use and reused after that, as a separate help program would.
// Create it after the QApplication: it owns a widget.
class HelpWindowOpener : public HelpOpener {
public:
    void openHelp(QWindow *owner, const QString &helpFile, HelpCommand command) override;

private:
    std::unique_ptr<HelpWindow> m_window;
};
