#pragma once

#include "billing/PrinterSetup.h"
#include "screens/settings/SettingsScreen.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace vantorel {

class GroupDropList;

// Printer setup: which receipts are printed and how (page 1), on which printer and with which two lines at
// the foot (page 2), and the serial devices, the kitchen and bar printers and the groups they print (page 3).
class TF10 : public SettingsScreen {
    Q_OBJECT
public:
    enum class GroupList { Unassigned, Kitchen, Bar };

    TF10(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    int page() const;
    void showPage(int page);
    // Moves groups between the lists as a drag and drop does.
    bool moveGroups(const QStringList& names, GroupList from, GroupList to);
    QStringList groups(GroupList list) const;
    // The form as the screen shows it now.
    PrinterSetupForm form() const;

protected:
    void saveButClick() override;
    void focusFirst() override;

private:
    void buildReceiptPage(QWidget* page);
    void buildPrinterPage(QWidget* page);
    void buildHardwarePage(QWidget* page);
    void loadValues();
    void receiptsSwitched();
    void printerKindSwitched();
    void linePrinterChanged(GroupList list);
    GroupDropList* list(GroupList which) const;

    QStackedWidget* m_pages = nullptr;
    QLabel* m_pageLab = nullptr;
    QPushButton* m_nextBut = nullptr;
    QPushButton* m_backBut = nullptr;

    QRadioButton* m_printOn = nullptr;
    QRadioButton* m_printOff = nullptr;
    QCheckBox* m_reinsert = nullptr;
    QCheckBox* m_fullBill = nullptr;
    QCheckBox* m_header = nullptr;
    QCheckBox* m_copies = nullptr;
    QCheckBox* m_pax = nullptr;
    QCheckBox* m_keepPax = nullptr;

    QRadioButton* m_defaultPrinter = nullptr;
    QRadioButton* m_receiptPrinter = nullptr;
    QComboBox* m_formBox = nullptr;
    QComboBox* m_printerBox = nullptr;
    QLineEdit* m_line1 = nullptr;
    QLineEdit* m_line2 = nullptr;

    QComboBox* m_drawerPort = nullptr;
    QComboBox* m_polePort = nullptr;
    QComboBox* m_kitchenBox = nullptr;
    QComboBox* m_kitchenType = nullptr;
    QComboBox* m_barBox = nullptr;
    QComboBox* m_barType = nullptr;
    QCheckBox* m_copyTotals = nullptr;
    GroupDropList* m_unassigned = nullptr;
    GroupDropList* m_kitchen = nullptr;
    GroupDropList* m_bar = nullptr;
};

} // namespace vantorel
