// The splash, the information window with its detail window, and the about box, as start-up and the main
// window's menus open them.

#include "Fakes.h"
#include "TestSupport.h"
#include "windows/DetailWindow.h"
#include "windows/AboutBox.h"
#include "windows/InformationWindow.h"
#include "windows/Alarm.h"
#include "windows/SplashWindow.h"
#include "windows/Pictures.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// A program folder of its own, with the settings file start-up reads.
class StartScreensTest : public testing::Test {
protected:
    // Writes alarm.dat into the program folder with the time, sound file and fifth field fixed as
    // passed here, so that tests vary only ShowInfo and whether the alarm is armed.
    void writeSettings(const QByteArray &showInfo, const QByteArray &alarmSet = "No")
    {
        dir.writeSettings(alarmSet, "07", "29", "AlarmCal.wav", "No", showInfo);
    }

    // The program started as far as its main window, past the splash.
    Alarm &started(const QByteArray &alarmSet = "No")
    {
        // ShowInfo is written as No so that start-up takes the splash path and not the information
        // window.
        writeSettings("No", alarmSet);
        // The Alarm is held in the fixture so that choose and later lookups of its children can
        // reach it for the rest of the test.
        window = startAlarm(state, fakes.services(), dir.path());
        return *window;
    }

    // Chooses a command of the main window's menus.
    void choose(const char *menuItem) { child<QAction>(window.get(), menuItem)->trigger(); }

    // The main window while start-up runs, once it has been built.
    static Alarm *mainWindow()
    {
        // Start-up runs its modal screens before Alarm::start returns, so handlers cannot use its
        // result and instead search the top-level widgets; this gives null if no Alarm has been
        // built yet.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *alarm = qobject_cast<Alarm *>(window))
                return alarm;
        return nullptr;
    }

    // The folder that settings are written to and that start-up reads from.
    ProgramDir dir;
    SharedState state;
    // Records calls such as "on top" and "off top" and the sounds played, so tests can check order
    // and effects.
    FakeServices fakes;
    std::unique_ptr<Alarm> window;
};

// ---- Start-up --------------------------------------------------------------------------------------------------

