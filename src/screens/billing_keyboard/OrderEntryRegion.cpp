/*
 * A Qt widget for one part of a keyboard billing screen: the user finds a menu item by speedcode,
 * by name or through main-group and menu-group lists, picks it, fills in price, quantity, discount
 * or FOC, and books it on the selected bill or changes an existing line. Key presses on every
 * input control pass through eventFilter, which sends each to a per-control handler. Those
 * handlers move focus along code field, item list, price (market-price items only), quantity,
 * discount and OK. OK builds a BookItemRequest or an EditRequest, runs it inside RunGuarded, and
 * emits booked or billGone depending on the outcome. m_bill, m_account, m_chosen, m_editing,
 * m_mode and m_setMenuMode are shared by all handlers; choosing or booking without a bill only
 * flashes the header. Miscellaneous items leave through miscellaneousRequested and come back
 * through bookMiscellaneous.
 */
#include "screens/billing_keyboard/OrderEntryRegion.h"

#include "billing/BillAmounts.h"
#include "billing/BillStore.h"
#include "billing/BillingMessages.h"
#include "billing/Quantities.h"
#include "billing/TableLabels.h"
#include "data/AmountText.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "screens/billing_keyboard/KeyboardControls.h"
#include "ui/FieldLimit.h"
#include "ui/FullScreenForm.h"
#include "ui/RunGuarded.h"
#include "ui/WindowHelpers.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace vantorel {

namespace {

// Passed to the code field's length setting in speedcode mode; setSearchMode switches to
// NameLength (30) in name mode.
constexpr int SpeedCodeLength = 5;
constexpr int NameLength = 30;
// How long flashNoBill keeps the red header text before showHeader restores it.
constexpr int FlashMilliseconds = 1000;
// discountKey refuses another digit once the text that would remain has this many characters.
constexpr int MaxDiscountDigits = 2;

// Shown as the price caption while a market-price item is waiting for its price to be typed.
const QString MarketPriceCaption = QStringLiteral("Market Price");

// Used by priceEntered and quantityEntered when the typed value is rejected.
void showInvalidInput(Prompter& prompter) {
    const auto m = BillingMessage::InvalidInput();
    prompter.showMessage(m.text, m.caption, Prompter::Icon::Exclamation);
}

// Keys listed here are swallowed by codeKey, so navigation and Delete do nothing in the code
// field.
bool ignoredInCodeField(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

// Tab and Shift+Tab are both matched; handlers that return true for them keep focus from leaving
// those controls by Tab.
bool isTab(const QKeyEvent* key) {
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

} // namespace

// The controls must exist before the filter is installed; this widget then sees every key press on
// them first, in eventFilter.
OrderEntryRegion::OrderEntryRegion(BillingContext& context, QWidget* parent)
    : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("OrderEntryRegion"));
    buildControls();
    for (QWidget* w : std::initializer_list<QWidget*>{m_code, m_items, m_mainGroups, m_menuGroups, m_price,
                                                      m_quantity, m_discount, m_foc, m_ok})
        w->installEventFilter(this);
}

// Same control list as the constructor. Qt runs the most recently installed filter first, so a
// filter added here sees keys before this region's own eventFilter.
void OrderEntryRegion::installKeyFilter(QObject* filter) {
    for (QWidget* w : std::initializer_list<QWidget*>{m_code, m_items, m_mainGroups, m_menuGroups, m_price,
                                                      m_quantity, m_discount, m_foc, m_ok})
        w->installEventFilter(filter);
}

