/*
 * Test support for driving the keyboard billing screen TF02 the way a user does. KeyboardDriver
 * sends keys and text to whichever widget holds the focus and lets events settle after each one,
 * and offers helpers to open a table's bill and book an item by speed code. KeyboardScreen owns
 * everything the screen needs over a fresh demo data folder, checked in as the owner on an 800 by
 * 600 screen, and catches prints in KeptPrints instead of a real printer. Its optional `before`
 * step runs after the settings are loaded and before TF02 is made, so a test can change data or
 * settings the screen reads when it opens.
 */
#pragma once

#include "data/Clock.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "platform/PrintSink.h"
#include "screens/billing_keyboard/TF02.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace vantorel::test {

// A printer that keeps what it is given.
class KeptPrints : public PrintSink {
public:
    // Titles of accepted jobs in order; a job's number is the count of titles once it is kept, so
    // the first job is 1.
    QStringList titles;
    bool refusing = false; // the printer is there but takes no job
    bool printerExists(const QString&) override { return true; }
    QString defaultPrinter() override { return QStringLiteral("Receipts"); }
    QStringList printerNames() override { return {QStringLiteral("Receipts")}; }
    PrintJobResult submit(const QString&, const QString& title, const QByteArray&, Format) override {
        // A refusing printer keeps nothing and reports failure with job number 0.
        if (refusing)
            return PrintJobResult{false, QStringLiteral("out of paper"), 0};
        titles << title;
        return PrintJobResult{true, QString(), static_cast<int>(titles.size())};
    }
};

// Drives a keyboard billing screen by its keys and buttons, as a user does.
struct KeyboardDriver {
    TF02* screen = nullptr;

    // Every action below settles afterwards, so focus moves and panel changes it causes have run
    // before the next step reads the screen.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    template <typename T> T* child(const char* name) {
        T* w = screen->control<T>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // Keys go to the focused widget just as a keyboard's would; nothing focused ends the run.
    QWidget* focus() {
        QWidget* w = screen->focusedWidget();
        if (!w)
            qFatal("nothing has the focus");
        return w;
    }
    bool focused(const char* name) { return screen->focusedWidget() == child<QWidget>(name); }
    // A panel counts as open when it sits left of x 800, the width KeyboardScreen gives the
    // screen, and is enabled.
    bool panelOpen(const char* name) {
        const QWidget* p = child<QWidget>(name);
        return p->x() < 800 && p->isEnabled();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focus(), k, modifiers);
        settle();
    }
    void type(const QString& text) {
        QTest::keyClicks(focus(), text);
        settle();
    }
    void enter() { key(Qt::Key_Return); }
    void click(const char* button) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        settle();
    }
    // Tries a label first and falls back to a line edit, ending the run if the name is neither.
    QString text(const char* name) {
        if (auto* l = screen->control<QLabel>(QString::fromLatin1(name)))
            return l->text();
        return child<QLineEdit>(name)->text();
    }

    // Opens a bill at a free table through the table box.
    QString openTable(const QString& table, const QString& pax = QStringLiteral("1")) {
        // F1 is pressed only when the table box isn't open yet. The pax field is selected before
        // typing so the given count, 1 by default, replaces what is there.
        if (!panelOpen("TableBox"))
            key(Qt::Key_F1);
        type(table);
        enter();
        QLineEdit* paxEdit = child<QLineEdit>("TablePaxEdit");
        paxEdit->selectAll();
        type(pax);
        enter();
        return screen->selectedBill();
    }
    // Types a speed code, takes the first item found, the quantity, and books it.
    void book(const QString& code, const QString& quantity = QStringLiteral("1")) {
        type(code);
        enter(); // to the item list
        enter(); // the item chosen, to the quantity
        // Selecting the quantity first makes the typed value replace the one shown instead of
        // being added to it.
        child<QLineEdit>("QtyEdit")->selectAll();
        type(quantity);
        enter(); // to OK
        enter(); // booked
    }

    // Text of the given column for each top-level row, in display order.
    QStringList listed(const char* list, int column = 0) {
        QStringList texts;
        auto* tree = child<QTreeWidget>(list);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts << tree->topLevelItem(i)->text(column);
        return texts;
    }
};

// The keyboard billing screen over the demo business, checked in as the owner, driven by its keys.
struct KeyboardScreen : KeyboardDriver {
    TempDataFolder folder{true};
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(20, 0))};
    KeptPrints prints;
    std::unique_ptr<TF02> form;

    // `before` runs on the database and settings before the screen is made.
    explicit KeyboardScreen(const std::function<void(KeyboardScreen&)>& before = {}) {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        state.currentUserId = QStringLiteral("1234");
        // Settings are loaded into state before `before` runs, so a test's changes to them aren't
        // overwritten; TF02 is made only after both.
        LoadSettingsCopies(*db, state.settings);
        if (before)
            before(*this);
        form = std::make_unique<TF02>(*db, state, prompter, clock);
        screen = form.get();
        // The print sink and the 800 by 600 geometry are set before showing, so prints go to
        // KeptPrints and the x 800 edge panelOpen uses matches the screen.
        form->setPrintSink(prints);
        form->setScreenGeometry(QRect(0, 0, 800, 600));
        form->showOnScreen();
        settle();
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return db->scalar(sql, params); }
    QString billText(const QString& bill, const char* column) {
        return value(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?")
                         .arg(SqlName(QString::fromLatin1(column))),
                     {bill})
            .toString();
    }
    Money billMoney(const QString& bill, const char* column) {
        const auto row = db->queryOne(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?")
                                          .arg(SqlName(QString::fromLatin1(column))),
                                      {bill});
        // A bill with no row gives a default Money instead of failing.
        return row ? row->money(QString::fromLatin1(column)) : Money();
    }
    QStringList events() {
        QStringList texts;
        for (const Row& r :
             db->query(QStringLiteral("SELECT %1 FROM Events").arg(SqlName(QStringLiteral("Event")))))
            texts << r.text(QStringLiteral("Event"));
        return texts;
    }
    void addItem(const QString& code, const QString& name, const char* price, bool marketPrice = false,
                 const char* menuPrice = "0") {
        // Adds a live item in the Food group with SCName Tests, zero cost and RptQty 1; both price
        // strings must parse, since each Money::parse result is dereferenced without a check.
        db->exec(
            QStringLiteral("INSERT INTO Items (%1, Desc1, MainGroup, SCName, SellPrice, Cost, MenuPrice, "
                           "MarketPrice, RptQty, Deleted) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(SqlName(QStringLiteral("Item"))),
            {code, name, QStringLiteral("Food"), QStringLiteral("Tests"),
             QVariant::fromValue(*Money::parse(QString::fromLatin1(price))), QVariant::fromValue(Money()),
             QVariant::fromValue(*Money::parse(QString::fromLatin1(menuPrice))), marketPrice, 1, false});
    }
};

} // namespace vantorel::test
