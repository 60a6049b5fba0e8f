#pragma once

#include "ui/FullScreenForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantorel {

class Database;
class Prompter;
struct ProgramState;

// The company profile: the five lines of the bill header (name, address, postal code and city, country,
// telephone), or five free lines for a special header.
class TF09 : public FullScreenForm {
    Q_OBJECT
public:
    TF09(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    QLineEdit* field(int i) const { return m_fields[i]; }
    QString fieldLabel(int i) const;
    void specialClick();
    bool saveClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    bool m_activated = false;

    QLabel* m_labels[5] = {};
    QLineEdit* m_fields[5] = {};
    QPushButton* m_specialBut = nullptr;
    QPushButton* m_saveBut = nullptr;
    QPushButton* m_doneBut = nullptr;
};

} // namespace vantorel
