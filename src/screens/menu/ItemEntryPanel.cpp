/*
 * Builds the popup panel for adding, editing or reactivating a menu item, with its name, list
 * price, cost, a margin label, main group and market-price flag. openFor records the row, sets
 * what is shown for the mode and fills the fields through reset. Save, Activate, Cancel and
 * choosing a new group only emit signals; the owner reads entry() and answers through lockFields,
 * showCost, tickMarketPrice, clearName and addGroup. When adding, the first focus on the price
 * with a name typed emits priceEntered, and finishing a price while the cost is empty fills in a
 * default cost.
 */
#include "screens/menu/ItemEntryPanel.h"

#include "data/Prompter.h"
#include "menu/ItemRules.h"
#include "screens/settings/SettingsControls.h"
#include "ui/FullScreenForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace vantorel {

namespace {

// Placeholder at index 0 of the group list; entry and groupChoiceCount treat it as no group.
const QString PleaseSelect = QStringLiteral("Please select");

// Accepts "1,234.56"; "12.345" is refused for its third decimal.
QLineEdit* amountField(const QString& name, QWidget* parent, const QRect& at) {
    QLineEdit* e = MakeTextField(name, parent, at, 12);
    e->setAlignment(Qt::AlignRight);
    // Digits and one point, at most two decimals; thousands separators as the field shows them.
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*\\.?[0-9]{0,2}")), e));
    return e;
}

} // namespace

ItemEntryPanel::ItemEntryPanel(Prompter& prompter, QWidget* parent)
    : PopupPanel(parent), m_prompter(prompter) {
    setObjectName(QStringLiteral("EntryPanel"));
    resize(380, 330);
    m_heading = MakeLabel(QString(), this, QRect(16, 8, 340, 26), 16, true);
    m_heading->setObjectName(QStringLiteral("EntryHeadingLab"));
    MakeLabel(QStringLiteral("Menu Item"), this, QRect(16, 44, 110, 30), 15, true);
    m_name = MakeTextField(QStringLiteral("NameEdit"), this, QRect(130, 44, 234, 30), ItemNameLength);
    MakeLabel(QStringLiteral("List Price"), this, QRect(16, 84, 110, 30), 15, true);
    m_price = amountField(QStringLiteral("PriceEdit"), this, QRect(130, 84, 110, 30));
    MakeLabel(QStringLiteral("Cost"), this, QRect(16, 124, 110, 30), 15, true);
    m_cost = amountField(QStringLiteral("CostEdit"), this, QRect(130, 124, 110, 30));
    m_margin = MakeLabel(QString(), this, QRect(250, 124, 120, 30), 14, true);
    m_margin->setObjectName(QStringLiteral("MarginLab"));
    m_groupLabel = MakeLabel(QStringLiteral("Main Group"), this, QRect(16, 164, 110, 30), 15, true);
    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("GroupBox"));
    m_group->setFont(FullScreenForm::designFont(15));
    m_group->setGeometry(130, 164, 234, 30);
    m_market = MakeCheckBox(QStringLiteral("Market Price"), QStringLiteral("MarketPriceBox"), this,
                            QRect(130, 204, 200, 28), 15);
    m_save = MakeButton(QStringLiteral("Save"), QStringLiteral("SaveBut"), this, QRect(16, 276, 100, 38));
    m_activate =
        MakeButton(QStringLiteral("Activate"), QStringLiteral("ActivateBut"), this, QRect(16, 276, 100, 38));
    m_reset = MakeButton(QStringLiteral("Reset"), QStringLiteral("ResetBut"), this, QRect(140, 276, 100, 38));
    m_cancel =
        MakeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBut"), this, QRect(264, 276, 100, 38));

    connect(m_save, &QPushButton::clicked, this, &ItemEntryPanel::saveRequested);
    connect(m_activate, &QPushButton::clicked, this, &ItemEntryPanel::activateRequested);
    connect(m_cancel, &QPushButton::clicked, this, &ItemEntryPanel::cancelRequested);
    connect(m_reset, &QPushButton::clicked, this, &ItemEntryPanel::reset);
    // Price and cost edits update the margin at once. In Editing mode they also reveal Reset,
    // which reset hides again.
    connect(m_price, &QLineEdit::textEdited, this, [this] {
        showMargin();
        m_reset->setVisible(m_mode == Mode::Editing);
    });
    connect(m_cost, &QLineEdit::textEdited, this, [this] {
        showMargin();
        m_reset->setVisible(m_mode == Mode::Editing);
    });
    connect(m_price, &QLineEdit::editingFinished, this, &ItemEntryPanel::priceFinished);
    connect(m_group, &QComboBox::activated, this, &ItemEntryPanel::groupChosen);
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& typed) {
        // On a refusal the whole name is cleared, not only the last character typed.
        if (const auto refusal = ReservedNameTyped(typed)) {
            m_prompter.showMessage(refusal->text, refusal->caption, Prompter::Icon::Exclamation);
            m_name->clear();
        }
    });
    connect(m_name, &QLineEdit::editingFinished, this, [this] {
        // A read-only name is left as it is. This covers reactivating and a name locked by
        // lockFields.
        if (!m_name->isReadOnly())
            m_name->setText(CleanName(m_name->text()));
    });
    // The cast in eventFilter relies on the watched objects being these three line edits.
    for (QLineEdit* e : {m_name, m_price, m_cost})
        e->installEventFilter(this);
    park();
}

