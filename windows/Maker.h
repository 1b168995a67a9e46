#pragma once
// Who made the program and how to reach them, as the information window and the about box show it. The name and
// the address are the maker's own and stay as they are in every language.

#include <QCoreApplication>
#include <QString>

namespace Maker {

inline const QString name = QStringLiteral("Halvane Technology");
inline const QString postalAddress = QStringLiteral("Unit 4, Mill Lane Works\nBrackenford\nWestshire  WS4 9QX");
inline const QString telephone = QStringLiteral("555-0142");
inline const QString fax = QStringLiteral("555-0143");
inline const QString email = QStringLiteral("halvane@example.com");

inline QString rightsNotice()
{
    return QCoreApplication::translate("Maker", "Copyright © 1999–2026 Halvane Technology.\nAll rights reserved.");
}

// The postal address, then telephone, fax and e-mail, one to a line.
inline QString contactDetails()
{
    return postalAddress +
           QCoreApplication::translate("Maker", "\n\nTelephone:  %1\nFax:  %2\nE-mail:  %3").arg(telephone, fax, email);
}

} // namespace Maker
