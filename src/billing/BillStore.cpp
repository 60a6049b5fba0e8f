/*
 * Maps BillA rows to BillHeader, BillB rows to BillLine and Items rows to BookableItem, and writes
 * line and header changes back through Database. The reads that a booking or a line change needs
 * go out together in one queryAll call, and most writes use execLater, so they are sent with the
 * caller's next statement or commit. LinesFromRows and sortLines order lines by OrderDate and then
 * by numeric line number. PlaceUnits merges units into a line or appends one in the caller's held
 * vector, and RenumberLines rewrites the bill's lines as 01, 02, ... only when their numbers break
 * that order. The prompter helpers at the end show a message and return the BillingOutcome the
 * caller passes on.
 */
#include "billing/BillStore.h"

#include "billing/BillAmounts.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlDateTime.h"
#include "data/SqlNames.h"
#include "data/TextHelpers.h"

#include <algorithm>

namespace vantorel {

// Open means the pay mode equals PendingPayMode, ignoring case, and the bill is not void;
// ReadOpenBill, ReadForBooking and ReadForLineChange use this test to drop closed bills.
bool BillHeader::isOpen() const {
    return payMode.compare(billingdetail::PendingPayMode, Qt::CaseInsensitive) == 0 && !isVoid;
}

namespace billingdetail {

namespace {

// Sort key for a stored line number: its integer value, or 1000000 when the text is not an
// integer, so such lines sort after the numbered ones that share their order date. SpareLineNumber
// and PlaceUnits take this key modulo 1000000, so a non-numeric number counts as 0 there.
int lineOrder(const QString& lineNumber) {
    bool ok = false;
    const int n = lineNumber.toInt(&ok);
    return ok ? n : 1000000;
}

// Maps one SELECT * row of BillB to a BillLine; Quantity and ItemDiscPerc are narrowed to int.
BillLine lineFromRow(const Row& r) {
    BillLine l;
    l.billNumber = r.text(QStringLiteral("BillBBillA"));
    l.lineNumber = r.text(QStringLiteral("BillNoItem"));
    l.item = r.text(QStringLiteral("Item"));
    l.quantity = static_cast<int>(r.integer(QStringLiteral("Quantity")));
    l.price = r.money(QStringLiteral("SalesPrice"));
    l.sumItem = r.money(QStringLiteral("SumItem"));
    l.discountPercent = static_cast<int>(r.integer(QStringLiteral("ItemDiscPerc")));
    l.amount = r.money(QStringLiteral("ItemsPayment"));
    l.itemCost = r.money(QStringLiteral("ItemCost"));
    l.orderDate = r.dateTime(QStringLiteral("OrderDate"));
    return l;
}

// Zero-padded decimal with a minimum width of two: 3 gives "03" and 12 gives "12", while 123 stays
// "123" because the width is not a limit.
QString lineNumberText(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

// The comparison ignores case, so "miscellaneous" also counts as the miscellaneous item.
bool IsMiscellaneous(const QString& item) {
    return item.compare(MiscellaneousItem, Qt::CaseInsensitive) == 0;
}

// The name is passed through CapitalizeName, so the slip-count queries compare BarSlip.Waiter with
// the capitalized form of the current user's name.
QString UserName(const ProgramState& state) {
    return CapitalizeName(state.currentUserName);
}

BillHeader HeaderFromRow(const Row& r) {
    BillHeader b;
    b.number = r.text(QStringLiteral("BillABillA"));
    b.table = r.text(QStringLiteral("Table"));
    b.waiter = r.text(QStringLiteral("Waiter"));
    b.alias = r.text(QStringLiteral("CustomerName"));
    b.account = r.text(QStringLiteral("StackerBill"));
    b.vip = r.boolean(QStringLiteral("VIP"));
    b.inDate = r.dateTime(QStringLiteral("InDate"));
    b.billDate = r.dateTime(QStringLiteral("BillDate"));
    b.payMode = r.text(QStringLiteral("PayMode"));
    b.pax = r.text(QStringLiteral("Sec5"));
    b.firstPrint = r.boolean(QStringLiteral("FirstPrint"));
    b.printBill = r.boolean(QStringLiteral("PrintBill"));
    b.authorizationLock = r.boolean(QStringLiteral("Sec1"));
    b.serviceChargeCancelled = r.boolean(QStringLiteral("Sec2"));
    b.isVoid = r.boolean(QStringLiteral("Void"));
    b.billMax = r.money(QStringLiteral("Sec4_Bill_Max"));
    b.remark = r.text(QStringLiteral("BillRemark"));
    b.netPayment = r.money(QStringLiteral("NetPayment"));
    return b;
}

// Returns nullopt only when no BillA row has this number; a closed or void bill is still returned
// here.
std::optional<BillHeader> ReadBill(Database& db, const QString& number) {
    const auto row = db.queryOne(QStringLiteral("SELECT * FROM BillA WHERE BillABillA = ?"), {number});
    if (!row)
        return std::nullopt;
    return HeaderFromRow(*row);
}

// Also returns nullopt when the bill exists but is not open, so callers cannot tell a missing bill
// from a closed one.
std::optional<BillHeader> ReadOpenBill(Database& db, const QString& number) {
    auto bill = ReadBill(db, number);
    if (!bill || !bill->isOpen())
        return std::nullopt;
    return bill;
}

// The sort is stable, so rows with equal date and line key keep the order the query gave them. The
// date is compared first: line "02" booked at 10:00 comes before line "01" booked at 10:05.
std::vector<BillLine> LinesFromRows(const Rows& rows) {
    std::vector<BillLine> lines;
    lines.reserve(rows.size());
    for (const Row& r : rows)
        lines.push_back(lineFromRow(r));
    std::stable_sort(lines.begin(), lines.end(), [](const BillLine& a, const BillLine& b) {
        if (a.orderDate != b.orderDate)
            return a.orderDate < b.orderDate;
        return lineOrder(a.lineNumber) < lineOrder(b.lineNumber);
    });
    return lines;
}

namespace {

// Shared by ReadForBooking and ReadBookableItem so that both fill BookableItem from the same
// columns.
const QString BookableItemQuery = QStringLiteral(
    "SELECT Desc1, SellPrice, Cost, Incentive, MarketPrice, Deleted, RptQty FROM Items WHERE Desc1 = ?");

BookableItem bookableItemFromRow(const Row& row) {
    BookableItem info;
    info.name = row.text(QStringLiteral("Desc1"));
    info.sellPrice = row.money(QStringLiteral("SellPrice"));
    info.cost = row.money(QStringLiteral("Cost"));
    info.incentive = row.money(QStringLiteral("Incentive"));
    info.marketPrice = row.boolean(QStringLiteral("MarketPrice"));
    info.deleted = row.boolean(QStringLiteral("Deleted"));
    // RptQty is narrowed to int as slipDestination.
    info.slipDestination = static_cast<int>(row.integer(QStringLiteral("RptQty")));
    return info;
}

} // namespace

// An invalid from reads every line of the bill; a valid one keeps only lines whose OrderDate is at
// or after it. Either way, LinesFromRows sorts the result.
std::vector<BillLine> ReadLines(Database& db, const QString& bill, const QDateTime& from) {
    return LinesFromRows(
        from.isValid()
            ? db.query(QStringLiteral("SELECT * FROM BillB WHERE BillBBillA = ? AND OrderDate >= ?"),
                       {bill, from})
            : db.query(QStringLiteral("SELECT * FROM BillB WHERE BillBBillA = ?"), {bill}));
}

BookingReads ReadForBooking(Database& db, const ProgramState& state, const QString& bill,
                            const QString& item) {
    // The results come back by position in this list, so its order is fixed: 0 the bill, 1 the
    // item, 2 the lines, 3 the slip count.
    const std::vector<Rows> rows = db.queryAll(
        {{QStringLiteral("SELECT * FROM BillA WHERE BillABillA = ?"), {bill}},
         {BookableItemQuery, {item}},
         {QStringLiteral("SELECT * FROM BillB WHERE BillBBillA = ?"), {bill}},
         {QStringLiteral(
              "SELECT count(*) FROM BarSlip, BillA WHERE BillA.BillABillA = ? AND BarSlip.TableNum = "
              "BillA.%1 AND BarSlip.Waiter = ? AND BarSlip.%2 = ?")
              .arg(SqlName(QStringLiteral("Table")), SqlName(QStringLiteral("Item"))),
          {bill, UserName(state), item}}});
    BookingReads reads;
    // A bill that exists but is not open leaves reads.bill empty, the same as a missing bill; the
    // lines are still read.
    if (!rows[0].empty()) {
        BillHeader header = HeaderFromRow(rows[0].front());
        if (header.isOpen())
            reads.bill = std::move(header);
    }
    if (!rows[1].empty())
        reads.item = bookableItemFromRow(rows[1].front());
    reads.lines = LinesFromRows(rows[2]);
    // count(*) has no alias in this query, so the value is read through the first column name the
    // row reports. An empty result or a count of zero means no slip row is queued.
    reads.slipRowQueued =
        !rows[3].empty() && rows[3].front().integer(rows[3].front().columnNames().value(0)) > 0;
    return reads;
}

LineChangeReads ReadForLineChange(Database& db, const ProgramState& state, const QString& bill,
                                  const QString& item) {
    // Five reads go out in one call and are indexed by position: 0 the bill, 1 its lines, 2 the
    // item's RptQty and Incentive, 3 the slip count aliased n, and 4 the DiscPerc of the
    // StackedBill row joined through BillA.StackerBill.
    const std::vector<Rows> rows = db.queryAll(
        {{QStringLiteral("SELECT * FROM BillA WHERE BillABillA = ?"), {bill}},
         {QStringLiteral("SELECT * FROM BillB WHERE BillBBillA = ?"), {bill}},
         {QStringLiteral("SELECT RptQty, Incentive FROM Items WHERE Desc1 = ?"), {item}},
         {QStringLiteral(
              "SELECT count(*) AS n FROM BarSlip, BillA WHERE BillA.BillABillA = ? AND BarSlip.TableNum = "
              "BillA.%1 AND BarSlip.Waiter = ? AND BarSlip.%2 = ?")
              .arg(SqlName(QStringLiteral("Table")), SqlName(QStringLiteral("Item"))),
          {bill, UserName(state), item}},
         {QStringLiteral("SELECT StackedBill.DiscPerc FROM StackedBill, BillA WHERE BillA.BillABillA = ? AND "
                         "StackedBill.Customer = BillA.StackerBill"),
          {bill}}});
    LineChangeReads reads;
    if (!rows[0].empty()) {
        BillHeader header = HeaderFromRow(rows[0].front());
        if (header.isOpen())
            reads.bill = std::move(header);
    }
    reads.lines = LinesFromRows(rows[1]);
    if (!rows[2].empty()) {
        // kitchen is true only when RptQty is exactly 1; with no item row, kitchen stays false and
        // incentive keeps its default.
        reads.kitchen = rows[2].front().integer(QStringLiteral("RptQty")) == 1;
        reads.incentive = rows[2].front().money(QStringLiteral("Incentive"));
    }
    reads.slipRows = rows[3].empty() ? 0 : static_cast<int>(rows[3].front().integer(QStringLiteral("n")));
    // accountDiscount stays nullopt when no StackedBill row matches the bill's StackerBill.
    if (!rows[4].empty())
        reads.accountDiscount = rows[4].front().number(QStringLiteral("DiscPerc"));
    return reads;
}

int CountLines(Database& db, const QString& bill) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM BillB WHERE BillBBillA = ?"), {bill}).toInt();
}

// With later true the insert is queued through execLater; with false it runs at once through exec.
// Money fields are wrapped with QVariant::fromValue, and the item column name goes through
// SqlName.
void InsertLine(Database& db, const BillLine& l, bool later) {
    const QString sql =
        QStringLiteral(
            "INSERT INTO BillB (BillBBillA, BillNoItem, %1, Quantity, SalesPrice, SumItem, "
            "ItemDiscPerc, ItemsPayment, ItemCost, OrderDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(SqlName(QStringLiteral("Item")));
    const QVariantList params{l.billNumber,
                              l.lineNumber,
                              l.item,
                              l.quantity,
                              QVariant::fromValue(l.price),
                              QVariant::fromValue(l.sumItem),
                              l.discountPercent,
                              QVariant::fromValue(l.amount),
                              QVariant::fromValue(l.itemCost),
                              l.orderDate};
    if (later)
        db.execLater(sql, params);
    else
        db.exec(sql, params);
}

// The delete is queued, and it matches only on bill and line number; the other lines keep their
// numbers until RenumberLines runs.
void DeleteLine(Database& db, const QString& bill, const QString& lineNumber) {
    db.execLater(QStringLiteral("DELETE FROM BillB WHERE BillBBillA = ? AND BillNoItem = ?"),
                 {bill, lineNumber});
}

// SumItem becomes the price times the new quantity, and ItemsPayment becomes LineAmount of the
// price, the new quantity and the line's discount. Example: a price of 5.00 and quantity 3 give
// SumItem 15.00. The line's stored quantity is not read.
void SetLineQuantity(Database& db, const BillLine& line, int quantity) {
    db.execLater(QStringLiteral(
                     "UPDATE BillB SET Quantity = ?, SumItem = ?, ItemsPayment = ? WHERE BillBBillA = ? AND "
                     "BillNoItem = ?"),
                 {quantity, QVariant::fromValue(line.price.times(quantity)),
                  QVariant::fromValue(LineAmount(line.price, quantity, line.discountPercent)),
                  line.billNumber, line.lineNumber});
}

// Queries the line numbers now and returns one past the highest numeric one: lines "01" and "03"
// give "04", and a bill with no lines gives "01".
QString SpareLineNumber(Database& db, const QString& bill) {
    int highest = 0;
    for (const Row& r : db.query(QStringLiteral("SELECT BillNoItem FROM BillB WHERE BillBBillA = ?"), {bill}))
        highest = std::max(highest, lineOrder(r.text(QStringLiteral("BillNoItem"))) % 1000000);
    return lineNumberText(highest + 1);
}

namespace {

// Returns without writing when each line i already carries number i+1. Otherwise it deletes all of
// the bill's BillB rows and queues an insert of every line under its new number. Each line is also
// updated in place, so the vector matches what will be stored.
void writeInOrder(Database& db, const QString& bill, std::vector<BillLine>& lines) {
    bool inOrder = true;
    for (size_t i = 0; i < lines.size(); ++i)
        inOrder = inOrder && lines[i].lineNumber == lineNumberText(static_cast<int>(i) + 1);
    if (inOrder)
        return;
    // Lines are matched only by bill and line number, so every row is removed before reinserting;
    // renaming rows one at a time could collide with a number another line still holds.
    db.execLater(QStringLiteral("DELETE FROM BillB WHERE BillBBillA = ?"), {bill});
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i].lineNumber = lineNumberText(static_cast<int>(i) + 1);
        InsertLine(db, lines[i], true);
    }
}

// Lines are the same kind when the item matches ignoring case and the discount percent and price
// are equal; quantity and order date are not compared.
bool sameKind(const BillLine& l, const BookedUnits& u) {
    return l.item.compare(u.item, Qt::CaseInsensitive) == 0 && l.discountPercent == u.discountPercent &&
           l.price == u.price;
}

// Uses the same ordering as LinesFromRows, so held lines match what a fresh ReadLines would
// return.
void sortLines(std::vector<BillLine>& lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const BillLine& a, const BillLine& b) {
        if (a.orderDate != b.orderDate)
            return a.orderDate < b.orderDate;
        return lineOrder(a.lineNumber) < lineOrder(b.lineNumber);
    });
}

} // namespace

