/*
 * A modal dialog that shows the source, destination and backup paths of a database copy, and
 * returns which of three buttons was pressed: Quit, Backup or Overwrite.
 */
#include "screens/maintenance/TFMYN.h"

#include "screens/settings/SettingsControls.h"
#include "ui/GradientPanel.h"

#include <QLabel>
#include <QPushButton>

namespace vantorel {

TFMYN::TFMYN(QWidget* parent, const QString& source, const QString& destination, const QString& backup)
    : ScaledDialog(parent, QSize(560, 170)) {
    setObjectName(QStringLiteral("TFMYN"));
    setWindowTitle(QStringLiteral("Copying active Database..."));
    setDesignPosition(QPoint(120, 230));
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("Copying active Database..."), c, QRect(12, 6, 536, 24), 15, true);
    // The three paths go on separate lines of one word-wrapped label.
    const QString lines = QStringLiteral("From: ") + source + QStringLiteral("\nTo: ") + destination +
                          QStringLiteral("\nBackup: ") + backup;
    auto* paths = MakeLabel(lines, c, QRect(12, 34, 536, 72), 12);
    paths->setObjectName(QStringLiteral("PathsLab"));
    paths->setWordWrap(true);
    // The buttons are laid out left to right in this order at x = 12, 194 and 376, each 170 wide
    // with a 12 pixel gap.
    const std::pair<const char*, Choice> buttons[] = {
        {"Quit", Choice::Quit}, {"Backup", Choice::Backup}, {"Overwrite", Choice::Overwrite}};
    int x = 12;
    for (const auto& [caption, choice] : buttons) {
        const QString text = QString::fromLatin1(caption);
        QPushButton* b = MakeButton(text, text + QStringLiteral("But"), c, QRect(x, 118, 170, 40));
        // The choice is copied into the lambda by name because a structured binding cannot be
        // captured directly in C++17.
        connect(b, &QPushButton::clicked, this, [this, choice = choice] {
            m_choice = choice;
            accept();
        });
        x += 182;
    }
}

// Runs the dialog modally on the stack. Closing it without a button leaves the Quit default from
// the header.
TFMYN::Choice TFMYN::ask(QWidget* parent, const QString& source, const QString& destination,
                         const QString& backup) {
    TFMYN dialog(parent, source, destination, backup);
    dialog.exec();
    return dialog.choice();
}

} // namespace vantorel
