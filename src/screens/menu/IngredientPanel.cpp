/*
 * Builds the popup panel where an ingredient's purchase unit (A), its cost (B), its use unit (C),
 * the conversion between the two units and the units per serving are typed. The mode decides which
 * of these boxes and which buttons are shown. openFor stores the ingredient and the entry it was
 * opened with, fills the two unit lists, then calls reset. reset copies that stored entry into the
 * boxes and runs unitsChanged, which rewrites the labels and the size hint and may put a preset
 * into the conversion box. The buttons only emit actionRequested or calculatorRequested, and the
 * owner reads the typed values back through entry() and typedName().
 */
#include "screens/menu/IngredientPanel.h"

#include "data/Prompter.h"
#include "inventory/Costing.h"
#include "screens/settings/SettingsControls.h"
#include "ui/FullScreenForm.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace vantorel {

namespace {

// The box is editable so a unit outside the list can be typed. NoInsert keeps a typed unit out of
// the list when Enter is pressed, so the list stays exactly what openFor supplied.
QComboBox* unitBox(const QString& name, QWidget* parent, const QRect& at) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFont(FullScreenForm::designFont(14));
    box->setGeometry(at);
    return box;
}

// The validator is parented to the field, so Qt deletes it with the field. The pattern limits what
// can be typed, not what counts as a sensible value.
QLineEdit* numberField(const QString& name, QWidget* parent, const QRect& at, const QString& pattern) {
    QLineEdit* e = MakeTextField(name, parent, at, 10);
    e->setAlignment(Qt::AlignRight);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    return e;
}

// The list is cleared first so that reopening the panel does not add the new units after the old
// ones. setEditText comes last because adding items to the empty box selects the first one; the
// stored unit is shown even when it is not in the list.
void setUnit(QComboBox* box, const QStringList& units, const QString& value) {
    box->clear();
    box->addItems(units);
    box->setEditText(value);
}

} // namespace

