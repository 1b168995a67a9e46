// The standard messages: message.dat, the picker Messages and the editor EditMessage, opened from the main
// window as a user opens them.
#include "windows/EditMessage.h"
#include "windows/Messages.h"
#include "core/StandardMessages.h"

#include "Fakes.h"
#include "TestSupport.h"
#include "core/SharedState.h"
#include "windows/Alarm.h"
#include "windows/LimitedTextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Five quoted lines, each ending in CR LF; the third is empty, and tests pick it as row 2.
const QByteArray kFiveMessages = "\"Time for the meeting\"\r\n\"Take a break\"\r\n\"\"\r\n\"Call back\"\r\n"
                                 "\"Time to go home\"\r\n";
// Pure blue, the colour expected for the picker's items and the editor's number labels.
const QColor kBlue{0x00, 0x00, 0xFF};

// Types the text key by key, as a keyboard would send it; characters outside ASCII come as key events that
// carry their text, as from a keyboard layout that has them.
void typeText(QWidget *widget, const QString &text)
{
    // ASCII goes through keyClick like a real key; any other character is sent as a key event with
    // an unknown key code and the character as its text, so the box still inserts it.
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Counts the times a file is replaced in its folder: each atomic save renames a new file over it.
class WriteCounter {
public:
    // Watches the folder, not the file, because an atomic save puts a new file in its place and a
    // watch on the old one would see nothing after the first save.
    WriteCounter(const QString &folder, const QByteArray &name) : m_name(name)
    {
        // Non-blocking, so count() stops reading when no events are queued instead of waiting for
        // the next one.
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(m_fd, 0);
        // IN_MOVED_TO reports a file renamed into the folder under its name, IN_CLOSE_WRITE a file
        // closed after writing; a save through a temporary file is counted once, by the rename,
        // since the temporary's own close carries another name.
        EXPECT_GE(inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
    }
    ~WriteCounter() { ::close(m_fd); }

    // The saves since the last call.
    int count()
    {
        // Drains every queued event; on the non-blocking descriptor read returns -1 once the queue
        // is empty, which ends the loop.
        int saves = 0;
        // Aligned so that the buffer's start can be read as an inotify_event.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char *p = buffer; p < buffer + n;) {
                // Events lie back to back, each a fixed header followed by len bytes of name
                // padded with NULs.
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                // Events about the watched folder itself carry no name, len 0; the name comparison
                // stops at the first NUL of the padding.
                if (event->len > 0 && m_name == event->name)
                    ++saves; // a rename over it, or a direct write of it
                p += sizeof(inotify_event) + event->len;
            }
        }
        return saves;
    }

private:
    QByteArray m_name;
    int m_fd = -1;
};

// grab paints at the screen's device pixel ratio, so the logical point is scaled: at ratio 2, (10,
// 4) reads pixel (20, 8).
QColor pixelOfWindow(QWidget *window, QPoint at)
{
    const QImage image = window->grab().toImage();
    return image.pixelColor(at * image.devicePixelRatio());
}

// The picker's list and the editor's boxes and OK button, by their design names.
QListWidget *pickerList(const Messages *picker)
{
    return child<QListWidget>(picker, "List1");
}
// Boxes are named Text1 to Text5; number 3 gives Text3.
QLineEdit *editorBox(const EditMessage *editor, int number)
{
    return child<QLineEdit>(editor, QStringLiteral("Text%1").arg(number));
}
// The five texts as the editor's boxes hold them.
QStringList editorTexts(const EditMessage *editor)
{
    // Box 1 to box 5, the same order as the fields of message.dat.
    QStringList texts;
    for (int number = 1; number <= 5; ++number)
        texts << editorBox(editor, number)->text();
    return texts;
}
QPushButton *okButton(const EditMessage *editor)
{
    return child<QPushButton>(editor, "Command1");
}

