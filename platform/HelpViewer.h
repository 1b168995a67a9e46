#pragma once
// The program's help viewer: a window of its own, apart from the main window, that shows the HTML help file
// alarm.hlp and the viewer's own page on how to use help. It loads only regular files of a bounded size from the
// help file's folder and its own resources, follows no link out of them, and shows a short message in place of
// a page that Qt could not lay out in good time (too large, nested too deeply, or with style sheets).

#include "core/Services.h"

#include <QWidget>

#include <memory>

class HelpBrowser;
class QPushButton;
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

    QString m_helpFile;
    QPushButton *m_contentsButton = nullptr;
    HelpBrowser *m_browser;
};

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

// Opens help in one viewer window, made on first use and reused after that, as a separate help program
// would. Create it after the QApplication: it owns a widget.
class HelpViewerOpener : public HelpOpener {
public:
    void openHelp(QWindow *owner, const QString &helpFile, HelpCommand command) override;

private:
    std::unique_ptr<HelpViewer> m_viewer;
};
