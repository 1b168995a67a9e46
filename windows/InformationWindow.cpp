/*
 * Builds the information dialog from two constant tables. The group table lays out radio options
 * in the products frame. Each option's number indexes the entry table, which gives the option's
 * caption and the title and text of its detail window. The constructor builds the heading, the
 * products frame, the contact frame and the buttons in turn, all placed in twips. Clicking an
 * option opens a modal detail window, and afterwards the options are unchecked again; Ok stores
 * the show-at-start-up choice and accepts the dialog.
 */
#include "windows/InformationWindow.h"

#include "windows/DetailWindow.h"
#include "windows/Look.h"
#include "windows/Maker.h"
#include "windows/Pictures.h"
#include "windows/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The window's texts are kept untranslated here and translated where they are shown.
const char *const furtherInformation =
    QT_TRANSLATE_NOOP("InformationWindow", "Contact Halvane Technology for further information");
// The third entry takes this closing line; every other entry takes the one above.
const char *const currentTitles =
    QT_TRANSLATE_NOOP("InformationWindow", "Contact Halvane Technology for currently available titles.");

// One entry of the information window: its option's caption, and what its detail window shows.
struct Entry {
    // Text of the entry's radio option in the products frame.
    const char *caption;
    // Heading passed to the detail window.
    const char *title;
    // Body of the detail window; showDetail appends the closing line after an empty line.
    const char *description;
    // Points to one of the two shared texts above rather than holding its own.
    const char *closingLine;
};

// Option1 to Option9, in that order.
const std::array<Entry, 9> entries{{
    {QT_TRANSLATE_NOOP("InformationWindow", "Halvane Ledger accounts"),
     QT_TRANSLATE_NOOP("InformationWindow", "Halvane Ledger"),
     QT_TRANSLATE_NOOP("InformationWindow",
                       "Sales, purchase and nominal ledgers for the small business, with invoicing, aged debtors "
                       "and month-end reports, on one PC or a small office network."),
     furtherInformation},
    {QT_TRANSLATE_NOOP("InformationWindow", "Halvane Payroll"),
     QT_TRANSLATE_NOOP("InformationWindow", "Halvane Payroll"),
     QT_TRANSLATE_NOOP("InformationWindow",
                       "Weekly and monthly payroll for up to 500 employees: payslips, tax and pension deductions, "
                       "year-end returns and bank transfer files."),
     furtherInformation},
    {QT_TRANSLATE_NOOP("InformationWindow", "Home and leisure titles"),
     QT_TRANSLATE_NOOP("InformationWindow", "Home and Leisure Software"),
     QT_TRANSLATE_NOOP("InformationWindow",
                       "Easy programs for the whole family: a household budget planner, a recipe book, a family "
                       "organiser and learning games for children."),
     currentTitles},
    {QT_TRANSLATE_NOOP("InformationWindow", "Halvane Stock Control"),
     QT_TRANSLATE_NOOP("InformationWindow", "Halvane Stock Control"),
     QT_TRANSLATE_NOOP("InformationWindow",
                       "Stock kept track of across stores and warehouses, with reorder levels, supplier orders, "
                       "bar-code labels and a valuation report."),
     furtherInformation},
    {QT_TRANSLATE_NOOP("InformationWindow", "Custom software development"),
     QT_TRANSLATE_NOOP("InformationWindow", "Custom Software Development"),
     QT_TRANSLATE_NOOP("InformationWindow",
                       "Windows programs written to your own requirements, from a single data-entry screen to "
                       "a complete system for your business, and supported afterwards."),
     furtherInformation},
    {QT_TRANSLATE_NOOP("InformationWindow", "Database design and conversion"),
     QT_TRANSLATE_NOOP("InformationWindow", "Database Design and Conversion"),
     QT_TRANSLATE_NOOP("InformationWindow",
                       "Databases designed for new systems, and your records moved from older programs and file "
                       "formats without losing a single entry."),
     furtherInformation},
    {QT_TRANSLATE_NOOP("InformationWindow", "Document imaging and archiving"),
     QT_TRANSLATE_NOOP("InformationWindow", "Document Imaging and Archiving"),
     QT_TRANSLATE_NOOP("InformationWindow",
                       "Paper files scanned into a searchable archive on disk or CD-ROM, so that invoices, letters "
                       "and drawings are found in seconds."),
     furtherInformation},
    {QT_TRANSLATE_NOOP("InformationWindow", "Data backup and recovery"),
     QT_TRANSLATE_NOOP("InformationWindow", "Data Backup and Recovery"),
     QT_TRANSLATE_NOOP("InformationWindow",
                       "Your company's data backed up to tape or CD-ROM and kept off site, and files recovered "
                       "from damaged or failed disks."),
     furtherInformation},
    {QT_TRANSLATE_NOOP("InformationWindow", "Web site design and hosting"),
     QT_TRANSLATE_NOOP("InformationWindow", "Web Site Design and Hosting"),
     QT_TRANSLATE_NOOP("InformationWindow",
                       "Web sites designed, built and hosted for your business, with e-mail addresses in your own "
                       "name and pages you can update yourself."),
     furtherInformation},
}};

