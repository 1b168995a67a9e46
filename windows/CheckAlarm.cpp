#include "windows/CheckAlarm.h"

#include "core/AlarmCheck.h"
#include "core/AlarmController.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Wide enough for a line's verdict to wrap into two or three lines, not into a column.
constexpr int kTextWidthInCharacters = 60;
} // namespace

CheckAlarm::CheckAlarm(AlarmController &controller, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_controller(controller)
{
    setObjectName(QStringLiteral("FrmCheckAlarm"));
    setWindowTitle(tr("Check Alarm"));

    auto *lines = new QGridLayout;
    lines->setColumnStretch(1, 1);
    lines->setVerticalSpacing(fontMetrics().height() / 2);
    const int textWidth = fontMetrics().averageCharWidth() * kTextWidthInCharacters;
    const char *names[] = {"ringsLine", "soundLine", "wakeLine", "autostartLine"};
    for (int row = 0; row < 4; ++row) {
        auto *title = new QLabel(this);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto *text = new QLabel(this);
        text->setObjectName(QLatin1String(names[row]));
        text->setWordWrap(true);
        text->setTextFormat(Qt::PlainText); // the sound server's name for the output is shown, never interpreted
        text->setMinimumWidth(textWidth);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Tab reaches each line, so that a screen reader reads it with what it is about.
        text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        text->setFocusPolicy(Qt::StrongFocus);
        title->setBuddy(text);
        lines->addWidget(title, row, 0);
        lines->addWidget(text, row, 1);
        m_titles << title;
        m_texts << text;
    }

    auto *buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("buttons"));
    QPushButton *test = buttons->addButton(tr("&Test"), QDialogButtonBox::ActionRole);
    test->setObjectName(QStringLiteral("testButton"));
    test->setAccessibleDescription(tr("Plays the alarm's sound as it will ring"));
    test->setAutoDefault(false);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setDefault(true);
    connect(test, &QPushButton::clicked, &m_controller, &AlarmController::testAlarmSound);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lines);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&m_controller, &AlarmController::checkChanged, this, &CheckAlarm::showLines);
    m_countdown = new QTimer(this);
    m_countdown->setObjectName(QStringLiteral("countdown"));
    m_countdown->setInterval(15 * 1000);
    connect(m_countdown, &QTimer::timeout, this, &CheckAlarm::showLines);
    m_countdown->start();
    showLines();
    m_controller.lookAtOutput(); // the output as it is now; its answer shows when it comes
    close->setFocus(Qt::OtherFocusReason);
}

void CheckAlarm::showLines()
{
    const QList<CheckLine> lines = AlarmCheck::lines(m_controller.checkFacts());
    for (int row = 0; row < lines.size() && row < m_texts.size(); ++row) {
        const CheckLine &line = lines[row];
        m_titles[row]->setText(line.title);
        QLabel *text = m_texts[row];
        text->setText(line.text);
        QFont font = text->font();
        font.setBold(!line.fine); // what stands between the alarm and the user stands out
        text->setFont(font);
        // A screen reader reads the line whole, with what it is about.
        text->setAccessibleName(tr("%1: %2").arg(line.title, line.text));
    }
}
