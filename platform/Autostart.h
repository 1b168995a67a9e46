#pragma once
// The entry that starts Alarm with the user's desktop session while an alarm is set: a desktop entry in the
// user's autostart folder ($XDG_CONFIG_HOME/autostart, ~/.config/autostart), by the XDG autostart rules, which
// the session starts at login. Only the program's own entry, by its one file name, is ever written or removed.

#include "core/Services.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The entry's file name in the autostart folder: the program's desktop name.
inline const QString kAutostartFileName = QStringLiteral("net.halvane.Alarm.desktop");

// The option that the entry starts the program with: quietly, minimised, with no start screen.
inline const QString kAutostartOption = QStringLiteral("--autostart");

// Where the entry is: in the autostart folder of the user's configuration folder ($XDG_CONFIG_HOME where that is
// an absolute path, else ~/.config). Empty when the user has no home to keep it in.
QString autostartEntryPath();

// The launcher that an install puts beside the program folder: PREFIX/bin/alarm for the executable
// PREFIX/lib/alarm/alarm (the Debian package, an install into ~/.local). Empty for an executable anywhere else.
QString launcherBeside(const QString &executable);

// The program the entry starts, for the running executable (its path, links resolved): the launcher beside it
// where that leads to this executable, as the user's own launcher names it, so that the entry goes on working
// through an upgrade; else the executable itself (a build folder, a copy of the program). launcherTarget is where
// the launcher leads, links resolved; empty when there is none.
QString chooseAutostartProgram(const QString &executable, const QString &launcherTarget);

// The same for the running program.
QString autostartProgram();

// An argument as the Exec key of a desktop entry holds it, so that the session passes it on unchanged whatever
// it holds: in double quotes, with ", `, $ and \ escaped by a backslash, every % doubled (a lone one would be a
// field code), and then every backslash escaped again with the string escapes of a desktop entry's values (\\, and
// \n, \t, \r for a newline, tab and carriage return). Nothing for an argument with another control character,
// which a desktop entry cannot hold.
std::optional<QString> execArgument(const QString &argument);

// The whole entry that starts program with --autostart; nothing when its path cannot be written in an entry.
std::optional<QByteArray> autostartEntry(const QString &program);

class XdgAutostart : public SessionAutostart {
public:
    // program: what the entry starts (by default autostartProgram()). say: how a failure is told, a line
    // beginning "alarm: " (by default on standard error).
    explicit XdgAutostart(QString program = autostartProgram(),
                          std::function<void(const QString &line)> say = sayOnStandardError);

    // Writes the entry (only where it differs, so an unchanged alarm writes nothing) or removes it. The first
    // failure of a run is said; later ones are not, and none stops the alarm.
    void followAlarm(bool alarmSet) override;

    static void sayOnStandardError(const QString &line);

private:
    QString writeEntry(const QString &path) const;
    static QString removeEntry(const QString &path);

    QString m_program;
    std::function<void(const QString &)> m_say;
    bool m_told = false;
};