// The groups of the products frame, each a heading followed by its options.
struct Group {
    // Shown as a dark red label above the group's options.
    const char *heading;
    // Option numbers counted from 1; each one indexes entries at number minus one. Across the
    // groups each number from 1 to 9 appears once, so every slot of m_options gets filled.
    QList<int> options;
};

// Laid out top to bottom in this order, so on screen the options run 1, 2, 4, 3, then 5 to 9, not
// in number order.
const std::array<Group, 5> groups{{
    {QT_TRANSLATE_NOOP("InformationWindow", "Business Software Available for Windows"), {1, 2, 4}},
    {QT_TRANSLATE_NOOP("InformationWindow", "Home Software Available for Windows"), {3}},
    {QT_TRANSLATE_NOOP("InformationWindow", "Development for Windows"), {5, 6}},
    {QT_TRANSLATE_NOOP("InformationWindow", "Archiving"), {7, 8}},
    {QT_TRANSLATE_NOOP("InformationWindow", "Internet"), {9}},
}};

// A grey rule two pixels wide across the window, at a height in twips.
void makeRule(QWidget *parent, int top)
{
    // Owned by parent through Qt's object tree, so no pointer is kept.
    auto *rule = new QWidget(parent);
    // The rule starts 120 twips from the left and spans 8190, so it ends 120 twips short of the
    // window's 8430-twip width. Only its height is in pixels rather than twips.
    rule->setGeometry(Twips::px(120), Twips::px(top), Twips::px(8190), 2);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, Colours::grey);
    rule->setPalette(palette);
    // The grey shows only because auto-fill paints the Window role behind the widget; without it
    // the rule would not be seen.
    rule->setAutoFillBackground(true);
}

// left, top, width and height are twips relative to parent. The frame is returned so the caller
// can name it and add children to it.
QFrame *makeFrame(QWidget *parent, int left, int top, int width, int height)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken); // an etched line around the group
    Twips::place(frame, left, top, width, height);
    return frame;
}

} // namespace

InformationWindow::InformationWindow(AlarmModel &alarm, QWidget *parent) : QDialog(parent), m_alarm(alarm)
{
    setObjectName(QStringLiteral("Advert")); // its design name
    // Placed at 615,555 twips on the screen, with an 8430 by 6030 twip client area; the rules and
    // labels below are laid out against that width.
    Look::makeFixedWindow(this, tr("Information"), 615, 555, 8430, 6030, Fonts::system());
    createHeading();
    createProducts();
    createContacts();
    createButtons();
}

void InformationWindow::createHeading()
{
    // The rules at 120 and 840 enclose the name and the rights notice, which run from 180 to 780
    // twips down.
    makeRule(this, 120);
    makeRule(this, 840);
    QLabel *name = Look::makeLabel(this, Maker::name, Colours::blue, 120, 180, 4560, 600);
    name->setFont(Fonts::sansSerif(18, true));
    // Starts at 4800, just right of the name's end at 4680, and ends at 8310, the rules' right
    // edge.
    QLabel *rights = Look::makeLabel(this, Maker::rightsNotice(), Colours::greyText, 4800, 180, 3510, 600);
    rights->setFont(Fonts::sansSerif(8.25));
    rights->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Look::makeLabel(this, tr("For all your software and PC needs, contact Halvane Technology today."), Colours::blue,
                    120, 900, 8190, 255);
}