void ItemEntryPanel::openFor(Mode mode, const ItemRow& row, const QStringList& groupChoices) {
    m_mode = mode;
    m_original = row;
    // Only Adding starts unchecked, so priceEntered can fire only while adding.
    m_priceChecked = mode != Mode::Adding;
    m_heading->setText(mode == Mode::Adding    ? QStringLiteral("Add Menu Item")
                       : mode == Mode::Editing ? QStringLiteral("Edit Menu Item")
                                               : QStringLiteral("Activate Menu Item"));
    m_group->clear();
    m_group->addItem(PleaseSelect);
    m_group->addItems(groupChoices);
    m_name->setReadOnly(mode == Mode::Reactivating);
    // Cost is unlocked on each opening because lockFields may have locked it for the last item.
    m_cost->setReadOnly(false);
    m_group->setVisible(mode != Mode::Reactivating);
    m_groupLabel->setVisible(mode != Mode::Reactivating);
    m_save->setVisible(mode != Mode::Reactivating);
    m_activate->setVisible(mode == Mode::Reactivating);
    m_reset->setVisible(false);
    reset();
    showAt(404, 96);
    if (mode == Mode::Reactivating)
        m_price->setFocus();
    else
        m_name->setFocus();
}

// In Adding mode the price and cost start blank whatever the row holds. The cost is rounded to two
// places to fit the field's two-decimal pattern.
void ItemEntryPanel::reset() {
    m_name->setText(m_original.name);
    const bool known = m_mode != Mode::Adding;
    m_price->setText(known ? AmountFieldText(m_original.price) : QString());
    m_cost->setText(known ? AmountFieldText(m_original.cost.roundTo(2)) : QString());
    m_market->setChecked(m_original.marketPrice);
    // A main group of "X" counts as none. MatchFixedString compares without case, and a group that
    // is missing or not found selects the placeholder at index 0.
    const QString group = m_original.mainGroup == QLatin1String("X") ? QString() : m_original.mainGroup;
    const int index = group.isEmpty() ? -1 : m_group->findText(group, Qt::MatchFixedString);
    m_group->setCurrentIndex(index >= 0 ? index : 0);
    m_reset->setVisible(false);
    showMargin();
}

ItemEntry ItemEntryPanel::entry() const {
    ItemEntry e;
    e.name = m_name->text();
    e.priceText = m_price->text();
    e.costText = m_cost->text();
    const QString group = m_group->currentText();
    // The placeholder and the new-group entry both give an empty group. When reactivating, the
    // group box is hidden and the row's group is kept.
    e.mainGroup = group == PleaseSelect || group == NewGroupChoice ? QString() : group;
    if (m_mode == Mode::Reactivating)
        e.mainGroup = m_original.mainGroup;
    e.marketPrice = m_market->isChecked();
    return e;
}

void ItemEntryPanel::lockFields(bool name, bool cost) {
    m_name->setReadOnly(name);
    m_cost->setReadOnly(cost);
}

