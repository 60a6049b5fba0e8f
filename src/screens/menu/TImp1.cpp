/*
 * A two-page import dialog. The first page explains the accepted price-list formats and opens a
 * file picker. A confirmed and readable file is kept in m_list, and its lines are shown, sorted,
 * beside the items already in the database. Transfer hands m_list to TransferImport, reloads the
 * left side, puts only the left-over lines on the right, and switches to the result page with a
 * summary. showPage alone decides which controls each Page shows, and chooseFile and transferClick
 * check m_page so each acts only on its own page. m_added records whether anything was added, and
 * ask returns it however the dialog closes.
 */
#include "screens/menu/TImp1.h"

#include "data/AmountText.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "screens/settings/SettingsControls.h"
#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/RunGuarded.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

namespace vantorel {

namespace {

// Paragraphs are separated with '\r', which shown() turns into '\n' before the text reaches a
// label.
const QString Explanation = QStringLiteral(
    "To save input time, you can import Menu Items and Prices from an Excel file (.xls) or an ANSI text file "
    "(.txt). For receipt printing, names of Menu Items should not contain more than 28 characters!\r\rIn "
    "case "
    "of an Excel file, Menu Items should be in the first and Prices in the second column of a standard "
    "worksheet [Sheet1]. No headers!\r\rIn case of a text file, there must be a distance between the Menu "
    "Item "
    "and the Price of at least 3 empty spaces.\r\rEach word in the name of the Menu Item will be "
    "capitalized. "
    "The characrters [ ' ] and [ & ] will be filtered out. The name will be cut to 28 characters (to fit "
    "printout of receipts). The cost of the Menu Item will be provisionally set at 33% of the sales price "
    "(all "
    "can be edited later).\r\r");
const QString Ready = QStringLiteral("If you are ready ...");
// Newer spreadsheets (.xlsx) and lists saved as CSV (";" or ",") are read as well.
const QString Newer =
    QStringLiteral("Excel 2007 and later (.xlsx) and CSV text files (.csv) can be read too.");
const QString Note = QStringLiteral("Note: After importing Menu Items, you must allocate Main Groups!");
const QString DialogTitle =
    QStringLiteral("                        Double Click a file to read into Vantorel Billing  ");
// The first group, listing all four suffixes, is the one the picker opens with, because no
// selected filter is passed.
const QString Filter = QStringLiteral("Price lists (*.xls *.xlsx *.txt *.csv);;Excel files (*.xls *.xlsx);;"
                                      "Text files (*.txt *.csv)");

// Takes the text by value so the replace works on a copy, e.g. "a\r\rb" becomes "a\n\nb" and the
// constant stays as it is.
QString shown(QString text) {
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Builds a read-only two-column list with no selection and no horizontal scrolling. Column 0 gets
// the width minus 120, so a 385-wide list gives names 265 and leaves the rest to the stretched
// price column.
QTreeWidget* makeList(const QString& name, QWidget* parent, const QRect& at) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setFont(FullScreenForm::designFont(13));
    list->setGeometry(at);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setHeaderLabels({QStringLiteral("Menu Item"), QStringLiteral("Price")});
    list->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->header()->setStretchLastSection(true);
    list->setColumnWidth(0, at.width() - 120);
    return list;
}

// Appends a row with the price formatted by FormatAmount and right-aligned, matching the header
// set in makeList.
void addRow(QTreeWidget* list, const QString& name, Money price) {
    auto* item = new QTreeWidgetItem(list, {name, FormatAmount(price)});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
}

// Case-insensitive ordering, so "apple" sorts before "Banana". Used with stable_sort, names that
// differ only in case keep their incoming order.
bool byName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace

// Both pages share the same rectangle on the canvas, and showPage keeps only one of them visible.
// The default picker opens QFileDialog in the home folder, and setFilePicker can replace it.
TImp1::TImp1(Database& db, ProgramState& state, Prompter& prompter, QWidget* parent)
    : ScaledDialog(parent, QSize(800, 520)), m_db(db), m_state(state), m_prompter(prompter) {
    setObjectName(QStringLiteral("TImp1"));
    m_picker = [](QWidget* p) {
        return QFileDialog::getOpenFileName(p, DialogTitle, QDir::homePath(), Filter);
    };
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("   Import of Menu Items"), c, QRect(8, 6, 600, 26), 17, true);

