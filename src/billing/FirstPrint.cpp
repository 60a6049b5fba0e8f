/*
 * Handles the first print of an open bill: bill discount, tax, service charge and the rounded
 * total, worked out on an in-memory panel and stored on the bill. OpenFirstPrint reads the bill,
 * its lines and its account's discount, fills the panel and stores the tax columns. The Set/Reset
 * functions change only the panel and recompute it. CalculateFirstPrint stores the tax columns at
 * once. Both commit paths re-read the bill, stop if it closed or its line sums changed, and
 * otherwise queue every write for the unit of work's commit.
 */
#include "billing/FirstPrint.h"

#include "billing/BillAmounts.h"
#include "billing/BillStore.h"
#include "billing/BillingEventTexts.h"
#include "billing/BillingMessages.h"
#include "billing/BookingEffects.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vantorel {

using namespace billingdetail;

namespace {

// The columns every calculation of the first print writes, on the bill while it is open: the count of rows
// changed (0 or 1), or -1 when held for the commit.
qint64 storeTaxColumns(Database& db, const SettingsCopies& s, const FirstPrintPanel& p, bool later = false) {
    // A cancelled service charge stores a zero rate, a false on-bill flag and a zero charge; the
    // tax columns are written either way.
    const bool cancelled = !p.serviceChargeApplies;
    const QString sql =
        QStringLiteral(
            "UPDATE BillA SET SalesTax = ?, GovTax = ?, SalesTaxPerc = ?, GovTaxPerc = ?, TaxOnBill = ?, "
            "ServChargePerc = ?, ServChargeOnBill = ?, ServCharge = ?, PrintBill = ? WHERE "
            "BillABillA = ? AND PayMode = ? AND %1 = ?")
            .arg(SqlName(QStringLiteral("Void")));
    // Each tax is a percentage of p.base (bill total less bill discount), computed apart from the
    // other.
    const QVariantList params{
        QVariant::fromValue(PercentOfToCents(p.base, s.salesTaxRate)),
        QVariant::fromValue(PercentOfToCents(p.base, s.govTaxRate)),
        QVariant::fromValue(s.salesTaxRate),
        QVariant::fromValue(s.govTaxRate),
        s.taxOnBillOn,
        QVariant::fromValue(cancelled ? Money() : s.serviceChargeRate),
        cancelled ? false : s.serviceChargeOnBillOn,
        QVariant::fromValue(cancelled ? Money() : PercentOfToCents(p.base, s.serviceChargeRate)),
        true,
        p.billNumber,
        PendingPayMode,
        false};
    // Run at once, the changed-row count tells CalculateFirstPrint whether the open, non-void bill
    // still existed; queued for the commit, there is no count, hence -1.
    if (!later)
        return db.exec(sql, params);
    db.execLater(sql, params);
    return -1;
}

// The bill while it is open with its lines, read together.
std::pair<std::optional<BillHeader>, std::vector<BillLine>> readOpenBillWithLines(Database& db,
                                                                                  const QString& bill) {
    // Header and lines come back in one exchange; rows[0] holds the bill, rows[1] its lines.
    const std::vector<Rows> rows =
        db.queryAll({{QStringLiteral("SELECT * FROM BillA WHERE BillABillA = ?"), {bill}},
                     {QStringLiteral("SELECT * FROM BillB WHERE BillBBillA = ?"), {bill}}});
    std::optional<BillHeader> header;
    // The header is returned only if found and still open; the lines are returned either way.
    if (!rows[0].empty() && HeaderFromRow(rows[0].front()).isOpen())
        header = HeaderFromRow(rows[0].front());
    return {header, LinesFromRows(rows[1])};
}

FirstPrintCommit commit(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                        FirstPrintPanel& panel) {
    const SettingsCopies& s = state.settings;
    // Recomputed with the current settings, so the stored figures use the rates in force at
    // commit.
    ComputeFirstPrint(panel, s);
    FirstPrintCommit result;
    const int d = panel.effectiveDiscount();
    // The outcome is decided inside the unit of work but reported after its scope ends, so the
    // prompter is only used once the unit of work is over.
    enum class Stop { None, Closed, Changed } stop = Stop::None;
    {
        UnitOfWork work(db);
        // Read with the transaction's start; every write below goes with the commit.
        auto [bill, lines] = readOpenBillWithLines(db, panel.billNumber);
        if (!bill) {
            stop = Stop::Closed;
        } else if (!SameLineSums(SumLines(lines), panel.sums)) {
            stop = Stop::Changed;
        } else {
            if (d != 0) {
                RecordEvent(db, state, clock,
                            EventText::BillDiscountGiven(d, AmountText(panel.billTotal),
                                                         AmountText(panel.billTotal - panel.billDiscount)),
                            panel.billNumber);
                // On a plain bill with a bill discount, item-discounted lines merge into
                // full-price lines, matching ComputeFirstPrint, which ignores item discounts when
                // a bill discount applies.
                if (!panel.customerAccount)
                    CollapseItemLines(db, panel.billNumber, std::move(lines));
            }
            storeTaxColumns(db, s, panel, true);
            // The raw bill total is stored when tax on bill, service charge on bill or a discount
            // applies; otherwise the total is rounded by the bill's rounding setting.
            const Money itemsPayment = (s.taxOnBillOn || s.serviceChargeOnBillOn || d != 0)
                                           ? panel.billTotal
                                           : RoundBill(panel.billTotal, panel.billRounding);
            // BillDisc is itemsPayment × d / 100, and ItemDiscB is zero whenever a bill discount
            // replaces item discounts; Sec2 records a cancelled service charge.
            db.execLater(
                QStringLiteral(
                    "UPDATE BillA SET BillDate = ?, BillDiscPerc = ?, ItemDiscB = ?, ItemsPaymentB = ?, "
                    "NetPayment = ?, BillDisc = ?, Sec2 = ?, FirstPrint = ? WHERE BillABillA = ?"),
                {clock.now(), QVariant::fromValue(WholePercent(d)),
                 QVariant::fromValue(d != 0 ? Money() : ToCents(panel.itemDisc)),
                 QVariant::fromValue(itemsPayment), QVariant::fromValue(panel.finalAmount),
                 QVariant::fromValue(MulDivToCents(itemsPayment, d, 100)), !panel.serviceChargeApplies, true,
                 panel.billNumber});
            if (s.billAuthorizationOn)
                db.execLater(QStringLiteral("UPDATE BillA SET Sec1 = ? WHERE BillABillA = ?"),
                             {true, panel.billNumber});
            work.commit();
        }
    }
    if (stop == Stop::Closed) {
        result.outcome = ReportClosed(prompter);
        return result;
    }
    if (stop == Stop::Changed) {
        result.outcome = ReportChanged(prompter);
        return result;
    }
    result.outcome = BillingOutcome::Done;
    result.netPayment = panel.finalAmount;
    return result;
}

} // namespace

