// Every window on the user's desktop: captions that fit their controls at the screen's DPI, controls a screen
// reader can name, a keyboard path through each window, and the ringing alarm told to assistive technology.
// ctest runs the caption checks again at 144 DPI, both scaled by Qt (device pixel ratio 1.5) and unscaled.

#include "Fakes.h"
#include "TestSupport.h"
#include "windows/EditMessage.h"
#include "windows/Messages.h"
#include "windows/CheckAlarm.h"
#include "windows/DatePicker.h"
#include "windows/DetailWindow.h"
#include "windows/AboutBox.h"
#include "windows/InformationWindow.h"
#include "windows/Alarm.h"
#include "windows/FindWave.h"
#include "windows/HelpWindow.h"
#include "windows/Look.h"
#include "windows/LimitedTextEdit.h"
#include "windows/Twips.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTextBrowser>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Where a control's style draws its caption, and the caption's size in the control's font.
struct CaptionSpace {
    QRect room;
    QSize caption;
};

QSize textSize(const QWidget *control, const QString &text)
{
    const QFontMetrics metrics = control->fontMetrics();
    const QStringList lines = withoutMnemonic(text).split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    return {width, metrics.height() + (int(lines.size()) - 1) * metrics.lineSpacing()};
}

std::optional<CaptionSpace> captionSpace(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->text().isEmpty() || label->wordWrap())
            return std::nullopt;
        const int margin = label->margin();
        return CaptionSpace{label->contentsRect().adjusted(margin, margin, -margin, -margin),
                            textSize(label, label->text())};
    }
    auto *button = qobject_cast<QAbstractButton *>(control);
    if (!button || button->text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (auto *push = qobject_cast<QPushButton *>(button); push && push->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    return CaptionSpace{button->style()->subElementRect(contents, &option, button), textSize(button, button->text())};
}

// The main window and every window it opens, each made as its command makes it, on a program folder of the
// test's own.
class DesktopWindows : public testing::Test {
protected:
    DesktopWindows()
    {
        dir.installSounds();
        dir.writeSettings();
        dir.writeFields("message.dat", {"Phone home", "Take the tablets", "Meeting", "Lunch", "Go home"});
        main = startAlarm(state, fakes.services(), dir.path());
        main->controller().refreshClock(); // the clock label shows the time
    }

    // Each window by its caption, made fresh; the main window as it looks while ringing, with Cancel shown.
    std::vector<std::pair<QString, std::function<std::unique_ptr<QWidget>()>>> windows()
    {
        return {
            {"Alarm",
             [this] {
                 child<QPushButton>(main.get(), "Command2")->show();
                 child<QPushButton>(main.get(), "snoozeButton")->show();
                 return std::unique_ptr<QWidget>();
             }},
            {"Information",
             [this] { return std::make_unique<InformationWindow>(main->controller().model(), main.get()); }},
            {"About (detail)",
             [this] {
                 auto detail = std::make_unique<DetailWindow>(main.get());
                 detail->setEntry("Database Design and Conversion", "Databases designed."); // the longest title
                 return detail;
             }},
            {"About", [this] { return std::make_unique<AboutBox>(main.get()); }},
            {"User Defined Wave File",
             [this] { return std::make_unique<FindWave>(main->controller().model(), main.get()); }},
            {"Standard Messages",
             [this] {
                 return std::make_unique<Messages>(main->controller().standardMessages(), main->controller().model(),
                                                   main.get());
             }},
            {"Edit Standard Messages",
             [this] { return std::make_unique<EditMessage>(main->controller().standardMessages(), main.get()); }},
            {"Alarm Help", [] { return std::make_unique<HelpWindow>(); }},
            {"Alarm on a Date",
             [this] {
                 return std::make_unique<DatePicker>(QDate(2026, 12, 18), QDate(2026, 12, 14), QDate(2027, 12, 14),
                                                     main.get());
             }},
            {"Check Alarm", [this] { return std::make_unique<CheckAlarm>(main->controller(), main.get()); }},
        };
    }

    // Shows the window made by make (the main window when make gives none) and runs check on it.
    void forEachWindow(const std::function<void(const QString &, QWidget *)> &check)
    {
        for (auto &[caption, make] : windows()) {
            std::unique_ptr<QWidget> made = make();
            QWidget *window = made ? made.get() : main.get();
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << qPrintable(caption);
            SCOPED_TRACE(qPrintable(caption));
            check(caption, window);
            window->hide();
        }
    }

    ProgramDir dir;
    SharedState state;
    FakeServices fakes;
    std::unique_ptr<Alarm> main;
};

// The desktop's palette made dark (qt6ct's "darker", a dark Fusion palette) before the windows are built, and
// given back after.
class DarkPalette {
protected:
    DarkPalette()
    {
        const QColor light(0xE0, 0xE0, 0xE0);
        QPalette dark(/*windowText*/ light, /*button*/ QColor(0x35, 0x35, 0x35), /*light*/ QColor(0x50, 0x50, 0x50),
                      /*dark*/ QColor(0x20, 0x20, 0x20), /*mid*/ QColor(0x2A, 0x2A, 0x2A), /*text*/ light,
                      /*bright_text*/ Qt::white, /*base*/ QColor(0x2A, 0x2A, 0x2A),
                      /*window*/ QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
        dark.setColor(QPalette::HighlightedText, Qt::black);
        dark.setColor(QPalette::Link, QColor(0x6A, 0xB0, 0xF0));
        QApplication::setPalette(dark);
    }
    ~DarkPalette() { QApplication::setPalette(m_desktop); }

private:
    QPalette m_desktop = QApplication::palette();
};

class DarkDesktopWindows : private DarkPalette, public DesktopWindows {};

// The contrast ratio of two colours as WCAG 2 reckons it, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &first, const QColor &second)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double one = luminance(first);
    const double other = luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// A text a control draws and the colour it draws it on.
struct TextOnBackground {
    QString what;
    QColor text;
    QColor background;
};

// The texts a control paints, each with the palette colour its style paints it in and the one behind it: a text box
// or list its Text (and a selection's) on its Base, a push button its ButtonText on its Button, the menu bar its
// titles on the window colour, and a label, check box or group box on the background of its parent.
QList<TextOnBackground> textsOf(const QWidget *control, QPalette::ColorGroup group)
{
    const QPalette &palette = control->palette();
    const auto colour = [group](const QWidget *widget, QPalette::ColorRole role) {
        return widget->palette().color(group, role);
    };
    const QWidget *parent = control->parentWidget();
    const QColor behind = control->autoFillBackground() || !parent ? colour(control, control->backgroundRole())
                                                                   : colour(parent, parent->backgroundRole());
    if (const auto *view = qobject_cast<const QAbstractScrollArea *>(control)) {
        QList<TextOnBackground> texts{
            {"text", palette.color(group, QPalette::Text), colour(view->viewport(), QPalette::Base)},
            {"selected text", palette.color(group, QPalette::HighlightedText),
             palette.color(group, QPalette::Highlight)}};
        if (qobject_cast<const QTextBrowser *>(control))
            texts.append({"link", palette.color(group, QPalette::Link), colour(view->viewport(), QPalette::Base)});
        return texts;
    }
    if (qobject_cast<const QLineEdit *>(control))
        return {{"text", palette.color(group, QPalette::Text), palette.color(group, QPalette::Base)},
                {"selected text", palette.color(group, QPalette::HighlightedText),
                 palette.color(group, QPalette::Highlight)}};
    if (const auto *box = qobject_cast<const QComboBox *>(control); box && !box->isEditable())
        return {{"text", palette.color(group, QPalette::ButtonText), palette.color(group, QPalette::Button)}};
    if (qobject_cast<const QPushButton *>(control))
        return {{"caption", palette.color(group, QPalette::ButtonText), palette.color(group, QPalette::Button)}};
    if (qobject_cast<const QMenuBar *>(control))
        return {{"titles", palette.color(group, QPalette::ButtonText), palette.color(group, QPalette::Window)}};
    const auto *label = qobject_cast<const QLabel *>(control);
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    const auto *frame = qobject_cast<const QGroupBox *>(control);
    if ((label && !label->text().isEmpty()) || (button && !button->text().isEmpty()) ||
        (frame && !frame->title().isEmpty()))
        return {{"caption", palette.color(group, control->foregroundRole()), behind}};
    return {};
}

TEST(ScreenDpi, PlacesAndFontsScaleTogether)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal logicalDpi = screen->logicalDotsPerInchY();
    // ctest's 144 DPI runs say which DPI they asked for: the check that the setting took hold.
    if (const QByteArray expected = qgetenv("ALARM_TEST_DPI"); !expected.isEmpty())
        EXPECT_EQ(qRound(logicalDpi * screen->devicePixelRatio()), expected.toInt());
    EXPECT_EQ(Twips::px(1440), qRound(logicalDpi));
    QLabel label;
    label.setFont(Fonts::sansSerif(72));
    EXPECT_EQ(QFontInfo(label.font()).pixelSize(), qRound(logicalDpi));
}

// The size a control needs for its whole caption, as the control itself reckons it: a label its size hint, or
// for a word-wrapped label the height of its lines at its width; a check box or option button the width of its
// indicator and text and the height of the text; a push button its text with a margin of 4 pixels at each side
// and 2 above and below.
void expectSizeForCaption(QWidget *control, const QString &text)
{
    const QFontMetrics metrics(control->font());
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "lines cut off below";
        } else {
            EXPECT_LE(label->sizeHint().width(), label->width());
            EXPECT_LE(label->sizeHint().height(), label->height());
        }
    } else if (qobject_cast<QPushButton *>(control)) {
        EXPECT_LE(metrics.horizontalAdvance(withoutMnemonic(text)) + 8, control->width());
        EXPECT_LE(metrics.height() + 4, control->height());
    } else {
        EXPECT_LE(control->sizeHint().width(), control->width());
        EXPECT_LE(metrics.height(), control->height());
    }
}