void InformationWindow::createProducts()
{
    // Frame1 runs from 1200 to 5415 twips down the window; the coordinates of its children are
    // relative to the frame.
    m_productsFrame = Look::named("Frame1", makeFrame(this, 120, 1200, 5415, 4215));
    // Each heading and option takes 270 twips, plus a 45-twip gap after each group. For 5 headings
    // and 9 options the column ends at 120 + 14·270 + 5·45 = 4125, inside the frame's 4215.
    constexpr int lineStep = 270, groupGap = 45;
    int top = 120;
    for (const Group &group : groups) {
        // The heading is kept untranslated and translated here; tr uses this class's context, the
        // same one the QT_TRANSLATE_NOOP entries name.
        Look::makeLabel(m_productsFrame, tr(group.heading), Colours::darkRed, 120, top, 5175, 255);
        top += lineStep;
        for (int number : group.options) {
            // at() throws on a number outside 1 to 9 instead of reading past the table.
            auto *option = new QRadioButton(tr(entries.at(number - 1).caption), m_productsFrame);
            option->setObjectName(QStringLiteral("Option%1").arg(number));
            Look::setTextColour(option, Colours::blue);
            Twips::place(option, 240, top, 5055, 255);
            // clearOptions dereferences every slot, so each number from 1 to 9 must be placed here
            // once.
            m_options.at(number - 1) = option;
            // The id that idClicked passes on is the option's number, which showDetail turns back
            // into an index.
            m_optionGroup.addButton(option, number);
            top += lineStep;
        }
        top += groupGap;
    }
    // clicked, not toggled: choosing the same entry again opens it again.
    connect(&m_optionGroup, &QButtonGroup::idClicked, this, &InformationWindow::showDetail);
}

void InformationWindow::createContacts()
{
    // Frame2 starts at 5640, just right of Frame1's right edge at 5535, and has the same top and
    // height. Its right edge, 8295, stays inside the rules.
    m_contactFrame = Look::named("Frame2", makeFrame(this, 5640, 1200, 2655, 4215));
    Look::makeLabel(m_contactFrame, Maker::name, Colours::blue, 120, 120, 2415, 255);
    // The address has several lines, hence the 1560-twip height and top alignment instead of
    // QLabel's vertical centring.
    QLabel *address = Look::makeLabel(m_contactFrame, Maker::contactDetails(), Colours::blue, 120, 480, 2415, 1560);
    address->setFont(Fonts::sansSerif(8.25));
    address->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The two pictures sit side by side from 2160 to 2880 twips down, between the address, which
    // ends at 2040, and the payment text at 3120.
    Pictures::makeImage(m_contactFrame, QStringLiteral("small1"), 240, 2160, 960, 720);
    Pictures::makeImage(m_contactFrame, QStringLiteral("small2"), 1455, 2160, 960, 720);
    QLabel *payment = Look::makeLabel(m_contactFrame, tr("All major credit and debit cards accepted"), Colours::blue,
                                      120, 3120, 2415, 735);
    payment->setFont(Fonts::sansSerif(8.25, true));
    payment->setAlignment(Qt::AlignCenter);
    // Lets the sentence break onto more lines within the 2415-twip width.
    payment->setWordWrap(true);
}

void InformationWindow::createButtons()
{
    // Check1 and Command1 sit below both frames, which end at 5415 twips.
    m_dontShowAgainBox = Look::named("Check1", new QCheckBox(tr("&Don't display this screen again"), this));
    Look::setTextColour(m_dontShowAgainBox, Colours::greenText);
    Twips::place(m_dontShowAgainBox, 120, 5640, 3015, 255);
    // Called after place, so the twips width is the minimum and the box can only grow.
    Look::widenToCaption(m_dontShowAgainBox);

    m_okButton = Look::named("Command1", new QPushButton(tr("&Ok"), this));
    // As the default button, Ok is pressed by Enter anywhere in the dialog, so the choice is saved
    // then as well.
    m_okButton->setDefault(true);
    Twips::place(m_okButton, 7200, 5520, 1095, 375);
    // Only this path stores the choice; rejecting the dialog leaves the model untouched.
    connect(m_okButton, &QPushButton::clicked, this, &InformationWindow::saveChoiceAndClose);
    // On a widget not yet shown, setFocus marks the button to receive the focus when the dialog
    // appears.
    m_okButton->setFocus();
}

void InformationWindow::saveChoiceAndClose()
{
    // The box says not to show, so its negation is stored: a checked box stores false.
    m_alarm.chooseShowInformation(!m_dontShowAgainBox->isChecked());
    accept();
}

void InformationWindow::showDetail(int number)
{
    // number is the button group's id, 1 to 9, so number minus one selects the entry.
    const Entry &entry = entries.at(number - 1);
    DetailWindow detail(this);
    // The description and closing line are joined with CR LF breaks, giving one blank line between
    // them.
    detail.setEntry(tr(entry.title), tr(entry.description) + QStringLiteral("\r\n\r\n") + tr(entry.closingLine));
    // exec blocks until the detail window closes; the local window is destroyed on return.
    detail.exec();
    // Once the detail window is closed, no option is left marked.
    clearOptions();
}

// An exclusive group keeps one option selected; it lets go of the last one only while it is not exclusive.
void InformationWindow::clearOptions()
{
    m_optionGroup.setExclusive(false);
    for (QRadioButton *option : m_options)
        option->setChecked(false);
}