bool SameLineSums(const LineSums& a, const LineSums& b) {
    return a.sumItems == b.sumItems && a.foc == b.foc && a.itemDisc == b.itemDisc;
}

LineSums SumLines(const std::vector<BillLine>& lines) {
    LineSums sums;
    // A free-of-charge line counts wholly into foc; any other line adds sumItem − amount to
    // itemDisc, e.g. 50.00 sold at 45.00 adds 5.00.
    for (const BillLine& l : lines) {
        sums.sumItems += l.sumItem;
        if (l.isFreeOfCharge())
            sums.foc += l.sumItem;
        else
            sums.itemDisc += l.sumItem - l.amount;
    }
    return sums;
}

void ComputeFirstPrint(FirstPrintPanel& p, const SettingsCopies& s) {
    const int d = p.effectiveDiscount();
    p.sumItems = p.sums.sumItems;
    p.foc = p.sums.foc;
    // With a bill discount, item discounts are dropped: sumItems 200, foc 20, d 10 give billTotal
    // 180, discount 18, base 162. From 100% up, the discount takes the whole total.
    if (d != 0) {
        p.itemDisc = Money();
        p.billTotal = p.sums.sumItems - p.sums.foc;
        p.billDiscount = d >= 100 ? p.billTotal : MulDivToCents(p.billTotal, d, 100);
    } else {
        // Without one, itemDisc 15 on the same lines gives billTotal 200 − 15 − 20 = 165 and no
        // bill discount.
        p.itemDisc = p.sums.itemDisc;
        p.billTotal = p.sums.sumItems - p.sums.itemDisc - p.sums.foc;
        p.billDiscount = Money();
    }
    p.base = p.billTotal - p.billDiscount;
    // Tax and charge enter the shown amount only when their on-bill settings are on.
    p.tax = s.taxOnBillOn ? PercentOf(p.base, s.salesTaxRate + s.govTaxRate) : Money();
    p.charge = (s.serviceChargeOnBillOn && p.serviceChargeApplies) ? PercentOf(p.base, s.serviceChargeRate)
                                                                   : Money();
    p.finalAmount = RoundBill(ToCents(p.base + p.tax + p.charge), p.billRounding);
    // On a customer-account bill, the account's discount is fixed and free of charge is
    // unavailable.
    p.resetVisible = !p.customerAccount && d != 0;
    p.serviceChargeBoxVisible = s.serviceChargeOnBillOn;
    p.discountEditable = !p.customerAccount;
    p.freeOfChargeAllowed = !p.customerAccount;
}