// Every caption of every window shows in full at the screen's DPI: within the room the style leaves for it and
// within the size its control reckons it needs, and a control that grew to fit still lies inside its window.
TEST_F(DesktopWindows, EveryCaptionFitsItsControl)
{
    forEachWindow([](const QString &, QWidget *window) {
        for (QWidget *control : window->findChildren<QWidget *>()) {
            const auto *label = qobject_cast<QLabel *>(control);
            const auto *button = qobject_cast<QAbstractButton *>(control);
            const QString text = label ? label->text() : button ? button->text() : QString();
            if (text.isEmpty() || !control->isVisibleTo(window))
                continue;
            SCOPED_TRACE(QStringLiteral("\"%1\" at %2 px/inch").arg(text).arg(Twips::px(1440)).toStdString());
            if (const std::optional<CaptionSpace> space = captionSpace(control)) {
                EXPECT_LE(space->caption.width(), space->room.width()) << "cut off at the side";
                EXPECT_LE(space->caption.height(), space->room.height()) << "cut off below";
            }
            expectSizeForCaption(control, text);
            const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
            EXPECT_TRUE(window->rect().contains(inWindow)) << "outside the window";
        }
    });
}

// What a screen reader says a control is: the name given to it; else, as a combo box's name on Linux is its
// value, the label that names it, told as a relation; else the name Qt makes from its text.
QString spokenName(QWidget *control)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    const auto labels = accessible->relations(QAccessible::Label);
    return labels.isEmpty() ? accessible->text(QAccessible::Name) : labels.first().first->text(QAccessible::Name);
}

