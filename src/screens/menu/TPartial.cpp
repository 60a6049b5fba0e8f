/*
 * A modal dialog that shows how many imported items are allocated to a main group and how many are
 * not, and returns which undo the user picks: Partial, All or Quit.
 */
#include "screens/menu/TPartial.h"

#include "screens/settings/SettingsControls.h"
#include "ui/GradientPanel.h"

#include <QLabel>
#include <QPushButton>

namespace vantorel {

TPartial::TPartial(const ImportedCounts& counts, QWidget* parent) : ScaledDialog(parent, QSize(420, 200)) {
    setObjectName(QStringLiteral("TPartial"));
    setWindowTitle(QStringLiteral("Delete Imported Items"));
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("Delete Imported Items"), c, QRect(10, 6, 400, 24), 15, true);
    auto* text =
        MakeLabel(QStringLiteral("%1 items have been imported (All).\n%2 items have been allocated to a "
                                 "Main Group.\n%3 items have not been allocated (Partial)")
                      .arg(counts.all)
                      .arg(counts.allocated)
                      .arg(counts.unallocated),
                  c, QRect(20, 40, 380, 86), 14);
    text->setObjectName(QStringLiteral("PartialLab"));
    // Each button stores its choice and accepts. They sit at x 30, 155 and 280. Closing any other
    // way, such as with Escape, leaves the default Quit.
    const std::pair<const char*, UndoImportChoice> buttons[] = {{"Partial", UndoImportChoice::Partial},
                                                                {"All", UndoImportChoice::All},
                                                                {"Quit", UndoImportChoice::Quit}};
    int x = 30;
    for (const auto& [caption, choice] : buttons) {
        const QString name = QString::fromLatin1(caption);
        auto* b = MakeButton(name, name + QStringLiteral("But"), c, QRect(x, 140, 110, 40));
        const UndoImportChoice chosen = choice;
        connect(b, &QPushButton::clicked, this, [this, chosen] {
            m_choice = chosen;
            accept();
        });
        x += 125;
    }
}

// Returns choice() whatever exec returned, so a dialog closed without a button yields Quit.
UndoImportChoice TPartial::ask(const ImportedCounts& counts, QWidget* parent) {
    TPartial dialog(counts, parent);
    dialog.exec();
    return dialog.choice();
}

} // namespace vantorel
