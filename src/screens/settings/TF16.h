#pragma once

#include "screens/settings/SettingsScreen.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vantorel {

class Database;
class Prompter;
struct ProgramState;

// The bill-rounding screen: how the amount the customer pays is rounded, and the last line printed on
// the bill.
class TF16 : public SettingsScreen {
    Q_OBJECT
public:
    TF16(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

protected:
    void saveButClick() override;
    void focusFirst() override;

private:
    void buildControls();
    void loadValues();

    QButtonGroup* m_roundingGroup = nullptr; // button ids are the roundings 0, 5 and 10
    QCheckBox* m_lastLineBox = nullptr;
    QLineEdit* m_lastLineEdit = nullptr;
};

} // namespace vantorel
