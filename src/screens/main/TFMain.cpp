/*
 * Runs the main screen: the check-in panel, then the Billing and Utilities entries, the startup
 * cash, the day notices and the close-down. The decisions and the database work go to MainSession
 * (m_session), which is handed the main connection m_connection. TFMain closes that connection
 * before each screen it opens through m_openers. The order is construction, setOpeners, then
 * start, which creates the session and runs activate; after that, clicks drive the screen. The
 * program ends through endProgram or sessionEnd, which set m_ended and emit programEnded, and each
 * click handler returns at once when m_ended is set.
 */
#include "screens/main/TFMain.h"

#include "data/DatabaseError.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/RegistryValues.h"
#include "maintenance/DatabaseFiles.h"
#include "platform/Printers.h"
#include "screens/access/TFTSCheckin.h"
#include "screens/access/TStartCash.h"
#include "startup/CloseDown.h"
#include "startup/DesktopShortcut.h"
#include "startup/StartupCash.h"
#include "ui/FieldLimit.h"
#include "ui/GradientPanel.h"
#include "ui/Marquee.h"
#include "ui/PopupPanel.h"
#include "ui/RunGuarded.h"
#include "ui/SchemeColor.h"
#include "ui/WindowHelpers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vantorel {

namespace {

const QColor DarkRed(128, 0, 0);
const QColor PanelEnd(150, 166, 188);
const QColor PanelPressedEnd(81, 89, 136);
const QColor TouchLight(242, 247, 255);
const QColor TouchBlue(176, 205, 253);
// touchCheckInClick uses MainPanTop as well, so the touch check-in pad opens at the height where
// the check-in panel stood.
constexpr int MainPanTop = 193;
constexpr QSize MainPanSize(283, 248);

// QLabel draws its text in the palette's WindowText role, so only that role is changed.
void setTextColor(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

// Creates a child label with the design font at the given pixel size; the caller sets the text and
// the alignment.
QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& at, int pixels, bool bold = false) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(FullScreenForm::designFont(pixels, bold));
    l->setGeometry(at);
    return l;
}

GradientPanel* makePanel(QWidget* parent, const QString& name, const QRect& at) {
    auto* p = new GradientPanel(parent);
    p->setObjectName(name);
    p->setGeometry(at);
    return p;
}

} // namespace

