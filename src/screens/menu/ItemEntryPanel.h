#pragma once

#include "menu/ItemActions.h"
#include "ui/PopupPanel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantorel {

class Prompter;

// The item screen's entry panel: name, list price, cost, main group and "Market Price", with the margin
// recomputed as price and cost are typed and the name rules applied while typing. In reactivation the name
// is read-only and the group is not asked.
class ItemEntryPanel : public PopupPanel {
    Q_OBJECT
public:
    enum class Mode { Adding, Editing, Reactivating };

    ItemEntryPanel(Prompter& prompter, QWidget* parent);

    void openFor(Mode mode, const ItemRow& row, const QStringList& groupChoices);
    Mode mode() const { return m_mode; }
    const QString& originalName() const { return m_original.name; }
    ItemEntry entry() const;
    void lockFields(bool name, bool cost);
    // The cost proposed by the engine (or the default one) shown for checking.
    void showCost(Money cost);
    void tickMarketPrice();
    void clearName();
    void focusName();
    // A group returned by the main-group dialog, added and chosen.
    void addGroup(const QString& group);
    void resetGroupChoice();
    int groupChoiceCount() const;

signals:
    void saveRequested();
    void activateRequested();
    void cancelRequested();
    void newGroupRequested();
    // The price field was entered on a new item: the name is checked against the lists.
    void priceEntered(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMargin();
    void priceFinished();
    void groupChosen(int index);
    void reset();

    Prompter& m_prompter;
    Mode m_mode = Mode::Adding;
    ItemRow m_original;
    QLabel* m_heading = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_price = nullptr;
    QLineEdit* m_cost = nullptr;
    QComboBox* m_group = nullptr;
    QLabel* m_groupLabel = nullptr;
    QCheckBox* m_market = nullptr;
    QLabel* m_margin = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_activate = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_reset = nullptr;
    bool m_priceChecked = false;
};

} // namespace vantorel
