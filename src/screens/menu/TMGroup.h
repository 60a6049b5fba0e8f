#pragma once

#include "ui/ScaledDialog.h"

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vantorel {

class Prompter;

// The main-group dialog: a new main group's name, checked against the groups in use.
class TMGroup : public ScaledDialog {
    Q_OBJECT
public:
    TMGroup(Prompter& prompter, const QStringList& inUse, bool touchMode, QWidget* parent);

    // The new group's name; nothing when cancelled.
    static std::optional<QString> ask(Prompter& prompter, const QStringList& inUse, bool touchMode,
                                      QWidget* parent);

    std::optional<QString> chosen() const { return m_chosen; }
    void okClick();

private:
    void suggestionClicked(const QString& text);

    Prompter& m_prompter;
    QStringList m_inUse;
    bool m_touchMode;
    std::optional<QString> m_chosen;
    QLineEdit* m_edit = nullptr;
    QListWidget* m_suggestions = nullptr;
    QListWidget* m_inUseList = nullptr;
};

} // namespace vantorel
