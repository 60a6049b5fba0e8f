/*
 * Records deliveries of stock items from supplier invoices and lets the invoice date and number of
 * earlier deliveries be corrected. Picking an item in the StockItemList calls select, which loads
 * a StockPanel into m_panel and fills the detail labels. The quantity and value fields then drive
 * the price deviation label through showDeviation. Save passes the typed fields to BookDelivery
 * and, when that succeeds, reloads the supplier list and the item's figures. The edit panel is a
 * child widget laid over the entry area: showEditList fills it from DeliveryRows, and editSave
 * passes the chosen row's key to EditDelivery.
 */
#include "screens/inventory/TF18.h"

#include "data/AmountText.h"
#include "data/Clock.h"
#include "data/NumberText.h"
#include "data/Prompter.h"
#include "screens/inventory/StockItemList.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

namespace vantorel {

namespace {

// Used both as the window title and as the title drawn on the form.
const QString Heading = QStringLiteral("Inventory Addition");

} // namespace

TF18::TF18(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setObjectName(QStringLiteral("TF18"));
    setWindowTitle(Heading);
    setTitle(Heading);
    QWidget* c = canvas();
    // The list's callback passes the picked item's name to select, so every selection goes through
    // select.
    m_list = new StockItemList(db, prompter, c, [this](const QString& name) { select(name); });

    m_name = MakeLabel(QString(), c, QRect(290, 44, 500, 26), 18, true);
    m_name->setObjectName(QStringLiteral("ItemLab"));
    // Top-left alignment because select fills this label with several lines joined by newlines.
    m_details = MakeLabel(QString(), c, QRect(290, 72, 500, 120), 14);
    m_details->setObjectName(QStringLiteral("DetailsLab"));
    m_details->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const int x = 290, fx = 440;
    MakeLabel(QStringLiteral("Quantity"), c, QRect(x, 200, 140, 26), 14, true);
    m_quantity = MakeTextField(QStringLiteral("QuantityEdit"), c, QRect(fx, 200, 100, 26), 9);
    // Accepts digits with at most one decimal point and up to three decimals, for example 12.125
    // but not 12.1255. Empty text also matches.
    m_quantity->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]{0,3}")), m_quantity));
    MakeLabel(QStringLiteral("Invoice Value"), c, QRect(x, 232, 140, 26), 14, true);
    m_value = MakeTextField(QStringLiteral("ValueEdit"), c, QRect(fx, 232, 120, 26), 12);
    // Thousands commas and up to two decimals are allowed. The commas are removed again by
    // StripAmount before parsing and by valueEntered.
    m_value->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9,]*\\.?[0-9]{0,2}")), m_value));
    // Filled and coloured by showDeviation, to the right of the value field.
    m_deviation = MakeLabel(QString(), c, QRect(fx + 130, 232, 80, 26), 15, true);
    m_deviation->setObjectName(QStringLiteral("DeviationLab"));
    MakeLabel(QStringLiteral("Invoice Number"), c, QRect(x, 264, 140, 26), 14, true);
    m_invoiceNr = MakeTextField(QStringLiteral("InvoiceNrEdit"), c, QRect(fx, 264, 160, 26), 12);
    MakeLabel(QStringLiteral("Supplier"), c, QRect(x, 296, 140, 26), 14, true);
    m_supplier = new QComboBox(c);
    m_supplier->setObjectName(QStringLiteral("SupplierBox"));
    m_supplier->setEditable(true);
    // Editable with NoInsert, so a newly typed supplier stays only as the current text. saveClick
    // reloads the list from DeliverySuppliers after booking.
    m_supplier->setInsertPolicy(QComboBox::NoInsert);
    m_supplier->setFont(designFont(14));
    m_supplier->setGeometry(fx, 296, 240, 26);
    MakeLabel(QStringLiteral("Invoice Date"), c, QRect(x, 328, 140, 26), 14, true);
    m_invoiceDate = new QDateEdit(c);
    m_invoiceDate->setObjectName(QStringLiteral("InvoiceDateEdit"));
    m_invoiceDate->setCalendarPopup(true);
    m_invoiceDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_invoiceDate->setFont(designFont(14));
    m_invoiceDate->setGeometry(fx, 328, 140, 26);
    // Starts at today's date passed through InvoiceDateNotAfterToday.
    m_invoiceDate->setDate(InvoiceDateNotAfterToday(clock.now().date(), clock));
    m_note = MakeLabel(QString(), c, QRect(x, 360, 500, 40), 13);
    m_note->setObjectName(QStringLiteral("NoteLab"));
    m_note->setWordWrap(true);

    // textEdited fires only on typing and not on clear() or setText, so the clear inside
    // quantityTyped does not call it again. The value field uses textChanged, so a value filled in
    // by invoiceNrTyped also updates the deviation.
    connect(m_quantity, &QLineEdit::textEdited, this, [this] { quantityTyped(); });
    connect(m_value, &QLineEdit::textChanged, this, [this] { showDeviation(); });
    // The comma cleanup and the note run when the field's selection changes, not on each edit.
    connect(m_value, &QLineEdit::selectionChanged, this, [this] { valueEntered(); });
    // textEdited, so the uppercasing setText inside invoiceNrTyped does not call the handler
    // again.
    connect(m_invoiceNr, &QLineEdit::textEdited, this, [this] { invoiceNrTyped(); });
    // A date that InvoiceDateNotAfterToday changes is replaced. setDate then emits dateChanged
    // with the kept date, and the loop stops once the function returns its input unchanged.
    connect(m_invoiceDate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        const QDate kept = InvoiceDateNotAfterToday(d, m_clock);
        if (kept != d)
            m_invoiceDate->setDate(kept);
    });

    // Past deliveries, newest first; a row's invoice date and number can be corrected.
    m_editPanel = new QWidget(c);
    m_editPanel->setObjectName(QStringLiteral("EditPanel"));
    // Covers the detail and entry area and fills its background so the widgets beneath do not show
    // through. It stays hidden until showEditList.
    m_editPanel->setGeometry(280, 40, 515, 460);
    m_editPanel->setAutoFillBackground(true);
    MakeLabel(QStringLiteral("Edit Inventory Addition"), m_editPanel, QRect(6, 2, 400, 24), 16, true);
    m_deliveries = new QTreeWidget(m_editPanel);
    m_deliveries->setObjectName(QStringLiteral("DeliveryList"));
    m_deliveries->setFont(designFont(12));
    m_deliveries->setGeometry(6, 28, 503, 350);
    m_deliveries->setRootIsDecorated(false);
    m_deliveries->setSortingEnabled(true);
    m_deliveries->setHeaderLabels({QStringLiteral("Date"), QStringLiteral("Item"), QStringLiteral("Qty"),
                                   QStringLiteral("Unit"), QStringLiteral("Supplier"),
                                   QStringLiteral("Inv. Date"), QStringLiteral("Inv. Nr"),
                                   QStringLiteral("Value")});
    // Clicking a row copies its invoice date and number into the fields below the list.
    connect(m_deliveries, &QTreeWidget::itemClicked, this, [this] { editChosen(); });
    m_editDate = new QDateEdit(m_editPanel);
    m_editDate->setObjectName(QStringLiteral("EditDateEdit"));
    m_editDate->setCalendarPopup(true);
    m_editDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_editDate->setGeometry(6, 386, 130, 28);
    m_editNr = MakeTextField(QStringLiteral("EditNrEdit"), m_editPanel, QRect(144, 386, 150, 28), 12);
    QPushButton* ok =
        MakeButton(QStringLiteral("OK"), QStringLiteral("EditOkBut"), m_editPanel, QRect(302, 386, 90, 30));
    // OK runs editSave under RunGuarded, like the main buttons.
    connect(ok, &QPushButton::clicked, this, [this] { RunGuarded(m_prompter, [this] { editSave(); }); });
    QPushButton* close = MakeButton(QStringLiteral("Close"), QStringLiteral("EditCloseBut"), m_editPanel,
                                    QRect(400, 386, 100, 30));
    // Close only hides the panel. The rows stay until the next showEditList rebuilds them.
    connect(close, &QPushButton::clicked, m_editPanel, &QWidget::hide);
    m_editPanel->hide();

    struct Button {
        const char* name;
        const char* caption;
        QRect at;
        std::function<void()> handler;
    };
    // The array is local to the constructor, so each handler is copied into its connection lambda
    // (h = b.handler).
    const Button buttons[] = {
        {"SaveBut", "Save", QRect(440, 410, 120, 40), [this] { saveClick(); }},
        {"EditBut", "Edit Inventory Addition", QRect(290, 510, 220, 40), [this] { showEditList(); }},
        {"DoneBut", "Done", QRect(690, 510, 96, 40), [this] { done(0); }},
    };
    for (const Button& b : buttons) {
        QPushButton* button =
            MakeButton(QString::fromLatin1(b.caption), QString::fromLatin1(b.name), c, b.at);
        connect(button, &QPushButton::clicked, this, [this, h = b.handler] { RunGuarded(m_prompter, h); });
    }
    // The first entry is StockText::NoSupplier, followed by the suppliers of earlier deliveries.
    // saveClick rebuilds the list in the same order.
    RunGuarded(m_prompter, [this] {
        m_supplier->addItem(StockText::NoSupplier);
        m_supplier->addItems(DeliverySuppliers(m_db));
    });
}

