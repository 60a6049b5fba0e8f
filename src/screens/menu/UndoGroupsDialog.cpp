/*
 * A modal dialog asking whether to undo the named menu group (OK), all menu groups (All), or
 * nothing (No). Each button records its Choice and accepts, and ask returns it.
 */
#include "screens/menu/UndoGroupsDialog.h"

#include "screens/settings/SettingsControls.h"
#include "ui/GradientPanel.h"

#include <QLabel>
#include <QPushButton>

namespace vantorel {

UndoGroupsDialog::UndoGroupsDialog(const QString& group, QWidget* parent)
    : ScaledDialog(parent, QSize(400, 180)) {
    setObjectName(QStringLiteral("UndoGroupsDialog"));
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("   Undo Menu Groups"), c, QRect(8, 6, 380, 24), 15, true);
    auto* text = MakeLabel(
        QStringLiteral("[OK]  will undo the Menu Group %1.  \n\n[All]   will undo all Menu Groups.  ")
            .arg(group),
        c, QRect(20, 36, 360, 80), 14);
    text->setObjectName(QStringLiteral("UndoLab"));
    // The buttons sit at x 40, 150 and 260. Closing without a button leaves the default None.
    const std::pair<const char*, Choice> buttons[] = {
        {"No", Choice::None}, {"OK", Choice::One}, {"All", Choice::All}};
    int x = 40;
    for (const auto& [caption, choice] : buttons) {
        const QString name = QString::fromLatin1(caption);
        auto* b = MakeButton(name, name + QStringLiteral("But"), c, QRect(x, 128, 96, 36));
        const Choice chosen = choice;
        connect(b, &QPushButton::clicked, this, [this, chosen] {
            m_choice = chosen;
            accept();
        });
        x += 110;
    }
}

UndoGroupsDialog::Choice UndoGroupsDialog::ask(const QString& group, QWidget* parent) {
    UndoGroupsDialog dialog(group, parent);
    dialog.exec();
    return dialog.choice();
}

} // namespace vantorel
