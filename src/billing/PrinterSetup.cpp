/*
 * Gathers the printer setup screen's form from three places (the settings row, this workstation's
 * ini file and the items' RptQty counts per main group) and writes it back the same way.
 * SavePrinterSetup runs CheckPrinterSetup first, so a form with a problem changes nothing. The
 * database writes share one UnitOfWork, and the ini values are snapshotted before being written so
 * they can be put back if writing them or the commit throws. The program's in-memory settings
 * copies are updated last, after the commit has succeeded.
 */
#include "billing/PrinterSetup.h"

#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/ProgramState.h"
#include "data/UnitOfWork.h"
#include "data/WorkstationIni.h"

#include <QMap>

namespace vantorel {

namespace {

const QString Caption = QStringLiteral("Printer Setup");
// Shown for a kitchen or bar printer that is named but lacks a type or any main group.
const QString IncompleteLinePrinter =
    QStringLiteral("Please complete input!\r\rSet Printer Type or\rDrag and Drop Menu Items  ");

// Gives the RptQty value for a group: 1 for kitchen, 2 for bar and 0 otherwise, the same values
// LoadPrinterSetup counts; kitchen is tested first, so a group listed under both goes to the
// kitchen.
int destinationOf(const QString& group, const PrinterSetupForm& f) {
    const auto has = [&group](const QStringList& groups) {
        return groups.contains(group, Qt::CaseInsensitive);
    };
    if (has(f.kitchenGroups))
        return 1;
    if (has(f.barGroups))
        return 2;
    return 0;
}

// The values this workstation keeps, to put back when the save does not go through.
struct KeptIni {
    QString kitchen, kitchenType, bar, barType, invoice, invoiceType;
    bool copy = false;

