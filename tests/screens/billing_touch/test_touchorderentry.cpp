/*
 * Drives touch order entry end to end: choosing items from the menu lists, the quantity keypad and
 * discount on the item panel, market prices, miscellaneous items, changing and deleting booked
 * lines on the append panel, set-menu mode and button sizes. testMenu adds a main group "Zz Test"
 * to the demo data, holding drinks, 25 pasta items and two specials. openTable opens a bill from
 * the start panel with the number pad, and chooseItem walks the main group, group and item lists
 * in turn. rows and itemMoney read back what reached the bill and Items tables. Dialogs are
 * answered by a DialogScript queued before the click, and questions by s.prompter's answer list.
 */
#include "TouchScreen.h"
#include "billing/BillLines.h"
#include "billing/TouchLines.h"
#include "billing/TouchOrderEntry.h"
#include "data/Money.h"
#include "screens/billing_touch/TouchAppendPanel.h"
#include "screens/billing_touch/TouchItemPanel.h"
#include "screens/billing_touch/TouchMenuPanel.h"
#include "screens/billing_touch/TouchMiscPanel.h"
#include "screens/billing_touch/TouchOrderFlow.h"

#include <QLabel>
#include <QListWidget>

using namespace vantorel;
using vantorel::test::DialogScript;
using vantorel::test::TouchScreen;

