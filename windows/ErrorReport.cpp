/*
 * Writes each file error to standard error, and also shows it in a critical box until boxes are
 * turned off.
 */
#include "windows/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

void MessageBoxErrors::report(const QString &message)
{
    std::fprintf(stderr, "alarm: %s\n", qUtf8Printable(message));
    if (m_showBoxes)
        QMessageBox::critical(nullptr, QCoreApplication::translate("ErrorReport", "Alarm"), message);
}