    // Reads every value writeIni may change, so restoreIni can undo a partial write.
    explicit KeptIni(const WorkstationIni& ini)
        : kitchen(ini.kitchenPrinter()), kitchenType(ini.kitchenPrinterType()), bar(ini.barPrinter()),
          barType(ini.barPrinterType()), invoice(ini.invoicePrinter()), invoiceType(ini.invoicePrinterType()),
          copy(ini.copyTotalsToInvoicePrinter()) {}
};

void writeIni(const WorkstationIni& ini, const PrinterSetupForm& f) {
    // An unused line printer is written as NoPrinter for both name and type, so no stale type is
    // left behind.
    ini.setKitchenPrinter(f.kitchen.used() ? f.kitchen.printer : NoPrinter);
    ini.setKitchenPrinterType(f.kitchen.used() ? f.kitchen.type : NoPrinter);
    ini.setBarPrinter(f.bar.used() ? f.bar.printer : NoPrinter);
    ini.setBarPrinterType(f.bar.used() ? f.bar.type : NoPrinter);
    // The invoice printer and its type are written only when invoices are printed, otherwise the
    // workstation keeps its previous ones; an unknown paper size writes the empty caption of a
    // default ReceiptForm.
    if (f.print.printInvoice) {
        ini.setInvoicePrinter(f.print.printer);
        ini.setInvoicePrinterType(ReceiptFormOf(f.print.paperSize).value_or(ReceiptForm{}).caption);
    }
    ini.setCopyTotalsToInvoicePrinter(f.copyTotalsToReceiptPrinter);
}

// Writes the snapshot back field by field in the same order writeIni uses; it is called only from
// SavePrinterSetup's catch block.
void restoreIni(const WorkstationIni& ini, const KeptIni& k) {
    try {
        ini.setKitchenPrinter(k.kitchen);
        ini.setKitchenPrinterType(k.kitchenType);
        ini.setBarPrinter(k.bar);
        ini.setBarPrinterType(k.barType);
        ini.setInvoicePrinter(k.invoice);
        ini.setInvoicePrinterType(k.invoiceType);
        ini.setCopyTotalsToInvoicePrinter(k.copy);
    } catch (const std::exception&) {
        // The failure being reported is the one that matters.
    }
}

} // namespace

const std::vector<ReceiptForm>& ReceiptForms() {
    // Built once on first use; the last three forms are receipt printers, and the first two use
    // the default printer with A5 or A6 paper.
    static const std::vector<ReceiptForm> forms = {
        {QStringLiteral("Default Printer (A5)"), QStringLiteral("A5"), false},
        {QStringLiteral("Default Printer (A6)"), QStringLiteral("A6"), false},
        {QStringLiteral("Receipt Printer (Impact)"), QStringLiteral("RPI"), true},
        {QStringLiteral("Receipt Printer (Thermal)"), QStringLiteral("RPT"), true},
        {QStringLiteral("Receipt Printer (MiniPrinter)"), QStringLiteral("MIN"), true},
    };
    return forms;
}

std::optional<ReceiptForm> ReceiptFormOf(const QString& paperSize) {
    // The stored size is trimmed and compared ignoring case, so " a5 " finds the A5 form.
    for (const ReceiptForm& f : ReceiptForms())
        if (f.paperSize.compare(paperSize.trimmed(), Qt::CaseInsensitive) == 0)
            return f;
    return std::nullopt;
}

QStringList LinePrinterTypes() {
    // The line printer types are the receipt form captions, in the same order.
    QStringList types;
    for (const ReceiptForm& f : ReceiptForms())
        types << f.caption;
    return types;
}

PrinterSetupForm LoadPrinterSetup(Database& db, const QString& dataFolder) {
    PrinterSetupForm f;
    const UtilityRecord u = ReadUtility(db);
    PrintSetup& p = f.print;
    p.paxOnInvoice = u.paxOnInvoice();
    p.keepPax = u.keepPax();
    p.comport = u.comport;
    p.printInvoice = u.printInvoice;
    p.paperSize = u.paperSize;
    p.billRemark1 = u.billRemark1;
    p.billRemark2 = u.billRemark2;
    p.printReinsert = u.printReinsert;
    p.printFullBill = u.printFullBill;
    p.printHeader = u.printHeader;
    p.printCopies = u.printCopies;
    p.a100 = u.a100;
    p.a200 = u.a200;
    p.a300 = u.a300;
    // The choice between default and receipt printer is derived from the stored paper size, and an
    // unknown size counts as the default printer.
    const auto form = ReceiptFormOf(u.paperSize);
    f.receiptPrinterChosen = form && form->receiptPrinter;

    const WorkstationIni ini(dataFolder);
    const QString ownPrinter = ini.invoicePrinter();
    // This workstation's invoice printer takes precedence over the one in the settings row
    // whenever it is set.
    p.printer = ownPrinter.isEmpty() ? u.printer : ownPrinter;
    f.kitchen = {ini.kitchenPrinter(), ini.kitchenPrinterType()};
    f.bar = {ini.barPrinter(), ini.barPrinterType()};
    // A stored type that is not exactly one of the captions (case matters here) is cleared, so
    // CheckPrinterSetup will ask for one if that printer is used.
    for (LinePrinter* l : {&f.kitchen, &f.bar})
        if (!LinePrinterTypes().contains(l->type))
            l->type.clear();
    f.copyTotalsToReceiptPrinter = ini.copyTotalsToInvoicePrinter();

    const Rows groups = db.query(
        QStringLiteral("SELECT MainGroup, SUM(CASE WHEN RptQty = 1 THEN 1 ELSE 0 END) AS Kitchen, "
                       "SUM(CASE WHEN RptQty = 2 THEN 1 ELSE 0 END) AS Bar FROM Items WHERE MainGroup <> ? "
                       "GROUP BY MainGroup ORDER BY MainGroup"),
        {QString()});
    for (const Row& r : groups) {
        const QString name = r.text(QStringLiteral("MainGroup"));
        // A group with any kitchen item is listed as kitchen even if others go to the bar; bar
        // needs at least one bar item and no kitchen item; the rest are unassigned.
        if (r.integer(QStringLiteral("Kitchen")) > 0)
            f.kitchenGroups << name;
        else if (r.integer(QStringLiteral("Bar")) > 0)
            f.barGroups << name;
        else
            f.unassignedGroups << name;
    }
    return f;
}

std::optional<SetupProblem> CheckPrinterSetup(const PrinterSetupForm& f) {
    if (f.print.printInvoice) {
        const auto form = ReceiptFormOf(f.print.paperSize);
        // These checks apply only when invoices are printed, in this order: the default printer
        // needs a known non-receipt size, a receipt printer needs a known receipt size, and then a
        // printer name.
        if (!f.receiptPrinterChosen && (!form || form->receiptPrinter))
            return SetupProblem{
                QStringLiteral("Please select the papersize for bills printed on the default printer.  "),
                Caption};
        if (f.receiptPrinterChosen && (!form || !form->receiptPrinter))
            return SetupProblem{QStringLiteral("Please select the type of Receipt Printer you are using.  "),
                                Caption};
        if (f.receiptPrinterChosen && f.print.printer.trimmed().isEmpty())
            return SetupProblem{QStringLiteral("Please select the Receipt Printer you are using.  "),
                                Caption};
    }
    // A line printer left blank or named None is unused and needs nothing; a used one needs a type
    // and at least one group.
    if (f.kitchen.used() && (f.kitchen.type.isEmpty() || f.kitchenGroups.isEmpty()))
        return SetupProblem{IncompleteLinePrinter, Caption};
    if (f.bar.used() && (f.bar.type.isEmpty() || f.barGroups.isEmpty()))
        return SetupProblem{IncompleteLinePrinter, Caption};
    return std::nullopt;
}

std::optional<SetupProblem> SavePrinterSetup(Database& db, ProgramState& state, const Clock& clock,
                                             const PrinterSetupForm& f) {
    if (auto problem = CheckPrinterSetup(f))
        return problem;
    PrintSetup p = f.print;
    // The kitchen and bar printer names are also kept in the settings row's a100 and a200 fields,
    // as NoPrinter when unused.
    p.a100 = f.kitchen.used() ? f.kitchen.printer : NoPrinter;
    p.a200 = f.bar.used() ? f.bar.printer : NoPrinter;

    UnitOfWork work(db);
    SetPrintSetup(db, p);
    // Every listed group is updated, unassigned ones back to 0, so a group moved off a printer
    // loses its old destination.
    for (const QStringList* groups : {&f.unassignedGroups, &f.kitchenGroups, &f.barGroups})
        for (const QString& group : *groups)
            db.exec(QStringLiteral("UPDATE Items SET RptQty = ? WHERE MainGroup = ?"),
                    {destinationOf(group, f), group});
    RecordEvent(db, state, clock, EventText::PrintSetupSaved());

    const WorkstationIni ini(state.dataFolder);
    const KeptIni kept(ini);
    // The ini is written before the commit, so a failure there leaves the database work
    // uncommitted; if either step throws, the ini goes back to the snapshot and the exception
    // passes on.
    try {
        writeIni(ini, f);
        work.commit();
    } catch (...) {
        restoreIni(ini, kept);
        throw;
    }
    // The in-memory receipt options change only when invoices are printed, and only once the
    // commit has gone through.
    if (p.printInvoice) {
        SettingsCopies& c = state.settings;
        c.paperSize = p.paperSize;
        c.printCopies = p.printCopies;
        c.printReinsert = p.printReinsert;
        c.printFullBill = p.printFullBill;
    }
    return std::nullopt;
}

} // namespace vantorel