// All controls use fixed geometry. Several share a rectangle and are toggled: the group lists
// cover the code field and hints, the blocked note covers the item list, and the customer and cost
// notes share the area under the OK button.
void OrderEntryRegion::buildControls() {
    m_header =
        MakeLabel(this, QString(), QRect(8, 2, 520, 22), 15, true, QStringLiteral("AddToAccountHeader"));
    m_accountLabel =
        MakeLabel(this, QString(), QRect(530, 2, 140, 22), 13, true, QStringLiteral("VipAccountName"));
    m_creditLabel = MakeLabel(this, QString(), QRect(672, 2, 116, 22), 13, true, QStringLiteral("VipCredit"));
    m_creditLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_codeLabel = MakeLabel(this, QStringLiteral("Speedcode"), QRect(8, 28, 150, 18), 13, true,
                            QStringLiteral("CodeLabel"));
    m_code = MakeEdit(this, QStringLiteral("CodeEdit"), QRect(8, 46, 130, 30), SpeedCodeLength, 17);
    // Shown only while set menu mode is on; toggleSetMenu toggles it.
    m_setMenuLabel = MakeLabel(this, QStringLiteral("Set Menu"), QRect(146, 50, 90, 22), 14, true,
                               QStringLiteral("SetMenuLabel"));
    m_setMenuLabel->setStyleSheet(QStringLiteral("color: darkred;"));
    m_setMenuLabel->hide();
    // The three fixed hints plus the set menu hint all go into m_hints, so setSearchMode can hide
    // every hint in groups mode. The set menu hint stays hidden unless setSetMenuAvailable allows
    // it.
    const QStringList hints{QStringLiteral("Ctrl+M Menu Select"), QStringLiteral("Ctrl+A Alpha Input"),
                            QStringLiteral("Esc to reset")};
    for (int i = 0; i < hints.size(); ++i)
        m_hints << MakeLabel(this, hints[i], QRect(8, 84 + i * 18, 230, 17), 12);
    m_setMenuHint =
        MakeLabel(this, QStringLiteral("Press [Alt] to toggle Set Menu"), QRect(8, 84 + 3 * 18, 230, 17), 12);
    m_hints << m_setMenuHint;
    m_setMenuHint->hide();

    // Both group lists are visible only in Groups mode. Picking a main group refills the menu
    // groups, and picking a menu group fills the item list.
    m_mainGroups = new QListWidget(this);
    m_mainGroups->setObjectName(QStringLiteral("MainGroupList"));
    m_mainGroups->setFont(FullScreenForm::designFont(13));
    m_mainGroups->setGeometry(8, 28, 114, 146);
    m_menuGroups = new QListWidget(this);
    m_menuGroups->setObjectName(QStringLiteral("MenuGroupList"));
    m_menuGroups->setFont(FullScreenForm::designFont(13));
    m_menuGroups->setGeometry(126, 28, 114, 146);
    m_mainGroups->hide();
    m_menuGroups->hide();
    connect(m_mainGroups, &QListWidget::currentRowChanged, this, &OrderEntryRegion::fillMenuGroups);
    connect(m_menuGroups, &QListWidget::currentRowChanged, this, &OrderEntryRegion::fillGroupItems);

    m_items = MakeList(this, QStringLiteral("ItemList"), QRect(246, 28, 302, 146),
                       {QStringLiteral("Code"), QStringLiteral("Menu Item")});
    m_items->setColumnWidth(0, 70);
    // A double click chooses the current row, the same as Enter in itemListKey.
    connect(m_items, &QTreeWidget::itemDoubleClicked, this, [this] { chooseItem(); });

    m_priceLabel = MakeLabel(this, QStringLiteral("Price"), QRect(556, 28, 84, 18), 13, true,
                             QStringLiteral("PriceLabel"));
    m_price = MakeEdit(this, QStringLiteral("PriceEdit"), QRect(556, 46, 84, 28), 7);
    m_price->setAlignment(Qt::AlignRight);
    // Read-only until chooseItem picks a market-price item; resetEntry makes it read-only again.
    m_price->setReadOnly(true);
    MakeLabel(this, QStringLiteral("Quantity"), QRect(644, 28, 60, 18), 13, true);
    m_quantity = MakeEdit(this, QStringLiteral("QtyEdit"), QRect(644, 46, 54, 28), 3);
    m_quantity->setAlignment(Qt::AlignRight);
    MakeLabel(this, QStringLiteral("Total"), QRect(702, 28, 86, 18), 13, true);
    // Filled only by updateTotal; empty whenever no valid price exists.
    m_total = MakeLabel(this, QString(), QRect(702, 46, 86, 28), 15, true, QStringLiteral("TotalValue"));
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_total->setStyleSheet(QStringLiteral("background: white; padding-right: 4px;"));
    MakeLabel(this, QStringLiteral("Disc %"), QRect(556, 80, 60, 18), 13, true);
    m_discount = MakeEdit(this, QStringLiteral("DiscEdit"), QRect(556, 98, 50, 28), 3);
    m_discount->setAlignment(Qt::AlignRight);
    m_foc = MakeCheck(this, QStringLiteral("FOC"), QStringLiteral("FocBox"), QRect(616, 98, 70, 28));
    connect(m_foc, &QCheckBox::clicked, this, &OrderEntryRegion::focToggled);
    m_ok = MakeButton(this, QStringLiteral("OK"), QStringLiteral("OkBut"), QRect(702, 92, 86, 36), 15);
    connect(m_ok, &QPushButton::clicked, this, &OrderEntryRegion::okClick);

    // Both notes start hidden; setAccount shows the customer note for unblocked customer bills and
    // the blocked note in place of the item list.
    m_customerNote = MakeLabel(this, WithLineFeeds(BillingMessage::CustomerAccountNoDiscount().text),
                               QRect(556, 130, 232, 44), 11, true, QStringLiteral("VipNote"));
    m_customerNote->setWordWrap(true);
    m_customerNote->setStyleSheet(QStringLiteral("color: darkred;"));
    m_customerNote->hide();
    m_blockedNote = MakeLabel(this, BillingMessage::BlockedAccount().text, QRect(246, 28, 302, 146), 18, true,
                              QStringLiteral("BlockedNote"));
    m_blockedNote->setWordWrap(true);
    m_blockedNote->setAlignment(Qt::AlignCenter);
    m_blockedNote->setStyleSheet(QStringLiteral("color: darkred;"));
    m_blockedNote->hide();
    m_costNote = MakeLabel(this, QStringLiteral("You MUST input Item Cost"), QRect(556, 130, 232, 20), 12,
                           true, QStringLiteral("CostNote"));
    m_costNote->setStyleSheet(QStringLiteral("color: darkred;"));
    m_costNote->hide();
    m_editingLabel = MakeLabel(this, QStringLiteral("Editing"), QRect(556, 108, 232, 20), 14, true,
                               QStringLiteral("EditingLabel"));
    m_editingLabel->setStyleSheet(QStringLiteral("color: red;"));
    m_editingLabel->hide();
    m_gauge = new QProgressBar(this);
    m_gauge->setObjectName(QStringLiteral("EntertainmentGauge"));
    m_gauge->setGeometry(556, 154, 232, 18);
    // setAccount clamps the gauge percent into this 0 to 100 range before setting it.
    m_gauge->setRange(0, 100);
    m_gauge->hide();

    // In speedcode mode the text is upper-cased while the cursor position is kept. setText does
    // not emit textEdited, so this does not recurse. The item list is then refiltered on every
    // keystroke.
    connect(m_code, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_mode == Mode::SpeedCode && text != text.toUpper()) {
            const int cursor = m_code->cursorPosition();
            m_code->setText(text.toUpper());
            m_code->setCursorPosition(cursor);
        }
        search();
    });
    // Keeps the total current while the quantity is being typed.
    connect(m_quantity, &QLineEdit::textEdited, this, [this] { updateTotal(); });
    // The price field is left out of this chain; it gets focus only from chooseItem and the Enter
    // handlers.
    setTabOrder(m_code, m_items);
    setTabOrder(m_items, m_quantity);
    setTabOrder(m_quantity, m_discount);
    setTabOrder(m_discount, m_foc);
    setTabOrder(m_foc, m_ok);
}