// Each test starts from a program folder with the five standard messages and a settings file, and
// a main window whose message holds two lines, so a test can tell whether the message was replaced
// or kept.
class StandardMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.write("message.dat", kFiveMessages);
        dir.writeSettings("No", "07", "30", "None");
        // The window is made only after both files are in the folder it is given.
        window = std::make_unique<Alarm>(state, fakes.services(), dir.path());
        window->setMessageText(QStringLiteral("Old message\nsecond line"));
    }

    QString messagesPath() const { return dir.file("message.dat"); }
    // message.dat as the main window reads and writes it.
    const StandardMessagesFile &messages() const { return window->controller().standardMessages(); }

    // The main window on screen and active, so that its shortcuts work.
    void showWindow()
    {
        // Showing is not enough for keyboard shortcuts: the window must be active, so the helper
        // waits until it is.
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The main window's message box; a command of its menus chosen; its "Message ?" label clicked.
    LimitedTextEdit *messageBox() const { return child<LimitedTextEdit>(window.get(), "Text1"); }
    // Triggering the action by its object name runs the menu command without opening the menu or
    // showing the window.
    void choose(const char *menuItem) { child<QAction>(window.get(), menuItem)->trigger(); }
    void clickMessageLabel() { QTest::mouseClick(child<QLabel>(window.get(), "Label4"), Qt::LeftButton); }

    // visualItemRect is in viewport coordinates, so the click goes to the viewport at the middle
    // of the row.
    static void clickItem(Messages *picker, int row)
    {
        QListWidget *items = pickerList(picker);
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualItemRect(items->item(row)).center());
    }

    // Members are destroyed in reverse order, so the window goes before the state and fakes it was
    // given and before the folder.
    ProgramDir dir;
    FakeServices fakes;
    SharedState state;
    std::unique_ptr<Alarm> window;
};

// --- message.dat -------------------------------------------------------------------------------------------

TEST_F(StandardMessagesTest, LoadsTheFiveFieldsInOrderAndIgnoresMore)
{
    // A sixth line after the five is ignored, not reported.
    dir.write("message.dat", kFiveMessages + "\"a sixth field\"\r\n");
    EXPECT_EQ(messages().load(),
              QStringList({"Time for the meeting", "Take a break", "", "Call back", "Time to go home"}));
}

TEST_F(StandardMessagesTest, SavesFiveQuotedCrLfLinesInUtf8)
{
    // Quotes inside a text are written as they stand, not doubled, and the first text is saved as
    // UTF-8 bytes.
    messages().save({QStringLiteral("Café ☕"), "", "He said \"now\"", "4", "5"});
    EXPECT_EQ(dir.read("message.dat"),
              QByteArray("\"Caf\xc3\xa9 \xe2\x98\x95\"\r\n\"\"\r\n\"He said \"now\"\"\r\n\"4\"\r\n\"5\"\r\n"));
    // Reading the file back returns the third text with its inner quotes intact.
    EXPECT_EQ(messages().load()->at(2), QStringLiteral("He said \"now\""));
}

TEST_F(StandardMessagesTest, DecodesAWindows1252File)
{
    // Bytes that are not valid UTF-8 make the file read as Windows-1252, as the expected texts
    // show.
    dir.write("message.dat", "\"Caf\xe9\"\r\n\"\x80 5\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    const QStringList texts = messages().load().value();
    EXPECT_EQ(texts[0], QStringLiteral("Café"));
    EXPECT_EQ(texts[1], QStringLiteral("€ 5"));
}

// --- the picker ----------------------------------------------------------------------------------------------

// The picker's own look; its caption, place, size and font are checked with the other placed windows' in
// test_desktop.cpp.
TEST_F(StandardMessagesTest, PickerShowsAllFiveItemsAtOnceInBlueOnWhite)
{
    // Constructing the picker fills it from message.dat through the main window's file object;
    // here it is shown but not opened modally.
    Messages picker(messages(), window->controller().model(), window.get());
    picker.show();

    QListWidget *list = pickerList(&picker);
    // The items take the picker's font family and size but not its weight.
    EXPECT_EQ(list->font().family(), picker.font().family());
    EXPECT_EQ(list->font().pointSizeF(), picker.font().pointSizeF());
    EXPECT_FALSE(list->font().bold()) << "the items are not in the window's bold";
    EXPECT_EQ(list->palette().color(QPalette::Text), kBlue);
    // The point lies 8 pixels in from the list's right edge and 4 down, inside the first row but
    // away from the start of its text, so it samples the background.
    EXPECT_EQ(pixelOfWindow(&picker, list->geometry().topLeft() + QPoint(list->width() - 8, 4)), QColor(Qt::white));

    // All five items show at once, with no scroll bar: the picker is for choosing at a glance.
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    // Every row's rectangle must lie wholly inside the viewport.
    for (int row = 0; row < list->count(); ++row)
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(row)))) << row;
}

