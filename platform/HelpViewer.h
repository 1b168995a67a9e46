#pragma once
// The program's help viewer: a window of its own, apart from the main window, that shows the HTML help file
// alarm.hlp and the viewer's own page on how to use help.

#include "platform/Services.h"

#include <QWidget>

#include <memory>

class QPushButton;
class QTextBrowser;
class QUrl;

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // The file that the Contents button and the how-to page's link to the contents open.
    void setHelpFile(const QString &helpFile);
    // Loads helpFile and shows its first page, the contents; a file that cannot be shown is said in the viewer.
    void showContents(const QString &helpFile);
    void showHowToUseHelp();

private:
    void followLink(const QUrl &link);
    void showUnreadable(const QString &reason);

    QString m_helpFile;
    QPushButton *m_contentsButton = nullptr;
    QTextBrowser *m_browser;
};

// Opens help in one viewer window, made on first use and reused after that, as a separate help program
// would. Create it after the QApplication: it owns a widget.
class HelpViewerOpener : public HelpOpener {
public:
    void openHelp(QWidget *owner, const QString &helpFile, HelpCommand command) override;

private:
    std::unique_ptr<HelpViewer> m_viewer;
};