// Reloads the whole menu from the database and reapplies the current filter; chooseItem calls it
// when a listed item can no longer be found.
void OrderEntryRegion::loadMenu() {
    m_menu = LoadMenu(m_context.db);
    search();
}

// The bill is stored before setAccount runs because setAccount drops the account unless the bill
// is a customer bill. resetEntry then discards any chosen item or line being edited.
void OrderEntryRegion::setBill(const std::optional<BillHeader>& bill,
                               const std::optional<CustomerAccountStatus>& account, bool anyBillOpen) {
    m_bill = bill;
    m_anyBillOpen = anyBillOpen;
    setAccount(account);
    resetEntry();
}

// Credit display has three cases: a non-entertainment account shows available credit, red when low
// and in black weight when exhausted; an entertainment account shows the used percent to one
// decimal; otherwise the label is cleared. Customer bills disable discount and FOC. A blocked
// account hides the item list. For example, a gaugePercent of 130 sets the gauge to 100.
void OrderEntryRegion::setAccount(const std::optional<CustomerAccountStatus>& account) {
    m_account = m_bill && m_bill->isCustomerBill() ? account : std::nullopt;
    const bool customer = m_bill && m_bill->isCustomerBill();
    const bool blocked = accountBlocked();
    const bool entertainment = m_account && m_account->entertainment;
    m_accountLabel->setText(customer ? m_bill->account : QString());
    if (m_account && !entertainment) {
        m_creditLabel->setText(FormatAmount(m_account->availableCredit));
        m_creditLabel->setStyleSheet(m_account->creditLow ? QStringLiteral("color: red;")
                                                          : QStringLiteral("color: teal;"));
        QFont f = m_creditLabel->font();
        f.setWeight(m_account->creditExhausted ? QFont::Black : QFont::Normal);
        m_creditLabel->setFont(f);
    } else if (entertainment) {
        m_creditLabel->setText(m_account->usedPercent.toPlainString(1) + QStringLiteral("%"));
        m_creditLabel->setStyleSheet(QString());
    } else {
        m_creditLabel->clear();
    }
    m_discount->setEnabled(!customer);
    m_foc->setEnabled(!customer);
    m_customerNote->setVisible(customer && !blocked);
    m_blockedNote->setVisible(blocked);
    m_items->setVisible(!blocked);
    m_gauge->setVisible(entertainment);
    if (entertainment)
        m_gauge->setValue(std::clamp(m_account->gaugePercent, 0, 100));
    m_priceLabel->setText(entertainment ? QStringLiteral("Cost") : QStringLiteral("Price"));
    showHeader();
}

