/*
 * Drives the touch billing dialogs as a user would and checks their answers, titles, design
 * heights, account paging and card choice. Each interactive test shows a FullScreenForm over a
 * fixed clock and registers a handler with test::ModalDriver::whenOpen for the dialog type it
 * expects. It then calls that dialog's static ask. The handler runs while the modal dialog is
 * open, reads what it shows and presses a button or key, and the test compares what ask returned.
 * The choices test is table-driven: each row holds a lambda that wraps one ask call and turns its
 * answer into an int, so dialogs with different signatures and answer types share one body.
 */
#include "data/Clock.h"
#include "screens/billing_touch/TFBlockedVIP.h"
#include "screens/billing_touch/TFCreditCard.h"
#include "screens/billing_touch/TFDeleteItem.h"
#include "screens/billing_touch/TFEditAccount.h"
#include "screens/billing_touch/TFPayConfirm.h"
#include "screens/billing_touch/TFPrintConfirm.h"
#include "screens/billing_touch/TFTabOcc.h"
#include "screens/billing_touch/TFTabOcc2.h"
#include "screens/billing_touch/TFVIPaccount.h"
#include "support/ModalDriver.h"
#include "ui/FullScreenForm.h"
#include "ui/TFModOK.h"
#include "ui/TFModYN.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace vantorel;

// Registers std::function<int(QWidget*)> with the meta-type system so it can be a QTest data
// column and be read back by QFETCH in choices.
Q_DECLARE_METATYPE(std::function<int(QWidget*)>)

namespace {

// Builds "Guest 01" up to the count, padded to two digits, so name order and number order agree;
// names(3) gives Guest 01, Guest 02, Guest 03.
QStringList names(int count) {
    QStringList n;
    for (int i = 1; i <= count; ++i)
        n << QStringLiteral("Guest %1").arg(i, 2, 10, QLatin1Char('0'));
    return n;
}

} // namespace

class TestTouchDialogs : public QObject {
    Q_OBJECT
    FixedClock m_clock{QDateTime(QDate(2026, 3, 14), QTime(12, 0))};

private Q_SLOTS:
    // Runs before every test function; without the reset, the page the chooser remembers between
    // ask calls could change which names a later test sees first.
    void init() { TFVIPaccount::resetWindow(); }

