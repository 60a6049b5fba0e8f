/*
 * Tests the TR06 tax form in Normal and Retro modes. The TaxForms fixture has one bill settled on
 * 10 March 2026 with 6.00 sales tax, a clock fixed at 20 March noon and a chosen Utility
 * telephone. Each fixture points XDG_CONFIG_HOME at its own temporary folder, so any licence
 * number saved during a test stays with that test. PreviewCloser polls for modal previews on a
 * timer, records their titles and rejects them, so reportClick can return even when one call opens
 * two previews. The tests cover when the form language box shows, which header questions are asked
 * and in what order, and what cancelling or an empty period does.
 */
#include "../../reports/SalesFixture.h"
#include "billing/TaxScreenActions.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/reports/TR06.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vantorel;
using test::Amount;

namespace {

// Builds a March 2026 time on day d at hour h; at(10, 20) is 10 March 20:00.
QDateTime at(int d, int h) {
    return QDateTime(QDate(2026, 3, d), QTime(h, 0));
}

struct TaxForms {
    QTemporaryDir config; // the licence number is kept on this computer
    test::TempDataFolder folder;
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    test::ScriptedPrompter prompter;
    FixedClock clock{at(20, 12)};

    explicit TaxForms(const QString& telephone = QStringLiteral("03-5551234")) {
        // Set before any form runs, so values stored on this computer go under the temporary
        // folder. The destructor unsets it again.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        // Tel comes from the constructor argument, so a test can start with a telephone the form
        // cannot print.
        db->exec(QStringLiteral("UPDATE Utility SET Tel = ?"), {telephone});
        // The only bill carries 6.00 sales tax, which is the total the form shows after okClick.
        test::AddBill(*db, {.number = "26000001",
                            .settled = at(10, 20),
                            .net = Amount("110.00"),
                            .items = Amount("100.00"),
                            .salesTax = Amount("6.00"),
                            .taxOnBill = true});
    }
    ~TaxForms() { qunsetenv("XDG_CONFIG_HOME"); }

    // Texts of every question asked, in order, so a test can compare the whole sequence.
    QStringList asked() const {
        QStringList out;
        for (const auto& q : prompter.questions)
            out << q.text;
        return out;
    }
};

// Closes every preview that opens while it lives, noting its title.
struct PreviewCloser {
    QStringList titles;
    QTimer timer;
    PreviewCloser() {
        // Each tick looks only at the active modal widget and acts only on a visible
        // PreviewWindow, so other dialogs are left open.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* w = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget());
                w && w->isVisible()) {
                titles << w->windowTitle();
                w->reject();
            }
        });
        // Polls every 5 ms for as long as the object lives.
        timer.start(5);
    }
};

// Returns the combo box whose visibility depends on the charge type.
QComboBox* formBox(TR06& form) {
    return form.control<QComboBox>(QStringLiteral("FormLanguageBox"));
}

} // namespace