// False when no account is held, which is always the case for non-customer bills because
// setAccount keeps none for them.
bool OrderEntryRegion::accountBlocked() const {
    return m_account && m_account->blocked;
}

// While a flash is showing, nothing is changed so the warning stays until the timer calls back.
// Otherwise a missing bill comes first, then a blocked account, then the bill number with table
// and optional alias.
void OrderEntryRegion::showHeader() {
    if (m_flashing)
        return;
    if (!m_bill) {
        m_header->setText(QStringLiteral("Add to Account No."));
        return;
    }
    if (accountBlocked()) {
        m_header->setText(BillingMessage::BlockedAccount().caption);
        return;
    }
    QString text = QStringLiteral("Add to Account No. ") + m_bill->number + QStringLiteral("    Table ") +
                   TableDisplayLabel(m_bill->table);
    if (!m_bill->alias.isEmpty())
        text += QStringLiteral("    ") + m_bill->alias;
    m_header->setText(text);
}

// If availability goes away while set menu mode is on, toggleSetMenu switches it off. The check
// there still allows switching off.
void OrderEntryRegion::setSetMenuAvailable(bool available) {
    m_setMenuAvailable = available;
    m_setMenuHint->setVisible(available && m_mode != Mode::Groups);
    if (!available && m_setMenuMode)
        toggleSetMenu();
}

// Only switching on is refused when unavailable. The active view is refilled so the lists match
// the new mode.
void OrderEntryRegion::toggleSetMenu() {
    if (!m_setMenuAvailable && !m_setMenuMode)
        return;
    m_setMenuMode = !m_setMenuMode;
    m_setMenuLabel->setVisible(m_setMenuMode);
    if (m_mode == Mode::Groups)
        fillMainGroups();
    else
        search();
}

// Changing mode always clears the code field. In groups mode all hints are hidden, and the set
// menu hint appears only when available.
void OrderEntryRegion::setSearchMode(Mode mode) {
    m_mode = mode;
    const bool groups = mode == Mode::Groups;
    m_codeLabel->setText(mode == Mode::Name ? QStringLiteral(" Menu Item") : QStringLiteral("Speedcode"));
    LimitField(m_code, mode == Mode::Name ? NameLength : SpeedCodeLength);
    m_code->clear();
    m_code->setVisible(!groups);
    m_codeLabel->setVisible(!groups);
    for (QLabel* hint : std::as_const(m_hints))
        hint->setVisible(!groups && (hint != m_setMenuHint || m_setMenuAvailable));
    m_mainGroups->setVisible(groups);
    m_menuGroups->setVisible(groups);
    if (groups)
        fillMainGroups();
    else
        search();
}

// Undoes the market-price state set by chooseItem (editable, red price). In groups mode the group
// selection is kept and the items of the current menu group are shown again. In other modes the
// code is cleared, so search lists the whole menu for the current set menu state.
void OrderEntryRegion::resetEntry() {
    m_chosen.reset();
    m_editing.reset();
    m_editingLabel->hide();
    m_price->clear();
    m_price->setReadOnly(true);
    m_price->setStyleSheet(QString());
    m_priceLabel->setText(m_account && m_account->entertainment ? QStringLiteral("Cost")
                                                                : QStringLiteral("Price"));
    m_priceLabel->setStyleSheet(QString());
    m_quantity->setText(QStringLiteral("1"));
    m_discount->setText(QStringLiteral("0"));
    m_foc->setChecked(false);
    m_total->clear();
    m_costNote->hide();
    if (m_mode == Mode::Groups) {
        fillGroupItems();
    } else {
        m_code->clear();
        search();
    }
}

// In groups mode the menu group list is preferred once one of its rows is selected.
void OrderEntryRegion::focusEntry() {
    if (m_mode == Mode::Groups) {
        if (m_menuGroups->currentRow() >= 0)
            m_menuGroups->setFocus();
        else
            m_mainGroups->setFocus();
    } else {
        m_code->setFocus();
    }
}

// Rebuilds the list from scratch with columns code and name; chooseItem reads the name from column
// 1.
void OrderEntryRegion::showItems(const std::vector<MenuEntry>& items) {
    m_items->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(items.size()));
    for (const MenuEntry& e : items)
        rows << new QTreeWidgetItem(QStringList{e.code, e.name});
    m_items->addTopLevelItems(rows);
}

// Does nothing in groups mode, where the group lists drive the items. Empty text lists every item
// for the current set menu state.
void OrderEntryRegion::search() {
    if (m_mode == Mode::Groups)
        return;
    const QString typed = m_code->text();
    if (typed.isEmpty())
        showItems(MenuForMode(m_menu, m_setMenuMode));
    else if (m_mode == Mode::Name)
        showItems(FindByName(m_menu, typed, m_setMenuMode));
    else
        showItems(FindBySpeedCode(m_menu, typed, m_setMenuMode));
}

