/*
 * A right-aligned line edit for a percentage. It screens key presses before QLineEdit sees them,
 * and the owner acts on entered() when Enter is pressed.
 */
#include "screens/settings/PercentField.h"

#include "ui/FullScreenForm.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace vantorel {

PercentField::PercentField(const QString& objectName, int maxLength, QWidget* parent) : QLineEdit(parent) {
    setObjectName(objectName);
    setMaxLength(maxLength);
    setFont(FullScreenForm::designFont(16));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void PercentField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A mouse click keeps the caret where the user clicked.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void PercentField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (text() == QLatin1String("."))
            setText(QStringLiteral("0"));
        event->accept();
        emit entered();
        return;
    case Qt::Key_Escape:
        clear();
        event->accept();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // Only printable keys without Ctrl are checked, so Backspace, the arrow keys and Ctrl
    // shortcuts such as paste still reach QLineEdit.
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    if (printable && !(event->modifiers() & Qt::ControlModifier)) {
        const QChar c = typed.at(0);
        // A key that produces more than one character, or anything but a digit or ".", is
        // swallowed; "5" and "." pass, while "%" and "-" do not.
        if (typed.size() != 1 ||
            !((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'))) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace vantorel
