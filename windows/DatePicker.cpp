/*
 * Lets the user pick one day between first and last on a calendar laid out for the user's locale,
 * with its week starting on the locale's first day. OK, Enter or a double click accepts the
 * dialog, and Cancel rejects it. The caller reads date() afterwards.
 */
#include "windows/DatePicker.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>

DatePicker::DatePicker(const QDate &chosen, const QDate &first, const QDate &last, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("datePicker"));
    setWindowTitle(tr("Alarm on a Date"));
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->setLocale(QLocale());
    m_calendar->setFirstDayOfWeek(QLocale().firstDayOfWeek());
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setGridVisible(true);
    m_calendar->setDateRange(first, last);
    // An invalid chosen date, such as no date set yet, starts the selection on first.
    m_calendar->setSelectedDate(chosen.isValid() ? chosen : first);
    // The days' table inside takes the focus, so a screen reader reads its name, not the calendar's.
    const QString name = tr("The day the alarm rings on");
    m_calendar->setAccessibleName(name);
    // If the calendar holds no table view, only the calendar itself carries the name.
    if (auto *days = m_calendar->findChild<QTableView *>())
        days->setAccessibleName(name);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter or a double click on a day takes it.
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addWidget(buttons);
    // The dialog keeps the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_calendar->setFocus(Qt::OtherFocusReason);
}

QDate DatePicker::date() const
{
    // Gives the selected day whichever way the dialog closed, so the caller must check that it was
    // accepted.
    return m_calendar->selectedDate();
}