// Widgets sit at fixed positions. Add and Save share one rectangle, and openFor shows only one of
// them.
IngredientPanel::IngredientPanel(Prompter& prompter, QWidget* parent)
    : PopupPanel(parent), m_prompter(prompter) {
    setObjectName(QStringLiteral("IngredientPanel"));
    resize(430, 400);
    m_heading = MakeLabel(QString(), this, QRect(12, 6, 396, 26), 15, true);
    m_heading->setObjectName(QStringLiteral("PanelHeadingLab"));
    m_nameLabel = MakeLabel(QStringLiteral("Ingredient"), this, QRect(12, 38, 120, 26), 14, true);
    m_name = MakeTextField(QStringLiteral("NameEdit"), this, QRect(190, 38, 216, 26), 20);
    // The filter lets eventFilter refuse the apostrophe and the ampersand in the name.
    m_name->installEventFilter(this);
    MakeLabel(QStringLiteral("A. Unit of purchase"), this, QRect(12, 72, 170, 26), 14, true);
    m_uop = unitBox(QStringLiteral("UopBox"), this, QRect(190, 72, 216, 26));
    m_priceLabel = MakeLabel(QString(), this, QRect(12, 106, 170, 26), 14, true);
    m_priceLabel->setObjectName(QStringLiteral("CostPerLab"));
    // Accepts digits and commas, one point and up to four decimals: "1,250.5000" is accepted, and
    // a fifth decimal is refused.
    m_price = numberField(QStringLiteral("PriceEdit"), this, QRect(190, 106, 110, 26),
                          QStringLiteral("[0-9,]*\\.?[0-9]{0,4}"));
    MakeLabel(QStringLiteral("C. Unit of use"), this, QRect(12, 140, 170, 26), 14, true);
    m_uom = unitBox(QStringLiteral("UomBox"), this, QRect(190, 140, 120, 26));
    m_hint = MakeLabel(QString(), this, QRect(316, 140, 100, 26), 12);
    m_hint->setObjectName(QStringLiteral("HintLab"));
    // Working out a conversion often needs a sum on the side.
    QPushButton* calc =
        MakeButton(QStringLiteral("Calc"), QStringLiteral("CalcBut"), this, QRect(316, 180, 70, 26));
    // The panel computes nothing itself; the click is only passed on as calculatorRequested.
    connect(calc, &QPushButton::clicked, this, &IngredientPanel::calculatorRequested);
    m_convertLabel = MakeLabel(QString(), this, QRect(12, 174, 176, 40), 13, true);
    m_convertLabel->setObjectName(QStringLiteral("ConvertLab"));
    m_convertLabel->setWordWrap(true);
    m_convert =
        numberField(QStringLiteral("ConvertEdit"), this, QRect(190, 180, 110, 26), QStringLiteral("[0-9]*"));
    m_unitsLabel = MakeLabel(QString(), this, QRect(12, 220, 176, 40), 13, true);
    m_unitsLabel->setObjectName(QStringLiteral("UnitsLab"));
    m_unitsLabel->setWordWrap(true);
    m_units =
        numberField(QStringLiteral("UnitsEdit"), this, QRect(190, 226, 110, 26), QStringLiteral("[0-9]*"));
    m_note = MakeLabel(QString(), this, QRect(12, 266, 396, 60), 13);
    m_note->setObjectName(QStringLiteral("NoteLab"));
    m_note->setWordWrap(true);
    m_add = MakeButton(QStringLiteral("Add to Menu"), QStringLiteral("AddToMenuBut"), this,
                       QRect(12, 340, 96, 40));
    m_save = MakeButton(QStringLiteral("Save"), QStringLiteral("SaveBut"), this, QRect(12, 340, 96, 40));
    m_delete =
        MakeButton(QStringLiteral("Delete"), QStringLiteral("DeleteBut"), this, QRect(112, 340, 70, 40));
    m_reset =
        MakeButton(QStringLiteral("Reset A-E"), QStringLiteral("ResetBut"), this, QRect(186, 340, 86, 40));
    QPushButton* back = MakeButton(QStringLiteral("Back to 1st page"), QStringLiteral("BackBut"), this,
                                   QRect(276, 340, 146, 40));
    // Each button sends its Action value as an int, and the owner decides what it does. Reset is
    // the only button the panel handles itself.
    connect(m_add, &QPushButton::clicked, this, [this] { emit actionRequested(AddAction); });
    connect(m_save, &QPushButton::clicked, this, [this] { emit actionRequested(SaveAction); });
    connect(m_delete, &QPushButton::clicked, this, [this] { emit actionRequested(DeleteAction); });
    connect(back, &QPushButton::clicked, this, [this] { emit actionRequested(BackAction); });
    connect(m_reset, &QPushButton::clicked, this, &IngredientPanel::reset);
    // These fire on every change of text, including each typed key, so a preset can replace the
    // conversion while a unit is still being typed.
    connect(m_uop, &QComboBox::currentTextChanged, this, &IngredientPanel::unitsChanged);
    connect(m_uom, &QComboBox::currentTextChanged, this, &IngredientPanel::unitsChanged);
    // Keys typed into an editable combo box go to its inner line edit, so the filter goes there.
    // Apostrophes are then refused in both unit boxes.
    for (QComboBox* box : {m_uop, m_uom})
        box->lineEdit()->installEventFilter(this);
    for (QLineEdit* e : {m_convert, m_units}) {
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            // Empty text passes; non-empty text that reads as zero, such as "0" or "000", is
            // refused with a message and cleared.
            if (!e->text().isEmpty() && e->text().toLongLong() == 0) {
                m_prompter.showMessage(QStringLiteral("Zero is not acceptable! Please try again.  "),
                                       QStringLiteral("Incorrect input"), Prompter::Icon::Exclamation);
                e->clear();
            }
        });
    }
    park();
}