TEST_F(StandardMessagesTest, PickerListsTheFiveTextsInFileOrderWithTheEmptyOne)
{
    Messages picker(messages(), window->controller().model(), window.get());
    const QListWidget *items = pickerList(&picker);
    // Exactly five rows, the empty third text among them.
    ASSERT_EQ(items->count(), 5);
    const QStringList expected = {"Time for the meeting", "Take a break", "", "Call back", "Time to go home"};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(items->item(row)->text(), expected[row]) << row;
    EXPECT_TRUE(items->selectedItems().isEmpty()) << "nothing is chosen before the user chooses";
}

TEST_F(StandardMessagesTest, CtrlDInTheMessageBoxOpensThePickerModallyAndAClickReplacesTheWholeMessage)
{
    showWindow();
    messageBox()->setFocus();
    // QPointer turns null when the picker is deleted, so afterwards it shows that the picker was
    // destroyed and not just hidden.
    QPointer<Messages> opened;
    // The first function opens the picker; the second acts on it while it is open; ran tells
    // whether one opened.
    const bool ran = withModal<Messages>([&] { QTest::keyClick(messageBox(), Qt::Key_D, Qt::ControlModifier); },
                                         [&](Messages *picker) {
                                             opened = picker;
                                             EXPECT_TRUE(picker->isModal());
                                             EXPECT_EQ(picker->parentWidget(), window.get());
                                             // Row 1 holds "Take a break", which replaces both
                                             // lines of the old message.
                                             clickItem(picker, 1);
                                         });
    ASSERT_TRUE(ran) << "Ctrl+D did not open the picker";
    EXPECT_TRUE(opened.isNull()) << "the picker is closed and gone";
    EXPECT_EQ(messageBox()->toPlainText(), QStringLiteral("Take a break"));
    EXPECT_EQ(dir.read("message.dat"), kFiveMessages) << "the picker writes nothing";
}

TEST_F(StandardMessagesTest, ClickingTheEmptyItemEmptiesTheMessage)
{
    // Works without showing the main window, since the menu action is triggered directly.
    const bool ran =
        withModal<Messages>([&] { choose("mnudisplay"); }, [&](Messages *picker) { clickItem(picker, 2); });
    ASSERT_TRUE(ran);
    EXPECT_EQ(messageBox()->toPlainText(), QString());
}

TEST_F(StandardMessagesTest, ClickingMessageLabelOpensThePicker)
{
    showWindow();
    // Label4 is the "Message ?" label, clicked at its middle.
    const bool ran = withModal<Messages>([&] { clickMessageLabel(); }, [&](Messages *picker) { clickItem(picker, 4); });
    ASSERT_TRUE(ran) << "a click on \"Message ?\" did not open the picker";
    EXPECT_EQ(messageBox()->toPlainText(), QStringLiteral("Time to go home"));
}

