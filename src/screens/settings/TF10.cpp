/*
 * Edits the printer setup over three pages in a QStackedWidget. Page 1 holds the invoice printing
 * choices; page 2 the receipt printer, its paper form and two footer lines; page 3 the cash drawer
 * and display pole ports, the kitchen and bar printers, and the main groups assigned to each. The
 * constructor builds every page, shows the first and loads the stored PrinterSetupForm. form()
 * reads all controls back into one PrinterSetupForm, which Save hands to SavePrinterSetup. Signals
 * keep dependent controls consistent: never printing disables the invoice options, the printer
 * kind filters the paper forms, and clearing a kitchen or bar printer returns its groups to the
 * main list.
 */
#include "screens/settings/TF10.h"

#include "data/ProgramState.h"
#include "platform/Printers.h"
#include "platform/SerialDevices.h"
#include "screens/settings/GroupDropList.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace vantorel {

namespace {

const QString Header = QStringLiteral("Printer Setup");
const QString Caption = QStringLiteral("Printer Setup");
// Used to build the stack, to clamp in showPage and for the page label.
constexpr int Pages = 3;
constexpr int RemarkLength = 50;

const QString PrintFirst = QStringLiteral("Prior to payment, print a basic invoice with a complete "
                                          "breakdown of consumption and - if applicable "
                                          "- discounts, tax and service charge, to present to customer.");
const QString PrintNever = QStringLiteral("Never print any invoices");
const QString Reinsert = QStringLiteral(
    "After payment, re-insert the first invoice in the printer and print only cash received, change returned "
    "(or credit card number), the waiter's name and a 'thank you' message.");
const QString FullBill = QStringLiteral(
    "After payment, print a complete invoice, the combination of above options (equivalent to the [Direct "
    "Payment] button in Billing).");
const QString HeaderOn =
    QStringLiteral("Print Restaurant name, address and telephone number as header on the invoice");
const QString RemarkNote = QStringLiteral("Two lines can be printed at the bottom of the receipt ...\na nice "
                                          "space for a sales promotion message or seasonal greetings!");
const QString GroupsNote = QStringLiteral("You have previously created Main Groups (left box). Please Drag & "
                                          "Drop the groups to the kitchen or to the bar. ");

// Only the two port boxes are made editable, so a port that is not listed can be typed.
QComboBox* makeBox(const QString& name, QWidget* parent, const QRect& at, bool editable = false) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(at);
    box->setEditable(editable);
    return box;
}

// Fills a printer list with this machine's queues; a stored name no queue has stays in the list, so that the
// setting is seen (and printing to it will say the printer is missing).
void fillPrinters(QComboBox* box, const QString& current, bool withNone) {
    QStringList names = PrinterNames();
    if (withNone)
        names.prepend(NoPrinter);
    // Matching is case-insensitive here and in findText below (MatchFixedString). A stored "hp"
    // with a queue named "HP" therefore selects that queue rather than adding a second entry.
    if (!current.trimmed().isEmpty() && !names.contains(current, Qt::CaseInsensitive))
        names << current;
    box->clear();
    box->addItems(names);
    const int at = box->findText(current, Qt::MatchFixedString);
    // An empty stored name selects the leading NoPrinter entry when there is one, and nothing (-1)
    // otherwise. Example: with queues Epson and HP, withNone true and current "hp", the list is
    // NoPrinter, Epson, HP and index 2 is selected.
    box->setCurrentIndex(current.trimmed().isEmpty() ? (withNone ? 0 : -1) : at);
}

void fillPorts(QComboBox* box, const QString& current) {
    // Unlike fillPrinters, the stored port is compared case-sensitively. An empty stored port
    // shows as NoPrinter.
    QStringList ports = SerialPortPaths();
    ports.prepend(NoPrinter);
    if (!current.trimmed().isEmpty() && !ports.contains(current))
        ports << current;
    box->clear();
    box->addItems(ports);
    box->setCurrentText(current.trimmed().isEmpty() ? NoPrinter : current);
}

