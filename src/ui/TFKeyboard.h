#pragma once

#include "data/KeyboardEntry.h"
#include "ui/ScaledDialog.h"

class QLineEdit;
class QPushButton;

namespace vantorel {

class GradientPanel;

// The on-screen keyboard: digits, letters, "-", ",", ".", "Space", "Backspace", "Clear", Caps and "Done".
// It has no cancel key; ask() returns the text shown when "Done" (or Enter) is pressed. The caller's text,
// if any, starts in the field; the first letter typed replaces it.
class TFKeyboard : public ScaledDialog {
    Q_OBJECT
public:
    static constexpr int Width = 736;
    static constexpr int Height = 420;

    TFKeyboard(QWidget* parent, const QString& title, int limit, const QString& prefill = QString());

    static QString ask(QWidget* parent, const QString& title, int limit, const QString& prefill = QString());

    QString shownText() const;
    QString title() const;
    QPushButton* key(const QString& caption) const;
    QString answer() const { return m_answer; }
    bool capsOn() const { return m_entry.capsOn(); }

    void pressLetter(QChar letter);
    void pressCharacter(QChar c);
    void backspace();
    void clear();
    void toggleCaps();
    void done();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void refresh(bool accepted = true);

    KeyboardEntry m_entry;
    GradientPanel* m_title = nullptr;
    QLineEdit* m_field = nullptr;
    QPushButton* m_caps = nullptr;
    QString m_answer;
};

} // namespace vantorel