TEST_F(StandardMessagesTest, ChoosingWithTheKeyboardIsAClick)
{
    // A message is chosen without a mouse too: the list has the focus, its first item is marked; Down chooses
    // the second item at once, Home (or Space) the first, End the last, a letter the first item that begins
    // with it.
    const QList<QPair<Qt::Key, QString>> keys = {{Qt::Key_Down, "Take a break"},
                                                 {Qt::Key_Home, "Time for the meeting"},
                                                 {Qt::Key_Space, "Time for the meeting"},
                                                 {Qt::Key_End, "Time to go home"},
                                                 {Qt::Key_C, "Call back"}};
    // The message is reset before each key so that a missed choice leaves "Old" and fails the
    // check; C picks "Call back" at row 3, the first item beginning with it.
    for (const auto &[key, chosen] : keys) {
        window->setMessageText(QStringLiteral("Old"));
        const bool ran = withModal<Messages>(
            [&] { choose("mnudisplay"); },
            [&](Messages *picker) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(picker)); // the keyboard comes with the activation
                EXPECT_TRUE(pickerList(picker)->hasFocus());
                QTest::keyClick(pickerList(picker), key);
            });
        ASSERT_TRUE(ran);
        // Printing the key tells which case failed.
        EXPECT_EQ(messageBox()->toPlainText(), chosen) << key;
    }
}

TEST_F(StandardMessagesTest, ClosingThePickerByItsCloseBoxChangesNothing)
{
    QPointer<Messages> opened;
    const bool ran = withModal<Messages>([&] { choose("mnudisplay"); },
                                         [&](Messages *picker) {
                                             opened = picker;
                                             // close stands for the close box here.
                                             picker->close();
                                         });
    ASSERT_TRUE(ran);
    // The picker is deleted even when closed without a choice.
    EXPECT_TRUE(opened.isNull());
    EXPECT_EQ(messageBox()->toPlainText(), QStringLiteral("Old message\nsecond line"));
    EXPECT_EQ(dir.read("message.dat"), kFiveMessages);
}

TEST_F(StandardMessagesTest, ThePickerLeavesTheMainWindowOnTop)
{
    fakes.order.setTopmost(window->nativeWindow()); // the alarm is ringing
    // Clearing the record after setting topmost leaves only the calls the pickers make.
    fakes.order.calls.clear();
    ASSERT_TRUE(withModal<Messages>([&] { choose("mnudisplay"); }, [&](Messages *picker) { picker->close(); }));
    showWindow();
    ASSERT_TRUE(withModal<Messages>([&] { clickMessageLabel(); }, [&](Messages *picker) { clickItem(picker, 0); }));
    // Neither way of opening, by menu or by label, touches the window order: no calls, and the
    // main window is still on top.
    EXPECT_TRUE(fakes.order.calls.isEmpty()) << qPrintable(fakes.order.calls.join(' '));
    EXPECT_TRUE(fakes.order.topmost);
}

TEST_F(StandardMessagesTest, ThePickerReadsTheFileEachTimeItOpens)
{
    ASSERT_TRUE(withModal<Messages>([&] { choose("mnudisplay"); }, [&](Messages *picker) { picker->close(); }));
    // The new contents differ from what the first opening read, so the second listing can only
    // come from reading the file again.
    dir.write("message.dat", "\"Caf\xe9 now\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n"); // Windows-1252
    QStringList listed;
    ASSERT_TRUE(withModal<Messages>([&] { choose("mnudisplay"); },
                                    [&](Messages *picker) {
                                        for (int row = 0; row < pickerList(picker)->count(); ++row)
                                            listed << pickerList(picker)->item(row)->text();
                                        clickItem(picker, 0);
                                    }));
    EXPECT_EQ(listed, QStringList({QStringLiteral("Café now"), "b", "c", "d", "e"}));
    EXPECT_EQ(messageBox()->toPlainText(), QStringLiteral("Café now"));
}