// m_flashing stops showHeader from overwriting the warning until the timer ends. The text depends
// on whether any bill is open at all.
void OrderEntryRegion::flashNoBill() {
    m_flashing = true;
    m_header->setText(m_anyBillOpen ? QStringLiteral("Select an Account")
                                    : QStringLiteral("Open an Account"));
    m_header->setStyleSheet(QStringLiteral("color: red;"));
    QTimer::singleShot(FlashMilliseconds, this, [this] {
        m_flashing = false;
        m_header->setStyleSheet(QString());
        showHeader();
    });
}

// The blocker keeps clear and setCurrentRow from firing fillMenuGroups through currentRowChanged;
// it is then called once explicitly. The first main group is selected if there is one.
void OrderEntryRegion::fillMainGroups() {
    const QSignalBlocker block(m_mainGroups);
    m_mainGroups->clear();
    m_mainGroups->addItems(MainGroups(m_menu, m_setMenuMode));
    m_mainGroups->setCurrentRow(m_mainGroups->count() > 0 ? 0 : -1);
    fillMenuGroups();
}

// No menu group is left selected and the item list is emptied, so items appear only after a menu
// group is picked. The blocker keeps fillGroupItems from running during the refill.
void OrderEntryRegion::fillMenuGroups() {
    const QSignalBlocker block(m_menuGroups);
    m_menuGroups->clear();
    if (const QListWidgetItem* main = m_mainGroups->currentItem())
        m_menuGroups->addItems(MenuGroups(m_menu, main->text(), m_setMenuMode));
    m_menuGroups->setCurrentRow(-1);
    m_items->clear();
}

void OrderEntryRegion::fillGroupItems() {
    if (const QListWidgetItem* group = m_menuGroups->currentItem())
        showItems(ItemsOfMenuGroup(m_menu, group->text(), m_setMenuMode));
    else
        m_items->clear();
}

// Needs a bill; with no current row or a blocked account, nothing happens. The database work runs
// inside RunGuarded, and a false result ends the call with nothing changed. The item is looked up
// by the name in column 1.
void OrderEntryRegion::chooseItem() {
    if (!m_bill) {
        flashNoBill();
        return;
    }
    const QTreeWidgetItem* row = m_items->currentItem();
    if (!row || accountBlocked())
        return;
    std::optional<ChosenItem> item;
    bool hasMisc = false;
    const bool entertainment = m_account && m_account->entertainment;
    if (!RunGuarded(m_context.prompter, &m_context.gate, [&] {
            item = ChooseItem(m_context.db, row->text(1), entertainment);
            // The existing-miscellaneous-line check runs only when the chosen item is
            // miscellaneous.
            hasMisc = item && item->miscellaneous && HasMiscellaneousLine(m_context.db, m_bill->number);
        }))
        return;
    // The listed item could not be found, so the menu is reloaded to drop stale rows.
    if (!item) {
        const auto m = BillingMessage::UnknownItem(row->text(1));
        m_context.prompter.showMessage(m.text, m.caption, Prompter::Icon::Exclamation);
        loadMenu();
        return;
    }
    // Only one miscellaneous line is allowed per bill. Otherwise the item is held in m_chosen and
    // the signal asks for the Miscellaneous dialog, whose answer returns through
    // bookMiscellaneous.
    if (item->miscellaneous) {
        if (hasMisc) {
            const auto m = BillingMessage::SecondMiscellaneous();
            m_context.prompter.showMessage(m.text, m.caption, Prompter::Icon::Exclamation);
            return;
        }
        m_chosen = item;
        m_costNote->setVisible(entertainment);
        emit miscellaneousRequested();
        return;
    }
    m_chosen = item;
    m_price->setText(FormatAmount(item->price));
    // A market price must be typed: the price field becomes editable and red, and is pre-filled
    // with the stored price unless that price is zero.
    if (item->marketPrice) {
        m_price->setReadOnly(false);
        m_price->setStyleSheet(QStringLiteral("color: red;"));
        m_priceLabel->setText(MarketPriceCaption);
        m_priceLabel->setStyleSheet(QStringLiteral("color: red;"));
        m_price->setText(item->price.isZero() ? QString() : item->price.toPlainString(2));
        m_price->setFocus();
        m_price->selectAll();
        updateTotal();
        return;
    }
    updateTotal();
    m_quantity->setFocus();
    m_quantity->selectAll();
}

// A fixed price is returned as stored. A market price is parsed from the field after StripAmount
// and must be a number above zero; for example "0" or "abc" gives no price. The result is rounded
// to two places.
std::optional<Money> OrderEntryRegion::typedPrice() const {
    if (!m_chosen)
        return std::nullopt;
    if (!m_chosen->marketPrice)
        return m_chosen->price;
    const QString text = StripAmount(m_price->text().trimmed());
    if (!IsNumberText(text))
        return std::nullopt;
    const auto price = Money::parse(text.trimmed());
    if (!price || *price <= Money())
        return std::nullopt;
    return price->roundTo(2);
}