// When SelectStockItem returns nothing, m_panel is empty, the labels and menu items are cleared,
// and Save and the deviation do nothing.
void TF18::select(const QString& name) {
    m_panel = SelectStockItem(m_db, name);
    if (!m_panel) {
        m_name->clear();
        m_details->clear();
        m_list->showMenuItems({});
        return;
    }
    const IngredientRow& r = m_panel->row;
    m_name->setText(r.name);
    QStringList lines;
    // For example, with uop "Case", convert 12 and uom "Bottle", the line reads "Purchase unit:
    // Case = 12 x 1 Bottle".
    lines << QStringLiteral("Purchase unit: %1 = %2 x 1 %3").arg(r.uop).arg(r.convert).arg(r.uom);
    lines << QStringLiteral("Re-Order: %1 %2 (%3 %4)")
                 .arg(PlainNumber(r.reorderLevel.toDouble()), r.uom, m_panel->reorderInPurchaseUnits, r.uop);
    lines << QStringLiteral("Stock: %1 %2 (%3 %4)")
                 .arg(PlainNumber(r.stock.toDouble()), r.uom, m_panel->stockInPurchaseUnits, r.uop);
    // A zero stored price is shown as no previous purchase instead of a zero cost.
    lines << (r.pricePerUop.isZero()
                  ? QStringLiteral("No previous purchase")
                  : QStringLiteral("Cost per %1: %2").arg(r.uop, FormatAmount(r.pricePerUop)));
    lines << QStringLiteral("Last delivery price: %1")
                 .arg(m_panel->lastDeliveryPrice.isZero() ? QStringLiteral("0")
                                                          : FormatAmount(m_panel->lastDeliveryPrice));
    lines << (m_panel->lastPurchase.isValid()
                  ? QStringLiteral("Last purchase: %1")
                        .arg(m_panel->lastPurchase.toString(QStringLiteral("dd/MM/yyyy")))
                  : QStringLiteral("No last purchase date"));
    // Added after the Stock line, which still shows 0.
    if (r.stock.isZero())
        lines << QStringLiteral("No current inventory");
    m_details->setText(lines.join(QLatin1Char('\n')));
    m_list->showMenuItems(m_panel->menuItems);
    // Recomputed against the new item's price, using whatever quantity and value are still typed.
    showDeviation();
}