// Every control the keyboard can reach tells a screen reader what it is.
// Within one menu, and on the menu bar, no two items share an access key: the second could not be reached by it.
TEST_F(DesktopWindows, NoTwoItemsOfAMenuShareAnAccessKey)
{
    const auto accessKey = [](const QString &text) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        return amp >= 0 && amp + 1 < text.size() ? text.at(amp + 1).toLower() : QChar();
    };
    QList<const QWidget *> menus{main->menuBar()};
    for (qsizetype i = 0; i < menus.size(); ++i) {
        QMap<QChar, QString> taken;
        for (const QAction *action : menus[i]->actions()) {
            const QChar key = accessKey(action->text());
            if (!key.isNull()) {
                EXPECT_FALSE(taken.contains(key)) << qPrintable(action->text()) << " and " << qPrintable(taken[key]);
                taken[key] = action->text();
            }
            if (action->menu())
                menus << action->menu();
        }
    }
    EXPECT_GT(menus.size(), 6) << "the four menus and their submenus were all looked at";
}

// The Alarms menu's first nine alarm lines are reached by their number; a message's own "&" is shown, not taken
// for an access key.
TEST_F(DesktopWindows, TheFirstNineAlarmLinesTakeTheirNumberAsAccessKey)
{
    main->controller().setMessage("Tom & Jerry");
    for (int i = 0; i < 9; ++i)
        main->controller().newAlarm();
    const QMenu *alarms = child<QMenu>(main.get(), "alarmsMenu");
    QStringList lines;
    for (const QAction *action : alarms->actions())
        if (action->objectName().startsWith("alarmLineAction"))
            lines << action->text();
    ASSERT_EQ(lines.size(), 10);
    EXPECT_TRUE(lines[0].startsWith("&1  ")) << qPrintable(lines[0]);
    EXPECT_TRUE(lines[0].endsWith("Tom && Jerry")) << qPrintable(lines[0]);
    EXPECT_TRUE(lines[8].startsWith("&9  ")) << qPrintable(lines[8]);
    EXPECT_FALSE(lines[9].contains('&')) << qPrintable(lines[9]);
}

