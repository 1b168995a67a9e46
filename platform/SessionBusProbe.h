#pragma once
// Whether the desktop's session bus answers, asked before the application is made. Qt itself talks to the bus
// on the window's thread without a bound of its own: its accessibility bridge when the first window shows, and
// the menu bar when it looks for a global menu. A bus that takes connections and never answers (a hung desktop
// session) held start-up for minutes there. A bus found silent is set aside for the run, so that Qt, and the
// notifier, find no bus at once.

#include <QByteArray>
#include <QString>

#include <chrono>

enum class BusProbe {
    Answers,    // the bus took the connection and answered the handshake, or closed the connection, in time
    Silent,     // the bus took the connection (or kept it waiting) and said nothing in time
    Absent,     // no address took the connection: the bus library fails at once too
    CannotTell, // an address of a kind this probe does not open (tcp, launchd...): left to the bus library
};

// How long the bus may take to answer the probe: a working bus answers within milliseconds.
inline constexpr std::chrono::milliseconds kBusProbeBound{2000};

// Asks the bus at a D-Bus address (such as "unix:path=/run/user/1000/bus", "unix:abstract=…", several separated
// by ';') to begin the handshake, as the bus library would: the first address whose socket takes the connection
// is the one that counts. Connecting and waiting for the answer take at most the bound in all.
BusProbe probeBusAddress(const QByteArray &address, std::chrono::milliseconds bound = kBusProbeBound);

// The session bus's address as the bus library finds it: the one given (DBUS_SESSION_BUS_ADDRESS), else the
// user's bus in the runtime folder (XDG_RUNTIME_DIR); empty without either.
QByteArray sessionBusAddress(const QByteArray &given, const QByteArray &runtimeFolder);

// Where the session bus is silent, points this process at no bus (DBUS_SESSION_BUS_ADDRESS) and returns
// the line that says so; otherwise changes nothing and returns an empty text. An address given in
// AT_SPI_BUS_ADDRESS, where Qt finds the accessibility bus without the session bus, stays as it is.
QString setAsideSilentSessionBus(std::chrono::milliseconds bound = kBusProbeBound);
