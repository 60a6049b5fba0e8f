/*
 * Shows a keyboard panel for editing one bill's comment. openFor loads the bill, a note, a length
 * limit and the current text, then focuses the edit. OK or Enter emits saved with the bill and the
 * text, and Back or Escape emits cancelled. handleKey receives keys from the widgets registered
 * with watch.
 */
#include "screens/billing_keyboard/BillCommentPanel.h"

#include "screens/billing_keyboard/KeyboardControls.h"
#include "ui/FieldLimit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantorel {

namespace {
constexpr int Width = 640;
constexpr int Height = 170;
} // namespace

BillCommentPanel::BillCommentPanel(QWidget* parent)
    : KeyboardPanel(QStringLiteral("BillCommentPanel"), QStringLiteral("Bill Comment"), QSize(Width, Height),
                    parent) {
    m_note =
        MakeLabel(this, QString(), QRect(16, 38, Width - 32, 22), 13, false, QStringLiteral("CommentNote"));
    m_note->setStyleSheet(QStringLiteral("color: darkred;"));
    m_edit =
        MakeEdit(this, QStringLiteral("CommentEdit"), QRect(16, 66, Width - 32, 30), BillRemarkLength, 14);
    m_ok = MakeButton(this, QStringLiteral("OK"), QStringLiteral("CommentOkBut"),
                      QRect(Width - 236, 116, 104, 34), 14);
    m_back = MakeButton(this, QStringLiteral("&Back"), QStringLiteral("CommentBackBut"),
                        QRect(Width - 120, 116, 104, 34), 14);
    // m_bill is captured when the signal fires, so it reflects the last openFor call.
    connect(m_ok, &QPushButton::clicked, this, [this] { emit saved(m_bill, m_edit->text()); });
    connect(m_back, &QPushButton::clicked, this, &BillCommentPanel::cancelled);
    watch(m_edit);
    watch(m_ok);
    watch(m_back);
}

void BillCommentPanel::openFor(const QString& bill, const BillCommentView& view) {
    m_bill = bill;
    m_note->setText(view.note);
    // The limit from the view replaces the BillRemarkLength set at construction.
    LimitField(m_edit, view.maxLength);
    m_edit->setText(view.comment);
    open();
    m_edit->setFocus();
    // The cursor goes to the end of the text without selecting it.
    m_edit->end(false);
}

bool BillCommentPanel::handleKey(QObject* watched, QKeyEvent* key) {
    // Escape cancels from any watched widget; Enter saves only from the edit.
    if (key->key() == Qt::Key_Escape) {
        emit cancelled();
        return true;
    }
    if (watched == m_edit && IsEnter(key)) {
        emit saved(m_bill, m_edit->text());
        return true;
    }
    return false;
}

} // namespace vantorel
