/*
 * Takes the customer-account screen through a whole account life, and checks that the refund
 * receipt template loads. The screen has two panels that are parked when idle: a fields panel for
 * typed entry and a question panel for yes/no answers. The tests use them only through their
 * fields and buttons. shownRows flattens the account list so a whole account line is compared at
 * once. Prompter answers are queued before the key or click that makes the screen ask.
 */
#include "SettingsScreenFixture.h"
#include "billing/CustomerAccountTexts.h"
#include "print/ReportPrinting.h"
#include "screens/settings/AccountFieldsPanel.h"
#include "screens/settings/AccountQuestionPanel.h"
#include "screens/settings/TF11.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace vantorel;
using namespace vantorel::test;

namespace {

QStringList shownRows(const QTreeWidget* list) {
    QStringList rows;
    // Each row's cells are joined in column order with '|'.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(i)->text(c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Types the values into the open entry panel, each followed by Enter (the last accepts).
void typeFields(AccountFieldsPanel* panel, const QStringList& values) {
    // selectAll makes each value replace the field's text, and Enter moves on to the next field.
    // The focus check catches an Enter that failed to move focus, but it is skipped when the
    // window isn't active, because focus can't be checked then.
    for (qsizetype i = 0; i < values.size(); ++i) {
        QLineEdit* e = panel->field(static_cast<int>(i));
        QVERIFY(e->hasFocus() || !e->window()->isActiveWindow());
        e->selectAll();
        QTest::keyClicks(e, values[i]);
        QTest::keyClick(e, Qt::Key_Return);
    }
}

} // namespace

class TestTF11 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void accountLifeAsTheUserSeesIt() {
        SettingsScreen<TF11> s;
        s.open();
        TF11* f = s.form.get();
        // No account yet: the new-customer panel asks for the first one.
        QVERIFY(!f->fieldsPanel()->isParked());
        QCOMPARE(s.child<QLabel>(QStringLiteral("AccountPanelNote"))->text(),
                 CustomerAccountText::AddCustomerPrompt());
        // Four values are typed, and the new account line shows 200.00 and 100.00 with a 300.00
        // sum.
        typeFields(f->fieldsPanel(), {QStringLiteral("Miller"), QStringLiteral("200"), QStringLiteral("100"),
                                      QStringLiteral("10")});
        QVERIFY(f->fieldsPanel()->isParked());
        QCOMPARE(shownRows(f->accountList()),
                 QStringList{QStringLiteral("Miller|200.00|10|100.00|300.00|0.00|300.00")});

        // A deposit, confirmed.
        s.click(QStringLiteral("AddDepositBut"));
        // The confirmation is asked while Enter is handled, so the Yes answer is queued first.
        s.prompter.answers = {Prompter::Answer::Yes};
        typeFields(f->fieldsPanel(), {QStringLiteral("50")});
        QCOMPARE(s.prompter.questions.back().text, CustomerAccountText::AddDepositQuestion().text);
        // The deposit of 50 raises 200.00 to 250.00 and 300.00 to 350.00; the 100.00 stays the
        // same.
        QCOMPARE(shownRows(f->accountList()),
                 QStringList{QStringLiteral("Miller|250.00|10|100.00|350.00|0.00|350.00")});

        // A refused entry keeps the panel open for a correction.
        s.click(QStringLiteral("NewCustomerBut"));
        // The same name in lower case is refused as a duplicate, so the name check ignores case.
        typeFields(f->fieldsPanel(), {QStringLiteral("miller"), QStringLiteral("100"), QString(), QString()});
        QCOMPARE(s.prompter.lastMessage(), CustomerAccountText::DuplicateName().text);
        QVERIFY(!f->fieldsPanel()->isParked());
        QTest::mouseClick(f->fieldsPanel()->backButton(), Qt::LeftButton);
        QVERIFY(f->fieldsPanel()->isParked());

        // The refund shows the refundable amount, prints the receipt, closes the account; with no account
        // left the new-customer panel opens again.
        f->selectAccount(QStringLiteral("Miller"));
        s.click(QStringLiteral("RefundDepositBut"));
        QVERIFY(!f->questionPanel()->isParked());
        QVERIFY(f->questionPanel()->text().startsWith(QStringLiteral("Refund: 250.00")));
        QVERIFY(f->questionPanel()->yesButton()->isVisible());
        QStringList receipts;
        // Replaces receipt printing with a lambda that records the account name and returns true.
        f->setReceiptPrinter([&receipts](const QString& account) {
            receipts << account;
            return true;
        });
        s.prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(f->questionPanel()->yesButton(), Qt::LeftButton);
        QCOMPARE(receipts, QStringList{QStringLiteral("Miller")});
        // The refund removes the account. With none left, the fields panel is unparked again.
        QCOMPARE(f->accountList()->topLevelItemCount(), 0);
        QVERIFY(!f->fieldsPanel()->isParked());
        QVERIFY(s.events().contains(
            QStringLiteral("VIP - Account Refund 250.00 to Miller, account closed|Maria")));
    }

    // The receipt the customer signs can be laid out from the template every data folder receives.
    void refundReceiptTemplate() {
        SettingsScreen<TF11> s;
        // Loads the template from the fixture's data folder; if it fails, the prompter's last
        // message is given as the reason.
        const auto tmpl =
            LoadReportTemplate(s.folder.path(), QStringLiteral("PRINT/REPORTS/TF11.FRF"), s.prompter);
        QVERIFY2(tmpl, qPrintable(s.prompter.lastMessage()));
    }

    void nothingToRefundOffersNoYes() {
        SettingsScreen<TF11> s;
        s.open();
        TF11* f = s.form.get();
        // No second value is given, so there is nothing to refund and the question panel offers
        // only No.
        typeFields(f->fieldsPanel(),
                   {QStringLiteral("Jones"), QString(), QStringLiteral("100"), QStringLiteral("0")});
        s.click(QStringLiteral("RefundDepositBut"));
        QVERIFY(!f->questionPanel()->yesButton()->isVisible());
        QVERIFY(f->questionPanel()->text().endsWith(CustomerAccountText::NothingToRefund().text));
        QTest::mouseClick(f->questionPanel()->noButton(), Qt::LeftButton);

        s.click(QStringLiteral("CloseAccountBut"));
        // Closing shows the close-safely text, and Yes then removes the account.
        QCOMPARE(f->questionPanel()->text(), CustomerAccountText::CloseSafely());
        s.prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(f->questionPanel()->yesButton(), Qt::LeftButton);
        QCOMPARE(f->accountList()->topLevelItemCount(), 0);
    }
};

QTEST_MAIN(TestTF11)
#include "test_tf11.moc"