TEST_F(StandardMessagesTest, AStandardMessageCanBeExtendedInTheMessageBoxUpTo2000)
{
    // Row 1 gives "Take a break" as the start of the message.
    ASSERT_TRUE(withModal<Messages>([&] { choose("mnudisplay"); }, [&](Messages *picker) { clickItem(picker, 1); }));
    ASSERT_EQ(messageBox()->toPlainText(), QStringLiteral("Take a break"));
    showWindow();
    LimitedTextEdit *message = messageBox();
    message->setFocus();
    // Ctrl+End puts the cursor after the chosen text.
    QTest::keyClick(message, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(message, QStringLiteral(" at the desk"));
    QTest::keyClick(message, Qt::Key_Return);
    QTest::keyClicks(message, QString(2100, QLatin1Char('x')));
    const QString text = message->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Take a break at the desk\n"))) << qPrintable(text.left(40));
    // Stored length counts the break as two: 24 characters, 2 for the break and 1974 x's make
    // 2000, so the plain text is 24 + 1 + 1974 = 1999 and the other 126 x's were refused.
    EXPECT_EQ(message->storedLength(), 2000); // the line break counts as CR LF
    EXPECT_EQ(text.size(), 1999);
}

// --- the editor ----------------------------------------------------------------------------------------------

// The editor's own look; its caption, place, size and font are checked with the other placed windows' in
// test_desktop.cpp.
TEST_F(StandardMessagesTest, EditorNumbersItsFiveBoxesFromTheTopAndShowsTheirTextWhole)
{
    // Built directly, without withModal, so its layout can be checked while it stays shown.
    EditMessage editor(messages(), window.get());
    editor.show();

    const QLineEdit *above = nullptr;
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        const QLabel *label = child<QLabel>(&editor, QStringLiteral("Label%1").arg(number));
        const QLineEdit *box = editorBox(&editor, number);
        // The box's number in blue on the window's grey, on the box's line and clear of it at its left.
        EXPECT_EQ(label->text(), QString::number(number));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), kBlue);
        EXPECT_FALSE(label->autoFillBackground()) << "transparent";
        EXPECT_FALSE(label->font().bold());
        // Label and box share a top edge, and the label's text ends before the box begins.
        EXPECT_EQ(label->y(), box->y());
        EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()), box->x());
        if (above)
            EXPECT_GT(box->y(), above->geometry().bottom()) << "below the box before it";
        EXPECT_FALSE(box->font().bold());
        // Each box is at least one line of its font high.
        EXPECT_GE(box->height(), box->fontMetrics().height()) << "the text is not cut off";
        above = box;
    }
    const QPushButton *ok = okButton(&editor);
    EXPECT_EQ(ok->text(), QStringLiteral("&Ok"));
    EXPECT_FALSE(ok->font().bold());
    // OK lies under the fifth box, the last one left in above.
    EXPECT_GT(ok->y(), above->geometry().bottom()) << "below the boxes";
    // Closing writes the five texts back, here unchanged.
    editor.close();
}

TEST_F(StandardMessagesTest, EditorShowsTheFiveTextsAndDecodesAWindows1252File)
{
    dir.write("message.dat", "\"Caf\xe9\"\r\n\"Take a break\"\r\n\"\"\r\n\"Call back\"\r\n\"Time to go home\"\r\n");
    EditMessage editor(messages(), window.get());
    // Box order matches file order, with the Windows-1252 first text decoded.
    EXPECT_EQ(editorTexts(&editor),
              QStringList({QStringLiteral("Café"), "Take a break", "", "Call back", "Time to go home"}));
}

TEST_F(StandardMessagesTest, OpeningTheEditorClearsTopmostFirst)
{
    // The main window starts on top and the record is cleared, so only calls caused by opening the
    // editor are recorded.
    fakes.order.setTopmost(window->nativeWindow());
    fakes.order.calls.clear();
    QStringList callsWhenOpen;
    const bool ran = withModal<EditMessage>([&] { choose("Mnueditmess"); },
                                            [&](EditMessage *editor) {
                                                callsWhenOpen = fakes.order.calls;
                                                EXPECT_TRUE(editor->isModal());
                                                EXPECT_EQ(editor->parentWidget(), window.get());
                                                editor->close();
                                            });
    ASSERT_TRUE(ran);
    // "off top" is already recorded while the editor is open, so it happens before the editor
    // shows.
    EXPECT_EQ(callsWhenOpen, QStringList({"off top"}));
    // No call follows the close, and the main window stays off top.
    EXPECT_EQ(fakes.order.calls, QStringList({"off top"})) << "it does not put itself back on top";
    EXPECT_FALSE(fakes.order.topmost);
}