// Shown only with a selected item, a value that parses after its commas are stripped, and a
// positive quantity. An empty or "." quantity converts to 0 and leaves the label blank.
void TF18::showDeviation() {
    m_deviation->clear();
    if (!m_panel)
        return;
    const auto value = Money::parse(StripAmount(m_value->text()));
    const double quantity = m_quantity->text().toDouble();
    if (!value || !(quantity > 0))
        return;
    // Compared with the item's stored price per purchase unit. When DeliveryDeviation returns
    // nothing, "n/a" is shown.
    const auto d = DeliveryDeviation(*value, quantity, m_panel->row.pricePerUop);
    if (!d) {
        m_deviation->setText(QStringLiteral("n/a"));
        return;
    }
    m_deviation->setText(d->text());
    QPalette p = m_deviation->palette();
    // Red above the stored price, dark cyan below it, black when equal.
    p.setColor(QPalette::WindowText, d->percent > 0 ? Qt::red : (d->percent < 0 ? Qt::darkCyan : Qt::black));
    m_deviation->setPalette(p);
}

void TF18::quantityTyped() {
    // Only the exact text "0" is rejected. "0.5" and "00" pass.
    if (m_quantity->text() == QLatin1String("0")) {
        m_quantity->clear();
        m_prompter.beep(0);
    }
    showDeviation();
}

