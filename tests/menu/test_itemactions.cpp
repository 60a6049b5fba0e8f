/*
 * Drives the menu item actions against a fresh fixture database and checks both their answers and
 * their side effects. The pure helpers (temporary codes, margins and name rules) are table-driven.
 * The other tests call AddItem, ChangeItem, DeleteItem, ReactivateItem and the finishing and
 * listing functions, with the prompter's answers queued in advance. Each test then reads back the
 * questions asked, the messages shown, the Items and composition rows and the Events log. Where an
 * action must be refused, a snapshot taken before is compared with one taken after to prove that
 * nothing was written.
 */
#include "MenuFixture.h"
#include "data/Settings.h"
#include "menu/ItemActions.h"

#include <QTest>

using namespace vantorel;
using Answer = Prompter::Answer;

namespace {

// Hands over the entry the way the form does, with name, price and cost as raw text, so parsing
// and trimming are part of what is tested.
ItemEntry entry(const QString& name, const QString& price, const QString& cost, const QString& group,
                bool market = false) {
    return {name, price, cost, group, market};
}

// Only the start of the final confirmation is compared, because the rest of that question is long.
const QString FinalQuestionStart = QStringLiteral("The Menu name will appear on the INVOICE");

} // namespace

class TestItemActions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only lower-case tm followed by a number counts. The next code is the largest such number
    // plus one, so tm3, tm12 and tm0 give tm13. TM1, a bare TM and tmx are not counted, and when
    // nothing counts the answer is tm1.
    void nextTemporaryCode_data() {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("next");
        QTest::newRow("none") << QStringList{QStringLiteral("MIS1"), QStringLiteral("FB1")}
                              << QStringLiteral("tm1");
        QTest::newRow("imported TM counts 0") << QStringList{QStringLiteral("TM")} << QStringLiteral("tm1");
        QTest::newRow("largest + 1") << QStringList{QStringLiteral("tm3"), QStringLiteral("tm12"),
                                                    QStringLiteral("tm0")}
                                     << QStringLiteral("tm13");
        QTest::newRow("generated TM codes are not temporary")
            << QStringList{QStringLiteral("TM1"), QStringLiteral("TM9")} << QStringLiteral("tm1");
        QTest::newRow("rest not a number ignored")
            << QStringList{QStringLiteral("tmx")} << QStringLiteral("tm1");
    }
    void nextTemporaryCode() {
        QFETCH(QStringList, codes);
        QFETCH(QString, next);
        QCOMPARE(NextTemporaryCode(codes), next);
    }

    // The margin is (price - cost) / price x 100, stored to four places and shown to one: 12.00
    // and 4.00 give 8 / 12 = 66.6667 and "Margin 66.7%". A zero cost stores 0 yet is labelled
    // 100%. A zero price stores 0 and is labelled n/a. A cost above the price goes negative: (10 -
    // 12.5) / 10 = -25.
    void margins_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("label");
        QTest::newRow("plain") << "12.00"
                               << "4.00"
                               << "66.6667"
                               << "Margin 66.7%";
        QTest::newRow("cost 0") << "12.00"
                                << "0"
                                << "0.0000"
                                << "Margin 100.0%";
        QTest::newRow("price 0") << "0"
                                 << "4.00"
                                 << "0.0000"
                                 << "Margin n/a";
        QTest::newRow("cost above price") << "10.00"
                                          << "12.50"
                                          << "-25.0000"
                                          << "Margin -25.0%";
    }
    void margins() {
        QFETCH(QString, price);
        QFETCH(QString, cost);
        QFETCH(QString, stored);
        QFETCH(QString, label);
        const Money p = *Money::parse(price);
        const Money c = *Money::parse(cost);
        QCOMPARE(MarginPercent(p, c).toPlainString(4), stored);
        QCOMPARE(MarginLabel(p, c), label);
    }

    // An empty caption means RefusedName accepts the name. Otherwise the caption gives the reason,
    // and its leading blanks must match exactly.
    void nameRules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("apostrophe") << "Chef's Salad"
                                    << "Character not allowed";
        QTest::newRow("ampersand") << "Fish & Chips"
                                   << "Character not allowed";
        QTest::newRow("misc") << "misc"
                              << "   Item not allowed";
        QTest::newRow("article a") << "A Burger"
                                   << "Not allowed";
        QTest::newRow("article the") << "the Burger"
                                     << "Not allowed";
        QTest::newRow("set menu star") << "Burger*"
                                       << "Set Menu item";
        QTest::newRow("fine") << "Anchovy Pizza"
                              << "";
    }
    void nameRules() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        const auto refusal = RefusedName(name);
        QCOMPARE(refusal ? refusal->caption : QString(), caption);
    }

    // The raw name " tiger  " is trimmed and capitalised first, so the single confirmation carries
    // "Tiger" as its caption and the row is stored under that spelling. With no tm code in the
    // table the code is tm1, and the margin is (4.50 - 1.50) / 4.50 = 66.6667.
    void addingWritesTheRowWithTheFirstTemporaryCode() {
        test::MenuFixture f;
        f.prompter.answers = {Answer::Yes};
        const SaveResult r = AddItem(*f.db, f.state, f.clock, f.prompter,
                                     entry(QStringLiteral(" tiger  "), "4.50", "1.50", "Beer"));
        QCOMPARE(r.outcome, SaveOutcome::Saved);
        QCOMPARE(f.prompter.questions.size(), size_t(1));
        QVERIFY(f.prompter.questions[0].text.startsWith(FinalQuestionStart));
        QCOMPARE(f.prompter.questions[0].caption, QStringLiteral("Tiger"));
        const auto row = f.item(QStringLiteral("Tiger"));
        QVERIFY(row);
        QCOMPARE(row->code, QStringLiteral("tm1"));
        QCOMPARE(row->mainGroup, QStringLiteral("Beer"));
        QCOMPARE(row->margin.toPlainString(4), QStringLiteral("66.6667"));
        QCOMPARE(f.events(), QStringList{QStringLiteral("Menu Item added: Tiger @ 4.50")});
    }

    // A price equal to the cost is put to the user as a question. Answering No cancels, and the
    // snapshot shows that no row was written.
    void priceEqualToCostAsksAndNoWritesNothing() {
        test::MenuFixture f;
        const QStringList before = f.snapshot();
        f.prompter.answers = {Answer::No};
        const SaveResult r = AddItem(*f.db, f.state, f.clock, f.prompter,
                                     entry(QStringLiteral("Tiger"), "4.00", "4.00", "Beer"));
        QCOMPARE(r.outcome, SaveOutcome::Cancelled);
        QCOMPARE(f.prompter.questions.size(), size_t(1));
        QCOMPARE(f.prompter.questions[0].caption, QStringLiteral("   Price/Cost conflict"));
        QCOMPARE(f.snapshot(), before);
    }

    // A cost of 0 stores the zero Money as margin, in line with the "cost 0" row of margins.
    void costZeroStoresMarginZero() {
        test::MenuFixture f;
        f.prompter.answers = {Answer::Yes};
        QCOMPARE(
            AddItem(*f.db, f.state, f.clock, f.prompter, entry(QStringLiteral("Water"), "2", "0", "Drinks"))
                .outcome,
            SaveOutcome::Saved);
        QCOMPARE(f.item(QStringLiteral("Water"))->margin, Money());
    }

    // Each case stops before any question is asked. The outcome and the exact last message,
    // trailing blanks included, are checked, and nothing is written. A price with three decimals
    // counts as no price at all. A missing cost is not refused but filled in: for a price of 6.00
    // the suggested cost is 1.98.
    void checksBeforeWriting_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << ""
                                 << "4"
                                 << "1"
                                 << "Beer" << int(SaveOutcome::NameMissing) << "";
        QTest::newRow("no price") << "Tiger"
                                  << ""
                                  << "1"
                                  << "Beer" << int(SaveOutcome::Refused) << "Please input list price.     ";
        QTest::newRow("zero price") << "Tiger"
                                    << "0.00"
                                    << "1"
                                    << "Beer" << int(SaveOutcome::Refused)
                                    << "A value of  0 (zero) is not allowed  ";
        QTest::newRow("no cost") << "Tiger"
                                 << "6.00"
                                 << ""
                                 << "Beer" << int(SaveOutcome::CostFilled) << "Please check cost.     ";
        QTest::newRow("no group") << "Tiger"
                                  << "6.00"
                                  << "2"
                                  << "" << int(SaveOutcome::Refused) << "Please select a Main Group   ";
        QTest::newRow("three decimals")
            << "Tiger"
            << "6.005"
            << "2"
            << "Beer" << int(SaveOutcome::Refused) << "Please input list price.     ";
    }
    void checksBeforeWriting() {
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(QString, cost);
        QFETCH(QString, group);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        test::MenuFixture f;
        const QStringList before = f.snapshot();
        const SaveResult r = AddItem(*f.db, f.state, f.clock, f.prompter, entry(name, price, cost, group));
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(f.prompter.lastMessage(), message);
        QVERIFY(f.prompter.questions.empty());
        QCOMPARE(f.snapshot(), before);
        if (r.outcome == SaveOutcome::CostFilled)
            QCOMPARE(r.filledCost.toPlainString(2), QStringLiteral("1.98"));
    }

    // CheckNewName matches names regardless of case and returns the stored spelling. Yes means
    // edit the existing item and No means clear the name. A deactivated item leads to reactivation
    // instead, with its own message captioned "Add Menu Item".
    void existingNamesLeadToEditOrReactivation() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"));
        f.addItem(QStringLiteral("Lager"), QStringLiteral("Beer"), {}, {}, "10", "3", true);
        f.prompter.answers = {Answer::Yes};
        SaveResult r = CheckNewName(*f.db, f.prompter, QStringLiteral("TIGER"));
        QCOMPARE(r.outcome, SaveOutcome::EditExisting);
        QCOMPARE(r.name, QStringLiteral("Tiger"));
        f.prompter.answers = {Answer::No};
        QCOMPARE(CheckNewName(*f.db, f.prompter, QStringLiteral("tiger")).outcome, SaveOutcome::ClearName);
        r = CheckNewName(*f.db, f.prompter, QStringLiteral("lager"));
        QCOMPARE(r.outcome, SaveOutcome::Reactivate);
        QCOMPARE(f.prompter.messages.back().caption, QStringLiteral("   Add Menu Item"));
    }

    // Even with Yes queued, this daily item is not saved. The outcome asks for the market-price
    // box to be ticked, and no row appears.
    void dailyItemAsksForMarketPrice() {
        test::MenuFixture f;
        f.prompter.answers = {Answer::Yes};
        QCOMPARE(AddItem(*f.db, f.state, f.clock, f.prompter,
                         entry(QStringLiteral("Soup of Today"), "5", "1", "Food"))
                     .outcome,
                 SaveOutcome::TickMarketPrice);
        QVERIFY(!f.item(QStringLiteral("Soup of Today")));
    }

    // The sale is placed an hour before the fixed clock, so it counts as today's. That locks the
    // name but not the cost. A rename is refused and leaves every row as it was, while a new price
    // under the same name is saved, keeps its code BT1 and logs one change event.
    void renamingWithSalesTodayIsRefusedButThePriceChanges() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        f.sell(QStringLiteral("Tiger"), f.clock.now().addSecs(-3600));
        const EditLocks locks = LockedFields(*f.db, f.clock, QStringLiteral("Tiger"));
        QVERIFY(locks.nameLocked);
        QVERIFY(!locks.costLocked);
        QVERIFY(locks.message.startsWith(QStringLiteral("The Database shows TODAY's sales")));

        const QStringList before = f.snapshot();
        QCOMPARE(ChangeItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Tiger"),
                            entry(QStringLiteral("Tiger Draught"), "5", "3", "Beer"), 1)
                     .outcome,
                 SaveOutcome::Refused);
        QCOMPARE(f.snapshot(), before);

        QCOMPARE(ChangeItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Tiger"),
                            entry(QStringLiteral("Tiger"), "5.50", "3", "Beer"), 1)
                     .outcome,
                 SaveOutcome::Saved);
        QCOMPARE(f.item(QStringLiteral("Tiger"))->price.toPlainString(2), QStringLiteral("5.50"));
        QCOMPARE(f.item(QStringLiteral("Tiger"))->code, QStringLiteral("BT1"));
        QCOMPARE(f.events(), QStringList{QStringLiteral("Menu Item - changed Tiger @ 5.50")});
    }

    // A sale of the companion Tiger* three days back is enough to lock the name of Tiger. The
    // message is the past-sales one rather than the one for today's sales.
    void pastSalesLockTheNameWithTheirOwnMessage() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"));
        f.sell(QStringLiteral("Tiger*"), f.clock.now().addDays(-3));
        const EditLocks locks = LockedFields(*f.db, f.clock, QStringLiteral("Tiger"));
        QVERIFY(locks.nameLocked);
        QCOMPARE(locks.message,
                 QStringLiteral("The Database shows past sales, the NAME cannot be changed!   "));
    }

    // Renaming Steak also renames its companion Steak* and the composition rows of both, so no row
    // keeps the old name. The rename and the price change are logged as two events, in that order.
    void renamingCarriesCompanionAndCompositions() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Steak"), QStringLiteral("Food"), QStringLiteral("Beef"),
                  QStringLiteral("FS1"));
        f.addItem(QStringLiteral("Steak*"), QStringLiteral("Food"), QStringLiteral("Beef"),
                  QStringLiteral("FS1"));
        for (const char* menuItem : {"Steak", "Steak*"})
            f.db->exec(
                QStringLiteral("INSERT INTO Association (MenuItem, IngredientItem, UnitNo, AssCost) VALUES "
                               "(?, ?, ?, ?)"),
                {QString::fromLatin1(menuItem), QStringLiteral("Beef"), 1.0, QVariant::fromValue(Money())});
        QCOMPARE(ChangeItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Steak"),
                            entry(QStringLiteral("Rib Steak"), "20", "8", "Food"), 2)
                     .outcome,
                 SaveOutcome::Saved);
        QVERIFY(!f.item(QStringLiteral("Steak")));
        // The companion takes the new name with the star and the new price, 20.00.
        QCOMPARE(f.item(QStringLiteral("Rib Steak*"))->price.toPlainString(2), QStringLiteral("20.00"));
        QStringList compositions;
        for (const Row& r : f.db->query(QStringLiteral("SELECT MenuItem FROM Association ORDER BY MenuItem")))
            compositions << r.text(QStringLiteral("MenuItem"));
        QCOMPARE(compositions, (QStringList{QStringLiteral("Rib Steak"), QStringLiteral("Rib Steak*")}));
        QCOMPARE(f.events(), (QStringList{QStringLiteral("Menu Item - changed from Steak to Rib Steak"),
                                          QStringLiteral("Menu Item - changed Rib Steak @ 20")}));
    }

    // Moving the item to another main group clears its menu group and replaces its code BT1 with
    // the next temporary code, which is tm1 in a table with no tm codes.
    void newMainGroupClearsMenuGroupAndGivesATemporaryCode() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        QCOMPARE(ChangeItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Tiger"),
                            entry(QStringLiteral("Tiger"), "10", "3", "Drinks"), 2)
                     .outcome,
                 SaveOutcome::Saved);
        const auto row = f.item(QStringLiteral("Tiger"));
        QCOMPARE(row->menuGroup, QString());
        QCOMPARE(row->code, QStringLiteral("tm1"));
    }

    // Steak* has a sale ten days back, so deleting Steak asks once and then deactivates both rows
    // instead of removing them. The user is told the set menu goes too, and one event is logged
    // under the plain name.
    void companionWithSalesDeactivatesBoth() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Steak"), QStringLiteral("Food"));
        f.addItem(QStringLiteral("Steak*"), QStringLiteral("Food"));
        f.sell(QStringLiteral("Steak*"), f.clock.now().addDays(-10));
        f.prompter.answers = {Answer::Yes};
        QVERIFY(DeleteItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Steak")));
        QCOMPARE(f.prompter.questions.size(), size_t(1));
        QCOMPARE(f.prompter.questions[0].caption, QStringLiteral("     Delete Steak"));
        QVERIFY(f.item(QStringLiteral("Steak"))->deleted);
        QVERIFY(f.item(QStringLiteral("Steak*"))->deleted);
        QCOMPARE(f.prompter.lastMessage(),
                 QStringLiteral("The Menu Item is part a Set Menu, which will also be deactivated!"));
        QCOMPARE(f.events(),
                 QStringList{QStringLiteral("Menu Item - with previous sales deactivated: Steak")});
    }

    // Without any sales, the same delete removes both the item and its companion.
    void deletingWithoutSalesRemovesBothRows() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Steak"), QStringLiteral("Food"));
        f.addItem(QStringLiteral("Steak*"), QStringLiteral("Food"));
        f.prompter.answers = {Answer::Yes};
        QVERIFY(DeleteItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Steak")));
        QVERIFY(!f.item(QStringLiteral("Steak")));
        QVERIFY(!f.item(QStringLiteral("Steak*")));
    }

    // Steak appears as MenuItem in composition rows. DeleteItem therefore returns false with a
    // message and writes nothing, and LockedFields reports its cost as locked.
    void itemUnderCompositionIsNotDeleted() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Steak"), QStringLiteral("Food"));
        for (const char* ingredient : {"Beef", "Potato"})
            f.db->exec(QStringLiteral("INSERT INTO Association (MenuItem, IngredientItem, UnitNo, AssCost) "
                                      "VALUES (?, ?, ?, ?)"),
                       {QStringLiteral("Steak"), QString::fromLatin1(ingredient), 1.0,
                        QVariant::fromValue(Money())});
        const QStringList before = f.snapshot();
        QVERIFY(!DeleteItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Steak")));
        QVERIFY(
            f.prompter.lastMessage().startsWith(QStringLiteral("Steak is controlled by Menu Composition!")));
        QCOMPARE(f.snapshot(), before);
        QVERIFY(LockedFields(*f.db, f.clock, QStringLiteral("Steak")).costLocked);
    }

    // Both rows start deactivated. Once the entry is accepted, the new price 22 and a single
    // temporary code, tm1, apply to the item and its companion alike. The event repeats the price
    // as typed, 22, and gives the cost with two places, 8.50.
    void reactivationCarriesTheCompanion() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Steak"), QStringLiteral("Food"), {}, {}, "20", "8", true);
        f.addItem(QStringLiteral("Steak*"), QStringLiteral("Food"), {}, {}, "20", "8", true);
        const SaveResult r = ReactivateItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Steak"),
                                            entry(QStringLiteral("Steak"), "22", "8.555", QString()));
        QCOMPARE(r.outcome, SaveOutcome::Refused); // three decimals in the cost
        QCOMPARE(ReactivateItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Steak"),
                                entry(QStringLiteral("Steak"), "22", "8.5", QString()))
                     .outcome,
                 SaveOutcome::Saved);
        for (const char* name : {"Steak", "Steak*"}) {
            const auto row = f.item(QString::fromLatin1(name));
            QVERIFY(!row->deleted);
            QCOMPARE(row->price.toPlainString(2), QStringLiteral("22.00"));
            QCOMPARE(row->code, QStringLiteral("tm1"));
        }
        QCOMPARE(f.prompter.messages.back().caption, QStringLiteral("   Activate Menu Item"));
        QCOMPARE(f.events(),
                 QStringList{QStringLiteral("Menu Item reactivated: Steak - Price: 22 - Cost: 8.50")});
    }

    // The deactivated Old row (price 100, cost 100) is left out. If it were counted, cost 120 over
    // price 160 would give 25.0%. The companion is inserted directly so that its menuAdd of 20
    // adds to the price side.
    void grossMarginCountsDeactivatedOutAndCompanionsIn() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Steak"), QStringLiteral("Food"), {}, {}, "20", "10");
        f.addItem(QStringLiteral("Old"), QStringLiteral("Food"), {}, {}, "100", "100", true);
        ItemRow companion;
        companion.name = QStringLiteral("Steak*");
        companion.price = *Money::parse(u"20");
        companion.cost = *Money::parse(u"10");
        companion.menuAdd = *Money::parse(u"20");
        MenuStore(*f.db).insertItem(companion);
        // cost 20 over price 20 + (20 + 20): 100 - 20 x 100 / 60
        QCOMPARE(LoadItemLists(*f.db).grossMargin, QStringLiteral("66.7%"));
    }

    // Eight groups still leave room, so the new-group choice is offered. A ninth group fills the
    // list to nine entries, and the choice disappears.
    void nineGroupsOfferNoNewGroup() {
        test::MenuFixture f;
        for (int i = 0; i < 8; ++i)
            f.addItem(QStringLiteral("Item %1").arg(i), QStringLiteral("Group%1").arg(i));
        QVERIFY(MainGroupChoices(*f.db).contains(NewGroupChoice));
        f.addItem(QStringLiteral("Item 9"), QStringLiteral("Group9"));
        QCOMPARE(MainGroupChoices(*f.db).size(), 9);
        QVERIFY(!MainGroupChoices(*f.db).contains(NewGroupChoice));
    }

    // In keyboard mode FinishItems clears Lager's temporary code tm4 and counts it as one item
    // without a speedcode, while BT1 stays. The warning ends with that count. Called with false,
    // it counts nothing, even though Lager now has no code.
    void doneInKeyboardModeCountsTheMissingCode() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        f.addItem(QStringLiteral("Lager"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("tm4"));
        const MissingCounts counts = FinishItems(*f.db, true);
        QCOMPARE(counts.mainGroup, 0);
        QCOMPARE(counts.menuGroup, 0);
        QCOMPARE(counts.code, 1);
        QCOMPARE(f.item(QStringLiteral("Lager"))->code, QString());
        QVERIFY(MissingWarningText(counts, true)
                    .endsWith(QStringLiteral("\rSpeedcode: \t\t      1 Menu Items without Speedcode  ")));
        QVERIFY(FinishItems(*f.db, false).none());
    }

    // FinishItems clears only a bare TM. A generated code such as TM1 is kept.
    void generatedTmCodeSurvivesDone() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Mai Tai"), QStringLiteral("Tropical"), QStringLiteral("Cocktails"),
                  QStringLiteral("TM1"));
        f.addItem(QStringLiteral("Imported"), QStringLiteral("Tropical"), QStringLiteral("Cocktails"),
                  QStringLiteral("TM"));
        FinishItems(*f.db, true);
        QCOMPARE(f.item(QStringLiteral("Mai Tai"))->code, QStringLiteral("TM1"));
        QCOMPARE(f.item(QStringLiteral("Imported"))->code, QString());
    }

    // Sold and Unsold have no menu group and no code, unlike Tiger. The question lists both,
    // separated by carriage returns. After one Yes, the sold item is deactivated, the unsold one
    // is removed, and Tiger and the reserved Miscellaneous item stay.
    void exitDeletesUnallocatedButKeepsSoldItems() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        f.addItem(QStringLiteral("Sold"), QStringLiteral("Beer"));
        f.addItem(QStringLiteral("Unsold"), QStringLiteral("Beer"));
        f.sell(QStringLiteral("Sold"), f.clock.now().addDays(-1));
        f.prompter.answers = {Answer::Yes};
        QVERIFY(DeleteUnallocated(*f.db, f.state, f.clock, f.prompter, false));
        QCOMPARE(f.prompter.questions[0].text,
                 QStringLiteral("Deleting non-allocated Menu Items!  \r\rSold\rUnsold\rContinue?"));
        QVERIFY(f.item(QStringLiteral("Sold"))->deleted);
        QVERIFY(!f.item(QStringLiteral("Unsold")));
        QVERIFY(!f.item(QStringLiteral("Tiger"))->deleted);
        QVERIFY(f.item(QStringLiteral("Miscellaneous")));
    }

    // The companion Steak* is never listed. By speedcode the order follows BT1, FS1, MIS1. By menu
    // item it is alphabetical by name.
    void itemListIsOrderedAndLeavesCompanionsOut() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        f.addItem(QStringLiteral("Steak"), QStringLiteral("Food"), QStringLiteral("Beef"),
                  QStringLiteral("FS1"));
        f.addItem(QStringLiteral("Steak*"), QStringLiteral("Food"), QStringLiteral("Beef"),
                  QStringLiteral("FS1"));
        QStringList names;
        for (const ItemListRow& r : ItemListRows(*f.db, ItemListOrder::SpeedCode))
            names << r.name;
        QCOMPARE(names, (QStringList{QStringLiteral("Tiger"), QStringLiteral("Steak"),
                                     QStringLiteral("Miscellaneous")}));
        names.clear();
        for (const ItemListRow& r : ItemListRows(*f.db, ItemListOrder::MenuItem))
            names << r.name;
        QCOMPARE(names, (QStringList{QStringLiteral("Miscellaneous"), QStringLiteral("Steak"),
                                     QStringLiteral("Tiger")}));
    }

    // Answering No to the keyboard question leads to a second question, captioned Touchscreen. Its
    // Yes sets touchMode in the program state and stores touchScreen in the database.
    void inputModeIsSwitchedOnTheUsersWord() {
        test::MenuFixture f;
        f.prompter.answers = {Answer::No, Answer::Yes};
        AskInputMode(*f.db, f.state, f.prompter);
        QCOMPARE(f.prompter.questions[0].text,
                 QStringLiteral("Are you using KEYBOARD for menu selection?   "));
        QCOMPARE(f.prompter.questions[1].caption, QStringLiteral("Touchscreen"));
        QVERIFY(f.state.settings.touchMode);
        QVERIFY(ReadUtility(*f.db).touchScreen);
    }
};

QTEST_GUILESS_MAIN(TestItemActions)
#include "test_itemactions.moc"
