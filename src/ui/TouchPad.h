#pragma once

#include "data/PadEntry.h"
#include "ui/ScaledDialog.h"

#include <QPoint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantorel {

class GradientPanel;

// How a caller sets up one pad of the family.
struct PadSetup {
    PadKind kind = PadKind::TableNumber;
    QString title;
    int limit = 2;                  // the most characters the entry takes
    QString prefill;                // kept by "OK", replaced by the first key
    bool hideEntry = false;         // user IDs: the digits are not shown
    bool hideExtra = false;         // the caller may hide "FOC"
    int maximum = 0;                // the merge pad's "All"
    bool zeroBill = false;          // the final-bill pad on a bill of 0.00
    std::optional<QPoint> position; // on the opening screen's 800 x 600 canvas; centred when not set
};

// The digit and amount pads of the touch screens: digits 0 to 9, "Clear", a cancel key and "OK", plus the
// member's own key ("." or "FOC" or "All"). What the keys do is the member's PadEntry rule; a refused key
// or a refused "OK" beeps and leaves the entry as it was. The pad runs itself: ask() returns the answer,
// or nullopt when cancelled.
class TouchPad : public ScaledDialog {
    Q_OBJECT
public:
    static constexpr int Width = 296;
    static constexpr int Height = 414;

    TouchPad(QWidget* parent, const PadSetup& setup, const QString& formName);

    static std::optional<QString> ask(QWidget* parent, const PadSetup& setup);

    const PadEntry& entry() const { return m_entry; }
    QString shownEntry() const;
    QString title() const;
    QPushButton* key(const QString& caption) const;
    // The merge pad's "Max n" label.
    QLabel* maximumLabel() const { return m_maxLabel; }
    int beeps() const { return m_beeps; }
    std::optional<QString> answer() const { return m_answer; }

    void pressDigit(QChar digit);
    void pressPoint();
    void pressExtra();
    void clear();
    void confirm();
    void cancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void verdict(KeyVerdict v);
    void refresh();

    PadEntry m_entry;
    PadSetup m_setup;
    GradientPanel* m_title = nullptr;
    QLineEdit* m_field = nullptr;
    QLabel* m_maxLabel = nullptr;
    std::optional<QString> m_answer;
    int m_beeps = 0;
};

} // namespace vantorel