void RenumberLines(Database& db, const QString& bill) {
    // Reads the lines in ReadLines order and rewrites them only when their numbers do not already
    // run 01, 02, ... in that order.
    std::vector<BillLine> lines = ReadLines(db, bill);
    writeInOrder(db, bill, lines);
}

void RenumberLines(Database& db, const QString& bill, std::vector<BillLine>& lines) {
    // The held lines are sorted first, because PlaceUnits may have moved a line's order date or
    // appended a new line at the end.
    sortLines(lines);
    writeInOrder(db, bill, lines);
}

BookedLine BookUnits(Database& db, const QString& bill, const QDateTime& dayStart, const QDateTime& now,
                     const BookedUnits& units) {
    // Reads the bill's lines once and hands them to the overload below.
    return BookUnits(db, bill, dayStart, now, units, ReadLines(db, bill));
}

BookedLine BookUnits(Database& db, const QString& bill, const QDateTime& dayStart, const QDateTime& now,
                     const BookedUnits& units, std::vector<BillLine> lines) {
    // After the units are placed, one queued update clears FirstPrint and raises Sec4_Bill_Max by
    // the units' LineAmount. Because lines is taken by value, the caller's vector is not changed.
    const BookedLine booked = PlaceUnits(db, bill, dayStart, now, units, lines);
    db.execLater(
        QStringLiteral("UPDATE BillA SET FirstPrint = ?, Sec4_Bill_Max = Sec4_Bill_Max + ? WHERE "
                       "BillABillA = ?"),
        {false, QVariant::fromValue(LineAmount(units.price, units.quantity, units.discountPercent)), bill});
    return booked;
}

