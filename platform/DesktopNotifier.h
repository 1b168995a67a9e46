#pragma once
// The ringing alarm as a desktop notification, through the session bus (org.freedesktop.Notifications).

#include "core/Services.h"

#include <QObject>

class DesktopNotifier : public QObject, public AlarmNotifier {
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject *parent = nullptr);

    void showRinging(const QString &alarmTime, const QString &message, const QString &lateNote) override;
    void withdraw() override;
};