QString portOf(const QComboBox* box) {
    // The inverse of fillPorts: NoPrinter in any case becomes an empty string, so an unset port
    // survives a load and a save unchanged. Typed text is trimmed.
    const QString p = box->currentText().trimmed();
    return p.compare(NoPrinter, Qt::CaseInsensitive) == 0 ? QString() : p;
}

} // namespace

TF10::TF10(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : SettingsScreen(Header, db, state, prompter, clock, parent) {
    QWidget* c = canvas();
    // Each page is a plain QWidget filled by its build function in index order 0 to 2. The stack
    // ends above the navigation row at y 520.
    m_pages = new QStackedWidget(c);
    m_pages->setGeometry(0, 40, 800, 470);
    for (int i = 0; i < Pages; ++i)
        m_pages->addWidget(new QWidget(m_pages));
    buildReceiptPage(m_pages->widget(0));
    buildPrinterPage(m_pages->widget(1));
    buildHardwarePage(m_pages->widget(2));

    m_backBut = MakeButton(QStringLiteral("Back"), QStringLiteral("BackBut"), c, QRect(32, 520, 84, 40));
    m_nextBut = MakeButton(QStringLiteral("Next"), QStringLiteral("NextBut"), c, QRect(124, 520, 84, 40));
    m_pageLab = MakeLabel(QString(), c, QRect(220, 528, 200, 24), 14);
    m_pageLab->setObjectName(QStringLiteral("PageLab"));
    connect(m_backBut, &QPushButton::clicked, this, [this] { showPage(page() - 1); });
    connect(m_nextBut, &QPushButton::clicked, this, [this] { showPage(page() + 1); });
    pressedByEnter(m_backBut);
    pressedByEnter(m_nextBut);
    addSaveAndDone();
    // showPage(0) sets the label and the Back/Next enabling. loadValues runs last because it
    // writes to controls on all three pages.
    showPage(0);
    RunGuarded(m_prompter, [this] { loadValues(); });
}

void TF10::buildReceiptPage(QWidget* p) {
    MakeLabel(QStringLiteral("Invoices"), p, QRect(32, 8, 400, 28), 18, true);
    auto* receipts = new QButtonGroup(this);
    // The radio has no text; its long description is the word-wrapped label beside it.
    m_printOn = MakeRadioButton(QString(), QStringLiteral("PrintInvoiceRadio"), p, QRect(32, 44, 30, 30));
    auto* onText = MakeLabel(PrintFirst, p, QRect(62, 44, 700, 48), 14);
    onText->setWordWrap(true);
    m_printOff = MakeRadioButton(PrintNever, QStringLiteral("NeverPrintRadio"), p, QRect(32, 98, 700, 30));
    // The group makes the two radios exclusive, so switching between them toggles m_printOn, and
    // one connection follows both.
    receipts->addButton(m_printOn);
    receipts->addButton(m_printOff);
    connect(m_printOn, &QRadioButton::toggled, this, [this] { receiptsSwitched(); });

    m_reinsert = MakeCheckBox(QString(), QStringLiteral("ReinsertBox"), p, QRect(56, 146, 30, 30));
    auto* reinsertText = MakeLabel(Reinsert, p, QRect(86, 146, 680, 48), 14);
    reinsertText->setWordWrap(true);
    m_fullBill = MakeCheckBox(QString(), QStringLiteral("FullBillBox"), p, QRect(56, 202, 30, 30));
    auto* fullText = MakeLabel(FullBill, p, QRect(86, 202, 680, 48), 14);
    fullText->setWordWrap(true);
    // One receipt after payment at most: ticking one clears the other.
    connect(m_reinsert, &QCheckBox::toggled, this, [this](bool on) {
        // Unchecking the other box emits toggled(false), which the other handler ignores, so the
        // pair cannot loop. Both boxes may be unchecked.
        if (on)
            m_fullBill->setChecked(false);
    });
    connect(m_fullBill, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_reinsert->setChecked(false);
    });
    m_header = MakeCheckBox(HeaderOn, QStringLiteral("HeaderBox"), p, QRect(56, 266, 700, 30));
    m_copies = MakeCheckBox(QStringLiteral("Print 2 copies of the final bill"), QStringLiteral("CopiesBox"),
                            p, QRect(56, 302, 700, 30));
    MakeLabel(QStringLiteral("Guests"), p, QRect(32, 352, 400, 28), 18, true);
    m_pax = MakeCheckBox(QStringLiteral("Print Pax on invoice"), QStringLiteral("PaxBox"), p,
                         QRect(56, 388, 700, 30));
    m_keepPax = MakeCheckBox(QStringLiteral("Keep record of Pax"), QStringLiteral("KeepPaxBox"), p,
                             QRect(56, 424, 700, 30));
}

