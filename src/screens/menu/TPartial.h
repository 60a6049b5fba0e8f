#pragma once

#include "menu/ItemImport.h"
#include "ui/ScaledDialog.h"

namespace vantorel {

// "Delete Imported Items": the imported items not yet given a main group ("Partial"), all of them, or
// nothing ("Quit").
class TPartial : public ScaledDialog {
    Q_OBJECT
public:
    TPartial(const ImportedCounts& counts, QWidget* parent);
    static UndoImportChoice ask(const ImportedCounts& counts, QWidget* parent);
    UndoImportChoice choice() const { return m_choice; }

private:
    UndoImportChoice m_choice = UndoImportChoice::Quit;
};

} // namespace vantorel
