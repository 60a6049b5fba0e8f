/*
 * Modal keypad dialog that collects either an amount or a short numeric password. Digits reach
 * press() both from the on-screen keys and from the keyboard through keyPressEvent, and press
 * enforces the length and decimal limits for the chosen kind. confirm stores the field text and
 * accepts; cancel clears it and rejects, so ask() returns text only after a confirm.
 */
#include "screens/inventory/TDailyInv.h"

#include "data/AmountText.h"
#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantorel {

TDailyInv::TDailyInv(QWidget* parent, Kind kind, const QString& title, const QString& text,
                     std::optional<Money> carriedIntoToday)
    : ScaledDialog(parent, QSize(Width, Height)), m_kind(kind) {
    setObjectName(QStringLiteral("TDailyInv"));
    addTitleBand(title);
    auto* info = new QLabel(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')), canvas());
    info->setObjectName(QStringLiteral("text"));
    info->setWordWrap(true);
    info->setFont(FullScreenForm::designFont(12));
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text area is 20 pixels shorter when the carried-forward line is shown at y 142 below it.
    info->setGeometry(10, 40, Width - 20, carriedIntoToday ? 100 : 120);
    if (carriedIntoToday) {
        auto* carried = new QLabel(
            QStringLiteral("Carried forward to today: ") + FormatAmount(*carriedIntoToday), canvas());
        carried->setObjectName(QStringLiteral("carried"));
        carried->setFont(FullScreenForm::designFont(13, true));
        carried->setGeometry(10, 142, Width - 20, 20);
    }
    m_field = new QLineEdit(canvas());
    m_field->setObjectName(QStringLiteral("entry"));
    // Read-only, so the text changes only through press, Clear and Backspace.
    m_field->setReadOnly(true);
    m_field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_field->setFont(FullScreenForm::designFont(24, true));
    m_field->setGeometry(10, 166, Width - 20, 40);
    if (kind == Kind::Password)
        m_field->setEchoMode(QLineEdit::Password);

    auto makeKey = [this](const QString& caption, const QRect& at) {
        auto* b = new QPushButton(caption, canvas());
        b->setObjectName(QStringLiteral("key_") + caption);
        b->setFont(FullScreenForm::designFont(caption.size() == 1 ? 22 : 15, true));
        b->setGeometry(at);
        b->setAutoDefault(false);
        // Keys neither take focus nor act as default buttons, so Return and typed digits are
        // handled by keyPressEvent rather than by a button.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    const QString layout = QStringLiteral("789456123.0");
    for (int i = 0; i < layout.size(); ++i) {
        const QChar c = layout[i];
        // Three keys per row, 108 pixels apart: index 9 ('.') lands at x 12, y 364 and index 10
        // ('0') at x 120, leaving x 228 of that row for Clear.
        auto* b = makeKey(QString(c), QRect(12 + (i % 3) * 108, 214 + (i / 3) * 50, 100, 44));
        connect(b, &QPushButton::clicked, this, [this, c] { press(c); });
    }
    auto* clearKey = makeKey(QStringLiteral("Clear"), QRect(228, 364, 100, 44));
    connect(clearKey, &QPushButton::clicked, m_field, &QLineEdit::clear);
    auto* cancelKey = makeKey(QStringLiteral("Cancel"), QRect(12, 416, 150, 46));
    connect(cancelKey, &QPushButton::clicked, this, &TDailyInv::cancel);
    // The amount pad's text asks for [Done].
    auto* ok = makeKey(kind == Kind::Amount ? QStringLiteral("Done") : QStringLiteral("OK"),
                       QRect(178, 416, 150, 46));
    connect(ok, &QPushButton::clicked, this, &TDailyInv::confirm);
}

std::optional<QString> TDailyInv::ask(QWidget* parent, Kind kind, const QString& title, const QString& text,
                                      std::optional<Money> carriedIntoToday) {
    TDailyInv pad(parent, kind, title, text, carriedIntoToday);
    pad.exec();
    return pad.answer();
}

QString TDailyInv::typed() const {
    return m_field->text();
}

void TDailyInv::press(QChar key) {
    const QString t = m_field->text();
    if (m_kind == Kind::Password) {
        // Only digits are taken, at most six; the point key does nothing here.
        if (key.isDigit() && t.size() < 6)
            m_field->setText(t + key);
        return;
    }
    // The amount limit counts every character including the point, e.g. "1234.56" is full.
    if (t.size() >= 7)
        return;
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (key == QLatin1Char('.')) {
        // A second point is ignored, and a point on an empty field becomes "0.".
        if (point < 0)
            m_field->setText(t.isEmpty() ? QStringLiteral("0.") : t + key);
        return;
    }
    // Blocks a third decimal: for "12.34" the point is at 2 and 5 - 2 = 3 > 2, while "12.3" gives
    // 2 and still accepts one more digit.
    if (!key.isDigit() || (point >= 0 && t.size() - point > 2))
        return;
    m_field->setText(t + key);
}

void TDailyInv::confirm() {
    m_answer = m_field->text();
    accept();
}

void TDailyInv::cancel() {
    m_answer.reset();
    reject();
}

void TDailyInv::keyPressEvent(QKeyEvent* event) {
    const QString t = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        confirm();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        // Removes the last character; chopping zero on an empty field leaves it empty.
        m_field->setText(m_field->text().chopped(m_field->text().isEmpty() ? 0 : 1));
        return;
    }
    // Any other single typed digit or point goes through press, so keyboard input obeys the same
    // limits as the on-screen keys.
    if (t.size() == 1 && (t[0].isDigit() || t[0] == QLatin1Char('.'))) {
        press(t[0]);
        return;
    }
    ScaledDialog::keyPressEvent(event);
}

} // namespace vantorel
