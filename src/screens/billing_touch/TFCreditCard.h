#pragma once

#include "ui/ScaledDialog.h"

#include <QStringList>
#include <optional>

class QLineEdit;
class QPushButton;

namespace vantorel {

// The card-company chooser of a card settlement. A company whose card is switched off in the settings is
// greyed out. "OK" without a company counts as cancelled, as "Back" does.
class TFCreditCard : public ScaledDialog {
    Q_OBJECT
public:
    static constexpr int Width = 420;
    static constexpr int Height = 500;

    // `unusedCodes`: the CreditCard codes ("AMEX", "VISA", "DINERS", "MASTERS", "DEBIT") switched off.
    TFCreditCard(QWidget* parent, const QStringList& unusedCodes);

    // The chosen company's caption, or nullopt.
    static std::optional<QString> ask(QWidget* parent, const QStringList& unusedCodes);

    QPushButton* button(const QString& caption) const;
    QString chosen() const;
    std::optional<QString> answer() const { return m_answer; }

protected:
    void reject() override;

private:
    QLineEdit* m_field = nullptr;
    std::optional<QString> m_answer;
};

} // namespace vantorel