// The order matters. The unit lists are filled before reset so the stored units land on the
// refilled boxes. lockUseUnit(false) also comes before reset: unitsChanged applies a preset only
// while the use-unit box is enabled, and a lock left from the last opening would block it.
void IngredientPanel::openFor(Mode mode, const QString& heading, const QString& ingredient,
                              const IngredientEntry& entry, const QStringList& purchaseUnits,
                              const QStringList& useUnits) {
    m_mode = mode;
    m_ingredient = ingredient;
    m_original = entry;
    m_heading->setText(heading);
    // Only a new ingredient needs a name, and the name field is cleared on every opening.
    const bool named = mode == Mode::NewIngredient;
    m_nameLabel->setVisible(named);
    m_name->setVisible(named);
    m_name->clear();
    const bool withUnits = mode == Mode::AddToItem || mode == Mode::EditInItem;
    m_units->setVisible(withUnits);
    m_unitsLabel->setVisible(withUnits);
    m_add->setVisible(mode == Mode::AddToItem);
    m_save->setVisible(mode != Mode::AddToItem);
    m_delete->setVisible(mode == Mode::EditInItem);
    m_reset->setVisible(mode == Mode::EditInItem);
    m_note->clear();
    setUnit(m_uop, purchaseUnits, entry.uop);
    setUnit(m_uom, useUnits, entry.uom);
    lockUseUnit(false);
    reset();
    showAt(364, 110);
    // Focus goes to the first box likely to be empty. When adding to an item whose conversion is
    // already stored, only the units per serving remain to be typed.
    if (named)
        m_name->setFocus();
    else if (mode == Mode::AddToItem && !entry.convertText.isEmpty())
        m_units->setFocus();
    else
        m_uop->setFocus();
}

// Runs on opening and from the Reset button, putting back the entry openFor received. unitsChanged
// runs after both units are set, so the labels and the preset match them.
void IngredientPanel::reset() {
    m_uop->setEditText(m_original.uop);
    m_price->setText(m_original.priceText);
    m_uom->setEditText(m_original.uom);
    unitsChanged();
    // The stored conversion stands, whatever the preset of its units says.
    if (!m_original.convertText.isEmpty())
        m_convert->setText(m_original.convertText);
    // When the stored conversion is empty, any preset set by unitsChanged is left in the box.
    m_units->setText(m_original.unitsText);
}

QString IngredientPanel::typedName() const {
    return m_name->text();
}

// The values are returned as typed, with no parsing; for an editable box, currentText is its edit
// text.
IngredientEntry IngredientPanel::entry() const {
    return {m_uop->currentText(), m_price->text(), m_uom->currentText(), m_convert->text(), m_units->text()};
}

// Disabling the use-unit box also stops unitsChanged from replacing the conversion with a preset.
void IngredientPanel::lockUseUnit(bool locked) {
    m_uom->setEnabled(!locked);
}

void IngredientPanel::setNote(const QString& text) {
    m_note->setText(text);
}

// With purchase unit "case" and use unit "oz", the labels read "Cost per case", "How many [ oz ]
// per case?" and "How many oz per 1 serving?". An empty purchase unit makes the cost label read
// "B. Cost".
void IngredientPanel::unitsChanged() {
    const QString a = m_uop->currentText().trimmed();
    const QString c = m_uom->currentText().trimmed();
    m_priceLabel->setText(a.isEmpty() ? QStringLiteral("B. Cost") : QStringLiteral("Cost per ") + a);
    m_convertLabel->setText(QStringLiteral("How many [ %1 ] per %2?").arg(c, a));
    m_unitsLabel->setText(QStringLiteral("How many %1 per 1 serving?").arg(c));
    m_hint->setText(UnitSizeHint(c));
    // A preset from the Composition table overwrites whatever conversion was typed, but only while
    // the use unit is unlocked.
    if (const auto preset = ConversionPreset(PresetTable::Composition, a, c); preset && m_uom->isEnabled())
        m_convert->setText(QString::number(*preset));
}

// Events other than key presses go to PopupPanel. For a key press, returning true swallows the key
// so the character never reaches the field, and returning false lets the field handle it.
bool IngredientPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return PopupPanel::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    for (const QChar ch : key->text()) {
        const bool apostrophe = ch == QLatin1Char('\'');
        // The ampersand is refused only in the name; in the unit boxes it is allowed.
        const bool ampersand = ch == QLatin1Char('&') && watched == m_name;
        if (apostrophe || ampersand) {
            m_prompter.showMessage(apostrophe ? QStringLiteral("The character  [ ' ]  is not allowed!     ")
                                              : QStringLiteral("The character  [ & ]  is not allowed!     "),
                                   QStringLiteral("Character not allowed"), Prompter::Icon::Exclamation);
            return true;
        }
    }
    return false;
}

} // namespace vantorel