TEST_F(StartScreensTest, ShowInfoNoShowsTheSplashWhichClosesItselfBeforeTheMainWindowShows)
{
    // ShowInfo No selects the splash rather than the information window.
    writeSettings("No");
    bool splashShown = false;
    ModalDriver driver;
    // Runs when the splash opens modally, which happens while Alarm::start is still inside its
    // call.
    driver.on<SplashWindow>([&](SplashWindow *splash) {
        splashShown = true;
        ASSERT_NE(mainWindow(), nullptr) << "the main window is built while the splash shows";
        EXPECT_FALSE(mainWindow()->isVisible()) << "start-up waits for the splash";
        EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
        QTimer *closing = child<QTimer>(splash, "Timer1");
        EXPECT_TRUE(closing->isActive());
        const QPoint screenCentre = splash->screen()->availableGeometry().center();
        // The Manhattan length sums the x and y offsets, so an offset of (1, 1) gives 2 and still
        // passes; this allows for rounding when a size is odd.
        EXPECT_LE((splash->frameGeometry().center() - screenCentre).manhattanLength(), 2);
        // Emitting the timer's signal directly runs the closing path without waiting on the clock.
        QMetaObject::invokeMethod(closing, "timeout"); // the two seconds are over
        EXPECT_FALSE(splash->isVisible());
    });
    // start returns only once the splash has closed, so the main window's visibility is checked
    // after that.
    const std::unique_ptr<Alarm> w = Alarm::start(state, fakes.services(), dir.path());
    EXPECT_TRUE(splashShown);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(StartScreensTest, AnyOtherShowInfoShowsTheInformationWindowAndStartUpWaitsForIt)
{
    // Every word except an exact No opens the information window: Yes reads as true, while other
    // spellings are kept as unknown together with their text.
    const struct {
        QByteArray word;
        FileFlag<bool> read;
    } words[] = {{"Yes", true}, {"yes", FileFlag<bool>::unknown("yes")}, {"", FileFlag<bool>::unknown("")}};
    for (const auto &[showInfo, read] : words) {
        SCOPED_TRACE(showInfo.constData());
        writeSettings(showInfo);
        // A fresh state for each word, so that one start-up's state does not carry into the next.
        SharedState freshState;
        bool informationShown = false;
        ModalDriver driver;
        driver.on<InformationWindow>([&](InformationWindow *advert) {
            informationShown = true;
            EXPECT_FALSE(mainWindow()->isVisible()) << "start-up waits for the information window";
            // The close box, not Ok, is used so that ShowInfo must keep the value it was read
            // with.
            advert->close();
        });
        const std::unique_ptr<Alarm> w = Alarm::start(freshState, fakes.services(), dir.path());
        EXPECT_TRUE(informationShown);
        EXPECT_EQ(w->controller().model().settings().showInformation, read)
            << "the close box leaves ShowInfo as it was";
    }
}

// ---- The information window ------------------------------------------------------------------------------------

TEST_F(StartScreensTest, OkStoresWhetherTheBoxWasTickedAndTheCloseBoxLeavesShowInfo)
{
    // The two ways the window can be dismissed.
    enum Close { Ok, CloseBox };
    // ShowInfo as alarm.dat spells it before and after; the choice is written at once.
    const struct {
        QByteArray before;
        bool tick;
        Close close;
        QByteArray after;
    } cases[] = {
        {"Yes", true, Ok, "No"},         {"Yes", false, Ok, "Yes"},     {"No", false, Ok, "Yes"},
        {"No", true, Ok, "No"},          {"No", false, CloseBox, "No"}, {"Yes", true, CloseBox, "Yes"},
        {"yes", false, CloseBox, "yes"},
    };
    // Ok writes No when the box is ticked and Yes when it is clear, whatever came before; for
    // example {"No", false, Ok} turns No into Yes. The close box keeps the earlier spelling, even
    // the unknown "yes".
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, ticked %2, closed by %3")
                         .arg(QString::fromStdString(testing::PrintToString(c.before)))
                         .arg(c.tick)
                         .arg(c.close == Ok ? "Ok" : "the close box")
                         .toStdString());
        AlarmSettings settings;
        QString error;
        writeSettings(c.before);
        // Reading the file just written gives the window the same parsed settings that start-up
        // would produce.
        ASSERT_TRUE(SettingsFile::read(dir.file("alarm.dat"), &settings, &error));
        AlarmModel alarm;
        alarm.load(settings, {});
        // The window works on the model directly, with no main window started.
        InformationWindow advert(alarm);
        ModalDriver driver;
        driver.on<InformationWindow>([&](InformationWindow *advert) {
            QCheckBox *dontShowAgain = child<QCheckBox>(advert, "Check1");
            // The box is clear on opening even when ShowInfo was already No.
            EXPECT_FALSE(dontShowAgain->isChecked()) << "the box starts clear each time";
            if (c.tick)
                dontShowAgain->click();
            if (c.close == Ok)
                child<QPushButton>(advert, "Command1")->click();
            else
                advert->close();
        });
        // exec blocks until the handler has closed the window.
        advert.exec();
        // Index 7 of the field list holds ShowInfo as it would be written back to alarm.dat.
        EXPECT_EQ(SettingsFile::fields(alarm.settings()).value(7), c.after);
    }
}

TEST_F(StartScreensTest, KeyboardTicksTheBoxAndEnterChoosesOk)
{
    started();
    ModalDriver driver;
    driver.on<InformationWindow>([](InformationWindow *advert) {
        // Waiting for activation makes the key events reach this window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(advert));
        QTest::keyClick(advert, Qt::Key_D, Qt::AltModifier);
        // QTRY_VERIFY retries while events are processed, since the mnemonic may take effect only
        // after the key event has been handled.
        QTRY_VERIFY(child<QCheckBox>(advert, "Check1")->isChecked());
        QTest::keyClick(advert, Qt::Key_Return);
    });
    choose("mnuinfo");
    // The file on disk is read, so Ok must have stored the choice at once.
    EXPECT_EQ(dir.fields("alarm.dat").value(7), "No");
}

