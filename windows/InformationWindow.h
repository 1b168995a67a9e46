#pragma once
// The information window: Halvane Technology's other software and services, each with a detail window, and
// the choice whether to show this window at start-up. The main window rests the time check while it is open.

#include "core/AlarmModel.h"

#include <QButtonGroup>
#include <QDialog>

#include <array>

class QCheckBox;
class QFrame;
class QPushButton;
class QRadioButton;

class InformationWindow : public QDialog {
    Q_OBJECT
public:
    InformationWindow(AlarmModel &alarm, QWidget *parent = nullptr);

private:
    void createHeading();
    void createProducts();
    void createContacts();
    void createButtons();
    void saveChoiceAndClose();
    void showDetail(int number); // of the entry whose option, numbered from 1, was clicked
    void clearOptions();

    // The controls; each has its design name (Frame1, Frame2, Check1, Command1, Option1 to Option9) as its
    // object name.
    QFrame *m_productsFrame = nullptr;
    QFrame *m_contactFrame = nullptr;
    QCheckBox *m_dontShowAgainBox = nullptr;
    QPushButton *m_okButton = nullptr;
    std::array<QRadioButton *, 9> m_options{}; // the entries' options, in their numbers' order

    AlarmModel &m_alarm;
    QButtonGroup m_optionGroup;
};