void TF10::buildPrinterPage(QWidget* p) {
    MakeLabel(QStringLiteral("Printer"), p, QRect(32, 8, 400, 28), 18, true);
    auto* kinds = new QButtonGroup(this);
    m_defaultPrinter = MakeRadioButton(QStringLiteral("Default Printer"),
                                       QStringLiteral("DefaultPrinterRadio"), p, QRect(32, 44, 300, 30));
    m_receiptPrinter = MakeRadioButton(QStringLiteral("Receipt Printer"),
                                       QStringLiteral("ReceiptPrinterRadio"), p, QRect(32, 80, 300, 30));
    kinds->addButton(m_defaultPrinter);
    kinds->addButton(m_receiptPrinter);
    // Only m_defaultPrinter's toggle is connected; in the exclusive group it changes on every
    // switch between the two kinds.
    connect(m_defaultPrinter, &QRadioButton::toggled, this, [this] { printerKindSwitched(); });
    MakeLabel(QStringLiteral("Paper / type"), p, QRect(32, 126, 160, 28), 14, true);
    m_formBox = makeBox(QStringLiteral("ReceiptFormBox"), p, QRect(200, 126, 320, 30));
    MakeLabel(QStringLiteral("Printer"), p, QRect(32, 166, 160, 28), 14, true);
    m_printerBox = makeBox(QStringLiteral("PrinterBox"), p, QRect(200, 166, 320, 30));

    MakeLabel(QStringLiteral("Text on Receipt"), p, QRect(32, 236, 400, 28), 18, true);
    MakeLabel(QStringLiteral("Line 1:"), p, QRect(32, 274, 80, 28), 14, true);
    m_line1 = MakeTextField(QStringLiteral("Line1Edit"), p, QRect(120, 274, 520, 30), RemarkLength);
    MakeLabel(QStringLiteral("Line 2:"), p, QRect(32, 312, 80, 28), 14, true);
    m_line2 = MakeTextField(QStringLiteral("Line2Edit"), p, QRect(120, 312, 520, 30), RemarkLength);
    auto* note = MakeLabel(RemarkNote, p, QRect(120, 352, 560, 48), 13);
    note->setWordWrap(true);
}

