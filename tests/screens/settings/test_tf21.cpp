/*
 * Drives the incentive settings screen through its widgets by object name and checks the results
 * in the Items table, the event log and the prompter's messages. The local Screen helper opens the
 * screen on construction. It adds two lookups: an item's row index in the form's list, and the
 * item's stored incentive. Each test builds its own Screen, so nothing carries over between tests.
 */
#include "SettingsScreenFixture.h"
#include "screens/reports/StaffSalesScreen.h"
#include "screens/settings/TF21.h"
#include "support/ModalDriver.h"

#include <QCheckBox>
#include <QLabel>

using namespace vantorel;

namespace {

struct Screen : test::SettingsScreen<TF21> {
    Screen() { open(); }

    // Compares only the first '|'-separated cell of each row with the item name, exactly and
    // case-sensitively. It returns -1 when no row matches, which the tests use to check that an
    // item is absent.
    int rowOf(const QString& item) {
        const QStringList rows = form->itemTexts();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].section(QLatin1Char('|'), 0, 0) == item)
                return i;
        return -1;
    }
    // Reads the incentive straight from Items by Desc1, so the check does not depend on what the
    // screen shows. A missing item gives a default Money instead of failing.
    Money incentive(const QString& item) {
        const auto r = db->queryOne(QStringLiteral("SELECT Incentive FROM Items WHERE Desc1 = ?"), {item});
        return r ? r->money(QStringLiteral("Incentive")) : Money();
    }
};

} // namespace

class TestTF21 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setsAnIncentiveFromTheList() {
        Screen s;
        QCOMPARE(s.form->title(), QStringLiteral("Incentives"));
        // The Miscellaneous item must not be offered in the list at all.
        QVERIFY(s.rowOf(QStringLiteral("Miscellaneous")) < 0);
        const int row = s.rowOf(QStringLiteral("Fish and Chips"));
        QVERIFY(row >= 0);
        s.form->selectItem(row);
        QCOMPARE(s.child<QLabel>(QStringLiteral("ItemLab"))->text(), QStringLiteral("Fish and Chips"));
        s.retype(QStringLiteral("IncentiveEdit"), QStringLiteral("0.65"));
        s.click(QStringLiteral("SetBut"));
        // An empty message list means the accepted value raised no warning.
        QVERIFY(s.prompter.messages.empty());
        QCOMPARE(s.incentive(QStringLiteral("Fish and Chips")), Money::fromCents(65));
        // The row is looked up again instead of reusing row, so the check holds even if setting
        // the value refills the list in another order.
        const QStringList cells =
            s.form->itemTexts().at(s.rowOf(QStringLiteral("Fish and Chips"))).split('|');
        // Typed 0.65 is stored as 65 cents and shown back as "0.65" in the row's fourth cell.
        QCOMPARE(cells.at(3), QStringLiteral("0.65"));
        QVERIFY(s.events().contains(QStringLiteral("Incentive - Fish and Chips set to 0.65|Maria")));

        // More than the item costs is refused.
        s.retype(QStringLiteral("IncentiveEdit"), QStringLiteral("999"));
        s.click(QStringLiteral("SetBut"));
        QCOMPARE(s.prompter.lastMessage(), IncentiveText::AboveCost);
        // The refused value leaves the stored 0.65 untouched.
        QCOMPARE(s.incentive(QStringLiteral("Fish and Chips")), Money::fromCents(65));

        // Clears every item's incentive; this checks the one item set above and one logged event.
        s.click(QStringLiteral("AllZeroBut"));
        QCOMPARE(s.incentive(QStringLiteral("Fish and Chips")), Money());
        QVERIFY(s.events().contains(QStringLiteral("Incentive - Setting: All incentives set to zero|Maria")));
    }

    // Search keeps only rows whose name contains the text in any case, and it must drop some rows.
    // Reload must bring back the full count taken at open.
    void searchAndReload() {
        Screen s;
        const int all = s.form->itemTexts().size();
        s.retype(QStringLiteral("SearchEdit"), QStringLiteral("fish"));
        s.click(QStringLiteral("SearchBut"));
        QVERIFY(s.form->itemTexts().size() < all);
        for (const QString& row : s.form->itemTexts())
            QVERIFY(row.section(QLatin1Char('|'), 0, 0).contains(QLatin1String("fish"), Qt::CaseInsensitive));
        s.click(QStringLiteral("ReloadBut"));
        QCOMPARE(s.form->itemTexts().size(), all);
    }

    void userIdBoxSwitchesItOn() {
        Screen s;
        QCheckBox* box = s.child<QCheckBox>(QStringLiteral("UserIdBox"));
        QVERIFY(!box->isChecked());
        // One click turns on user identification in both the in-memory settings and
        // Utility.UserID. It also disables the box, so it cannot be switched off here.
        s.click(QStringLiteral("UserIdBox"));
        QVERIFY(box->isChecked());
        QVERIFY(!box->isEnabled());
        QVERIFY(s.state.settings.userIdMode);
        QVERIFY(s.db->scalar(QStringLiteral("SELECT UserID FROM Utility")).toBool());
        QVERIFY(s.events().contains(QStringLiteral("Incentive - Setting: 'UserID-input' activated|Maria")));
    }

    void userReportOpensTheIncentiveReport() {
        Screen s;
        // The driver closes the report dialog as soon as it opens, so the click returns; ran()
        // confirms that exactly one TINC was shown.
        test::ModalDriver driver;
        driver.whenOpen<TINC>([](TINC* r) { r->done(0); });
        s.click(QStringLiteral("UserReportBut"));
        QCOMPARE(driver.ran(), 1);
    }
};

QTEST_MAIN(TestTF21)
#include "test_tf21.moc"
