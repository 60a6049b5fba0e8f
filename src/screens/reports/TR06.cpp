/*
 * Tax and service charge screen with two modes fixed at construction. In Normal mode, choosing a
 * charge type collects that charge's total for the period. The Report button is shown only when
 * that total is not zero. In Retro mode the user types the rates, seeded from the stored taxes,
 * and the Report button is always shown while collect does nothing. reportClick checks the period,
 * then in Retro validates the rates and confirms long periods. For the Malaysian form it checks
 * that bills exist and asks for the form header before it builds the report rows.
 */
#include "screens/reports/TR06.h"

#include "billing/BillingMessages.h"
#include "billing/TaxScreenActions.h"
#include "data/Clock.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "print/ReportDataset.h"
#include "reports/ReportStore.h"
#include "reports/ReportTexts.h"
#include "screens/reports/CollectionBlock.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace vantorel {

namespace {

const QString Heading = QStringLiteral("Tax & Service Charge");
const QString SelectAPeriod = QStringLiteral("Select a period   ");
const QString RetroNote = QStringLiteral(
    "If you would have disabled the standard option to \"print Tax on the Bill\" and you are now required to "
    "retroactively pay tax, this utility will make a daily tax report, based on the invoice values in the "
    "selected period.");
const QString LongRetroCaption = QStringLiteral("   Tax report for the year");
const QString TelephonePrompt = QStringLiteral("Please input your telephone number: ");
const QString TelephoneCaption = QStringLiteral("   Telephone number required ");
const QString LicencePrompt = QStringLiteral("Please input your License Number: ");
const QString LicenceCaption = QStringLiteral("   License Number");
const QString SignerPrompt = QStringLiteral("Input Name of person that signs the Tax Form: ");
const QString SignerCaption = QStringLiteral("   Name on Tax Form");
const QString EnglishTooQuestion = QStringLiteral("Do you want to see the standard English report?");
const QString EnglishTooCaption = QStringLiteral("   Tax Report");
// Estimated time per bill, used only to tell the user how long a long Retro report will take.
constexpr double SecondsPerBill = 0.004335795;
// Used only for the rough page count in the long Retro question.
constexpr int DaysPerPage = 44;

// Rounds the estimate to whole seconds, then splits it into minutes and seconds. For example,
// 20000 bills give 86.7, rounded to 87, which reads "1 minute and 27 seconds."; 10000 bills give
// 43.36, which reads "43 seconds.".
QString durationText(int bills) {
    const int s = static_cast<int>(std::lround(bills * SecondsPerBill));
    if (s < 60)
        return QStringLiteral("%1 seconds.").arg(s);
    const int m = s / 60;
    const int r = s % 60;
    return QStringLiteral("%1 %2 and %3 seconds.")
        .arg(m)
        .arg(m == 1 ? QStringLiteral("minute") : QStringLiteral("minutes"))
        .arg(r);
}

} // namespace

// buildControls must run before presetPeriod, because the Retro branch of presetPeriod writes into
// the rate fields created there. Any failure in presetPeriod is handled through RunGuarded with
// the prompter.
TR06::TR06(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, Mode mode,
           QWidget* parent)
    : ReportScreen(db, state, prompter, clock, Heading, Pickers::DatesAndTimes, parent), m_mode(mode) {
    setObjectName(QStringLiteral("TR06"));
    buildControls();
    RunGuarded(prompter, [this] { presetPeriod(); });
}