namespace {

Money M(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// Inserts an undeleted item under the main group "Zz Test", with its group in SCName, cost fixed
// at 1 and RptQty taken from slip; incentive and the market-price flag default to zero and off.
void addItem(Database& db, const QString& code, const QString& name, const QString& group, Money price,
             int slip = 2, Money incentive = Money(), bool market = false) {
    db.exec(
        QStringLiteral("INSERT INTO Items (%1, Desc1, MainGroup, SCName, SellPrice, Cost, RptQty, Incentive, "
                       "MarketPrice, Deleted) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(SqlName(QStringLiteral("Item"))),
        {code, name, QStringLiteral("Zz Test"), group, QVariant::fromValue(price),
         QVariant::fromValue(M("1")), slip, QVariant::fromValue(incentive), market, false});
}

// The demo business plus a main group of our own: drinks, pasta (25 items), specials.
void testMenu(TouchScreen& t) {
    addItem(*t.db, QStringLiteral("ZB1"), QStringLiteral("Zbeer"), QStringLiteral("Drinks"), M("5"));
    addItem(*t.db, QStringLiteral("ZW1"), QStringLiteral("Zwine"), QStringLiteral("Drinks"), M("7"));
    // The pasta names are padded to two digits, the same way twentyFiveItemsPageByTen builds its
    // expected list, and use slip 1.
    for (int i = 1; i <= 25; ++i)
        addItem(*t.db, QStringLiteral("ZP%1").arg(i),
                QStringLiteral("Pasta %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Pasta"), M("9"),
                1);
    // Zlobster is the only market-price item, priced 10 with incentive 1; Zcocktail carries
    // incentive 1 for the ownership test.
    addItem(*t.db, QStringLiteral("ZL1"), QStringLiteral("Zlobster"), QStringLiteral("Specials"), M("10"), 1,
            M("1"), true);
    addItem(*t.db, QStringLiteral("ZC1"), QStringLiteral("Zcocktail"), QStringLiteral("Specials"), M("8"), 2,
            M("1"));
}

// Returns the row texts in display order, for whole-list comparisons in the paging and set-menu
// tests.
QStringList shown(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Matches the caption ignoring case, clicks the row's centre and processes events so the panel
// reacts before the next step; with no match, QFAIL records a failure and returns from this helper
// only.
void clickRow(QListWidget* list, const QString& caption) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().compare(caption, Qt::CaseInsensitive) == 0) {
            const QRect r = list->visualItemRect(list->item(i));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
            QApplication::processEvents();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row %1 in %2").arg(caption, list->objectName())));
}

// The bill's lines as "item|quantity|price|discount|amount".
QStringList rows(TouchScreen& s, const QString& bill) {
    // One string per line, e.g. "Zbeer|4|5.00|0|20.00": price and amount with two decimals,
    // discount as a whole percent.
    QStringList r;
    for (const BillLine& l : LoadBill(*s.db, s.clock, bill, true).lines)
        r << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(l.item)
                 .arg(l.quantity)
                 .arg(l.price.toPlainString(2))
                 .arg(l.discountPercent)
                 .arg(l.amount.toPlainString(2));
    return r;
}

Money itemMoney(TouchScreen& s, const QString& item, const char* column) {
    // The column name is pasted into the SQL text and the row is looked up by its Desc1 name; the
    // item must exist, since the result is used directly.
    const auto row = s.db->queryOne(
        QStringLiteral("SELECT %1 FROM Items WHERE Desc1 = ?").arg(QString::fromLatin1(column)), {item});
    return row->money(QString::fromLatin1(column));
}

} // namespace

class TestTouchOrderEntry : public QObject {
    Q_OBJECT

    // A bill on table 4, selected on the accounts panel.
    QString openTable(TouchScreen& s, const QString& table = QStringLiteral("4")) {
        // For table "4" the first pad gets the keys 4 and OK, and the second pad is accepted at
        // once with OK.
        DialogScript script;
        QStringList keys;
        for (QChar c : table)
            keys << QString(c);
        script.pad(keys << QStringLiteral("OK")).pad({"OK"});
        // NewAccount is pressed on the start panel, so Done returns there first.
        if (s.form->panel() != TFBillingB::Panel::Start)
            s.click(QStringLiteral("Done"));
        s.click(QStringLiteral("NewAccount"));
        // QVERIFY returns from the function it sits in, which cannot compile in one returning a
        // QString, so it runs inside an immediately called lambda.
        [&] { QVERIFY(script.finished() && script.errors.isEmpty()); }();
        // The new bill is the one left selected on the accounts panel.
        return s.form->selectedBill();
    }

    TouchMenuPanel* menu(TouchScreen& s) { return s.form->orders()->menuPanel(); }
    TouchItemPanel* itemPanel(TouchScreen& s) { return s.form->orders()->itemPanel(); }

    // From the menu lists: the group of the test main group, then the item.
    void chooseItem(TouchScreen& s, const QString& group, const QString& item) {
        clickRow(menu(s)->mainGroupList(), QStringLiteral("Zz Test"));
        clickRow(menu(s)->groupList(), group);
        clickRow(menu(s)->itemList(), item);
        s.settle();
    }
    void press(TouchScreen& s, const QString& keys) {
        // Each character names a keypad button, so "99" presses Qty9 twice.
        for (QChar k : keys)
            s.click(QStringLiteral("Qty") + k);
    }

private Q_SLOTS:
    void twoAndTwoMakeOneLineTheNextDayAnother() {
        TouchScreen s(testMenu);
        const QString bill = openTable(s);
        s.click(QStringLiteral("AddOrder"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::MenuSelect);
        // Only "Back to Accounts" in the bottom bar.
        QVERIFY(s.form->button(QStringLiteral("Backbutton"))->isVisible());
        QVERIFY(!s.form->button(QStringLiteral("Calculator"))->isVisible());
        chooseItem(s, QStringLiteral("Drinks"), QStringLiteral("Zbeer"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::ItemNum);
        QCOMPARE(s.form->control<QLabel>(QStringLiteral("ItemTitle"))->text(), QStringLiteral("Zbeer"));
        QCOMPARE(s.form->control<QLabel>(QStringLiteral("ItemTable"))->text(), QStringLiteral("Table 04"));
        QCOMPARE(s.form->control<QLabel>(QStringLiteral("ItemPrice"))->text(), QStringLiteral("Price 5.00"));
        // Two beers are typed, and MoreItems keeps them and returns to the lists.
        press(s, QStringLiteral("2"));
        s.click(QStringLiteral("MoreItems"));
        // Back on the lists with the group chosen again.
        QCOMPARE(s.form->panel(), TFBillingB::Panel::MenuSelect);
        QCOMPARE(menu(s)->group(), QStringLiteral("Drinks"));
        QCOMPARE(menu(s)->groupList()->currentItem()->text(), QStringLiteral("Drinks"));
        clickRow(menu(s)->itemList(), QStringLiteral("Zbeer"));
        // A newly chosen item starts at quantity 1, not at the 2 typed before.
        QCOMPARE(itemPanel(s)->quantityShown(), QStringLiteral("1"));
        press(s, QStringLiteral("2"));
        s.click(QStringLiteral("LastItem"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Accounts);
        QCOMPARE(s.form->selectedBill(), bill);
        // Two lots of 2 at the same price on the same day make one line: 4 × 5.00 = 20.00.
        QCOMPARE(rows(s, bill), QStringList{"Zbeer|4|5.00|0|20.00"});
        QCOMPARE(s.form->billDetails()->topLevelItemCount(), 1);
        QCOMPARE(s.form->billDetails()->topLevelItem(0)->text(5), QStringLiteral("4"));

        // With the clock moved on to the next morning, the same item at the same price starts a
        // second line: 2 × 5.00 = 10.00.
        s.clock.set(QDateTime(QDate(2026, 3, 15), QTime(6, 30)));
        s.click(QStringLiteral("AddOrder"));
        chooseItem(s, QStringLiteral("Drinks"), QStringLiteral("Zbeer"));
        press(s, QStringLiteral("2"));
        s.click(QStringLiteral("LastItem"));
        QCOMPARE(rows(s, bill), (QStringList{"Zbeer|4|5.00|0|20.00", "Zbeer|2|5.00|0|10.00"}));
        QVERIFY(s.prompter.messages.empty());
    }

    void twentyFiveItemsPageByTen() {
        TouchScreen s(testMenu);
        openTable(s);
        s.click(QStringLiteral("AddOrder"));
        clickRow(menu(s)->mainGroupList(), QStringLiteral("Zz Test"));
        clickRow(menu(s)->groupList(), QStringLiteral("Pasta"));
        QStringList all;
        for (int i = 1; i <= 25; ++i)
            all << QStringLiteral("Pasta %1").arg(i, 2, 10, QLatin1Char('0'));
        // The list holds 11 rows yet pages advance by 10, so consecutive pages share one row:
        // start 0 shows Pasta 01 to 11, start 10 shows 11 to 21, and start 20 shows 21 to 25.
        QCOMPARE(shown(menu(s)->itemList()), all.mid(0, 11));
        QCOMPARE(s.form->control<QLabel>(QStringLiteral("ItemCount"))->text(), QStringLiteral("25"));
        QVERIFY(s.form->button(QStringLiteral("ItemsForward"))->isVisible());
        s.click(QStringLiteral("ItemsForward"));
        QCOMPARE(menu(s)->itemPageStart(), 10);
        QCOMPARE(shown(menu(s)->itemList()), all.mid(10, 11));
        s.click(QStringLiteral("ItemsForward"));
        QCOMPARE(menu(s)->itemPageStart(), 20);
        QCOMPARE(shown(menu(s)->itemList()), all.mid(20, 5));
        // Forward on the last page keeps the start at 20; Back from there returns to start 10.
        s.click(QStringLiteral("ItemsForward"));
        QCOMPARE(menu(s)->itemPageStart(), 20);
        s.click(QStringLiteral("ItemsBack"));
        QCOMPARE(shown(menu(s)->itemList()), all.mid(10, 11));
        // Groups with fewer than 11 rows need no paging.
        QVERIFY(!s.form->button(QStringLiteral("GroupsForward"))->isVisible());
    }

    void theQuantityKeepsToThreeDigits() {
        TouchScreen s(testMenu);
        openTable(s);
        s.click(QStringLiteral("AddOrder"));
        chooseItem(s, QStringLiteral("Drinks"), QStringLiteral("Zwine"));
        // The quantity keeps at most three digits: after 999 a fourth key is ignored, and 9985
        // stops at 998.
        press(s, QStringLiteral("9999"));
        QCOMPARE(itemPanel(s)->quantityShown(), QStringLiteral("999"));
        s.click(QStringLiteral("QtyClear"));
        QCOMPARE(itemPanel(s)->quantityShown(), QStringLiteral("1"));
        press(s, QStringLiteral("9985"));
        QCOMPARE(itemPanel(s)->quantityShown(), QStringLiteral("998"));
        s.click(QStringLiteral("QtyClear"));
        press(s, QStringLiteral("995"));
        QCOMPARE(itemPanel(s)->quantityShown(), QStringLiteral("995"));
        s.click(QStringLiteral("QtyClear"));
        // 0 as the whole quantity is not taken, so the display stays at 1.
        press(s, QStringLiteral("0"));
        QCOMPARE(itemPanel(s)->quantityShown(), QStringLiteral("1"));
        // Discount: FOC gives 100, shown beside the price.
        s.click(QStringLiteral("ItemDiscount"));
        QVERIFY(itemPanel(s)->discountPanelShown());
        // FOC sets the discount to 100, so the booked line's amount is 7.00 less 100%, which is
        // 0.00.
        s.click(QStringLiteral("DiscFOC"));
        s.click(QStringLiteral("DiscOK"));
        QCOMPARE(s.form->control<QLabel>(QStringLiteral("ItemDiscountShown"))->text(),
                 QStringLiteral("100%"));
        const QString bill = s.form->selectedBill();
        s.click(QStringLiteral("LastItem"));
        QCOMPARE(rows(s, bill), QStringList{"Zwine|1|7.00|100|0.00"});
    }

    void aMarketPriceScalesTheIncentive() {
        TouchScreen s(testMenu);
        // With incentives switched on, the market price also rewrites the item's incentive.
        s.state.settings.incentivesInUse = true;
        const QString bill = openTable(s);
        s.click(QStringLiteral("AddOrder"));
        chooseItem(s, QStringLiteral("Specials"), QStringLiteral("Zlobster"));
        QVERIFY(s.form->button(QStringLiteral("MarketPrice"))->isVisible());
        DialogScript script;
        script.pad({"1", "2", "OK"}, QStringLiteral("Market Price"));
        s.click(QStringLiteral("MarketPrice"));
        QVERIFY(script.finished() && script.errors.isEmpty());
        QCOMPARE(s.form->control<QLabel>(QStringLiteral("ItemPrice"))->text(), QStringLiteral("Price 12.00"));
        s.click(QStringLiteral("LastItem"));
        QCOMPARE(rows(s, bill), QStringList{"Zlobster|1|12.00|0|12.00"});
        // The new price is stored on the item itself: SellPrice 10 becomes 12, and the incentive
        // scales by the same ratio, 1 × 12/10 = 1.20.
        QCOMPARE(itemMoney(s, QStringLiteral("Zlobster"), "SellPrice"), M("12"));
        QCOMPARE(itemMoney(s, QStringLiteral("Zlobster"), "Incentive"), M("1.20"));
        // An ordinary item shows no market-price button.
        s.click(QStringLiteral("AddOrder"));
        chooseItem(s, QStringLiteral("Drinks"), QStringLiteral("Zbeer"));
        QVERIFY(!s.form->button(QStringLiteral("MarketPrice"))->isVisible());
    }

    void miscellaneousMarginAndShortRemark() {
        TouchScreen s(testMenu);
        const QString bill = openTable(s);
        s.click(QStringLiteral("AddOrder"));
        clickRow(menu(s)->mainGroupList(), QStringLiteral("MIS"));
        // Choosing the Miscellaneous group asks MiscQuestion through the prompter; the queued Yes
        // opens the Misc panel.
        s.prompter.answers.push_back(Prompter::Answer::Yes);
        clickRow(menu(s)->groupList(), QStringLiteral("Miscellaneous"));
        QCOMPARE(s.prompter.questions.back().text, TouchOrderMessage::MiscQuestion);
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Misc);
        DialogScript script;
        // Price 10, cost 6 and quantity 2 come from three titled pads, then a 15-character remark
        // comes from the keyboard.
        script.pad({"1", "0", "OK"}, QStringLiteral("Price"))
            .pad({"6", "OK"}, QStringLiteral("Cost"))
            .pad({"2", "OK"}, QStringLiteral("Quantity"))
            .keyboard(QStringLiteral("fifteen chars.."));
        for (const char* b : {"MiscPrice", "MiscCost", "MiscQuantity", "MiscRemarks"})
            s.click(QString::fromLatin1(b));
        QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
        QVERIFY(script.finished());
        QLabel* margin = s.form->control<QLabel>(QStringLiteral("MiscMargin"));
        // The margin is (price − cost) / price: (10 − 6) / 10 = 40%, and the label is styled in
        // red.
        QCOMPARE(margin->text(), QStringLiteral("Margin 40%"));
        QVERIFY(margin->styleSheet().contains(QStringLiteral("255, 0, 0")));
        s.click(QStringLiteral("MiscSave"));
        // The 15-character remark is refused with MiscRemarkShort; nothing is booked, and the
        // panel stays on Misc.
        QCOMPARE(s.prompter.lastMessage(), TouchOrderMessage::MiscRemarkShort);
        QCOMPARE(rows(s, bill), QStringList());
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Misc);
        // A zero cost is refused and the pad asks again with its new title.
        script.pad({"0", "OK"}, QStringLiteral("Cost")).pad({"Quit"}, QStringLiteral("Cost > 0"));
        s.click(QStringLiteral("MiscCost"));
        QVERIFY(script.finished() && script.errors.isEmpty());
        // After a second keyboard entry the remark is accepted, and Save books the line and
        // returns to the accounts panel.
        script.keyboard(QStringLiteral(" sixteen chars"));
        s.click(QStringLiteral("MiscRemarks"));
        s.click(QStringLiteral("MiscSave"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Accounts);
        QCOMPARE(rows(s, bill), QStringList{"Miscellaneous|2|10.00|0|20.00"});
    }

    void changingTwoToThreeQueuesOneMore() {
        TouchScreen s(testMenu);
        const QString bill = openTable(s);
        s.click(QStringLiteral("AddOrder"));
        chooseItem(s, QStringLiteral("Drinks"), QStringLiteral("Zbeer"));
        press(s, QStringLiteral("2"));
        s.click(QStringLiteral("LastItem"));
        const Money consumption = itemMoney(s, QStringLiteral("Zbeer"), "Consumption");
        // Sums BarSlip's Number for Zbeer, or 0 when there are no rows: the units sent to the bar
        // slip.
        const auto slip = [&] {
            return s.db
                ->scalar(QStringLiteral("SELECT coalesce(sum(%1), 0) FROM BarSlip WHERE %2 = 'Zbeer'")
                             .arg(SqlName(QStringLiteral("Number")), SqlName(QStringLiteral("Item"))))
                .toInt();
        };
        QCOMPARE(slip(), 2);
        DialogScript script;
        // Edit Items in the edit dialog opens the append panel, and ChangeQuantity then asks for
        // the new quantity on a pad.
        script.choice(QStringLiteral("Edit Items"));
        s.click(QStringLiteral("EditAccount"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Append);
        script.pad({"3", "OK"});
        s.click(QStringLiteral("ChangeQuantity"));
        QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
        QVERIFY(script.finished());
        QCOMPARE(rows(s, bill), QStringList{"Zbeer|3|5.00|0|15.00"});
        // Raising 2 to 3 adds only the difference: the line becomes 3 × 5.00 = 15.00, Consumption
        // grows by 1, and one more unit is queued on the slip, 2 + 1 = 3.
        QCOMPARE(itemMoney(s, QStringLiteral("Zbeer"), "Consumption") - consumption, M("1"));
        QCOMPARE(slip(), 3);
        QTreeWidget* lines = s.form->control<QTreeWidget>(QStringLiteral("AppendList"));
        QCOMPARE(lines->topLevelItem(0)->text(5), QStringLiteral("3"));
        s.click(QStringLiteral("AppendBack"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Accounts);
        // The accounts panel's detail row shows the new amount in column 9.
        QCOMPARE(s.form->billDetails()->topLevelItem(0)->text(9), QStringLiteral("15.00"));
    }

    void deletingAColleaguesUnitsAsksIncentiveConflict() {
        TouchScreen s(testMenu);
        s.state.settings.incentivesInUse = true;
        const QString bill = openTable(s);
        // A colleague books 2 at another till, the owner 3 here: one line of 5.
        ProgramState colleague = s.state;
        colleague.currentUserId = QStringLiteral("2345");
        colleague.currentUserName = QStringLiteral("Tom");
        QCOMPARE(
            TouchBookItem(*s.db, colleague, s.prompter, s.clock,
                          TouchBookRequest{bill, QStringLiteral("Zcocktail"), 2, 0, M("8"), std::nullopt})
                .outcome,
            BillingOutcome::Done);
        s.click(QStringLiteral("AddOrder"));
        chooseItem(s, QStringLiteral("Specials"), QStringLiteral("Zcocktail"));
        press(s, QStringLiteral("3"));
        s.click(QStringLiteral("LastItem"));
        // The colleague's 2 and the owner's 3 join one line: 5 × 8.00 = 40.00.
        QCOMPARE(rows(s, bill), QStringList{"Zcocktail|5|8.00|0|40.00"});

        DialogScript script;
        // Edit Items opens the append panel and Yes answers the delete dialog; the prompter's
        // queued Yes then answers the incentive-conflict question.
        script.choice(QStringLiteral("Edit Items")).choice(QStringLiteral("Yes"));
        s.click(QStringLiteral("EditAccount"));
        s.prompter.answers.push_back(Prompter::Answer::Yes);
        s.click(QStringLiteral("DeleteItem"));
        QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
        QVERIFY(script.finished());
        QCOMPARE(s.prompter.questions.back().caption, TouchOrderMessage::IncentiveConflict);
        QCOMPARE(s.prompter.questions.back().text, TouchOrderMessage::OnlyOwnItems(3));
        // Only the owner's 3 units are removed, as the question text says, leaving the colleague's
        // 2: 2 × 8.00 = 16.00.
        QCOMPARE(rows(s, bill), QStringList{"Zcocktail|2|8.00|0|16.00"});
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Append);
        // Deleting the rest is the colleague's: refused with its message, nothing changes.
        script.choice(QStringLiteral("Yes"));
        s.click(QStringLiteral("DeleteItem"));
        QCOMPARE(s.prompter.lastMessage(), TouchOrderMessage::OnlyOwnInput);
        QCOMPARE(rows(s, bill), QStringList{"Zcocktail|2|8.00|0|16.00"});
    }

    void keyboardAndTouchEditTheSameBill() {
        TouchScreen s(testMenu);
        const QString bill = openTable(s);
        // Booked at the keyboard screen, changed here.
        BookItemRequest r;
        r.billNumber = bill;
        r.item = QStringLiteral("Zwine");
        r.quantity = QStringLiteral("2");
        r.price = M("7");
        QCOMPARE(BookItem(*s.db, s.state, s.prompter, s.clock, r).outcome, BillingOutcome::Done);
        // Done and PendingAccounts go back through the start panel to the accounts list before the
        // order is added.
        s.click(QStringLiteral("Done"));
        s.click(QStringLiteral("PendingAccounts"));
        s.click(QStringLiteral("AddOrder"));
        chooseItem(s, QStringLiteral("Drinks"), QStringLiteral("Zwine"));
        s.click(QStringLiteral("LastItem"));
        // The touch order adds its default 1 unit to the keyboard's 2 on the same line: 3 × 7.00 =
        // 21.00.
        QCOMPARE(rows(s, bill), QStringList{"Zwine|3|7.00|0|21.00"});
        DialogScript script;
        script.choice(QStringLiteral("Edit Items")).pad({"1", "0", "OK"});
        s.click(QStringLiteral("EditAccount"));
        s.click(QStringLiteral("ChangeDiscount"));
        QVERIFY(script.finished() && script.errors.isEmpty());
        // A 10% discount through ChangeDiscount gives 21.00 × 0.90 = 18.90.
        QCOMPARE(rows(s, bill), QStringList{"Zwine|3|7.00|10|18.90"});
    }

    void setMenuItemsAtTheirSetMenuPrice() {
        TouchScreen s([](TouchScreen& t) {
            testMenu(t);
            // Zmenu* sells at 5 but has a set-menu price of 3.50.
            addItem(*t.db, QStringLiteral("ZM1"), QStringLiteral("Zmenu*"), QStringLiteral("Drinks"), M("5"));
            t.db->exec(QStringLiteral("UPDATE Items SET MenuPrice = ? WHERE Desc1 = 'Zmenu*'"),
                       {QVariant::fromValue(M("3.50"))});
        });
        s.state.settings.setMenuPricesActive = true;
        const QString bill = openTable(s);
        s.click(QStringLiteral("AddOrder"));
        clickRow(menu(s)->mainGroupList(), QStringLiteral("Zz Test"));
        clickRow(menu(s)->groupList(), QStringLiteral("Drinks"));
        // In ordinary mode the set-menu item is left out of the Drinks list.
        QCOMPARE(shown(menu(s)->itemList()), (QStringList{"Zbeer", "Zwine"}));
        TouchButton* toggle = s.form->button(QStringLiteral("SetMenuToggle"));
        QVERIFY(toggle->isVisible());
        QCOMPARE(toggle->text(), QStringLiteral("Set Menu Items"));
        // The toggle switches the list to set-menu items only, and its caption to "Menu Items".
        s.click(QStringLiteral("SetMenuToggle"));
        QVERIFY(menu(s)->setMenuMode());
        QCOMPARE(toggle->text(), QStringLiteral("Menu Items"));
        QCOMPARE(shown(menu(s)->itemList()), QStringList{"Zmenu*"});
        // A group without set-menu items goes back to the ordinary ones.
        clickRow(menu(s)->groupList(), QStringLiteral("Pasta"));
        QVERIFY(!menu(s)->setMenuMode());
        QCOMPARE(shown(menu(s)->itemList()).first(), QStringLiteral("Pasta 01"));
        clickRow(menu(s)->groupList(), QStringLiteral("Drinks"));
        s.click(QStringLiteral("SetMenuToggle"));
        clickRow(menu(s)->itemList(), QStringLiteral("Zmenu*"));
        // Chosen in set-menu mode, the item is priced at its MenuPrice of 3.50, not its SellPrice
        // of 5.
        QCOMPARE(s.form->control<QLabel>(QStringLiteral("ItemPrice"))->text(), QStringLiteral("Price 3.50"));
        s.click(QStringLiteral("LastItem"));
        QCOMPARE(rows(s, bill), QStringList{"Zmenu*|1|3.50|0|3.50"});
    }

    void everyOrderButtonFitsAFinger() {
        TouchScreen s(testMenu);
        for (QWidget* panel : std::initializer_list<QWidget*>{
                 s.form->orders()->menuPanel(), s.form->orders()->itemPanel(), s.form->orders()->miscPanel(),
                 s.form->orders()->appendPanel()}) {
            for (TouchButton* b : panel->findChildren<TouchButton*>()) {
                // Each touch button must be at least 48 pixels tall and lie wholly inside its
                // parent's rectangle, so none is clipped.
                QVERIFY2(b->height() >= 48, qPrintable(b->objectName()));
                QVERIFY2(b->parentWidget()->rect().contains(b->geometry()), qPrintable(b->objectName()));
            }
        }
    }
};

QTEST_MAIN(TestTouchOrderEntry)
#include "test_touchorderentry.moc"