// m_session is handed m_connection, the same connection that activate and the click handlers close
// before other screens open.
TFMain::TFMain(ProgramState& state, const Clock& clock, Prompter& prompter, MainScreenOptions options,
               QWidget* parent)
    : FullScreenForm(clock, parent), m_state(state), m_clock(clock), m_prompter(prompter),
      m_options(std::move(options)), m_connection(state),
      m_session(std::make_unique<MainSession>(state, m_connection, clock, prompter)) {
    setObjectName(QStringLiteral("TFMain"));
    setWindowTitle(QStringLiteral("Vantorel"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildControls();
}

TFMain::~TFMain() = default;

void TFMain::buildControls() {
    QWidget* c = canvas();
    titleBar()->hide(); // the header panel is this screen's title bar

    m_namePan = makePanel(c, QStringLiteral("NamePan"), QRect(0, 0, 800, 106));
    auto* product = makeLabel(m_namePan, QStringLiteral("NameLab01"), QRect(40, 14, 400, 80), 64, true);
    product->setText(QStringLiteral("Vantorel"));
    auto* mark = makeLabel(m_namePan, QStringLiteral("NameLab06"), QRect(292, 20, 30, 24), 18, true);
    mark->setText(QStringLiteral("®"));

    m_welcome = makeLabel(c, QStringLiteral("EsLabel7"), QRect(0, 128, 800, 40), 24, true);
    m_welcome->setAlignment(Qt::AlignCenter);

    // Check-in panel.
    m_mainPan = makePanel(c, QStringLiteral("MainPan"),
                          QRect(QPoint((DesignWidth - MainPanSize.width()) / 2, MainPanTop), MainPanSize));
    // The panel above is centred across the design width. The title spans the panel's full 283
    // pixels, so AlignCenter centres it within the panel.
    m_checkInTitle = makeLabel(m_mainPan, QStringLiteral("EsLabel1"), QRect(0, 6, 283, 36), 22, true);
    m_checkInTitle->setAlignment(Qt::AlignCenter);
    m_checkInTitle->setText(QStringLiteral("Check in"));
    setTextColor(m_checkInTitle, DarkRed);
    m_nameLabel = makeLabel(m_mainPan, QStringLiteral("NameLabel"), QRect(24, 48, 235, 20), 14, true);
    m_nameLabel->setText(QStringLiteral("Name"));
    m_name = new QLineEdit(m_mainPan);
    m_name->setObjectName(QStringLiteral("Edit1"));
    LimitField(m_name, 12);
    m_name->setFont(designFont(18, true));
    m_name->setGeometry(24, 70, 235, 34);
    // The filter gives Enter and Escape their meaning in this field (see eventFilter).
    m_name->installEventFilter(this);
    // textEdited fires only on user edits, so putting the text in upper case here does not fire it
    // again. The cursor position is saved first because setText moves the cursor to the end. Any
    // edit also clears an "Invalid input" state.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int at = m_name->cursorPosition();
        m_name->setText(text.toUpper());
        m_name->setCursorPosition(at);
        resetCheckInPanel();
    });
    m_idLabel = makeLabel(m_mainPan, QStringLiteral("IdLabel"), QRect(24, 112, 235, 20), 14, true);
    m_idLabel->setText(QStringLiteral("User ID"));
    m_id = new QLineEdit(m_mainPan);
    m_id->setObjectName(QStringLiteral("Edit2"));
    m_id->setMaxLength(4);
    m_id->setEchoMode(QLineEdit::Password);
    m_id->setToolTip(QStringLiteral("Input 4 numbers"));
    m_id->setPlaceholderText(QStringLiteral("Input 4 numbers"));
    m_id->setFont(designFont(18, true));
    m_id->setGeometry(24, 134, 235, 34);
    // The filter sends the focus back to Name while Name is empty, and turns Enter into a
    // check-in.
    m_id->installEventFilter(this);
    m_ok = new QPushButton(QStringLiteral("OK"), m_mainPan);
    m_ok->setObjectName(QStringLiteral("SpeedButton1"));
    m_ok->setFont(designFont(18, true));
    m_ok->setGeometry(24, 186, 235, 46);
    connect(m_ok, &QPushButton::clicked, this, &TFMain::checkInClick);
    m_reset = new QPushButton(QStringLiteral("Try again"), m_mainPan);
    m_reset->setObjectName(QStringLiteral("SpeedButton2"));
    m_reset->setFont(designFont(18, true));
    // Try again takes OK's exact place. resetCheckInPanel and showCheckInFailure show only one of
    // the two at a time.
    m_reset->setGeometry(m_ok->geometry());
    m_reset->hide();
    connect(m_reset, &QPushButton::clicked, this, [this] {
        resetCheckInPanel();
        m_name->setFocus();
    });
    // Inset by 1 pixel, the touch panel covers the check-in panel and everything on it whenever it
    // is shown.
    m_touchHere = makePanel(m_mainPan, QStringLiteral("TSTopPan"), QRect(1, 1, 281, 246));
    m_touchHere->setText(QStringLiteral("Touch here!"));
    m_touchHere->setFont(designFont(30, true));
    m_touchHere->setTextColor(DarkRed);
    m_touchHere->hide();
    connect(m_touchHere, &GradientPanel::clicked, this, &TFMain::touchCheckInClick);

    // Entries after check-in.
    m_billingPan = makePanel(c, QStringLiteral("BillingPan"), QRect(150, 200, 230, 150));
    m_billingPan->setText(QStringLiteral("Billing"));
    m_billingPan->setFont(designFont(34, true));
    connect(m_billingPan, &GradientPanel::clicked, this, &TFMain::billingClick);
    m_utilityPan = makePanel(c, QStringLiteral("UtilityPan"), QRect(420, 200, 230, 150));
    m_utilityPan->setText(QStringLiteral("Utilities"));
    m_utilityPan->setFont(designFont(34, true));
    connect(m_utilityPan, &GradientPanel::clicked, this, &TFMain::utilitiesClick);
    // Both entries share the same colours and the same cursor, and they stay hidden until
    // showMainMenu.
    for (GradientPanel* p : {m_billingPan, m_utilityPan}) {
        p->setColors(SchemeColor(2), PanelEnd);
        p->setCursor(Qt::PointingHandCursor);
        p->hide();
    }
    // This button takes the focus on the main menu, and eventFilter turns Enter on it into
    // billingClick.
    m_dummyForBilling = new QPushButton(c);
    m_dummyForBilling->setObjectName(QStringLiteral("DummyForBillingPan"));
    m_dummyForBilling->setGeometry(-20, -20, 1, 1); // takes the focus without being seen
    m_dummyForBilling->setAutoDefault(false);
    m_dummyForBilling->installEventFilter(this);
    m_dummyForBilling->hide();

    m_cashInput = makePanel(c, QStringLiteral("CashInput"), QRect(290, 372, 220, 46));
    m_cashInput->setText(StartupCashText::Button);
    m_cashInput->setFont(designFont(16, true));
    m_cashInput->setCursor(Qt::PointingHandCursor);
    m_cashInput->hide();
    connect(m_cashInput, &GradientPanel::clicked, this, &TFMain::cashInputClick);
    m_label20 = makeLabel(c, QStringLiteral("Label20"), QRect(200, 426, 400, 28), 18, true);
    m_label20->setAlignment(Qt::AlignCenter);
    m_label20->hide();
    m_label9 = makeLabel(c, QStringLiteral("Label9"), QRect(0, 556, 800, 24), 14);
    m_label9->setAlignment(Qt::AlignCenter);
    m_label9->hide();
    m_label1 = makeLabel(c, QStringLiteral("Label1"), QRect(600, 330, 190, 22), 13);
    m_label1->setText(SetupText::OptimizeHint);
    m_label1->hide();
    m_setupLab = makeLabel(c, QStringLiteral("SetupLab"), QRect(600, 200, 190, 24), 15, true);
    m_setupLab->setText(SetupText::ServiceRequired);
    setTextColor(m_setupLab, DarkRed);
    m_setupLab->hide();
    m_setupBox = new QListWidget(c);
    m_setupBox->setObjectName(QStringLiteral("SetupBox"));
    m_setupBox->setFont(designFont(14));
    m_setupBox->setGeometry(600, 226, 190, 100);
    m_setupBox->setFocusPolicy(Qt::NoFocus);
    m_setupBox->hide();

    m_lastDayOfMonth = new PopupPanel(c);
    m_lastDayOfMonth->setObjectName(QStringLiteral("LastDayOfMonth"));
    m_lastDayOfMonth->setColors(SchemeColor(2), SchemeColor(4));
    // The popup starts parked at ParkedLeft; showAt slides it in at y 462, because callers pass
    // its own y back.
    m_lastDayOfMonth->setGeometry(PopupPanel::ParkedLeft, 462, 420, 80);
    auto* lastDayTitle =
        makeLabel(m_lastDayOfMonth, QStringLiteral("LastDayTitle"), QRect(10, 4, 400, 24), 16, true);
    lastDayTitle->setText(SetupText::LastDayOfMonth);
    setTextColor(lastDayTitle, DarkRed);
    auto* lastDayText =
        makeLabel(m_lastDayOfMonth, QStringLiteral("LastDayText"), QRect(10, 28, 400, 48), 13);
    lastDayText->setWordWrap(true);
    lastDayText->setText(SetupText::LastDayOfMonthNote);

    m_compactPan = new PopupPanel(c);
    m_compactPan->setObjectName(QStringLiteral("CompactPan"));
    m_compactPan->setColors(SchemeColor(2), SchemeColor(4));
    m_compactPan->setGeometry(PopupPanel::ParkedLeft, 267, 240, 60);
    auto* compactText =
        makeLabel(m_compactPan, QStringLiteral("CompactText"), QRect(10, 16, 220, 28), 12, true);
    compactText->setAlignment(Qt::AlignCenter);
    compactText->setText(CloseDownText::BackupPanel);

    m_closeBut = new QPushButton(QStringLiteral("Close"), c);
    m_closeBut->setObjectName(QStringLiteral("CloseBut"));
    m_closeBut->setFont(designFont(16, true));
    m_closeBut->setGeometry(690, 536, 100, 40);
    // With autoDefault off and the filter consuming every key press, only F10 or a mouse click on
    // Close ends the program.
    m_closeBut->setAutoDefault(false);
    m_closeBut->installEventFilter(this);
    connect(m_closeBut, &QPushButton::clicked, this, &TFMain::closeClick);

    // HidePan covers the whole canvas while activate and the daily closing run, and is moved to
    // ParkedLeft afterwards. It is the last control created, so it starts above its siblings;
    // raise() keeps it there.
    m_hidePan = new QWidget(c);
    m_hidePan->setObjectName(QStringLiteral("HidePan"));
    m_hidePan->setAutoFillBackground(true);
    QPalette hp = m_hidePan->palette();
    hp.setColor(QPalette::Window, SchemeColor(4));
    m_hidePan->setPalette(hp);
    m_hidePan->setGeometry(0, 0, DesignWidth, DesignHeight);
}