    // Each dialog answers with the button pressed; Escape gives the cancel answer.
    void choices_data() {
        // Every answer, enum or bool, arrives as an int from the ask lambda, so one comparison
        // covers all dialogs.
        QTest::addColumn<std::function<int(QWidget*)>>("ask");
        QTest::addColumn<QString>("press"); // a caption, or "Esc"
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        using F = std::function<int(QWidget*)>;
        // Escape on the occupied-table dialog gives AnotherTable, the same answer as No, not
        // SeparateBill.
        const F tabOcc = [](QWidget* p) { return int(TFTabOcc::ask(p, QStringLiteral("07"))); };
        QTest::newRow("occupied: another table")
            << tabOcc << "No" << int(TFTabOcc::Choice::AnotherTable) << "Table 07 occupied";
        QTest::newRow("occupied: separate bill")
            << tabOcc << "Yes" << int(TFTabOcc::Choice::SeparateBill) << "Table 07 occupied";
        QTest::newRow("occupied: escape")
            << tabOcc << "Esc" << int(TFTabOcc::Choice::AnotherTable) << "Table 07 occupied";
        const F tabOcc2 = [](QWidget* p) { return int(TFTabOcc2::ask(p, QStringLiteral("07b"))); };
        // TFTabOcc2's answer converts to 1 for Yes and 0 for No, as do the answers of TFModYN and
        // TFDeleteItem; TFPrintConfirm gives 1 for Print Bill.
        QTest::newRow("allocated: yes") << tabOcc2 << "Yes" << 1 << "Table 07b (allocated)";
        QTest::newRow("allocated: no") << tabOcc2 << "No" << 0 << "Table 07b (allocated)";
        const F yn = [](QWidget* p) {
            return int(TFModYN::ask(p, QStringLiteral("Close"), QStringLiteral("Sure?")));
        };
        QTest::newRow("yes") << yn << "Yes" << 1 << "Close";
        QTest::newRow("no") << yn << "No" << 0 << "Close";
        // Escape on the yes/no dialog answers like No.
        QTest::newRow("yes-no escape") << yn << "Esc" << 0 << "Close";
        const F edit = [](QWidget* p) { return int(TFEditAccount::ask(p)); };
        QTest::newRow("edit: merge") << edit << "Merge / Split" << int(TFEditAccount::Choice::Merge)
                                     << "Edit Account";
        QTest::newRow("edit: items") << edit << "Edit Items" << int(TFEditAccount::Choice::Edit)
                                     << "Edit Account";
        QTest::newRow("edit: cancel")
            << edit << "Cancel" << int(TFEditAccount::Choice::Cancel) << "Edit Account";
        const F del = [](QWidget* p) { return int(TFDeleteItem::ask(p)); };
        QTest::newRow("delete: yes") << del << "Yes" << 1 << "Delete Item";
        QTest::newRow("delete: no") << del << "No" << 0 << "Delete Item";
        const F pay = [](QWidget* p) {
            return int(TFPayConfirm::ask(p, QStringLiteral("12.50"), QStringLiteral("20.00"),
                                         QStringLiteral("7.50")));
        };
        QTest::newRow("pay: ok") << pay << "OK" << int(TFPayConfirm::Choice::Ok) << "Please Confirm";
        QTest::newRow("pay: redo") << pay << "Redo" << int(TFPayConfirm::Choice::Redo) << "Please Confirm";
        const F print = [](QWidget* p) {
            return int(TFPrintConfirm::ask(p, QStringLiteral("Cash return 7.50"),
                                           QStringLiteral("Please insert paper in the printer")));
        };
        QTest::newRow("print") << print << "Print Bill" << 1 << "Cash return 7.50";
        QTest::newRow("no print") << print << "No Print" << 0 << "Cash return 7.50";
        // TFModOK and TFBlockedVIP have only an OK button and their ask result is not used, so the
        // lambda returns a fixed 1 and these rows check only the title and that OK closes the
        // dialog.
        const F ok = [](QWidget* p) {
            TFModOK::ask(p, QStringLiteral("User ID"), QStringLiteral("Text"));
            return 1;
        };
        QTest::newRow("ok") << ok << "OK" << 1 << "User ID";
        const F blocked = [](QWidget* p) {
            TFBlockedVIP::ask(p);
            return 1;
        };
        QTest::newRow("blocked") << blocked << "OK" << 1 << "Blocked VIP Account";
    }
    void choices() {
        QFETCH(std::function<int(QWidget*)>, ask);
        QFETCH(QString, press);
        QFETCH(int, answer);
        QFETCH(QString, title);
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        QString shownTitle;
        test::ModalDriver driver;
        // The handler stores the title while the dialog is still open, so it can be compared after
        // ask returns.
        driver.whenOpen<TouchChoiceDialog>([&](TouchChoiceDialog* d) {
            shownTitle = d->title();
            if (press == QLatin1String("Esc"))
                QTest::keyClick(d, Qt::Key_Escape);
            else
                QTest::mouseClick(d->button(press), Qt::LeftButton);
        });
        // ask does not return until the handler's click or key has closed the dialog; driver.ran()
        // of 1 then shows exactly one matching dialog opened.
        QCOMPARE(ask(&screen), answer);
        QCOMPARE(driver.ran(), 1);
        QCOMPARE(shownTitle, title);
    }

    void editWithoutMerge() {
        // Built with false, the edit dialog has no Merge / Split button at all: button() returns
        // null for that caption while Edit Items still exists.
        TFEditAccount box(nullptr, false);
        QVERIFY(!box.button(QStringLiteral("Merge / Split")));
        QVERIFY(box.button(QStringLiteral("Edit Items")));
    }

    void dialogHeights() {
        // Pinned design heights: the two occupancy dialogs are 246, the OK-only dialogs 180 and
        // the yes/no dialog 194, so a layout change to any of them shows up here.
        QCOMPARE(TFTabOcc(nullptr, QStringLiteral("07")).designSize().height(), 246);
        QCOMPARE(TFTabOcc2(nullptr, QStringLiteral("07")).designSize().height(), 246);
        QCOMPARE(TFModOK(nullptr, QString(), QString()).designSize().height(), 180);
        QCOMPARE(TFBlockedVIP(nullptr).designSize().height(), 180);
        QCOMPARE(TFModYN(nullptr, QString(), QString()).designSize().height(), 194);
    }

