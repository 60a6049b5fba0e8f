/*
 * Lets the cashier pick a card company for a card settlement. Each company button writes its
 * caption into a read-only field, Clear empties it, and OK turns the field into the answer.
 * Companies whose code is in the switched-off list are greyed out. ask() runs the dialog modally
 * and returns the answer, which stays empty after Back, after any other rejection and after OK on
 * an empty field.
 */
#include "screens/billing_touch/TFCreditCard.h"

#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/SchemeColor.h"

#include <QLineEdit>
#include <QPushButton>

namespace vantorel {

TFCreditCard::TFCreditCard(QWidget* parent, const QStringList& unusedCodes)
    : ScaledDialog(parent, QSize(Width, Height)) {
    setObjectName(QStringLiteral("TFCreditCard"));
    canvas()->setColors(QColor(232, 241, 255), QColor(176, 205, 253));
    auto* title = new GradientPanel(canvas());
    title->setColors(SchemeColor(2), SchemeColor(3));
    title->setHorizontal(true);
    title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setFont(FullScreenForm::designFont(18, true));
    title->setText(QStringLiteral("Credit Card"));
    title->setGeometry(0, 0, Width, 40);

    m_field = new QLineEdit(canvas());
    m_field->setObjectName(QStringLiteral("company"));
    m_field->setReadOnly(true);
    // Read-only with no focus, so only the company buttons and Clear can change the field.
    m_field->setFocusPolicy(Qt::NoFocus);
    m_field->setFont(FullScreenForm::designFont(20, true));
    m_field->setGeometry(10, 48, Width - 20, 44);

    auto makeButton = [this](const QString& caption, const QRect& at) {
        auto* b = new QPushButton(caption, canvas());
        // The "button_" prefix is what button() looks up.
        b->setObjectName(QStringLiteral("button_") + caption);
        b->setFont(FullScreenForm::designFont(18, true));
        b->setGeometry(at);
        b->setAutoDefault(false);
        return b;
    };
    const std::pair<const char*, const char*> companies[] = {{"American Express", "AMEX"},
                                                             {"Visa Card", "VISA"},
                                                             {"Diners Club", "DINERS"},
                                                             {"Master Card", "MASTERS"},
                                                             {"Debit Card", "DEBIT"}};
    // Buttons sit 58 px apart from y 100: at 100, 158, 216, 274 and 332. The last ends at 384,
    // above the bottom row at 396.
    int y = 100;
    for (const auto& [caption, code] : companies) {
        const QString text = QString::fromLatin1(caption);
        QPushButton* b = makeButton(text, QRect(10, y, Width - 20, 52));
        // Codes are matched without case, so "visa" in the list greys out "Visa Card".
        b->setEnabled(!unusedCodes.contains(QString::fromLatin1(code), Qt::CaseInsensitive));
        connect(b, &QPushButton::clicked, this, [this, text] { m_field->setText(text); });
        y += 58;
    }
    connect(makeButton(QStringLiteral("Clear"), QRect(10, 396, 126, 56)), &QPushButton::clicked, m_field,
            &QLineEdit::clear);
    connect(makeButton(QStringLiteral("Back"), QRect(147, 396, 126, 56)), &QPushButton::clicked, this,
            &TFCreditCard::reject);
    connect(makeButton(QStringLiteral("OK"), QRect(284, 396, 126, 56)), &QPushButton::clicked, this, [this] {
        // An empty field gives nullopt even though the dialog is accepted, so callers see it the
        // same as a cancel.
        if (m_field->text().isEmpty())
            m_answer.reset();
        else
            m_answer = m_field->text();
        accept();
    });
}

std::optional<QString> TFCreditCard::ask(QWidget* parent, const QStringList& unusedCodes) {
    TFCreditCard chooser(parent, unusedCodes);
    chooser.exec();
    return chooser.answer();
}

QPushButton* TFCreditCard::button(const QString& caption) const {
    return canvas()->findChild<QPushButton*>(QStringLiteral("button_") + caption);
}

QString TFCreditCard::chosen() const {
    return m_field->text();
}

// Back and any other rejection leave no answer.
void TFCreditCard::reject() {
    m_answer.reset();
    QDialog::reject();
}

} // namespace vantorel
