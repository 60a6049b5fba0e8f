#pragma once

#include "billing/DailyFigures.h"
#include "ui/ScaledDialog.h"

#include <QMap>

class QLabel;
class QTimer;

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// Today's sales: what the business day has paid, what is still open and what the drawer should hold,
// refreshed every minute. Behind the right "TR15".
class TF02A : public ScaledDialog {
    Q_OBJECT
public:
    static constexpr int RefreshMilliseconds = 60000;

    TF02A(QWidget* parent, Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock);

    // Asks for the user code, checks the right and shows the figures until closed.
    static void ask(QWidget* parent, Database& db, const ProgramState& state, Prompter& prompter,
                    const Clock& clock);

    // Computes the figures again ("Updating" is shown meanwhile).
    void refresh();
    // The figure shown beside a label, as shown.
    QString figure(const QString& label) const;
    QTimer* refreshTimer() const { return m_timer; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Database& m_db;
    const ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    QMap<QString, QLabel*> m_figures;
    QLabel* m_updating = nullptr;
    QTimer* m_timer = nullptr;
};

} // namespace vantorel
