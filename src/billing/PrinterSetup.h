#pragma once

#include "data/Settings.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

// How and where receipts and order slips are printed: the receipt options and printer (settings row, the
// printer name also kept per workstation), the kitchen and bar printers (this workstation's Vantorel.ini)
// and which main groups go to the kitchen or the bar (the items' RptQty).

// The receipt forms the setup offers, each with the paper size stored for it.
struct ReceiptForm {
    QString caption;   // "Default Printer (A5)", ..., "Receipt Printer (MiniPrinter)"
    QString paperSize; // "A5", "A6", "RPI", "RPT", "MIN"
    bool receiptPrinter = false;
};
const std::vector<ReceiptForm>& ReceiptForms();
// The form of a stored paper size; nothing for a size the setup does not know.
std::optional<ReceiptForm> ReceiptFormOf(const QString& paperSize);

// The printer types a kitchen or bar printer can have (the template folder follows the type).
QStringList LinePrinterTypes();
inline const QString NoPrinter = QStringLiteral("None");

struct LinePrinter {
    QString printer = NoPrinter;
    QString type; // one of LinePrinterTypes(), empty when not chosen
    bool used() const {
        return !printer.trimmed().isEmpty() && printer.compare(NoPrinter, Qt::CaseInsensitive) != 0;
    }
};

struct PrinterSetupForm {
    PrintSetup print;
    bool receiptPrinterChosen = false; // "Receipt Printer" rather than "Default Printer"
    LinePrinter kitchen, bar;
    bool copyTotalsToReceiptPrinter = false;
    // The main groups by where their items' order lines go.
    QStringList unassignedGroups, kitchenGroups, barGroups;
};

// dataFolder ends with "/".
PrinterSetupForm LoadPrinterSetup(Database& db, const QString& dataFolder);

struct SetupProblem {
    QString text;
    QString caption;
};
// What stops a save, in the order the screen checks it; nothing when the form can be saved.
std::optional<SetupProblem> CheckPrinterSetup(const PrinterSetupForm& form);

// Saves the whole form as one action: the settings row, the items' slip destinations, this workstation's
// printers, and the event. With receipts off the receipt options stay as they were; the pax options, the
// drawer port, the line printers and the groups are still saved. The in-memory copies follow. A form that
// fails its checks saves nothing and returns the problem.
std::optional<SetupProblem> SavePrinterSetup(Database& db, ProgramState& state, const Clock& clock,
                                             const PrinterSetupForm& form);

} // namespace vantorel