// Within a window, the access keys of its buttons, its labels' controls and its menu bar's titles are all
// different: Alt with a key that two of them share reaches only one. A button's underlined letter is its key.
TEST_F(DesktopWindows, NoTwoAccessKeysOfAWindowClash)
{
    forEachWindow([](const QString &, QWidget *window) {
        QMap<QKeySequence, QString> taken;
        const auto take = [&taken](const QKeySequence &key, const QString &text) {
            if (key.isEmpty())
                return;
            EXPECT_FALSE(taken.contains(key)) << qPrintable(text) << " and " << qPrintable(taken[key]);
            taken[key] = text;
        };
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!control->isVisibleTo(window))
                continue;
            if (const auto *button = qobject_cast<QAbstractButton *>(control)) {
                const QKeySequence shown = QKeySequence::mnemonic(button->text());
                EXPECT_EQ(button->shortcut().toString(), shown.toString())
                    << qPrintable(button->text()) << ": its key works";
                take(shown, button->text());
            } else if (const auto *label = qobject_cast<QLabel *>(control); label && label->buddy()) {
                take(QKeySequence::mnemonic(label->text()), label->text());
            } else if (const auto *bar = qobject_cast<QMenuBar *>(control)) {
                for (const QAction *menu : bar->actions())
                    take(QKeySequence::mnemonic(menu->text()), menu->text());
            }
        }
    });
}

// The menu bar fits the window on one line: none of its menus goes behind an overflow button.
TEST_F(DesktopWindows, TheMenuBarShowsEveryMenu)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    const QMenuBar *bar = main->menuBar();
    for (QAction *menu : bar->actions())
        EXPECT_TRUE(bar->actionGeometry(menu).isValid() && bar->rect().contains(bar->actionGeometry(menu)))
            << qPrintable(menu->text());
    EXPECT_LE(bar->sizeHint().width(), main->width());
}

// The days of the Alarm Days menu are named in the language of the program's texts, as Qt names them in that
// language, whichever variable chose it and whatever the language of the locale's formats: ctest runs this in every
// language, chosen through LANGUAGE, with LANG C or English.
TEST_F(DesktopWindows, DaysAreNamedInTheLanguageOfTheTexts)
{
    const QString chosen = qEnvironmentVariable("ALARM_TEST_LANGUAGE"); // main() puts it in LANGUAGE
    const QLocale language(chosen.isEmpty() ? QStringLiteral("en") : chosen);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const QAction *action = child<QAction>(main.get(), "dayAction" + QByteArray::number(day));
        EXPECT_EQ(action->text(), language.standaloneDayName(day));
    }
}

TEST_F(DesktopWindows, EveryFocusableControlHasAnAccessibleName)
{
    forEachWindow([](const QString &, QWidget *window) {
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(window) || control->focusProxy())
                continue;
            EXPECT_FALSE(spokenName(control).trimmed().isEmpty())
                << control->metaObject()->className() << " " << qPrintable(control->objectName());
        }
    });
}

TEST_F(DesktopWindows, MainWindowControlsAreNamedByTheirLabels)
{
    const struct {
        const char *control;
        QString name;
    } expected[] = {
        {"Combo1", "Hour"},        {"Combo2", "Minute"},         {"Text1", "Message"},
        {"Command1", "Set Alarm"}, {"Command2", "Cancel Alarm"},
    };
    for (const auto &[control, name] : expected)
        EXPECT_EQ(spokenName(child<QWidget>(main.get(), control)), name) << control;
}

