#pragma once
// The desktop's report of a file error.

#include "core/Services.h"

// Shows the message (naming the file and the reason) in a message box and on standard error. The program goes
// on with the alarm as it was; only a start-up that cannot read its settings ends, with status 1.
class MessageBoxErrors : public FileErrors {
public:
    void report(const QString &message) override;
    // From now on on standard error alone: the program leaves on a signal (a logout, a shutdown), and nobody may be
    // there to close a message box.
    void reportOnStandardErrorOnly() { m_showBoxes = false; }

private:
    bool m_showBoxes = true;
};
