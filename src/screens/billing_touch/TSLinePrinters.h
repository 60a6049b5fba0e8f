#pragma once

#include "print/OrderSlips.h"
#include "ui/ScaledDialog.h"

#include <functional>
#include <optional>

class QTreeWidget;

namespace vantorel {

class TouchButton;

// "Send Order Slip": the queued order lines split into "To the Kitchen" and "To the Bar". Lines move between
// the lists with the arrow buttons, a double touch on a line edits its remark on the on-screen keyboard, and
// "Send total to Invoice Printer" is a pair of on/off buttons. "Send" answers the lists as edited; "Back"
// answers nothing and leaves the queue as it is.
class TSLinePrinters : public ScaledDialog {
    Q_OBJECT
public:
    static constexpr int Width = 780;
    static constexpr int Height = 470;

    struct Result {
        SlipLists lists;
        bool sendTotal = false;
        bool moved = false; // the bar list holds another number of lines than when the dialog opened
    };

    using Sender = std::function<void(const Result&)>;
    TSLinePrinters(QWidget* parent, const SlipLists& lists, bool sendTotal, Sender send = {});
    static std::optional<Result> ask(QWidget* parent, const SlipLists& lists, bool sendTotal,
                                     Sender send = {});

    QTreeWidget* kitchenList() const { return m_kitchen; }
    QTreeWidget* barList() const { return m_bar; }
    TouchButton* button(const QString& name) const;
    bool sendTotal() const { return m_sendTotal; }
    std::optional<Result> answer() const { return m_answer; }

    // What the buttons and a double touch do, also for tests.
    void moveToBar();
    void moveToKitchen();
    void step(QTreeWidget* list, int by);
    void editRemark(QTreeWidget* list, int row);
    void setSendTotal(bool on);
    void send();

private:
    void fill(QTreeWidget* list, const std::vector<SlipLine>& lines);
    void move(QTreeWidget* from, QTreeWidget* to);
    std::vector<SlipLine> linesOf(QTreeWidget* list) const;
    void setButtonsVisible(bool visible);

    SlipLists m_lists;
    int m_barRowsAtOpen = 0;
    bool m_sendTotal = false;
    QTreeWidget* m_kitchen = nullptr;
    QTreeWidget* m_bar = nullptr;
    std::optional<Result> m_answer;
    Sender m_send;
};

} // namespace vantorel
