/*
 * Shows the archive files of the data folder and opens report screens on the chosen one. Choosing
 * a row sets m_state.archivePath and opens it through m_archive, then swaps the list and note for
 * the period label and the report buttons. Each report button is looked up by its object name in a
 * table. Forms are then built on the archive database after checks made against the live database,
 * which is reached through a copy of the state with archivePath cleared. "Select Archive" and the
 * destructor close the archive and clear the path, so screens opened later read the live database
 * again.
 */
#include "screens/maintenance/TF39.h"

#include "access/Rights.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/Formats.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "maintenance/ArchiveSplit.h"
#include "maintenance/ArchiveViewer.h"
#include "reports/ReportTexts.h"
#include "screens/maintenance/TF17.h"
#include "screens/reports/TF04.h"
#include "screens/reports/TR01.h"
#include "screens/reports/TR02.h"
#include "screens/reports/TR04.h"
#include "screens/reports/TR05.h"
#include "screens/reports/TR06.h"
#include "screens/reports/TR07.h"
#include "screens/reports/TR08.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"
#include "ui/WindowHelpers.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace vantorel {

namespace {

const QString Header = QStringLiteral("Archive");
const QString Note = QStringLiteral(
    "Please realize that you are going to work with an archive file that contains historical data collected "
    "during the selected period. \r\rThe period buttons [Today], [Yesterday], ect. are not available and you "
    "should make a manual selection.\r\rPlease select periods for analysis applicable to the selected "
    "period.");

QString shownDate(const QString& yymmdd) {
    // "20" is prefixed to the six digits, so "230115" becomes 20230115, the date 15 January 2023,
    // and is formatted with the pattern. Text that is not a valid date is shown as it is.
    const QDate d = QDate::fromString(QStringLiteral("20") + yymmdd, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? FormatDateVcl(d, QStringLiteral("dd mmm yyyy")) : yymmdd;
}

struct ReportButton {
    const char* name;
    const char* caption;
    const char* code;
    bool inventory;
};
// The name is both the object name and the key reportClick matches on. The code is the right
// checked before opening, so ChartBut shares TR01's right. inventory asks for the extra archive
// inventory check. The order sets the grid position.
const ReportButton Buttons[] = {
    {"TotalSalesBut", "Total Sales", "TR01", false},
    {"SalesByItemBut", "Sales by Menu Item", "TR02", false},
    {"SalesByUserBut", "Item Sales By User", "TR14", false},
    {"ChartBut", "Sales Chart\nLast 4 weeks", "TR01", false},
    {"InvoiceListBut", "Paid, Pending and Void", "TR04", false},
    {"CommentsBut", "Comment on Invoice", "TF04", false},
    {"ReprintBut", "Reprint Invoice", "TF17", false},
    {"TaxReportBut", "Tax && Charges", "TR06", false},
    {"InventoryAdditionBut", "Inventory Addition", "TR07", true},
    {"InventoryAdjustmentBut", "Inventory Adjustment", "TR08", true},
    {"VipReportBut", "VIP Accounts", "TR05", false},
};

} // namespace

void TF39::open(ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent) {
    if (!ArchiveScreenAllowed(state, prompter))
        return;
    TF39 screen(state, prompter, clock, parent);
    screen.execModal();
}

TF39::TF39(ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_state(state), m_prompter(prompter), m_clock(clock), m_archive(state) {
    setObjectName(QStringLiteral("TF39"));
    setWindowTitle(Header);
    setTitle(Header);
    QWidget* c = canvas();
    m_list = new QTreeWidget(c);
    m_list->setObjectName(QStringLiteral("ArchiveList"));
    m_list->setGeometry(40, 70, 460, 300);
    m_list->setHeaderLabels({QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("File")});
    m_list->setRootIsDecorated(false);
    m_list->header()->resizeSection(0, 130);
    m_list->header()->resizeSection(1, 130);
    for (const QString& name : ListArchiveFiles(m_state.dataFolder)) {
        // From is read from characters 0–5 and To from 7–12, with one separator between them. A
        // name beginning "230101-231231" lists 230101 and 231231. The full name in column 2 is
        // what chooseArchive appends to the archive folder.
        auto* item = new QTreeWidgetItem(m_list, {shownDate(name.left(6)), shownDate(name.mid(7, 6)), name});
        Q_UNUSED(item);
    }
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // indexOfTopLevelItem turns the clicked item back into the row number that chooseArchive
        // expects.
        RunGuarded(m_prompter, [this, item] { chooseArchive(m_list->indexOfTopLevelItem(item)); });
    });
    m_note = MakeLabel(WithLineFeeds(Note), c, QRect(520, 70, 250, 300), 13);
    m_note->setObjectName(QStringLiteral("NoteLab"));
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_period = MakeLabel(QString(), c, QRect(40, 60, 720, 30), 18, true);
    m_period->setObjectName(QStringLiteral("PeriodLab"));
    m_period->hide();

