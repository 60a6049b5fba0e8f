/*
 * Drives the touch billing screen in tests. TouchScreen builds the screen over a temporary data
 * folder, with a fixed clock and a prompter that records messages, and gives clicks and readers of
 * the open-bill list and the stored bills. DialogScript answers the modal pads and dialogs that
 * those clicks open. A test queues steps first and then clicks, and a timer running inside each
 * dialog's own event loop hands every new dialog to the next step in order. Errors, and the titles
 * of the dialogs that were answered, collect in public lists for the test to check.
 */
#pragma once

#include "billing/TouchTables.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "screens/billing_touch/TFBillingB.h"
#include "screens/billing_touch/TFVIPaccount.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"
#include "ui/TFKeyboard.h"
#include "ui/TFTSCalc.h"
#include "ui/TouchButton.h"
#include "ui/TouchChoiceDialog.h"
#include "ui/TouchPad.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <functional>

namespace vantorel::test {

// Answers the touch screen's pads and dialogs, one scripted step for each dialog that opens, in order. A
// dialog that opens without a step left is closed and recorded as unexpected.
class DialogScript {
public:
    using Step = std::function<void(QWidget*)>;

    DialogScript() {
        // The timer also fires inside the nested event loop of a modal dialog, so poll runs while
        // the click that opened the dialog is still blocked. That is why the script must exist
        // before the click.
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    // Presses the keys of a pad (captions); checks the title when given.
    DialogScript& pad(const QStringList& keys, const QString& title = QString()) {
        m_steps.push_back([this, keys, title](QWidget* w) {
            auto* p = qobject_cast<TouchPad*>(w);
            if (!p)
                return fail(w, "a pad");
            titles << p->title();
            if (!title.isEmpty() && p->title() != title)
                errors << QStringLiteral("pad titled %1, expected %2").arg(p->title(), title);
            for (const QString& k : keys)
                QTest::mouseClick(p->key(k), Qt::LeftButton);
            // A pad that is still open after its keys, because none of them closed it, is
            // cancelled so the screen's code regains control.
            if (p->isVisible())
                p->cancel();
        });
        return *this;
    }
    DialogScript& choice(const QString& caption) {
        m_steps.push_back([this, caption](QWidget* w) {
            auto* d = qobject_cast<TouchChoiceDialog*>(w);
            if (!d)
                return fail(w, "a choice");
            titles << d->title();
            QTest::mouseClick(d->button(caption), Qt::LeftButton);
        });
        return *this;
    }
    DialogScript& keyboard(const QString& text) {
        m_steps.push_back([this, text](QWidget* w) {
            auto* k = qobject_cast<TFKeyboard*>(w);
            if (!k)
                return fail(w, "the keyboard");
            titles << k->title();
            for (QChar c : text) {
                if (c.isLetter())
                    k->pressLetter(c);
                else
                    k->pressCharacter(c);
            }
            QTest::mouseClick(k->key(QStringLiteral("Done")), Qt::LeftButton);
        });
        return *this;
    }
    // Picks the account in the chooser, paging forward as needed; empty: "Back".
    DialogScript& account(const QString& name) {
        m_steps.push_back([this, name](QWidget* w) {
            auto* c = qobject_cast<TFVIPaccount*>(w);
            if (!c)
                return fail(w, "the account chooser");
            titles << QStringLiteral("VIP Account");
            // Looks through at most 10 pages. An empty name, or a name not found within them, ends
            // with Back.
            for (int page = 0; page < 10 && !name.isEmpty(); ++page) {
                const int row = int(c->shownNames().indexOf(name));
                if (row >= 0) {
                    QTest::mouseClick(c->row(row), Qt::LeftButton);
                    return;
                }
                c->pageForward();
            }
            c->backButton()->click();
        });
        return *this;
    }
    DialogScript& calculator(const QStringList& keys, QString* shown) {
        m_steps.push_back([this, keys, shown](QWidget* w) {
            auto* c = qobject_cast<TFTSCalc*>(w);
            if (!c)
                return fail(w, "the calculator");
            titles << QStringLiteral("Calculator");
            for (const QString& k : keys)
                QTest::mouseClick(c->key(k), Qt::LeftButton);
            *shown = c->shown();
            c->key(QStringLiteral("Off"))->click();
        });
        return *this;
    }

    // Any other dialog: the step gets the dialog and answers it.
    DialogScript& custom(const QString& what, const std::function<void(QWidget*)>& step) {
        m_steps.push_back([this, what, step](QWidget* w) {
            // No typed title is available here, so the caller's description goes into titles.
            titles << what;
            step(w);
        });
        return *this;
    }

    // A dialog that never opened leaves its step queued, so this stays false.
    bool finished() const { return m_steps.empty(); }

    QStringList titles;
    QStringList errors;

private:
    // Rejects a dialog of the wrong type so the screen is not left waiting; the step returns right
    // after and presses nothing.
    void fail(QWidget* w, const char* expected) {
        errors << QStringLiteral("%1 opened where %2 was expected")
                      .arg(w->objectName(), QLatin1String(expected));
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
    }
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        // The property marks a dialog already handed to a step. A poll that fires again while that
        // step is still pressing keys, or before the dialog has closed, therefore does not answer
        // it twice.
        if (!w || w->property("scripted").toBool() || !w->isVisible())
            return;
        if (!qobject_cast<QDialog*>(w))
            return; // a screen shown modally
        w->setProperty("scripted", true);
        if (m_steps.empty()) {
            errors << QStringLiteral("unexpected dialog %1").arg(w->objectName());
            if (auto* p = qobject_cast<TouchPad*>(w))
                p->cancel();
            else
                static_cast<QDialog*>(w)->reject();
            return;
        }
        // Steps are used first in, first out, in the order of the builder calls.
        Step step = m_steps.front();
        m_steps.pop_front();
        step(w);
    }

