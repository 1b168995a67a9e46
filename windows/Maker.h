#pragma once
// Who made the program and how to reach them, as the information window and the about box show it.

#include <QString>

namespace Maker {

inline const QString name = QStringLiteral("Halvane Technology");
inline const QString postalAddress = QStringLiteral("Unit 4, Mill Lane Works\nBrackenford\nWestshire  WS4 9QX");
inline const QString telephone = QStringLiteral("555-0142");
inline const QString fax = QStringLiteral("555-0143");
inline const QString email = QStringLiteral("halvane@example.com");
inline const QString rightsNotice =
    QStringLiteral("Copyright \u00A9 1999\u20132026 Halvane Technology.\nAll rights reserved.");

// The postal address, then telephone, fax and e-mail, one to a line.
inline QString contactDetails()
{
    return postalAddress + QStringLiteral("\n\nTelephone:  %1\nFax:  %2\nE-mail:  %3").arg(telephone, fax, email);
}

} // namespace Maker
