#pragma once
// The desktop's report of a file error.

#include "core/Services.h"

// Shows the message (naming the file and the reason) in a message box and on standard error, then ends the
// program with status 1.
class MessageBoxErrors : public FileErrors {
public:
    [[noreturn]] void report(const QString &message) override;
};