TEST_F(StartScreensTest, TheTimeCheckRestsWhileTheInformationWindowIsOpenAndResumesAfter)
{
    // Armed for 07:29 and the clock shows 07:29: the alarm goes off at the first tick of the time check.
    for (const bool byOk : {true, false}) {
        SCOPED_TRACE(byOk ? "closed by Ok" : "closed by the close box");
        // The program is started again on each pass but the fakes are shared, so their records are
        // cleared first.
        fakes.order.calls.clear();
        fakes.sound.played.clear();
        Alarm &w = started("Yes");
        // The controller's Timer1 is the time check that sets the alarm off.
        QTimer &timeCheck = *child<QTimer>(&w.controller(), "Timer1");
        ASSERT_TRUE(timeCheck.isActive());
        ModalDriver driver;
        driver.on<InformationWindow>([&](InformationWindow *advert) {
            // The time check must be stopped for as long as the modal window is open.
            EXPECT_FALSE(timeCheck.isActive());
            if (byOk)
                child<QPushButton>(advert, "Command1")->click();
            else
                advert->close();
        });
        choose("mnuinfo");
        EXPECT_FALSE(fakes.order.calls.contains("on top")) << "nothing went off while the window was open";
        EXPECT_TRUE(timeCheck.isActive());
        // QTRY_VERIFY keeps processing events until the resumed timer ticks and the alarm goes
        // off.
        QTRY_VERIFY(fakes.order.calls.contains("on top"));
        // One going-off plays the sound exactly once.
        EXPECT_EQ(fakes.sound.played.size(), 1);
    }
}

TEST_F(StartScreensTest, AnUnarmedAlarmStaysUnwatchedAfterTheInformationWindow)
{
    Alarm &w = started("No");
    ModalDriver driver;
    driver.on<InformationWindow>([](InformationWindow *advert) { child<QPushButton>(advert, "Command1")->click(); });
    choose("mnuinfo");
    // Closing the window must not start a time check that was not running before.
    EXPECT_FALSE(child<QTimer>(&w.controller(), "Timer1")->isActive());
}

// Where each line of the detail text lies in the detail window.
QList<QRect> detailLines(DetailWindow *detail)
{
    QList<QRect> lines;
    const QTextEdit *text = child<QTextEdit>(detail, "Text1");
    // Layout positions are relative to the viewport; adding its origin in detail coordinates lets
    // the rects be compared with the viewport rect and Ok's geometry.
    const QPoint origin = text->viewport()->mapTo(detail, QPoint(0, 0));
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        // toAlignedRect rounds outward to whole pixels, so a line that covers part of a pixel
        // counts as covering it.
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << layout->lineAt(i)
                         .naturalTextRect()
                         .translated(layout->position())
                         .toAlignedRect()
                         .translated(origin);
    }
    return lines;
}

