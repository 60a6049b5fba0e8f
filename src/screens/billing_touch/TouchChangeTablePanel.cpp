/*
 * Changes the table, pax, alias and bill comment of one open bill. open stores the bill number,
 * and readBill reloads the header before each action and after each change. When the bill is no
 * longer open, readBill reports it and the panel leaves through finished with an empty string.
 * Table and pax are typed on a digit pad: digits collect in m_typed, refreshPad shows the old and
 * new values, and OK runs confirm, which dispatches on m_mode. The alias and the comment are typed
 * on the on-screen keyboard. Database work runs through RunGuarded with the input gate, and button
 * handlers do nothing while the gate is closed.
 */
#include "screens/billing_touch/TouchChangeTablePanel.h"

#include "billing/BillComment.h"
#include "billing/BillStore.h"
#include "billing/Bills.h"
#include "billing/TableLabels.h"
#include "billing/TouchBillChanges.h"
#include "billing/TouchTables.h"
#include "data/Prompter.h"
#include "screens/billing_touch/TFTabOcc.h"
#include "screens/billing_touch/TFTabOcc2.h"
#include "screens/billing_touch/TouchPanelKit.h"
#include "ui/InputGate.h"
#include "ui/RunGuarded.h"
#include "ui/TFKeyboard.h"
#include "ui/TFModOK.h"

#include <QLabel>

namespace vantorel {

namespace {

// A white, bordered, centred 22-point box that shows the old or the new value on the pad.
QLabel* field(QWidget* parent, const QString& name, const QRect& at) {
    QLabel* l = touchkit::label(parent, name, QString(), at, 22);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("background: white; border: 1px solid rgb(120, 140, 180);"));
    return l;
}

} // namespace

TouchChangeTablePanel::TouchChangeTablePanel(QWidget* form, QWidget* parent, Database& db,
                                             ProgramState& state, Prompter& prompter, const Clock& clock,
                                             InputGate& gate)
    : GradientPanel(parent), m_form(form), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock),
      m_gate(gate) {
    setObjectName(QStringLiteral("PanChangeTable"));
    setColors(QColor(242, 247, 255), QColor(176, 205, 253));
    build();
}

void TouchChangeTablePanel::build() {
    using namespace touchkit;
    label(this, QStringLiteral("ChangeTitle"), QStringLiteral("Change Table & Nickname - Add Bill Comment"),
          QRect(12, 4, 600, 30), 20);
    // The object names are looked up again later through button(name) by the on helper, so these
    // buttons must exist before the connections below are made.
    const std::pair<const char*, const char*> buttons[] = {{"ChangeTable", "Change Table"},
                                                           {"ChangePax", "Change Pax"},
                                                           {"ChangeAlias", "Change Alias"},
                                                           {"BillComment", "Bill Comment"},
                                                           {"ChangeBack", "Back to Accounts"}};
    int y = 50;
    for (const auto& [name, caption] : buttons) {
        touchkit::button(this, QString::fromLatin1(name), QString::fromLatin1(caption), QRect(30, y, 240, 70),
                         18);
        // Bill Comment gets a wider gap before Back, so the buttons sit at y 50, 134, 218, 302 and
        // 412.
        y += name == std::string_view("BillComment") ? 110 : 84;
    }

    m_bill = label(this, QStringLiteral("ChangeBill"), QString(), QRect(676, 50, 116, 90), 15);
    m_bill->setWordWrap(true);
    m_pad = new GradientPanel(this);
    m_pad->setObjectName(QStringLiteral("ChangePad"));
    m_pad->setColors(QColor(255, 255, 255), QColor(210, 224, 250));
    m_pad->setGeometry(360, 44, 300, 440);
    m_oldCaption = label(m_pad, QStringLiteral("OldCaption"), QString(), QRect(14, 6, 130, 24), 14);
    m_newCaption = label(m_pad, QStringLiteral("NewCaption"), QString(), QRect(156, 6, 130, 24), 14);
    m_old = field(m_pad, QStringLiteral("OldValue"), QRect(14, 30, 130, 50));
    m_new = field(m_pad, QStringLiteral("NewValue"), QRect(156, 30, 130, 50));
    // The digits are laid out as a phone-style pad: i % 3 gives the column and i / 3 the row. For
    // example, i = 4 is "5" at (106, 180).
    const QString keys = QStringLiteral("789456123");
    for (int i = 0; i < 9; ++i) {
        const QChar digit = keys[i];
        TouchButton* b = touchkit::button(m_pad, QStringLiteral("Key") + digit, QString(digit),
                                          QRect(14 + (i % 3) * 92, 96 + (i / 3) * 84, 86, 78), 26);
        connect(b, &GradientPanel::clicked, this, [this, digit] { pressDigit(digit); });
    }
    connect(touchkit::button(m_pad, QStringLiteral("Key0"), QStringLiteral("0"), QRect(14, 348, 86, 78), 26),
            &GradientPanel::clicked, this, [this] { pressDigit(QLatin1Char('0')); });
    connect(touchkit::button(m_pad, QStringLiteral("PadClear"), QStringLiteral("Clear"),
                             QRect(106, 348, 86, 78), 18),
            &GradientPanel::clicked, this, [this] { clearEntry(); });
    connect(
        touchkit::button(m_pad, QStringLiteral("PadOK"), QStringLiteral("OK"), QRect(198, 348, 86, 78), 22),
        &GradientPanel::clicked, this, [this] {
            // OK is ignored while the gate is closed, which is the same rule the on helper applies
            // to the left-hand buttons.
            if (!m_gate.isClosed())
                confirm();
        });
    m_pad->hide();

    // Wraps each left-hand button's handler in the closed-gate check, so a touch during guarded
    // database work is dropped.
    const auto on = [this](const QString& name, auto handler) {
        connect(button(name), &GradientPanel::clicked, this, [this, handler] {
            if (!m_gate.isClosed())
                handler();
        });
    };
    on(QStringLiteral("ChangeTable"), [this] { startMode(Mode::Table); });
    on(QStringLiteral("ChangePax"), [this] { startMode(Mode::Pax); });
    on(QStringLiteral("ChangeAlias"), [this] { changeAlias(); });
    on(QStringLiteral("BillComment"), [this] { billComment(); });
    // Back drops any pad entry and returns the current bill number to the owner.
    on(QStringLiteral("ChangeBack"), [this] {
        m_pad->hide();
        m_mode = Mode::None;
        emit finished(m_header.number);
    });
}

