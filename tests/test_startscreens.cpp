// The splash, the information window with its detail window, and the about box, as start-up and the main
// window's menus open them.

#include "Fakes.h"
#include "TestSupport.h"
#include "windows/About.h"
#include "windows/AboutBox.h"
#include "windows/Advert.h"
#include "windows/Alarm.h"
#include "windows/Intro.h"
#include "windows/Pictures.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

// Acts on the modal windows that open, in the order they open: each step waits until a window of its kind is
// the active modal window and then runs. A window that no step expects is closed as a failure, so that a
// faulty test ends instead of waiting for a person.
class ModalSteps {
public:
    ModalSteps() { pollSoon(); }
    ~ModalSteps() { EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " expected window(s) never opened"; }

    template <class Window>
    ModalSteps &on(std::function<void(Window *)> act)
    {
        m_steps.push_back({[](QWidget *w) { return qobject_cast<Window *>(w) != nullptr; },
                           [act](QWidget *w) { act(qobject_cast<Window *>(w)); }});
        return *this;
    }

private:
    struct Step {
        std::function<bool(QWidget *)> matches;
        std::function<void(QWidget *)> act;
    };

    // A fresh single-shot each time, so that polling goes on inside a modal window that a step opens.
    void pollSoon() { QTimer::singleShot(5, &m_context, [this] { poll(); }); }

    void poll()
    {
        pollSoon();
        // Only once the window is on screen: then its own event loop is running and closing it ends the loop.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->windowHandle() || !modal->windowHandle()->isExposed() || m_acting.contains(modal))
            return;
        if (m_steps.empty() || !m_steps.front().matches(modal)) {
            ADD_FAILURE() << "unexpected window: " << modal->metaObject()->className();
            modal->close();
            return;
        }
        const Step step = m_steps.front();
        m_steps.pop_front();
        m_acting.append(modal); // a step that waits for something leaves its own window to it
        step.act(modal);
        m_acting.removeOne(modal);
    }

    std::deque<Step> m_steps;
    QList<QWidget *> m_acting;
    QObject m_context; // ends the polling with the steps
};

// A program folder of its own, with the settings file start-up reads.
class StartScreensTest : public testing::Test {
protected:
    void writeSettings(const QByteArray &showInfo, const QByteArray &alarmSet = "No")
    {
        dir.writeSettings({"Head", "07", "29", "Get up", alarmSet, "AlarmCal.wav", "No", showInfo});
    }

    // The program started as far as its main window, past the splash.
    Alarm &started(const QByteArray &alarmSet = "No")
    {
        writeSettings("No", alarmSet);
        ModalSteps steps;
        steps.on<intro>([](intro *splash) { splash->Timer1_Timer(); });
        window = Alarm::start(state, fakes.services(), dir.path());
        return *window;
    }

    // The main window while start-up runs, once it has been built.
    static Alarm *mainWindow()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *alarm = qobject_cast<Alarm *>(window))
                return alarm;
        return nullptr;
    }

    ProgramDir dir;
    ALARM1 state;
    FakeServices fakes;
    std::unique_ptr<Alarm> window;
};

// ---- Start-up --------------------------------------------------------------------------------------------------

