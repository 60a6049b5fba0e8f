/*
 * Runs one business through ordered stages on a single temporary data folder: set-up through the
 * owner's screens, keyboard and touch billing, a void, the day's figures, the closing, the next
 * morning, an imported earlier year, the month change and the reports. QtTest runs the private
 * slots in declaration order, and later stages depend on bills, stock and running totals left by
 * earlier ones. The totals are the test's own arithmetic (ExpectedBill, line, roundHalfEven), and
 * the screens and reports are compared against them. The stages share the Database handle, the
 * ProgramState, a scripted prompter, a fixed clock that each stage moves forward, and a recording
 * print sink. TouchDriver and the free helpers press widgets by name and answer dialogs through
 * DialogScript.
 */
#include "../print/RecordingPrintSink.h"
#include "../screens/billing_keyboard/KeyboardScreen.h"
#include "../screens/billing_touch/TouchScreen.h"
#include "EveningSetup.h"

#include "TradingYearGenerator.h"
#include "billing/CustomerAccounts.h"
#include "data/NewDataFolder.h"
#include "data/RegistryValues.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "data/WorkstationIni.h"
#include "inventory/InventoryStore.h"
#include "maintenance/ArchiveSplit.h"
#include "screens/access/TStartCash.h"
#include "screens/billing_keyboard/TF02A.h"
#include "screens/billing_touch/TFCreditCard.h"
#include "screens/billing_touch/TouchFirstPrintPanel.h"
#include "screens/billing_touch/TouchMenuPanel.h"
#include "screens/billing_touch/TouchMergePanel.h"
#include "screens/billing_touch/TouchOrderFlow.h"
#include "screens/billing_touch/TouchPaymentFlow.h"
#include "screens/inventory/StockItemList.h"
#include "screens/inventory/TDailyInv.h"
#include "screens/inventory/TF18.h"
#include "screens/inventory/TF20.h"
#include "screens/main/ScreenOpeners.h"
#include "screens/main/TFMain.h"
#include "screens/maintenance/TF01.h"
#include "screens/maintenance/TF30.h"
#include "screens/maintenance/TF40.h"
#include "screens/reports/TR01.h"
#include "screens/reports/TR06.h"
#include "screens/reports/TR09.h"
#include "support/AccessRows.h"
#include "support/ModalDriver.h"
#include "support/PrivateHome.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QTest>

using namespace vantorel;
using namespace vantorel::test;
using Answer = Prompter::Answer;

namespace {

// Amounts in cents, computed here from what was ordered: the test's own arithmetic, not the program's.
// Money rounds to the cent with ties to even.
using Cents = qint64;
// Rounds numerator / denominator to the nearest integer, with ties going to the even quotient:
// 250/100 gives q 2, r 50, a tie with an even q, so 2; 350/100 gives q 3, which is odd, so 4.
// Every caller passes a non-negative numerator and a denominator of 100.
Cents roundHalfEven(qint64 numerator, qint64 denominator) {
    qint64 q = numerator / denominator;
    const qint64 r = numerator % denominator;
    if (2 * r > denominator || (2 * r == denominator && q % 2 != 0))
        ++q;
    return q;
}
// Example: 7 % of 3550 is 24850 / 100, a tie at 248.5, so the result is the even 248.
Cents percentOf(Cents base, int percent) {
    return roundHalfEven(base * percent, 100);
}
// Turns the test's cents into the program's Money, so they can be compared with its display and
// plain strings.
Money cents(Cents c) {
    return Money::fromCents(c);
}

// One bill as the guests see it: the lines, the bill discount, tax 7 % and service charge 10 % on what is
// left. The tax and the charge are stored rounded; the keyboard's amount due rounds their exact sum once,
// the touch screen's adds the rounded figures.
struct ExpectedBill {
    // Sum of the line amounts after any item discounts, in cents.
    Cents lines = 0;
    // Whole percent taken off the whole bill before tax and service charge.
    int billDiscount = 0;
    // Selects the touch screen's rounding in final(); false means the keyboard's rounding.
    bool touch = false;
    Cents discount() const { return percentOf(lines, billDiscount); }
    Cents base() const { return lines - discount(); }
    Cents tax() const { return percentOf(base(), 7); }
    Cents charge() const { return percentOf(base(), 10); }
    // The two screens can differ by a cent: for base 3550 the touch screen gives 3550 + 248 + 355
    // = 4153, while the keyboard gives 415350 / 100, a tie at 4153.5 with an odd quotient, so
    // 4154.
    Cents final() const { return touch ? base() + tax() + charge() : roundHalfEven(base() * 117, 100); }
};
// One order line: quantity times price, less its rounded discount. One Burger at 10 % is 1400 -
// 140 = 1260.
Cents line(int quantity, Cents price, int discount = 0) {
    const Cents gross = quantity * price;
    return gross - percentOf(gross, discount);
}

// List prices in cents, the same as the prices the set-up enters; the set menu's 32.50 is written
// as 3250 where it is used.
constexpr Cents Steak = 2450, Burger = 1400, Soup = 650, Lager = 500, Cola = 300, Wine = 750;

// Touches the row of a list by its caption.
void touchRow(QListWidget* list, const QString& caption) {
    // Matches the caption without regard to case, clicks the centre of the row's visible
    // rectangle, and processes events so the screen reacts before the next step.
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().compare(caption, Qt::CaseInsensitive) == 0) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(i)).center());
            QApplication::processEvents();
            return;
        }
    }
    // QFAIL records the failure with the list's objectName, so the message shows which list lacked
    // the row.
    QFAIL(qPrintable(QStringLiteral("no row %1 in %2").arg(caption, list->objectName())));
}
// Tree variant: compares one column exactly, with case, over top-level items only.
void touchRow(QTreeWidget* list, int column, const QString& caption) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(column) == caption) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->topLevelItem(i)).center());
            QApplication::processEvents();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row %1 in %2").arg(caption, list->objectName())));
}
// Splits text into one key per character for the on-screen pad: "12" becomes "1", "2".
QStringList digitKeys(const QString& text) {
    QStringList keys;
    for (QChar c : text)
        keys << QString(c);
    return keys;
}

