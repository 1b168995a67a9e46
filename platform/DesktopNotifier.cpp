#include "platform/DesktopNotifier.h"

DesktopNotifier::DesktopNotifier(QObject *parent) : QObject(parent)
{
}

void DesktopNotifier::showRinging(const QString &, const QString &, const QString &)
{
}

void DesktopNotifier::withdraw()
{
}
