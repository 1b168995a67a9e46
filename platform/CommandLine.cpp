/*
 * Turns the argument list into a CommandLineAnswer through QCommandLineParser. Help and version
 * give text for standard output with status 0. Anything unknown or any positional argument gives
 * one "alarm: " line plus a hint, with status 2. Otherwise the answer starts the alarm, quietly
 * when --autostart is set. printAnswer writes both texts to their streams and gives back the
 * status.
 */
#include "platform/CommandLine.h"

#include <QCoreApplication>

#include <QCommandLineParser>

#include <cstdio>

namespace {
QString tryHelp()
{
    return QCoreApplication::translate("CommandLine", "Try 'alarm --help'.\n");
}

// %1 is the program folder, or a note in its place when programFolder is empty.
QString usage(const QString &programFolder)
{
    return QCoreApplication::translate("CommandLine",
                                       "Usage: alarm [OPTION]\n"
                                       "A desktop alarm clock: at the time you set, its window comes to the front\n"
                                       "with your message, rings and flashes until you cancel it.\n"
                                       "\n"
                                       "  -h, --help       show this help and end\n"
                                       "  -v, --version    show the version and end\n"
                                       "      --autostart  start quietly, minimised and without the start screen, as\n"
                                       "                   the desktop session does while an alarm is set\n"
                                       "\n"
                                       "Without an option Alarm opens its window. It keeps its settings in alarm.dat\n"
                                       "and its standard messages in message.dat, in this folder:\n"
                                       "  %1\n"
                                       "Starting it again while it runs brings the running alarm to the front.\n")
        .arg(programFolder.isEmpty()
                 ? QCoreApplication::translate("CommandLine", "(none: there is no home folder to keep it in)")
                 : programFolder);
}

// The first argument naming the option as it was typed, dashes and value included: the parser gives the name
// alone.
QString typedOption(const QStringList &arguments, const QString &name)
{
    // Skips the program's name. A "--" ends the options, so nothing after it is taken as the one
    // typed.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        // Drops any "=value" and every leading dash, to compare with the parser's bare name:
        // "--colour=red" becomes "colour".
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        // The dash test keeps a positional word such as "help" from matching.
        if (argument.startsWith(QLatin1Char('-')) && bare == name)
            return argument;
    }
    // When no typed form is found, the name is given with one dash.
    return QStringLiteral("-") + name;
}

// The parser's sentence as the rest of a one-line message, as other programs write theirs.
QString asClause(QString sentence)
{
    // "Bad thing." becomes "bad thing", to follow "alarm: ".
    if (sentence.endsWith(QLatin1Char('.')))
        sentence.chop(1);
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower();
    return sentence;
}

CommandLineAnswer refused(const QString &reason)
{
    // Nothing goes to standard output, and startAlarm is false so the program ends with status 2.
    return {false, {}, QStringLiteral("alarm: %1\n").arg(reason) + tryHelp(), 2};
}
} // namespace

QStringList commandLineArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

CommandLineAnswer readCommandLine(const QStringList &arguments, const QString &version, const QString &programFolder)
{
    QCommandLineParser parser;
    // "-help" is --help, as in most programs, not the letters h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption autostart(QStringLiteral("autostart"));
    parser.addOption(help);
    parser.addOption(showVersion);
    parser.addOption(autostart);

    // parse rather than process, so that an error comes back here instead of Qt printing and
    // exiting on its own.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // An unknown option is named as typed: "alarm --colour=red" gives "alarm: unknown option
        // '--colour=red'".
        return refused(unknown.isEmpty() ? asClause(parser.errorText())
                                         : QCoreApplication::translate("CommandLine", "unknown option '%1'")
                                               .arg(typedOption(arguments, unknown.first())));
    }
    // Help is checked first, so "alarm -h -v" prints the usage alone.
    if (parser.isSet(help))
        return {false, usage(programFolder), {}, 0};
    if (parser.isSet(showVersion))
        return {false, QStringLiteral("alarm %1\n").arg(version), {}, 0};
    // Checked after help and version, so "alarm x --help" still prints the usage.
    if (!parser.positionalArguments().isEmpty())
        return refused(QCoreApplication::translate("CommandLine", "unexpected argument '%1' (Alarm takes none)")
                           .arg(parser.positionalArguments().first()));
    // Defaults: startAlarm true, status 0, no texts.
    CommandLineAnswer start;
    start.quietStart = parser.isSet(autostart);
    return start;
}

int printAnswer(const CommandLineAnswer &answer)
{
    std::fputs(answer.output.toLocal8Bit().constData(), stdout);
    std::fputs(answer.error.toLocal8Bit().constData(), stderr);
    return answer.status;
}