void TR06::buildControls() {
    QWidget* c = canvas();
    // Only one set of controls exists per mode. In Retro the m_charges entries stay null, which is
    // why setChargeType tests m_charges[0]. In Normal the m_rates entries stay null, and only the
    // Retro paths touch them.
    if (m_mode == Mode::Normal) {
        MakeLabel(QStringLiteral("1. Select Charge Type"), c, QRect(24, 110, 260, 24), 15, true);
        const char* names[] = {"SalesTaxRadio", "GovTaxRadio", "ServiceChargeRadio"};
        const char* captions[] = {"  Sales Tax", "  Government Tax", "  Service Charge"};
        for (int i = 0; i < 3; ++i) {
            m_charges[i] = MakeRadioButton(QString::fromLatin1(captions[i]), QString::fromLatin1(names[i]), c,
                                           QRect(24, 140 + i * 32, 240, 28));
            // The loop index becomes the ChargeType, and setChargeType indexes m_charges by that
            // value, so these captions must stay in the order of ChargeType's values.
            const auto type = static_cast<ChargeType>(i);
            connect(m_charges[i], &QRadioButton::clicked, this, [this, type] { setChargeType(type); });
        }
        // setChecked does not emit clicked, so no collection runs here. The checked button matches
        // the default m_charge of SalesTax.
        m_charges[0]->setChecked(true);
    } else {
        auto* note = MakeLabel(RetroNote, c, QRect(24, 104, 540, 80), 13);
        note->setWordWrap(true);
        MakeLabel(QStringLiteral("Present settings - can be changed as required"), c, QRect(24, 190, 540, 22),
                  14, true);
        const char* names[] = {"SalesTaxEdit", "GovTaxEdit", "ServiceChargeEdit"};
        const char* captions[] = {"Sales Tax %", "Government Tax %", "Service Charge %"};
        for (int i = 0; i < 3; ++i) {
            MakeLabel(QString::fromLatin1(captions[i]), c, QRect(24, 220 + i * 36, 200, 30), 14);
            m_rates[i] = MakeTextField(QString::fromLatin1(names[i]), c, QRect(230, 220 + i * 36, 80, 30), 6);
        }
        MakeLabel(QStringLiteral("Make permanent changes in the Utility \"Tax & Service Charge\""), c,
                  QRect(24, 330, 540, 22), 12);
    }
    m_totalLab = MakeLabel(QString(), c, QRect(24, 370, 540, 40), 24, true);
    m_totalLab->setObjectName(QStringLiteral("TotalLab"));
    m_reportBut =
        MakeButton(QStringLiteral("Report"), QStringLiteral("ReportBut"), c, QRect(24, 430, 140, 40));
    connect(m_reportBut, &QPushButton::clicked, this, [this] { reportClick(); });
    // In Normal mode the button stays hidden until collect finds a non-zero total.
    m_reportBut->setVisible(m_mode == Mode::Retro);
    m_formBox = new QComboBox(c);
    m_formBox->setObjectName(QStringLiteral("FormLanguageBox"));
    m_formBox->addItems({QStringLiteral("English"), QStringLiteral("Malaysian")});
    m_formBox->setGeometry(180, 436, 140, 30);
    // Must come after m_reportBut exists, since the form box's visibility reads that button's
    // hidden state.
    showFormChoice();
}

void TR06::showFormChoice() {
    // The government form exists for the taxes only, and an archive is never declared again.
    const bool taxes = m_mode == Mode::Retro || m_charge != ChargeType::ServiceCharge;
    // Depends on the Report button's current visibility, so it has to be called again whenever
    // collect changes that button.
    m_formBox->setVisible(!isArchive() && taxes && !m_reportBut->isHidden());
}

void TR06::setForm(TaxForm form) {
    m_formBox->setCurrentIndex(form == TaxForm::Malaysian ? 1 : 0);
}

// A hidden box always yields English, even if "Malaysian" is still the selected item. This
// happens, for example, after switching to Service Charge.
TaxForm TR06::chosenForm() const {
    return !m_formBox->isHidden() && m_formBox->currentIndex() == 1 ? TaxForm::Malaysian : TaxForm::English;
}

// In Retro mode the rate fields take the stored rates and the period becomes this month. In Normal
// mode the period runs from 06:00 on the first of the last bill's business month to 06:00 the day
// after that business day. For example, a last business date of 14 March gives 1 March 06:00 to 15
// March 06:00. With no bill at all, the pickers are left as they are.
void TR06::presetPeriod() {
    if (m_mode == Mode::Retro) {
        const TaxesRecord t = ReadTaxes(db());
        m_rates[0]->setText(PercentFieldText(t.salesTax));
        m_rates[1]->setText(PercentFieldText(t.govTax));
        m_rates[2]->setText(PercentFieldText(t.serviceCharge));
        const ReportPeriod p = PeriodOf(PeriodButton::ThisMonth, clock().now());
        setPickers(p.from, p.to);
        return;
    }
    const auto last = ReportStore(db()).lastBillDate();
    if (!last)
        return;
    const QDate day = BusinessDate(*last);
    setPickers(QDateTime(QDate(day.year(), day.month(), 1), QTime(6, 0)),
               QDateTime(day.addDays(1), QTime(6, 0)));
}

// Updates the radio button only in Normal mode, when the buttons exist. It recollects the total
// only when the pickers hold a valid period.
void TR06::setChargeType(ChargeType type) {
    m_charge = type;
    if (m_charges[0])
        m_charges[static_cast<int>(type)]->setChecked(true);
    if (const auto p = period())
        runCollection(*p, [&](CollectionBlock& block) { collect(*p, block); });
}

QString TR06::totalText() const {
    return m_totalLab->text();
}

void TR06::collect(const ReportPeriod& period, CollectionBlock& block) {
    Q_UNUSED(block);
    if (m_mode == Mode::Retro)
        return;
    const Money total = ChargeTotal(db(), m_charge, period);
    m_totalLab->setText(total.toDisplayString());
    // The decision rests on the displayed text, so any total that displays as "0.00" hides the
    // button.
    m_reportBut->setVisible(total.toDisplayString() != QLatin1String("0.00"));
    showFormChoice();
}

// Each field must parse as Money between 0 and 100 inclusive, where 100 * Scale units equals 100.
// At the first bad field it shows the invalid-input message, puts the focus there and returns
// nothing, so for example "105" in the second field stops at that field.
std::optional<RetroRates> TR06::typedRates() {
    RetroRates r;
    Money* out[] = {&r.salesTax, &r.govTax, &r.serviceCharge};
    for (int i = 0; i < 3; ++i) {
        const auto v = Money::parse(m_rates[i]->text().trimmed());
        if (!v || *v < Money() || *v > Money::fromUnits(100 * Money::Scale)) {
            const auto message = BillingMessage::InvalidInput();
            prompter().showMessage(message.text, message.caption, Prompter::Icon::Error);
            m_rates[i]->setFocus();
            return std::nullopt;
        }
        *out[i] = *v;
    }
    return r;
}