// Creates the session, shows its welcome text and any known startup cash, styles the screen for
// the input mode, shows it and runs activate. It returns false when something in these steps
// already ended the program; RunVantorel then returns exitCode.
bool TFMain::start() {
    m_session->create();
    m_welcome->setText(m_session->welcomeText());
    if (m_session->startupCashKnown())
        m_cashText = StartupCashText::Label(m_session->startupCash());
    applyInputMode();
    showOnScreen();
    activate();
    return !m_ended;
}

// In touch mode the gradients are light blue and the fields have no frame; otherwise the gradients
// run from SchemeColor(2) to SchemeColor(4).
void TFMain::applyInputMode() {
    const bool touch = m_state.settings.touchMode;
    const QColor start = touch ? TouchLight : SchemeColor(2);
    const QColor end = touch ? TouchBlue : SchemeColor(4);
    setBackgroundColors(start, end);
    marquee()->setBackgroundColor(end);
    if (touch)
        m_cashInput->setColors(QColor(225, 236, 254), QColor(225, 236, 254));
    else
        m_cashInput->setColors(QColor(219, 224, 227), QColor(220, 225, 228));
    m_namePan->setColors(start, SchemeColor(4));
    m_lastDayOfMonth->setColors(start, SchemeColor(4));
    m_mainPan->setColors(start, end);
    m_touchHere->setColors(QColor(225, 236, 254), TouchBlue);
    m_name->setFrame(!touch);
    m_id->setFrame(!touch);
    RoundCorners(m_billingPan);
    RoundCorners(m_utilityPan);
    RoundCorners(m_cashInput);
}

