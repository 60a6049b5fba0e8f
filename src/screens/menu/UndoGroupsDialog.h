#pragma once

#include "ui/ScaledDialog.h"

namespace vantorel {

// "Undo Menu Groups": the selected menu group, all of them, or nothing (buttons No, OK, All).
class UndoGroupsDialog : public ScaledDialog {
    Q_OBJECT
public:
    enum class Choice { None, One, All };
    UndoGroupsDialog(const QString& group, QWidget* parent);
    static Choice ask(const QString& group, QWidget* parent);
    Choice choice() const { return m_choice; }

private:
    Choice m_choice = Choice::None;
};

} // namespace vantorel
