#pragma once
// The help window's text: it shows only what HelpPages gives it, pages and pictures from the help file's folder
// and the viewer's own resources, and lays pictures out no larger than a help page's. Qt's own loading would read
// any file or device named in a page, wait for ever on a named pipe, and read /dev/zero until memory ran out.

#include "core/HelpPages.h"

#include <QTextBrowser>

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget *parent = nullptr);

    // The help file whose folder the pages and pictures are taken from.
    void setHelpFile(const QString &helpFile);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    HelpPages m_pages;
};
