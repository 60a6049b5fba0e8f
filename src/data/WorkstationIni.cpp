/*
 * Reads and writes this workstation's cash and printer settings, each accessor forwarding one
 * fixed key to the IniFile member under the cash or the printers section. Line printer names and
 * the receipt printer choice substitute "None" or a caller's printer where the file leaves a value
 * empty.
 */
#include "data/WorkstationIni.h"

namespace vantorel {

namespace {

// The substitute for an empty line printer name, and the word that linePrintersConfigured and
// receiptPrinterOr compare against, ignoring case.
const QString None = QStringLiteral("None");

QString noneWhenEmpty(const QString& value) {
    return value.isEmpty() ? None : value;
}

} // namespace

QString WorkstationIni::carriedCashText() const {
    const QString value = m_ini.read(CashSection, QStringLiteral("SUMINI"));
    return value.isEmpty() ? QStringLiteral("0.00") : value;
}

Money WorkstationIni::carriedCash() const {
    return Money::parse(carriedCashText()).value_or(Money());
}

void WorkstationIni::setCarriedCash(Money amount) const {
    m_ini.write(CashSection, QStringLiteral("SUMINI"), amount.toPlainString(2));
}

void WorkstationIni::setStartupCashTyped(bool typed) const {
    m_ini.write(CashSection, QStringLiteral("PROGINI"), typed ? QStringLiteral("1") : QStringLiteral("0"));
}

QString WorkstationIni::kitchenPrinter() const {
    return noneWhenEmpty(printers(QStringLiteral("Kitchen")));
}
QString WorkstationIni::barPrinter() const {
    return noneWhenEmpty(printers(QStringLiteral("Bar")));
}
void WorkstationIni::setKitchenPrinter(const QString& name) const {
    setPrinters(QStringLiteral("Kitchen"), name);
}
void WorkstationIni::setBarPrinter(const QString& name) const {
    setPrinters(QStringLiteral("Bar"), name);
}

QString WorkstationIni::kitchenPrinterType() const {
    // Printer types get no "None" substitute, so an unset type reads as an empty string, unlike
    // the printer names.
    return printers(QStringLiteral("KType"));
}
QString WorkstationIni::barPrinterType() const {
    return printers(QStringLiteral("BType"));
}
void WorkstationIni::setKitchenPrinterType(const QString& type) const {
    setPrinters(QStringLiteral("KType"), type);
}
void WorkstationIni::setBarPrinterType(const QString& type) const {
    setPrinters(QStringLiteral("BType"), type);
}

bool WorkstationIni::linePrintersConfigured() const {
    // Example: Kitchen empty reads as "None", Bar holds "none"; both equal None ignoring case, so
    // the result is false. Kitchen "K1" alone makes it true.
    return kitchenPrinter().compare(None, Qt::CaseInsensitive) != 0 ||
           barPrinter().compare(None, Qt::CaseInsensitive) != 0;
}

QString WorkstationIni::invoicePrinter() const {
    return printers(QStringLiteral("Invoice"));
}
QString WorkstationIni::invoicePrinterType() const {
    return printers(QStringLiteral("IType"));
}
void WorkstationIni::setInvoicePrinter(const QString& name) const {
    setPrinters(QStringLiteral("Invoice"), name);
}
void WorkstationIni::setInvoicePrinterType(const QString& type) const {
    setPrinters(QStringLiteral("IType"), type);
}

bool WorkstationIni::copyTotalsToInvoicePrinter() const {
    // Only "Yes" in any case counts as on; a missing key, "No" or any other text reads as off. The
    // key literal must match the one setCopyTotalsToInvoicePrinter writes.
    return printers(QStringLiteral("CopyIvoice")).compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0;
}

void WorkstationIni::setCopyTotalsToInvoicePrinter(bool on) const {
    setPrinters(QStringLiteral("CopyIvoice"), on ? QStringLiteral("Yes") : QStringLiteral("No"));
}

QString WorkstationIni::receiptPrinterOr(const QString& sharedPrinter) const {
    // Trimmed, so a whitespace-only entry counts as no choice. invoicePrinter has no substitute,
    // so both an empty entry and "None" fall back: "  none " trims to "none" and returns
    // sharedPrinter.
    const QString own = invoicePrinter().trimmed();
    return own.isEmpty() || own.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0 ? sharedPrinter
                                                                                         : own;
}

} // namespace vantorel
