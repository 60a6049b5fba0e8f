#include "screens/maintenance/TF09.h"

#include "data/LanWarning.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "maintenance/CompanyProfileEdit.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace vantorel {

namespace {

const QString Header = QStringLiteral("Company Profile");
// The two arrays run in parallel with the value order used in the constructor and in saveClick
// (name, address, postal code, country, telephone). Indexes 0..4 must match across all of them.
const char* const Captions[] = {"Company Name", "Address", "Postal Code and City", "Country", "Telephone"};
const char* const FieldNames[] = {"NameEdit", "AddressEdit", "PostCodeEdit", "CountryEdit", "TelEdit"};

} // namespace

TF09::TF09(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setObjectName(QStringLiteral("TF09"));
    setWindowTitle(Header);
    setTitle(Header);
    buildControls();
    // The read runs under RunGuarded, so a failure leaves the fields empty. Each value is cut to
    // ProfileLineLength so it fits the limit of its field.
    RunGuarded(m_prompter, [this] {
        const CompanyProfile p = ReadCompanyProfile(m_db);
        const QString values[] = {p.name, p.address, p.postCode, p.country, p.tel};
        for (int i = 0; i < 5; ++i)
            m_fields[i]->setText(values[i].left(ProfileLineLength));
    });
}

void TF09::buildControls() {
    QWidget* c = canvas();
    MakeLabel(Header, c, QRect(120, 70, 560, 34), 24, true);
    // Each caption sits 24 pixels above its field, and the rows are 60 apart. For i = 4 the label
    // is at y = 370 and the field at y = 394. Every field gets this screen as its event filter for
    // Enter and Escape.
    for (int i = 0; i < 5; ++i) {
        m_labels[i] =
            MakeLabel(QString::fromLatin1(Captions[i]), c, QRect(120, 130 + i * 60, 560, 22), 15, true);
        m_labels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        m_fields[i] = MakeTextField(QString::fromLatin1(FieldNames[i]), c, QRect(120, 154 + i * 60, 560, 30),
                                    ProfileLineLength);
        m_fields[i]->installEventFilter(this);
    }
    m_specialBut = MakeButton(QStringLiteral("I need a special company profile as my bill header"),
                              QStringLiteral("SpecialBut"), c, QRect(120, 440, 560, 36));
    connect(m_specialBut, &QPushButton::clicked, this, &TF09::specialClick);
    m_saveBut = MakeButton(QStringLiteral("Save"), QStringLiteral("SaveBut"), c, QRect(592, 520, 84, 40));
    connect(m_saveBut, &QPushButton::clicked, this, [this] { saveClick(); });
    m_doneBut = MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(684, 520, 84, 40));
    connect(m_doneBut, &QPushButton::clicked, this, [this] { done(0); });
}

QString TF09::fieldLabel(int i) const {
    return m_labels[i]->text();
}

// Only on the first show, and deferred until the window is up: the LAN warning, then focus on the
// first field.
void TF09::showEvent(QShowEvent* event) {
    FullScreenForm::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    QTimer::singleShot(0, this, [this] {
        WarnIfLan(m_state, m_prompter);
        m_fields[0]->setFocus();
    });
}

// Hiding the button makes the switch one-way for this screen. Only the captions change; saving
// still puts the five fields into the same CompanyProfile positions.
void TF09::specialClick() {
    m_specialBut->hide();
    for (int i = 0; i < 5; ++i) {
        m_fields[i]->clear();
        m_labels[i]->setText(QStringLiteral("Line %1").arg(i + 1));
    }
    m_fields[0]->setFocus();
}

// Returns whether the profile was saved. If RunGuarded stops a failing save, saved stays false and
// focus returns to the first field. On success, focus moves to Done.
bool TF09::saveClick() {
    const CompanyProfile p{m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(), m_fields[3]->text(),
                           m_fields[4]->text()};
    bool saved = false;
    RunGuarded(m_prompter, [&] { saved = SaveCompanyProfile(m_db, m_state, m_clock, m_prompter, p); });
    if (saved)
        m_doneBut->setFocus();
    else
        m_fields[0]->setFocus();
    return saved;
}

// Key presses on any of the five fields are handled here. Enter or Return moves focus to the next
// field, and from the last field to Save without pressing it. Escape clears that field. Both are
// consumed, while other keys return false and reach the field. Every other event goes to the base
// class.
bool TF09::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return FullScreenForm::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    for (int i = 0; i < 5; ++i) {
        if (watched != m_fields[i])
            continue;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (i < 4)
                m_fields[i + 1]->setFocus();
            else
                m_saveBut->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            m_fields[i]->clear();
            return true;
        }
    }
    return false;
}

} // namespace vantorel