bool SetBillDiscount(FirstPrintPanel& p, const SettingsCopies& s, int percent) {
    // Only 0 to 99 is accepted here; setting a percent clears free of charge.
    if (p.customerAccount || percent < 0 || percent > 99)
        return false;
    p.billFreeOfCharge = false;
    p.discountPercent = percent;
    ComputeFirstPrint(p, s);
    return true;
}

std::optional<int> ReadBillDiscount(Prompter& prompter, const QString& typed) {
    // A decimal point is refused with a message. Otherwise only the first two digits are kept, so
    // "7a5" gives 75 and "150" gives 15; no digits gives 0.
    if (typed.contains(QLatin1Char('.'))) {
        const auto m = BillingMessage::NoDecimals();
        prompter.showMessage(m.text, m.caption, Prompter::Icon::Exclamation);
        return std::nullopt;
    }
    QString digits;
    for (QChar c : typed) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits.size() < 2)
            digits += c;
    }
    return digits.isEmpty() ? 0 : digits.toInt();
}

bool SetBillFreeOfCharge(FirstPrintPanel& p, const SettingsCopies& s, bool free) {
    if (p.customerAccount)
        return false;
    p.billFreeOfCharge = free;
    // Cleared so a percentage and free of charge never stand together.
    p.discountPercent = 0;
    ComputeFirstPrint(p, s);
    return true;
}

void ResetBillDiscount(FirstPrintPanel& p, const SettingsCopies& s) {
    if (p.customerAccount)
        return;
    p.billFreeOfCharge = false;
    p.discountPercent = 0;
    ComputeFirstPrint(p, s);
}

void SetServiceChargeApplies(FirstPrintPanel& p, const SettingsCopies& s, bool applies) {
    p.serviceChargeApplies = applies;
    ComputeFirstPrint(p, s);
}

FirstPrintOpen OpenFirstPrint(Database& db, const ProgramState& state, Prompter& prompter,
                              const QString& bill, int billRounding) {
    FirstPrintOpen result;
    // The bill, its lines and its customer account's discount in one exchange with a server engine.
    const std::vector<Rows> rows = db.queryAll(
        {{QStringLiteral("SELECT * FROM BillA WHERE BillABillA = ?"), {bill}},
         {QStringLiteral("SELECT * FROM BillB WHERE BillBBillA = ?"), {bill}},
         {QStringLiteral("SELECT StackedBill.DiscPerc FROM StackedBill, BillA WHERE BillA.BillABillA = ? AND "
                         "StackedBill.Customer = BillA.StackerBill"),
          {bill}}});
    const std::optional<BillHeader> header =
        rows[0].empty() ? std::nullopt : std::optional<BillHeader>(HeaderFromRow(rows[0].front()));
    // A missing or no longer open bill is reported as closed, with the panel left at its defaults.
    if (!header || !header->isOpen()) {
        result.outcome = ReportClosed(prompter);
        return result;
    }
    FirstPrintPanel& p = result.panel;
    p.billNumber = header->number;
    p.tableLabel = header->table;
    p.billRounding = billRounding;
    p.sums = SumLines(LinesFromRows(rows[1]));
    p.serviceChargeApplies = true;
    p.customerAccount = header->isCustomerBill();
    if (p.customerAccount) {
        p.accountName = header->account;
        const double percent = rows[2].empty() ? 0.0 : rows[2].front().number(QStringLiteral("DiscPerc"));
        // Rounded half away from zero and kept within 0–100, so 12.5 becomes 13 and 150 becomes
        // 100.
        p.discountPercent = std::clamp(static_cast<int>(std::lround(percent)), 0, 100);
        p.note = BillingMessage::CustomerAccountDiscountNote(header->account);
    } else {
        p.note = BillingMessage::BillDiscountNote();
    }
    // The bill was open a moment ago; stored with the transaction's start and its commit in one exchange.
    // Closed meanwhile, the open-only update changes nothing, and the commit of the print reports it.
    ComputeFirstPrint(p, state.settings);
    {
        UnitOfWork work(db);
        storeTaxColumns(db, state.settings, p, true);
        work.commit();
    }
    result.outcome = BillingOutcome::Done;
    return result;
}

