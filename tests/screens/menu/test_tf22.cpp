/*
 * Tests the set-menu price screen TF22 through its widgets. Items are seeded through the shared
 * MenuScreen helper, the screen is opened, names are selected on the form and buttons are clicked,
 * with a scripted prompter answering each confirmation. Results are read back from the SetMenuList
 * tree and from the stored item rows, where a set menu appears as the base name with a trailing
 * star.
 */
#include "MenuScreenFixture.h"
#include "screens/menu/TF22.h"

#include <QTreeWidget>

using namespace vantorel;
using Answer = Prompter::Answer;

namespace {

struct Screen : test::MenuScreen<TF22> {
    // Flattens each top-level row of SetMenuList into the texts of its first five columns joined
    // by '|', so an empty column shows up as '||'.
    QStringList rows() {
        QStringList out;
        auto* t = child<QTreeWidget>(QStringLiteral("SetMenuList"));
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << t->topLevelItem(i)->text(c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

} // namespace

class TestTF22 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addingSeveralAtOnceAndShowingSetMenus() {
        Screen s;
        s.addItem(QStringLiteral("Steak"), QStringLiteral("Food"), QStringLiteral("Grill"),
                  QStringLiteral("FS1"), "20");
        s.addItem(QStringLiteral("Salmon"), QStringLiteral("Food"), QStringLiteral("Fish"),
                  QStringLiteral("FF1"), "18");
        s.open();
        // No menu price is prefilled, so only the addition amount is in play below.
        QCOMPARE(s.edit(QStringLiteral("MenuPriceEdit"))->text(), QString());
        s.form->selectNames({QStringLiteral("Steak"), QStringLiteral("Salmon")});
        s.type(QStringLiteral("AddPriceEdit"), QStringLiteral("8"));
        s.prompter.answers = {Answer::Yes};
        s.click(QStringLiteral("AddBut"));
        // The confirmation text counts both selected names.
        QCOMPARE(
            s.prompter.questions.back().text,
            QStringLiteral("You are about to add or\rchange the price of 2 Set Menu(s).  \r\rContinue?"));
        QVERIFY(s.state.settings.setMenuPricesActive); // billing offers them at once
        s.click(QStringLiteral("ShowSetBut"));
        // Each row holds the base price, an empty third column, the addition and the total: Salmon
        // 18.00 + 8.00 = 26.00 and Steak 20.00 + 8.00 = 28.00. Rows come sorted by name even
        // though Steak was added first.
        QCOMPARE(s.rows(), (QStringList{QStringLiteral("Salmon*|18.00||8.00|26.00"),
                                        QStringLiteral("Steak*|20.00||8.00|28.00")}));
        s.click(QStringLiteral("SelectAllBut"));
        QCOMPARE(s.form->selectedNames().size(), 2);
        s.prompter.answers = {Answer::Yes};
        // Deleting every set menu clears the active flag and removes only the starred rows, so the
        // base Steak item stays.
        s.click(QStringLiteral("DeleteBut"));
        QVERIFY(s.rows().isEmpty());
        QVERIFY(!s.state.settings.setMenuPricesActive);
        QVERIFY(!s.item(QStringLiteral("Steak*")));
        QVERIFY(s.item(QStringLiteral("Steak")));
    }

    // Typing both a menu price and an addition is refused with a message, and no starred row is
    // written.
    void bothAmountsAreRefused() {
        Screen s;
        s.addItem(QStringLiteral("Steak"), QStringLiteral("Food"));
        s.open();
        s.form->selectNames({QStringLiteral("Steak")});
        s.type(QStringLiteral("MenuPriceEdit"), QStringLiteral("25"));
        s.type(QStringLiteral("AddPriceEdit"), QStringLiteral("5"));
        s.click(QStringLiteral("AddBut"));
        QCOMPARE(s.prompter.lastMessage(),
                 QStringLiteral("Please select Price OR Value Addition (not both)!   "));
        QVERIFY(!s.item(QStringLiteral("Steak*")));
    }
};

QTEST_MAIN(TestTF22)
#include "test_tf22.moc"