TouchButton* TouchChangeTablePanel::button(const QString& name) const {
    return findChild<TouchButton*>(name);
}

QString TouchChangeTablePanel::oldValue() const {
    return m_old->text();
}

QString TouchChangeTablePanel::newValue() const {
    return m_new->text();
}

void TouchChangeTablePanel::open(const QString& bill) {
    // The header is reset to just the number, so readBill loads that bill and no field of the
    // previously opened bill is left behind.
    m_header = BillHeader();
    m_header.number = bill;
    m_mode = Mode::None;
    m_pad->hide();
    readBill();
}

bool TouchChangeTablePanel::readBill() {
    std::optional<BillHeader> header;
    // A failed guarded read returns false and leaves the header and the pad as they were. A bill
    // that is no longer open is reported, and the panel finishes with an empty number.
    if (!RunGuarded(m_prompter, &m_gate,
                    [&] { header = billingdetail::ReadOpenBill(m_db, m_header.number); }))
        return false;
    if (!header) {
        billingdetail::ReportClosed(m_prompter);
        m_pad->hide();
        emit finished(QString());
        return false;
    }
    m_header = *header;
    // Fills the three-line, word-wrapped box, for example "Table", then the table label, then
    // "Account", then the number.
    m_bill->setText(QStringLiteral("Table ") + TableDisplayLabel(m_header.table) +
                    QStringLiteral("\nAccount\n") + m_header.number);
    refreshPad();
    return true;
}

void TouchChangeTablePanel::startMode(Mode mode) {
    // Rereads the bill first, so a bill closed elsewhere ends the panel instead of opening the
    // pad.
    if (!readBill())
        return;
    m_mode = mode;
    m_typed.clear();
    m_pad->show();
    refreshPad();
}

void TouchChangeTablePanel::refreshPad() {
    const bool table = m_mode == Mode::Table;
    m_oldCaption->setText(table ? QStringLiteral("Old Table") : QStringLiteral("Old Pax"));
    m_newCaption->setText(table ? QStringLiteral("New Table") : QStringLiteral("New Pax"));
    m_old->setText(table ? m_header.table : m_header.pax);
    // In table mode a single digit is shown with a leading zero, so "7" shows as "07" and "12"
    // shows as typed; pax is never padded.
    m_new->setText(table && m_typed.size() == 1 ? QStringLiteral("0") + m_typed : m_typed);
}

void TouchChangeTablePanel::pressDigit(QChar digit) {
    // A table takes at most 2 digits and a pax at most 3, and neither may start with 0. For
    // example, pax "1", "2", "0" gives "120", and a fourth digit beeps. A digit pressed with no
    // mode chosen also beeps.
    const int limit = m_mode == Mode::Table ? 2 : 3;
    if (m_mode == Mode::None || m_typed.size() >= limit || (m_typed.isEmpty() && digit == QLatin1Char('0'))) {
        m_prompter.beep(0);
        return;
    }
    m_typed += digit;
    refreshPad();
}

void TouchChangeTablePanel::clearEntry() {
    m_typed.clear();
    refreshPad();
}

void TouchChangeTablePanel::confirm() {
    // OK with nothing typed beeps and keeps the mode.
    if (m_typed.isEmpty()) {
        m_prompter.beep(0);
        return;
    }
    if (m_mode == Mode::Table)
        changeTable();
    else if (m_mode == Mode::Pax)
        changePax();
}