// Falls back to 1 for unparseable text so the total still shows while typing.
int OrderEntryRegion::typedQuantity() const {
    return ParseQuantity(m_quantity->text()).value_or(1);
}

// A ticked FOC counts as 100 percent whatever the discount field holds.
int OrderEntryRegion::typedDiscount() const {
    if (m_foc->isChecked())
        return 100;
    return ParseDiscountPercent(m_discount->text()).value_or(0);
}

// With nothing chosen or an invalid market price, the total is left empty.
void OrderEntryRegion::updateTotal() {
    const auto price = typedPrice();
    if (!price) {
        m_total->clear();
        return;
    }
    m_total->setText(FormatAmount(LineAmount(*price, typedQuantity(), typedDiscount())));
}

void OrderEntryRegion::priceEntered() {
    if (!typedPrice()) {
        showInvalidInput(m_context.prompter);
        m_price->setFocus();
        m_price->selectAll();
        return;
    }
    updateTotal();
    m_quantity->setFocus();
    m_quantity->selectAll();
}

// Empty text or all-digit zero such as "0" or "00" is reset to "1" with a beep, and focus stays.
// Non-digits, or digits ParseQuantity rejects, show the invalid-input message. Otherwise the
// number is normalised, for example "007" becomes "7", and focus moves to OK.
void OrderEntryRegion::quantityEntered() {
    const QString text = m_quantity->text().trimmed();
    bool digits = !text.isEmpty();
    for (QChar c : text)
        digits = digits && c.isDigit();
    if (text.isEmpty() || (digits && text.toInt() == 0)) {
        m_quantity->setText(QStringLiteral("1"));
        m_quantity->selectAll();
        m_context.prompter.beep(0);
        updateTotal();
        return;
    }
    if (!digits || !ParseQuantity(text)) {
        showInvalidInput(m_context.prompter);
        m_quantity->setFocus();
        m_quantity->selectAll();
        return;
    }
    m_quantity->setText(QString::number(text.toInt()));
    updateTotal();
    m_ok->setFocus();
}

// Typing a discount unticks FOC first; text ParseDiscountPercent rejects becomes "0".
void OrderEntryRegion::discountEntered() {
    m_foc->setChecked(false);
    if (!ParseDiscountPercent(m_discount->text()))
        m_discount->setText(QStringLiteral("0"));
    updateTotal();
    m_ok->setFocus();
}

// FOC cannot be ticked with nothing chosen or on a customer bill. Ticking writes "100" into the
// discount field and unticking writes "0".
void OrderEntryRegion::focToggled(bool checked) {
    if (checked && (!m_chosen || (m_bill && m_bill->isCustomerBill()))) {
        m_foc->setChecked(false);
        return;
    }
    m_discount->setText(checked ? QStringLiteral("100") : QStringLiteral("0"));
    updateTotal();
}

void OrderEntryRegion::backToSearch() {
    resetEntry();
    focusEntry();
}

// A line being edited is changed instead of booked. With nothing chosen, or a miscellaneous item
// (booked through the dialog), only focus moves. An invalid price or quantity is passed to that
// field's Enter handler, which shows the message and focuses it. The discount is sent as 0 under
// FOC because the free-of-charge flag carries it.
void OrderEntryRegion::okClick() {
    if (!m_bill) {
        flashNoBill();
        return;
    }
    if (m_editing) {
        changeLine();
        return;
    }
    if (!m_chosen || m_chosen->miscellaneous) {
        focusEntry();
        return;
    }
    const auto price = typedPrice();
    if (!price) {
        priceEntered();
        return;
    }
    const QString quantity = m_quantity->text().trimmed();
    if (!ParseQuantity(quantity)) {
        quantityEntered();
        return;
    }
    BookItemRequest request;
    request.billNumber = m_bill->number;
    request.item = m_chosen->name;
    request.quantity = quantity;
    request.price = *price;
    request.freeOfCharge = m_foc->isChecked();
    request.discountPercent = request.freeOfCharge ? 0 : ParseDiscountPercent(m_discount->text()).value_or(0);
    request.priceTyped = m_chosen->marketPrice;
    book(request);
}

// Ignores a dialog answer that arrives after the bill or the chosen item has changed.
void OrderEntryRegion::bookMiscellaneous(const MiscellaneousEntry& entry) {
    if (!m_bill || !m_chosen || !m_chosen->miscellaneous) {
        focusEntry();
        return;
    }
    BookItemRequest request;
    request.billNumber = m_bill->number;
    request.item = m_chosen->name;
    request.quantity = QString::number(entry.quantity);
    request.price = entry.price;
    request.miscellaneousCost = entry.cost;
    request.miscellaneousComment = entry.comment;
    book(request);
}

