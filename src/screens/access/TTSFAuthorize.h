/*
 * Declares the touch authorization dialog, whose on-screen pad feeds m_entry. m_entry is returned
 * as typedId. The account label's text is used as subject, and the question and caption labels are
 * hidden in beforeVerdict.
 */
#pragma once

#include "screens/access/AuthorizeDialog.h"

class QLineEdit;
class QPushButton;

namespace vantorel {

// The touch billing screen's bill authorization: a superior holding TF33 types his ID on the pad.
class TTSFAuthorize : public AuthorizeDialog {
    Q_OBJECT
public:
    static constexpr int Width = 400;
    static constexpr int Height = 440;
    // This is the cap on digits in m_entry; pressDigit ignores keys beyond it.
    static constexpr int MaxDigits = 30;

    TTSFAuthorize(QWidget* parent, const ProgramState& state, const Clock& clock, Prompter& prompter);

    void setAccount(const QString& account);

    const QString& entry() const { return m_entry; }
    QPushButton* key(const QString& caption) const;

    void pressDigit(QChar digit);
    void clear();

    static Prompter::Approval ask(QWidget* parent, const ProgramState& state, const Clock& clock,
                                  Prompter& prompter, const QString& account, const QString& action);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Returns the raw digits, not the masked display text.
    QString typedId() const override { return m_entry; }
    QString subject() const override;
    void beforeVerdict() override;

private:
    QString m_entry;
    QLabel* m_question = nullptr;
    QLabel* m_actionLabel = nullptr;
    QLabel* m_accountLabel = nullptr;
    QLabel* m_account = nullptr;
    QLineEdit* m_display = nullptr;
};

} // namespace vantorel