// Drives the touch billing screen with the pointer; dialogs are answered from a script.
struct TouchDriver {
    // Refers to a screen the stage owns; the driver must not outlive it.
    TFBillingB& form;
    // Several rounds, so events posted while earlier ones are handled also run before the next
    // check.
    void settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // A missing button ends the whole test run through qFatal, not only the current stage.
    void click(const QString& name) {
        TouchButton* b = form.button(name);
        if (!b)
            qFatal("no button %s", qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    // Passes only if every queued step was consumed and none reported an error; the message lists
    // the errors and the titles of the dialogs that were asked.
    static void check(const DialogScript& script) {
        QVERIFY2(script.finished() && script.errors.isEmpty(),
                 qPrintable(script.errors.join(QLatin1Char('\n')) + QStringLiteral(" / asked: ") +
                            script.titles.join(QLatin1String(", "))));
    }
    // A new bill at the table; `more` answers what an occupied table asks.
    QString open(const QString& table, const QString& pax,
                 const std::function<void(DialogScript&)>& more = {}) {
        // Steps are queued in the order the dialogs come: the table number on the pad, then any
        // answers `more` adds for an occupied table, then the number of guests.
        DialogScript script;
        script.pad(digitKeys(table) << QStringLiteral("OK"));
        if (more)
            more(script);
        script.pad(digitKeys(pax) << QStringLiteral("OK"));
        // NewAccount is pressed from the start panel, so any other panel is left with Done first.
        if (form.panel() != TFBillingB::Panel::Start)
            click(QStringLiteral("Done"));
        click(QStringLiteral("NewAccount"));
        check(script);
        return form.selectedBill();
    }
    // Menu lists: main group, group, item; the quantity on the pad; "More Items" or "Last Item".
    void order(const QString& mainGroup, const QString& group, const QString& item, int quantity, bool last) {
        // Quantity keys are the digits of the number as buttons Qty0 to Qty9: 4 presses Qty4, and
        // 12 would press Qty1 then Qty2.
        TouchMenuPanel* menu = form.orders()->menuPanel();
        touchRow(menu->mainGroupList(), mainGroup);
        touchRow(menu->groupList(), group);
        touchRow(menu->itemList(), item);
        settle();
        for (QChar k : QString::number(quantity))
            click(QStringLiteral("Qty") + k);
        click(last ? QStringLiteral("LastItem") : QStringLiteral("MoreItems"));
    }
    void select(const QString& bill) {
        // Open bills are listed from the start panel by PendingAccounts; the bill number sits in
        // column 1 of that list.
        if (form.panel() == TFBillingB::Panel::Start)
            click(QStringLiteral("PendingAccounts"));
        touchRow(form.openBillList(), 1, bill);
        settle();
        QCOMPARE(form.selectedBill(), bill);
    }
    // Returns the amount due as FinalValue shows it before the first bill is printed, so callers
    // compare it with ExpectedBill::final().
    QString firstPrint(const QString& bill) {
        select(bill);
        click(QStringLiteral("SettleAccount"));
        const QString due = form.payment()->firstPrintPanel()->value(QStringLiteral("FinalValue"));
        click(QStringLiteral("PrintFirstBillBut"));
        return due;
    }
    void payCash(const QString& bill, const QString& received) {
        // Queued answers: the amount received on the pad, OK to the next question, then No Print
        // for the receipt.
        DialogScript script;
        script.pad(digitKeys(received) << QStringLiteral("OK"))
            .choice(QStringLiteral("OK"))
            .choice(QStringLiteral("No Print"));
        select(bill);
        click(QStringLiteral("SettleAccount"));
        click(QStringLiteral("CashBut"));
        check(script);
    }
    void payCard(const QString& bill, const QString& company) {
        DialogScript script;
        // The card dialog is driven by its company button and OK; the cast assumes the script
        // hands this step the TFCreditCard dialog.
        script.custom(QStringLiteral("card chooser"), [company](QWidget* w) {
            auto* c = static_cast<TFCreditCard*>(w);
            QTest::mouseClick(c->button(company), Qt::LeftButton);
            QTest::mouseClick(c->button(QStringLiteral("OK")), Qt::LeftButton);
        });
        script.choice(QStringLiteral("No Print"));
        select(bill);
        click(QStringLiteral("SettleAccount"));
        click(QStringLiteral("CardBut"));
        check(script);
    }
};

} // namespace

// One business from a fresh data folder through an evening, its closing, the next morning and a month
// change. The stages run in order on the same folder; each checks what a manager would check.
class TestEvening : public QObject {
    Q_OBJECT
    test::PrivateHome home; // before anything reads the computer's stored values

