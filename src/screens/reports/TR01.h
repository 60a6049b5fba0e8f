#pragma once

#include "reports/SalesFilter.h"
#include "screens/reports/ReportScreen.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vantorel {

// Sales performance: total, cash or card sales of a period, listed per bill in a chosen order (optionally
// of one card or one settling user) or summed per business day.
class TR01 : public ReportScreen {
    Q_OBJECT
public:
    enum class Listing { InvoiceNumber, InvoiceAmount, InvoiceDate, Vip, SettledBy, DailySummary };

    TR01(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    void setSalesType(SalesType type);
    void setListing(Listing listing);
    // "Report": the preview of the chosen listing.
    bool reportClick();
    QString totalText() const;

protected:
    void collect(const ReportPeriod& period, CollectionBlock& block) override;

private:
    void buildControls();
    void presetPeriod();
    SalesFilter filter() const;

    SalesType m_type = SalesType::Total;
    Listing m_listing = Listing::InvoiceNumber;
    QRadioButton* m_types[3] = {};
    QComboBox* m_listingBox = nullptr;
    QComboBox* m_cardBox = nullptr;
    QComboBox* m_userBox = nullptr;
    QLabel* m_totalLab = nullptr;
    QLabel* m_pagesLab = nullptr;
    QPushButton* m_reportBut = nullptr;
};

} // namespace vantorel