void TF10::buildHardwarePage(QWidget* p) {
    MakeLabel(QStringLiteral("Serial cash drawer on port"), p, QRect(32, 8, 230, 28), 14, true);
    m_drawerPort = makeBox(QStringLiteral("DrawerPortBox"), p, QRect(264, 8, 150, 28), true);
    MakeLabel(QStringLiteral("Customer Display Pole on port"), p, QRect(32, 42, 230, 28), 14, true);
    m_polePort = makeBox(QStringLiteral("PolePortBox"), p, QRect(264, 42, 150, 28), true);
    auto* portNote = MakeLabel(QStringLiteral("A port not listed can be typed (/dev/ttyUSB0). The user of "
                                              "Vantorel must be in the group \"dialout\" to use it."),
                               p, QRect(32, 74, 384, 40), 12);
    portNote->setWordWrap(true);

    MakeLabel(QStringLiteral("Kitchen printer"), p, QRect(32, 124, 230, 28), 14, true);
    m_kitchenBox = makeBox(QStringLiteral("KitchenPrinterBox"), p, QRect(32, 152, 180, 28));
    m_kitchenType = makeBox(QStringLiteral("KitchenTypeBox"), p, QRect(220, 152, 196, 28));
    MakeLabel(QStringLiteral("Bar printer"), p, QRect(32, 190, 230, 28), 14, true);
    m_barBox = makeBox(QStringLiteral("BarPrinterBox"), p, QRect(32, 218, 180, 28));
    m_barType = makeBox(QStringLiteral("BarTypeBox"), p, QRect(220, 218, 196, 28));
    // The type lists show a placeholder and no selection until a type is chosen or loaded.
    for (QComboBox* type : {m_kitchenType, m_barType}) {
        type->addItems(LinePrinterTypes());
        type->setPlaceholderText(QStringLiteral("Printer Type"));
        type->setCurrentIndex(-1);
    }
    m_copyTotals = MakeCheckBox(QString(), QStringLiteral("CopyTotalsBox"), p, QRect(32, 258, 30, 30));
    auto* copyText = MakeLabel(QStringLiteral("Send total of Kitchen and Bar to the Receipt Printer."), p,
                               QRect(62, 258, 354, 40), 14);
    copyText->setWordWrap(true);

    auto* note = MakeLabel(GroupsNote, p, QRect(440, 8, 336, 48), 13);
    note->setWordWrap(true);
    MakeLabel(QStringLiteral("Main Groups"), p, QRect(440, 60, 200, 24), 14, true);
    m_unassigned = new GroupDropList(p);
    m_unassigned->setObjectName(QStringLiteral("MainGroupList"));
    m_unassigned->setGeometry(440, 86, 336, 150);
    MakeLabel(QStringLiteral("Kitchen"), p, QRect(440, 246, 160, 24), 14, true);
    m_kitchen = new GroupDropList(p);
    m_kitchen->setObjectName(QStringLiteral("KitchenList"));
    m_kitchen->setGeometry(440, 272, 164, 190);
    MakeLabel(QStringLiteral("Bar"), p, QRect(612, 246, 160, 24), 14, true);
    m_bar = new GroupDropList(p);
    m_bar->setObjectName(QStringLiteral("BarList"));
    m_bar->setGeometry(612, 272, 164, 190);

    // A drop into the kitchen list is refused with a message unless a real printer is chosen, that
    // is, unless the box shows something other than NoPrinter or empty text. The bar list below
    // follows the same rule.
    m_kitchen->setAcceptCheck([this] {
        if (m_kitchenBox->currentText() != NoPrinter && !m_kitchenBox->currentText().isEmpty())
            return true;
        m_prompter.showMessage(QStringLiteral("You must select a kitchen printer first!  "), Caption,
                               Prompter::Icon::Exclamation);
        return false;
    });
    m_bar->setAcceptCheck([this] {
        if (m_barBox->currentText() != NoPrinter && !m_barBox->currentText().isEmpty())
            return true;
        m_prompter.showMessage(QStringLiteral("You must select a bar printer first!  "), Caption,
                               Prompter::Icon::Exclamation);
        return false;
    });
    // Switching a line printer to NoPrinter sends that list's groups back to the main groups list.
    connect(m_kitchenBox, &QComboBox::currentTextChanged, this,
            [this] { linePrinterChanged(GroupList::Kitchen); });
    connect(m_barBox, &QComboBox::currentTextChanged, this, [this] { linePrinterChanged(GroupList::Bar); });
}