BillingOutcome CalculateFirstPrint(Database& db, const ProgramState& state, Prompter& prompter,
                                   FirstPrintPanel& panel) {
    ComputeFirstPrint(panel, state.settings);
    {
        UnitOfWork work(db);
        // A count above 0 means the bill was still open and not void; otherwise nothing is
        // committed and the bill is reported closed.
        if (storeTaxColumns(db, state.settings, panel) > 0) {
            work.commit();
            return BillingOutcome::Done;
        }
    }
    return ReportClosed(prompter);
}

FirstPrintCommit CommitFirstPrint(Database& db, const ProgramState& state, Prompter& prompter,
                                  const Clock& clock, FirstPrintPanel& panel) {
    return commit(db, state, prompter, clock, panel);
}

FirstPrintCommit CommitDirectPayment(Database& db, const ProgramState& state, Prompter& prompter,
                                     const Clock& clock, FirstPrintPanel& panel) {
    return commit(db, state, prompter, clock, panel);
}

void CollapseItemLines(Database& db, const QString& bill) {
    CollapseItemLines(db, bill, ReadLines(db, bill));
}

void CollapseItemLines(Database& db, const QString& bill, std::vector<BillLine> lines) {
    // Item and price of every line that carries an item discount.
    std::map<std::pair<QString, qint64>, bool> discounted;
    for (const BillLine& l : lines) {
        // Only partial item discounts (1–99%) start a group; lines at 0% or 100% do not.
        if (l.discountPercent > 0 && l.discountPercent < 100)
            discounted[{l.item.toLower(), l.price.units()}] = true;
    }
    for (const auto& entry : discounted) {
        const auto& key = entry.first;
        BillLine* first = nullptr;
        int quantity = 0;
        std::vector<BillLine> kept;
        // The reserve means push_back never reallocates, so `first` keeps pointing into `kept`.
        kept.reserve(lines.size());
        // Every non-free line of the group's item and price folds into the first one and the rest
        // are deleted; e.g. coffee at 3.00 with quantities 2 and 1, one of them at 10%, becomes
        // one line of 3 at 9.00 with no discount.
        for (BillLine& l : lines) {
            if (l.isFreeOfCharge() || l.item.toLower() != key.first || l.price.units() != key.second) {
                kept.push_back(l);
                continue;
            }
            quantity += l.quantity;
            if (!first) {
                kept.push_back(l);
                first = &kept.back();
            } else {
                DeleteLine(db, bill, l.lineNumber);
            }
        }
        if (!first)
            continue;
        const Money sum = first->price.times(quantity);
        db.execLater(
            QStringLiteral(
                "UPDATE BillB SET Quantity = ?, SumItem = ?, ItemDiscPerc = ?, ItemsPayment = ? WHERE "
                "BillBBillA = ? AND BillNoItem = ?"),
            {quantity, QVariant::fromValue(sum), 0, QVariant::fromValue(sum), bill, first->lineNumber});
        first->quantity = quantity;
        first->sumItem = sum;
        first->discountPercent = 0;
        first->amount = sum;
        // The next group then works on the collapsed list, without the deleted lines.
        lines = std::move(kept);
    }
    // The remaining lines are renumbered once, after every deletion.
    RenumberLines(db, bill, lines);
}

} // namespace vantorel
