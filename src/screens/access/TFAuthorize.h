#pragma once

#include "screens/access/AuthorizeDialog.h"

class QLineEdit;
class QPushButton;

namespace vantorel {

// The keyboard billing screen's bill authorization: a superior holding TF36 types his ID (the last four
// characters typed count).
class TFAuthorize : public AuthorizeDialog {
    Q_OBJECT
public:
    static constexpr int Width = 380;
    static constexpr int Height = 230;

    TFAuthorize(QWidget* parent, const ProgramState& state, const Clock& clock, Prompter& prompter);

    void setBill(const QString& billNumber);

    QLabel* billTitle() const { return m_title; }
    QLineEdit* idField() const { return m_id; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* allButton() const { return m_all; }

    // Asks and returns the answer.
    static Prompter::Approval ask(QWidget* parent, const ProgramState& state, const Clock& clock,
                                  Prompter& prompter, const QString& billNumber, const QString& action);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString typedId() const override;
    QString subject() const override;
    void beforeVerdict() override;

private:
    QLabel* m_title = nullptr;
    QLineEdit* m_id = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_all = nullptr;
    QString m_bill;
};

} // namespace vantorel
