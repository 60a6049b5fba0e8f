#pragma once

#include "data/DecimalCalculator.h"
#include "ui/ScaledDialog.h"

class QLineEdit;
class QPushButton;

namespace vantorel {

// The touch calculator of the billing screen's bottom bar: a decimal four-function calculator whose
// result stays with it ("Off" closes it). Enter is "=", Escape and Delete "C", Backspace "CE"; digits and
// operators work from the keyboard too.
class TFTSCalc : public ScaledDialog {
    Q_OBJECT
public:
    static constexpr int Width = 302;
    static constexpr int Height = 470;

    explicit TFTSCalc(QWidget* parent);

    static void ask(QWidget* parent);

    QString shown() const;
    QPushButton* key(const QString& caption) const;
    void press(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    DecimalCalculator m_calc;
    QLineEdit* m_display = nullptr;
};

} // namespace vantorel
