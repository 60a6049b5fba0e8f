/*
 * Serves the void screen by listing settled cash or card invoices through a filter, reading the
 * latest void record, checking the typed reason and the one-time password, and voiding or
 * reactivating an invoice. VoidInvoice and UnvoidInvoice each read the invoice head again inside a
 * unit of work and report Changed when another workstation got there first. Both then list the
 * invoice's lines whose items use an inventory-controlled ingredient, and ControlledLinesMessage
 * turns that list into the warning text.
 */
#include "billing/VoidBills.h"

#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlNames.h"
#include "data/TextHelpers.h"
#include "data/UnitOfWork.h"

namespace vantorel {

namespace {

// Keeps only digits, so "A12-b3" becomes "123". An input without digits gives an empty filter,
// which LoadSettledInvoices ignores.
QString digitsOf(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

QString quantityText(double q) {
    // Whole quantities print without decimals and others with two, so 2.0 gives "2" and 1.5 gives
    // "1.50".
    return QString::number(q, 'f', q == static_cast<double>(static_cast<qint64>(q)) ? 0 : 2);
}

// Lines of the bill whose item is made of an ingredient under inventory control.
QStringList controlledLines(Database& db, const QString& bill) {
    QStringList out;
    const QString item = SqlName(QStringLiteral("Item"));
    // The EXISTS clause lists each line once, even when its item uses several controlled
    // ingredients. Lines follow the bill's item order.
    for (const Row& r :
         db.query(QStringLiteral(
                      "SELECT b.Quantity, b.%1 AS ItemName FROM BillB b WHERE b.BillBBillA = ? AND EXISTS "
                      "(SELECT 1 FROM Association s JOIN Ingredients g ON g.%1 = s.IngredientItem "
                      "WHERE s.MenuItem = b.%1 AND g.InvCtrl = ?) ORDER BY b.BillNoItem")
                      .arg(item),
                  {bill, true}))
        out << quantityText(r.number(QStringLiteral("Quantity"))) + QLatin1Char(' ') +
                   r.text(QStringLiteral("ItemName"));
    return out;
}

bool isSettled(const QString& payMode) {
    // The comparison ignores case, so "cash" and "CARD" also count as settled.
    return payMode.compare(QLatin1String("Cash"), Qt::CaseInsensitive) == 0 ||
           payMode.compare(QLatin1String("Card"), Qt::CaseInsensitive) == 0;
}

} // namespace

std::vector<SettledInvoice> LoadSettledInvoices(Database& db, bool voided,
                                                const SettledInvoiceFilter& filter) {
    QString sql = QStringLiteral("SELECT BillABillA, BillDate, NetPayment FROM BillA WHERE (PayMode = ? OR "
                                 "PayMode = ?) AND Void = ?");
    QVariantList params{QStringLiteral("Cash"), QStringLiteral("Card"), voided};
    if (filter.days) {
        sql += QStringLiteral(" AND BillDate >= ? AND BillDate < ?");
        // Each date is taken at noon and widened to its business day's start and end. The range is
        // half-open, so the end of the last business day itself is excluded.
        params << BusinessDayStartAt(QDateTime(filter.days->first, QTime(12, 0)))
               << BusinessDayEndAt(QDateTime(filter.days->second, QTime(12, 0)));
    }
    const QString number = digitsOf(filter.numberPart);
    if (!number.isEmpty()) {
        sql += QStringLiteral(" AND BillABillA LIKE ?");
        // A number part matches anywhere in the invoice number, so "12" finds both 0012 and 1203.
        params << QLatin1Char('%') + number + QLatin1Char('%');
    }
    sql += QStringLiteral(" ORDER BY BillABillA DESC");
    QString value = filter.valuePart.trimmed();
    // Commas are removed so that a typed "1,250" matches the value printed as "1250.00". This
    // filter runs in memory after the query.
    value.remove(QLatin1Char(','));
    std::vector<SettledInvoice> out;
    for (const Row& r : db.query(sql, params)) {
        SettledInvoice i{r.text(QStringLiteral("BillABillA")), r.dateTime(QStringLiteral("BillDate")),
                         r.money(QStringLiteral("NetPayment"))};
        if (!value.isEmpty() && !i.value.toPlainString(2).contains(value))
            continue;
        out.push_back(i);
    }
    return out;
}

std::optional<VoidRecord> LoadVoidRecord(Database& db, const QString& bill) {
    const Rows rows = db.query(
        QStringLiteral(
            "SELECT VoidUser, VoidDate, VoidReason FROM VoidBill WHERE VoidBillA = ? ORDER BY VoidDate DESC"),
        {bill});
    if (rows.empty())
        return std::nullopt;
    // VoidDate is sorted newest first, so only the latest voiding is returned when an invoice was
    // voided more than once.
    const Row& r = rows.front();
    return VoidRecord{r.text(QStringLiteral("VoidUser")), r.dateTime(QStringLiteral("VoidDate")),
                      r.text(QStringLiteral("VoidReason"))};
}

QString CheckVoidReason(const QString& reason) {
    const QString typed = reason.trimmed();
    if (typed.isEmpty())
        return VoidText::EnterReason;
    // Lengths are counted after trimming, so 19 characters padded with spaces still ask for more
    // detail. Checks run in order: empty, too short, control characters, too long.
    if (typed.size() < MinimumVoidReason)
        return VoidText::MoreDetail;
    if (HasControlCharacters(typed))
        return VoidText::ReasonControlCharacters;
    // Refused rather than cut: the reason is kept as the user wrote it or not at all.
    if (typed.size() > MaximumVoidReason)
        return VoidText::ReasonTooLong;
    return QString();
}

VoidPassword AskVoidPassword(Prompter& prompter, const ProgramState& state) {
    const auto typed =
        prompter.askText(VoidText::PasswordQuestion + QStringLiteral("\n\n") + VoidText::PasswordPrompt,
                         VoidText::VoidCaption, 4, true);
    if (!typed)
        return VoidPassword::Declined;
    // When no user is checked in, every answer counts as wrong. A cancelled dialog gives Declined
    // without any message.
    if (state.currentUserId.isEmpty() ||
        typed->trimmed().compare(state.currentUserId, Qt::CaseInsensitive) != 0) {
        prompter.showMessage(VoidText::WrongPassword, VoidText::WrongPasswordCaption, Prompter::Icon::Error);
        return VoidPassword::Wrong;
    }
    return VoidPassword::Confirmed;
}

VoidResult VoidInvoice(Database& db, const ProgramState& state, const Clock& clock, const QString& bill,
                       const QString& reason) {
    VoidResult result;
    // A reason that fails the check returns the default Refused without opening a unit of work.
    if (!CheckVoidReason(reason).isEmpty())
        return result;
    UnitOfWork work(db);
    const auto head =
        db.queryOne(QStringLiteral("SELECT PayMode, Void FROM BillA WHERE BillABillA = ?"), {bill});
    // A missing, unsettled or already void invoice means another workstation changed it. Returning
    // here does not commit.
    if (!head || !isSettled(head->text(QStringLiteral("PayMode"))) || head->boolean(QStringLiteral("Void"))) {
        result.outcome = VoidOutcome::Changed;
        return result;
    }
    db.exec(QStringLiteral(
                "INSERT INTO VoidBill (VoidBillA, VoidUser, VoidDate, VoidReason) VALUES (?, ?, ?, ?)"),
            {bill, state.currentUserName, clock.now(), reason.trimmed()});
    db.exec(QStringLiteral("UPDATE BillA SET Void = ? WHERE BillABillA = ?"), {true, bill});
    RecordEvent(db, state, clock, EventText::AccountVoided(), bill);
    result.controlledLines = controlledLines(db, bill);
    work.commit();
    result.outcome = VoidOutcome::Done;
    return result;
}

VoidResult UnvoidInvoice(Database& db, const ProgramState& state, const Clock& clock, const QString& bill) {
    VoidResult result;
    UnitOfWork work(db);
    const auto head =
        db.queryOne(QStringLiteral("SELECT PayMode, Void FROM BillA WHERE BillABillA = ?"), {bill});
    if (!head || !isSettled(head->text(QStringLiteral("PayMode"))) ||
        !head->boolean(QStringLiteral("Void"))) {
        result.outcome = VoidOutcome::Changed;
        return result;
    }
    // Every VoidBill row of the invoice is deleted, so LoadVoidRecord finds none afterwards.
    db.exec(QStringLiteral("DELETE FROM VoidBill WHERE VoidBillA = ?"), {bill});
    db.exec(QStringLiteral("UPDATE BillA SET Void = ? WHERE BillABillA = ?"), {false, bill});
    RecordEvent(db, state, clock, EventText::AccountReactivated(), bill);
    // The lines are read inside the same unit of work, so the list matches the invoice just
    // reactivated.
    result.controlledLines = controlledLines(db, bill);
    work.commit();
    result.outcome = VoidOutcome::Done;
    return result;
}

QString ControlledLinesMessage(const QStringList& lines, bool voided) {
    // Lines are joined with "\r", and a blank line separates them from the inventory warning for a
    // void or an unvoid.
    return lines.join(QLatin1Char('\r')) + QStringLiteral("\r\r") +
           (voided ? VoidText::VoidedUnderControl : VoidText::UnvoidedUnderControl);
}

} // namespace vantorel
