#pragma once

#include "billing/Bills.h"
#include "ui/GradientPanel.h"

#include <vector>

class QLabel;
class QTimer;
class QTreeWidget;

namespace vantorel {

class Clock;
class Database;
class InputGate;
class Prompter;
class TouchButton;
struct ProgramState;

// "Merge Accounts" (PanMerge): the selected bill's lines of the day above, a second bill chosen from the
// other open bills below, and between them "Total Account" and "Transfer Item" with the arrow that shows
// which way items go. Touching a line of a list makes that list the source. Every move is one engine
// operation; the lists are read again after it.
class TouchMergePanel : public GradientPanel {
    Q_OBJECT
public:
    enum class Direction { Down, Up }; // first list -> second list, or back

    TouchMergePanel(QWidget* form, QWidget* parent, Database& db, ProgramState& state, Prompter& prompter,
                    const Clock& clock, InputGate& gate);

    // Opens the panel on the bill with the partner chooser shown.
    void open(const QString& bill);

    QTreeWidget* firstList() const { return m_first; }
    QTreeWidget* secondList() const { return m_second; }
    QTreeWidget* partnerList() const { return m_partners; }
    QWidget* chooser() const { return m_chooser; }
    TouchButton* button(const QString& name) const;
    Direction direction() const { return m_direction; }
    QString firstBill() const { return m_bill; }
    QString secondBill() const { return m_partner; }
    QString sideText(const QString& name) const;

signals:
    // "Back", or a transfer refused by the superior: the accounts panel shows the bill again.
    void finished(const QString& bill);

private:
    void build();
    void showChooser();
    void partnerTable();
    void selectPartner();
    void setDirection(Direction d);
    void moveSelection(QTreeWidget* list, int step);
    void transferItem();
    void totalAccount();
    void leave();
    // Reads both bills' lines again; false when that failed.
    bool reload();
    QTreeWidget* source() const;
    QTreeWidget* destination() const;
    QString sourceBill() const;
    QString destinationBill() const;
    QString tableOf(const QString& bill) const;
    const std::vector<BillLine>& linesOf(QTreeWidget* list) const;

    QWidget* m_form;
    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    InputGate& m_gate;

    QTreeWidget* m_first = nullptr;
    QTreeWidget* m_second = nullptr;
    QTreeWidget* m_partners = nullptr;
    QLabel* m_firstTable = nullptr;
    QLabel* m_secondTable = nullptr;
    QLabel* m_arrow = nullptr;
    QLabel* m_chooserTitle = nullptr;
    GradientPanel* m_chooser = nullptr;
    GradientPanel* m_side = nullptr;
    QTimer* m_blink = nullptr;
    int m_blinkSteps = 0;

    QString m_bill;
    QString m_partner;
    QString m_firstLabel;
    QString m_secondLabel;
    std::vector<OpenBillEntry> m_partnerRows;
    std::vector<BillLine> m_firstLines;
    std::vector<BillLine> m_secondLines;
    Direction m_direction = Direction::Down;
};

} // namespace vantorel
