#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace vantorel {

class Database;
class Prompter;

// The left side the delivery and adjustment screens share: the main-group filter, the search box, the
// inventory items and the menu items containing the selected one.
class StockItemList : public QObject {
    Q_OBJECT
public:
    // Lays the controls out on the canvas; `selected` runs (guarded) when an inventory item is clicked.
    StockItemList(Database& db, Prompter& prompter, QWidget* canvas,
                  std::function<void(const QString&)> selected);

    void reload();
    void showMenuItems(const QStringList& items);
    QString current() const;
    // Selects an inventory item by name, as a click would.
    bool select(const QString& name);

private:
    void fill();

    Database& m_db;
    Prompter& m_prompter;
    std::function<void(const QString&)> m_selected;
    QStringList m_all;
    QComboBox* m_group = nullptr;
    QLineEdit* m_search = nullptr;
    QListWidget* m_items = nullptr;
    QListWidget* m_uses = nullptr;
};

} // namespace vantorel
