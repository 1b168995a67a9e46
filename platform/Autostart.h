#pragma once
// The entry that starts Alarm with the user's desktop session while an alarm is set: a desktop entry in the
// user's autostart folder ($XDG_CONFIG_HOME/autostart, ~/.config/autostart), by the XDG autostart rules, which
// the session starts at login. Only the program's own entry, by its one file name, is ever written or removed, and
// the entry is the user's too:
// - An entry of that name that the user turned off (Hidden=true, or X-GNOME-Autostart-enabled=false as GNOME's
//   switch writes it) is left as it is, byte for byte, whether an alarm is set or not.
// - The name is looked at without waiting and without following a link: a named pipe or a device there holds
//   nothing up and is left alone (said in one line), and a link there is replaced or removed, never written through.
// - A new entry is written beside the name and renamed over it, so it is there whole or not at all. Nothing is
//   made, written or removed in a folder that another user owns (the program run by root with a user's HOME): that
//   is refused in one line.
// - The Exec key names the program in double quotes with nothing in it to escape, which every launcher runs as
//   written (GLib's, KDE's, and systemd's autostart generator, which undo escapes differently). A program whose
//   path holds a character that would need an escape (%, \, ", `, $ or a control character) is started through a
//   link of the program's own with a plain path, autostartLinkPath(), which leads to it; a path that is not UTF-8,
//   or a link whose own path would need an escape, is refused in one line that names the path.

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

// The link that the entry starts a program with an odd path through: "alarm" in a folder of its own in the user's
// state folder ($XDG_STATE_HOME/alarm-autostart/alarm, ~/.local/state/alarm-autostart/alarm). Empty when the user
// has no home to keep it in.
QString autostartLinkPath();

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

// A program's path as the Exec key of a desktop entry holds it: in double quotes, with nothing escaped. Nothing
// for a path that would need an escape there (", `, $, \, %, a control character) or is not UTF-8 (a character
// Qt could not decode, U+FFFD).
std::optional<QString> execArgument(const QString &path);

// The whole entry that starts program with --autostart; nothing when its path cannot be written plainly.
std::optional<QByteArray> autostartEntry(const QString &program);

class XdgAutostart : public SessionAutostart {
public:
    // program: what the entry starts (by default autostartProgram()). say: how a failure is told, a line
    // beginning "alarm: " (by default on standard error).
    explicit XdgAutostart(QString program = autostartProgram(),
                          std::function<void(const QString &line)> say = sayOnStandardError);

    // Writes the entry (only where it differs, so an unchanged alarm writes nothing) or removes it; an entry that
    // the user turned off is left alone. The first failure of a run is said; later ones are not, and none stops
    // the alarm.
    void followAlarm(bool alarmSet) override;
    bool turnedOffByUser() const override;

    static void sayOnStandardError(const QString &line);

private:
    QString writeEntry(const QString &path) const;
    static QString removeEntry(const QString &path);
    // The path that the entry names for the program: its own where that is plain, else the link, made or
    // renewed to lead to it. Nothing, with the reason in problem, when there can be no plain one.
    std::optional<QString> programInEntry(QString *problem) const;

    QString m_program;
    std::function<void(const QString &)> m_say;
    bool m_told = false;
};