TEST_F(StandardMessagesTest, EditorOkWritesTheFiveTextsByteForByteAndCloses)
{
    dir.write("message.dat", "\"Caf\xe9\"\r\n\"Take a break\"\r\n\"\"\r\n\"Call back\"\r\n\"Time to go home\"\r\n");
    QPointer<EditMessage> opened;
    const bool ran = withModal<EditMessage>([&] { choose("Mnueditmess"); },
                                            [&](EditMessage *editor) {
                                                opened = editor;
                                                // selectAll makes the typed text replace the whole
                                                // of box 2.
                                                editorBox(editor, 2)->selectAll();
                                                typeText(editorBox(editor, 2), QStringLiteral("Thé ☕ à 10"));
                                                // Box 3 is empty, so the keys give exactly "Lunch".
                                                QTest::keyClicks(editorBox(editor, 3), QStringLiteral("Lunch"));
                                                editorBox(editor, 5)->clear();
                                                QTest::mouseClick(okButton(editor), Qt::LeftButton);
                                            });
    ASSERT_TRUE(ran);
    EXPECT_TRUE(opened.isNull()) << "OK closes the editor";
    // The untouched Windows-1252 text is written back as UTF-8.
    EXPECT_EQ(dir.read("message.dat"), QByteArray("\"Caf\xc3\xa9\"\r\n\"Th\xc3\xa9 \xe2\x98\x95 \xc3\xa0 10\"\r\n"
                                                  "\"Lunch\"\r\n\"Call back\"\r\n\"\"\r\n"));
    // OK saves the texts only; the main window's message is not changed.
    EXPECT_EQ(messageBox()->toPlainText(), QStringLiteral("Old message\nsecond line")) << "the message stays";
}

TEST_F(StandardMessagesTest, OkWritesTheFileTwiceTheCloseBoxOnceAndThePickerNever)
{
    const QByteArray expected = "\"First\"\r\n\"Take a break\"\r\n\"\"\r\n\"Call back\"\r\n\"Time to go home\"\r\n";
    // Made before the editor opens, so it sees every save from here on; each count() reports only
    // saves since the one before.
    WriteCounter writes(dir.path(), "message.dat");
    ASSERT_TRUE(withModal<EditMessage>([&] { choose("Mnueditmess"); },
                                       [&](EditMessage *editor) {
                                           editorBox(editor, 1)->setText(QStringLiteral("First"));
                                           QTest::mouseClick(okButton(editor), Qt::LeftButton);
                                       }));
    // Two saves for one OK: the button saves, then closing saves again.
    EXPECT_EQ(writes.count(), 2) << "OK writes, and closing writes again";
    EXPECT_EQ(dir.read("message.dat"), expected);

    ASSERT_TRUE(withModal<EditMessage>([&] { choose("Mnueditmess"); }, [&](EditMessage *editor) { editor->close(); }));
    // Unchanged texts are still written when the editor closes.
    EXPECT_EQ(writes.count(), 1) << "the close box writes once, even with nothing typed";
    EXPECT_EQ(dir.read("message.dat"), expected);

    ASSERT_TRUE(withModal<Messages>([&] { choose("mnudisplay"); }, [&](Messages *picker) { clickItem(picker, 0); }));
    // Zero: choosing from the picker writes no file.
    EXPECT_EQ(writes.count(), 0) << "the picker only reads";
}