    m_buttons = new QWidget(c);
    m_buttons->setObjectName(QStringLiteral("ReportButtons"));
    m_buttons->setGeometry(40, 100, 720, 360);
    int i = 0;
    for (const ReportButton& b : Buttons) {
        const QString name = QString::fromLatin1(b.name);
        QPushButton* button = MakeButton(QString::fromLatin1(b.caption), name, m_buttons,
                                         QRect(20 + (i % 3) * 230, 10 + (i / 3) * 68, 210, 58));
        connect(button, &QPushButton::clicked, this,
                [this, name] { RunGuarded(m_prompter, [this, name] { reportClick(name); }); });
        ++i;
    }
    QPushButton* select = MakeButton(QStringLiteral("Select Archive"), QStringLiteral("SelectBut"), m_buttons,
                                     QRect(20, 290, 210, 50));
    connect(select, &QPushButton::clicked, this, [this] { selectArchiveClick(); });
    m_buttons->hide();
    QPushButton* back =
        MakeButton(QStringLiteral("Back"), QStringLiteral("BackBut"), c, QRect(684, 520, 84, 40));
    connect(back, &QPushButton::clicked, this, [this] { done(0); });
    // The first archive is made current so that Enter works at once; with no files Enter finds no
    // item and does nothing.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->setFocus();
}

TF39::~TF39() {
    // The archive path lives in the shared state; clearing it here makes screens opened after this
    // one read the live database.
    m_archive.close();
    m_state.archivePath.clear();
}

void TF39::chooseArchive(int row) {
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    // Row −1, as given for a null current item, finds no item and leaves the screen unchanged.
    if (!item)
        return;
    // The archive open so far is closed before the path changes, so db() below opens the newly
    // chosen file.
    m_archive.close();
    m_state.archivePath = ArchiveFolder(m_state.dataFolder) + item->text(2);
    m_archive.db(); // a damaged archive says so now, not in the middle of a report
    // The list is swapped for the buttons only after the archive opened; if db() fails the list
    // stays on screen.
    m_period->setText(QStringLiteral("%1  -  %2").arg(item->text(0), item->text(1)));
    m_period->show();
    m_list->hide();
    m_note->hide();
    m_buttons->show();
}

void TF39::selectArchiveClick() {
    m_archive.close();
    m_state.archivePath.clear();
    m_buttons->hide();
    m_period->hide();
    m_list->show();
    m_note->show();
    m_list->setFocus();
}

bool TF39::allowed(const QString& code) {
    // Rights are those of the live database, not of the archive's copy of it.
    ProgramState live = m_state;
    live.archivePath.clear();
    ConnectionHolder connection(live);
    return Authorized(connection.db(), live, m_prompter, code);
}

void TF39::reportClick(const QString& button) {
    const auto found = std::find_if(std::begin(Buttons), std::end(Buttons),
                                    [&](const ReportButton& b) { return button == QLatin1String(b.name); });
    // An unknown name, or a click while no archive is chosen, does nothing.
    if (found == std::end(Buttons) || m_state.archivePath.isEmpty())
        return;
    // These two are in the table but are refused on an archive with a message, before any rights
    // check.
    if (button == QLatin1String("SalesByUserBut") || button == QLatin1String("ChartBut")) {
        m_prompter.showMessage(ReportText::ArchiveDisabled, ReportText::ArchiveDisabledCaption,
                               Prompter::Icon::Information);
        return;
    }
    Database& db = m_archive.db();
    if (button == QLatin1String("ReprintBut")) {
        // The reprint checks receipts, the right and the bills in an order of its own.
        ProgramState live = m_state;
        live.archivePath.clear();
        ConnectionHolder liveConnection(live);
        if (!ArchiveReprintAllowed(liveConnection.db(), db, m_state, m_prompter))
            return;
        TF17 form(db, m_state, m_prompter, m_clock, this);
        form.execModal();
        return;
    }
    // The inventory check runs on the archive and comes before the rights check on the live
    // database.
    if (found->inventory && !ArchiveInventoryAllowed(db, m_prompter))
        return;
    if (!allowed(QString::fromLatin1(found->code)))
        return;
    if (button == QLatin1String("TotalSalesBut")) {
        TR01 form(db, m_state, m_prompter, m_clock, this);
        form.execModal();
    } else if (button == QLatin1String("SalesByItemBut")) {
        TR02 form(db, m_state, m_prompter, m_clock, this);
        form.execModal();
    } else if (button == QLatin1String("InvoiceListBut")) {
        TR04 form(db, m_state, m_prompter, m_clock, this);
        form.execModal();
    } else if (button == QLatin1String("CommentsBut")) {
        TF04 form(db, m_state, m_prompter, m_clock, this);
        form.execModal();
    } else if (button == QLatin1String("TaxReportBut")) {
        TR06 form(db, m_state, m_prompter, m_clock, TR06::Mode::Normal, this);
        form.execModal();
    } else if (button == QLatin1String("InventoryAdditionBut")) {
        TR07 form(db, m_state, m_prompter, m_clock, this);
        form.execModal();
    } else if (button == QLatin1String("InventoryAdjustmentBut")) {
        TR08 form(db, m_state, m_prompter, m_clock, this);
        form.execModal();
    } else if (button == QLatin1String("VipReportBut")) {
        // The VIP report is started with run() rather than execModal().
        TR05 form(db, m_state, m_prompter, m_clock, this);
        form.run();
    }
}

void TF39::keyPressEvent(QKeyEvent* event) {
    // Enter opens the current archive only while the list is shown; with the report buttons
    // showing, the key is handled as usual.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_list->isVisible()) {
        RunGuarded(m_prompter, [this] { chooseArchive(m_list->indexOfTopLevelItem(m_list->currentItem())); });
        return;
    }
    FullScreenForm::keyPressEvent(event);
}

} // namespace vantorel
