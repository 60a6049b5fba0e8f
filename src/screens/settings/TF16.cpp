/*
 * Edits how the bill total the customer pays is rounded, and an optional last line printed on the
 * bill. buildControls makes three tiles, each holding a radio button in one QButtonGroup whose
 * button id is the rounding value, plus a check box that enables the last-line field. The
 * constructor builds the controls before loadValues, so loading can check the stored rounding and
 * fill the box and field. saveButClick reads the same controls back into a RoundingSettings and
 * saves it through RunGuarded.
 */
#include "screens/settings/TF16.h"

#include "billing/TaxSettings.h"
#include "screens/settings/SettingsControls.h"
#include "ui/GradientPanel.h"
#include "ui/RunGuarded.h"
#include "ui/SchemeColor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vantorel {

namespace {

// The screen title, handed to SettingsScreen.
const QString Header = QStringLiteral("Bill Rounding");
const QString Explanation = QStringLiteral(
    "Throughout the program, Vantorel uses international financial rouding. The rounding that can be set "
    "here, is the rounding of the final value of the bill, as paid by the customer, i.e. after deduction of "
    "Bill discount or addition of Taxes and/or Service Charge.  ");

// One rounding tile. rounding becomes the radio button's id in the group.
struct Choice {
    int rounding;
    const char* name;
    QString caption;
    QString explanation;
    QString result;
};

const Choice Choices[] = {
    {0, "Rounding0", QStringLiteral("Rounding of Grand Total: internatial financial"),
     QStringLiteral("3rd digit international financial rounding (default)"),
     QStringLiteral("Result: 2nd digit is 1, 2, 3, 4, 5 ,6 ,7 ,8 ,9 ,0.")},
    {5, "Rounding5", QStringLiteral("Last digit of Grand Total rounded to 0 or 5"),
     QStringLiteral("2nd digit rounding to the nearest multiple of 5."),
     QStringLiteral("Result: 2nd digit is 0 or 5.")},
    {10, "Rounding10", QStringLiteral("Last digit of Grand Total rounded to 0"),
     QStringLiteral("2nd digit international financial rounding"), QStringLiteral("Result: 2nd digit is 0.")},
};

// Passed to MakeTextField for the last-line field.
constexpr int LastLineLength = 255;

} // namespace

TF16::TF16(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : SettingsScreen(Header, db, state, prompter, clock, parent) {
    buildControls();
    RunGuarded(m_prompter, [this] { loadValues(); });
}

void TF16::buildControls() {
    QWidget* c = canvas();
    auto* explanation = MakeLabel(Explanation, c, QRect(40, 48, 720, 64), 15);
    explanation->setObjectName(QStringLiteral("ExplanationLab"));
    explanation->setWordWrap(true);

    m_roundingGroup = new QButtonGroup(this);
    // Tiles are 100 high with a 12-pixel gap, so they start at 122, 234 and 346. The last one ends
    // at 446, above the check box at 466.
    int top = 122;
    for (const Choice& choice : Choices) {
        auto* tile = new GradientPanel(c);
        tile->setColors(SchemeColor(2), SchemeColor(4));
        tile->setGeometry(40, top, 720, 100);
        auto* radio =
            MakeRadioButton(choice.caption, QString::fromLatin1(choice.name), tile, QRect(16, 8, 690, 30));
        // Using the rounding value as the id lets checkedId() and button() convert between the
        // stored number and the button directly.
        m_roundingGroup->addButton(radio, choice.rounding);
        // The whole tile chooses, which suits a finger on a touch screen.
        connect(tile, &GradientPanel::clicked, radio, [radio] { radio->setChecked(true); });
        MakeLabel(choice.explanation, tile, QRect(44, 40, 650, 24), 15);
        MakeLabel(choice.result, tile, QRect(44, 66, 650, 24), 15);
        top += 112;
    }

    m_lastLineBox = MakeCheckBox(QStringLiteral("Last line on Bill"), QStringLiteral("LastLineBox"), c,
                                 QRect(40, 466, 170, 32), 16);
    m_lastLineEdit =
        MakeTextField(QStringLiteral("LastLineEdit"), c, QRect(216, 466, 544, 32), LastLineLength);
    // The line is only saved while the box is ticked: the field says so by taking text only then.
    m_lastLineEdit->setEnabled(false);
    // Ticking the box, also through loadValues, enables the field and moves focus to it. Unticking
    // only disables the field and keeps its text.
    connect(m_lastLineBox, &QCheckBox::toggled, this, [this](bool on) {
        m_lastLineEdit->setEnabled(on);
        if (on)
            m_lastLineEdit->setFocus();
    });

    addSaveAndDone();
    setLastField(m_lastLineEdit);
}

// Focus goes to the checked rounding. With none checked, focus is left where it is.
void TF16::focusFirst() {
    if (QAbstractButton* chosen = m_roundingGroup->checkedButton())
        chosen->setFocus();
}

void TF16::loadValues() {
    const RoundingSettings settings = LoadRoundingSettings(m_db);
    // A stored rounding other than 0, 5 or 10 has no button, so none is checked.
    if (QAbstractButton* chosen = m_roundingGroup->button(settings.rounding))
        chosen->setChecked(true);
    m_lastLineBox->setChecked(settings.lastLineOnBill);
    // The text is filled in even when the box is unticked; the field then shows it disabled.
    m_lastLineEdit->setText(settings.lastLine);
}

void TF16::saveButClick() {
    RoundingSettings settings;
    // When no button is checked, checkedId() is -1, and 0 is saved.
    settings.rounding = m_roundingGroup->checkedId() < 0 ? 0 : m_roundingGroup->checkedId();
    settings.lastLineOnBill = m_lastLineBox->isChecked();
    // The field's text is stored whether or not the box is ticked.
    settings.lastLine = m_lastLineEdit->text();
    // Focus moves to Done only when the save succeeded.
    if (RunGuarded(m_prompter, [&] { SaveRoundingSettings(m_db, settings); }))
        m_doneBut->setFocus();
}

} // namespace vantorel