// resetEntry runs first so nothing from an earlier choice remains. m_chosen is built with
// marketPrice false, so typedPrice returns the line's price and the total can be computed. setText
// does not emit textEdited, so the item list is not refiltered by showing the item name. FOC lines
// show "100" as discount.
void OrderEntryRegion::startEditing(const BillLine& line) {
    resetEntry();
    m_editing = BillLineRef{line.billNumber, line.lineNumber,      line.item,
                            line.price,      line.discountPercent, line.quantity};
    m_chosen = ChosenItem{line.item, line.price, false, billingdetail::IsMiscellaneous(line.item), false};
    m_code->setText(line.item);
    m_price->setText(line.price.toPlainString(2));
    m_quantity->setText(QString::number(line.quantity));
    m_foc->setChecked(line.isFreeOfCharge());
    m_discount->setText(QString::number(line.isFreeOfCharge() ? 100 : line.discountPercent));
    updateTotal();
    m_editingLabel->show();
    m_quantity->setFocus();
    m_quantity->selectAll();
}

// Only the quantity is checked, because the price cannot be changed here. Done updates the account
// when one is returned and emits booked. A closed or changed bill emits billGone. Refused or
// cancelled leaves the fields as they are for another try.
void OrderEntryRegion::changeLine() {
    const QString quantity = m_quantity->text().trimmed();
    if (!ParseQuantity(quantity)) {
        quantityEntered();
        return;
    }
    EditRequest request;
    request.line = *m_editing;
    request.quantity = quantity;
    request.freeOfCharge = m_foc->isChecked();
    request.discountPercent = request.freeOfCharge ? 0 : ParseDiscountPercent(m_discount->text()).value_or(0);
    LineResult result;
    if (!RunGuarded(m_context.prompter, &m_context.gate, [&] {
            result = EditBill(m_context.db, m_context.state, m_context.prompter, m_context.clock, request);
        }))
        return;
    switch (result.outcome) {
    case BillingOutcome::Done:
        if (result.account)
            setAccount(result.account);
        emit booked(result, request.line.billNumber);
        return;
    case BillingOutcome::BillClosed:
    case BillingOutcome::BillChanged:
        emit billGone(result.outcome);
        return;
    case BillingOutcome::Refused:
    case BillingOutcome::Cancelled:
        m_quantity->setFocus();
        m_quantity->selectAll();
        return;
    }
}

// Handles outcomes the same way as changeLine, except that a refused or cancelled miscellaneous
// item goes back to search, because the entry fields do not hold its dialog values.
void OrderEntryRegion::book(const BookItemRequest& request) {
    LineResult result;
    if (!RunGuarded(m_context.prompter, &m_context.gate, [&] {
            result = BookItem(m_context.db, m_context.state, m_context.prompter, m_context.clock, request);
        }))
        return;
    switch (result.outcome) {
    case BillingOutcome::Done:
        if (result.account)
            setAccount(result.account);
        emit booked(result, request.billNumber);
        return;
    case BillingOutcome::BillClosed:
    case BillingOutcome::BillChanged:
        emit billGone(result.outcome);
        return;
    case BillingOutcome::Refused:
    case BillingOutcome::Cancelled:
        if (m_chosen && m_chosen->miscellaneous)
            backToSearch();
        else
            m_quantity->setFocus();
        return;
    }
}

// Returning true swallows the key. Right arrow or Enter moves into the first row of the item list.
// Enter without a bill flashes the header, and with an empty or hidden list it beeps. Printable
// keys without Ctrl or Alt are blocked when there is no bill or the account is blocked; Ctrl and
// Alt combinations pass on.
bool OrderEntryRegion::codeKey(QKeyEvent* key) {
    if (ignoredInCodeField(key))
        return true;
    if (key->key() == Qt::Key_Escape) {
        backToSearch();
        return true;
    }
    if (key->key() == Qt::Key_Right && m_items->topLevelItemCount() > 0) {
        SelectListIndex(m_items, 0);
        return true;
    }
    if (IsEnter(key)) {
        if (!m_bill) {
            flashNoBill();
            return true;
        }
        if (m_items->topLevelItemCount() == 0 || !m_items->isVisible()) {
            m_context.prompter.beep(0);
            return true;
        }
        SelectListIndex(m_items, 0);
        return true;
    }
    if (key->text() == QStringLiteral("/"))
        return true;
    const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typing && (!m_bill || accountBlocked())) {
        if (!m_bill)
            flashNoBill();
        return true;
    }
    return false;
}

