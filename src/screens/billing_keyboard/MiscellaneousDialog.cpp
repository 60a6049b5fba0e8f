/*
 * Collects a miscellaneous sale: price, cost, quantity and a text, all of them required.
 * openDialog() clears the four edits and focuses Price, and Enter steps through Price, Cost,
 * Quantity, Item & Remarks and then Save. saveClick() passes the raw texts to ReadMiscellaneous;
 * only when that yields an entry does the panel close and emit saved(). Back or Escape closes the
 * panel and emits cancelled().
 */
#include "screens/billing_keyboard/MiscellaneousDialog.h"

#include "screens/billing_keyboard/KeyboardControls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vantorel {

namespace {

constexpr int Width = 380;
constexpr int Height = 250;

} // namespace

MiscellaneousDialog::MiscellaneousDialog(Prompter& prompter, QWidget* parent)
    : KeyboardPanel(QStringLiteral("MiscPanel"), QStringLiteral("Miscellaneous"), QSize(Width, Height),
                    parent),
      m_prompter(prompter) {
    MakeLabel(this, QStringLiteral("Price"), QRect(20, 42, 120, 26), 14, true);
    // Price and cost take at most 7 characters, quantity 3 and the text 30.
    m_price = MakeEdit(this, QStringLiteral("MiscPriceEdit"), QRect(150, 42, 100, 28), 7);
    MakeLabel(this, QStringLiteral("Cost"), QRect(20, 78, 120, 26), 14, true);
    m_cost = MakeEdit(this, QStringLiteral("MiscCostEdit"), QRect(150, 78, 100, 28), 7);
    MakeLabel(this, QStringLiteral("Quantity"), QRect(20, 114, 120, 26), 14, true);
    m_quantity = MakeEdit(this, QStringLiteral("MiscQtyEdit"), QRect(150, 114, 60, 28), 3);
    MakeLabel(this, QStringLiteral("Item & Remarks"), QRect(20, 150, 120, 26), 14, true);
    m_remark = MakeEdit(this, QStringLiteral("MiscRemarkEdit"), QRect(150, 150, 210, 28), 30, 13);
    m_save =
        MakeButton(this, QStringLiteral("Save"), QStringLiteral("MiscSaveBut"), QRect(150, 200, 100, 34), 15);
    m_back = MakeButton(this, QStringLiteral("&Back"), QStringLiteral("MiscBackBut"),
                        QRect(260, 200, 100, 34), 15);
    connect(m_save, &QPushButton::clicked, this, &MiscellaneousDialog::saveClick);
    connect(m_back, &QPushButton::clicked, this, &MiscellaneousDialog::backClick);
    for (QWidget* w : std::initializer_list<QWidget*>{m_price, m_cost, m_quantity, m_remark, m_save, m_back})
        watch(w);
}

void MiscellaneousDialog::openDialog() {
    for (QLineEdit* e : {m_price, m_cost, m_quantity, m_remark})
        e->clear();
    open();
    m_price->setFocus();
}

void MiscellaneousDialog::saveClick() {
    // Does nothing while the panel is parked, so a call from outside on a closed dialog emits
    // nothing.
    if (!isOpen())
        return;
    for (QLineEdit* e : {m_price, m_cost, m_quantity, m_remark}) {
        // The first blank field gets focus and nothing is saved; a field of spaces counts as
        // blank. For example, with price and cost filled and quantity blank, focus goes to
        // Quantity.
        if (e->text().trimmed().isEmpty()) {
            e->setFocus();
            return;
        }
    }
    // ReadMiscellaneous receives the untrimmed texts. When it returns no entry, focus moves to the
    // text field and the dialog stays open.
    const auto entry =
        ReadMiscellaneous(m_prompter, m_price->text(), m_cost->text(), m_quantity->text(), m_remark->text());
    if (!entry) {
        m_remark->setFocus();
        return;
    }
    // The dialog closes before it emits, so a receiver that opens another panel finds this one
    // already parked.
    close();
    emit saved(*entry);
}

void MiscellaneousDialog::backClick() {
    if (!isOpen())
        return;
    close();
    emit cancelled();
}

bool MiscellaneousDialog::handleKey(QObject* watched, QKeyEvent* key) {
    if (key->key() == Qt::Key_Escape) {
        backClick();
        return true;
    }
    if (IsEnter(key)) {
        if (watched == m_price)
            m_cost->setFocus();
        else if (watched == m_cost)
            m_quantity->setFocus();
        else if (watched == m_quantity)
            m_remark->setFocus();
        else if (watched == m_remark)
            m_save->setFocus();
        else
            return false;
        return true;
    }
    return false;
}

} // namespace vantorel
