#pragma once

#include "data/Money.h"
#include "ui/ScaledDialog.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace vantorel {

class GradientPanel;

// The closing screen's keypad: an amount (at most 7 characters, two decimals, with the cash carried into
// today shown) or a password (at most 6 digits, hidden). ask() returns what was typed; nothing when
// cancelled.
class TDailyInv : public ScaledDialog {
    Q_OBJECT
public:
    static constexpr int Width = 340;
    static constexpr int Height = 470;
    enum class Kind { Amount, Password };

    TDailyInv(QWidget* parent, Kind kind, const QString& title, const QString& text,
              std::optional<Money> carriedIntoToday = std::nullopt);
    static std::optional<QString> ask(QWidget* parent, Kind kind, const QString& title, const QString& text,
                                      std::optional<Money> carriedIntoToday = std::nullopt);

    void press(QChar key);
    void confirm();
    void cancel();
    QString typed() const;
    std::optional<QString> answer() const { return m_answer; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Kind m_kind;
    QLineEdit* m_field = nullptr;
    std::optional<QString> m_answer;
};

} // namespace vantorel