// Esc always returns to focusEntry. Left does the same in search modes, but in groups mode it goes
// back to the menu group list.
bool OrderEntryRegion::itemListKey(QKeyEvent* key) {
    if (isTab(key))
        return true;
    if (IsEnter(key)) {
        chooseItem();
        return true;
    }
    if (key->key() == Qt::Key_Escape || (key->key() == Qt::Key_Left && m_mode != Mode::Groups)) {
        focusEntry();
        return true;
    }
    if (key->key() == Qt::Key_Left && m_mode == Mode::Groups) {
        m_menuGroups->setFocus();
        return true;
    }
    return false;
}

// Esc leaves groups mode for speedcode search. Enter or Right on the main list selects the first
// menu group, which fills the items through the unblocked signal, and is swallowed even when there
// are no menu groups. On the menu list it selects a first row if none is selected and moves into
// the items.
bool OrderEntryRegion::groupListKey(QObject* watched, QKeyEvent* key) {
    if (isTab(key))
        return true;
    if (key->key() == Qt::Key_Escape) {
        setSearchMode(Mode::SpeedCode);
        backToSearch();
        return true;
    }
    const bool forward = IsEnter(key) || key->key() == Qt::Key_Right;
    if (watched == m_mainGroups) {
        if (forward && m_menuGroups->count() > 0) {
            m_menuGroups->setCurrentRow(0);
            m_menuGroups->setFocus();
        }
        return forward;
    }
    if (forward) {
        if (m_menuGroups->currentRow() < 0 && m_menuGroups->count() > 0)
            m_menuGroups->setCurrentRow(0);
        if (m_items->topLevelItemCount() > 0)
            SelectListIndex(m_items, 0);
        return true;
    }
    if (key->key() == Qt::Key_Left) {
        m_mainGroups->setFocus();
        return true;
    }
    return false;
}

// The handler does nothing while the field is read-only, that is, for non-market items. Digits,
// "." and editing keys reach the field; any other text and Tab are swallowed.
bool OrderEntryRegion::priceKey(QKeyEvent* key) {
    if (m_price->isReadOnly())
        return false;
    if (IsEnter(key)) {
        priceEntered();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        backToSearch();
        return true;
    }
    if (IsDigitKey(key) || key->text() == QStringLiteral(".") || IsEditingKey(key))
        return false;
    return !key->text().isEmpty() || isTab(key);
}

// Letter shortcuts: "D" jumps to the discount field and "F" ticks FOC, neither on customer bills,
// and FOC also needs a chosen item. "B" or Esc goes back to search. Other keys reach the field.
bool OrderEntryRegion::quantityKey(QKeyEvent* key) {
    if (isTab(key))
        return true;
    const QChar letter = TypedLetter(key);
    const bool customer = m_bill && m_bill->isCustomerBill();
    if (letter == QLatin1Char('D')) {
        if (!customer) {
            m_discount->setFocus();
            m_discount->selectAll();
        }
        return true;
    }
    if (letter == QLatin1Char('F')) {
        if (!customer && m_chosen) {
            m_foc->setChecked(true);
            focToggled(true);
        }
        return true;
    }
    if (letter == QLatin1Char('B') || key->key() == Qt::Key_Escape) {
        backToSearch();
        return true;
    }
    if (IsEnter(key)) {
        quantityEntered();
        return true;
    }
    return false;
}

bool OrderEntryRegion::discountKey(QKeyEvent* key) {
    if (isTab(key))
        return true;
    if (IsEnter(key)) {
        discountEntered();
        return true;
    }
    if (key->key() == Qt::Key_Escape || TypedLetter(key) == QLatin1Char('B')) {
        backToSearch();
        return true;
    }
    if (IsEditingKey(key))
        return false;
    // Counts the text left after the selection is replaced. For example "15" with nothing selected
    // gives 2 and is refused, while "100" fully selected gives 0 and is accepted.
    if (IsDigitKey(key)) {
        // Two digits at most; the field shows "100" only for FOC.
        return m_discount->text().size() - m_discount->selectedText().size() >= MaxDiscountDigits;
    }
    // Any other printable text, such as letters, is kept out of the field.
    return !key->text().isEmpty();
}

// Only key presses are handled; other events go to the default. FOC and OK share Esc and "B" for
// going back, and only OK takes Enter.
bool OrderEntryRegion::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_code)
        return codeKey(key);
    if (watched == m_items)
        return itemListKey(key);
    if (watched == m_mainGroups || watched == m_menuGroups)
        return groupListKey(watched, key);
    if (watched == m_price)
        return priceKey(key);
    if (watched == m_quantity)
        return quantityKey(key);
    if (watched == m_discount)
        return discountKey(key);
    if (watched == m_foc || watched == m_ok) {
        if (key->key() == Qt::Key_Escape || TypedLetter(key) == QLatin1Char('B')) {
            backToSearch();
            return true;
        }
        if (watched == m_ok && IsEnter(key)) {
            okClick();
            return true;
        }
    }
    return false;
}

} // namespace vantorel
