#pragma once

#include "screens/settings/SettingsScreen.h"

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vantorel {

class Database;
class PercentField;
class Prompter;
struct ProgramState;
struct TaxSettings;

// The tax screen: sales tax, government tax and service charge with whether each is added to the
// invoice, the licence number for tax declarations, and the price list with taxes and charge.
class TF07 : public SettingsScreen {
    Q_OBJECT
public:
    TF07(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

protected:
    void saveButClick() override;
    void focusFirst() override;

private:
    void buildControls();
    void loadValues();
    void showPriceListButton();
    // The values on the screen; a field that does not hold a percentage is refused with the message and
    // focused, and nothing is returned.
    std::optional<TaxSettings> typedValues();
    void showSaved(const TaxSettings& taxes);
    void priceListButClick();

    PercentField* m_salesTaxEdit = nullptr;
    PercentField* m_govTaxEdit = nullptr;
    PercentField* m_serviceChargeEdit = nullptr;
    QCheckBox* m_taxOnBillBox = nullptr;
    QCheckBox* m_serviceChargeOnBillBox = nullptr;
    QLineEdit* m_licenceEdit = nullptr;
    QPushButton* m_priceListBut = nullptr;
};

} // namespace vantorel