    m_firstPage = new QWidget(c);
    m_firstPage->setGeometry(0, 36, 800, 484);
    auto* text = MakeLabel(shown(Explanation) + Newer + QStringLiteral("\n\n") + Ready, m_firstPage,
                           QRect(20, 4, 760, 380), 14);
    text->setObjectName(QStringLiteral("ExplanationLab"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* note = MakeLabel(Note, m_firstPage, QRect(20, 400, 540, 26), 14, true);
    note->setObjectName(QStringLiteral("NoteLab"));
    note->setStyleSheet(QStringLiteral("color: #c00000;"));
    auto* select = MakeButton(QStringLiteral("Select the file"), QStringLiteral("SelectFileBut"), m_firstPage,
                              QRect(440, 430, 190, 42));
    auto* cancel = MakeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBut"), m_firstPage,
                              QRect(650, 430, 130, 42));
    connect(select, &QPushButton::clicked, this, &TImp1::selectFileClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_listPage = new QWidget(c);
    m_listPage->setGeometry(0, 36, 800, 484);
    m_leftLabel = MakeLabel(QString(), m_listPage, QRect(10, 0, 385, 24), 14, true);
    m_leftLabel->setObjectName(QStringLiteral("LeftLab"));
    m_rightLabel = MakeLabel(QString(), m_listPage, QRect(405, 0, 385, 24), 14, true);
    m_rightLabel->setObjectName(QStringLiteral("RightLab"));
    m_left = makeList(QStringLiteral("LeftList"), m_listPage, QRect(10, 26, 385, 250));
    m_right = makeList(QStringLiteral("RightList"), m_listPage, QRect(405, 26, 385, 250));
    m_result = MakeLabel(QString(), m_listPage, QRect(10, 282, 640, 200), 12);
    m_result->setObjectName(QStringLiteral("ResultLab"));
    m_result->setWordWrap(true);
    m_result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_transfer = MakeButton(QStringLiteral("Transfer to Vantorel"), QStringLiteral("TransferBut"), m_listPage,
                            QRect(600, 290, 190, 42));
    m_listCancel = MakeButton(QStringLiteral("Cancel"), QStringLiteral("ListCancelBut"), m_listPage,
                              QRect(600, 342, 190, 42));
    m_done =
        MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), m_listPage, QRect(660, 430, 130, 42));
    connect(m_transfer, &QPushButton::clicked, this, &TImp1::transferClick);
    connect(m_listCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);

    // The database side is filled now so it is ready when a file is read. showPage(First) then
    // hides the list page until then.
    RunGuarded(m_prompter, [this] { loadLeft(); });
    showPage(Page::First);
}

// The result comes from added(), not from exec. Cancel or Escape after a successful transfer
// therefore still returns true.
bool TImp1::ask(Database& db, ProgramState& state, Prompter& prompter, QWidget* parent) {
    TImp1 dialog(db, state, prompter, parent);
    dialog.setDesignPosition(QPoint(0, 40));
    dialog.exec();
    // Items once added wait for their groups however the screen was left (Escape included).
    return dialog.added();
}

// First shows only the explanation page. List shows the lists with Transfer and Cancel. Result
// shows the lists with the summary and Done, and hides Transfer and Cancel.
void TImp1::showPage(Page page) {
    m_page = page;
    m_firstPage->setVisible(page == Page::First);
    m_listPage->setVisible(page != Page::First);
    m_transfer->setVisible(page == Page::List);
    m_listCancel->setVisible(page == Page::List);
    m_done->setVisible(page == Page::Result);
    m_result->setVisible(page == Page::Result);
}

// Reloads the database items in case-insensitive name order, and the label carries the count, e.g.
// 42 rows give "(42)".
void TImp1::loadLeft() {
    std::vector<ItemRow> rows = ImportComparisonItems(m_db);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ItemRow& a, const ItemRow& b) { return byName(a.name, b.name); });
    m_left->clear();
    for (const ItemRow& r : rows)
        addRow(m_left, r.name, r.price);
    m_leftLabel->setText(QStringLiteral("Menu Items in Vantorel Database  (%1)").arg(rows.size()));
}

// Sorts a copy so the caller's vector keeps its order. The file name comes from m_list and is
// empty when no list has been read.
void TImp1::fillRight(const std::vector<ImportLine>& lines) {
    std::vector<ImportLine> sorted = lines;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ImportLine& a, const ImportLine& b) { return byName(a.name, b.name); });
    m_right->clear();
    for (const ImportLine& l : sorted)
        addRow(m_right, l.name, l.price);
    m_rightLabel->setText(QStringLiteral("Menu Items in %1 (%2)")
                              .arg(m_list ? m_list->fileName : QString())
                              .arg(sorted.size()));
}

// An empty path, from a cancelled picker or from no picker being set, leaves the first page
// unchanged.
void TImp1::selectFileClick() {
    const QString path = m_picker ? m_picker(this) : QString();
    if (path.isEmpty())
        return;
    chooseFile(path);
}

// Ignored once past the first page, so a second file cannot replace a list already shown. m_list
// is replaced only after both the confirmation and the read succeed. Otherwise the first page
// stays and another file can be chosen.
void TImp1::chooseFile(const QString& path) {
    if (m_page != Page::First)
        return;
    RunGuarded(m_prompter, [&] {
        if (!ConfirmImportOf(m_state.dataFolder, path, m_prompter))
            return;
        auto list = ReadImportList(path, m_prompter);
        if (!list)
            return; // refused: another file may be chosen
        m_list = std::move(list);
        fillRight(m_list->lines);
        showPage(Page::List);
    });
}

// Needs a read list and the List page. Transfer is disabled while the guarded transfer runs, so it
// cannot be clicked again in the meantime.
void TImp1::transferClick() {
    if (m_page != Page::List || !m_list)
        return;
    m_transfer->setEnabled(false);
    const bool ran = RunGuarded(m_prompter, [&] {
        const TransferResult result = TransferImport(m_db, m_state.dataFolder, *m_list);
        // Set only when at least one item was added. Before this point m_added stays false.
        m_added = result.added > 0;
        loadLeft();
        // From here on, the right list shows only the lines that were not transferred.
        fillRight(result.leftOver);
        m_transfer->hide();
        m_listCancel->hide();
        ReportLeftOver(result, m_prompter);
        m_result->setText(shown(result.summary));
        showPage(Page::Result);
    });
    m_transfer->setEnabled(true);
    // When the guarded transfer reports it did not run through, the page stays on List with
    // Transfer enabled again. The left list is reloaded in a guarded call of its own so it matches
    // what the database now holds.
    if (!ran)
        RunGuarded(m_prompter, [this] { loadLeft(); });
}

} // namespace vantorel