// What a screen reader is told the main window's controls and menu items are called, set and ringing: a name for
// each control the keyboard reaches and for each menu item, and never a tab with a key's text in it (a menu item's
// keys are told apart, as its accelerator). The hour and minute boxes are named for what they are, not by the
// value they show.
TEST_F(DesktopWindows, MainWindowNamesItsControlsAndMenuItemsForScreenReaders)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    const auto name = [](QObject *object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    for (const bool ringing : {false, true}) {
        SCOPED_TRACE(ringing ? "ringing" : "set");
        main->setRingingCommands(ringing);
        for (QWidget *control : main->findChildren<QWidget *>()) {
            if (!control->isVisibleTo(main.get()))
                continue;
            SCOPED_TRACE(
                qPrintable(QStringLiteral("%1 %2").arg(control->metaObject()->className(), control->objectName())));
            EXPECT_FALSE(name(control).contains(QLatin1Char('\t'))) << qPrintable(name(control));
            if ((control->focusPolicy() & Qt::TabFocus) && !control->focusProxy())
                EXPECT_FALSE(name(control).trimmed().isEmpty());
        }
        int items = 0;
        QWidgetList menus{main->menuBar()};
        for (QMenu *menu : main->findChildren<QMenu *>())
            menus << menu;
        for (QWidget *menu : std::as_const(menus)) {
            QAccessibleInterface *accessibleMenu = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; i < accessibleMenu->childCount(); ++i) {
                QAccessibleInterface *item = accessibleMenu->child(i);
                if (item->role() == QAccessible::Separator)
                    continue;
                ++items;
                const QString itemName = item->text(QAccessible::Name);
                EXPECT_FALSE(itemName.trimmed().isEmpty()) << "item " << i << " of " << qPrintable(menu->objectName());
                EXPECT_FALSE(itemName.contains(QLatin1Char('\t'))) << qPrintable(itemName);
            }
        }
        EXPECT_GT(items, 30) << "every menu's items were looked at";
    }

    QAccessibleInterface *hour = QAccessible::queryAccessibleInterface(child<QComboBox>(main.get(), "Combo1"));
    QAccessibleInterface *minute = QAccessible::queryAccessibleInterface(child<QComboBox>(main.get(), "Combo2"));
    EXPECT_EQ(hour->text(QAccessible::Name), QCoreApplication::translate("Alarm", "Hour"));
    EXPECT_EQ(minute->text(QAccessible::Name), QCoreApplication::translate("Alarm", "Minute"));
    EXPECT_EQ(hour->text(QAccessible::Value), "07");
    EXPECT_EQ(minute->text(QAccessible::Value), "30");
    EXPECT_EQ(hour->role(), QAccessible::ComboBox);
    EXPECT_EQ(hour->focusChild()->object(), child<QComboBox>(main.get(), "Combo1")->lineEdit());
    EXPECT_EQ(hour->focusChild()->text(QAccessible::Name), hour->text(QAccessible::Name));

    QAccessibleInterface *cancel = QAccessible::queryAccessibleInterface(main->findChild<QMenu *>("Mnufile"))->child(1);
    EXPECT_EQ(cancel->text(QAccessible::Name), "Cancel Alarm");
    EXPECT_EQ(cancel->text(QAccessible::Accelerator), QKeySequence(Qt::CTRL | Qt::Key_C).toString());
}

// On a desktop with a dark palette every text of every window stays readable: at least 4.5 to 1 against what is
// behind it, as the palette the window paints with gives it, in the active window and in one behind another. The
// window's own texts are fixed in colour, so the boxes behind them must be fixed too.
TEST_F(DarkDesktopWindows, EveryTextContrastsWithItsBackground)
{
    forEachWindow([](const QString &, QWidget *window) {
        int texts = 0;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!control->isVisibleTo(window) || !control->isEnabled())
                continue;
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                for (const TextOnBackground &text : textsOf(control, group)) {
                    ++texts;
                    EXPECT_GE(contrastRatio(text.text, text.background), 4.5)
                        << control->metaObject()->className() << " " << qPrintable(control->objectName()) << " "
                        << qPrintable(text.what) << " " << qPrintable(text.text.name()) << " on "
                        << qPrintable(text.background.name());
                }
        }
        EXPECT_GT(texts, 0);
    });
}

