/*
 * Opens, moves, lists and closes bills, with headers in BillA and lines in BillB; the queries here
 * treat a bill as open while its PayMode is PendingPayMode and its Void flag is false. Each
 * writing action checks typed input first, then opens a UnitOfWork, rereads table labels and the
 * bill's state inside it, and commits only on the success path. A refusal is kept in a local and
 * shown through the Prompter only after the unit's scope has closed. Table labels come from
 * OpenTableLabels and PlaceOnTable: a second bill on a table can letter the plain label, and
 * dropLoneLetter gives the plain label back once a single lettered bill is left.
 */
#include "billing/Bills.h"

#include "billing/BillNumbers.h"
#include "billing/BillStore.h"
#include "billing/BillingEventTexts.h"
#include "billing/BillingMessages.h"
#include "billing/BookingEffects.h"
#include "billing/TableLabels.h"
#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"

#include <algorithm>

namespace vantorel {

using namespace billingdetail;

namespace {

// Table, Void and Change are the column names passed through SqlName before being spliced into
// query text with arg; every other column name is written literally.
QString tableColumn() {
    return SqlName(QStringLiteral("Table"));
}
QString voidColumn() {
    return SqlName(QStringLiteral("Void"));
}

// Pax as stored: empty, 0 or a leading 0 means 1; nullopt for anything but digits.
std::optional<QString> normalizedPax(const QString& typed) {
    // The leading-zero test runs before the length test, so "", "0" and "0123" all give "1". "12"
    // stays "12", while "1234", "1a" and "-2" give nullopt.
    const QString pax = typed.trimmed();
    if (pax.isEmpty() || pax.startsWith(QLatin1Char('0')))
        return QStringLiteral("1");
    if (pax.size() > 3)
        return std::nullopt;
    for (QChar c : pax) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return pax;
}

// Typed text that passed AliasRefusal.
QString normalizedAlias(const QString& typed) {
    // Only the first character is raised; " smith " becomes "Smith". Stored aliases and duplicate
    // checks both use this form.
    QString alias = typed.trimmed();
    if (!alias.isEmpty())
        alias[0] = alias[0].toUpper();
    return alias;
}

// The refusal for a typed table, or nullopt when it is usable.
std::optional<BillingMessage::Text> tableProblem(const TableInput& input, bool customerAccount) {
    // Empty gets a customer-account wording when AllocateCustomerBill asks. Zero and NotANumber
    // break out to the shared InvalidInput return.
    switch (input.problem) {
    case TableInput::Problem::None:
        return std::nullopt;
    case TableInput::Problem::Empty:
        return customerAccount ? BillingMessage::NoTableForCustomerAccount() : BillingMessage::NoTable();
    case TableInput::Problem::TooLong:
        return BillingMessage::MaximumTables();
    case TableInput::Problem::Zero:
    case TableInput::Problem::NotANumber:
        break;
    }
    return BillingMessage::InvalidInput();
}

void renameOpenLabel(Database& db, const QString& from, const QString& to) {
    // Only open, non-void bills with exactly the old label are renamed, so a settled bill that
    // once held the label keeps it.
    db.exec(QStringLiteral("UPDATE BillA SET %1 = ? WHERE %1 = ? AND PayMode = ? AND %2 = ?")
                .arg(tableColumn(), voidColumn()),
            {to, from, PendingPayMode, false});
}

// The table's one remaining lettered bill takes the plain label, unless a bill holds it already.
void dropLoneLetter(Database& db, const QString& table) {
    // An empty table name returns at once, so no bill is ever renamed to an empty label.
    if (table.isEmpty())
        return;
    QStringList lettered;
    bool plainTaken = false;
    // For example, if table 5's only open label is one lettered label and no bill holds plain 5,
    // that bill is renamed to 5. If a plain 5 is open, or two lettered labels remain, nothing
    // changes.
    for (const QString& label : OpenTableLabels(db)) {
        if (TableOfLabel(label).compare(table, Qt::CaseInsensitive) != 0)
            continue;
        if (LetterOfLabel(label).isNull())
            plainTaken = true;
        else
            lettered << label;
    }
    if (lettered.size() == 1 && !plainTaken)
        renameOpenLabel(db, lettered.front(), table);
}

void insertBill(Database& db, const Clock& clock, const QString& number, const QString& label,
                const QString& waiter, const QString& alias, const QString& account, const QString& pax) {
    // VIP is stored as "account is non-empty", so BillHeader::isCustomerBill holds for bills
    // inserted with an account. A new bill starts not first-printed, with its final receipt wanted
    // and not void.
    db.exec(QStringLiteral(
                "INSERT INTO BillA (BillABillA, %1, Waiter, CustomerName, StackerBill, VIP, InDate, PayMode, "
                "Sec5, FirstPrint, PrintBill, %2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(tableColumn(), voidColumn()),
            {number, label, waiter, alias, account, !account.isEmpty(), clock.now(), PendingPayMode, pax,
             false, true, false});
}

// An empty alias never counts as taken, so any number of bills may go without one. exceptBill lets
// ChangeAlias leave the bill being renamed out of the count.
bool aliasTaken(Database& db, const QString& alias, const QString& exceptBill = QString()) {
    if (alias.isEmpty())
        return false;
    return db.scalar(QStringLiteral(
                         "SELECT count(*) FROM BillA WHERE CustomerName = ? AND PayMode = ? AND %1 = ? AND "
                         "BillABillA <> ?")
                         .arg(voidColumn()),
                     {alias, PendingPayMode, false, exceptBill})
               .toLongLong() > 0;
}

// Input checks run in a fixed order before any unit of work: table, then pax, then the alias text.
// The first failure is reported and nothing is read from the bill tables.
BillOpenResult openAtTable(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                           const NewBillRequest& request) {
    BillOpenResult result;
    const TableInput table = ParseTableInput(request.table);
    if (const auto problem = tableProblem(table, false)) {
        result.outcome = Refuse(prompter, *problem);
        return result;
    }
    const auto pax = normalizedPax(request.pax);
    if (!pax) {
        result.outcome = Refuse(prompter, BillingMessage::InvalidInput());
        return result;
    }
    if (const QString why = BillingMessage::AliasRefusal(request.alias); !why.isEmpty()) {
        result.outcome = Refuse(prompter, BillingMessage::TextRefused(why));
        return result;
    }
    const QString alias = normalizedAlias(request.alias);
    std::optional<BillingMessage::Text> refusal;
    {
        UnitOfWork work(db);
        // Labels are read inside the unit, so a bill opened at another workstation a moment
        // earlier is taken into account when choosing this label.
        const TablePlacement place = PlaceOnTable(OpenTableLabels(db), table.table);
        if (place.label.isEmpty()) {
            refusal = BillingMessage::AccountLimit();
        } else if (aliasTaken(db, alias)) {
            refusal = BillingMessage::DuplicateAlias();
        } else {
            // The bill already holding the plain label is relabelled before the new bill is
            // inserted, so the table never shows the plain label next to lettered ones.
            if (!place.renamePlainTo.isEmpty())
                renameOpenLabel(db, table.table, place.renamePlainTo);
            // The number is reserved only on this branch, after the placement and alias checks
            // have passed.
            result.billNumber = ReserveBillNumber(db, clock);
            result.tableLabel = place.label;
            insertBill(db, clock, result.billNumber, place.label, UserName(state), alias, QString(), *pax);
            work.commit();
        }
    }
    // Reached after the unit ended without commit, so none of the writes above were kept.
    if (refusal) {
        result.billNumber.clear();
        result.tableLabel.clear();
        result.outcome = Refuse(prompter, *refusal);
        return result;
    }
    result.outcome = BillingOutcome::Done;
    return result;
}

} // namespace

// The alias is normalised exactly as CreateBill would store it, so the answer matches what opening
// the bill would find.
bool CheckAlias(Database& db, const QString& alias) {
    return aliasTaken(db, normalizedAlias(alias));
}

BillOpenResult CreateBill(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                          const NewBillRequest& request) {
    return openAtTable(db, state, prompter, clock, request);
}

BillOpenResult CreateQuickBill(Database& db, const ProgramState& state, Prompter& prompter,
                               const Clock& clock, const QString& table, const QString& pax) {
    // The quick form passes an empty alias, which aliasTaken never treats as a duplicate.
    return openAtTable(db, state, prompter, clock, NewBillRequest{table, pax, QString()});
}

// No alias check runs here. The bill is stored with waiter "VIP" and an empty alias, and
// StackerBill holds the account name as read from StackedBill.
BillOpenResult AllocateCustomerBill(Database& db, Prompter& prompter, const Clock& clock,
                                    const QString& account, const QString& table, const QString& pax) {
    BillOpenResult result;
    const TableInput input = ParseTableInput(table);
    if (const auto problem = tableProblem(input, true)) {
        result.outcome = Refuse(prompter, *problem);
        return result;
    }
    const auto guests = normalizedPax(pax);
    if (!guests) {
        result.outcome = Refuse(prompter, BillingMessage::InvalidInput());
        return result;
    }
    std::optional<BillingMessage::Text> refusal;
    {
        UnitOfWork work(db);
        const auto accountRow =
            db.queryOne(QStringLiteral("SELECT Customer FROM StackedBill WHERE Customer = ?"), {account});
        // Open bills of the account labelled "SB" are its parked bills, which are fetched below;
        // they do not count as already being at a table.
        const qint64 atTable =
            db.scalar(QStringLiteral(
                          "SELECT count(*) FROM BillA WHERE StackerBill = ? AND PayMode = ? AND %1 <> ? AND "
                          "%2 = ?")
                          .arg(tableColumn(), voidColumn()),
                      {account, PendingPayMode, QStringLiteral("SB"), false})
                .toLongLong();
        // The placement is worked out before the account checks but writes nothing; a rename only
        // happens in the final branch.
        const TablePlacement place = PlaceOnTable(OpenTableLabels(db), input.table);
        if (!accountRow) {
            refusal = BillingMessage::UnknownAccount(account);
        } else if (atTable > 0) {
            refusal = BillingMessage::AccountAlreadyAtTable(account);
        } else if (place.label.isEmpty()) {
            refusal = BillingMessage::AccountLimit();
        } else {
            // The stored spelling of the account name is used from here on, for both the
            // parked-bill lookup and the StackerBill of a new bill.
            const QString name = accountRow->text(QStringLiteral("Customer"));
            if (!place.renamePlainTo.isEmpty())
                renameOpenLabel(db, input.table, place.renamePlainTo);
            const Rows parked =
                db.query(QStringLiteral("SELECT BillABillA FROM BillA WHERE PayMode = ? AND %1 = ? AND "
                                        "StackerBill = ? AND %2 = ? ORDER BY BillABillA")
                             .arg(tableColumn(), voidColumn()),
                         {PendingPayMode, QStringLiteral("SB"), name, false});
            // When parked bills exist, the first one by number is brought to the table under its
            // own number; only its label and pax change.
            if (!parked.empty()) {
                result.billNumber = parked.front().text(QStringLiteral("BillABillA"));
                db.exec(QStringLiteral("UPDATE BillA SET %1 = ?, Sec5 = ? WHERE BillABillA = ?")
                            .arg(tableColumn()),
                        {place.label, *guests, result.billNumber});
            } else {
                result.billNumber = ReserveBillNumber(db, clock);
                insertBill(db, clock, result.billNumber, place.label, QStringLiteral("VIP"), QString(), name,
                           *guests);
            }
            result.tableLabel = place.label;
            work.commit();
        }
    }
    if (refusal) {
        result.billNumber.clear();
        result.tableLabel.clear();
        result.outcome = Refuse(prompter, *refusal);
        return result;
    }
    result.outcome = BillingOutcome::Done;
    return result;
}

BillOpenResult MoveBillToTable(Database& db, Prompter& prompter, const QString& bill,
                               const QString& newTable) {
    BillOpenResult result;
    // The number is set before any check, so even a refusal carries the bill it was about.
    result.billNumber = bill;
    const TableInput input = ParseTableInput(newTable);
    if (const auto problem = tableProblem(input, false)) {
        result.outcome = Refuse(prompter, *problem);
        return result;
    }
    std::optional<BillingMessage::Text> refusal;
    bool closed = false;
    {
        UnitOfWork work(db);
        const auto header = ReadOpenBill(db, bill);
        if (!header) {
            closed = true;
        } else if (TableOfLabel(header->table).compare(input.table, Qt::CaseInsensitive) == 0) {
            result.tableLabel = header->table; // already there
        } else {
            QStringList labels = OpenTableLabels(db);
            // The moving bill's own label is removed so PlaceOnTable does not count it among the
            // bills at the destination.
            labels.removeOne(header->table);
            const TablePlacement place = PlaceOnTable(labels, input.table);
            if (place.label.isEmpty()) {
                refusal = BillingMessage::AccountLimit();
            } else {
                if (!place.renamePlainTo.isEmpty())
                    renameOpenLabel(db, input.table, place.renamePlainTo);
                db.exec(QStringLiteral("UPDATE BillA SET %1 = ? WHERE BillABillA = ?").arg(tableColumn()),
                        {place.label, bill});
                // The old table may now hold a single lettered bill; it gets the plain label back
                // within the same unit as the move.
                dropLoneLetter(db, TableOfLabel(header->table));
                result.tableLabel = place.label;
                work.commit();
            }
        }
    }
    if (closed) {
        result.outcome = ReportClosed(prompter);
        return result;
    }
    if (refusal) {
        result.outcome = Refuse(prompter, *refusal);
        return result;
    }
    result.outcome = BillingOutcome::Done;
    return result;
}

void CleanOpenBillList(Database& db) {
    UnitOfWork work(db);
    QStringList tables;
    for (const QString& label : OpenTableLabels(db)) {
        const QString table = TableOfLabel(label);
        // Tables are collected once each, compared without regard to case, and only when at least
        // one of their labels carries a letter.
        if (!LetterOfLabel(label).isNull() && !tables.contains(table, Qt::CaseInsensitive))
            tables << table;
    }
    for (const QString& table : std::as_const(tables))
        dropLoneLetter(db, table);
    work.commit();
}

BillingOutcome CloseEmptyBill(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                              const QString& bill, bool confirmed) {
    // This first check runs outside any unit so the user is refused before being asked. The same
    // checks run again inside the unit, because another workstation may book a line or close the
    // bill while the question is open.
    const auto before = ReadOpenBill(db, bill);
    if (!before)
        return ReportClosed(prompter);
    if (CountLines(db, bill) > 0)
        return Refuse(prompter, BillingMessage::AccountNotEmpty());
    if (!confirmed && !AskYesNo(prompter, BillingMessage::CloseEmptyAccountQuestion()))
        return BillingOutcome::Cancelled;
    enum class Stop { None, Closed, NotEmpty } stop = Stop::None;
    {
        UnitOfWork work(db);
        const auto header = ReadOpenBill(db, bill);
        if (!header) {
            stop = Stop::Closed;
        } else if (CountLines(db, bill) > 0) {
            stop = Stop::NotEmpty;
        } else {
            const SettingsCopies& s = state.settings;
            const QString user = UserName(state);
            const QVariant zero = QVariant::fromValue(Money());
            // An empty bill is settled as Cash with every amount zero and marked void and
            // first-printed. It takes the current tax and service-charge rates from the settings,
            // Sec1 follows the bill-authorization setting, and the remark gets a prefix naming the
            // user.
            db.exec(
                QStringLiteral(
                    "UPDATE BillA SET BillDate = ?, BillSettledBy = ?, PayMode = ?, BillDiscPerc = ?, "
                    "BillDisc = ?, ItemDiscB = ?, ItemsPaymentB = ?, SalesTax = ?, GovTax = ?, "
                    "ServCharge = ?, NetPayment = ?, PayAmount = ?, %1 = ?, SalesTaxPerc = ?, "
                    "GovTaxPerc = ?, ServChargePerc = ?, TaxOnBill = ?, ServChargeOnBill = ?, %2 = ?, "
                    "FirstPrint = ?, Sec1 = ?, BillRemark = ? WHERE BillABillA = ?")
                    .arg(SqlName(QStringLiteral("Change")), voidColumn()),
                {clock.now(),
                 user,
                 QStringLiteral("Cash"),
                 zero,
                 zero,
                 zero,
                 zero,
                 zero,
                 zero,
                 zero,
                 zero,
                 zero,
                 zero,
                 QVariant::fromValue(s.salesTaxRate),
                 QVariant::fromValue(s.govTaxRate),
                 QVariant::fromValue(s.serviceChargeRate),
                 s.taxOnBillOn,
                 s.serviceChargeOnBillOn,
                 true,
                 true,
                 s.billAuthorizationOn,
                 QStringLiteral("((Empty Account closed by ") + user + QStringLiteral("))") + header->remark,
                 bill});
            // The void is also recorded in VoidBill with the same user and time, and then in the
            // event log.
            db.exec(
                QStringLiteral(
                    "INSERT INTO VoidBill (VoidBillA, VoidUser, VoidDate, VoidReason) VALUES (?, ?, ?, ?)"),
                {bill, user, clock.now(), EventText::EmptyAccountVoidReason()});
            RecordEvent(db, state, clock, EventText::EmptyAccountClosed(), bill);
            // Closing frees this bill's label, so a lettered bill left alone on any table regains
            // its plain label.
            CleanOpenBillList(db);
            work.commit();
        }
    }
    switch (stop) {
    case Stop::Closed:
        return ReportClosed(prompter);
    case Stop::NotEmpty:
        return Refuse(prompter, BillingMessage::AccountNotEmpty());
    case Stop::None:
        break;
    }
    return BillingOutcome::Done;
}

BillingOutcome ChangeAlias(Database& db, Prompter& prompter, const QString& bill, const QString& alias) {
    if (const QString why = BillingMessage::AliasRefusal(alias); !why.isEmpty())
        return Refuse(prompter, BillingMessage::TextRefused(why));
    const QString wanted = normalizedAlias(alias);
    enum class Stop { None, Closed, Duplicate } stop = Stop::None;
    {
        UnitOfWork work(db);
        const auto header = ReadOpenBill(db, bill);
        if (!header) {
            stop = Stop::Closed;
        } else if (header->alias == wanted) {
            return BillingOutcome::Done;
        } else if (aliasTaken(db, wanted, bill)) {
            stop = Stop::Duplicate;
        } else {
            db.exec(QStringLiteral("UPDATE BillA SET CustomerName = ? WHERE BillABillA = ?"), {wanted, bill});
            work.commit();
        }
    }
    if (stop == Stop::Closed)
        return ReportClosed(prompter);
    if (stop == Stop::Duplicate)
        return Refuse(prompter, BillingMessage::DuplicateAlias());
    return BillingOutcome::Done;
}

BillingOutcome ChangePax(Database& db, Prompter& prompter, const QString& bill, const QString& pax) {
    const QString typed = pax.trimmed();
    // toInt gives 0 for text that is not a number, so such text also keeps the current pax. "012"
    // passes this test and normalizedPax then stores "1"; "1234" passes it and is refused below.
    if (typed.isEmpty() || typed.toInt() == 0)
        return BillingOutcome::Done;
    const auto guests = normalizedPax(typed);
    if (!guests)
        return Refuse(prompter, BillingMessage::InvalidInput());
    bool closed = false;
    {
        UnitOfWork work(db);
        const auto header = ReadOpenBill(db, bill);
        if (!header) {
            closed = true;
        } else if (!header->isCustomerBill()) {
            db.exec(QStringLiteral("UPDATE BillA SET Sec5 = ? WHERE BillABillA = ?"), {*guests, bill});
            work.commit();
        }
    }
    return closed ? ReportClosed(prompter) : BillingOutcome::Done;
}

OpenBillList LoadOpenBillList(Database& db) {
    OpenBillList list;
    QStringList atTable;
    // The read runs without a unit of work. Open bills labelled "SB" (parked customer bills) are
    // left out.
    for (const Row& r :
         db.query(QStringLiteral("SELECT * FROM BillA WHERE PayMode = ? AND %1 <> ? AND %2 = ?")
                      .arg(tableColumn(), voidColumn()),
                  {PendingPayMode, QStringLiteral("SB"), false})) {
        OpenBillEntry e;
        e.table = r.text(QStringLiteral("Table"));
        e.number = r.text(QStringLiteral("BillABillA"));
        e.account = r.text(QStringLiteral("StackerBill")).toUpper();
        e.alias = r.text(QStringLiteral("CustomerName")).toUpper();
        e.pax = r.text(QStringLiteral("Sec5"));
        // Each account with a bill at a table is noted, so it can be left out of the accounts
        // offered for allocation.
        if (!e.account.isEmpty())
            atTable << e.account;
        list.tableLabels << e.table;
        list.bills.push_back(e);
    }
    // Tables sort by the numeric value of their table part, so 9 comes before 10. Labels of the
    // same table then sort as text, and equal labels by bill number. A table part that is not a
    // number converts to 0 and sorts first.
    std::sort(list.bills.begin(), list.bills.end(), [](const OpenBillEntry& a, const OpenBillEntry& b) {
        const int ta = TableOfLabel(a.table).toInt();
        const int tb = TableOfLabel(b.table).toInt();
        if (ta != tb)
            return ta < tb;
        if (a.table != b.table)
            return a.table < b.table;
        return a.number < b.number;
    });
    for (const Row& r : db.query(QStringLiteral("SELECT Customer FROM StackedBill ORDER BY Customer"))) {
        const QString name = r.text(QStringLiteral("Customer"));
        // Accounts were upper-cased above, so the comparison ignores case.
        if (!atTable.contains(name, Qt::CaseInsensitive))
            list.accountsForAllocation << name;
    }
    // Syncing here keeps the number shown for the next bill from falling behind numbers stored by
    // other workstations.
    SyncLastBillNumber(db);
    return list;
}

void RegisterPaidBills(Database& db, const ProgramState& state, const Clock& clock) {
    if (!state.settings.billAuthorizationOn)
        return;
    const QDateTime now = clock.now();
    UnitOfWork work(db);
    // Sec1, the authorization lock, is set on open bills that were first-printed and opened
    // between the start and end of the business day containing now.
    db.exec(
        QStringLiteral("UPDATE BillA SET Sec1 = ? WHERE FirstPrint = ? AND InDate >= ? AND InDate <= ? AND "
                       "PayMode = ? AND %1 = ?")
            .arg(voidColumn()),
        {true, true, BusinessDayStartAt(now), BusinessDayEndAt(now), PendingPayMode, false});
    work.commit();
}

bool PrintFirstRun(Database& db, const QString& bill) {
    // ReadBill is used rather than ReadOpenBill, so settled bills also answer. A bill that cannot
    // be read gives false.
    const auto header = ReadBill(db, bill);
    return header && !header->firstPrint;
}

BillingOutcome PrintReset(Database& db, Prompter& prompter, const QString& bill) {
    {
        UnitOfWork work(db);
        // The bill is read inside the unit; when it is no longer open, the unit ends uncommitted
        // and the closure is reported.
        if (ReadOpenBill(db, bill)) {
            db.exec(QStringLiteral("UPDATE BillA SET FirstPrint = ? WHERE BillABillA = ?"), {false, bill});
            work.commit();
            return BillingOutcome::Done;
        }
    }
    return ReportClosed(prompter);
}

BillingOutcome RenumberItems(Database& db, Prompter& prompter, const QString& bill) {
    {
        UnitOfWork work(db);
        // Same pattern as PrintReset: lines are renumbered only while the bill is still open.
        if (ReadOpenBill(db, bill)) {
            RenumberLines(db, bill);
            work.commit();
            return BillingOutcome::Done;
        }
    }
    return ReportClosed(prompter);
}

void SetPrintBillOnOpenBills(Database& db) {
    UnitOfWork work(db);
    db.exec(QStringLiteral("UPDATE BillA SET PrintBill = ? WHERE PayMode = ? AND %1 = ?").arg(voidColumn()),
            {true, PendingPayMode, false});
    work.commit();
}

BillView LoadBill(Database& db, const Clock& clock, const QString& bill, bool wholeAccount) {
    BillView view;
    // One exchange with a server engine for both.
    const std::vector<Rows> rows =
        db.queryAll({{QStringLiteral("SELECT * FROM BillA WHERE BillABillA = ?"), {bill}},
                     {QStringLiteral("SELECT * FROM BillB WHERE BillBBillA = ?"), {bill}}});
    // An unknown bill gives a view with no header, no lines and all flags false.
    if (rows[0].empty())
        return view;
    view.header = HeaderFromRow(rows[0].front());
    const QDateTime dayStart = BusinessDayStartAt(clock.now());
    std::vector<BillLine> all = LinesFromRows(rows[1]);
    view.lineCount = static_cast<int>(all.size());
    for (BillLine& line : all) {
        // The earlier-lines flag is set whether or not the line is shown, so the screen can offer
        // the whole account.
        if (line.orderDate < dayStart)
            view.hasEarlierLines = true;
        if (wholeAccount || line.orderDate >= dayStart) {
            view.shownTotal += line.amount;
            view.lines.push_back(std::move(line));
        }
    }
    // This uses the count of all lines, not the shown ones, so a bill whose only lines are from
    // earlier days cannot be closed as empty.
    view.mayCloseEmpty = view.header->isOpen() && view.lineCount == 0;
    // Account status is loaded only for customer-account bills, which need both the VIP flag and
    // an account.
    if (view.header->isCustomerBill())
        view.account = LoadCustomerAccountStatus(db, view.header->account);
    return view;
}

} // namespace vantorel
