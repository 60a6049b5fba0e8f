/*
 * Runs one bill's order entry and line editing over four panels that share one screen area: the
 * menu, item, miscellaneous and append panels. show() keeps exactly one of them visible.
 * addOrder() and editItems() are the entry points: they check the bill, store its number, table
 * and account in members that every later step reads, and open the menu or the append panel. Each
 * database operation runs inside RunGuarded; when that returns false, the step stops and nothing
 * else changes. The results reach the caller through finished(bill, flag). The bill is empty when
 * the operation closed the bill, and the flag is true only after the last item is booked.
 */
#include "screens/billing_touch/TouchOrderFlow.h"

#include "billing/BillingMessages.h"
#include "billing/BookingEffects.h"
#include "billing/MenuItems.h"
#include "billing/TouchLines.h"
#include "billing/TouchOrderEntry.h"
#include "data/Clock.h"
#include "data/Money.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "screens/billing_touch/TFBlockedVIP.h"
#include "screens/billing_touch/TFDeleteItem.h"
#include "screens/billing_touch/TouchAppendPanel.h"
#include "screens/billing_touch/TouchItemPanel.h"
#include "screens/billing_touch/TouchMenuPanel.h"
#include "screens/billing_touch/TouchMiscPanel.h"
#include "ui/RunGuarded.h"
#include "ui/TFEditAccountNum.h"
#include "ui/TFEditAccountNum1.h"
#include "ui/TFMisc.h"
#include "ui/WindowHelpers.h"

namespace vantorel {

namespace {

// Copies the fields that identify and price a line into the reference that the change and delete
// operations take.
BillLineRef refOf(const BillLine& l) {
    return BillLineRef{l.billNumber, l.lineNumber, l.item, l.price, l.discountPercent, l.quantity};
}

} // namespace

TouchOrderFlow::TouchOrderFlow(QWidget* form, QWidget* canvas, const QRect& panelArea, Database& db,
                               ProgramState& state, Prompter& prompter, const Clock& clock, InputGate& gate)
    : QObject(form), m_form(form), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock),
      m_gate(gate) {
    // All four panels are children of the canvas and get the same geometry, so only show() keeps
    // them from covering one another.
    m_menu = new TouchMenuPanel(canvas);
    m_item = new TouchItemPanel(canvas);
    m_misc = new TouchMiscPanel(canvas, form, prompter);
    m_append = new TouchAppendPanel(canvas);
    for (QWidget* w : std::initializer_list<QWidget*>{m_menu, m_item, m_misc, m_append})
        w->setGeometry(panelArea);
    // Nothing is visible until addOrder() or editItems() picks a panel.
    hideAll();

    connect(m_menu, &TouchMenuPanel::itemChosen, this, &TouchOrderFlow::chooseItem);
    connect(m_menu, &TouchMenuPanel::miscellaneousChosen, this, &TouchOrderFlow::startMiscellaneous);
    connect(m_item, &TouchItemPanel::marketPriceWanted, this, &TouchOrderFlow::askMarketPrice);
    // Going back from the item panel resumes the menu selection instead of restarting it.
    connect(m_item, &TouchItemPanel::backToSelection, this, [this] {
        show(Panel::MenuSelect);
        m_menu->resume();
    });
    connect(m_item, &TouchItemPanel::book, this, &TouchOrderFlow::book);
    connect(m_misc, &TouchMiscPanel::back, this, [this] { show(Panel::MenuSelect); });
    connect(m_misc, &TouchMiscPanel::save, this, [this](const TouchMiscPanel::Entry& e) {
        saveMiscellaneous(e.price, e.cost, e.quantity, e.remark);
    });
    // Leaving the append panel hands back the same bill with the flag false.
    connect(m_append, &TouchAppendPanel::back, this, [this] { emit finished(m_bill, false); });
    connect(m_append, &TouchAppendPanel::changeQuantity, this, &TouchOrderFlow::changeQuantity);
    connect(m_append, &TouchAppendPanel::changeDiscount, this, &TouchOrderFlow::changeDiscount);
    connect(m_append, &TouchAppendPanel::deleteItem, this, &TouchOrderFlow::deleteItem);
}

void TouchOrderFlow::hideAll() {
    for (QWidget* w : std::initializer_list<QWidget*>{m_menu, m_item, m_misc, m_append})
        w->hide();
}

