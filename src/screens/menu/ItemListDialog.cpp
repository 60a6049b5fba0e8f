/*
 * Builds a small modal "View & Print" dialog that picks the sort order of the item list from four
 * radio buttons, with View and Exit buttons. Each radio button's toggled handler writes its order
 * into m_order when it is switched on. ask runs the dialog modally and reads that order only when
 * View accepted it, returning nothing on Exit. Speedcode starts checked, so a dialog accepted
 * without any click returns that order.
 */
#include "screens/menu/ItemListDialog.h"

#include "screens/settings/SettingsControls.h"
#include "ui/GradientPanel.h"

#include <QPushButton>
#include <QRadioButton>

namespace vantorel {

ItemListDialog::ItemListDialog(QWidget* parent) : ScaledDialog(parent, QSize(260, 250)) {
    setObjectName(QStringLiteral("ItemListDialog"));
    setWindowTitle(QStringLiteral("   View & Print"));
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("   View & Print"), c, QRect(8, 6, 240, 24), 15, true);
    MakeLabel(QStringLiteral("Sort by:"), c, QRect(20, 36, 200, 22), 14, true);
    const std::pair<const char*, ItemListOrder> choices[] = {{"Speedcode", ItemListOrder::SpeedCode},
                                                             {"Menu Item", ItemListOrder::MenuItem},
                                                             {"Main Group", ItemListOrder::MainGroup},
                                                             {"Menu Group", ItemListOrder::MenuGroup}};
    int y = 62;
    for (const auto& [caption, order] : choices) {
        const QString text = QString::fromLatin1(caption);
        // The object name is the caption with its spaces removed plus "Radio", e.g. "Main Group"
        // gives "MainGroupRadio".
        auto* radio = MakeRadioButton(text, QString(text).remove(QLatin1Char(' ')) + QStringLiteral("Radio"),
                                      c, QRect(30, y, 200, 26));
        radio->setChecked(order == ItemListOrder::SpeedCode);
        const ItemListOrder o = order;
        // Both buttons of the exclusive group fire toggled on a switch; only the one turned on
        // writes m_order, so the order always matches the checked button.
        connect(radio, &QRadioButton::toggled, this, [this, o](bool on) {
            if (on)
                m_order = o;
        });
        y += 30;
    }
    auto* view = MakeButton(QStringLiteral("View"), QStringLiteral("ViewBut"), c, QRect(30, 196, 90, 36));
    auto* exit = MakeButton(QStringLiteral("Exit"), QStringLiteral("ExitBut"), c, QRect(140, 196, 90, 36));
    connect(view, &QPushButton::clicked, this, &QDialog::accept);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

// The dialog lives on the stack, and its order is read after exec returns but before the dialog is
// destroyed.
std::optional<ItemListOrder> ItemListDialog::ask(QWidget* parent) {
    ItemListDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.order();
}

} // namespace vantorel