BookedLine PlaceUnits(Database& db, const QString& bill, const QDateTime& dayStart, const QDateTime& now,
                      const BookedUnits& units, std::vector<BillLine>& lines) {
    // Kept as stored (whole seconds), so that the lines held here order exactly as a new read would.
    const QDateTime at = fromStorageText(toStorageText(now));
    const Money amount = LineAmount(units.price, units.quantity, units.discountPercent);
    // Only a line booked at or after dayStart can take the units, and the first match in vector
    // order is used, so an older line of the same kind is left alone.
    BillLine* same = nullptr;
    for (BillLine& l : lines) {
        if (l.orderDate >= dayStart && sameKind(l, units)) {
            same = &l;
            break;
        }
    }
    // A merge adds the quantity, sum and amount in the database and mirrors the same change in the
    // held line. It also sets OrderDate to the booking time, so the merged line then sorts as the
    // latest booking.
    if (same) {
        db.execLater(
            QStringLiteral("UPDATE BillB SET Quantity = Quantity + ?, SumItem = SumItem + ?, ItemsPayment = "
                           "ItemsPayment + ?, OrderDate = ? WHERE BillBBillA = ? AND BillNoItem = ?"),
            {units.quantity, QVariant::fromValue(units.price.times(units.quantity)),
             QVariant::fromValue(amount), at, bill, same->lineNumber});
        same->quantity += units.quantity;
        same->sumItem = same->sumItem + units.price.times(units.quantity);
        same->amount = same->amount + amount;
        same->orderDate = at;
    } else {
        // A new line takes one past the highest held number; RenumberLines below then moves it to
        // its place in booking order.
        int highest = 0;
        for (const BillLine& l : lines)
            highest = std::max(highest, lineOrder(l.lineNumber) % 1000000);
        BillLine line;
        line.billNumber = bill;
        line.lineNumber = lineNumberText(highest + 1);
        line.item = units.item;
        line.quantity = units.quantity;
        line.price = units.price;
        line.sumItem = units.price.times(units.quantity);
        line.discountPercent = units.discountPercent;
        line.amount = amount;
        line.itemCost = units.itemCost;
        line.orderDate = at;
        InsertLine(db, line, true);
        lines.push_back(line);
    }
    RenumberLines(db, bill, lines);
    BookedLine booked;
    // After renumbering, the result is the last same-kind line whose OrderDate equals at, or else
    // the first same-kind line, so the number reflects where the units now sit.
    for (const BillLine& l : lines) {
        if (sameKind(l, units) && (booked.lineNumber.isEmpty() || l.orderDate == at))
            booked.lineNumber = l.lineNumber;
    }
    // Counts the held lines after the booking, including an appended one.
    booked.lineCount = static_cast<int>(lines.size());
    return booked;
}