    // Owns the temporary data folder; db is reset before stages in which the main screen must hold
    // the file alone, and reopened after them.
    std::unique_ptr<TempDataFolder> folder;
    std::unique_ptr<Database> db;
    ProgramState state;
    // Answers questions in queue order; each stage checks that the queue is empty at its end, so
    // an answer that was never asked for shows up.
    ScriptedPrompter prompter;
    // Starts on the evening's date at 16:00; each stage sets its own time, which the bills and the
    // report windows rely on.
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(16, 0))};
    // Records every print job; printersUsed reads the printers of the jobs from a given index on.
    RecordingPrintSink sink;
    // Filled by ownerOpensTheBusiness; the keyboard stage books items by these generated codes.
    EveningMenu menu;

    // What the evening settled, by payment.
    Cents cashSales = 0, cardSales = 0;
    // 100.00 entered at the start-up cash pad, in cents.
    Cents startupCash = 0;
    // Running totals, adjusted by voidABill, compared by the reports stage with TR06.
    Cents taxTotal = 0, chargeTotal = 0; // of the settled bills
    // Taken just before the month change, in yearTotals' format, so the archive check can compare
    // each year whole.
    QString earlierYear, thisYear;       // "n bills, n lines, total" before the split
    QString voidedBill;                  // settled, then made void
    // Kept so voidABill can take exactly this bill's amounts back out of the running totals.
    Cents voidedAmount = 0, voidedTax = 0, voidedCharge = 0;
    // Sum of the club's bookings at 117 %, each booking rounded on its own.
    Cents accountCharge = 0; // the customer account's consumption
    // Lager units booked all evening; each takes 500 ml from the keg in the closing and
    // stock-value checks.
    int lagersSold = 0;

    QVariant value(const QString& sql, const QVariantList& params = {}) { return db->scalar(sql, params); }
    // Reads the first column of the first row as Money; no row gives a default Money.
    Money money(const QString& sql, const QVariantList& params = {}) {
        const auto row = db->queryOne(sql, params);
        return row ? row->money(row->columnNames().value(0)) : Money();
    }
    // The column name goes through SqlName and the bill number is bound as a parameter.
    Money billMoney(const QString& bill, const char* column) {
        return money(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?")
                         .arg(SqlName(QString::fromLatin1(column))),
                     {bill});
    }
    QString billText(const QString& bill, const char* column) {
        return value(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?")
                         .arg(SqlName(QString::fromLatin1(column))),
                     {bill})
            .toString();
    }
    // Assumes the ingredient exists, as the set-up creates it.
    Money kegStock() { return InventoryStore(*db).ingredient(QStringLiteral("Lager Keg"))->stock; }
    // The main screen as the program starts it, with the real closing and month screens; billing and the
    // utilities are opened by the stages themselves.
    std::unique_ptr<TFMain> startMain() {
        // Billing and utilities openers are replaced with no-ops, so checking in does not open
        // them; each stage builds those screens itself.
        auto main = std::make_unique<TFMain>(state, clock, prompter, MainScreenOptions{});
        MainScreenOpeners openers = ProgramOpeners();
        openers.billing = [](TFMain&) {};
        openers.utilities = [](TFMain&) {};
        main->setOpeners(openers);
        main->setScreenGeometry(QRect(0, 0, 800, 600));
        if (!main->start())
            qFatal("the main screen did not start");
        return main;
    }
    // The touch billing screen as billing opens it, on the settings as stored now.
    std::unique_ptr<TFBillingB> openTouchScreen() {
        // Reloads the settings copies, so a setting stored just before, such as SetTouchScreen, is
        // in effect for the new screen.
        LoadSettingsCopies(*db, state.settings);
        TFVIPaccount::resetWindow();
        auto form = std::make_unique<TFBillingB>(*db, state, prompter, clock);
        form->setPrintSink(sink);
        form->setScreenGeometry(QRect(0, 0, 800, 600));
        form->showOnScreen();
        return form;
    }
    // Name goes into Edit1 and ID into Edit2; Return in the ID field submits the check-in.
    static void checkIn(TFMain& main, const QString& name, const QString& id) {
        auto* nameEdit = main.control<QLineEdit>(QStringLiteral("Edit1"));
        auto* idEdit = main.control<QLineEdit>(QStringLiteral("Edit2"));
        QTest::keyClicks(nameEdit, name);
        QTest::keyClicks(idEdit, id);
        QTest::keyClick(idEdit, Qt::Key_Return);
    }
    // The bills of a year (by the number's prefix), their lines and what was paid.
    static QString yearTotals(Database& d, const char* year) {
        // The prefix is the two-digit year followed by the LIKE wildcard: "25%" matches bill
        // numbers starting with 25, and the lines are matched through BillBBillA.
        const QString prefix = QString::fromLatin1(year) + QLatin1Char('%');
        const auto r = d.queryOne(
            QStringLiteral("SELECT count(*) AS n, sum(NetPayment) AS s FROM BillA WHERE BillABillA LIKE ?"),
            {prefix});
        const auto lines =
            d.scalar(QStringLiteral("SELECT count(*) FROM BillB WHERE BillBBillA LIKE ?"), {prefix});
        return QStringLiteral("%1 bills, %2 lines, %3")
            .arg(r->value(QStringLiteral("n")).toLongLong())
            .arg(lines.toLongLong())
            .arg(r->money(QStringLiteral("s")).toPlainString());
    }

    // Every bill of the earlier year is in the archive, whole; this year's are all live.
    void checkTheArchive() {
        // Exactly one archive file must exist; the 2025 totals must match the snapshot taken
        // before the split, and neither year may appear in both files.
        const QStringList archives = ListArchiveFiles(state.dataFolder);
        QCOMPARE(archives.size(), 1);
        auto archive =
            Database::open(ConnectionString::file(ArchiveFolder(state.dataFolder) + archives.first()));
        QCOMPARE(yearTotals(*archive, "25"), earlierYear);
        QCOMPARE(yearTotals(*db, "25"), QStringLiteral("0 bills, 0 lines, 0.00"));
        QCOMPARE(yearTotals(*archive, "26"), QStringLiteral("0 bills, 0 lines, 0.00"));
        QCOMPARE(yearTotals(*db, "26"), thisYear);
    }

    // Lists, in print order, the printer names of the jobs recorded from index `from` on.
    QStringList printersUsed(size_t from) {
        QStringList names;
        for (size_t i = from; i < sink.jobs.size(); ++i)
            names << sink.jobs[i].printer;
        return names;
    }