void ItemEntryPanel::showCost(Money cost) {
    m_cost->setText(AmountFieldText(cost));
    showMargin();
    m_cost->setFocus();
    m_cost->selectAll();
}

void ItemEntryPanel::tickMarketPrice() {
    m_market->setChecked(true);
    m_market->setFocus();
}

void ItemEntryPanel::clearName() {
    m_name->clear();
    m_priceChecked = false;
    m_name->setFocus();
}

void ItemEntryPanel::focusName() {
    m_name->setFocus();
}

// The search ignores case, so an existing group is selected rather than listed twice. Otherwise
// the group is appended and selected.
void ItemEntryPanel::addGroup(const QString& group) {
    int index = m_group->findText(group, Qt::MatchFixedString);
    if (index < 0) {
        m_group->addItem(group);
        index = m_group->count() - 1;
    }
    m_group->setCurrentIndex(index);
}

void ItemEntryPanel::resetGroupChoice() {
    m_group->setCurrentIndex(0);
}

// Counts only real groups. A list holding the placeholder, two groups and the new-group entry
// gives 2.
int ItemEntryPanel::groupChoiceCount() const {
    int n = 0;
    for (int i = 0; i < m_group->count(); ++i)
        n += m_group->itemText(i) != PleaseSelect && m_group->itemText(i) != NewGroupChoice ? 1 : 0;
    return n;
}

void ItemEntryPanel::showMargin() {
    const auto price = ReadAmountText(m_price->text());
    const auto cost = ReadAmountText(m_cost->text());
    // With no readable price the label is blank; an empty or unreadable cost counts as a zero
    // Money.
    m_margin->setText(price ? MarginLabel(*price, cost.value_or(Money())) : QString());
}

// This runs from editingFinished and also from Enter in eventFilter. The second call finds the
// cost already filled and returns, so the default is set only once.
void ItemEntryPanel::priceFinished() {
    if (m_mode != Mode::Adding || m_price->text().isEmpty() || !m_cost->text().isEmpty())
        return;
    const auto price = ReadAmountText(m_price->text());
    if (!price)
        return;
    // A zero price is refused with a message and cleared, leaving the cost empty.
    if (price->isZero()) {
        m_prompter.showMessage(QStringLiteral("A value of  0 (zero) is not allowed  "),
                               QStringLiteral("   Zero input"), Prompter::Icon::Exclamation);
        m_price->clear();
        return;
    }
    m_price->setText(AmountFieldText(*price));
    m_cost->setText(AmountFieldText(DefaultCost(*price)));
    showMargin();
}

// activated fires only on a user's choice, not on setCurrentIndex, so reset and addGroup never
// emit newGroupRequested.
void ItemEntryPanel::groupChosen(int index) {
    if (m_group->itemText(index) == NewGroupChoice)
        emit newGroupRequested();
}

bool ItemEntryPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == m_price && m_mode == Mode::Adding && !m_priceChecked &&
        !m_name->text().trimmed().isEmpty()) {
        // The flag is set before the signal is emitted, so focus returning to the price field
        // during its handling does not send it again. Returning false lets the focus change go
        // ahead.
        m_priceChecked = true;
        emit priceEntered(m_name->text());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return PopupPanel::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_name) {
        for (const QChar c : key->text()) {
            if (const auto refusal = RefusedNameCharacter(c)) {
                m_prompter.showMessage(refusal->text, refusal->caption, Prompter::Icon::Exclamation);
                return true;
            }
        }
        // Enter in the name moves on to the price instead of reaching the field.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_price->setFocus();
            return true;
        }
        return false;
    }
    auto* field = static_cast<QLineEdit*>(watched);
    // Escape empties only the field it was pressed in and refreshes the margin.
    if (key->key() == Qt::Key_Escape) {
        field->clear();
        showMargin();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (field == m_price) {
            priceFinished();
            m_cost->setFocus();
        } else {
            // Whichever of Save and Activate the mode shows takes the focus.
            m_save->isVisible() ? m_save->setFocus() : m_activate->setFocus();
        }
        return true;
    }
    return false;
}

} // namespace vantorel
