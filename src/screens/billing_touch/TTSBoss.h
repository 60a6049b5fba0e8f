#pragma once

#include "billing/DailyFigures.h"
#include "ui/ScaledDialog.h"

#include <QMap>

class QLabel;

namespace vantorel {

// Today's sales on the touch screen: what the business day has paid, what is still open, the customer
// accounts' consumption and the cash the drawer should hold. Over the open accounts it is TTSBoss, over
// the start panel TTSBoss2; "Exit" closes it. The figures are computed once per opening by the caller.
class TTSBoss : public ScaledDialog {
    Q_OBJECT
public:
    static constexpr int Width = 440;
    static constexpr int Height = 450;
    enum class Place { OverAccounts, OverStartPanel };

    TTSBoss(QWidget* parent, const DailyFigures& figures, Place place);

    static void ask(QWidget* parent, const DailyFigures& figures, Place place);

    // The figure shown beside a label ("Cash in drawer", "Paid invoices", ...), as shown; the two totals are
    // "Total" and "Grand total".
    QString figure(const QString& label) const;

private:
    QMap<QString, QLabel*> m_figures;
};

} // namespace vantorel
