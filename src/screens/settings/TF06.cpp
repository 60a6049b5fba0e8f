/*
 * Shows and saves the credit-card settings: one row per default card company, each with a checkbox
 * for use and a percentage field for its charge, plus checkboxes for taking no cards and for
 * requiring the card number. The constructor builds the rows and then loads the stored settings
 * through showSettings. Save reads the screen through typedSettings, stores it, and shows back
 * what the store returned. Rows are matched to companies by index in DefaultCardCompanies() order.
 */
#include "screens/settings/TF06.h"

#include "billing/TaxScreenActions.h"
#include "billing/TaxSettings.h"
#include "screens/settings/PercentField.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace vantorel {

namespace {

const QString Caption = QStringLiteral("Credit Cards");
constexpr int ChargeLength = 3;
constexpr int FirstRowTop = 100;
constexpr int RowHeight = 46;

} // namespace

TF06::TF06(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : SettingsScreen(Caption, db, state, prompter, clock, parent) {
    buildControls();
    RunGuarded(m_prompter, [this] { loadValues(); });
}

void TF06::buildControls() {
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("% Charge"), c, QRect(420, FirstRowTop - 34, 120, 28), 16, true)
        ->setAlignment(Qt::AlignCenter);
    const auto companies = DefaultCardCompanies();
    for (size_t i = 0; i < companies.size(); ++i) {
        // Row i sits at FirstRowTop + i * RowHeight, so the third row (i = 2) is at 100 + 2 * 46 =
        // 192, and the "% Charge" caption is 34 pixels above the first row, at 66.
        const int y = FirstRowTop + static_cast<int>(i) * RowHeight;
        CompanyControls row;
        row.box = MakeCheckBox(companies[i].label, companies[i].code + QStringLiteral("Box"), c,
                               QRect(150, y, 280, 32), 16);
        row.charge = new PercentField(companies[i].code + QStringLiteral("Edit"), ChargeLength, c);
        row.charge->setGeometry(450, y, 60, 32);
        m_companies.push_back(row);
    }
    // Enter in a charge field moves to the next row's charge field, and Enter in the last row goes
    // to Save. next is worked out once per row and captured by value.
    for (size_t i = 0; i < m_companies.size(); ++i) {
        QWidget* next =
            i + 1 < m_companies.size() ? static_cast<QWidget*>(m_companies[i + 1].charge) : nullptr;
        connect(m_companies[i].charge, &PercentField::entered, this, [this, next] {
            if (next)
                next->setFocus();
            else
                m_saveBut->setFocus();
        });
    }

    // The general checkboxes start 24 pixels below the last row whatever the row count; with four
    // companies, below = 100 + 4 * 46 + 24 = 308.
    const int below = FirstRowTop + static_cast<int>(m_companies.size()) * RowHeight + 24;
    m_noCardsBox = MakeCheckBox(QStringLiteral("No, we do not accept credit cards"),
                                QStringLiteral("NoCardsBox"), c, QRect(150, below, 500, 32), 16);
    m_cardNumberBox =
        MakeCheckBox(QStringLiteral("In Billing, Vantorel requires input of the credit card number"),
                     QStringLiteral("CardNumberBox"), c, QRect(150, below + 50, 560, 32), 16);

    addSaveAndDone();
}

void TF06::focusFirst() {
    m_companies.front().box->setFocus();
}

void TF06::loadValues() {
    showSettings(LoadCardSettings(m_db));
}

void TF06::showSettings(const CardSettings& settings) {
    // Stops at the shorter list: stored settings with fewer companies leave the remaining rows
    // untouched.
    for (size_t i = 0; i < m_companies.size() && i < settings.companies.size(); ++i) {
        m_companies[i].box->setChecked(settings.companies[i].used);
        m_companies[i].charge->setText(PercentFieldText(settings.companies[i].percent));
    }
    m_noCardsBox->setChecked(settings.noCards);
    m_cardNumberBox->setChecked(settings.numberRequired);
}

std::optional<CardSettings> TF06::typedSettings() {
    CardSettings settings;
    settings.companies = DefaultCardCompanies();
    // settings.companies comes from the same list the rows were built from, so index i names the
    // same company in both. The first charge that fails discards everything read so far.
    for (size_t i = 0; i < m_companies.size(); ++i) {
        const auto charge = typedPercent(m_companies[i].charge);
        if (!charge)
            return std::nullopt;
        settings.companies[i].used = m_companies[i].box->isChecked();
        settings.companies[i].percent = *charge;
    }
    settings.noCards = m_noCardsBox->isChecked();
    settings.numberRequired = m_cardNumberBox->isChecked();
    return settings;
}

void TF06::saveButClick() {
    const auto settings = typedSettings();
    if (!settings)
        return;
    CardSettings saved;
    // The screen is refilled from what SaveCardSettings returned, and only when RunGuarded returns
    // true.
    if (RunGuarded(m_prompter, [&] { saved = SaveCardSettings(m_db, m_state, m_clock, *settings); })) {
        showSettings(saved);
        m_doneBut->setFocus();
    }
}

} // namespace vantorel
