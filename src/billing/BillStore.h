#pragma once

#include "billing/BillingMessages.h"
#include "billing/BillingTypes.h"
#include "data/Money.h"
#include "data/Row.h"

#include <QDateTime>
#include <optional>
#include <vector>

namespace vantorel {

class Database;
class Prompter;
struct ProgramState;

// Reading and writing bill rows, shared by the billing operations. Writers run inside the caller's unit of
// work; nothing here opens a transaction or asks the user anything.
namespace billingdetail {

inline const QString PendingPayMode = QStringLiteral("Pend");
inline const QString MiscellaneousItem = QStringLiteral("Miscellaneous");

bool IsMiscellaneous(const QString& item);

// The checked-in user's name as bills and events carry it.
QString UserName(const ProgramState& state);

std::optional<BillHeader> ReadBill(Database& db, const QString& number);
// The bill when it is still open (pending and not void).
std::optional<BillHeader> ReadOpenBill(Database& db, const QString& number);

// The bill's lines ordered by booking time (then line number); with `from` valid only lines booked at or
// after it.
std::vector<BillLine> ReadLines(Database& db, const QString& bill, const QDateTime& from = QDateTime());
// The same from rows of BillB read elsewhere (SELECT * of the bill's lines).
std::vector<BillLine> LinesFromRows(const Rows& rows);
int CountLines(Database& db, const QString& bill);

// Later: sent with the next statement or the commit (Database::execLater).
void InsertLine(Database& db, const BillLine& line, bool later = false);
void DeleteLine(Database& db, const QString& bill, const QString& lineNumber);
// Sets the quantity and recomputes the line's sum and amount.
void SetLineQuantity(Database& db, const BillLine& line, int quantity);
// A line number not used by any line of the bill, for a line that RenumberLines numbers properly.
QString SpareLineNumber(Database& db, const QString& bill);
// Numbers the lines 01, 02, ... by booking time. The lines have no key of their own, so a bill whose
// numbers are out of order is rewritten in order.
void RenumberLines(Database& db, const QString& bill);

// What a booking adds to a bill: units of one kind of line (item, discount and price).
struct BookedUnits {
    QString item;
    int quantity = 0;
    int discountPercent = 0;
    Money price;
    Money itemCost;
};
struct BookedLine {
    QString lineNumber; // the line holding the booked units, as numbered after the booking
    int lineCount = 0;  // the bill's lines after the booking
};
// Adds the units to the first line of the business day (from dayStart) of the same kind, or appends a
// line; renumbers the lines; marks the bill changed since its first print and raises its maximum by the
// units' amount. The bill's lines are read once.
BookedLine BookUnits(Database& db, const QString& bill, const QDateTime& dayStart, const QDateTime& now,
                     const BookedUnits& units);
// The same on the bill's lines as read in this unit of work (ordered as ReadLines gives them); the writes
// need no answer, so a server engine gets them with the commit.
BookedLine BookUnits(Database& db, const QString& bill, const QDateTime& dayStart, const QDateTime& now,
                     const BookedUnits& units, std::vector<BillLine> lines);
// BookUnits without the bill's own row (its maximum and print state are the caller's): the lines held here
// are left as stored after it.
BookedLine PlaceUnits(Database& db, const QString& bill, const QDateTime& dayStart, const QDateTime& now,
                      const BookedUnits& units, std::vector<BillLine>& lines);
// RenumberLines on the lines held here (as read in this unit of work and changed since): written again, with
// the commit, only when out of order; afterwards they are as stored.
void RenumberLines(Database& db, const QString& bill, std::vector<BillLine>& lines);

// The item as a booking needs it, or nullopt when there is no such item.
struct BookableItem {
    QString name; // Desc1 as stored
    Money sellPrice;
    Money cost;
    Money incentive;
    bool marketPrice = false;
    bool deleted = false;    // taken off the menu, possibly on another workstation
    int slipDestination = 0; // Items.RptQty: 1 kitchen, 2 bar, 0 none
};
std::optional<BookableItem> ReadBookableItem(Database& db, const QString& item);

// Everything a booking reads, asked together (one exchange with a server engine): the bill, the item,
// the bill's lines, and whether the user's order-slip row of the item at the bill's table is queued.
struct BookingReads {
    std::optional<BillHeader> bill; // only while it is open
    std::optional<BookableItem> item;
    std::vector<BillLine> lines;
    bool slipRowQueued = false;
};
BookingReads ReadForBooking(Database& db, const ProgramState& state, const QString& bill,
                            const QString& item);
// Everything an edit or a deletion of a line reads, asked together with the transaction's start (one
// exchange with a server engine): the bill and its lines, the item's slip destination and incentive, the
// user's order-slip rows of the item at the bill's table, and the customer account's discount.
struct LineChangeReads {
    std::optional<BillHeader> bill; // only while it is open
    std::vector<BillLine> lines;
    bool kitchen = false; // Items.RptQty 1
    Money incentive;
    int slipRows = 0;
    std::optional<double> accountDiscount; // the bill's customer account's DiscPerc, when it has a row
};
LineChangeReads ReadForLineChange(Database& db, const ProgramState& state, const QString& bill,
                                  const QString& item);
// A market-priced item's new price (and incentive, when it has one that follows the price).
void SetItemPrice(Database& db, const QString& item, Money price, std::optional<Money> incentive);
bool HasMiscellaneousLine(Database& db, const QString& bill);
void SetBillRemark(Database& db, const QString& bill, const QString& remark);
// Sec4_Bill_Max grows by a positive amount.
void RaiseBillMax(Database& db, const QString& bill, Money amount);

// The stored line that still holds what the screen showed, or nullopt.
std::optional<BillLine> FindShownLine(const std::vector<BillLine>& lines, const BillLineRef& ref);

void SetChanged(Database& db, const QString& bill); // FirstPrint := false, Sec1 := false

void Show(Prompter& prompter, const BillingMessage::Text& message);
bool AskYesNo(Prompter& prompter, const BillingMessage::Text& question);
BillingOutcome ReportClosed(Prompter& prompter);
BillingOutcome ReportChanged(Prompter& prompter);
BillingOutcome Refuse(Prompter& prompter, const BillingMessage::Text& message);

BillHeader HeaderFromRow(const Row& row);

} // namespace billingdetail
} // namespace vantorel
