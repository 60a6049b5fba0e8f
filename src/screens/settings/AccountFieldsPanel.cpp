/*
 * A popup entry panel that is built once and reused. It has a header, up to MaxFields
 * label-and-edit rows, a note, and OK and Back buttons. openPanel fills and shows only as many
 * rows as fields are given, and values() reads them back in the same order. The accepted and
 * cancelled signals tell the owner which way the panel closed. Every edit's key presses pass
 * through the panel's event filter, which moves Enter from field to field.
 */
#include "screens/settings/AccountFieldsPanel.h"

#include "screens/settings/SettingsControls.h"
#include "ui/FieldLimit.h"
#include "ui/SchemeColor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace vantorel {

namespace {
constexpr int Width = 420;
constexpr int RowHeight = 36;
} // namespace

AccountFieldsPanel::AccountFieldsPanel(QWidget* parent) : PopupPanel(parent) {
    setObjectName(QStringLiteral("AccountFieldsPanel"));
    setColors(SchemeColor(2), SchemeColor(4));
    m_header = MakeLabel(QString(), this, QRect(16, 8, Width - 32, 28), 17, true);
    m_header->setObjectName(QStringLiteral("AccountPanelHeader"));
    for (int i = 0; i < MaxFields; ++i) {
        // Row i sits at y = 44 + 36·i, so with four rows the note starts at 44 + 4·36 = 188.
        m_labels[i] = MakeLabel(QString(), this, QRect(16, 44 + i * RowHeight, 170, 28), 15);
        m_edits[i] = MakeTextField(QStringLiteral("AccountField%1").arg(i), this,
                                   QRect(190, 44 + i * RowHeight, 200, 28), 14);
        // The panel filters each edit's key presses so it can handle Enter and Escape.
        m_edits[i]->installEventFilter(this);
    }
    m_note = MakeLabel(QString(), this, QRect(16, 44 + MaxFields * RowHeight, Width - 32, 44), 13);
    m_note->setObjectName(QStringLiteral("AccountPanelNote"));
    m_note->setWordWrap(true);
    // The buttons sit 50 pixels below the note's top, at 188 + 50 = 238, which makes the panel 238
    // + 44 = 282 high.
    const int buttons = 44 + MaxFields * RowHeight + 50;
    m_ok = MakeButton(QStringLiteral("OK"), QStringLiteral("AccountOkBut"), this,
                      QRect(Width - 220, buttons, 96, 32));
    m_back = MakeButton(QStringLiteral("&Back"), QStringLiteral("AccountBackBut"), this,
                        QRect(Width - 112, buttons, 96, 32));
    connect(m_ok, &QPushButton::clicked, this, &AccountFieldsPanel::accepted);
    connect(m_back, &QPushButton::clicked, this, &AccountFieldsPanel::cancelled);
    resize(Width, buttons + 44);
    park();
}

void AccountFieldsPanel::openPanel(const QString& header, const std::vector<Field>& fields,
                                   const QString& note) {
    m_header->setText(header);
    // Fields beyond MaxFields are dropped; if six are given, four are shown and values() returns
    // four.
    m_shown = std::min<int>(static_cast<int>(fields.size()), MaxFields);
    // Allows at most two decimal places: "12.5", ".25" and "123" pass, but "12.555" does not. The
    // pattern is built once and shared by every call.
    static const QRegularExpression amount(QStringLiteral("[0-9]*[.]?[0-9]{0,2}"));
    for (int i = 0; i < MaxFields; ++i) {
        const bool used = i < m_shown;
        m_labels[i]->setVisible(used);
        m_edits[i]->setVisible(used);
        if (!used)
            continue;
        const Field& f = fields[static_cast<size_t>(i)];
        m_labels[i]->setText(f.label);
        // A text field has its validator cleared, so a validator from an earlier numeric use does
        // not carry over.
        m_edits[i]->setValidator(f.numeric ? new QRegularExpressionValidator(amount, m_edits[i]) : nullptr);
        LimitField(m_edits[i], f.maxLength);
        m_edits[i]->setText(f.value);
    }
    m_note->setText(note);
    // Centred on an 800-wide screen: (800 - 420) / 2 = 190.
    showAt((800 - Width) / 2, 150);
    // With no fields shown, nothing takes the focus.
    if (m_shown > 0) {
        m_edits[0]->setFocus();
        m_edits[0]->selectAll();
    }
}

QStringList AccountFieldsPanel::values() const {
    QStringList v;
    for (int i = 0; i < m_shown; ++i)
        v << m_edits[i]->text();
    return v;
}

bool AccountFieldsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return PopupPanel::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        Q_EMIT cancelled();
        return true;
    }
    // Keys other than Enter and Escape go on to the edit as usual.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // With three fields shown, Enter in fields 0 and 1 moves on and selects the next one. Enter in
    // field 2, the last one, falls through to accepted().
    for (int i = 0; i + 1 < m_shown; ++i) {
        if (watched == m_edits[i]) {
            m_edits[i + 1]->setFocus();
            m_edits[i + 1]->selectAll();
            return true;
        }
    }
    Q_EMIT accepted();
    return true;
}

} // namespace vantorel