// Runs at start and after billing or utilities return. It hides the screen under HidePan, closes
// the main connection and lets the session refresh. If no one is checked in, it shows the check-in
// panel again. Then it records the program and data folders in the registry, creates a shortcut
// when programPath is set, and uncovers the screen.
void TFMain::activate() {
    m_hidePan->move(0, 0);
    m_hidePan->raise();
    m_connection.close();
    m_session->activate();
    if (!m_session->isCheckedIn()) {
        m_mainPan->show();
        const bool touch = m_state.settings.touchMode;
        m_touchHere->setVisible(touch);
        for (QWidget* w :
             std::initializer_list<QWidget*>{m_checkInTitle, m_nameLabel, m_idLabel, m_name, m_id})
            w->setVisible(!touch);
        // OK stays hidden while Try again is showing, so a failed check-in keeps its state through
        // activate.
        m_ok->setVisible(!touch && !m_reset->isVisible());
        if (touch)
            m_touchHere->setFocus();
        else
            m_name->setFocus();
    }
    // An empty programPath falls back to the running executable's path; only the folder part is
    // stored.
    const QString program =
        m_options.programPath.isEmpty() ? QCoreApplication::applicationFilePath() : m_options.programPath;
    try {
        WriteRegistryValue(RegistryValue::LocationExeFile, QFileInfo(program).absolutePath());
        WriteRegistryValue(RegistryValue::LocationProgramData, m_state.dataFolder);
    } catch (const RegistryError& e) {
        // Start-up does not depend on them: say so and go on.
        m_prompter.showMessage(e.message(), QStringLiteral("  Vantorel"), Prompter::Icon::Error);
    }
    if (!m_options.programPath.isEmpty())
        CreateShortcut(m_options.programPath, m_options.applicationsFolder);
    m_hidePan->move(PopupPanel::ParkedLeft, 0);
    // ForceForeground runs only when the window is visible; in start, showOnScreen has already run
    // before activate.
    if (isVisible())
        ForceForeground(this);
}