class TestTR06 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The government form is offered for the taxes, not for the service charge.
    void theFormLanguageIsChosenForTaxesOnly() {
        TaxForms s;
        TR06 form(*s.db, s.state, s.prompter, s.clock, TR06::Mode::Normal);
        form.show();
        QVERIFY(form.okClick()); // the pickers open on the month of the last bill
        // 6.00 is the single bill's sales tax.
        QCOMPARE(form.totalText(), QStringLiteral("6.00"));
        QVERIFY(!form.control<QPushButton>(QStringLiteral("ReportBut"))->isHidden());
        QVERIFY(!formBox(form)->isHidden());
        // Switching to the service charge hides the form language box.
        form.setChargeType(ChargeType::ServiceCharge);
        QVERIFY(formBox(form)->isHidden());
    }

    // A telephone the form cannot print and an unknown licence are asked; the licence is kept for next time.
    void theMalaysianFormAsksWhatItsHeaderNeeds() {
        TaxForms s(QStringLiteral("03 555 1234 (office)"));
        TR06 form(*s.db, s.state, s.prompter, s.clock, TR06::Mode::Normal);
        form.show();
        QVERIFY(form.okClick());
        form.setForm(TaxForm::Malaysian);
        // Replies in the order asked: telephone, licence, signer.
        s.prompter.texts = {QStringLiteral("03-5551234"), QStringLiteral("LIC-88"), QStringLiteral("Aminah")};
        PreviewCloser previews;
        QVERIFY(form.reportClick());
        QCOMPARE(previews.titles, QStringList({QStringLiteral("Borang Cukai")}));
        QCOMPARE(s.asked(), QStringList({QStringLiteral("Please input your telephone number: "),
                                         QStringLiteral("Please input your License Number: "),
                                         QStringLiteral("Input Name of person that signs the Tax Form: ")}));
        // The licence typed at the prompt was stored and reads back from the temporary config
        // folder.
        QCOMPARE(LoadLicenceNumber(), QStringLiteral("LIC-88"));

        // Next time only the signer is asked.
        s.db->exec(QStringLiteral("UPDATE Utility SET Tel = ?"), {QStringLiteral("03-5551234")});
        // Clearing the recorded questions leaves asked() holding only the second run's questions.
        s.prompter.questions.clear();
        s.prompter.texts = {QStringLiteral("Aminah")};
        QVERIFY(form.reportClick());
        // The same closer keeps counting, so a second title means one more preview opened.
        QCOMPARE(previews.titles.size(), 2);
        QCOMPARE(s.asked(), QStringList({QStringLiteral("Input Name of person that signs the Tax Form: ")}));
    }

    void cancellingTheSignerPrintsNothing() {
        TaxForms s;
        // A licence is already saved and the fixture telephone is printable, so the signer is the
        // only question.
        SaveLicenceNumber(QStringLiteral("LIC-1"));
        TR06 form(*s.db, s.state, s.prompter, s.clock, TR06::Mode::Normal);
        form.show();
        QVERIFY(form.okClick());
        form.setForm(TaxForm::Malaysian);
        // A nullopt reply stands for cancelling the text prompt; reportClick then returns false
        // and no preview opens.
        s.prompter.texts = {std::nullopt};
        PreviewCloser previews;
        QVERIFY(!form.reportClick());
        QVERIFY(previews.titles.isEmpty());
    }

    // Without a bill nobody is asked three questions first.
    void aPeriodWithoutBillsAsksNothing() {
        TaxForms s;
        TR06 form(*s.db, s.state, s.prompter, s.clock, TR06::Mode::Retro);
        // 1 to 5 March ends before the only bill on 10 March.
        form.setPickers(at(1, 6), at(5, 6));
        QVERIFY(form.okClick());
        form.setForm(TaxForm::Malaysian);
        QVERIFY(!form.reportClick());
        QVERIFY(s.prompter.questions.empty());
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("No records available in the selected period.   "));
    }

    // The retroactive government form offers the English report after it.
    void retroMalaysianOffersTheEnglishReport() {
        TaxForms s;
        SaveLicenceNumber(QStringLiteral("LIC-1"));
        TR06 form(*s.db, s.state, s.prompter, s.clock, TR06::Mode::Retro);
        QVERIFY(form.periodClick(PeriodButton::ThisMonth));
        form.setForm(TaxForm::Malaysian);
        s.prompter.texts = {QStringLiteral("Aminah")};
        // Yes to the follow-up question opens the English report after the government form, so two
        // titles are recorded in that order.
        s.prompter.answers = {Prompter::Answer::Yes};
        PreviewCloser previews;
        QVERIFY(form.reportClick());
        QCOMPARE(s.asked().last(), QStringLiteral("Do you want to see the standard English report?"));
        QCOMPARE(previews.titles,
                 QStringList({QStringLiteral("Borang Cukai"), QStringLiteral("Tax and Service Charge")}));
    }
};

QTEST_MAIN(TestTR06)
#include "test_tr06.moc"
