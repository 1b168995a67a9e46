#include "windows/HelpWindow.h"

#include "windows/HelpBrowser.h"
#include "windows/Look.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const QUrl howToPage(QStringLiteral("qrc:/help/howto.html"));
// The how-to page is a resource and cannot know where alarm.hlp is: its link to the contents uses this
// address, and the window puts in the help file it was given.
const QUrl contentsLink(QStringLiteral("help:contents"));

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window), m_browser(new HelpBrowser)
{
    // The program is linked from a static library, which leaves out a resource that no code names.
    Q_INIT_RESOURCE(help);
    setWindowTitle(tr("Alarm Help"));
    // Help left open must not keep the program running once its main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    Look::setFixedPalette(this);

    // Like a tool bar's buttons, these leave the keyboard with the text, which they are reached from by Alt keys.
    const auto toolButton = [](const QString &text) {
        auto *button = new QPushButton(text);
        button->setFocusPolicy(Qt::NoFocus);
        button->setEnabled(false);
        return button;
    };
    m_contentsButton = toolButton(tr("&Contents"));
    QPushButton *backButton = toolButton(tr("&Back"));
    QPushButton *forwardButton = toolButton(tr("&Forward"));

    auto *tools = new QHBoxLayout;
    tools->addWidget(m_contentsButton);
    tools->addWidget(backButton);
    tools->addWidget(forwardButton);
    tools->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(tools);
    layout->addWidget(m_browser);

    connect(m_contentsButton, &QPushButton::clicked, this, [this] { showContents(m_helpFile); });
    connect(backButton, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forwardButton, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, backButton, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forwardButton, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

    m_browser->setAccessibleName(tr("Help text"));
    m_browser->setFocus();
    resize(560, 480);
}

void HelpWindow::setHelpFile(const QString &helpFile)
{
    m_helpFile = helpFile;
    m_browser->setHelpFile(helpFile);
    m_contentsButton->setEnabled(!helpFile.isEmpty());
}

void HelpWindow::showContents(const QString &helpFile)
{
    setHelpFile(helpFile);
    const QUrl url = QUrl::fromLocalFile(helpFile);
    const bool shownAlready = m_browser->source().adjusted(QUrl::RemoveFragment) == url;
    m_browser->setSource(url, QTextDocument::HtmlResource);
    // The browser only scrolls within a file it shows already; the file may have been edited since.
    if (shownAlready)
        m_browser->reload();
}

void HelpWindow::showHowToUseHelp()
{
    m_browser->setSource(howToPage, QTextDocument::HtmlResource);
}

// Other links the browser follows itself, through the same checks as every page it loads: one that leads out of
// the help is answered with a page saying so, and never opened, not even in the desktop's web browser.
void HelpWindow::followLink(const QUrl &link)
{
    // Setting a source here stops the browser from following the link itself.
    if (link == contentsLink)
        showContents(m_helpFile);
}

// The help window stands apart from the owner, as a separate help program does; it only opens on the owner's
// screen.
void HelpWindowOpener::openHelp(QWindow *owner, const QString &helpFile, HelpCommand command)
{
    if (!m_window) {
        m_window = std::make_unique<HelpWindow>();
        const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen->availableGeometry();
        m_window->resize(m_window->size().boundedTo(available.size()));
        QRect placed = m_window->geometry();
        placed.moveCenter(available.center());
        m_window->move(placed.topLeft());
    }
    switch (command) {
    case HelpCommand::Contents:
        m_window->showContents(helpFile);
        break;
    case HelpCommand::HelpOnHelp:
        m_window->setHelpFile(helpFile);
        m_window->showHowToUseHelp();
        break;
    }
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