TEST_F(StandardMessagesTest, ClosingTheEditorByItsCloseBoxSavesWhatWasTyped)
{
    const bool ran = withModal<EditMessage>([&] { choose("Mnueditmess"); },
                                            [&](EditMessage *editor) {
                                                editorBox(editor, 4)->setFocus();
                                                // end(false) moves the cursor to the end without
                                                // selecting, so " Ann" is appended to "Call back".
                                                editorBox(editor, 4)->end(false);
                                                QTest::keyClicks(editorBox(editor, 4), QStringLiteral(" Ann"));
                                                editor->close(); // the close box
                                            });
    ASSERT_TRUE(ran);
    EXPECT_EQ(dir.read("message.dat"), QByteArray("\"Time for the meeting\"\r\n\"Take a break\"\r\n\"\"\r\n"
                                                  "\"Call back Ann\"\r\n\"Time to go home\"\r\n"));
}

TEST_F(StandardMessagesTest, EscapeClosesTheEditorAndSavesToo)
{
    const bool ran = withModal<EditMessage>([&] { choose("Mnueditmess"); },
                                            [&](EditMessage *editor) {
                                                editorBox(editor, 1)->selectAll();
                                                QTest::keyClicks(editorBox(editor, 1), QStringLiteral("Meeting"));
                                                // Escape closes the dialog; the texts are saved on
                                                // the way out, as the load shows.
                                                QTest::keyClick(editorBox(editor, 1), Qt::Key_Escape);
                                            });
    ASSERT_TRUE(ran);
    EXPECT_EQ(messages().load()->at(0), QStringLiteral("Meeting"));
}

TEST_F(StandardMessagesTest, EnterInATextBoxDoesNotCloseTheEditor)
{
    EditMessage editor(messages(), window.get());
    editor.show();
    // Return in a box does not trigger OK or any default button.
    QTest::keyClick(editorBox(&editor, 1), Qt::Key_Return);
    EXPECT_TRUE(editor.isVisible());
    editor.close();
}

TEST_F(StandardMessagesTest, EachBoxTakesAtMost40TypedCharacters)
{
    EditMessage editor(messages(), window.get());
    editor.show();
    editorBox(&editor, 3)->setFocus();
    // 45 keys are typed and only the first 40 kept.
    QTest::keyClicks(editorBox(&editor, 3), QString(45, QLatin1Char('a')));
    EXPECT_EQ(editorBox(&editor, 3)->text(), QString(40, QLatin1Char('a')));

    QApplication::clipboard()->setText(QString(50, QLatin1Char('p')));
    editorBox(&editor, 1)->setFocus();
    editorBox(&editor, 1)->end(false); // "Time for the meeting", 20 characters
    // The box holds 20 characters, so only 20 of the 50 pasted fit, filling it to 40.
    QTest::keyClick(editorBox(&editor, 1), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editorBox(&editor, 1)->text(), QStringLiteral("Time for the meeting") + QString(20, QLatin1Char('p')));
    // Closing saves box 3, read back as field index 2.
    editor.close();
    EXPECT_EQ(messages().load()->at(2), QString(40, QLatin1Char('a')));
}