bool TR06::confirmLongRetro(const ReportPeriod& period) {
    // Periods under 32 days need no confirmation.
    if (period.dayCount() < 32)
        return true;
    int bills = 0;
    // A failure while counting the bills cancels the report.
    if (!RunGuarded(prompter(), [&] { bills = BillsInPeriod(db(), period); }))
        return false;
    QString text =
        QStringLiteral("Vantorel must calculate the charges for %1 bills.\rThis will take about %2")
            .arg(bills)
            .arg(durationText(bills));
    // Integer division means the page note appears only from 88 days. For example, a 365-day
    // period gives 8 pages, shown as "~8".
    const int pages = period.dayCount() / DaysPerPage;
    if (pages > 1)
        text += QStringLiteral("\r\rThe report will consist of ~%1 pages.").arg(pages);
    text += QStringLiteral("\r\rAre you ready to proceed?");
    return prompter().ask(text, LongRetroCaption, Prompter::Buttons::YesNo, Prompter::Icon::Question) ==
           Prompter::Answer::Yes;
}

// Fills the header for the Malaysian form, and cancelling any question returns false. The
// telephone is asked for only when the stored one fails IsFormTelephone, and the answer goes into
// the header alone. The licence is asked for only when none was loaded; a non-empty answer is
// saved, and an empty one is accepted. The signer is asked for every time.
bool TR06::askFormHeader(TaxFormHeader& header) {
    const QString tel = ReadUtility(db()).tel;
    if (!IsFormTelephone(tel)) {
        const auto typed = prompter().askText(TelephonePrompt, TelephoneCaption, 20, false);
        if (!typed)
            return false;
        header.telephone = typed->trimmed();
    }
    if (header.licence.isEmpty()) {
        const auto typed = prompter().askText(LicencePrompt, LicenceCaption, 30, false);
        if (!typed)
            return false;
        header.licence = typed->trimmed();
        if (!header.licence.isEmpty() && !RunGuarded(prompter(), [&] { SaveLicenceNumber(header.licence); }))
            return false;
    }
    const auto signer = prompter().askText(SignerPrompt, SignerCaption, 40, false);
    if (!signer)
        return false;
    header.signer = signer->trimmed();
    return true;
}

// Returns true only when the first report was shown.
bool TR06::reportClick() {
    const auto p = period();
    if (!p) {
        prompter().showMessage(SelectAPeriod, ReportText::ReportingCaption, Prompter::Icon::Information);
        return false;
    }
    std::optional<RetroRates> rates;
    if (m_mode == Mode::Retro) {
        rates = typedRates();
        if (!rates || !confirmLongRetro(*p))
            return false;
    }
    // header.licence is loaded for either form, but askFormHeader is only reached for Malaysian.
    const TaxForm form = chosenForm();
    TaxFormHeader header;
    header.licence = LoadLicenceNumber();
    if (form == TaxForm::Malaysian) {
        // Nobody should answer three questions for a period without a bill.
        bool any = false;
        // The last argument tells the check whether Retro rates apply.
        if (!RunGuarded(prompter(), [&] { any = TaxReportHasBills(db(), *p, rates.has_value()); }))
            return false;
        if (!any) {
            prompter().showMessage(ReportText::NoRecords, ReportText::ReportingCaption,
                                   Prompter::Icon::Information);
            return false;
        }
        if (!askFormHeader(header))
            return false;
    }
    // data is kept outside the lambda, so the optional English report reuses the same rows without
    // another query.
    bool empty = false;
    std::optional<ReportDataset> data;
    const QString first = form == TaxForm::Malaysian ? MalaysianTaxFormTemplate : TaxReportTemplate;
    const bool shown = showReport(first, [&] {
        const auto rows = TaxReportRows(db(), state(), clock(), *p, rates, form, header);
        // No rows means nothing to show, and the message below is given after showReport returns.
        empty = !rows;
        if (rows)
            data = ReportDataset::fromRows(*rows, {QStringLiteral("Report"), QStringLiteral("ReportB"),
                                                   QStringLiteral("Taxes"), QStringLiteral("Utility")});
        return data;
    });
    if (empty) {
        prompter().showMessage(ReportText::NoRecords, ReportText::ReportingCaption,
                               Prompter::Icon::Information);
        return false;
    }
    // The English version is offered only in Retro mode, for the Malaysian form, once that form
    // was shown.
    if (shown && rates && form == TaxForm::Malaysian &&
        prompter().ask(EnglishTooQuestion, EnglishTooCaption, Prompter::Buttons::YesNo,
                       Prompter::Icon::Question) == Prompter::Answer::Yes)
        showReport(TaxReportTemplate, [&] { return data; });
    return shown;
}

} // namespace vantorel
