/*
 * Declares the menu-composition form. It keeps references to the database, program state, prompter
 * and clock given to its constructor, so all four must outlive the form. Besides the widgets built
 * in the constructor it holds the full name lists behind the two filterable lists and two flags:
 * one marking that Done has run, one switching the source of the menu list. Only the two selection
 * getters are public; loading and click handling are private.
 */
#pragma once

#include "inventory/Composition.h"
#include "ui/FullScreenForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace vantorel {

class Database;
class IngredientPanel;
class PopupPanel;
class Prompter;
struct ProgramState;

// The menu-composition screen: what each menu item is made of, its cost and margin, and the ingredients
// with their units and prices. Closing settles every cost and shows the cost report.
class TF15 : public FullScreenForm {
    Q_OBJECT
public:
    TF15(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    QString selectedMenuItem() const;
    QString selectedIngredient() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void loadMenuItems();
    void loadIngredients();
    void showComposition();
    void menuItemChosen();
    void ingredientClicked();
    void compositionClicked();
    void panelAction(int action);
    void newIngredientClick();
    void editIngredientClick();
    void deleteIngredientClick();
    void getItemsClick();
    void doneClick();

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    bool m_finished = false;
    // When true the menu list holds only the items using the selected ingredient, and an
    // ingredient click refilters it instead of opening the panel.
    bool m_itemsOfIngredient = false;
    // Full name lists behind the list widgets; the search fields filter these without reading the
    // database again.
    QStringList m_menuItems;
    QStringList m_ingredients;
    QListWidget* m_menuList = nullptr;
    QLineEdit* m_menuSearch = nullptr;
    QListWidget* m_ingredientList = nullptr;
    QLineEdit* m_ingredientSearch = nullptr;
    QRadioButton* m_allIngredients = nullptr;
    QRadioButton* m_usedIngredients = nullptr;
    QTreeWidget* m_composition = nullptr;
    QLabel* m_compositionLabel = nullptr;
    QLabel* m_priceLabel = nullptr;
    QLabel* m_costLabel = nullptr;
    QLabel* m_marginLabel = nullptr;
    QPushButton* m_getItems = nullptr;
    IngredientPanel* m_panel = nullptr;
    PopupPanel* m_helpPanel = nullptr;
    QLabel* m_helpText = nullptr;
};

} // namespace vantorel