    void accountChooserPages_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<bool>("paging");
        // Six names fit a page: 9 accounts split 6 then 3, 7 split 6 then 1, and 6 or fewer stay
        // on one page whose second view equals the first, with both paging buttons hidden.
        QTest::newRow("9 accounts") << 9 << names(9).mid(0, 6) << names(9).mid(6) << true;
        QTest::newRow("7 accounts") << 7 << names(7).mid(0, 6) << names(7).mid(6) << true;
        QTest::newRow("6 accounts") << 6 << names(6) << names(6) << false;
        QTest::newRow("2 accounts") << 2 << names(2) << names(2) << false;
    }
    void accountChooserPages() {
        QFETCH(int, count);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(bool, paging);
        QStringList reversed = names(count);
        // The chooser is given the names in reverse, so the first page proves it sorts them by
        // name before paging.
        std::reverse(reversed.begin(), reversed.end());
        TFVIPaccount chooser(nullptr, reversed);
        QCOMPARE(chooser.shownNames(), first);
        // isHidden is used rather than isVisible because the chooser is never shown here;
        // isVisible would be false for every button.
        QCOMPARE(!chooser.nextButton()->isHidden(), paging);
        QCOMPARE(!chooser.previousButton()->isHidden(), paging);
        chooser.pageForward();
        QCOMPARE(chooser.shownNames(), second);
        // On the last page pageForward stays put; with a single page both calls leave the same
        // names.
        chooser.pageForward(); // no further page
        QCOMPARE(chooser.shownNames(), second);
        chooser.pageBack();
        QCOMPARE(chooser.shownNames(), first);
    }

    void accountChooserAnswersAndRemembersItsPage() {
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        test::ModalDriver driver;
        // Page two of nine names holds Guest 07, Guest 08 and Guest 09, so row 1 there is Guest
        // 08.
        driver.whenOpen<TFVIPaccount>([](TFVIPaccount* c) {
            c->nextButton()->click();
            QTest::mouseClick(c->row(1), Qt::LeftButton);
        });
        QCOMPARE(TFVIPaccount::ask(&screen, names(9)).value_or(QString()), QStringLiteral("Guest 08"));
        QStringList shownAtReopening;
        // The reopened chooser starts on the page last shown, Guest 07 to 09, and Back cancels, so
        // ask gives an empty optional.
        driver.whenOpen<TFVIPaccount>([&](TFVIPaccount* c) {
            shownAtReopening = c->shownNames();
            c->backButton()->click();
        });
        QVERIFY(!TFVIPaccount::ask(&screen, names(9)));
        QCOMPARE(shownAtReopening, names(9).mid(6));
    }

    // A customer's name is shown as written: "&" underlines no letter and makes no Alt key.
    void accountNamesAreShownAsWritten() {
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        const QStringList accounts{QStringLiteral("Tom & Jerry"), QStringLiteral("Jo&&Co")};
        test::ModalDriver driver;
        QString captions;
        // shownNames gives the raw names sorted, Jo&&Co before Tom & Jerry, so row(1) is Tom &
        // Jerry; ask returns the raw name, not the escaped caption.
        driver.whenOpen<TFVIPaccount>([&](TFVIPaccount* c) {
            captions = c->row(0)->text() + QLatin1Char('|') + c->row(1)->text();
            QVERIFY(QKeySequence::mnemonic(c->row(0)->text()).isEmpty());
            QVERIFY(QKeySequence::mnemonic(c->row(1)->text()).isEmpty());
            // Alt+J would choose "Tom & Jerry" if its "&" marked a shortcut.
            QCOMPARE(c->shownNames(), (QStringList{QStringLiteral("Jo&&Co"), QStringLiteral("Tom & Jerry")}));
            QTest::keyClick(c, Qt::Key_J, Qt::AltModifier);
            QVERIFY(c->isVisible());
            QTest::mouseClick(c->row(1), Qt::LeftButton);
        });
        QCOMPARE(TFVIPaccount::ask(&screen, accounts).value_or(QString()), QStringLiteral("Tom & Jerry"));
        // Listed in name order; each "&" doubled is what a push button shows as one.
        QCOMPARE(captions, QStringLiteral("Jo&&&&Co|Tom && Jerry"));
    }

    void creditCard() {
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        test::ModalDriver driver;
        bool dinersEnabled = true;
        bool visaEnabled = false;
        // The handler collects the enabled flags while the dialog is open, then picks Master Card
        // and Visa Card in turn before OK; the later pick replaces the earlier, so ask returns
        // Visa Card.
        driver.whenOpen<TFCreditCard>([&](TFCreditCard* c) {
            dinersEnabled = c->button(QStringLiteral("Diners Club"))->isEnabled();
            visaEnabled = c->button(QStringLiteral("Visa Card"))->isEnabled();
            c->button(QStringLiteral("Master Card"))->click();
            c->button(QStringLiteral("Visa Card"))->click();
            c->button(QStringLiteral("OK"))->click();
        });
        // The list passed to ask names companies to disable: "DINERS" greys out the Diners Club
        // button while Visa Card stays enabled.
        QCOMPARE(TFCreditCard::ask(&screen, {QStringLiteral("DINERS")}).value_or(QString()),
                 QStringLiteral("Visa Card"));
        QVERIFY(!dinersEnabled);
        QVERIFY(visaEnabled);
        // OK without a company, or after Clear, is a cancel; so is Back.
        for (const QStringList& keys : {QStringList{"OK"}, QStringList{"Debit Card", "Clear", "OK"},
                                        QStringList{"Debit Card", "Back"}}) {
            driver.whenOpen<TFCreditCard>([&](TFCreditCard* c) {
                for (const QString& k : keys)
                    c->button(k)->click();
            });
            // With an empty list each key sequence must still end in an empty optional; the
            // message names the sequence that failed.
            QVERIFY2(!TFCreditCard::ask(&screen, {}), qPrintable(keys.join(',')));
        }
    }
};

QTEST_MAIN(TestTouchDialogs)
#include "test_touchdialogs.moc"
