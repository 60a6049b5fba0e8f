/*
 * Builds the labels, buttons, edits, check boxes and lists of the keyboard billing screen, and
 * sorts key presses for the panels' key handlers. Each factory gives its control a design font
 * from FullScreenForm and a fixed geometry, and parents it to the given widget, so Qt deletes the
 * control with its parent; callers keep only raw pointers. The key helpers read only the key code,
 * typed text and modifiers, so a panel's event filter can call them before the control itself sees
 * the key.
 */
#include "screens/billing_keyboard/KeyboardControls.h"

#include "data/AmountText.h"
#include "ui/FieldLimit.h"
#include "ui/FullScreenForm.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace vantorel {

// With an empty name the object name stays unset; most plain caption labels are built that way.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& at, int pixelSize, bool bold,
                  const QString& name) {
    auto* l = new QLabel(text, parent);
    l->setFont(FullScreenForm::designFont(pixelSize, bold));
    l->setGeometry(at);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const QString& name, const QRect& at,
                        int pixelSize) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(FullScreenForm::designFont(pixelSize, true));
    b->setGeometry(at);
    // Auto-default is off, so focus does not turn the button into a default button; Enter on a
    // focused button is turned into a click by KeyboardPanel::eventFilter instead.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& name, const QRect& at, int maxLength, int pixelSize) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFont(FullScreenForm::designFont(pixelSize, true));
    e->setGeometry(at);
    LimitField(e, maxLength);
    // A disabled edit keeps near-black text instead of the usual greyed text, so a value shown in
    // a locked field stays readable.
    QPalette p = e->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(40, 40, 40));
    e->setPalette(p);
    return e;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& text, const QString& name, const QRect& at) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setFont(FullScreenForm::designFont(13, true));
    c->setGeometry(at);
    return c;
}

QTreeWidget* MakeList(QWidget* parent, const QString& name, const QRect& at, const QStringList& columns) {
    auto* t = new QTreeWidget(parent);
    t->setObjectName(name);
    t->setFont(FullScreenForm::designFont(13));
    t->setGeometry(at);
    // The column count follows the header list: five header texts give five columns, and the last
    // one (index 4) is stretched below.
    t->setColumnCount(static_cast<int>(columns.size()));
    t->setHeaderLabels(columns);
    t->setRootIsDecorated(false);
    t->setUniformRowHeights(true);
    t->setAllColumnsShowFocus(true);
    // Rows cannot be edited in place and only one row can be selected at a time; panels change row
    // texts through their own prompts.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->header()->setFont(FullScreenForm::designFont(12, true));
    t->header()->setStretchLastSection(true);
    t->header()->setMinimumSectionSize(16);
    t->header()->setSectionResizeMode(t->columnCount() - 1, QHeaderView::Stretch);
    // There is no horizontal scroll bar. Callers set the column widths, and the stretched last
    // column takes up what is left.
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->header()->setSectionsMovable(false);
    return t;
}

QString ButtonStyle() {
    // The focused button must stand out: the keyboard decides what Enter does.
    return QStringLiteral(
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfd, stop:1 #e2e5e9);"
        " border: 1px solid #8c939b; border-radius: 4px; padding: 2px; }"
        "QPushButton:focus { border: 2px solid #1e5ac8; background: #e3edff; }"
        "QPushButton:pressed { background: #c9d3de; }"
        "QPushButton:disabled { color: #a0a0a0; border-color: #c0c4c8; }");
}

bool IsEnter(const QKeyEvent* key) {
    // Both the main Return key and the keypad Enter count as Enter.
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool IsDigitKey(const QKeyEvent* key) {
    // Only exactly one typed character that is a digit counts. With Ctrl or Alt held the key is a
    // shortcut and is rejected; Shift is not checked.
    return key->text().size() == 1 && key->text().at(0).isDigit() &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// For example, 'a' gives 'A', Ctrl+A gives a null QChar, and '5' gives a null QChar.
QChar TypedLetter(const QKeyEvent* key) {
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QChar();
    const QString text = key->text();
    if (text.size() != 1 || !text.at(0).isLetter())
        return QChar();
    return text.at(0).toUpper();
}

bool IsEditingKey(const QKeyEvent* key) {
    // Up, Down, Delete and Home are not in this set.
    return key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
}

QString AmountField(Money amount) {
    return FormatAmount(amount);
}

} // namespace vantorel