void TF10::loadValues() {
    const PrinterSetupForm f = LoadPrinterSetup(m_db, m_state.dataFolder);
    const PrintSetup& p = f.print;
    (p.printInvoice ? m_printOn : m_printOff)->setChecked(true);
    m_reinsert->setChecked(p.printReinsert);
    // When both flags are stored, reinsert wins. m_reinsert is checked first, and fullBill is
    // checked only when printReinsert is false, so loading never makes the toggle handler clear
    // reinsert.
    m_fullBill->setChecked(p.printFullBill && !p.printReinsert);
    m_header->setChecked(p.printHeader);
    // Only a stored count of exactly 2 checks the box. form() writes back 2 or 1, so any other
    // stored count is saved as 1.
    m_copies->setChecked(p.printCopies == 2);
    m_pax->setChecked(p.paxOnInvoice);
    m_keepPax->setChecked(p.keepPax);

    (f.receiptPrinterChosen ? m_receiptPrinter : m_defaultPrinter)->setChecked(true);
    // This is called directly because only m_defaultPrinter's toggle is connected. When the
    // receipt printer is checked while neither radio was checked, m_defaultPrinter does not change
    // and no signal fires. It must run before the form is selected, since it refills m_formBox.
    printerKindSwitched();
    // If the stored paper size belongs to the other printer kind, its caption is not in the
    // filtered list. findText then gives -1 and no form is selected.
    if (const auto form = ReceiptFormOf(p.paperSize))
        m_formBox->setCurrentIndex(m_formBox->findText(form->caption));
    // With the default printer kind and no stored name, the machine's default printer is
    // preselected. This list has no NoPrinter entry.
    fillPrinters(m_printerBox,
                 p.printer.isEmpty() && !f.receiptPrinterChosen ? DefaultPrinterName() : p.printer, false);
    m_line1->setText(p.billRemark1);
    m_line2->setText(p.billRemark2);

    fillPorts(m_drawerPort, p.comport);
    fillPorts(m_polePort, p.a300);
    // The line printers are filled before their group lists are set. For an unused printer,
    // filling moves the box to NoPrinter, and the resulting currentTextChanged would otherwise
    // send the loaded groups back to the main list.
    fillPrinters(m_kitchenBox, f.kitchen.used() ? f.kitchen.printer : NoPrinter, true);
    fillPrinters(m_barBox, f.bar.used() ? f.bar.printer : NoPrinter, true);
    m_kitchenType->setCurrentIndex(m_kitchenType->findText(f.kitchen.type));
    m_barType->setCurrentIndex(m_barType->findText(f.bar.type));
    m_copyTotals->setChecked(f.copyTotalsToReceiptPrinter);
    m_unassigned->setGroups(f.unassignedGroups);
    m_kitchen->setGroups(f.kitchenGroups);
    m_bar->setGroups(f.barGroups);
    // This is called directly for the same reason as printerKindSwitched: checking m_printOff from
    // no selection does not toggle m_printOn. It runs last so the enabled state matches every
    // value set above.
    receiptsSwitched();
}

void TF10::receiptsSwitched() {
    const bool on = m_printOn->isChecked();
    // Never printing disables every invoice option on page 1 and all of page 2. The pax boxes and
    // page 3 stay enabled.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_reinsert, m_fullBill, m_header, m_copies, m_defaultPrinter,
                                         m_receiptPrinter, m_formBox, m_printerBox, m_line1, m_line2})
        w->setEnabled(on);
}

void TF10::printerKindSwitched() {
    const bool roll = m_receiptPrinter->isChecked();
    // The previous caption stays selected when the new kind offers a form with the same caption;
    // otherwise findText gives -1 and nothing is selected.
    const QString chosen = m_formBox->currentText();
    m_formBox->clear();
    for (const ReceiptForm& f : ReceiptForms())
        if (f.receiptPrinter == roll)
            m_formBox->addItem(f.caption);
    m_formBox->setCurrentIndex(m_formBox->findText(chosen));
}

void TF10::linePrinterChanged(GroupList which) {
    // Groups cannot stay with a printer that is gone: they go back to the main list.
    QComboBox* box = which == GroupList::Kitchen ? m_kitchenBox : m_barBox;
    GroupDropList* groups = list(which);
    // Groups move only when the box shows exactly NoPrinter and the list is not empty. Switching
    // to another real printer keeps the groups.
    if (box->currentText() != NoPrinter || groups->count() == 0)
        return;
    for (const QString& g : groups->groups())
        m_unassigned->addItem(g);
    groups->clear();
}

