/*
 * Drives the keyboard billing screen through KeyboardScreen, which holds the form, a database, a
 * fixed clock, a print recorder and a prompter. The prompter records messages, questions and
 * beeps, and takes its replies from queued texts and answers. Each test opens tables, types,
 * presses keys and clicks, then checks widgets found by object name, bill fields read through
 * billText, and row counts fetched with SQL. A setup lambda passed to the constructor seeds the
 * database, the settings or modal handlers, and its effect is already visible once construction
 * returns. ModalDriver handlers act on the prompts and calculators the screen opens, and ran()
 * counts how often they fired.
 */
#include "KeyboardScreen.h"
#include "billing/BillLines.h"
#include "billing/BillingMessages.h"
#include "billing/Bills.h"
#include "billing/MenuItems.h"
#include "screens/access/TFuserID.h"
#include "support/ModalDriver.h"
#include "ui/TFTSCalc.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>

using namespace vantorel;
using namespace vantorel::test;

namespace {

// Counts the menu items offered in the given mode, loaded from the database by LoadMenu and
// filtered by MenuForMode. Tests compare the item list against this number as the unfiltered size.
int menuSize(KeyboardScreen& s, bool setMenuMode) {
    return static_cast<int>(MenuForMode(LoadMenu(*s.db), setMenuMode).size());
}

} // namespace

