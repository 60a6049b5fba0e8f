/*
 * The table-number box works in two steps with one panel. openBox() resets it to table entry, and
 * askPax() switches it to guest entry for a table the caller has found free. Keys are filtered in
 * handleKey(): tableKey() enforces up to two digits with no leading zero, optionally followed by
 * one letter. The box only emits signals; the caller decides what a table or a pax count means.
 */
#include "screens/billing_keyboard/TableBox.h"

#include "data/Prompter.h"
#include "screens/billing_keyboard/KeyboardControls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace vantorel {

namespace {

constexpr int Width = 340;
constexpr int Height = 186;

} // namespace

TableBox::TableBox(Prompter& prompter, QWidget* parent)
    : KeyboardPanel(QStringLiteral("TableBox"), QStringLiteral("Table"), QSize(Width, Height), parent),
      m_prompter(prompter) {
    MakeLabel(this, QStringLiteral("Enter Table Number..."), QRect(20, 38, 300, 24), 16, true);
    MakeLabel(this, QStringLiteral("and press<Enter> <Esc> to quit"), QRect(20, 60, 300, 20), 12);
    m_tableEdit = MakeEdit(this, QStringLiteral("TableEdit"), QRect(20, 84, 90, 34), 3, 20);
    m_paxLabel = MakeLabel(this, QStringLiteral("PAX..."), QRect(130, 90, 60, 22), 14, true);
    m_paxEdit = MakeEdit(this, QStringLiteral("TablePaxEdit"), QRect(190, 84, 80, 34), 3, 20);
    auto* vipNote =
        MakeLabel(this, QStringLiteral("Click [VIP Account], to allocate a table to a new VIP customer. "),
                  QRect(20, 130, 300, 44), 12);
    vipNote->setWordWrap(true);
    m_paxLabel->hide();
    m_paxEdit->hide();
    // Both fields send their keys through handleKey().
    watch(m_tableEdit);
    watch(m_paxEdit);
}

void TableBox::openBox() {
    // Reopening always starts at the table step, with the pax controls hidden and the table field
    // enabled again.
    m_askingPax = false;
    m_table.clear();
    m_tableEdit->clear();
    m_tableEdit->setEnabled(true);
    m_paxLabel->hide();
    m_paxEdit->hide();
    openAt(20, 44);
    m_tableEdit->setFocus();
}

void TableBox::askPax(const QString& table) {
    m_askingPax = true;
    m_table = table;
    m_paxLabel->show();
    m_paxEdit->show();
    m_paxEdit->setText(QStringLiteral("1"));
    m_paxEdit->selectAll();
    m_paxEdit->setFocus();
    // The table field is disabled, so the typed table stays as shown while the guests are entered.
    m_tableEdit->setEnabled(false);
}

bool TableBox::tableKey(QKeyEvent* key) {
    const QString text = m_tableEdit->text();
    if (IsEnter(key)) {
        // Enter on an empty field is its own signal, so the caller can treat it differently from a
        // typed table.
        if (text.isEmpty())
            emit emptyEntered();
        else
            emit tableEntered(text);
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        emit escaped();
        return true;
    }
    // Editing keys are passed through to the field.
    if (IsEditingKey(key))
        return false;
    // A letter can only be the last character, so checking the last character tells whether one
    // was typed.
    const bool hasLetter = !text.isEmpty() && text.back().isLetter();
    if (IsDigitKey(key)) {
        // Digits are refused after the letter, and a first digit of "0" is refused as well.
        if (hasLetter || (text.isEmpty() && key->text() == QStringLiteral("0")))
            return true;
        // A third digit shows the 99 limit message and is dropped. For example, "12" stays "12"
        // when "3" is pressed.
        if (text.size() >= 2) {
            m_prompter.showMessage(QStringLiteral("The maximum table number is 99!   "),
                                   QStringLiteral("   Table number"), Prompter::Icon::Exclamation);
            return true;
        }
        return false;
    }
    const QChar letter = TypedLetter(key);
    // A letter is accepted only after at least one digit, at most once, and only if it is ASCII.
    // It is inserted in lower case, so "5" then "A" gives "5a".
    if (!letter.isNull() && !text.isEmpty() && !hasLetter && letter.unicode() < 128) {
        m_tableEdit->insert(letter.toLower());
        return true;
    }
    return true;
}

bool TableBox::handleKey(QObject* watched, QKeyEvent* key) {
    if (watched == m_tableEdit)
        return tableKey(key);
    if (IsEnter(key)) {
        // The pax text is emitted as typed; checking it is left to the receiver.
        emit paxEntered(m_table, m_paxEdit->text());
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        emit escaped();
        return true;
    }
    // Only digits and editing keys reach the pax field.
    return !(IsDigitKey(key) || IsEditingKey(key));
}

} // namespace vantorel