// What the screen shows: the hour box's text, blue, on the box's own light colour, not the desktop's dark one.
TEST_F(DarkDesktopWindows, TheHourBoxShowsItsTimeOnALightBackground)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    const QImage shown = main->grab().toImage();
    const QLineEdit *hourText = child<QComboBox>(main.get(), "Combo1")->lineEdit();
    const QRect area(hourText->mapTo(main.get(), QPoint(0, 0)), hourText->size());
    QMap<QRgb, int> counts; // the commonest colour of the text's area is the one behind the text
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shown.pixel(QPoint(x, y) * shown.devicePixelRatio())];
    const QRgb behind = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto a, auto b) {
                            return a.second < b.second;
                        })->first;
    EXPECT_GT(QColor(behind).lightness(), 200) << qPrintable(QColor(behind).name());
    EXPECT_GE(contrastRatio(QColor(behind), hourText->palette().color(QPalette::Text)), 4.5);
    EXPECT_LT(counts.value(behind), area.width() * area.height()) << "the box shows its text";
}

// The names of the controls that Tab visits from the first one, in order, until it comes round again.
QStringList tabPath(QWidget *window, QWidget *first)
{
    QApplication::setActiveWindow(window);
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget *> visited;
    while (QWidget *focused = QApplication::focusWidget()) {
        if (visited.contains(focused))
            break;
        visited << focused;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QStringList names;
    for (QWidget *control : visited)
        names << spokenName(control);
    return names;
}

TEST_F(DesktopWindows, TabGoesThroughEachWindowInReadingOrder)
{
    const QMap<QString, QStringList> paths{
        // Snooze, shown only while ringing, comes after the window's own controls rather than among them.
        {"Alarm", {"Hour", "Minute", "Message", "Set Alarm", "Cancel Alarm", "Snooze"}},
        // The entries are one stop, as a group of options is; the arrow keys move between them.
        {"Information", {"Halvane Ledger accounts", "Don't display this screen again", "Ok"}},
        {"About (detail)", {"Ok"}},
        {"About", {"Close"}},
        {"User Defined Wave File", {"Wave files", "Directories", "Drives", "Ok", "Cancel"}},
        {"Standard Messages", {"Standard Messages"}},
        {"Edit Standard Messages", {"Message 1", "Message 2", "Message 3", "Message 4", "Message 5", "Ok"}},
        {"Alarm Help", {"Help text"}},
        {"Alarm on a Date", {"The day the alarm rings on", "OK", "Cancel"}},
        // Each line is a stop, read with what it is about.
        {"Check Alarm",
         {"When it rings: The alarm is not set: it will not ring.",
          "Sound: The sound output could not be asked: whether it is muted is not known.",
          "Waking from sleep: Not needed: the alarm is not set.",
          "Starting with the session: Not needed: the alarm is not set.", "Test", "Close"}},
    };
    forEachWindow([&paths](const QString &caption, QWidget *window) {
        QWidget *first = window->nextInFocusChain();
        while (first != window && !((first->focusPolicy() & Qt::TabFocus) && first->isVisibleTo(window)))
            first = first->nextInFocusChain();
        EXPECT_EQ(tabPath(window, first), paths.value(caption));
    });
}

// The windows the program places itself, as their designs give them in twips and points: where each opens on the
// screen (not centred on its owner), the size of its client area, and the font its controls take unless they set
// their own. None can be resized, each has a close box but no minimise or maximise button, and the grey
// background.
TEST_F(DesktopWindows, PlacedWindowsOpenAsTheirDesignsGiveThem)
{
    struct Design {
        QRect twips; // left, top, width, height
        qreal points;
        bool bold;
    };
    const QMap<QString, Design> designs{
        {"Standard Messages", {{2310, 3915, 4080, 1230}, 8.25, true}},
        {"Edit Standard Messages", {{2955, 3060, 3885, 2400}, 8.25, true}},
    };
    QStringList placed;
    forEachWindow([&](const QString &caption, QWidget *window) {
        if (!designs.contains(caption))
            return;
        placed << caption;
        const Design design = designs.value(caption);
        EXPECT_EQ(window->windowTitle(), caption);
        EXPECT_EQ(window->pos(), QPoint(Twips::px(design.twips.left()), Twips::px(design.twips.top())));
        EXPECT_EQ(window->size(), Twips::size(design.twips.width(), design.twips.height()));
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed border: no resizing";
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(window->font().family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(window->font().pointSizeF(), design.points);
        EXPECT_EQ(window->font().bold(), design.bold);
        const QImage picture = window->grab().toImage();
        EXPECT_EQ(picture.pixelColor(QPoint(2, 2) * picture.devicePixelRatio()), QColor(0xC0, 0xC0, 0xC0));
    });
    placed.sort();
    EXPECT_EQ(placed, designs.keys()) << "each design is of a window in the list";
}

// Moving through the information window's entries with the arrow keys opens none of them: Space does.
TEST_F(DesktopWindows, ArrowKeysMoveBetweenInformationEntriesWithoutOpeningThem)
{
    InformationWindow information(main->controller().model(), main.get());
    information.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&information));
    QApplication::setActiveWindow(&information);
    QWidget *first = information.findChild<QRadioButton *>("Option1");
    first->setFocus(Qt::TabFocusReason);
    ModalDriver driver; // a window the arrow key opened would fail the test
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_EQ(spokenName(QApplication::focusWidget()), "Halvane Payroll");
    bool detailsOpened = false;
    driver.on<DetailWindow>([&](DetailWindow *details) {
        detailsOpened = true;
        details->close();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(detailsOpened);
}

void loadShippedHelp(QTextDocument &help)
{
    QFile file(QDir(qEnvironmentVariable("ALARM_DATA")).filePath("alarm.hlp"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    help.setHtml(QString::fromUtf8(file.readAll()));
}

// The shipped help has a topic headed "Menu, Command (Shortcut)" for every command in the main window's menus as
// they are now, and names every window by its caption.
TEST_F(DesktopWindows, HelpHasATopicForEveryMenuCommandAndWindow)
{
    QTextDocument help;
    loadShippedHelp(help);
    QStringList headings;
    for (QTextBlock block = help.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            headings << block.text();
    int commands = 0;
    for (const QAction *menuBarEntry : main->menuBar()->actions()) {
        const QMenu *menu = menuBarEntry->menu();
        ASSERT_NE(menu, nullptr) << qPrintable(menuBarEntry->text());
        for (const QAction *action : menu->actions()) {
            // The Alarms menu's lines are the user's alarms, not commands.
            if (action->isSeparator() || action->objectName().startsWith("alarmLineAction"))
                continue;
            ++commands;
            // The key as the menu shows it: the shortcut, or the key written after a tab in the text.
            const QStringList textAndKey = action->text().split('\t');
            const QString key =
                textAndKey.size() > 1 ? textAndKey[1] : action->shortcut().toString(QKeySequence::NativeText);
            QString heading =
                withoutMnemonic(menu->title()) + ", " + withoutMnemonic(textAndKey[0]).remove(" ...").remove(u'…');
            if (!key.isEmpty())
                heading += " (" + key + ")";
            EXPECT_TRUE(headings.contains(heading)) << "no topic for " << qPrintable(heading);
        }
    }
    EXPECT_EQ(commands, 27) << "the five menus hold 5, 7, 10, 2 and 3 commands";

    const QString text = help.toPlainText();
    forEachWindow([&text](const QString &, QWidget *window) {
        if (window->windowTitle() != "Not Set")
            EXPECT_TRUE(text.contains(window->windowTitle()))
                << "help never names " << qPrintable(window->windowTitle());
    });
}

// The window's description says why it rings, for as long as it rings. (Whether the change reaches a screen
// reader cannot be seen here: the offscreen platform has no accessibility bridge, and Qt sends no updates then.)
TEST_F(DesktopWindows, RingingIsToldToAssistiveTechnologyAndSoIsItsEnd)
{
    child<LimitedTextEdit>(main.get(), "Text1")->setPlainText("Team meeting");
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(main.get());
    EXPECT_EQ(window->text(QAccessible::Description), "");

    fakes.clock.time = QTime(7, 30);
    child<QPushButton>(main.get(), "Command1")->click(); // set for 07:30
    main->controller().checkTime();
    EXPECT_EQ(window->text(QAccessible::Description), "Alarm ringing for 07:30: Team meeting");

    child<QPushButton>(main.get(), "Command2")->click();
    EXPECT_EQ(window->text(QAccessible::Description), "");
}

} // namespace