// The check-in title has two states: "Check in" in dark red with OK, or, after showCheckInFailure,
// "Invalid input" in red with Try again.
void TFMain::resetCheckInPanel() {
    m_checkInTitle->setText(QStringLiteral("Check in"));
    setTextColor(m_checkInTitle, DarkRed);
    m_reset->hide();
    m_ok->show();
}

void TFMain::showCheckInFailure() {
    m_checkInTitle->setText(QStringLiteral("Invalid input"));
    setTextColor(m_checkInTitle, Qt::red);
    m_ok->hide();
    m_reset->show();
}

void TFMain::checkInClick() {
    // Enter in the ID field also reaches this method through eventFilter, so repeat calls after
    // check-in or after the end do nothing.
    if (m_ended || m_session->isCheckedIn())
        return;
    // The current default printer is saved before useReceiptPrinter can change it; utilities,
    // closing and finalWork put it back.
    m_state.savedDefaultPrinter = DefaultPrinterName();
    m_welcome->hide();
    const MainSession::CheckIn result = m_session->checkInByKeyboard(m_name->text(), m_id->text());
    // A missing name or ID only moves the focus to the empty field. TryAgain shows the failure
    // state and clears both fields. Any other result except EndProgram goes on to afterCheckIn.
    switch (result) {
    case MainSession::CheckIn::MissingName:
        m_name->setFocus();
        return;
    case MainSession::CheckIn::MissingId:
        m_id->setFocus();
        return;
    case MainSession::CheckIn::TryAgain:
        showCheckInFailure();
        m_name->clear();
        m_id->clear();
        m_name->setFocus();
        return;
    case MainSession::CheckIn::EndProgram:
        // After more than three attempts the failure title is shown and WaitWithMessages(200)
        // keeps it on screen before the end with code 1.
        if (m_session->loginAttempt() > 3) {
            showCheckInFailure();
            WaitWithMessages(200);
        }
        endProgram(1);
        return;
    default:
        afterCheckIn(result);
    }
}

void TFMain::touchCheckInClick() {
    if (m_ended || m_session->isCheckedIn())
        return;
    m_state.savedDefaultPrinter = DefaultPrinterName();
    m_welcome->hide();
    m_mainPan->hide();
    // The pad takes up to 4 characters and opens centred across the design width at the panel's
    // top.
    const std::optional<QString> id =
        TFTSCheckin::ask(this, 4, QPoint((DesignWidth - TFTSCheckin::Width) / 2, MainPanTop));
    const MainSession::CheckIn result = m_session->checkInByTouch(id);
    if (result == MainSession::CheckIn::EndProgram) {
        // With no ID (an empty optional) the program ends with code 0; with an ID it ends with
        // code 1.
        endProgram(id ? 1 : 0);
        return;
    }
    afterCheckIn(result);
}

void TFMain::afterCheckIn(MainSession::CheckIn entry) {
    if (entry == MainSession::CheckIn::EndProgram) {
        endProgram(1);
        return;
    }
    // BillingOnly skips the menu and goes straight to billing.
    if (entry == MainSession::CheckIn::BillingOnly)
        enterBillingOnly();
    else
        showMainMenu();
}