TEST_F(StartScreensTest, ShowInfoNoShowsTheSplashWhichClosesItselfBeforeTheMainWindowShows)
{
    writeSettings("No");
    bool splashShown = false;
    ModalSteps steps;
    steps.on<intro>([&](intro *splash) {
        splashShown = true;
        ASSERT_NE(mainWindow(), nullptr) << "the main window is built while the splash shows";
        EXPECT_FALSE(mainWindow()->isVisible()) << "start-up waits for the splash";
        EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(splash->Timer1.isActive());
        EXPECT_EQ(splash->Timer1.interval(), 2000);
        const QPoint screenCentre = splash->screen()->availableGeometry().center();
        EXPECT_LE((splash->frameGeometry().center() - screenCentre).manhattanLength(), 2);
        splash->Timer1_Timer();
        EXPECT_FALSE(splash->isVisible());
    });
    const std::unique_ptr<Alarm> w = Alarm::start(state, fakes.services(), dir.path());
    EXPECT_TRUE(splashShown);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(StartScreensTest, AnyOtherShowInfoShowsTheInformationWindowAndStartUpWaitsForIt)
{
    for (const QByteArray showInfo : {"Yes", "yes", ""}) {
        SCOPED_TRACE(showInfo.constData());
        writeSettings(showInfo);
        ALARM1 freshState;
        bool informationShown = false;
        ModalSteps steps;
        steps.on<Advert>([&](Advert *advert) {
            informationShown = true;
            EXPECT_FALSE(mainWindow()->isVisible()) << "start-up waits for the information window";
            advert->close();
        });
        const std::unique_ptr<Alarm> w = Alarm::start(freshState, fakes.services(), dir.path());
        EXPECT_TRUE(informationShown);
        EXPECT_EQ(freshState.ShowInfo, showInfo) << "the close box leaves ShowInfo as it was";
    }
}

// ---- The information window ------------------------------------------------------------------------------------

TEST_F(StartScreensTest, OkStoresWhetherTheBoxWasTickedAndTheCloseBoxLeavesShowInfo)
{
    enum Close { Ok, CloseBox };
    const struct {
        QByteArray before;
        bool tick;
        Close close;
        QByteArray after;
    } cases[] = {
        {"Yes", true, Ok, "No"},      {"Yes", false, Ok, "Yes"},       {"No", false, Ok, "Yes"},
        {"No", true, Ok, "No"},       {"No", false, CloseBox, "No"},   {"Yes", true, CloseBox, "Yes"},
        {"yes", false, CloseBox, "yes"},
    };
    Alarm &w = started();
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, ticked %2, closed by %3")
                         .arg(QString::fromLatin1(c.before))
                         .arg(c.tick)
                         .arg(c.close == Ok ? "Ok" : "the close box")
                         .toStdString());
        state.ShowInfo = c.before;
        ModalSteps steps;
        steps.on<Advert>([&](Advert *advert) {
            EXPECT_FALSE(advert->Check1->isChecked()) << "the box starts clear each time";
            if (c.tick)
                advert->Check1->click();
            if (c.close == Ok)
                advert->Command1->click();
            else
                advert->close();
        });
        w.mnuinfo->trigger();
        EXPECT_EQ(state.ShowInfo, c.after);
    }
}

TEST_F(StartScreensTest, KeyboardTicksTheBoxAndEnterChoosesOk)
{
    Alarm &w = started();
    ModalSteps steps;
    steps.on<Advert>([](Advert *advert) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(advert));
        QTest::keyClick(advert, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(advert->Check1->isChecked());
        QTest::keyClick(advert, Qt::Key_Return);
    });
    w.mnuinfo->trigger();
    EXPECT_EQ(state.ShowInfo, "No");
}

TEST_F(StartScreensTest, TheTimeCheckRestsWhileTheInformationWindowIsOpenAndResumesAfter)
{
    // Armed for 07:29 and the clock shows 07:29: the alarm goes off at the first tick of the time check.
    for (const bool byOk : {true, false}) {
        SCOPED_TRACE(byOk ? "closed by Ok" : "closed by the close box");
        fakes.order.calls.clear();
        fakes.sound.played.clear();
        Alarm &w = started("Yes");
        QTimer &timeCheck = w.controller().timer(1);
        ASSERT_TRUE(timeCheck.isActive());
        ModalSteps steps;
        steps.on<Advert>([&](Advert *advert) {
            EXPECT_FALSE(timeCheck.isActive());
            if (byOk)
                advert->Command1->click();
            else
                advert->close();
        });
        w.mnuinfo->trigger();
        EXPECT_FALSE(fakes.order.calls.contains("set")) << "nothing went off while the window was open";
        EXPECT_TRUE(timeCheck.isActive());
        QTRY_VERIFY(fakes.order.calls.contains("set"));
        EXPECT_EQ(fakes.sound.played.size(), 1);
    }
}

TEST_F(StartScreensTest, AnUnarmedAlarmStaysUnwatchedAfterTheInformationWindow)
{
    Alarm &w = started("No");
    ModalSteps steps;
    steps.on<Advert>([](Advert *advert) { advert->Command1->click(); });
    w.mnuinfo->trigger();
    EXPECT_FALSE(w.controller().timer(1).isActive());
}