// Shows exactly the panel named and hides the rest. It emits panelShown on every call, even when
// the same panel is shown again.
void TouchOrderFlow::show(Panel panel) {
    m_menu->setVisible(panel == Panel::MenuSelect);
    m_item->setVisible(panel == Panel::ItemNum);
    m_misc->setVisible(panel == Panel::Misc);
    m_append->setVisible(panel == Panel::Append);
    emit panelShown(panel);
}

void TouchOrderFlow::addOrder(const BillView& bill) {
    if (!bill.header) {
        BeepKind(0);
        return;
    }
    // A blocked customer account stops here with its own dialog, before any bill state is stored.
    if (bill.header->isCustomerBill() && bill.account && bill.account->blocked) {
        TFBlockedVIP::ask(m_form);
        return;
    }
    m_bill = bill.header->number;
    m_table = bill.header->table;
    // m_account stays empty for bills that are not customer bills. Later steps treat an empty
    // value as "no customer": showItem() and showLines() get that flag, and changeDiscount()
    // refuses only when it is set.
    m_account = bill.header->isCustomerBill() ? bill.header->account : QString();
    std::vector<MenuEntry> menu;
    // If the menu cannot be loaded, no panel is shown and the screen stays as it was.
    if (!RunGuarded(m_prompter, &m_gate, [&] { menu = LoadMenu(m_db); }))
        return;
    m_menu->start(std::move(menu), m_state.settings.setMenuPricesActive);
    show(Panel::MenuSelect);
}

void TouchOrderFlow::editItems(const BillView& bill) {
    // Editing also needs at least one line. The result of reloadLines() is not checked here; the
    // append panel is shown anyway.
    if (!bill.header || bill.lines.empty()) {
        BeepKind(0);
        return;
    }
    if (bill.header->isCustomerBill() && bill.account && bill.account->blocked) {
        TFBlockedVIP::ask(m_form);
        return;
    }
    m_bill = bill.header->number;
    m_table = bill.header->table;
    m_account = bill.header->isCustomerBill() ? bill.header->account : QString();
    reloadLines();
    show(Panel::Append);
}

// --- Order entry -----------------------------------------------------------------------------------------

void TouchOrderFlow::chooseItem(const QString& name) {
    std::optional<ChosenItem> chosen;
    // The entertainment flag is taken from the bill's account, so the same item name can give a
    // different choice on such accounts.
    if (!RunGuarded(m_prompter, &m_gate,
                    [&] { chosen = ChooseItem(m_db, name, IsEntertainmentAccount(m_account)); }))
        return;
    if (!chosen) {
        const auto m = BillingMessage::UnknownItem(name);
        m_prompter.showMessage(m.text, m.caption, Prompter::Icon::Exclamation);
        return;
    }
    m_item->showItem(chosen->name, m_table, chosen->price, chosen->marketPrice, !m_account.isEmpty());
    show(Panel::ItemNum);
}

void TouchOrderFlow::askMarketPrice() {
    const auto typed = TFMisc::ask(m_form, QStringLiteral("Market Price"), 6);
    if (!typed)
        return;
    const auto price = Money::parse(typed->trimmed());
    // Text that cannot be parsed, zero and negative amounts are ignored without a beep. A price
    // equal to the listed one also leaves the market price unchanged.
    if (!price || price->isZero() || *price < Money())
        return;
    if (*price != m_item->listedPrice())
        m_item->setMarketPrice(*price);
}

void TouchOrderFlow::book(bool lastItem) {
    TouchBookRequest r;
    r.billNumber = m_bill;
    r.item = m_item->item();
    r.quantity = m_item->quantity();
    r.discountPercent = m_item->discount();
    r.price = m_item->listedPrice();
    r.marketPrice = m_item->marketPrice();
    LineResult result;
    if (!RunGuarded(m_prompter, &m_gate,
                    [&] { result = TouchBookItem(m_db, m_state, m_prompter, m_clock, r); }))
        return;
    // A closed bill ends the flow with no bill. Any other outcome except Done keeps the item panel
    // open, so the entry can be corrected. Done with lastItem returns the bill with the flag true;
    // otherwise the menu resumes for the next item.
    if (result.outcome == BillingOutcome::BillClosed) {
        emit finished(QString(), false);
        return;
    }
    if (result.outcome != BillingOutcome::Done)
        return;
    if (lastItem) {
        emit finished(m_bill, true);
        return;
    }
    show(Panel::MenuSelect);
    m_menu->resume();
}