std::optional<BookableItem> ReadBookableItem(Database& db, const QString& item) {
    const auto row = db.queryOne(BookableItemQuery, {item});
    if (!row)
        return std::nullopt;
    return bookableItemFromRow(*row);
}

// With an incentive, both SellPrice and Incentive are set; without one, only SellPrice is. Either
// way the update runs at once through exec rather than being queued.
void SetItemPrice(Database& db, const QString& item, Money price, std::optional<Money> incentive) {
    if (incentive)
        db.exec(QStringLiteral("UPDATE Items SET SellPrice = ?, Incentive = ? WHERE Desc1 = ?"),
                {QVariant::fromValue(price), QVariant::fromValue(*incentive), item});
    else
        db.exec(QStringLiteral("UPDATE Items SET SellPrice = ? WHERE Desc1 = ?"),
                {QVariant::fromValue(price), item});
}

// True when at least one line's item equals MiscellaneousItem. The match here follows the
// database's comparison, not the case-insensitive IsMiscellaneous.
bool HasMiscellaneousLine(Database& db, const QString& bill) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM BillB WHERE BillBBillA = ? AND %1 = ?")
                         .arg(SqlName(QStringLiteral("Item"))),
                     {bill, MiscellaneousItem})
               .toLongLong() > 0;
}