void TF18::valueEntered() {
    if (m_value->text().contains(QLatin1Char(',')))
        m_value->setText(StripAmount(m_value->text()));
    m_note->setText(StockText::InvoiceValueNote);
}

void TF18::invoiceNrTyped() {
    m_invoiceNr->setText(m_invoiceNr->text().toUpper());
    // When one unit is being delivered and no value has been typed yet, the last delivery price is
    // filled in with two decimals. textChanged then updates the deviation.
    if (m_panel && m_value->text().isEmpty() && m_quantity->text() == QLatin1String("1") &&
        !m_panel->lastDeliveryPrice.isZero())
        m_value->setText(m_panel->lastDeliveryPrice.toPlainString(2));
}

void TF18::saveClick() {
    if (!m_panel)
        return;
    // The raw texts are passed on. BookDelivery parses and checks them, and a false return leaves
    // every field as typed so it can be corrected.
    DeliveryEntry e{m_panel->row.name,   m_quantity->text(),        m_value->text(),
                    m_invoiceNr->text(), m_supplier->currentText(), m_invoiceDate->date()};
    if (!BookDelivery(m_db, m_state, m_clock, m_prompter, e))
        return;
    // Copied because select replaces m_panel.
    const QString name = m_panel->row.name;
    // Kept so the reloaded list shows the same supplier, including one that was just typed in.
    const QString supplier = m_supplier->currentText().trimmed();
    m_supplier->clear();
    m_supplier->addItem(StockText::NoSupplier);
    m_supplier->addItems(DeliverySuppliers(m_db));
    m_supplier->setCurrentText(supplier);
    // Supplier and invoice date are not cleared, so further lines of the same invoice need only
    // quantity, value and number.
    clearEntry();
    select(name);
}

void TF18::clearEntry() {
    m_quantity->clear();
    m_value->clear();
    m_invoiceNr->clear();
    m_note->clear();
    m_deviation->clear();
}

void TF18::showEditList() {
    // Sorting is off while filling so each insert does not re-sort. Turning it back on sorts by
    // the header's current sort column.
    m_deliveries->setSortingEnabled(false);
    m_deliveries->clear();
    for (const Row& r : DeliveryRows(m_db)) {
        auto* item = new QTreeWidgetItem(m_deliveries);
        item->setText(0, r.dateTime(QStringLiteral("InputDateTime")).toString(QStringLiteral("dd/MM/yy")));
        item->setText(1, r.text(QStringLiteral("InventoryItem")));
        item->setText(2, PlainNumber(r.number(QStringLiteral("UnitNr"))));
        item->setText(3, r.text(QStringLiteral("Unit")));
        item->setText(4, r.text(QStringLiteral("Supplier")));
        item->setText(5, r.dateTime(QStringLiteral("InvoiceDate")).toString(QStringLiteral("dd/MM/yy")));
        item->setText(6, r.text(QStringLiteral("InvoiceNr")));
        item->setText(7, FormatAmount(r.money(QStringLiteral("InvoiceVal"))));
        // AutoNum is stored on column 0 as the row key for EditDelivery. The invoice date is
        // stored as a QDate on column 5 because the displayed text has only a two-digit year.
        item->setData(0, Qt::UserRole, r.integer(QStringLiteral("AutoNum")));
        item->setData(5, Qt::UserRole, r.dateTime(QStringLiteral("InvoiceDate")).date());
    }
    m_deliveries->setSortingEnabled(true);
    m_editPanel->show();
    // Raised above the entry widgets, which share the same canvas.
    m_editPanel->raise();
}

void TF18::editChosen() {
    // Reads the current item, which a click sets before itemClicked is emitted.
    const QTreeWidgetItem* item = m_deliveries->currentItem();
    if (!item)
        return;
    m_editDate->setDate(item->data(5, Qt::UserRole).toDate());
    m_editNr->setText(item->text(6));
}

void TF18::editSave() {
    const QTreeWidgetItem* item = m_deliveries->currentItem();
    if (!item)
        return;
    // On success the list is rebuilt so the row shows the corrected values. On failure the typed
    // date and number stay in their fields.
    if (EditDelivery(m_db, m_state, m_clock, m_prompter, item->data(0, Qt::UserRole).toLongLong(),
                     m_editDate->date(), m_editNr->text()))
        showEditList();
}

} // namespace vantorel
