#pragma once
// The user's language for every text the program shows: its own translation, compiled in under :/i18n, and Qt's
// for the buttons of its standard dialogs. The language comes from the environment as in any Qt program
// (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG); English, the language of the sources, is the fallback.

#include <QString>

class QCoreApplication;

// Installs into app the translations for the first of the user's languages that the program has, or none when
// English comes first. Day and month names then follow the language of the texts, so that a menu never mixes two.
// Returns the locale chosen, such as "de_DE" or "pt_BR"; empty for English.
QString useUserLanguage(QCoreApplication &app);