GroupDropList* TF10::list(GroupList which) const {
    switch (which) {
    case GroupList::Kitchen:
        return m_kitchen;
    case GroupList::Bar:
        return m_bar;
    case GroupList::Unassigned:
        break;
    }
    // Unassigned, and any value outside the enum, falls through to the main groups list.
    return m_unassigned;
}

int TF10::page() const {
    return m_pages->currentIndex();
}

void TF10::showPage(int index) {
    // Out-of-range requests are clamped. For example, showPage(5) shows index 2, labels it "Page 3
    // of 3" and disables Next. Back and Next rely on this at the ends.
    const int p = std::clamp(index, 0, Pages - 1);
    m_pages->setCurrentIndex(p);
    m_pageLab->setText(QStringLiteral("Page %1 of %2").arg(p + 1).arg(Pages));
    m_backBut->setEnabled(p > 0);
    m_nextBut->setEnabled(p < Pages - 1);
}

bool TF10::moveGroups(const QStringList& names, GroupList from, GroupList to) {
    // Asks the destination list to take the names from the source list and returns its result.
    return list(to)->takeFrom(*list(from), names);
}

QStringList TF10::groups(GroupList which) const {
    return list(which)->groups();
}

PrinterSetupForm TF10::form() const {
    PrinterSetupForm f;
    PrintSetup& p = f.print;
    p.printInvoice = m_printOn->isChecked();
    p.printReinsert = m_reinsert->isChecked();
    p.printFullBill = m_fullBill->isChecked();
    p.printHeader = m_header->isChecked();
    p.printCopies = m_copies->isChecked() ? 2 : 1;
    p.paxOnInvoice = m_pax->isChecked();
    p.keepPax = m_keepPax->isChecked();
    f.receiptPrinterChosen = m_receiptPrinter->isChecked();
    // If several forms share the shown caption, the last one's paper size wins. With no match,
    // paperSize keeps the value a fresh PrintSetup has.
    for (const ReceiptForm& form : ReceiptForms())
        if (form.caption == m_formBox->currentText())
            p.paperSize = form.paperSize;
    p.printer = m_printerBox->currentText().trimmed();
    p.billRemark1 = m_line1->text();
    p.billRemark2 = m_line2->text();
    // Ports go through portOf, so NoPrinter is stored as empty. The kitchen and bar printer texts
    // below are taken as shown, NoPrinter included.
    p.comport = portOf(m_drawerPort);
    p.a300 = portOf(m_polePort);
    f.kitchen = {m_kitchenBox->currentText(), m_kitchenType->currentText()};
    f.bar = {m_barBox->currentText(), m_barType->currentText()};
    f.copyTotalsToReceiptPrinter = m_copyTotals->isChecked();
    f.unassignedGroups = m_unassigned->groups();
    f.kitchenGroups = m_kitchen->groups();
    f.barGroups = m_bar->groups();
    return f;
}

void TF10::saveButClick() {
    const PrinterSetupForm f = form();
    std::optional<SetupProblem> problem;
    // Save stops in two ways. RunGuarded returning false ends here with nothing more. A returned
    // SetupProblem is shown as a warning and focus stays where it was. Only a save with no problem
    // moves focus to Done.
    if (!RunGuarded(m_prompter, [&] { problem = SavePrinterSetup(m_db, m_state, m_clock, f); }))
        return;
    if (problem) {
        m_prompter.showMessage(problem->text, problem->caption, Prompter::Icon::Exclamation);
        return;
    }
    m_doneBut->setFocus();
}

void TF10::focusFirst() {
    (m_printOn->isChecked() ? m_printOn : m_printOff)->setFocus();
}

} // namespace vantorel