void TouchChangeTablePanel::changeTable() {
    const QString table = TouchTableNumber(m_typed);
    // An unusable number, or the bill's own table (compared without regard to case), beeps and
    // clears the entry.
    if (table.isEmpty() || TableOfLabel(m_header.table).compare(table, Qt::CaseInsensitive) == 0) {
        m_prompter.beep(0);
        clearEntry();
        return;
    }
    bool occupied = false;
    QString preview;
    if (!RunGuarded(m_prompter, &m_gate, [&] {
            occupied = TableOccupied(m_db, table);
            if (occupied) {
                // The bill's own label is removed from the open labels before TouchPlaceOnTable
                // proposes the label the bill would get on the occupied table.
                QStringList labels = OpenTableLabels(m_db);
                labels.removeOne(m_header.table);
                preview = TouchPlaceOnTable(labels, table).label;
            }
        }))
        return;
    QString alias;
    if (occupied) {
        // Choosing another table clears the entry and leaves the pad open for a new number.
        if (TFTabOcc::ask(m_form, table) == TFTabOcc::Choice::AnotherTable) {
            clearEntry();
            return;
        }
        // An empty preview means the occupied table has no free letter left, so the move stops
        // with a message.
        if (preview.isEmpty()) {
            m_prompter.showMessage(TouchTableMessage::NoFreeLetter(table),
                                   TouchTableMessage::NoFreeLetterCaption, Prompter::Icon::Exclamation);
            clearEntry();
            return;
        }
        // A nickname is asked for only when the bill has none, is not a customer bill, and the
        // second prompt is answered yes. An empty name skips the uniqueness check and moves the
        // bill without an alias. A taken name shows a message and asks again, and a failed guarded
        // check leaves without moving the bill.
        if (m_header.alias.isEmpty() && !m_header.isCustomerBill() && TFTabOcc2::ask(m_form, preview)) {
            for (;;) {
                const QString name = TFKeyboard::ask(m_form, QStringLiteral("Nickname"), 12).trimmed();
                bool unique = true;
                if (!name.isEmpty() &&
                    !RunGuarded(m_prompter, &m_gate, [&] { unique = UniqueAlias(m_db, name); }))
                    return;
                if (unique) {
                    alias = name;
                    break;
                }
                m_prompter.showMessage(TouchTableMessage::NameTaken, TouchTableMessage::NameTakenCaption,
                                       Prompter::Icon::Exclamation);
            }
        }
    }
    BillOpenResult moved;
    RunGuarded(m_prompter, &m_gate,
               [&] { moved = MoveTouchBill(m_db, m_prompter, m_header.number, table, alias); });
    // After the guarded move the entry is cleared and the bill is reread, so the pad shows the
    // table now stored.
    m_typed.clear();
    readBill();
}

void TouchChangeTablePanel::changePax() {
    // Typing the current pax again beeps instead of writing; since no entry can start with 0, for
    // example "05" can never be typed.
    if (m_typed == m_header.pax) {
        m_prompter.beep(0);
        clearEntry();
        return;
    }
    RunGuarded(m_prompter, &m_gate, [&] { ChangeTouchPax(m_db, m_prompter, m_header.number, m_typed); });
    m_typed.clear();
    readBill();
}

void TouchChangeTablePanel::changeAlias() {
    if (!readBill())
        return;
    // A customer bill's alias is not changed here; the refusal shows the alias, or the account
    // when there is no alias.
    if (m_header.isCustomerBill()) {
        TFModOK::ask(m_form, m_header.alias.isEmpty() ? m_header.account : m_header.alias,
                     TouchBillMessage::VipAliasRefused());
        return;
    }
    QString name;
    for (;;) {
        name = TFKeyboard::ask(m_form, TouchBillMessage::AliasPrompt, 12, m_header.alias).trimmed();
        // An empty or unchanged name ends without writing anything.
        if (name.isEmpty() || name == m_header.alias)
            return;
        bool unique = true;
        // A change in case only, such as "bob" to "Bob", skips the uniqueness check, because only
        // this bill holds that name.
        if (name.compare(m_header.alias, Qt::CaseInsensitive) != 0 &&
            !RunGuarded(m_prompter, &m_gate, [&] { unique = UniqueAlias(m_db, name); }))
            return;
        if (unique)
            break;
        m_prompter.showMessage(TouchTableMessage::NameTaken, TouchTableMessage::NameTakenCaption,
                               Prompter::Icon::Exclamation);
    }
    RunGuarded(m_prompter, &m_gate, [&] { ChangeAlias(m_db, m_prompter, m_header.number, name); });
    readBill();
}

void TouchChangeTablePanel::billComment() {
    if (!readBill())
        return;
    BillCommentView view;
    if (!RunGuarded(m_prompter, &m_gate, [&] { view = LoadBillComment(m_db, m_header.number); }))
        return;
    // The comment is limited by whichever is smaller, the fixed prompt length or the stored
    // field's maxLength. The text is trimmed before it is compared, and an unchanged comment is
    // not written.
    const QString typed =
        TFKeyboard::ask(m_form, TouchBillMessage::CommentPrompt,
                        std::min(TouchBillMessage::CommentLength, view.maxLength), view.comment)
            .trimmed();
    if (typed == view.comment)
        return;
    RunGuarded(m_prompter, &m_gate, [&] { SetBillComment(m_db, m_prompter, m_header.number, typed); });
    readBill();
}

} // namespace vantorel