TEST_F(StartScreensTest, EachEntryShowsItsDetailsInFullAndLeavesNoOptionSelected)
{
    // The closing line every entry has, except entry 3, which uses the next string.
    const QString furtherInformation = QStringLiteral("Contact Halvane Technology for further information");
    const QString currentTitles = QStringLiteral("Contact Halvane Technology for currently available titles.");
    started();
    QStringList titles;
    ModalDriver driver;
    const auto option = [](InformationWindow *advert, int number) {
        return child<QRadioButton>(advert, QStringLiteral("Option%1").arg(number));
    };
    // 9 is chosen twice so that reopening the same entry is also covered.
    const QList<int> chosen{1, 2, 3, 4, 5, 6, 7, 8, 9, 9};
    for (int number : chosen) {
        // One information-window handler and one detail-window handler for each chosen entry,
        // registered in the order the windows are expected to open.
        driver.on<InformationWindow>([number, option](InformationWindow *advert) {
            // Each time the window is handled, every option must be clear, or a repeated choice
            // could not register as a fresh one.
            for (int n = 1; n <= 9; ++n)
                EXPECT_FALSE(option(advert, n)->isChecked()) << "Option" << n << " still selected";
            option(advert, number)->click();
        });
        driver.on<DetailWindow>([&, number](DetailWindow *detail) {
            SCOPED_TRACE(QStringLiteral("Option%1").arg(number).toStdString());
            const QLabel *title = child<QLabel>(detail, "Label1");
            const QTextEdit *text = child<QTextEdit>(detail, "Text1");
            QPushButton *ok = child<QPushButton>(detail, "Command1");
            titles << title->text();
            // toPlainText joins text blocks with '\n', so the CR/LF pairs in an entry come back as
            // single newlines.
            const QStringList paragraphs = text->toPlainText().split(QLatin1Char('\n'));
            ASSERT_EQ(paragraphs.size(), 3) << "description, an empty line, the closing line";
            EXPECT_FALSE(paragraphs[0].isEmpty());
            EXPECT_TRUE(paragraphs[1].isEmpty());
            // Entry 3 ends with the titles line; every other entry ends with the
            // further-information line.
            EXPECT_EQ(paragraphs[2], number == 3 ? currentTitles : furtherInformation);
            // All of it can be read: nothing scrolls away or lies under the Ok button.
            const QRect viewport(text->viewport()->mapTo(detail, QPoint(0, 0)), text->viewport()->size());
            for (const QRect &line : detailLines(detail)) {
                EXPECT_TRUE(viewport.contains(line)) << "a line is cut off";
                EXPECT_FALSE(line.intersects(ok->geometry())) << "a line lies under Ok";
            }
            // The title's preferred width fits in the label, so it is not clipped.
            EXPECT_LE(title->sizeHint().width(), title->width());
            ok->click();
        });
    }
    driver.on<InformationWindow>([](InformationWindow *advert) { advert->close(); });
    choose("mnuinfo");
    // One title is recorded per detail window opened, which gives ten for ten choices.
    ASSERT_EQ(titles.size(), chosen.size()) << "the same entry twice opens it twice";
    // Indices 8 and 9 are the two openings of Option9.
    EXPECT_EQ(titles[8], titles[9]);
    // Ten titles but only nine distinct values: the repeated entry is the one duplicate.
    EXPECT_EQ(QSet<QString>(titles.begin(), titles.end()).size(), 9) << "every entry has a title of its own";
}

