#pragma once

#include "ui/ScaledDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace vantorel {

class Clock;

// The end-of-day notice over the keyboard billing screen: when the business day ends, what happens to the
// open accounts, and a running clock. Closed with "OK" or Enter; its field takes the keys a waiter was
// typing, so that none of them reaches the bill underneath.
class TEOD : public ScaledDialog {
    Q_OBJECT
public:
    static constexpr int Width = 598;
    static constexpr int Height = 164;
    static constexpr int Left = 102;
    // How far below the billing screen's entry region the notice opens.
    static constexpr int GapBelowEntry = 22;

    TEOD(QWidget* parent, const Clock& clock);

    // Shows the notice for the business day ending now, with its top-left corner at the design position.
    static void ask(QWidget* parent, const Clock& clock, const QPoint& designPosition);

    QLabel* text() const { return m_text; }
    QLabel* clockLabel() const { return m_clockLabel; }
    QLineEdit* field() const { return m_field; }
    QPushButton* okButton() const { return m_ok; }
    QTimer* clockTimer() const { return m_timer; }

    void refreshClock();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Clock& m_clock;
    QLabel* m_text = nullptr;
    QLabel* m_clockLabel = nullptr;
    QLineEdit* m_field = nullptr;
    QPushButton* m_ok = nullptr;
    QTimer* m_timer = nullptr;
};

} // namespace vantorel
