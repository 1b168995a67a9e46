#include "platform/HelpViewer.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QUrl howToPage(QStringLiteral("qrc:/help/howto.html"));
// The how-to page is a resource and cannot know where alarm.hlp is: its link to the contents uses this
// address, and the viewer puts in the help file it was given.
const QUrl contentsLink(QStringLiteral("help:contents"));

// Anything bigger is not a help file of ours, and laying it out would stall the viewer.
constexpr qint64 largestHelpFile = 4 * 1024 * 1024;

// Why the file cannot be shown as help, or an empty text when it can.
QString unreadableReason(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const QByteArray bytes = file.read(largestHelpFile + 1);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (bytes.size() > largestHelpFile)
        return QStringLiteral("it is too large to be a help file");
    // A binary file, such as a help file made for another help program, would show as garbage.
    if (bytes.contains('\0'))
        return QStringLiteral("it is not an HTML help file");
    return {};
}

} // namespace

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser)
{
    // The program is linked from a static library, which leaves out a resource that no code names.
    Q_INIT_RESOURCE(help);
    setWindowTitle(tr("Alarm Help"));
    // Help left open must not keep the program running once its main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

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
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);

    m_browser->setAccessibleName(tr("Help text"));
    m_browser->setFocus();
    resize(560, 480);
}

void HelpViewer::setHelpFile(const QString &helpFile)
{
    m_helpFile = helpFile;
    m_contentsButton->setEnabled(!helpFile.isEmpty());
}

void HelpViewer::showContents(const QString &helpFile)
{
    setHelpFile(helpFile);
    if (const QString reason = unreadableReason(helpFile); !reason.isEmpty()) {
        showUnreadable(reason);
        return;
    }
    const QUrl url = QUrl::fromLocalFile(helpFile);
    const bool shownAlready = m_browser->source().adjusted(QUrl::RemoveFragment) == url;
    m_browser->setSource(url, QTextDocument::HtmlResource);
    // The browser only scrolls within a file it shows already; the file may have been edited since.
    if (shownAlready)
        m_browser->reload();
}

void HelpViewer::showHowToUseHelp()
{
    m_browser->setSource(howToPage, QTextDocument::HtmlResource);
}

void HelpViewer::followLink(const QUrl &link)
{
    // Setting a source here stops the browser from following the link itself.
    if (link == contentsLink)
        showContents(m_helpFile);
}

void HelpViewer::showUnreadable(const QString &reason)
{
    m_browser->clearHistory();
    m_browser->setHtml(tr("<h2>Alarm Help</h2>"
                          "<p>The help file %1 cannot be read: %2.</p>"
                          "<p>Alarm looks for its help file, alarm.hlp, in the folder that holds the program.</p>")
                           .arg(m_helpFile.toHtmlEscaped(), reason.toHtmlEscaped()));
}

// The viewer stands apart from the owner, as a separate help program does; it only opens on the owner's screen.
void HelpViewerOpener::openHelp(QWidget *owner, const QString &helpFile, HelpCommand command)
{
    if (!m_viewer) {
        m_viewer = std::make_unique<HelpViewer>();
        const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen->availableGeometry();
        m_viewer->resize(m_viewer->size().boundedTo(available.size()));
        QRect placed = m_viewer->geometry();
        placed.moveCenter(available.center());
        m_viewer->move(placed.topLeft());
    }
    switch (command) {
    case HELP_CONTENTS:
        m_viewer->showContents(helpFile);
        break;
    case HELP_HELPONHELP:
        m_viewer->setHelpFile(helpFile);
        m_viewer->showHowToUseHelp();
        break;
    }
    m_viewer->setWindowState(m_viewer->windowState() & ~Qt::WindowMinimized);
    m_viewer->show();
    m_viewer->raise();
    m_viewer->activateWindow();
}