// Hides every menu control, runs month-start maintenance and the day notices, then opens billing
// directly. When billing returns, the program goes through closeClick unless billing has already
// ended it. If the session reports billing-only as blocked, the program ends with code 1 instead.
void TFMain::enterBillingOnly() {
    if (m_session->billingOnlyBlocked()) {
        endProgram(1);
        return;
    }
    m_mainPan->hide();
    m_billingPan->hide();
    m_utilityPan->hide();
    m_dummyForBilling->hide();
    runMonthStartMaintenance();
    showDayNotices();
    m_namePan->hide();
    useReceiptPrinter();
    m_connection.close();
    if (m_openers.billing)
        m_openers.billing(*this);
    if (m_ended)
        return;
    closeClick();
}

void TFMain::showMainMenu() {
    m_mainPan->hide();
    runMonthStartMaintenance();
    // The bottom hint text depends on the input mode.
    m_label9->setText(SetupText::InputModeHint(m_state.settings.touchMode));
    m_label9->show();
    m_billingPan->show();
    m_utilityPan->show();
    refreshCashEntry();
    m_dummyForBilling->show();
    // The focus goes to the off-screen dummy button, so Enter opens billing.
    m_dummyForBilling->setFocus();
    // Any setup warning makes a beep sound and shows the list with its title. The optimise hint
    // depends only on showOptimizeHint.
    const SetupWarnings warnings = m_session->setupWarnings();
    m_label1->setVisible(warnings.showOptimizeHint);
    m_setupBox->clear();
    m_setupBox->addItems(warnings.items);
    if (!warnings.isEmpty()) {
        m_prompter.beep(0);
        m_setupBox->show();
        m_setupLab->show();
    }
    showDayNotices();
}

void TFMain::showDayNotices() {
    // The last-day popup slides in at x 340 on its own y. The cash line shows whenever m_cashText
    // was set, either at start or by cashInputClick.
    if (m_session->lastDayOfMonth())
        m_lastDayOfMonth->showAt(340, m_lastDayOfMonth->y());
    if (!m_cashText.isEmpty()) {
        m_label20->setText(m_cashText);
        setTextColor(m_label20, Qt::black);
        m_label20->show();
    }
}

void TFMain::refreshCashEntry() {
    m_cashInput->setVisible(m_session->cashInputOffered());
}

// Runs only in a new month and only when an opener is set. The cash button is hidden while the
// maintenance screen runs and then gets back its earlier visibility.
void TFMain::runMonthStartMaintenance() {
    if (!m_session->newMonth() || !m_openers.monthStartMaintenance)
        return;
    const bool cashShown = m_cashInput->isVisible();
    m_cashInput->hide();
    m_connection.close();
    m_openers.monthStartMaintenance(*this);
    m_cashInput->setVisible(cashShown);
}

void TFMain::billingClick() {
    // m_billingGuard blocks a second entry while billing runs, for example a click or Enter
    // handled during the modal screen. Release clears the guard on every return, including one by
    // an exception.
    if (m_billingGuard || m_ended || !m_billingPan->isVisible())
        return;
    m_billingGuard = true;
    struct Release {
        bool& guard;
        ~Release() { guard = false; }
    } release{m_billingGuard};

    // When the session says the menu is not ready, the method returns with no visible change and
    // the guard is reset.
    if (!m_session->billingMenuReady())
        return;
    const bool cashShown = m_cashInput->isVisible();
    m_label20->setText(QStringLiteral("Loading ..."));
    setTextColor(m_label20, DarkRed);
    m_label20->show();
    m_cashInput->hide();
    m_setupBox->hide();
    m_setupLab->hide();
    m_label1->hide();
    useReceiptPrinter();
    m_billingPan->setColors(SchemeColor(2), PanelPressedEnd);
    m_dummyForBilling->hide();
    // restore undoes the pressed look, the "Loading ..." text and the hidden cash button; the
    // setup warnings stay hidden.
    auto restore = [&] {
        m_billingPan->setColors(SchemeColor(2), PanelEnd);
        m_label20->hide();
        m_cashInput->setVisible(cashShown);
        m_dummyForBilling->show();
    };
    if (!m_session->authorizedForBilling()) {
        restore();
        showDayNotices();
        m_dummyForBilling->setFocus();
        return;
    }
    // The session decides whether this click opens the sales summary instead of billing; it is
    // asked while the main connection is still open.
    const bool summary = m_session->billingShowsSalesSummary();
    m_connection.close();
    if (summary) {
        if (m_openers.salesSummary)
            m_openers.salesSummary(*this);
    } else if (m_openers.billing) {
        m_openers.billing(*this);
    }
    // If the opened screen ended the program, nothing more on this screen is touched.
    if (m_ended)
        return;
    restore();
    // activate refreshes the session and the registry values. Then the cash entry and the notices
    // are brought up to date, and the focus goes to Close.
    activate();
    refreshCashEntry();
    showDayNotices();
    m_closeBut->setFocus();
}

