#pragma once

#include "menu/ItemActions.h"
#include "ui/ScaledDialog.h"

#include <optional>

namespace vantorel {

// "View & Print": the order of the item list; nothing on Exit.
class ItemListDialog : public ScaledDialog {
    Q_OBJECT
public:
    explicit ItemListDialog(QWidget* parent);
    static std::optional<ItemListOrder> ask(QWidget* parent);
    ItemListOrder order() const { return m_order; }

private:
    ItemListOrder m_order = ItemListOrder::SpeedCode;
};

} // namespace vantorel
