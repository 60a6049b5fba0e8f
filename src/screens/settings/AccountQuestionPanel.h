#pragma once

#include "ui/PopupPanel.h"

class QLabel;
class QPushButton;

namespace vantorel {

// The customer-account screen's decision panel (refund, close): a header, what the decision means, "Yes"
// (only when there is something to decide) and "No".
class AccountQuestionPanel : public PopupPanel {
    Q_OBJECT
public:
    explicit AccountQuestionPanel(QWidget* parent = nullptr);

    void openPanel(const QString& header, const QString& text, bool yesOffered);
    QString text() const;
    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }

Q_SIGNALS:
    void yes();
    void no();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_header = nullptr;
    QLabel* m_text = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
};

} // namespace vantorel