void TouchOrderFlow::startMiscellaneous() {
    bool already = false;
    // A bill may hold only one miscellaneous line, so this check and the yes/no question both come
    // before the panel opens. reset() then clears any values left over from an earlier item.
    if (!RunGuarded(m_prompter, &m_gate, [&] { already = HasMiscellaneousLine(m_db, m_bill); }))
        return;
    if (already) {
        m_prompter.showMessage(TouchOrderMessage::MiscTwice, TouchOrderMessage::MiscCaption,
                               Prompter::Icon::Exclamation);
        return;
    }
    if (m_prompter.ask(TouchOrderMessage::MiscQuestion, TouchOrderMessage::MiscCaption,
                       Prompter::Buttons::YesNo, Prompter::Icon::Question) != Prompter::Answer::Yes)
        return;
    m_misc->reset();
    show(Panel::Misc);
}

void TouchOrderFlow::saveMiscellaneous(Money price, Money cost, int quantity, const QString& remark) {
    LineResult result;
    if (!RunGuarded(m_prompter, &m_gate, [&] {
            result = TouchBookMiscellaneous(m_db, m_state, m_prompter, m_clock, m_bill, price, cost, quantity,
                                            remark);
        }))
        return;
    // Done returns the bill and BillClosed returns an empty one. Any other outcome keeps the
    // miscellaneous panel open with its values.
    if (result.outcome == BillingOutcome::Done || result.outcome == BillingOutcome::BillClosed)
        emit finished(result.outcome == BillingOutcome::Done ? m_bill : QString(), false);
}

// --- Line editing ----------------------------------------------------------------------------------------

bool TouchOrderFlow::reloadLines(const QString& keep) {
    BillView view;
    if (!RunGuarded(m_prompter, &m_gate, [&] { view = LoadBill(m_db, m_clock, m_bill, false); }))
        return false;
    m_append->showLines(view.lines, !m_account.isEmpty(), keep);
    return !view.lines.empty();
}

// Because reloadLines() returns false for a failed load too, afterChange() then also ends the flow
// with the bill.
void TouchOrderFlow::afterChange(BillingOutcome outcome, const QString& keep) {
    if (outcome == BillingOutcome::BillClosed) {
        emit finished(QString(), false);
        return;
    }
    // With no line of the day left there is nothing more to edit here.
    if (!reloadLines(keep))
        emit finished(m_bill, false);
}

void TouchOrderFlow::changeQuantity() {
    const auto line = m_append->chosenLine();
    if (!line) {
        BeepKind(0);
        return;
    }
    // Choosing the same quantity again returns early, so no operation runs and the lines are not
    // reloaded.
    const auto typed = TFEditAccountNum::ask(m_form, QStringLiteral("Quantity"), 3, false);
    if (!typed)
        return;
    const int quantity = typed->toInt();
    if (quantity == line->quantity)
        return;
    LineResult result;
    if (!RunGuarded(m_prompter, &m_gate, [&] {
            result = TouchChangeQuantity(m_db, m_state, m_prompter, m_clock, refOf(*line), quantity);
        }))
        return;
    afterChange(result.outcome, line->lineNumber);
}

void TouchOrderFlow::changeDiscount() {
    const auto line = m_append->chosenLine();
    if (!line) {
        BeepKind(0);
        return;
    }
    // Discounts are refused on customer bills before the pad even opens.
    if (!m_account.isEmpty()) {
        m_prompter.showMessage(TouchOrderMessage::VipDiscount, TouchOrderMessage::VipDiscountCaption,
                               Prompter::Icon::Exclamation);
        return;
    }
    const auto typed = TFEditAccountNum1::ask(m_form, QStringLiteral("Item Discount %"), 2);
    if (!typed)
        return;
    // Values above 100 become 100; for example, 150 is stored as 100. As with the quantity, an
    // unchanged value makes no call.
    const int discount = std::min(typed->toInt(), 100);
    if (discount == line->discountPercent)
        return;
    LineResult result;
    if (!RunGuarded(m_prompter, &m_gate, [&] {
            result = TouchChangeDiscount(m_db, m_state, m_prompter, m_clock, refOf(*line), discount);
        }))
        return;
    afterChange(result.outcome, line->lineNumber);
}

void TouchOrderFlow::deleteItem() {
    const auto line = m_append->chosenLine();
    if (!line) {
        BeepKind(0);
        return;
    }
    // Nothing is deleted unless the confirmation dialog returns true.
    if (!TFDeleteItem::ask(m_form))
        return;
    LineResult result;
    if (!RunGuarded(m_prompter, &m_gate,
                    [&] { result = TouchDeleteLine(m_db, m_state, m_prompter, m_clock, refOf(*line)); }))
        return;
    afterChange(result.outcome, line->lineNumber);
}

} // namespace vantorel
