#pragma once

#include "print/OrderSlips.h"
#include "screens/billing_keyboard/KeyboardPanel.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace vantorel {

class Prompter;

// "Send Order Slip": the queued lines split into the kitchen and bar lists, a remark per line, lines moved
// from one list to the other, and "Send total to Bill Printer".
class LinePrinterPanel : public KeyboardPanel {
    Q_OBJECT
public:
    LinePrinterPanel(Prompter& prompter, QWidget* parent);

    void openFor(const SlipLists& lists, bool sendTotal);
    // The lists as they stand now, remarks and moves included.
    SlipLists lists() const;
    bool sendTotal() const;
    // Puts the line back in the "Send" state after a failed send.
    void sendFailed();

    QTreeWidget* kitchenList() const { return m_kitchen; }
    QTreeWidget* barList() const { return m_bar; }
    // Moves the current line of the focused list to the other list.
    void moveCurrentLine();
    // Asks the remark of the current line of the focused list.
    void editRemark();

signals:
    void sendRequested();
    void back();

protected:
    bool handleKey(QObject* watched, QKeyEvent* key) override;

private:
    QTreeWidget* focusedList() const;
    void fill(QTreeWidget* list, const std::vector<SlipLine>& lines);

    Prompter& m_prompter;
    SlipLists m_lists;
    QLabel* m_table = nullptr;
    QTreeWidget* m_kitchen = nullptr;
    QTreeWidget* m_bar = nullptr;
    QCheckBox* m_total = nullptr;
    QPushButton* m_move = nullptr;
    QPushButton* m_send = nullptr;
    QPushButton* m_back = nullptr;
};

} // namespace vantorel
