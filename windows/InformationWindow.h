#pragma once
// The information window: Halvane Technology's other software and services, each with a detail window, and
// the choice whether to show this window at start-up. The main window rests the time check while it is open.

#include "core/SharedState.h"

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
    InformationWindow(SharedState &state, QWidget *parent = nullptr);

private:
    void createHeading();
    void createProducts();
    void createContacts();
    void createButtons();
    void Command1_Click();
    void Option_Click(int number); // Option1_Click to Option9_Click
    void ClearOptions();

    // The controls under their design names, which are also their object names; m_options holds Option1 to
    // Option9.
    QFrame *Frame1 = nullptr;
    QFrame *Frame2 = nullptr;
    QCheckBox *Check1 = nullptr;
    QPushButton *Command1 = nullptr;

    SharedState &m_state;
    std::array<QRadioButton *, 9> m_options{};
    QButtonGroup m_optionGroup;
};
