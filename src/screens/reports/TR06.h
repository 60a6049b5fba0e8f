#pragma once

#include "reports/TaxReport.h"
#include "screens/reports/ReportScreen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vantorel {

// Tax and service charge: the charge totals of a period and the daily tax report ("Normal"), or a daily
// report that splits past payments at chosen rates ("Retro").
class TR06 : public ReportScreen {
    Q_OBJECT
public:
    enum class Mode { Normal, Retro };

    TR06(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, Mode mode,
         QWidget* parent = nullptr);

    Mode mode() const { return m_mode; }
    void setChargeType(ChargeType type);
    void setForm(TaxForm form);
    bool reportClick();
    QString totalText() const;

protected:
    void collect(const ReportPeriod& period, CollectionBlock& block) override;

private:
    void buildControls();
    void presetPeriod();
    std::optional<RetroRates> typedRates();
    bool confirmLongRetro(const ReportPeriod& period);
    TaxForm chosenForm() const;
    bool askFormHeader(TaxFormHeader& header);
    void showFormChoice();

    Mode m_mode;
    ChargeType m_charge = ChargeType::SalesTax;
    QRadioButton* m_charges[3] = {};
    QLineEdit* m_rates[3] = {};
    QLabel* m_totalLab = nullptr;
    QPushButton* m_reportBut = nullptr;
    QComboBox* m_formBox = nullptr;
};

} // namespace vantorel