void TFMain::utilitiesClick() {
    if (m_ended || !m_utilityPan->isVisible())
        return;
    // The saved default printer is put back before the utilities open, undoing any receipt printer
    // chosen for billing.
    SetWindowsDefaultPrinter(m_state.savedDefaultPrinter);
    m_utilityPan->setColors(SchemeColor(2), PanelPressedEnd);
    m_connection.close();
    if (m_openers.utilities)
        m_openers.utilities(*this);
    if (m_ended)
        return;
    activate();
    m_setupBox->hide();
    m_setupLab->hide();
    m_label1->hide();
    m_utilityPan->setColors(SchemeColor(2), PanelEnd);
    refreshCashEntry();
    m_dummyForBilling->setFocus();
}

void TFMain::cashInputClick() {
    if (m_ended || !m_cashInput->isVisible())
        return;
    // The last-day popup is parked while the amount pad is open and shown again afterwards.
    const bool lastDayShown = !m_lastDayOfMonth->isParked();
    if (lastDayShown)
        m_lastDayOfMonth->park();
    AmountPadSetup setup;
    setup.title = StartupCashText::Title;
    setup.text = StartupCashText::Prompt;
    setup.confirmCaption = StartupCashText::Confirm;
    setup.start = m_state.settings.touchMode ? QColor(232, 241, 255) : QColor(226, 230, 232);
    setup.end = m_state.settings.touchMode ? QColor(194, 217, 254) : QColor(193, 203, 208);
    // The pad opens 20 pixels below its designed position.
    setup.position = TStartCash::DesignedAt + QPoint(0, 20);
    setup.maxCharacters = 7;
    m_connection.close();
    const std::optional<QString> reply = TStartCash::ask(this, m_prompter, setup);
    // The amount counts only when the pad returned text and the session accepted it. No reply, or
    // a rejected amount, leaves the button and the label as they were.
    if (const auto amount = reply ? m_session->enterStartupCash(*reply) : std::nullopt) {
        m_cashText = StartupCashText::Label(*amount);
        m_label20->setText(m_cashText);
        setTextColor(m_label20, Qt::black);
        m_label20->show();
        m_cashInput->hide();
    }
    if (lastDayShown)
        m_lastDayOfMonth->showAt(340, m_lastDayOfMonth->y());
    m_dummyForBilling->setFocus();
}

// Without a check-in, it only restores the printer and ends with code 0. Otherwise it may ask
// about promotions without sales today and runs the daily closing under HidePan. It then shows the
// backup panel while CloseDownFiles runs, reports any failures, does the final work and ends with
// code 0.
void TFMain::closeClick() {
    if (m_ended)
        return;
    if (!m_session->isCheckedIn()) {
        SetWindowsDefaultPrinter(m_state.savedDefaultPrinter);
        endProgram(0);
        return;
    }
    // Any answer other than Yes cancels the close and keeps the screen open.
    if (PromotionsWithoutSalesToday(m_connection.db(), m_clock) &&
        m_prompter.ask(CloseDownText::PromotionQuestion, CloseDownText::PromotionCaption,
                       Prompter::Buttons::YesNo, Prompter::Icon::Question) != Prompter::Answer::Yes)
        return;
    if (m_openers.dailyClosing) {
        m_hidePan->move(0, 0);
        m_hidePan->raise();
        // The closing screen works on a connection of its own.
        m_connection.close();
        const bool close = m_openers.dailyClosing(*this);
        m_hidePan->move(PopupPanel::ParkedLeft, 0);
        // A false result from the closing screen keeps the program running.
        if (!close)
            return;
    }
    m_compactPan->showAt(291, 267);
    // WaitWithMessages(50) gives the backup panel time to appear before the file work starts.
    WaitWithMessages(50);
    // The connection is closed again right before the database files are handled, because db() was
    // used after the last close.
    m_connection.close();
    const QStringList failures = CloseDownFiles(m_state, m_clock, true);
    if (!failures.isEmpty())
        m_prompter.showMessage(failures.join(QStringLiteral("\n\n")), CloseDownText::BackupPanel,
                               Prompter::Icon::Exclamation);
    finalWork();
    endProgram(0);
}