class TestTF02 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With no open bill, the screen starts on the table box with its field focused and an empty
    // bill list.
    void withoutOpenBillsTheTableBoxIsShown() {
        KeyboardScreen s;
        QCOMPARE(s.form->title(), QStringLiteral("Billing"));
        QVERIFY(s.panelOpen("TableBox"));
        QVERIFY(s.focused("TableEdit"));
        QVERIFY(s.listed("BillList").isEmpty());
    }

    void tableFiveOpensThenFinds05() {
        KeyboardScreen s;
        // The table number is stored padded to two digits, so "5" becomes "05". The second
        // argument lands in the bill's Sec5 field, and the current user, Owner, becomes the
        // waiter.
        const QString bill = s.openTable(QStringLiteral("5"), QStringLiteral("3"));
        QVERIFY(!bill.isEmpty());
        QVERIFY(!s.panelOpen("TableBox"));
        QCOMPARE(s.billText(bill, "Table"), QStringLiteral("05"));
        QCOMPARE(s.billText(bill, "Sec5"), QStringLiteral("3"));
        QCOMPARE(s.billText(bill, "Waiter"), QStringLiteral("Owner"));
        QCOMPARE(s.listed("BillList"), QStringList{QStringLiteral("5")});
        QVERIFY(s.text("AddToAccountHeader").contains(bill));
        QVERIFY(s.focused("CodeEdit"));

        // Another bill, then 5 again finds the first one: nothing new is opened.
        const QString other = s.openTable(QStringLiteral("12"));
        QVERIFY(other != bill);
        // F1 reopens the table box. Typing 5 again selects the existing bill instead of creating
        // one, so BillA still has two rows and no message was shown.
        s.key(Qt::Key_F1);
        s.type(QStringLiteral("5"));
        s.enter();
        QVERIFY(!s.panelOpen("TableBox"));
        QCOMPARE(s.form->selectedBill(), bill);
        QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM BillA")).toInt(), 2);
        QVERIFY(s.prompter.messages.empty());
    }

    void tableBoxInput() {
        KeyboardScreen s;
        // Traced key by key: 0 is dropped as a leading zero, a is refused because no digit came
        // yet, 7 is taken, b is taken after a digit, and 9 is refused after the letter, which
        // leaves "7b".
        s.type(QStringLiteral("0a7b9"));
        QCOMPARE(s.text("TableEdit"), QStringLiteral("7b")); // no leading 0, a letter only after digits
        s.key(Qt::Key_Backspace);
        // Backspace leaves "7" and the 1 makes "71". A third digit, the 2, is refused with the
        // maximum-99 message.
        s.type(QStringLiteral("12"));
        QCOMPARE(s.text("TableEdit"), QStringLiteral("71"));
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("The maximum table number is 99!   "));
        // Esc closes the box; with no bill there is nothing to select.
        s.key(Qt::Key_Escape);
        QVERIFY(!s.panelOpen("TableBox"));
        QVERIFY(s.form->selectedBill().isEmpty());
    }

    void aTableWithLetteredBillsOnlyPointsToNewAccount() {
        KeyboardScreen s([](KeyboardScreen& k) {
            // Two named bills on table 8 get lettered table numbers, 08a and 08b, so a bare "8" is
            // ambiguous.
            CreateBill(*k.db, k.state, k.prompter, k.clock, NewBillRequest{"8", "1", "Anne"});
            CreateBill(*k.db, k.state, k.prompter, k.clock, NewBillRequest{"8", "1", "Bert"});
        });
        s.key(Qt::Key_F1);
        s.type(QStringLiteral("8"));
        s.enter();
        // Typing only 8 selects the first lettered bill and points the waiter to the new-account
        // function. Typing "8b" reaches the second bill directly.
        QCOMPARE(s.prompter.lastMessage(),
                 QStringLiteral("To add another account to a table,  \rgoto [New Accounts] --> F2"));
        QCOMPARE(s.prompter.messages.back().caption, QStringLiteral("Multiple accounts"));
        QCOMPARE(s.billText(s.form->selectedBill(), "Table"), QStringLiteral("08a"));
        s.key(Qt::Key_F1);
        s.type(QStringLiteral("8b"));
        s.enter();
        QCOMPARE(s.billText(s.form->selectedBill(), "Table"), QStringLiteral("08b"));
    }

    void speedCodeFiltersAndBackspaceRestores() {
        KeyboardScreen s([](KeyboardScreen& k) {
            k.addItem(QStringLiteral("A1"), QStringLiteral("Apple Strudel"), "5.00");
            k.addItem(QStringLiteral("A12"), QStringLiteral("Apple Crumble"), "6.00");
            k.addItem(QStringLiteral("A2"), QStringLiteral("Apricot Tart"), "6.50");
            k.addItem(QStringLiteral("BA1"), QStringLiteral("Banana Split"), "7.00");
        });
        s.openTable(QStringLiteral("4"));
        const int all = menuSize(s, false);
        QCOMPARE(s.listed("ItemList").size(), all);
        // Input is upper-cased, and the list keeps only codes that begin with the typed text. "A1"
        // matches A12 and A1, but not BA1 or A2. The expected lists run in descending code order.
        s.type(QStringLiteral("a1"));
        QCOMPARE(s.text("CodeEdit"), QStringLiteral("A1"));
        QCOMPARE(s.listed("ItemList"), QStringList({QStringLiteral("A12"), QStringLiteral("A1")}));
        // Each Backspace widens the filter again: "A" adds A2, and an empty field restores the
        // full menu.
        s.key(Qt::Key_Backspace);
        QCOMPARE(s.listed("ItemList"),
                 QStringList({QStringLiteral("A2"), QStringLiteral("A12"), QStringLiteral("A1")}));
        s.key(Qt::Key_Backspace);
        QCOMPARE(s.listed("ItemList").size(), all);
        // Ctrl+A searches names instead.
        s.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(s.text("CodeLabel"), QStringLiteral(" Menu Item"));
        s.type(QStringLiteral("APPLE"));
        QCOMPARE(s.listed("ItemList", 1),
                 QStringList({QStringLiteral("Apple Pie"), QStringLiteral("Apple Crumble"),
                              QStringLiteral("Apple Strudel")}));
    }

    void speedCodeFieldLimits() {
        KeyboardScreen s;
        s.openTable(QStringLiteral("4"));
        // The code field holds at most five characters, upper-cased, so "abcdefg" stops at
        // "ABCDE".
        s.type(QStringLiteral("abcdefg"));
        QCOMPARE(s.text("CodeEdit"), QStringLiteral("ABCDE"));
        s.key(Qt::Key_Escape);
        QCOMPARE(s.text("CodeEdit"), QString());
        // The slash is dropped, so "f/m1" becomes the code FM1, which lists a single item.
        s.type(QStringLiteral("f/m1"));
        QCOMPARE(s.text("CodeEdit"), QStringLiteral("FM1"));
        QCOMPARE(s.listed("ItemList", 1), QStringList{QStringLiteral("Fish and Chips")});
    }

    void aSetMenuItemShowsOnlyInSetMenuMode() {
        KeyboardScreen s([](KeyboardScreen& k) {
            // The item is added with a second price of 15.00. Once the settings copies are loaded,
            // set-menu prices are active, as the first check confirms.
            k.addItem(QStringLiteral("SM1"), QStringLiteral("Lunch Menu*"), "20.00", false, "15.00");
            LoadSettingsCopies(*k.db, k.state.settings);
        });
        QVERIFY(s.state.settings.setMenuPricesActive);
        s.openTable(QStringLiteral("4"));
        // In normal mode the item is neither listed nor found by its code.
        QVERIFY(!s.listed("ItemList", 1).contains(QStringLiteral("Lunch Menu*")));
        s.type(QStringLiteral("SM"));
        QVERIFY(s.listed("ItemList").isEmpty());
        s.key(Qt::Key_Escape);
        // Alt switches to set-menu mode: the item appears and the set-menu label shows.
        s.key(Qt::Key_Alt);
        QCOMPARE(s.listed("ItemList", 1), QStringList{QStringLiteral("Lunch Menu*")});
        QVERIFY(s.child<QLabel>("SetMenuLabel")->isVisible());
        // Its set-menu price is taken.
        s.enter();
        // After two Enters the price field holds the set-menu 15.00 rather than 20.00.
        s.enter();
        QCOMPARE(s.text("PriceEdit"), QStringLiteral("15.00"));
        s.key(Qt::Key_Escape);
        // A second Alt leaves set-menu mode and hides the item again.
        s.key(Qt::Key_Alt);
        QVERIFY(!s.listed("ItemList", 1).contains(QStringLiteral("Lunch Menu*")));
        // The menu groups hide it as well.
        s.key(Qt::Key_M, Qt::ControlModifier);
        QVERIFY(s.focused("MainGroupList"));
        s.enter(); // Drinks
        // Enter, Up, Left and Down walk the main group list to Food, whose group names are then
        // compared in full.
        s.key(Qt::Key_Up);
        s.key(Qt::Key_Left);
        s.key(Qt::Key_Down); // Food
        s.enter();
        QStringList groups;
        for (int i = 0; i < s.child<QListWidget>("MenuGroupList")->count(); ++i)
            groups << s.child<QListWidget>("MenuGroupList")->item(i)->text();
        QCOMPARE(groups, QStringList({QStringLiteral("Desserts"), QStringLiteral("Mains"),
                                      QStringLiteral("Sides"), QStringLiteral("Starters")}));
    }

    void menuGroupsListTheItemsOfAGroup() {
        KeyboardScreen s;
        s.openTable(QStringLiteral("4"));
        s.key(Qt::Key_M, Qt::ControlModifier);
        // Ctrl+M starts group browsing, with Drinks first in the main group list.
        auto* main = s.child<QListWidget>("MainGroupList");
        QCOMPARE(main->item(0)->text(), QStringLiteral("Drinks"));
        // Enter descends into Drinks, landing on Beers with its four items listed in column 1.
        s.enter();
        QVERIFY(s.focused("MenuGroupList"));
        QCOMPARE(s.child<QListWidget>("MenuGroupList")->currentItem()->text(), QStringLiteral("Beers"));
        QCOMPARE(s.listed("ItemList", 1),
                 QStringList({QStringLiteral("Wheat Beer"), QStringLiteral("Stout"),
                              QStringLiteral("Pale Ale"), QStringLiteral("Draught Lager")}));
        s.enter();
        QVERIFY(s.focused("ItemList"));
        s.enter();
        QVERIFY(s.focused("QtyEdit"));
        // The first Enter leaves the quantity field and the second presses OK, which books one
        // Wheat Beer.
        s.enter();
        s.enter();
        QCOMPARE(s.listed("LineList", 3), QStringList{QStringLiteral("Wheat Beer")});
        // Back in the group lists, as the search in use.
        QVERIFY(s.focused("MenuGroupList"));
        s.key(Qt::Key_Escape);
        QVERIFY(s.focused("CodeEdit"));
    }

    void quantity00ResetsTo1WithABeep() {
        KeyboardScreen s;
        s.openTable(QStringLiteral("4"));
        s.type(QStringLiteral("FM1"));
        s.enter();
        s.enter();
        QVERIFY(s.focused("QtyEdit"));
        // FM1 costs 16.50, as the price field shows.
        QCOMPARE(s.text("PriceEdit"), QStringLiteral("16.50"));
        s.prompter.beeps.clear();
        // A quantity of 00 resets to 1 with one beep and no message, and focus stays in the field.
        s.type(QStringLiteral("00"));
        s.enter();
        QCOMPARE(s.text("QtyEdit"), QStringLiteral("1"));
        QCOMPARE(s.prompter.beeps.size(), size_t(1));
        QVERIFY(s.focused("QtyEdit"));
        QVERIFY(s.prompter.messages.empty());
        // Leading zeros go; the total follows.
        s.child<QLineEdit>("QtyEdit")->selectAll();
        // The leading zeros of 003 are stripped. The total becomes 3 × 16.50 = 49.50 and OK takes
        // focus.
        s.type(QStringLiteral("003"));
        s.enter();
        QCOMPARE(s.text("QtyEdit"), QStringLiteral("3"));
        QCOMPARE(s.text("TotalValue"), QStringLiteral("49.50"));
        QVERIFY(s.focused("OkBut"));
    }

    void quantityDiscountAndFoc() {
        KeyboardScreen s;
        const QString bill = s.openTable(QStringLiteral("4"));
        s.type(QStringLiteral("FM1"));
        s.enter();
        s.enter();
        // In the quantity field, "2" sets the quantity and "d" moves focus to the discount field.
        s.type(QStringLiteral("2d")); // "D" jumps to the discount
        QVERIFY(s.focused("DiscEdit"));
        s.child<QLineEdit>("DiscEdit")->selectAll();
        // The x is refused. A 10% discount on 2 × 16.50 = 33.00 gives 29.70.
        s.type(QStringLiteral("10x"));
        QCOMPARE(s.text("DiscEdit"), QStringLiteral("10"));
        s.enter();
        QCOMPARE(s.text("TotalValue"), QStringLiteral("29.70"));
        s.enter();
        // Another item given free with "F" in the quantity.
        s.type(QStringLiteral("DB1"));
        s.enter();
        s.enter();
        // An f in the quantity field ticks free-of-charge, sets the discount field to 100 and the
        // total to 0.00.
        s.type(QStringLiteral("f"));
        QVERIFY(s.child<QCheckBox>("FocBox")->isChecked());
        QCOMPARE(s.text("DiscEdit"), QStringLiteral("100"));
        QCOMPARE(s.text("TotalValue"), QStringLiteral("0.00"));
        s.enter();
        s.enter();
        QCOMPARE(s.listed("LineList", 3),
                 QStringList({QStringLiteral("Fish and Chips"), QStringLiteral("Draught Lager")}));
        // Columns 7, 8 and 9 of the line list show N or Y for free-of-charge, the discount, and
        // the payment.
        QCOMPARE(s.listed("LineList", 7), QStringList({QStringLiteral("N"), QStringLiteral("Y")}));
        QCOMPARE(s.listed("LineList", 8), QStringList({QStringLiteral("10"), QStringLiteral("0")}));
        QCOMPARE(s.listed("LineList", 9), QStringList({QStringLiteral("29.70"), QStringLiteral("0.00")}));
        QCOMPARE(s.text("LinesTotal"), QStringLiteral("29.70"));
        // The stored payments sum to 2970 cents: the discounted line plus the free line at zero.
        QCOMPARE(s.db->queryOne(
                         QStringLiteral("SELECT sum(ItemsPayment) AS total FROM BillB WHERE BillBBillA = ?"),
                         {bill})
                     ->money(QStringLiteral("total")),
                 Money::fromCents(2970));
    }

    void bookingShowsTheLineAndReturnsToTheSearch() {
        KeyboardScreen s;
        const QString bill = s.openTable(QStringLiteral("12"), QStringLiteral("3"));
        s.book(QStringLiteral("FM1"), QStringLiteral("2"));
        // After s.book, the new line is numbered 01, quantity resets to 1 and the code field is
        // cleared, ready for the next code.
        QCOMPARE(s.listed("LineList", 3), QStringList{QStringLiteral("Fish and Chips")});
        QCOMPARE(s.child<QTreeWidget>("LineList")->currentItem()->text(0), QStringLiteral("01"));
        QCOMPARE(s.text("QtyEdit"), QStringLiteral("1"));
        QCOMPARE(s.text("CodeEdit"), QString());
        QVERIFY(s.focused("CodeEdit"));
        QVERIFY(s.child<QPushButton>("OrderSlipBut")->isVisible());
        const auto row = s.db->queryOne(QStringLiteral("SELECT * FROM BillB WHERE BillBBillA = ?"), {bill});
        QCOMPARE(row->text(QStringLiteral("Item")), QStringLiteral("Fish and Chips"));
        QCOMPARE(row->integer(QStringLiteral("Quantity")), qint64(2));
        // The stored payment is 2 × 16.50 = 33.00.
        QCOMPARE(row->money(QStringLiteral("ItemsPayment")), *Money::parse(u"33.00"));
    }

    void typingAheadWhileABookingRunsLosesNoKey() {
        KeyboardScreen s;
        s.openTable(QStringLiteral("4"));
        s.type(QStringLiteral("FM1"));
        s.enter();
        s.enter();
        s.enter();
        QVERIFY(s.focused("OkBut"));
        // While the booking writes, the next code is typed.
        bool typed = false;
        // The hook sees every SQL statement. The flag limits the typing to the first BillB insert,
        // made while the booking is running, when the input gate must be closed.
        s.db->setStatementHook([&](const QString& sql) {
            if (!typed && sql.startsWith(QLatin1String("INSERT INTO BillB"))) {
                typed = true;
                QTest::keyClicks(s.form->focusedWidget(), QStringLiteral("DB"));
                QVERIFY(s.form->inputGate().isClosed());
            }
        });
        // This Enter books the line. The keys typed during the write must then reach the code
        // field, filter the list to DB codes, and leave no key pending in the gate.
        s.enter();
        // The hook captures locals by reference, so it is cleared before they go out of scope.
        s.db->setStatementHook({});
        QVERIFY(typed);
        QCOMPARE(s.listed("LineList", 3), QStringList{QStringLiteral("Fish and Chips")});
        QCOMPARE(s.text("CodeEdit"), QStringLiteral("DB"));
        QCOMPARE(s.listed("ItemList"), QStringList({QStringLiteral("DB4"), QStringLiteral("DB3"),
                                                    QStringLiteral("DB2"), QStringLiteral("DB1")}));
        QCOMPARE(s.form->inputGate().pendingKeys(), 0);
    }

    void typingWithoutABillAsksToOpenOne() {
        KeyboardScreen s;
        // Esc dismisses the table box that opens when there is no bill.
        s.key(Qt::Key_Escape); // the table box
        QVERIFY(s.focused("CodeEdit"));
        // With no bill, the typed letter is discarded and the header asks to open an account.
        s.type(QStringLiteral("F"));
        QCOMPARE(s.text("AddToAccountHeader"), QStringLiteral("Open an Account"));
        QCOMPARE(s.text("CodeEdit"), QString());
        // Waiting 1100 ms shows that the header returns to its normal text on its own.
        QTest::qWait(1100);
        QCOMPARE(s.text("AddToAccountHeader"), QStringLiteral("Add to Account No."));
    }

    void marketPriceMustBeTyped() {
        KeyboardScreen s([](KeyboardScreen& k) {
            k.addItem(QStringLiteral("LOB"), QStringLiteral("Lobster"), "0", true);
        });
        const QString bill = s.openTable(QStringLiteral("4"));
        s.type(QStringLiteral("LOB"));
        s.enter();
        s.enter();
        // Added with its fourth argument true and a price of 0, the item sends focus to the price
        // field, labelled Market Price.
        QVERIFY(s.focused("PriceEdit"));
        QCOMPARE(s.text("PriceLabel"), QStringLiteral("Market Price"));
        // An empty price is refused with the numeric-input message and focus stays. Then 42.5 is
        // accepted and listed as 42.50.
        s.enter();
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("Invalid numeric input. Please try again!   "));
        QVERIFY(s.focused("PriceEdit"));
        s.type(QStringLiteral("42.5"));
        s.enter();
        QVERIFY(s.focused("QtyEdit"));
        s.enter();
        s.enter();
        QCOMPARE(s.listed("LineList", 4), QStringList{QStringLiteral("42.50")});
        QVERIFY(!bill.isEmpty());
    }

    void miscellaneousAsksItsDetails() {
        KeyboardScreen s;
        const QString bill = s.openTable(QStringLiteral("4"));
        s.type(QStringLiteral("MIS"));
        s.enter();
        s.enter();
        // MIS opens the miscellaneous panel, whose fields take four entries in turn.
        QVERIFY(s.panelOpen("MiscPanel"));
        s.type(QStringLiteral("12.50"));
        s.enter();
        s.type(QStringLiteral("4"));
        s.enter();
        s.type(QStringLiteral("2"));
        s.enter();
        s.type(QStringLiteral("Cake"));
        s.enter();
        // Saving with only "Cake" as the text is refused for lack of detail, and the panel stays
        // open.
        s.click("MiscSaveBut");
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("More detail please....      "));
        QVERIFY(s.panelOpen("MiscPanel"));
        s.type(QStringLiteral(" from the baker next door"));
        // The longer text is accepted. The line is booked at 2 × 12.50 = 25.00, and the entries
        // are written into the bill remark as P12.50/C4.00/Q2 followed by the text.
        s.click("MiscSaveBut");
        QVERIFY(!s.panelOpen("MiscPanel"));
        QVERIFY(s.prompter.lastMessage().startsWith(
            QStringLiteral("If the miscellaneous item contains Menu Items")));
        QCOMPARE(s.listed("LineList", 3), QStringList{QStringLiteral("Miscellaneous")});
        QCOMPARE(s.listed("LineList", 9), QStringList{QStringLiteral("25.00")});
        QVERIFY(s.billText(bill, "BillRemark")
                    .contains(QStringLiteral("P12.50/C4.00/Q2 - Cake from the baker next door")));
        // A second one is refused.
        s.type(QStringLiteral("MIS"));
        // A bill that already holds a Miscellaneous line refuses another, without opening the
        // panel.
        s.enter();
        s.enter();
        QVERIFY(!s.panelOpen("MiscPanel"));
        QVERIFY(s.prompter.lastMessage().startsWith(
            QStringLiteral("The selected account contains an item \"Miscellaneous\"")));
    }

    void newAccountWithAlias() {
        KeyboardScreen s;
        s.openTable(QStringLiteral("7"));
        // F2 opens the new-account panel with a proposed account number already shown.
        s.key(Qt::Key_F2);
        QVERIFY(s.panelOpen("NewAccountPanel"));
        QVERIFY(!s.text("NewAccountNumber").isEmpty());
        s.type(QStringLiteral("7"));
        s.enter();
        // selectAll makes the typed 2 replace the pax field's previous content.
        s.child<QLineEdit>("NewPaxEdit")->selectAll();
        s.type(QStringLiteral("2"));
        s.enter();
        // Table 7 is already taken, so Enter on an empty alias shows the separate-bill message and
        // focuses the alias field.
        s.enter(); // no alias: the table is taken
        QCOMPARE(s.text("NewAccountMessage"), BillingMessage::SeparateBillAlias().text);
        QVERIFY(s.focused("NewAliasEdit"));
        s.type(QStringLiteral("window"));
        s.enter();
        QVERIFY(!s.panelOpen("NewAccountPanel"));
        const QString bill = s.form->selectedBill();
        // The alias is stored capitalised, the new bill gets table 07b, and the bill list now
        // labels both bills on table 7 with letters.
        QCOMPARE(s.billText(bill, "CustomerName"), QStringLiteral("Window"));
        QCOMPARE(s.billText(bill, "Table"), QStringLiteral("07b"));
        QCOMPARE(s.listed("BillList"), QStringList({QStringLiteral("7a"), QStringLiteral("7b")}));
    }

    // The alias field holds 12 units: an emoji typed as the twelfth does not fit whole and is not taken.
    void anAliasStopsAtTheLimitOnAWholeCharacter() {
        KeyboardScreen s;
        s.openTable(QStringLiteral("7"));
        s.key(Qt::Key_F2);
        s.type(QStringLiteral("7"));
        s.enter();
        s.enter();
        s.enter(); // the table is taken: an alias is asked
        QVERIFY(s.focused("NewAliasEdit"));
        s.type(QStringLiteral("elevenchars"));
        // The character lies outside the Basic Multilingual Plane, so it takes two UTF-16 units.
        // Added to the 11 of "elevenchars", it would make 13, so both the key event and the direct
        // insert are refused.
        QKeyEvent emoji(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\U0001F35C"));
        QApplication::sendEvent(s.focus(), &emoji);
        s.child<QLineEdit>("NewAliasEdit")->insert(QStringLiteral("\U0001F35C"));
        QCOMPARE(s.child<QLineEdit>("NewAliasEdit")->text(), QStringLiteral("elevenchars"));
        // Placed at the front, x brings the text to exactly 12 units, and y is then refused.
        s.child<QLineEdit>("NewAliasEdit")->setCursorPosition(0);
        s.type(QStringLiteral("x")); // a plain letter still fits, then the field is full
        s.type(QStringLiteral("y"));
        QCOMPARE(s.child<QLineEdit>("NewAliasEdit")->text(), QStringLiteral("xelevenchars"));
        s.enter();
        QVERIFY(!s.panelOpen("NewAccountPanel"));
        QCOMPARE(s.billText(s.form->selectedBill(), "CustomerName"), QStringLiteral("Xelevenchars"));
    }

    void vipWithoutAccountsFlashes() {
        KeyboardScreen s;
        s.openTable(QStringLiteral("7"));
        s.key(Qt::Key_F3);
        // With no VIP account stored, F3 only flashes the button caption and opens no panel. After
        // 900 ms the caption is back.
        QCOMPARE(s.child<QPushButton>("VipAccountBut")->text(), QStringLiteral("No VIP Account"));
        QVERIFY(!s.panelOpen("VipAccountPanel"));
        QTest::qWait(900);
        QCOMPARE(s.child<QPushButton>("VipAccountBut")->text(), QStringLiteral("VIP Account"));
    }

    void vipAccountToATable() {
        KeyboardScreen s([](KeyboardScreen& k) {
            // Seeds one VIP customer with a discount of 10 and credit amounts of 10000 cents each,
            // which show as 100.00.
            k.db->exec(QStringLiteral("INSERT INTO StackedBill (Customer, DiscPerc, MaxCredit, TotalCredit, "
                                      "AvailableCredit) VALUES (?, ?, ?, ?, ?)"),
                       {QStringLiteral("SMITH"), 10, QVariant::fromValue(Money::fromCents(10000)),
                        QVariant::fromValue(Money::fromCents(10000)),
                        QVariant::fromValue(Money::fromCents(10000))});
        });
        // Esc closes the starting table box before F3 opens the VIP panel. The keys that follow
        // enter table 9 and confirm.
        s.key(Qt::Key_Escape);
        s.key(Qt::Key_F3);
        QVERIFY(s.panelOpen("VipAccountPanel"));
        s.enter();
        s.type(QStringLiteral("9"));
        s.enter();
        s.enter();
        QVERIFY(!s.panelOpen("VipAccountPanel"));
        const QString bill = s.form->selectedBill();
        QCOMPARE(s.billText(bill, "StackerBill"), QStringLiteral("SMITH"));
        QCOMPARE(s.text("VipAccountName"), QStringLiteral("SMITH"));
        // Discount and free-of-charge controls are disabled on the VIP bill.
        QCOMPARE(s.text("VipCredit"), QStringLiteral("100.00"));
        QVERIFY(!s.child<QLineEdit>("DiscEdit")->isEnabled());
        QVERIFY(!s.child<QCheckBox>("FocBox")->isEnabled());
    }

    void startupCashIsCheckedWithTheFirstBill() {
        // The 15000 cents carried forward are shown as 150.00 when the first bill is opened.
        KeyboardScreen s([](KeyboardScreen& k) { SetCashForward(*k.db, Money::fromCents(15000)); });
        s.openTable(QStringLiteral("3"));
        QVERIFY(s.panelOpen("StartupCashPanel"));
        QCOMPARE(s.text("StartupCashAmount"), QStringLiteral("150.00"));
        // Esc does not dismiss the panel; only an answer button does.
        s.key(Qt::Key_Escape); // must be answered
        QVERIFY(s.panelOpen("StartupCashPanel"));
        s.click("StartupNotAcceptBut");
        QVERIFY(!s.panelOpen("StartupCashPanel"));
        // Refusing logs an event naming the user and the amount.
        QVERIFY(s.events().contains(QStringLiteral("Startup Cash - Owner: 150.00 NOT ACCEPTED")));
        // Once per screen.
        s.openTable(QStringLiteral("4"));
        // The check runs once per screen, so a second bill opens no panel.
        QVERIFY(!s.panelOpen("StartupCashPanel"));
    }

    void userPhoto_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("shown");
        // Rows: a photo named after the user in another letter case, a no_photo fallback, and no
        // file at all.
        QTest::newRow("own photo, other case") << "Images/OWNER.jpg" << true;
        QTest::newRow("fallback") << "Images/no_photo.jpg" << true;
        QTest::newRow("neither") << "" << false;
    }
    void userPhoto() {
        QFETCH(QString, file);
        QFETCH(bool, shown);
        KeyboardScreen s([&](KeyboardScreen& k) {
            if (file.isEmpty())
                return;
            // The image is written under the screen's folder, after the Images folder is created.
            QDir(k.folder.path()).mkpath(QFileInfo(file).path());
            QImage image(160, 206, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            QVERIFY(image.save(k.folder.path() + file, "JPG"));
        });
        QCOMPARE(s.text("UserNameLabel"), QStringLiteral("Owner"));
        auto* photo = s.child<QLabel>("UserPhoto");
        QCOMPARE(photo->isVisible(), shown);
        if (shown)
            QCOMPARE(photo->pixmap().size(), QSize(80, 103));
    }

    // Each function key's button carries its caption and, beside it, the key's name; a click does what the
    // key does.
    void functionKeyButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::newRow("F1") << "TableBut"
                            << "Table"
                            << "F1";
        QTest::newRow("F2") << "NewAccountBut"
                            << "New Account"
                            << "F2";
        QTest::newRow("F3") << "VipAccountBut"
                            << "VIP Account"
                            << "F3";
        QTest::newRow("F4") << "SettleBut"
                            << "Settle Account"
                            << "F4";
        QTest::newRow("F5") << "SalesTodayBut"
                            << "Sales today"
                            << "F5";
        QTest::newRow("F6") << "BillCommentBut"
                            << "Bill comment"
                            << "F6";
        QTest::newRow("F7") << "CashDrawerBut"
                            << "Cash drawer"
                            << "F7";
        QTest::newRow("F8") << "CalculatorBut"
                            << "Calculator"
                            << "F8";
        QTest::newRow("F9") << "OrderSlipBut"
                            << "Order Slip"
                            << "F9";
        QTest::newRow("F10") << "CloseBut"
                             << "Close"
                             << "F10";
    }
    void functionKeyButtons() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, key);
        KeyboardScreen s;
        // Beside each button sits a label named after the button plus Key, which holds the
        // function key's name.
        QCOMPARE(s.child<QPushButton>(qPrintable(button))->text(), caption);
        QCOMPARE(s.text(qPrintable(button + QStringLiteral("Key"))), key);
    }

    void functionKeyButtonsActLikeTheirKeys() {
        KeyboardScreen s;
        s.openTable(QStringLiteral("4"));
        // Clicking a function button has the same effect as pressing its key.
        s.child<QPushButton>("BillCommentBut")->click();
        s.settle();
        QVERIFY(s.panelOpen("BillCommentPanel"));
        QVERIFY(s.focused("CommentEdit"));
        s.key(Qt::Key_Escape);
        QVERIFY(!s.panelOpen("BillCommentPanel"));
        s.child<QPushButton>("TableBut")->click();
        QVERIFY(s.panelOpen("TableBox"));
    }

    void sideFunctionKeys() {
        KeyboardScreen s;
        s.openTable(QStringLiteral("4"));
        // F5 asks for a user code first; no code, no figures.
        s.prompter.texts = {QString()};
        s.key(Qt::Key_F5);
        QCOMPARE(s.prompter.questions.back().text, QStringLiteral("Enter your User Code"));
        QVERIFY(s.focused("CodeEdit"));
        // F6 opens the comment; F8 the calculator, which keeps its result until closed.
        s.key(Qt::Key_F6);
        QVERIFY(s.panelOpen("BillCommentPanel"));
        s.key(Qt::Key_Escape);
        test::ModalDriver driver;
        QString shown;
        // The handler presses 12 + 3 = on the calculator, reads 15.00, then presses Off to close
        // it. After F8, focus is back in the code field.
        driver.whenOpen<TFTSCalc>([&shown](TFTSCalc* calc) {
            for (const char* k : {"1", "2", "+", "3", "="})
                calc->press(QString::fromLatin1(k));
            shown = calc->shown();
            calc->press(QStringLiteral("Off"));
        });
        s.key(Qt::Key_F8);
        QCOMPARE(driver.ran(), 1);
        QCOMPARE(shown, QStringLiteral("15.00"));
        QVERIFY(s.focused("CodeEdit"));
    }

    void cashDrawerNeedsARightfulCode() {
        KeyboardScreen s;
        s.openTable(QStringLiteral("4"));
        // 9999 answers the Open Cash Drawer question, and the attempt is logged with that code and
        // the user on duty.
        s.prompter.texts.push_back(QStringLiteral("9999"));
        s.key(Qt::Key_F7);
        QCOMPARE(s.prompter.questions.back().caption, QStringLiteral("Open Cash Drawer"));
        QVERIFY(s.events().contains(QStringLiteral(
            "Billing - Attempt by 9999 to open cash drawer during operation by Owner (1234)")));
    }

    void changeTableAliasAndPax() {
        KeyboardScreen s;
        const QString bill = s.openTable(QStringLiteral("4"));
        // Each queued text answers the prompt of the Ctrl key that follows: T sets the table, N
        // the alias and P the Sec5 field.
        s.prompter.texts.push_back(QStringLiteral("15"));
        s.key(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(s.billText(bill, "Table"), QStringLiteral("15"));
        s.prompter.texts.push_back(QStringLiteral("garden"));
        s.key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(s.billText(bill, "CustomerName"), QStringLiteral("Garden"));
        s.prompter.texts.push_back(QStringLiteral("6"));
        s.key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(s.billText(bill, "Sec5"), QStringLiteral("6"));
        // The bill list shows the alias upper-cased in column 3 and the new Sec5 value in column
        // 4.
        QCOMPARE(s.listed("BillList", 3), QStringList{QStringLiteral("GARDEN")});
        QCOMPARE(s.listed("BillList", 4), QStringList{QStringLiteral("6")});
    }

    void deletingALineAsksFirst() {
        KeyboardScreen s;
        const QString bill = s.openTable(QStringLiteral("4"));
        s.book(QStringLiteral("DB1"), QStringLiteral("2"));
        // Ctrl+Down moves into the line list, and Enter on a line shows the delete button.
        s.key(Qt::Key_Down, Qt::ControlModifier);
        QVERIFY(s.focused("LineList"));
        s.enter();
        QVERIFY(s.child<QPushButton>("DeleteLineBut")->isVisible());
        // The queued Yes answers the deletion question that d raises, and the line goes from both
        // the list and the database.
        s.prompter.answers.push_back(Prompter::Answer::Yes);
        s.type(QStringLiteral("d"));
        QCOMPARE(s.prompter.questions.back().text,
                 QStringLiteral("Deletion cannot be undone!  \r\rDelete this item?"));
        QVERIFY(s.listed("LineList").isEmpty());
        QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM BillB WHERE BillBBillA = ?"), {bill}).toInt(),
                 0);
        // An account left with no lines offers CloseAccountBut.
        QVERIFY(s.child<QPushButton>("CloseAccountBut")->isVisible());
        // The empty account is closed after its question; no bill left, the table box opens.
        s.prompter.answers.push_back(Prompter::Answer::Yes);
        s.click("CloseAccountBut");
        QVERIFY(s.prompter.questions.back().text.startsWith(QStringLiteral("Close an empty account only")));
        // Closing sets the bill's Void column, its name passed through SqlName, and keeps the row.
        // With no bill left, the table box opens.
        QVERIFY(s.value(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?")
                            .arg(SqlName(QStringLiteral("Void"))),
                        {bill})
                    .toBool());
        QVERIFY(s.listed("BillList").isEmpty());
        QVERIFY(s.panelOpen("TableBox"));
    }

    void orderSlipPrintsTheBookedItems() {
        KeyboardScreen s;
        s.openTable(QStringLiteral("4"));
        // The order-slip button is shown only while unsent slip rows exist.
        QVERIFY(!s.child<QPushButton>("OrderSlipBut")->isVisible());
        s.book(QStringLiteral("FM1"), QStringLiteral("2"));
        s.book(QStringLiteral("DB1"));
        QVERIFY(s.child<QPushButton>("OrderSlipBut")->isVisible());
        // Two FM1 and one DB1 leave three BarSlip rows. F9 prints one slip and empties the table.
        QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM BarSlip")).toInt(), 3);
        s.key(Qt::Key_F9);
        QCOMPARE(s.prints.titles.size(), 1);
        QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM BarSlip")).toInt(), 0);
        QVERIFY(!s.child<QPushButton>("OrderSlipBut")->isVisible());
        QVERIFY(s.focused("CodeEdit"));
        // Selecting another bill drops unsent lines.
        s.book(QStringLiteral("DB1"));
        // Opening another table discards the unsent row of the bill being left.
        s.openTable(QStringLiteral("5"));
        QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM BarSlip")).toInt(), 0);
        QVERIFY(!s.child<QPushButton>("OrderSlipBut")->isVisible());
    }

    // A slip the printer refused is kept when the waiter moves on and offered again, table by table;
    // F9 sends only the rows of the bill on view.
    void aSlipThatFailedIsKeptAndOfferedAgain() {
        KeyboardScreen s;
        s.openTable(QStringLiteral("4"));
        s.book(QStringLiteral("DB1"), QStringLiteral("2"));
        // While the printer refuses, F9 reports the failure and keeps both the rows and the
        // button.
        s.prints.refusing = true;
        s.key(Qt::Key_F9);
        QVERIFY(s.prompter.lastMessage().contains(QStringLiteral("out of paper")));
        QVERIFY(s.child<QPushButton>("OrderSlipBut")->isVisible());
        s.prints.refusing = false;
        const QString notPrinted = BillingMessage::OrderSlipNotPrinted(QStringLiteral("4")).text;
        // Moving to table 5 asks whether to print table 4's pending slip, and No keeps its row.
        s.prompter.answers = {Prompter::Answer::No};
        s.openTable(QStringLiteral("5"));
        QCOMPARE(s.prompter.questions.back().text, notPrinted);
        QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM BarSlip WHERE TableNum = '04'")).toInt(), 1);
        s.book(QStringLiteral("DB1"));
        // F9 on table 5 prints only table 5's row, and table 4's row stays.
        s.key(Qt::Key_F9);
        QCOMPARE(s.prints.titles.size(), 1);
        QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM BarSlip WHERE TableNum = '05'")).toInt(), 0);
        QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM BarSlip WHERE TableNum = '04'")).toInt(), 1);
        // Moving to table 6 asks again. Yes prints table 4's slip, the second print, and empties
        // BarSlip.
        s.prompter.answers = {Prompter::Answer::Yes};
        s.openTable(QStringLiteral("6"));
        QCOMPARE(s.prompter.questions.back().text, notPrinted);
        QCOMPARE(s.prints.titles.size(), 2);
        QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM BarSlip")).toInt(), 0);
        s.openTable(QStringLiteral("7")); // nothing left to offer
        // The Yes was consumed at table 6, and nothing further is pending for table 7.
        QVERIFY(s.prompter.answers.empty());
    }

    void userIdModeAsksWhoIsWorking() {
        ModalDriver driver;
        KeyboardScreen s([&](KeyboardScreen& k) {
            // In user ID mode the screen asks for a user code as it opens. The handler checks that
            // no exit button is offered, enters 2345, and the screen then runs as Tom.
            SetUserIdMode(*k.db, true, 60000);
            LoadSettingsCopies(*k.db, k.state.settings);
            driver.whenOpen<TFuserID>([](TFuserID* prompt) {
                QVERIFY(!prompt->exitButton()->isVisible());
                prompt->idField()->setText(QStringLiteral("2345"));
                prompt->toBilling();
            });
        });
        QCOMPARE(driver.ran(), 1);
        QCOMPARE(s.state.currentUserName, QStringLiteral("Tom"));
        QCOMPARE(s.text("UserNameLabel"), QStringLiteral("Tom"));
        QVERIFY(s.child<QPushButton>("LockScreenBut")->isVisible());
        // Bills opened now carry the signed-in user as waiter.
        const QString bill = s.openTable(QStringLiteral("4"));
        QCOMPARE(s.billText(bill, "Waiter"), QStringLiteral("Tom"));

        // F10 hands over to the next user...
        driver.whenOpen<TFuserID>([](TFuserID* prompt) {
            QVERIFY(prompt->exitButton()->isVisible());
            prompt->idField()->setText(QStringLiteral("3456"));
            prompt->toBilling();
        });
        // In this mode F10 opens the same prompt, now with an exit button. Code 3456 hands the
        // screen to Anna, and the form stays visible.
        s.key(Qt::Key_F10);
        QCOMPARE(driver.ran(), 2);
        QVERIFY(s.form->isVisible());
        QCOMPARE(s.text("UserNameLabel"), QStringLiteral("Anna"));
        // ... or closes billing.
        driver.whenOpen<TFuserID>([](TFuserID* prompt) {
            prompt->idField()->setText(QStringLiteral("3456"));
            prompt->exitBilling();
        });
        // Choosing exit instead hides the form.
        s.key(Qt::Key_F10);
        QCOMPARE(driver.ran(), 3);
        QVERIFY(!s.form->isVisible());
    }

    void aBlockedAccountTakesNoItemsButCanBeSettled() {
        KeyboardScreen s([](KeyboardScreen& k) {
            // A VIP bill on table 9 is allocated and one Fish and Chips booked while the account
            // is unblocked; only afterwards is the account blocked.
            k.db->exec(QStringLiteral("INSERT INTO StackedBill (Customer, DiscPerc, MaxCredit, TotalCredit, "
                                      "AvailableCredit, Blocked) VALUES (?, ?, ?, ?, ?, ?)"),
                       {QStringLiteral("SMITH"), 0, QVariant::fromValue(Money::fromCents(1000)),
                        QVariant::fromValue(Money::fromCents(1000)),
                        QVariant::fromValue(Money::fromCents(1000)), false});
            const QString bill = AllocateCustomerBill(*k.db, k.prompter, k.clock, QStringLiteral("SMITH"),
                                                      QStringLiteral("9"), QString())
                                     .billNumber;
            BookItemRequest request;
            request.billNumber = bill;
            request.item = QStringLiteral("Fish and Chips");
            request.quantity = QStringLiteral("1");
            request.price = Money::fromCents(1650);
            QCOMPARE(BookItem(*k.db, k.state, k.prompter, k.clock, request).outcome, BillingOutcome::Done);
            k.db->exec(QStringLiteral("UPDATE StackedBill SET Blocked = ?"), {true});
        });
        // A blocked account hides the item list, shows the note and the print button, and drops
        // typed codes.
        QCOMPARE(s.text("AddToAccountHeader"), QStringLiteral("Blocked VIP Account"));
        QVERIFY(!s.child<QTreeWidget>("ItemList")->isVisible());
        QVERIFY(s.child<QLabel>("BlockedNote")->isVisible());
        QVERIFY(s.child<QPushButton>("PrintVipBillBut")->isVisible());
        s.type(QStringLiteral("FM1"));
        QCOMPARE(s.text("CodeEdit"), QString());
        s.prompter.beeps.clear();
        // F2 only beeps and opens no panel.
        s.key(Qt::Key_F2);
        QCOMPARE(s.prompter.beeps.size(), size_t(1));
        QVERIFY(!s.panelOpen("NewAccountPanel"));
        s.click("PrintVipBillBut");
        QCOMPARE(s.prints.titles.size(), 1);
        // F4 still opens settling, with free-of-charge disabled for the bill.
        s.key(Qt::Key_F4);
        QVERIFY(s.panelOpen("FirstPrintPanel"));
        QCOMPARE(s.text("FirstPrintNote"), QStringLiteral("VIP Account SMITH"));
        QVERIFY(!s.child<QCheckBox>("BillFocBox")->isEnabled());
    }

    void totalAccountShowsEarlierDays() {
        KeyboardScreen s([](KeyboardScreen& k) {
            const QString bill =
                CreateQuickBill(*k.db, k.state, k.prompter, k.clock, QStringLiteral("6"), QString())
                    .billNumber;
            // Writes a 580-cent Stout line dated one day back directly into BillB.
            k.db->exec(QStringLiteral(
                           "INSERT INTO BillB (BillBBillA, BillNoItem, %1, Quantity, SalesPrice, SumItem, "
                           "ItemDiscPerc, ItemsPayment, ItemCost, OrderDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?)")
                           .arg(SqlName(QStringLiteral("Item"))),
                       {bill, QStringLiteral("01"), QStringLiteral("Stout"), 1,
                        QVariant::fromValue(Money::fromCents(580)),
                        QVariant::fromValue(Money::fromCents(580)), 0,
                        QVariant::fromValue(Money::fromCents(580)), QVariant::fromValue(Money()),
                        k.clock.now().addDays(-1)});
        });
        // Today's view shows no lines and no total, yet offers TotalAccountBut and no
        // CloseAccountBut, because the account is not empty.
        QVERIFY(s.listed("LineList").isEmpty());
        QVERIFY(s.text("LinesTotal").isEmpty());
        auto* total = s.child<QPushButton>("TotalAccountBut");
        QVERIFY(total->isVisible());
        QVERIFY(!s.child<QPushButton>("CloseAccountBut")->isVisible());
        // Total Account shows lines from all days: Stout at 5.80. The button's caption switches to
        // Today.
        s.click("TotalAccountBut");
        QCOMPARE(s.listed("LineList", 3), QStringList{QStringLiteral("Stout")});
        QCOMPARE(s.text("LinesHeader"), QStringLiteral("Total Account"));
        QCOMPARE(total->text(), QStringLiteral("Today"));
        QCOMPARE(s.text("LinesTotal"), QStringLiteral("5.80"));
        // A line of an earlier day cannot be deleted.
        s.key(Qt::Key_Down, Qt::ControlModifier);
        // Deleting a line from an earlier day is refused.
        s.type(QStringLiteral("d"));
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("You can change only today's orders!     \n"));
        // A second click returns to today's empty view.
        s.click("TotalAccountBut");
        QVERIFY(s.listed("LineList").isEmpty());
    }

    void incentiveFiguresOfTheUser() {
        ModalDriver driver;
        KeyboardScreen s([&](KeyboardScreen& k) {
            SetUserIdMode(*k.db, true, 60000);
            // Sets an incentive of 100 cents on Fish and Chips.
            k.db->exec(QStringLiteral("UPDATE Items SET Incentive = ? WHERE Desc1 = 'Fish and Chips'"),
                       {QVariant::fromValue(Money::fromCents(100))});
            LoadSettingsCopies(*k.db, k.state.settings);
            driver.whenOpen<TFuserID>([](TFuserID* prompt) {
                prompt->idField()->setText(QStringLiteral("2345"));
                prompt->toBilling();
            });
        });
        QVERIFY(s.child<QPushButton>("IncentiveBut")->isVisible());
        s.openTable(QStringLiteral("4"));
        s.book(QStringLiteral("FM1"), QStringLiteral("2"));
        s.click("IncentiveBut");
        QLabel* figures = s.child<QLabel>("IncentiveFigures");
        QVERIFY(figures->isVisible());
        QVERIFY(figures->text().contains(QStringLiteral("Tom")));
        // Two FM1 give Tom sales of 2 × 16.50 = 33.00 and an incentive of 2 × 1.00 = 2.00.
        QVERIFY(
            figures->text().contains(QStringLiteral("<td align=right>33.00</td><td align=right>2.00</td>")));
        QCOMPARE(s.child<QPushButton>("IncentiveBut")->text(), QStringLiteral("Close"));
        // The button toggles the figures and its own caption between Close and Incentive.
        s.click("IncentiveBut");
        QVERIFY(!figures->isVisible());
        QCOMPARE(s.child<QPushButton>("IncentiveBut")->text(), QStringLiteral("Incentive"));
        // Another function closes the figures first.
        s.click("IncentiveBut");
        // F1 hides open figures before doing its own work.
        s.key(Qt::Key_F1);
        QVERIFY(!figures->isVisible());
    }

    void closingLeavesTheScreen() {
        KeyboardScreen s;
        s.openTable(QStringLiteral("4"));
        QVERIFY(s.form->isVisible());
        // Outside user ID mode, F10 simply hides the form.
        s.key(Qt::Key_F10);
        QVERIFY(!s.form->isVisible());
    }
};

QTEST_MAIN(TestTF02)
#include "test_tf02.moc"