private Q_SLOTS:
    // Runs once before the stages; the three names offered by the sink are the ones the set-up
    // picks, and Receipts is the default.
    void initTestCase() {
        folder = std::make_unique<TempDataFolder>();
        db = folder->open();
        state.dataFolder = folder->path();
        sink.printers = {QStringLiteral("Receipts"), QStringLiteral("Kitchen"), QStringLiteral("Bar")};
        sink.defaultName = QStringLiteral("Receipts");
    }

    // The owner checks in on the new data folder, leaves the start-up cash and sets up the business.
    void ownerOpensTheBusiness() {
        // The ID typed is 1234 and the name is typed in lower case; the state must then hold
        // "Owner".
        const auto main = startMain();
        checkIn(*main, QStringLiteral("owner"), QStringLiteral("1234"));
        QCOMPARE(state.currentUserName, QStringLiteral("Owner"));

        ModalDriver driver;
        // When the start-up cash pad opens, 1, 0, 0 and Done enter 100; the queued Yes answers the
        // confirmation that cashInputClick asks.
        driver.whenOpen<TStartCash>([](TStartCash* pad) {
            for (const char* k : {"1", "0", "0"})
                pad->key(QString::fromLatin1(k))->click();
            pad->key(QStringLiteral("Done"))->click();
        });
        prompter.answers = {Answer::Yes};
        main->cashInputClick();
        // The pad must have opened exactly once.
        QCOMPARE(driver.ran(), 1);
        startupCash = 10000;
        QCOMPARE(ReadUtility(*db).cashForward, cents(startupCash));

        // The set-up requires an empty prompter queue, so the Yes above must already have been
        // consumed.
        menu = SetUpBusinessThroughScreens(*db, state, prompter, clock, sink);
        QVERIFY(menu.complete);
        QVERIFY2(prompter.answers.empty(), "a scripted answer was not asked for");
    }

    // Keyboard billing: three tables, order slips, an item discount, a bill discount, cash and card.
    void keyboardBills() {
        // 19:00 on the evening's date, inside the business day that the reports stage queries
        // (06:00 to 06:00).
        clock.set(QDateTime(QDate(2026, 3, 14), QTime(19, 0)));
        TF02 form(*db, state, prompter, clock);
        form.setPrintSink(sink);
        form.setScreenGeometry(QRect(0, 0, 800, 600));
        form.showOnScreen();
        KeyboardDriver k{&form};
        k.settle();

        // Table 1: two steaks and three lagers; the start-up cash is confirmed with the first bill.
        const QString t1 = k.openTable(QStringLiteral("1"), QStringLiteral("2"));
        // The first bill of the day shows the start-up cash for confirmation before anything can
        // be booked.
        QVERIFY(k.panelOpen("StartupCashPanel"));
        QCOMPARE(k.text("StartupCashAmount"), QStringLiteral("100.00"));
        k.click("StartupAcceptBut");
        k.book(menu.steakCode, QStringLiteral("2"));
        k.book(menu.lagerCode, QStringLiteral("3"));
        // Job index before F9, so only the order slips are checked.
        const size_t beforeSlip = sink.jobs.size();
        k.key(Qt::Key_F9);
        QVERIFY(k.panelOpen("LinePrinterPanel"));
        // The kitchen list holds Steak twice in column 1, while the bar list holds a single Lager
        // row with quantity 3 in column 0.
        QCOMPARE(k.listed("KitchenList", 1), QStringList(2, QStringLiteral("Steak")));
        QCOMPARE(k.listed("BarList", 1), QStringList{QStringLiteral("Lager")});
        QCOMPARE(k.listed("BarList", 0), QStringList{QStringLiteral("3")});
        k.click("SlipSendBut");
        // Sending prints the kitchen slip first, then the bar slip.
        QCOMPARE(printersUsed(beforeSlip), (QStringList{QStringLiteral("Kitchen"), QStringLiteral("Bar")}));
        // 2 x 2450 + 3 x 500 = 6400; due 748800 / 100 = 7488 (74.88), tax 448, charge 640, change
        // from 100.00 is 25.12.
        ExpectedBill b1{line(2, Steak) + line(3, Lager)};
        // The first F4 opens settlement with the amount due; after the first bill is printed, the
        // second F4 goes to payment.
        k.key(Qt::Key_F4);
        QCOMPARE(k.text("FinalValue"), cents(b1.final()).toDisplayString());
        k.click("PrintFirstBillBut");
        k.key(Qt::Key_F4);
        k.type(QStringLiteral("100"));
        k.enter();
        QCOMPARE(k.text("ChangeEdit"), cents(10000 - b1.final()).toDisplayString());
        k.enter();
        QCOMPARE(billText(t1, "PayMode"), QStringLiteral("Cash"));
        k.type(QStringLiteral("n"));
        cashSales += b1.final();
        taxTotal += b1.tax();
        chargeTotal += b1.charge();

        // Table 2: a burger at 10 % off and two colas, paid by card.
        const QString t2 = k.openTable(QStringLiteral("2"));
        // The burger is taken with two Enters; then "1d" is typed and DiscEdit, selected whole so
        // 10 replaces its text, takes the line's 10 %.
        k.type(menu.burgerCode);
        k.enter();
        k.enter();
        k.type(QStringLiteral("1d"));
        k.child<QLineEdit>("DiscEdit")->selectAll();
        k.type(QStringLiteral("10"));
        k.enter();
        k.enter();
        k.book(menu.colaCode, QStringLiteral("2"));
        // 1260 + 2 x 300 = 1860; due 217620 / 100 = 2176 (21.76), tax 130, charge 186.
        ExpectedBill b2{line(1, Burger, 10) + line(2, Cola)};
        k.key(Qt::Key_F4);
        QCOMPARE(k.text("FinalValue"), cents(b2.final()).toDisplayString());
        k.click("PrintFirstBillBut");
        k.key(Qt::Key_F4);
        // "v" chooses the card and PayOkBut confirms; NetPayment equals the expected due, so the
        // 2.5 % Visa charge is not included in it.
        k.type(QStringLiteral("v"));
        k.enter();
        k.click("PayOkBut");
        QCOMPARE(billText(t2, "PayMode"), QStringLiteral("Card"));
        QCOMPARE(billMoney(t2, "NetPayment"), cents(b2.final()));
        k.enter();
        cardSales += b2.final();
        taxTotal += b2.tax();
        chargeTotal += b2.charge();

        // Table 3: soup and wine for two, 10 % off the bill, exact cash.
        const QString t3 = k.openTable(QStringLiteral("3"), QStringLiteral("2"));
        k.book(menu.soupCode, QStringLiteral("2"));
        k.book(menu.wineCode, QStringLiteral("2"));
        // 1300 + 1500 = 2800, less 10 % (280), leaves base 2520; due 294840 / 100 = 2948, tax 176,
        // charge 252.
        ExpectedBill b3{line(2, Soup) + line(2, Wine), 10};
        k.key(Qt::Key_F4);
        // The field is focused and selected whole, so typing replaces its current percent; Enter
        // recalculates the discount and the amount due.
        auto* disc = k.child<QLineEdit>("BillDiscPercEdit");
        disc->setFocus();
        disc->selectAll();
        k.type(QStringLiteral("10"));
        k.enter();
        QCOMPARE(k.text("BillDiscValue"), cents(b3.discount()).toDisplayString());
        QCOMPARE(k.text("FinalValue"), cents(b3.final()).toDisplayString());
        k.click("PrintFirstBillBut");
        k.key(Qt::Key_F4);
        // Exact cash: the plain string 29.48 is typed as the amount received.
        k.type(cents(b3.final()).toPlainString());
        k.enter();
        k.enter();
        k.type(QStringLiteral("n"));
        QCOMPARE(billMoney(t3, "NetPayment"), cents(b3.final()));
        cashSales += b3.final();
        taxTotal += b3.tax();
        chargeTotal += b3.charge();
        // This settled bill is the one voidABill makes void, so its figures are kept for that
        // stage.
        voidedBill = t3;
        voidedAmount = b3.final();
        voidedTax = b3.tax();
        voidedCharge = b3.charge();

        // Table 4: the steak as a set menu, found only in set-menu mode, at its set price, and a cola.
        k.openTable(QStringLiteral("4"));
        // Alt switches to set-menu mode, where the item list shows only Steak*; after Escape, a
        // second Alt switches back so the cola is found by its normal code.
        k.key(Qt::Key_Alt);
        QCOMPARE(k.listed("ItemList", 1), QStringList{QStringLiteral("Steak*")});
        k.enter(); // to the list
        k.enter(); // chosen
        k.child<QLineEdit>("QtyEdit")->selectAll();
        k.type(QStringLiteral("1"));
        k.enter();
        // 24.50 plus 8.00.
        QCOMPARE(k.text("PriceEdit"), QStringLiteral("32.50"));
        k.enter();
        k.key(Qt::Key_Escape);
        k.key(Qt::Key_Alt);
        k.book(menu.colaCode);
        QCOMPARE(k.listed("LineList", 3), (QStringList{QStringLiteral("Steak*"), QStringLiteral("Cola")}));
        // 3250 + 300 = 3550; due 4154, tax 248, charge 355 (the keyboard rounding shown at
        // ExpectedBill::final).
        ExpectedBill b4{line(1, 3250) + line(1, Cola)};
        k.key(Qt::Key_F4);
        QCOMPARE(k.text("FinalValue"), cents(b4.final()).toDisplayString());
        k.click("PrintFirstBillBut");
        k.key(Qt::Key_F4);
        k.type(QStringLiteral("50"));
        k.enter();
        k.enter();
        k.type(QStringLiteral("n"));
        cashSales += b4.final();
        taxTotal += b4.tax();
        chargeTotal += b4.charge();
        // Only table 1 booked lagers in this stage.
        lagersSold += 3;
        QVERIFY2(prompter.answers.empty(), "a scripted answer was not asked for");
    }
    // Touch billing by the waiter: a second bill on a table (lettered), a split, a merge, an emptied bill
    // closed, a customer account seated.
    void touchBills() {
        clock.set(QDateTime(QDate(2026, 3, 14), QTime(20, 30)));
        state.currentUserName = QStringLiteral("Lisa");
        state.currentUserId = QStringLiteral("4567");
        // Restores the owner's check-in on every exit from this stage, including an early return
        // from a failed QCOMPARE, so later stages run as Owner.
        const auto owner = qScopeGuard([this] {
            state.currentUserName = QStringLiteral("Owner");
            state.currentUserId = QStringLiteral("1234");
        });
        // Stored before openTouchScreen, which reloads the settings copies.
        SetTouchScreen(*db, true);
        const auto touch = openTouchScreen();
        TFBillingB& form = *touch;
        TouchDriver t{form};
        t.settle();

        // Table 5: four lagers and two burgers; a second party at the same table gets a bill of its own.
        const QString a = t.open(QStringLiteral("5"), QStringLiteral("4"));
        t.click(QStringLiteral("AddOrder"));
        t.order(QStringLiteral("Drinks"), QStringLiteral("Beer"), QStringLiteral("Lager"), 4, false);
        t.order(QStringLiteral("Food"), QStringLiteral("Grill"), QStringLiteral("Burger"), 2, true);
        // The occupied table asks two questions, answered Yes and then No; the two parties' bills
        // get the lettered tables 05a and 05b.
        const QString b = t.open(QStringLiteral("5"), QStringLiteral("2"), [](DialogScript& s) {
            s.choice(QStringLiteral("Yes")).choice(QStringLiteral("No"));
        });
        QVERIFY(a != b);
        QCOMPARE(QStringList({billText(a, "Table"), billText(b, "Table")}),
                 (QStringList{QStringLiteral("05a"), QStringLiteral("05b")}));

        // Two of the lagers move to the second party's bill.
        t.select(a);
        {
            DialogScript script;
            script.choice(QStringLiteral("Merge / Split"));
            t.click(QStringLiteral("EditAccount"));
            TouchDriver::check(script);
        }
        // Partner bill b is chosen in column 1, then a Lager row in column 3 of the first list;
        // TransferItem asks for the quantity on the pad, and 2 moves two of the four lagers.
        TouchMergePanel* merge = form.mergePanel();
        touchRow(merge->partnerList(), 1, b);
        QTest::mouseClick(merge->button(QStringLiteral("SelectTable")), Qt::LeftButton);
        t.settle();
        touchRow(merge->firstList(), 3, QStringLiteral("Lager"));
        {
            DialogScript script;
            script.pad({QStringLiteral("2"), QStringLiteral("OK")});
            QTest::mouseClick(merge->button(QStringLiteral("TransferItem")), Qt::LeftButton);
            t.settle();
            TouchDriver::check(script);
        }
        QTest::mouseClick(merge->button(QStringLiteral("MergeBack")), Qt::LeftButton);
        t.settle();

        // Touch rounding: a is 1000 + 2800 = 3800 plus 266 and 380, so 44.46; b is 1000 plus 70
        // and 100, so 11.70.
        ExpectedBill ba{line(2, Lager) + line(2, Burger), 0, true};
        ExpectedBill bb{line(2, Lager), 0, true};
        QCOMPARE(t.firstPrint(a), cents(ba.final()).toDisplayString());
        // Paid with the exact amount.
        t.payCash(a, cents(ba.final()).toPlainString());
        cashSales += ba.final();
        taxTotal += ba.tax();
        chargeTotal += ba.charge();
        QCOMPARE(t.firstPrint(b), cents(bb.final()).toDisplayString());
        t.payCard(b, QStringLiteral("Visa Card"));
        cardSales += bb.final();
        taxTotal += bb.tax();
        chargeTotal += bb.charge();
        QCOMPARE(billText(a, "PayMode"), QStringLiteral("Cash"));
        QCOMPARE(billText(b, "PayMode"), QStringLiteral("Card"));

        // Tables 6 and 7: the cola joins the wine bill; the emptied bill is closed at 0.00.
        const QString six = t.open(QStringLiteral("6"), QStringLiteral("1"));
        t.click(QStringLiteral("AddOrder"));
        t.order(QStringLiteral("Drinks"), QStringLiteral("Soft"), QStringLiteral("Cola"), 1, true);
        const QString seven = t.open(QStringLiteral("7"), QStringLiteral("2"));
        t.click(QStringLiteral("AddOrder"));
        t.order(QStringLiteral("Drinks"), QStringLiteral("Wine"), QStringLiteral("Wine"), 2, true);
        t.select(six);
        {
            DialogScript script;
            script.choice(QStringLiteral("Merge / Split"));
            t.click(QStringLiteral("EditAccount"));
            TouchDriver::check(script);
        }
        touchRow(merge->partnerList(), 1, seven);
        QTest::mouseClick(merge->button(QStringLiteral("SelectTable")), Qt::LeftButton);
        t.settle();
        // The Yes confirms moving the whole account; after MergeBack, six is empty and
        // EmptyAccount appears, and the second Yes closes it as void.
        prompter.answers = {Answer::Yes};
        QTest::mouseClick(merge->button(QStringLiteral("TotalAccount")), Qt::LeftButton);
        t.settle();
        QTest::mouseClick(merge->button(QStringLiteral("MergeBack")), Qt::LeftButton);
        t.settle();
        QVERIFY(form.button(QStringLiteral("EmptyAccount"))->isVisible());
        prompter.answers = {Answer::Yes};
        t.click(QStringLiteral("EmptyAccount"));
        QVERIFY(value(QStringLiteral("SELECT Void FROM BillA WHERE BillABillA = ?"), {six}).toBool());
        // 1500 + 300 = 1800 plus 126 and 180 gives 21.06, so 50.00 cash leaves 28.94 change.
        ExpectedBill b7{line(2, Wine) + line(1, Cola), 0, true};
        QCOMPARE(t.firstPrint(seven), cents(b7.final()).toDisplayString());
        t.payCash(seven, QStringLiteral("50"));
        QCOMPARE(billMoney(seven, "Change"), cents(5000 - b7.final()));
        cashSales += b7.final();
        taxTotal += b7.tax();
        chargeTotal += b7.charge();
        // Table 5's four lagers; the transfer between a and b does not change the count.
        lagersSold += 4;

        // The club sits at table 8: its bill stays open and every booking is charged to the account with
        // tax and service charge.
        {
            // Done returns to the start panel; VIPAccount then asks for the account, the table (8)
            // and the guests (3).
            DialogScript script;
            script.account(QStringLiteral("Harbour Club"))
                .pad({QStringLiteral("8"), QStringLiteral("OK")})
                .pad({QStringLiteral("3"), QStringLiteral("OK")});
            t.click(QStringLiteral("Done"));
            t.click(QStringLiteral("VIPAccount"));
            TouchDriver::check(script);
        }
        const QString club = form.selectedBill();
        QCOMPARE(billText(club, "Table"), QStringLiteral("08"));
        t.click(QStringLiteral("AddOrder"));
        t.order(QStringLiteral("Drinks"), QStringLiteral("Beer"), QStringLiteral("Lager"), 2, false);
        t.order(QStringLiteral("Food"), QStringLiteral("Grill"), QStringLiteral("Burger"), 1, true);
        lagersSold += 2;
        // Each booking is charged on its own at 117 %: 1000 gives 1170 and 1400 gives 1638, so
        // 2808 against the 200.00 line leaves 171.92 available.
        for (Cents gross : {line(2, Lager), line(1, Burger)})
            accountCharge += roundHalfEven(gross * 117, 100);
        const auto account = LoadCustomerAccount(*db, QStringLiteral("Harbour Club"));
        QVERIFY(account);
        QCOMPARE(account->consumption, cents(accountCharge));
        QCOMPARE(account->availableCredit, cents(20000 - accountCharge));
        // Her sales: every unit she booked at its price, before any discount.
        const Cents booked = line(4, Lager) + line(2, Burger) + line(1, Cola) + line(2, Wine) +
                             line(2, Lager) + line(1, Burger);
        QCOMPARE(money(QStringLiteral("SELECT SalesToday FROM Pswd WHERE UserName = 'Lisa'")), cents(booked));
        QVERIFY2(prompter.answers.empty(), "a scripted answer was not asked for");
    }

    // A settled bill is made void the same evening: it leaves the day's figures.
    void voidABill() {
        // The bill is looked up among the listed invoice numbers and selected by its row.
        TF30 form(*db, state, prompter, clock);
        form.setScreenGeometry(QRect(0, 0, 800, 600));
        form.showOnScreen();
        const int row = int(form.invoiceNumbers(false).indexOf(voidedBill));
        QVERIFY(row >= 0);
        form.selectInvoice(false, row);
        auto* reason = form.control<QLineEdit>(QStringLiteral("ReasonEdit"));
        reason->setFocus();
        QTest::keyClicks(reason, QStringLiteral("Wine was corked, the guests paid nothing"));
        // The owner's check-in ID is queued as the text the void asks for.
        prompter.texts.push_back(QStringLiteral("1234"));
        QTest::mouseClick(form.control<QPushButton>(QStringLiteral("VoidBut")), Qt::LeftButton);
        QVERIFY(value(QStringLiteral("SELECT Void FROM BillA WHERE BillABillA = ?"), {voidedBill}).toBool());
        // The voided bill leaves the day's figures, so its cash, tax and charge come off the
        // totals.
        cashSales -= voidedAmount;
        taxTotal -= voidedTax;
        chargeTotal -= voidedCharge;
    }

    // What the day's sales screen shows against the bills of the evening.
    void theDaysFigures() {
        // Expected: cash 74.88 + 41.54 + 44.46 + 21.06 = 181.94; card 21.76 + 11.70 = 33.46; total
        // cash 281.94; the club's open bill appears as VIP consumption 28.08, not as an open
        // invoice.
        TF02A sales(nullptr, *db, state, prompter, clock);
        QCOMPARE(sales.figure(QStringLiteral("Cash")), cents(cashSales).toDisplayString());
        QCOMPARE(sales.figure(QStringLiteral("Credit Card")), cents(cardSales).toDisplayString());
        QCOMPARE(sales.figure(QStringLiteral("Paid invoices")),
                 cents(cashSales + cardSales).toDisplayString());
        QCOMPARE(sales.figure(QStringLiteral("Startup Cash")), cents(startupCash).toDisplayString());
        QCOMPARE(sales.figure(QStringLiteral("Total Cash")),
                 cents(startupCash + cashSales).toDisplayString());
        QCOMPARE(sales.figure(QStringLiteral("Open invoices")), QStringLiteral("0.00"));
        QCOMPARE(sales.figure(QStringLiteral("VIP consumption")), cents(accountCharge).toDisplayString());
    }
    // The owner closes the program: the daily closing books the lagers against the keg, 150.00 stays in the
    // drawer for tomorrow, the database is compacted and copied, the club's bill parked.
    void closingAndCloseDown() {
        clock.set(QDateTime(QDate(2026, 3, 14), QTime(23, 40)));
        // Read before db is released.
        const Money kegBefore = kegStock();
        // The main screen needs the file to itself, so the handle is closed first and reopened
        // after close-down.
        db.reset(); // the close-down compacts the file: nothing else may hold it
        auto main = startMain();
        checkIn(*main, QStringLiteral("owner"), QStringLiteral("1234"));
        QCOMPARE(state.currentUserName, QStringLiteral("Owner"));

        Money stockSeen;
        ModalDriver closing;
        ModalDriver pad;
        // When the closing screen opens, a short-lived connection reads the keg stock and is
        // closed again before compaction; the pad then takes 150 and the Yes answers the
        // carry-over question.
        closing.whenOpen<TF20>([&](TF20* form) {
            auto look = folder->open();
            stockSeen = InventoryStore(*look).ingredient(QStringLiteral("Lager Keg"))->stock;
            look.reset();
            pad.whenOpen<TDailyInv>([](TDailyInv* p) {
                for (QChar k : QStringLiteral("150"))
                    p->press(k);
                p->confirm();
            });
            prompter.answers = {Answer::Yes};
            QTest::keyClick(form, Qt::Key_F10);
        });
        // F10 on CloseBut starts the close-down; each modal must open exactly once, and the main
        // screen must end.
        QTest::keyClick(main->control<QPushButton>(QStringLiteral("CloseBut")), Qt::Key_F10);
        QCOMPARE(closing.ran(), 1);
        QCOMPARE(pad.ran(), 1);
        QVERIFY(main->hasEnded());
        // Half a litre (500 ml) a lager, taken from the keg by the closing.
        QCOMPARE(stockSeen, kegBefore - Money::fromCents(50000).times(lagersSold));
        QCOMPARE(WorkstationIni(state.dataFolder).carriedCashText(), QStringLiteral("150.00"));

        db = folder->open();
        // The club's open bill is parked: the row whose StackerBill names the club must show SB as
        // its table.
        QCOMPARE(value(QStringLiteral("SELECT %1 FROM BillA WHERE StackerBill = ?")
                           .arg(SqlName(QStringLiteral("Table"))),
                       {QStringLiteral("Harbour Club")})
                     .toString(),
                 QStringLiteral("SB"));
        // This check-in is stamped out.
        QCOMPARE(value(QStringLiteral("SELECT count(*) FROM TimeInTimeOut WHERE DateOut = ? AND DateIn >= ?"),
                       {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), clock.now()})
                     .toInt(),
                 0);
        // The backup copy is compared only for a local folder, by its count of bills.
        if (!folder->onServer()) {
            auto backup = Database::open(
                ConnectionString::file(folder->path() + QStringLiteral("Backup/Vantorel.vtd")));
            QCOMPARE(backup->scalar(QStringLiteral("SELECT count(*) FROM BillA")).toInt(),
                     value(QStringLiteral("SELECT count(*) FROM BillA")).toInt());
        }
        // The text must match exactly, including the carriage return and the trailing spaces.
        QCOMPARE(prompter.questions.back().text,
                 QStringLiteral(
                     "Are you certain to leave 150.00 in the cash drawer\rfor next day's operation?  "));
        QVERIFY2(prompter.answers.empty(), "a scripted answer was not asked for");
    }

    // The next morning's first start takes last night's 150.00 as the start-up cash; the club settles its
    // account; a delivery of 20 litres comes in.
    void nextMorning() {
        // The next day at 10:00, after the 06:00 end of the evening's business day.
        clock.set(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        const Money before = kegStock();
        db.reset();
        {
            auto main = startMain();
            checkIn(*main, QStringLiteral("owner"), QStringLiteral("1234"));
            QCOMPARE(main->control<QLabel>(QStringLiteral("Label20"))->text(),
                     QStringLiteral("Startup cash 150.00"));
        }
        db = folder->open();
        QCOMPARE(ReadUtility(*db).cashForward, Money::fromCents(15000));

        // The club comes back for lunch and settles its account by card: the parked bill returns to a
        // table, its amount due is what the account was charged, and the account starts again.
        {
            const auto touch = openTouchScreen();
            TFBillingB& form = *touch;
            TouchDriver t{form};
            t.settle();
            {
                DialogScript script; // answers only the dialogs of this step
                // Account, then table 3 and 2 guests; the parked bill comes back at table 03
                // instead of 08.
                script.account(QStringLiteral("Harbour Club"))
                    .pad({QStringLiteral("3"), QStringLiteral("OK")})
                    .pad({QStringLiteral("2"), QStringLiteral("OK")});
                t.click(QStringLiteral("VIPAccount"));
                TouchDriver::check(script);
            }
            const QString club = form.selectedBill();
            QCOMPARE(billText(club, "StackerBill"), QStringLiteral("Harbour Club"));
            QCOMPARE(billText(club, "Table"), QStringLiteral("03"));
            // The amount due equals the sum charged to the account the night before, 28.08.
            QCOMPARE(t.firstPrint(club), cents(accountCharge).toDisplayString());
            t.payCard(club, QStringLiteral("Visa Card"));
            QCOMPARE(billText(club, "PayMode"), QStringLiteral("Card"));
            const auto account = LoadCustomerAccount(*db, QStringLiteral("Harbour Club"));
            // Settling clears the consumption, restores the full 200.00 credit and adds the amount
            // paid to accumulatedPay.
            QCOMPARE(account->consumption, Money());
            QCOMPARE(account->availableCredit, Money::fromCents(20000));
            QCOMPARE(account->accumulatedPay, cents(accountCharge));
        }

        TF18 delivery(*db, state, prompter, clock);
        delivery.setScreenGeometry(QRect(0, 0, 800, 600));
        delivery.showOnScreen();
        QVERIFY(delivery.items().select(QStringLiteral("Lager Keg")));
        // Focuses the field before typing, so the screen sees the edit as the user's.
        auto type = [&](const char* name, const QString& text) {
            auto* e = delivery.control<QLineEdit>(QString::fromLatin1(name));
            e->setFocus();
            QTest::keyClicks(e, text);
        };
        type("QuantityEdit", QStringLiteral("20"));
        type("ValueEdit", QStringLiteral("44.00")); // the invoice value: 20 litres at 2.20
        type("InvoiceNrEdit", QStringLiteral("HB-2231"));
        delivery.control<QComboBox>(QStringLiteral("SupplierBox"))
            ->setEditText(QStringLiteral("Harbour Brewery"));
        // Two Yes answers for the questions the save asks; the queue must be empty afterwards.
        prompter.answers = {Answer::Yes, Answer::Yes};
        QTest::mouseClick(delivery.control<QPushButton>(QStringLiteral("SaveBut")), Qt::LeftButton);
        QCOMPARE(kegStock(), before + Money::fromCents(2000000)); // 20 litres in ml
        QVERIFY2(prompter.answers.empty(), "a scripted answer was not asked for");
    }

    // The business has a year of trading behind it (generated): its bills come into the live database.
    void anEarlierYear() {
        // The generated folder is deleted when this stage ends; only the copied rows remain in the
        // live database.
        QTemporaryDir generated;
        bench::TradingYearOptions options;
        options.year = 2025;
        options.billsPerDay = 3;
        options.linesPerBill = 3;
        options.openBillsAtEnd = 0;
        const QString folder = generated.path() + QStringLiteral("/year/");
        bench::GenerateTradingYear(folder, options);
        auto from = Database::open(ConnectionString::file(LiveDatabasePath(folder)));
        {
            UnitOfWork work(*db);
            // Each row is copied column by column except AutoNum, which the live database assigns
            // itself; the values are bound and the names go through SqlName.
            for (const char* table : {"BillA", "BillB", "VoidBill"}) {
                for (const Row& r :
                     from->query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)))) {
                    QStringList columns, marks;
                    QVariantList values;
                    for (int i = 0; i < r.columnCount(); ++i) {
                        if (r.columnNames().at(i).compare(QLatin1String("AutoNum"), Qt::CaseInsensitive) == 0)
                            continue;
                        columns << SqlName(r.columnNames().at(i));
                        marks << QStringLiteral("?");
                        values << r.value(i);
                    }
                    db->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(QLatin1String(table), columns.join(QLatin1Char(',')),
                                      marks.join(QLatin1Char(','))),
                             values);
                }
            }
            // All three tables are committed together in one unit of work.
            work.commit();
        }
        // Taken before the month change; thisYear includes the evening's 2026 bills.
        earlierYear = yearTotals(*from, "25");
        thisYear = yearTotals(*db, "26");
        QVERIFY(!earlierYear.startsWith(QLatin1String("0 ")));
    }

    // The first check-in of April runs the month's maintenance: every bill number is there, the monthly
    // counters start again.
    void monthChange() {
        clock.set(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        // The owner's monthly sales must be nonzero before April, so the final check at zero shows
        // a reset.
        QVERIFY(value(QStringLiteral("SELECT SalesThisMonth FROM Pswd WHERE UserName = 'Owner'")).toDouble() >
                0);
        db.reset();
        QStringList missing;
        {
            auto main = startMain();
            // The screen runs its steps from its own event loop: answer its panels as they come, never
            // waiting inside that loop.
            int opened = 0;
            bool splitOffered = false;
            // checkIn blocks inside the screen's own event loop, so a 20 ms timer polls the active
            // modal widget from within that loop and answers it.
            QTimer answer;
            answer.setInterval(20);
            connect(&answer, &QTimer::timeout, [&] {
                // The split screen, when offered, is run at once and counted, so the manual split
                // below is skipped.
                if (auto* split = qobject_cast<TF40*>(QApplication::activeModalWidget())) {
                    splitOffered = true;
                    split->okClick(); // runs the split, then closes
                    return;
                }
                auto* form = qobject_cast<TF01*>(QApplication::activeModalWidget());
                if (!form)
                    return;
                auto shown = [form](const char* name) {
                    return form->control<QWidget>(QString::fromLatin1(name))->isVisible();
                };
                // List panels titled Missing hold unaccounted bill numbers, which are collected
                // before Next; the USB question is declined; the results panel is counted and
                // closed.
                if (shown("ListPan")) {
                    if (form->control<QLabel>(QStringLiteral("ListTitle"))
                            ->text()
                            .startsWith(QStringLiteral("Missing"))) {
                        auto* list = form->control<QListWidget>(QStringLiteral("ListBox"));
                        for (int i = 0; i < list->count(); ++i)
                            missing << list->item(i)->text();
                    }
                    form->control<QPushButton>(QStringLiteral("NextBut"))->click();
                } else if (shown("UsbPan")) {
                    form->control<QPushButton>(QStringLiteral("UsbNoBut"))->click();
                } else if (shown("ResultsPan")) {
                    ++opened;
                    form->doneClick();
                }
            });
            answer.start();
            checkIn(*main, QStringLiteral("owner"), QStringLiteral("1234"));
            // The maintenance screen must reach its results exactly once.
            QCOMPARE(opened, 1);
            // Without the offer, the main screen is closed first and the split runs on its own
            // screen, so either way one archive exists for checkTheArchive.
            if (!splitOffered) {
                // A small file is not offered the split: the owner opens the trimming screen.
                main.reset();
                TF40 split(state, prompter, clock);
                split.setScreenGeometry(QRect(0, 0, 800, 600));
                split.showOnScreen();
                split.okClick();
                QVERIFY(split.finished());
            }
        }
        db = folder->open();
        QCOMPARE(missing, QStringList());
        checkTheArchive();
        QCOMPARE(value(QStringLiteral("SELECT SalesThisMonth FROM Pswd WHERE UserName = 'Owner'")).toDouble(),
                 0.0);
    }
    // The manager's reports of the evening's business day, and the stock valued after the delivery.
    void reports() {
        // Business day from 06:00 to 06:00, which leaves out the club's payment at 10:00 the next
        // morning.
        const QDateTime from(QDate(2026, 3, 14), QTime(6, 0)), to(QDate(2026, 3, 15), QTime(6, 0));
        TR01 sales(*db, state, prompter, clock);
        sales.setPickers(from, to);
        QVERIFY(sales.okClick());
        // Expected total 215.40 for all sales, then 33.46 for card only.
        QCOMPARE(sales.totalText(), cents(cashSales + cardSales).toDisplayString());
        sales.setSalesType(SalesType::Card);
        QVERIFY(sales.okClick());
        QCOMPARE(sales.totalText(), cents(cardSales).toDisplayString());

        TR06 taxes(*db, state, prompter, clock, TR06::Mode::Normal);
        taxes.setPickers(from, to);
        QVERIFY(taxes.okClick());
        // Tax 4.48 + 1.30 + 2.48 + 2.66 + 0.70 + 1.26 = 12.88; service charge 6.40 + 1.86 + 3.55 +
        // 3.80 + 1.00 + 1.80 = 18.41.
        QCOMPARE(taxes.totalText(), cents(taxTotal).toDisplayString());
        taxes.setChargeType(ChargeType::ServiceCharge);
        QVERIFY(taxes.okClick());
        QCOMPARE(taxes.totalText(), cents(chargeTotal).toDisplayString());

        // 30 litres at 2.40 less 4.5 litres sold, then 20 litres at 2.20.
        TR09 stock(*db, state, prompter, clock);
        // (30000 - 4500) x 240 / 1000 = 6120, plus 4400, gives 10520, i.e. 105.20; the integer
        // division is exact for these numbers.
        const Cents value = (30000 - 500 * lagersSold) * 240 / 1000 + 20 * 220;
        QCOMPARE(stock.totalValue().toPlainString(), cents(value).toPlainString());
    }
};

// Creates the application object the screens need and runs the stages as slots in declaration
// order.
QTEST_MAIN(TestEvening)
#include "test_evening.moc"
