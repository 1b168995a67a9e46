#pragma once
// On a Date: a small calendar window that picks the one day an alarm rings on, from today up to a last day. The
// weeks start on the locale's first day; the arrow keys move the day, Enter takes it, Escape leaves.

#include <QDate>
#include <QDialog>

class QCalendarWidget;

class DatePicker : public QDialog {
    Q_OBJECT
public:
    DatePicker(const QDate &chosen, const QDate &first, const QDate &last, QWidget *parent = nullptr);

    QDate date() const;

private:
    QCalendarWidget *m_calendar = nullptr;
};
