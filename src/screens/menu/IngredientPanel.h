/*
 * Declares IngredientPanel. Its Mode chooses which of the name field, the units-per-serving field
 * and the Add, Save, Delete and Reset buttons appear. Its Action values are what actionRequested
 * carries to the owner.
 */
#pragma once

#include "inventory/Composition.h"
#include "ui/PopupPanel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantorel {

class Prompter;

// The composition screen's entry panel: boxes A to E with labels that follow the units chosen, the
// conversion preset and the size hint. Its mode says which boxes and buttons are shown.
class IngredientPanel : public PopupPanel {
    Q_OBJECT
public:
    // AddToItem shows Add and the units per serving. EditInItem shows Save, Delete, Reset and the
    // units per serving. NewIngredient adds the name field to Save. The other two modes show only
    // Save.
    enum class Mode { AddToItem, EditInItem, NewIngredient, EditIngredient, PriceOfIngredient };
    enum Action { AddAction, SaveAction, DeleteAction, BackAction };

    IngredientPanel(Prompter& prompter, QWidget* parent);

    void openFor(Mode mode, const QString& heading, const QString& ingredient, const IngredientEntry& entry,
                 const QStringList& purchaseUnits, const QStringList& useUnits);
    Mode mode() const { return m_mode; }
    QString ingredient() const { return m_ingredient; }
    QString typedName() const;
    IngredientEntry entry() const;
    void lockUseUnit(bool locked);
    void setNote(const QString& text);

signals:
    // Carries an Action value as an int.
    void actionRequested(int action);
    void calculatorRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void unitsChanged();
    void reset();

    Prompter& m_prompter;
    // The mode and ingredient passed to the last openFor call.
    Mode m_mode = Mode::AddToItem;
    QString m_ingredient;
    // The entry openFor received; reset restores the boxes from it.
    IngredientEntry m_original;
    QLabel* m_heading = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_uop = nullptr;
    QLabel* m_priceLabel = nullptr;
    QLineEdit* m_price = nullptr;
    QComboBox* m_uom = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_convertLabel = nullptr;
    QLineEdit* m_convert = nullptr;
    QLabel* m_unitsLabel = nullptr;
    QLineEdit* m_units = nullptr;
    QLabel* m_note = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_reset = nullptr;
};

} // namespace vantorel