// Where each line of the detail text lies in the detail window.
QList<QRect> detailLines(About *detail)
{
    QList<QRect> lines;
    const QPoint origin = detail->Text1->viewport()->mapTo(detail, QPoint(0, 0));
    for (QTextBlock block = detail->Text1->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << layout->lineAt(i).naturalTextRect().translated(layout->position()).toAlignedRect().translated(origin);
    }
    return lines;
}

TEST_F(StartScreensTest, EachEntryShowsItsDetailsInFullAndLeavesNoOptionSelected)
{
    const QString furtherInformation = QStringLiteral("Contact Halvane Technology for further information");
    const QString currentTitles = QStringLiteral("Contact Halvane Technology for currently available titles.");
    Alarm &w = started();
    QStringList titles;
    ModalSteps steps;
    const QList<int> chosen{1, 2, 3, 4, 5, 6, 7, 8, 9, 9};
    for (int number : chosen) {
        steps.on<Advert>([number](Advert *advert) {
            for (int n = 1; n <= 9; ++n)
                EXPECT_FALSE(advert->option(n)->isChecked()) << "Option" << n << " still selected";
            advert->option(number)->click();
        });
        steps.on<About>([&, number](About *detail) {
            SCOPED_TRACE(QStringLiteral("Option%1").arg(number).toStdString());
            titles << detail->Label1->text();
            const QStringList paragraphs = detail->Text1->toPlainText().split(QLatin1Char('\n'));
            ASSERT_EQ(paragraphs.size(), 3) << "description, an empty line, the closing line";
            EXPECT_FALSE(paragraphs[0].isEmpty());
            EXPECT_TRUE(paragraphs[1].isEmpty());
            EXPECT_EQ(paragraphs[2], number == 3 ? currentTitles : furtherInformation);
            // All of it can be read: nothing scrolls away or lies under the Ok button.
            const QRect viewport(detail->Text1->viewport()->mapTo(detail, QPoint(0, 0)),
                                 detail->Text1->viewport()->size());
            for (const QRect &line : detailLines(detail)) {
                EXPECT_TRUE(viewport.contains(line)) << "a line is cut off";
                EXPECT_FALSE(line.intersects(detail->Command1->geometry())) << "a line lies under Ok";
            }
            EXPECT_LE(detail->Label1->sizeHint().width(), detail->Label1->width());
            detail->Command1->click();
        });
    }
    steps.on<Advert>([](Advert *advert) { advert->close(); });
    w.mnuinfo->trigger();
    ASSERT_EQ(titles.size(), chosen.size()) << "the same entry twice opens it twice";
    EXPECT_EQ(titles[8], titles[9]);
    EXPECT_EQ(QSet<QString>(titles.begin(), titles.end()).size(), 9) << "every entry has a title of its own";
}

TEST(DetailWindow, TheTextCanBeReadButNotTypedInto)
{
    About detail;
    detail.Text1->setPlainText(QStringLiteral("Some words\r\n\r\nContact us"));
    detail.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&detail));
    detail.Text1->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), detail.Command1);
    QTest::mouseClick(detail.Text1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), detail.Command1);
    QTest::keyClicks(detail.Text1, QStringLiteral("typed"));
    EXPECT_EQ(detail.Text1->toPlainText(), QStringLiteral("Some words\n\nContact us"));
}

// ---- The about box ---------------------------------------------------------------------------------------------

TEST(AboutBoxWindow, TheAnimationShowsImagecsFrameFirstThenAlternates)
{
    aboutbox box;
    EXPECT_TRUE(box.Timer1.isActive());
    EXPECT_EQ(box.Timer1.interval(), 150);
    EXPECT_TRUE(box.Imageb->isHidden());
    EXPECT_TRUE(box.Imagec->isHidden());
    const QImage frameB = box.Imageb->pixmap().toImage();
    const QImage frameC = box.Imagec->pixmap().toImage();
    ASSERT_NE(frameB, frameC);
    EXPECT_TRUE(box.IconState.isEmpty());
    EXPECT_TRUE(box.Imagea->pixmap().isNull()) << "Imagea has no picture of its own";

    const struct {
        const QImage &frame;
        const char *stateAfter;
    } ticks[] = {{frameC, "1"}, {frameB, "2"}, {frameC, "1"}, {frameB, "2"}};
    for (const auto &tick : ticks) {
        box.Timer1_Timer();
        EXPECT_EQ(box.Imagea->pixmap().toImage(), tick.frame);
        EXPECT_EQ(box.IconState, tick.stateAfter);
    }
}