    std::deque<Step> m_steps;
    QTimer m_timer;
};

// The touch billing screen over the demo business, checked in as the owner.
struct TouchScreen {
    // Members are built in declaration order: the folder exists before db opens from it, and form
    // comes last, so it is destroyed first while the database is still alive.
    TempDataFolder folder{true};
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(20, 0))};
    std::unique_ptr<TFBillingB> form;

    // before runs after the touch-screen flag is set but before the settings are copied and the
    // form is built. Rows or modes it writes are therefore seen when the screen starts, including
    // the checks the screen makes on showing.
    explicit TouchScreen(const std::function<void(TouchScreen&)>& before = {}) {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        state.currentUserId = QStringLiteral("1234");
        SetTouchScreen(*db, true);
        if (before)
            before(*this);
        LoadSettingsCopies(*db, state.settings);
        // resetWindow is static and is called before every form, so chooser state does not carry
        // over from an earlier test.
        TFVIPaccount::resetWindow();
        form = std::make_unique<TFBillingB>(*db, state, prompter, clock);
        form->setScreenGeometry(QRect(0, 0, 800, 600));
        form->showOnScreen();
        settle();
    }

    // Five passes let posted events and follow-up work from a click or a show run before the test
    // reads the screen.
    void settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    void click(const QString& name) {
        TouchButton* b = form->button(name);
        // On a missing button the failure is recorded, but only this helper returns.
        QVERIFY2(b, qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    // The open-bill list as "label|account|alias|pax" rows.
    QStringList listed() const {
        QStringList rows;
        QTreeWidget* list = form->openBillList();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            // Column 1 is skipped; for example, a nickname bill on table 7 reads "07c||BOB|2".
            rows << QStringList{item->text(0), item->text(2), item->text(3), item->text(4)}.join(
                QLatin1Char('|'));
        }
        return rows;
    }
    QString selectedLabel() const {
        QTreeWidgetItem* item = form->openBillList()->currentItem();
        return item ? item->text(0) : QString();
    }
    QString labelOf(const QString& bill) {
        // The name of the label column comes from SqlName rather than being written into the
        // query.
        return db
            ->scalar(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?")
                         .arg(SqlName(QStringLiteral("Table"))),
                     {bill})
            .toString();
    }
    // Counts every BillA row, paid or open, so tests use it to show that nothing was written.
    qint64 bills() { return db->scalar(QStringLiteral("SELECT count(*) FROM BillA")).toLongLong(); }
};

} // namespace vantorel::test
