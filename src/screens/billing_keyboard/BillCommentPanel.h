#pragma once

#include "billing/BillComment.h"
#include "screens/billing_keyboard/KeyboardPanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantorel {

// The bill comment: the program's note shown apart, the comment in a field that takes no more than fits
// beside it in the remark.
class BillCommentPanel : public KeyboardPanel {
    Q_OBJECT
public:
    explicit BillCommentPanel(QWidget* parent);

    void openFor(const QString& bill, const BillCommentView& view);
    QString bill() const { return m_bill; }
    QLineEdit* commentField() const { return m_edit; }

signals:
    void saved(const QString& bill, const QString& comment);
    void cancelled();

protected:
    bool handleKey(QObject* watched, QKeyEvent* key) override;

private:
    QString m_bill;
    QLabel* m_note = nullptr;
    QLineEdit* m_edit = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_back = nullptr;
};

} // namespace vantorel
