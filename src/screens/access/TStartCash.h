#pragma once

#include "ui/ScaledDialog.h"

#include <QColor>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantorel {

class GradientPanel;
class Prompter;

namespace StartCashText {
inline const QString NotANumber = QStringLiteral("Not a proper number!     \n\nPlease try again.");
inline QString LeaveQuestion(const QString& amount) {
    return QStringLiteral("Leave ") + amount + QStringLiteral(" in the cash drawer for today's business?  ");
}
} // namespace StartCashText

// What the amount pad shows and where.
struct AmountPadSetup {
    QString title;
    QString text;
    QString confirmCaption;
    QColor start;
    QColor end;
    QPoint position;
    int maxCharacters = 7;
};

// The amount pad: digits and one "." with at most two decimals, at most maxCharacters of them, typed on the
// pad or the keyboard. Answers the confirmed amount as formatted text, or nothing ("Back").
class TStartCash : public ScaledDialog {
    Q_OBJECT
public:
    static constexpr int Width = 320;
    static constexpr int Height = 400;
    // Where the pad is designed to open on the 800 x 600 screen.
    static constexpr QPoint DesignedAt{240, 100};

    TStartCash(QWidget* parent, Prompter& prompter, int maxCharacters);

    static std::optional<QString> ask(QWidget* parent, Prompter& prompter, const AmountPadSetup& setup);

    void setTitle(const QString& title);
    void setText(const QString& text);
    void setConfirmCaption(const QString& caption);
    void setColors(const QColor& start, const QColor& end);

    QLineEdit* field() const { return m_field; }
    QPushButton* key(const QString& caption) const;
    const std::optional<QString>& answer() const { return m_answer; }

    void pressKey(QChar key);
    void clear();
    void back();
    void confirm();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    bool accepts(const QString& entry, QChar next) const;

    Prompter& m_prompter;
    int m_maxCharacters;
    std::optional<QString> m_answer;
    GradientPanel* m_title = nullptr;
    QLabel* m_text = nullptr;
    QLineEdit* m_field = nullptr;
    QPushButton* m_confirm = nullptr;
};

} // namespace vantorel
