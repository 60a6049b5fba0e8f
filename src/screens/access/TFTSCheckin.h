#pragma once

#include "ui/ScaledDialog.h"

#include <optional>

class QPushButton;

namespace vantorel {

// The touch check-in pad: digits that are not shown, at most maxDigits of them, never a leading "0".
// Answers the digits typed ("OK", possibly none), or nothing ("Exit").
class TFTSCheckin : public ScaledDialog {
    Q_OBJECT
public:
    static constexpr int Width = 288;
    static constexpr int Height = 299;

    TFTSCheckin(QWidget* parent, int maxDigits);

    // Opens the pad at a place on the opening screen's 800 x 600 canvas and returns its answer.
    static std::optional<QString> ask(QWidget* parent, int maxDigits, const QPoint& designPosition);

    // What has been typed so far (never shown on the pad).
    const QString& entry() const { return m_entry; }
    const std::optional<QString>& answer() const { return m_answer; }
    QPushButton* key(const QString& caption) const;

    void pressDigit(QChar digit);
    void clear();
    void confirm();
    void exit();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    int m_maxDigits;
    QString m_entry;
    std::optional<QString> m_answer;
};

} // namespace vantorel
