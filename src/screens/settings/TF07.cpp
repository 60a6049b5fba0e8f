/*
 * Edits the sales tax, government tax and service charge percentages, whether taxes and the
 * service charge are added to the invoice, and the licence number. Values are loaded once in the
 * constructor. Save and the price-list button both read the screen through typedValues, which
 * refuses the whole set if any percentage field fails. The price-list button is visible only while
 * something is added to the invoice. It saves through SaveTaxesAndPriceList and previews the rows
 * that call returns.
 */
#include "screens/settings/TF07.h"

#include "billing/TaxScreenActions.h"
#include "billing/TaxSettings.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "print/ReportDataset.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/settings/PercentField.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"
#include "ui/SchemeColor.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantorel {

namespace {

const QString Caption = QStringLiteral("Taxes and Charges");
const QString AddToInvoice = QStringLiteral("Add to invoice");
const QString Note = QStringLiteral(
    "You must input Tax and Charges and then decide whether or not to add these to the invoice. ");
const QString PriceListTemplate = QStringLiteral("PRINT/Reports/TF07.frf");
constexpr int TaxLength = 3;
constexpr int ServiceChargeLength = 4;
constexpr int LicenceLength = 40;

} // namespace

TF07::TF07(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : SettingsScreen(Caption, db, state, prompter, clock, parent) {
    buildControls();
    RunGuarded(m_prompter, [this] { loadValues(); });
}

void TF07::buildControls() {
    QWidget* c = canvas();
    const auto field = [&](const QString& caption, const QString& name, int y, int length) {
        MakeLabel(caption, c, QRect(120, y, 200, 32), 16, true);
        auto* edit = new PercentField(name, length, c);
        // The edit is 24 pixels plus 12 per allowed character wide, and its % sign starts 6 pixels
        // past its right edge. With TaxLength 3 the edit spans 330 to 390 and the sign starts at
        // 396. With ServiceChargeLength 4 they are 402 and 408.
        edit->setGeometry(330, y, 24 + 12 * length, 32);
        MakeLabel(QStringLiteral("%"), c, QRect(330 + 30 + 12 * length, y, 20, 32), 16, true);
        return edit;
    };
    m_salesTaxEdit = field(QStringLiteral("Sales Tax"), QStringLiteral("SalesTaxEdit"), 90, TaxLength);
    m_govTaxEdit = field(QStringLiteral("Government Tax"), QStringLiteral("GovTaxEdit"), 136, TaxLength);
    m_serviceChargeEdit = field(QStringLiteral("Service Charge"), QStringLiteral("ServiceChargeEdit"), 206,
                                ServiceChargeLength);

    // One box adds both taxes: a bracket ties it to the two fields.
    auto* bracket = new QFrame(c);
    // The frame spans y 104 to 154, reaching into the sales tax row (90 to 122) and the government
    // tax row (136 to 168). With no left border it opens toward the fields. The checkbox at y 113
    // is centred on the frame's middle, 129.
    bracket->setGeometry(430, 104, 18, 50);
    bracket->setStyleSheet(
        QStringLiteral("border: 2px solid %1; border-left: none;").arg(SchemeColor(3).name()));
    m_taxOnBillBox =
        MakeCheckBox(AddToInvoice, QStringLiteral("TaxOnBillBox"), c, QRect(462, 113, 200, 32), 16);
    m_serviceChargeOnBillBox =
        MakeCheckBox(AddToInvoice, QStringLiteral("ServiceChargeOnBillBox"), c, QRect(462, 206, 200, 32), 16);
    // Either checkbox toggling re-evaluates the price-list button's visibility.
    connect(m_taxOnBillBox, &QCheckBox::toggled, this, &TF07::showPriceListButton);
    connect(m_serviceChargeOnBillBox, &QCheckBox::toggled, this, &TF07::showPriceListButton);

    MakeLabel(QStringLiteral("Licence Number"), c, QRect(120, 286, 200, 28), 16, true);
    MakeLabel(QStringLiteral("(for Tax declaration)"), c, QRect(120, 312, 200, 22), 13);
    m_licenceEdit = MakeTextField(QStringLiteral("LicenceEdit"), c, QRect(330, 286, 300, 32), LicenceLength);

    auto* note = MakeLabel(Note, c, QRect(120, 380, 560, 60), 15);
    note->setObjectName(QStringLiteral("NoteLab"));
    note->setWordWrap(true);

    m_priceListBut = MakeButton(QStringLiteral("View/Print Price List"), QStringLiteral("PriceListBut"), c,
                                QRect(32, 520, 200, 40));
    addSaveAndDone();
    connect(m_priceListBut, &QPushButton::clicked, this, &TF07::priceListButClick);

    // Enter walks the three percentage fields in screen order and then moves to the licence field.
    connect(m_salesTaxEdit, &PercentField::entered, this, [this] { m_govTaxEdit->setFocus(); });
    connect(m_govTaxEdit, &PercentField::entered, this, [this] { m_serviceChargeEdit->setFocus(); });
    connect(m_serviceChargeEdit, &PercentField::entered, this, [this] { m_licenceEdit->setFocus(); });
    setLastField(m_licenceEdit);
    pressedByEnter(m_priceListBut);
    // Sets the starting visibility, which is hidden because both boxes start unchecked. Values
    // checked later by loadValues arrive through the toggled connections.
    showPriceListButton();
}

void TF07::focusFirst() {
    m_salesTaxEdit->setFocus();
}

void TF07::loadValues() {
    const TaxSettings taxes = LoadTaxSettings(m_db);
    showSaved(taxes);
    m_licenceEdit->setText(LoadLicenceNumber());
}

void TF07::showSaved(const TaxSettings& taxes) {
    m_salesTaxEdit->setText(PercentFieldText(taxes.salesTax));
    m_govTaxEdit->setText(PercentFieldText(taxes.govTax));
    m_serviceChargeEdit->setText(PercentFieldText(taxes.serviceCharge));
    m_taxOnBillBox->setChecked(taxes.taxOnBill);
    m_serviceChargeOnBillBox->setChecked(taxes.serviceChargeOnBill);
}

void TF07::showPriceListButton() {
    m_priceListBut->setVisible(m_taxOnBillBox->isChecked() || m_serviceChargeOnBillBox->isChecked());
}

std::optional<TaxSettings> TF07::typedValues() {
    TaxSettings taxes;
    const std::pair<PercentField*, Money*> fields[] = {{m_salesTaxEdit, &taxes.salesTax},
                                                       {m_govTaxEdit, &taxes.govTax},
                                                       {m_serviceChargeEdit, &taxes.serviceCharge}};
    // Each pair points a field at the member it fills, so the fields are parsed in screen order.
    // The first failure returns nothing before the checkboxes are read.
    for (const auto& [edit, value] : fields) {
        const auto parsed = typedPercent(edit);
        if (!parsed)
            return std::nullopt;
        *value = *parsed;
    }
    taxes.taxOnBill = m_taxOnBillBox->isChecked();
    taxes.serviceChargeOnBill = m_serviceChargeOnBillBox->isChecked();
    return taxes;
}

void TF07::saveButClick() {
    const auto taxes = typedValues();
    if (!taxes)
        return;
    if (RunGuarded(m_prompter,
                   [&] { SaveTaxesAndLicence(m_db, m_state, m_clock, *taxes, m_licenceEdit->text()); })) {
        // Redisplays the typed values through PercentFieldText, so they show in the same form as
        // after a load. The licence field keeps its text as typed.
        showSaved(*taxes);
        m_doneBut->setFocus();
    }
}

void TF07::priceListButClick() {
    const auto taxes = typedValues();
    if (!taxes)
        return;
    Rows rows;
    // The wait cursor covers only the save and row query. It is restored before the success check
    // so that the failure return does not leave it set.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = RunGuarded(m_prompter, [&] {
        rows = SaveTaxesAndPriceList(m_db, m_state, m_clock, *taxes, m_licenceEdit->text());
    });
    QGuiApplication::restoreOverrideCursor();
    if (!saved)
        return;
    showSaved(*taxes);
    // The returned rows are wrapped as a dataset named Report/Taxes and previewed with
    // PriceListTemplate, the data folder and the current time.
    const ReportDataset data =
        ReportDataset::fromRows(rows, {QStringLiteral("Report"), QStringLiteral("Taxes")});
    PreviewReport(m_state.dataFolder, PriceListTemplate, data, m_clock.now(), m_prompter, this);
}

} // namespace vantorel