// ---- Pictures --------------------------------------------------------------------------------------------------

// An image control shows its picture over the whole control, in the screen's device pixels. A picture missing
// from the resources leaves the control empty.
void expectPictureFills(const QLabel *image)
{
    const QPixmap picture = image->pixmap();
    ASSERT_FALSE(picture.isNull()) << "no picture at " << image->x() << "," << image->y();
    EXPECT_EQ(picture.devicePixelRatio(), image->devicePixelRatioF());
    EXPECT_EQ(picture.size(), image->size() * image->devicePixelRatioF());
}

TEST_F(StartScreensTest, EveryImageControlIsFilledByItsPicture)
{
    Alarm &w = started();
    {
        SCOPED_TRACE("splash");
        intro splash;
        expectPictureFills(splash.Image1);
    }
    {
        SCOPED_TRACE("information window");
        Advert advert(state, w.controller());
        QList<QLabel *> pictures;
        for (QLabel *label : advert.Frame2->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (label->text().isEmpty())
                pictures.append(label);
        ASSERT_EQ(pictures.size(), 2) << "the two pictures above the payment note";
        for (const QLabel *picture : pictures)
            expectPictureFills(picture);
    }
    {
        SCOPED_TRACE("about box");
        aboutbox box;
        for (const QLabel *picture : {box.Image1, box.Imageb, box.Imagec})
            expectPictureFills(picture);
    }
}

TEST(ProgramIcon, HasEverySizeADesktopAsksFor)
{
    // Each size drawn for itself: one missing from the resources would be scaled from another.
    const QList<QSize> sides{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    EXPECT_EQ(Pictures::programIcon().availableSizes(), sides);
}

// ---- Opening from the main window ------------------------------------------------------------------------------

TEST_F(StartScreensTest, InformationAndAboutTakeTheMainWindowOffTheTopBeforeTheyOpen)
{
    Alarm &w = started();
    const auto opensAfterClearTopmost = [&](QAction *command, auto *windowKind) {
        using Window = std::remove_pointer_t<decltype(windowKind)>;
        fakes.order.calls.clear();
        bool opened = false;
        ModalSteps steps;
        steps.on<Window>([&](Window *window) {
            opened = true;
            EXPECT_EQ(fakes.order.calls, QStringList{"clear"});
            window->close();
        });
        command->trigger();
        EXPECT_TRUE(opened);
    };
    opensAfterClearTopmost(w.mnuinfo, static_cast<Advert *>(nullptr));
    opensAfterClearTopmost(w.Mnuabout, static_cast<aboutbox *>(nullptr));
}

// ---- Look ------------------------------------------------------------------------------------------------------

// Every caption of the window shows in full and inside the window: labels at their size hint, check boxes and
// option buttons as wide as theirs and as tall as their text, push buttons with room for their text.
void expectCaptionsFit(QWidget *window)
{
    SCOPED_TRACE(window->metaObject()->className());
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_LE(label->sizeHint().width(), label->width());
        EXPECT_LE(label->sizeHint().height(), label->height());
        EXPECT_TRUE(window->rect().contains(label->geometry().translated(label->parentWidget()->mapTo(window, QPoint()))));
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        SCOPED_TRACE(button->text().toStdString());
        const QFontMetrics metrics(button->font());
        if (qobject_cast<QPushButton *>(button)) {
            EXPECT_LE(metrics.horizontalAdvance(QString(button->text()).remove('&')) + 8, button->width());
            EXPECT_LE(metrics.height() + 4, button->height());
        } else {
            EXPECT_LE(button->sizeHint().width(), button->width());
            EXPECT_LE(metrics.height(), button->height());
        }
        EXPECT_TRUE(window->rect().contains(button->geometry().translated(button->parentWidget()->mapTo(window, QPoint()))));
    }
}

TEST_F(StartScreensTest, EveryCaptionShowsInFull)
{
    Alarm &w = started();
    {
        aboutbox box;
        expectCaptionsFit(&box);
    }
    {
        Advert advert(state, w.controller());
        expectCaptionsFit(&advert);
    }
    {
        About detail;
        detail.Label1->setText(QStringLiteral("Title"));
        expectCaptionsFit(&detail);
    }
}

} // namespace