TEST_F(StandardMessagesTest, ALongerTextFromAHandEditedFileIsKeptWholeButTakesNoMoreTyping)
{
    const QByteArray longText(50, 'L');
    dir.write("message.dat", "\"" + longText + "\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n");
    EditMessage editor(messages(), window.get());
    editor.show();
    // A 50-character text from the file is shown whole, past the 40 a user may type.
    EXPECT_EQ(editorBox(&editor, 1)->text(), QString::fromLatin1(longText));
    editorBox(&editor, 1)->setFocus();
    editorBox(&editor, 1)->end(false);
    QTest::keyClicks(editorBox(&editor, 1), QStringLiteral("xyz"));
    EXPECT_EQ(editorBox(&editor, 1)->text(), QString::fromLatin1(longText)) << "no room to type";
    // 15 Backspaces leave 35 L's; of "xyz12345678" only 5 characters then fit, giving 40.
    for (int i = 0; i < 15; ++i)
        QTest::keyClick(editorBox(&editor, 1), Qt::Key_Backspace);
    QTest::keyClicks(editorBox(&editor, 1), QStringLiteral("xyz12345678"));
    EXPECT_EQ(editorBox(&editor, 1)->text(), QString(35, QLatin1Char('L')) + QStringLiteral("xyz12"));
    editor.close();

    // The file is written again because closing the first editor saved the shortened text.
    dir.write("message.dat", "\"" + longText + "\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n");
    EditMessage untouched(messages(), window.get());
    untouched.show();
    untouched.close();
    // Opening and closing without typing writes the 50-character text back unshortened.
    EXPECT_EQ(dir.read("message.dat"), "\"" + longText + "\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n");
}

TEST_F(StandardMessagesTest, TheEditorsTextsShowInThePickerNextTime)
{
    ASSERT_TRUE(withModal<EditMessage>([&] { choose("Mnueditmess"); },
                                       [&](EditMessage *editor) {
                                           // Box 3 holds the empty third text; the picker lists it
                                           // as row 2 next time.
                                           editorBox(editor, 3)->setText(QStringLiteral("Stand up"));
                                           okButton(editor)->click();
                                       }));
    ASSERT_TRUE(withModal<Messages>([&] { choose("mnudisplay"); }, [&](Messages *picker) { clickItem(picker, 2); }));
    EXPECT_EQ(messageBox()->toPlainText(), QStringLiteral("Stand up"));
}

// --- file errors ------------------------------------------------------------------------------------------

TEST_F(StandardMessagesTest, AMissingOrShortFileIsReportedAndOpensNeitherWindow)
{
    // One expected report per case; the short case names 4 fields of the 5.
    const QString missing = "Cannot open " + messagesPath() + ": No such file or directory";
    const QString short4 = "Cannot read " + messagesPath() + ": it holds 4 of the 5 fields expected.";
    // Empty bytes stand for no file: it is removed and not written again.
    for (const auto &[bytes, report] : {std::pair<QByteArray, QString>{QByteArray(), missing},
                                        {"\"one\"\r\n\"two\"\r\n\"three\"\r\n\"four\"\r\n", short4}}) {
        QFile::remove(messagesPath());
        if (!bytes.isEmpty())
            dir.write("message.dat", bytes);
        fakes.errors.reported.clear();
        // The closers run only if a window opens, which the test expects not to happen.
        const bool pickerOpened =
            withModal<Messages>([&] { choose("mnudisplay"); }, [](Messages *picker) { picker->close(); });
        const bool editorOpened =
            withModal<EditMessage>([&] { choose("Mnueditmess"); }, [](EditMessage *editor) { editor->close(); });
        EXPECT_FALSE(pickerOpened);
        EXPECT_FALSE(editorOpened);
        // One report from the picker's attempt and one from the editor's, the same text each time.
        EXPECT_EQ(fakes.errors.reported, QStringList({report, report}));
        EXPECT_EQ(messageBox()->toPlainText(), QStringLiteral("Old message\nsecond line"));
    }
}

TEST_F(StandardMessagesTest, AFailedWriteIsReported)
{
    EditMessage editor(messages(), window.get());
    editor.show();
    // Removing the program folder makes every write of message.dat fail.
    QDir(dir.path()).removeRecursively(); // the folder is gone: message.dat cannot be written
    okButton(&editor)->click();
    // OK and the close it brings each try to write, and each failure is reported.
    ASSERT_EQ(fakes.errors.reported.size(), 2) << "OK writes, and closing writes again";
    // The message starts with the path and goes on with the system's reason.
    EXPECT_TRUE(fakes.errors.reported[0].startsWith("Cannot write " + messagesPath() + ": "))
        << fakes.errors.reported[0].toStdString();
}

} // namespace