void TFMain::finalWork() {
    // Works on a copy of the state with archivePath cleared, so the connection is built without
    // it. A registry error from the close-down is only logged.
    ProgramState live = m_state;
    live.archivePath.clear();
    ConnectionHolder connection(live);
    const CloseDownResult done = WindowsCloseDown(connection.db(), m_state, m_clock);
    if (!done.registryError.isEmpty())
        qWarning("%s", qPrintable(done.registryError));
    SetWindowsDefaultPrinter(m_state.savedDefaultPrinter);
}

// Called from the session-end handler in RunVantorel, which ends the process right after; so the
// window is not hidden, and a database failure in finalWork is reported without stopping the end.
void TFMain::sessionEnd() {
    if (m_ended)
        return;
    // The session is ending: no question, no closing screen, no compaction; only the final database work.
    try {
        finalWork();
    } catch (const DatabaseError& e) {
        ReportUnguardedFailure(e.message());
    }
    m_ended = true;
    m_exitCode = 0;
    m_connection.close();
    emit programEnded(0);
}

// The printer is switched only when the receipt printer differs from the current default, compared
// without regard to case.
void TFMain::useReceiptPrinter() {
    const QString printer = m_session->receiptPrinter();
    if (printer.compare(DefaultPrinterName(), Qt::CaseInsensitive) != 0)
        SetWindowsDefaultPrinter(printer);
}

// Only the first call has an effect, so the first exit code is the one kept.
void TFMain::endProgram(int exitCode) {
    if (m_ended)
        return;
    m_ended = true;
    m_exitCode = exitCode;
    m_connection.close();
    hide();
    emit programEnded(exitCode);
}

// Once the program has ended, the close is accepted. Before that it is refused and handled like
// the Close button, which may keep the program running.
void TFMain::closeEvent(QCloseEvent* event) {
    if (m_ended) {
        event->accept();
        return;
    }
    // Closed from outside (the window manager): leave as the close button does.
    event->ignore();
    closeClick();
}

bool TFMain::eventFilter(QObject* watched, QEvent* event) {
    // Focus that reaches the ID field while Name is empty is sent back to Name; the event is still
    // passed on.
    if (event->type() == QEvent::FocusIn && watched == m_id && m_name->text().isEmpty() &&
        !m_id->isHidden()) {
        m_name->setFocus();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return FullScreenForm::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // In Name, Enter moves to ID; in ID, Enter checks in; in either field, Escape clears it. Enter
    // on the dummy button opens billing.
    if (watched == m_name) {
        if (enter) {
            m_id->setFocus();
            return true;
        }
        if (key == Qt::Key_Escape) {
            m_name->clear();
            return true;
        }
    } else if (watched == m_id) {
        if (enter) {
            checkInClick();
            return true;
        }
        if (key == Qt::Key_Escape) {
            m_id->clear();
            return true;
        }
    } else if (watched == m_dummyForBilling) {
        if (enter) {
            billingClick();
            return true;
        }
    } else if (watched == m_closeBut) {
        // Only F10 closes from the keyboard, so that a stray key press on the button never ends the program.
        if (key == Qt::Key_F10)
            closeClick();
        // Every key press on Close is consumed, F10 included, after closeClick has run.
        return true;
    }
    return FullScreenForm::eventFilter(watched, event);
}

} // namespace vantorel
