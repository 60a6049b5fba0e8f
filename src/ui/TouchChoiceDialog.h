#pragma once

#include "ui/ScaledDialog.h"

#include <QColor>
#include <vector>

class QLabel;
class QPushButton;

namespace vantorel {

class GradientPanel;

// One button of a touch choice dialog: its caption, the answer it gives and an optional text beside it.
struct ChoiceButton {
    QString caption;
    int answer = 0;
    QString note;
};

// The small modal dialogs of the touch screens: a title, a message and large buttons, each closing the
// dialog with its own answer. Buttons with notes stand one under the other, the note beside them; buttons
// without notes stand in one row under the message. Escape answers with the cancel answer.
class TouchChoiceDialog : public ScaledDialog {
    Q_OBJECT
public:
    TouchChoiceDialog(QWidget* parent, const QString& formName, const QSize& size, const QString& title,
                      const QString& message, const std::vector<ChoiceButton>& buttons, int cancelAnswer,
                      bool beepFirst = true);

    // Shows the dialog and returns the answer of the button pressed.
    int ask();

    QString title() const;
    QString message() const;
    QPushButton* button(const QString& caption) const;
    int answer() const { return m_answer; }
    void setMessageColors(const QColor& text, const QColor& background);
    void setFocusButton(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    GradientPanel* m_title = nullptr;
    QLabel* m_message = nullptr;
    int m_answer;
    int m_cancelAnswer;
    bool m_beepFirst;
    QString m_focus;
};

} // namespace vantorel