void SetBillRemark(Database& db, const QString& bill, const QString& remark) {
    db.execLater(QStringLiteral("UPDATE BillA SET BillRemark = ? WHERE BillABillA = ?"), {remark, bill});
}

void RaiseBillMax(Database& db, const QString& bill, Money amount) {
    // Zero and negative amounts return without writing anything.
    if (amount <= Money())
        return;
    db.execLater(QStringLiteral("UPDATE BillA SET Sec4_Bill_Max = Sec4_Bill_Max + ? WHERE BillABillA = ?"),
                 {QVariant::fromValue(amount), bill});
}

// A line matches only when its number, item (ignoring case), price, discount and quantity are all
// unchanged; any difference, such as a quantity edited at another workstation, gives nullopt.
std::optional<BillLine> FindShownLine(const std::vector<BillLine>& lines, const BillLineRef& ref) {
    for (const BillLine& l : lines) {
        if (l.lineNumber == ref.lineNumber && l.item.compare(ref.item, Qt::CaseInsensitive) == 0 &&
            l.price == ref.price && l.discountPercent == ref.discountPercent && l.quantity == ref.quantity)
            return l;
    }
    return std::nullopt;
}

void SetChanged(Database& db, const QString& bill) {
    // FirstPrint and Sec1 are both cleared in one queued update.
    db.execLater(QStringLiteral("UPDATE BillA SET FirstPrint = ?, Sec1 = ? WHERE BillABillA = ?"),
                 {false, false, bill});
}

void Show(Prompter& prompter, const BillingMessage::Text& message) {
    // Every message is shown with the exclamation icon.
    prompter.showMessage(message.text, message.caption, Prompter::Icon::Exclamation);
}

bool AskYesNo(Prompter& prompter, const BillingMessage::Text& question) {
    // Only a Yes answer returns true; any other answer counts as No.
    return prompter.ask(question.text, question.caption, Prompter::Buttons::YesNo,
                        Prompter::Icon::Question) == Prompter::Answer::Yes;
}

// This helper, ReportChanged and Refuse each show their message and return the matching outcome,
// so callers can write return ReportClosed(prompter).
BillingOutcome ReportClosed(Prompter& prompter) {
    Show(prompter, BillingMessage::AccountClosedMeanwhile());
    return BillingOutcome::BillClosed;
}

BillingOutcome ReportChanged(Prompter& prompter) {
    Show(prompter, BillingMessage::AccountChangedMeanwhile());
    return BillingOutcome::BillChanged;
}

BillingOutcome Refuse(Prompter& prompter, const BillingMessage::Text& message) {
    Show(prompter, message);
    return BillingOutcome::Refused;
}

} // namespace billingdetail
} // namespace vantorel