TEST(DetailWindow, TheTextCanBeReadButNotTypedInto)
{
    DetailWindow detail;
    // The CR/LF pairs here must come out as plain newlines in the shown text.
    detail.setEntry(QStringLiteral("Title"), QStringLiteral("Some words\r\n\r\nContact us"));
    detail.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&detail));
    QTextEdit *text = child<QTextEdit>(&detail, "Text1");
    const QPushButton *ok = child<QPushButton>(&detail, "Command1");
    // Asking for focus leaves it on Ok, so the text never takes keyboard focus.
    text->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), ok);
    // A click inside the text does not move focus either.
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), ok);
    // Typing into the text must leave its content unchanged.
    QTest::keyClicks(text, QStringLiteral("typed"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Some words\n\nContact us"));
}

// ---- The about box ---------------------------------------------------------------------------------------------

TEST(AboutBoxWindow, TheAnimationShowsImagecsFrameFirstThenAlternates)
{
    AboutBox box;
    QTimer *animation = child<QTimer>(&box, "Timer1");
    // The timer runs from construction, with no show needed.
    EXPECT_TRUE(animation->isActive());
    // Imagea is the visible frame; Imageb and Imagec only hold the two frames and stay hidden.
    const QLabel *shown = child<QLabel>(&box, "Imagea");
    const QLabel *imageb = child<QLabel>(&box, "Imageb"), *imagec = child<QLabel>(&box, "Imagec");
    EXPECT_TRUE(imageb->isHidden());
    EXPECT_TRUE(imagec->isHidden());
    const QImage frameB = imageb->pixmap().toImage();
    const QImage frameC = imagec->pixmap().toImage();
    // The two frames must differ, or the alternation below could not be observed.
    ASSERT_NE(frameB, frameC);
    EXPECT_TRUE(shown->pixmap().isNull()) << "Imagea has no picture of its own";

    // Each tick swaps the frame, starting with C: C, B, C, B.
    for (const QImage &frame : {frameC, frameB, frameC, frameB}) {
        QMetaObject::invokeMethod(animation, "timeout"); // a tick of the animation's timer
        EXPECT_EQ(shown->pixmap().toImage(), frame);
    }
}

// ---- Pictures --------------------------------------------------------------------------------------------------

// An image control shows its picture over the whole control, in the screen's device pixels. A picture missing
// from the resources leaves the control empty.
void expectPictureFills(const QLabel *image)
{
    const QPixmap picture = image->pixmap();
    ASSERT_FALSE(picture.isNull()) << "no picture at " << image->x() << "," << image->y();
    // Matching ratios keep the picture drawn pixel for pixel; for example a 100x50 control at
    // ratio 2 needs a 200x100 pixmap.
    EXPECT_EQ(picture.devicePixelRatio(), image->devicePixelRatioF());
    EXPECT_EQ(picture.size(), image->size() * image->devicePixelRatioF());
}

TEST_F(StartScreensTest, EveryImageControlIsFilledByItsPicture)
{
    // The information window below needs the model of a started program.
    Alarm &w = started();
    {
        SCOPED_TRACE("splash");
        SplashWindow splash;
        expectPictureFills(child<QLabel>(&splash, "Image1"));
    }
    {
        SCOPED_TRACE("information window");
        InformationWindow advert(w.controller().model());
        QList<QLabel *> pictures;
        // The pictures are the direct children of Frame2 that have no text; labels with text are
        // skipped.
        for (QLabel *label : child<QFrame>(&advert, "Frame2")->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (label->text().isEmpty())
                pictures.append(label);
        ASSERT_EQ(pictures.size(), 2) << "the two pictures above the payment note";
        for (const QLabel *picture : pictures)
            expectPictureFills(picture);
    }
    {
        SCOPED_TRACE("about box");
        AboutBox box;
        for (const char *picture : {"Image1", "Imageb", "Imagec"})
            expectPictureFills(child<QLabel>(&box, picture));
    }
}

TEST(ProgramIcon, HasEverySizeADesktopAsksFor)
{
    // Each size drawn for itself: one missing from the resources would be scaled from another.
    const QList<QSize> sides{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    // The list is compared in order, so sizes must be present in exactly this ascending order.
    EXPECT_EQ(Pictures::programIcon().availableSizes(), sides);
}

// ---- Opening from the main window ------------------------------------------------------------------------------

TEST_F(StartScreensTest, InformationAndAboutTakeTheMainWindowOffTheTopBeforeTheyOpen)
{
    started();
    // The null pointer carries only the window type, which is used to pick the modal window to
    // wait for.
    const auto opensAfterClearTopmost = [&](const char *command, auto *windowKind) {
        using Window = std::remove_pointer_t<decltype(windowKind)>;
        // Cleared before each command, so only the calls that this command makes are seen.
        fakes.order.calls.clear();
        const bool opened = withModal<Window>([&] { choose(command); },
                                              [&](Window *window) {
                                                  // Exactly one call, "off top", must have been made
                                                  // by the time the window is open.
                                                  EXPECT_EQ(fakes.order.calls, QStringList{"off top"});
                                                  window->close();
                                              });
        // withModal reports whether a window of that type opened at all.
        EXPECT_TRUE(opened) << command;
    };
    opensAfterClearTopmost("mnuinfo", static_cast<InformationWindow *>(nullptr));
    opensAfterClearTopmost("Mnuabout", static_cast<AboutBox *>(nullptr));
}

} // namespace
