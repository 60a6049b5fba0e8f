/*
 * Drives a whole business set-up through the real settings screens, typing, picking and clicking
 * controls by object name as a user would. Each stage opens one screen at its design size, works
 * it, and leaves with Done. A scripted prompter answers the screens' questions. Owner holds the
 * shared database, state, prompter and clock, and after every stage it checks that each scripted
 * answer was used and no warning or error appeared. Modal windows are worked through ModalDriver
 * callbacks, which must not throw, so they use expect(). Outside them, require() fails the test
 * and throws SetupFailed, which the entry function catches to return an incomplete EveningMenu.
 */
#include "EveningSetup.h"

#include "data/Clock.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "platform/PrintSink.h"
#include "platform/Printers.h"
#include "screens/access/TF03.h"
#include "screens/access/TF05.h"
#include "screens/inventory/TF13.h"
#include "screens/inventory/TF18.h"
#include "screens/maintenance/TF09.h"
#include "screens/menu/ItemListDialog.h"
#include "screens/menu/TF15.h"
#include "screens/menu/TF22.h"
#include "screens/menu/TF25.h"
#include "screens/menu/TF26.h"
#include "screens/menu/TF27.h"
#include "screens/menu/TMGroup.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/settings/AccountFieldsPanel.h"
#include "screens/settings/TF06.h"
#include "screens/settings/TF07.h"
#include "screens/settings/TF10.h"
#include "screens/settings/TF11.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"
#include "ui/GradientPanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <stdexcept>

namespace vantorel::test {

namespace {

using Answer = Prompter::Answer;

// Thrown only by require() and caught in SetUpBusinessThroughScreens, so it never leaves this
// file.
struct SetupFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Outside a modal window's event loop: marks the test failed and stops the set-up (the exception never
// leaves it).
void require(bool ok, const QString& what) {
    if (ok)
        return;
    const QByteArray why = "Evening set-up: " + what.toUtf8();
    // qFail records the failure first, so the report names it even though the throw that follows
    // unwinds the stage.
    QTest::qFail(why.constData(), __FILE__, __LINE__);
    throw SetupFailed(why.toStdString());
}

// Inside a modal window's event loop nothing may be thrown: the failure is recorded, the window is still
// closed by its driver, and the stage stops once the window has returned.
void expect(bool ok, const QString& what) {
    if (!ok) {
        const QByteArray why = "Evening set-up: " + what.toUtf8();
        QTest::qFail(why.constData(), __FILE__, __LINE__);
    }
}

// Polls done() every 10 ms while events are processed, and gives up after ms (5000 by default)
// without reporting it. Callers therefore check the condition again afterwards.
void waitUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QTest::qWait(10);
}

// A missing control aborts the whole run with qFatal instead of throwing, so it is also usable
// inside modal callbacks.
template <typename T> T* find(QWidget* surface, const QString& name) {
    T* w = surface->findChild<T*>(name);
    if (!w)
        qFatal("Evening set-up: no control %s", qPrintable(name));
    return w;
}
// A full-screen form's controls are looked up on its canvas, not on the form itself.
template <typename T> T* find(const FullScreenForm& form, const QString& name) {
    return find<T>(form.canvas(), name);
}

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}
void click(const FullScreenForm& form, const QString& name) {
    click(find<QAbstractButton>(form, name));
}

// Clears the field and types into it as a user does.
void retype(QLineEdit* field, const QString& text) {
    // Focus comes first so the key events reach the field. The single Backspace deletes the
    // selected text, which also leaves an empty field empty.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}
void retype(const FullScreenForm& form, const QString& name, const QString& text) {
    retype(find<QLineEdit>(form, name), text);
}

// An entry picked from a drop-down list as its popup does: the choice made current and announced.
void choose(QComboBox* box, const QString& text) {
    // setCurrentIndex alone does not emit activated, which Qt raises only for a user's pick, so
    // both activation signals are emitted here by hand.
    const int at = box->findText(text);
    if (at < 0)
        qFatal("Evening set-up: no %s in %s", qPrintable(text), qPrintable(box->objectName()));
    box->setCurrentIndex(at);
    emit box->activated(at);
    emit box->textActivated(text);
}
// Types into an editable drop-down list.
void typeInto(QComboBox* box, const QString& text) {
    // Works through the embedded line edit, so the box must be editable; a non-editable box has no
    // lineEdit().
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(box->lineEdit(), text);
}

// Scrolls the item into view and clicks the centre of its rectangle, so the selection goes through
// the list's own mouse handling. Ctrl extends a selection, as driveMenuGroups uses it.
void clickEntry(QListWidget* list, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("Evening set-up: no %s in %s", qPrintable(text), qPrintable(list->objectName()));
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(found.first()).center());
}
// Matches the text in column 0 only.
void clickEntry(QTreeWidget* tree, const QString& text) {
    const auto found = tree->findItems(text, Qt::MatchExactly, 0);
    if (found.isEmpty())
        qFatal("Evening set-up: no %s in %s", qPrintable(text), qPrintable(tree->objectName()));
    tree->scrollToItem(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
}

// The fixed design geometry keeps control positions predictable. processEvents runs twice so that
// events posted while the first batch is handled are delivered too.
void showScreen(FullScreenForm& form) {
    form.setScreenGeometry(QRect(0, 0, FullScreenForm::DesignWidth, FullScreenForm::DesignHeight));
    form.showOnScreen();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The set-up's shared state, and the checks every screen ends with.
struct Owner {
    Database& db;
    ProgramState& state;
    ScriptedPrompter& prompter;
    Clock& clock;
    size_t firstMessage = 0; // the caller's messages before the set-up are not its concern

    // Replaces the scripted answers rather than adding to them.
    void answer(std::initializer_list<Answer> answers) { prompter.answers.assign(answers); }
    // Every scripted answer was asked for, nothing failed meanwhile and no entry was refused (a refusal
    // is a warning or an error message).
    void finished(const char* screen) {
        // A failure recorded by expect() inside a modal window surfaces here and becomes a thrown
        // SetupFailed.
        require(!QTest::currentTestFailed(), QStringLiteral("%1 failed").arg(QLatin1String(screen)));
        for (size_t i = firstMessage; i < prompter.messages.size(); ++i) {
            const ScriptedPrompter::Shown& m = prompter.messages[i];
            require(m.icon != Prompter::Icon::Exclamation && m.icon != Prompter::Icon::Error,
                    QStringLiteral("%1 showed \"%2\"").arg(QLatin1String(screen), m.text));
        }
        require(prompter.answers.empty() && prompter.texts.empty(),
                QStringLiteral("%1 asked fewer questions than scripted").arg(QLatin1String(screen)));
    }
    // Done must close the form within waitUntil's five seconds. A form that is still visible fails
    // before the message checks run.
    void leave(FullScreenForm& form, const char* screen) {
        click(form, QStringLiteral("DoneBut"));
        waitUntil([&] { return !form.isVisible(); });
        require(!form.isVisible(), QStringLiteral("%1 stayed open after Done").arg(QLatin1String(screen)));
        finished(screen);
    }
};

// The five profile fields are retyped and saved before Done.
void companyProfile(Owner& o) {
    TF09 form(o.db, o.state, o.prompter, o.clock);
    showScreen(form);
    const std::pair<const char*, const char*> lines[] = {{"NameEdit", "Quayside Kitchen"},
                                                         {"AddressEdit", "4 Harbour Quay"},
                                                         {"PostCodeEdit", "QK1 2AB Portside"},
                                                         {"CountryEdit", "United Kingdom"},
                                                         {"TelEdit", "01632 960123"}};
    for (const auto& [field, text] : lines)
        retype(form, QString::fromLatin1(field), QString::fromLatin1(text));
    click(form, QStringLiteral("SaveBut"));
    o.leave(form, "Company profile");
}

// Sets tax rates of 7, 0 and 10 and ticks both on-bill boxes. A box that is already ticked is left
// alone, because a click would clear it.
void taxes(Owner& o) {
    TF07 form(o.db, o.state, o.prompter, o.clock);
    showScreen(form);
    retype(form, QStringLiteral("SalesTaxEdit"), QStringLiteral("7"));
    retype(form, QStringLiteral("GovTaxEdit"), QStringLiteral("0"));
    retype(form, QStringLiteral("ServiceChargeEdit"), QStringLiteral("10"));
    for (const char* box : {"TaxOnBillBox", "ServiceChargeOnBillBox"}) {
        auto* b = find<QCheckBox>(form, QString::fromLatin1(box));
        if (!b->isChecked())
            click(b);
        require(b->isChecked(), QStringLiteral("%1 cannot be ticked").arg(QLatin1String(box)));
    }
    click(form, QStringLiteral("SaveBut"));
    o.leave(form, "Taxes");
}

// Clears the no-cards box before ticking the card box. Returns the charge field's text as the
// screen shows it, which the caller stores as the card charge percent.
QString cards(Owner& o) {
    TF06 form(o.db, o.state, o.prompter, o.clock);
    showScreen(form);
    auto* none = find<QCheckBox>(form, QStringLiteral("NoCardsBox"));
    if (none->isChecked())
        click(none);
    auto* visa = find<QCheckBox>(form, QStringLiteral("VISABox"));
    if (!visa->isChecked())
        click(visa);
    require(visa->isChecked() && !none->isChecked(), QStringLiteral("Visa cannot be accepted"));
    require(visa->text() == QLatin1String("Visa Credit Card"),
            QStringLiteral("the Visa box reads %1").arg(visa->text()));
    const QString charge = find<QLineEdit>(form, QStringLiteral("VISAEdit"))->text();
    click(form, QStringLiteral("SaveBut"));
    o.leave(form, "Credit cards");
    return charge;
}

// One item as typed on the item screen; the price, cost and main group are all text.
struct MenuLine {
    const char* name;
    const char* price;
    const char* cost;
    const char* mainGroup;
};
// Two main groups. The first item of each, Steak and Lager, creates its group through the
// main-group dialog in menuItems.
const MenuLine Menu[] = {
    {"Steak", "24.50", "9.00", "Food"}, {"Burger", "14.00", "4.50", "Food"},
    {"Soup", "6.50", "1.50", "Food"},   {"Lager", "5.00", "1.20", "Drinks"},
    {"Cola", "3.00", "0.60", "Drinks"}, {"Wine", "7.50", "2.00", "Drinks"},
};

// One menu group to create under a main group, with the items to move into it.
struct MenuGroupLine {
    const char* mainGroup;
    const char* menuGroup;
    QStringList items;
};

// The menu-group screen, opened from the item screen's warning: each main group's items put in their
// menu groups, then "Done" writes them and returns.
void driveMenuGroups(TF26* groups) {
    // Lets the freshly opened screen finish showing before its lists are read.
    QCoreApplication::processEvents();
    const MenuGroupLine lines[] = {
        {"Drinks", "Beer", {QStringLiteral("Lager")}},
        {"Drinks", "Soft", {QStringLiteral("Cola")}},
        {"Drinks", "Wine", {QStringLiteral("Wine")}},
        {"Food", "Grill", {QStringLiteral("Steak"), QStringLiteral("Burger")}},
        {"Food", "Starters", {QStringLiteral("Soup")}},
    };
    auto* mainList = find<QListWidget>(*groups, QStringLiteral("MainGroupList"));
    auto* unallocated = find<QListWidget>(*groups, QStringLiteral("UnallocatedList"));
    auto* allocated = find<QListWidget>(*groups, QStringLiteral("AllocatedList"));
    // For each line: pick the main group, create the menu group by name, select its items (Ctrl
    // adds the second) and allocate them. The allocated list is compared after sorting, so order
    // does not matter.
    for (const MenuGroupLine& line : lines) {
        clickEntry(mainList, QString::fromLatin1(line.mainGroup));
        retype(*groups, QStringLiteral("NewGroupEdit"), QString::fromLatin1(line.menuGroup));
        click(*groups, QStringLiteral("NewGroupBut"));
        for (qsizetype i = 0; i < line.items.size(); ++i)
            clickEntry(unallocated, line.items[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        click(*groups, QStringLiteral("AllocateBut"));
        QStringList shown;
        for (int i = 0; i < allocated->count(); ++i)
            shown << allocated->item(i)->text();
        shown.sort();
        QStringList wanted = line.items;
        wanted.sort();
        // Uses expect rather than require, because this runs inside the modal screen's event loop.
        expect(shown == wanted, QStringLiteral("menu group %1 holds %2")
                                    .arg(QLatin1String(line.menuGroup), shown.join(QLatin1Char(','))));
    }
    click(*groups, QStringLiteral("DoneBut"));
}

// The speed-code screen: the generated codes are kept as they are and made permanent.
void driveSpeedCodes(Owner& o, TF27* codes, EveningMenu& menu) {
    QCoreApplication::processEvents();
    click(*codes, QStringLiteral("ContinueBut"));
    // Continue opens the editor on the first item without a final code; the generated one is kept.
    QTest::keyClick(codes->codeEditor(), Qt::Key_Escape);
    // A missing row records a failure and yields an empty code instead of throwing.
    const auto code = [&](const char* name) {
        const SpeedCodeRow* row = codes->table().row(QString::fromLatin1(name));
        expect(row, QStringLiteral("%1 is not on the code screen").arg(QLatin1String(name)));
        return row ? row->finalCode : QString();
    };
    menu.steakCode = code("Steak");
    menu.burgerCode = code("Burger");
    menu.soupCode = code("Soup");
    menu.lagerCode = code("Lager");
    menu.colaCode = code("Cola");
    menu.wineCode = code("Wine");
    o.answer({Answer::Yes}); // "Make Speedcode Permanent"
    click(*codes, QStringLiteral("DoneBut"));
}

// Items with their main groups (the first item of a group makes it through the main-group dialog), then
// "Done" leads through the warning to the menu groups and the speed codes.
void menuItems(Owner& o, EveningMenu& menu) {
    // The keyboard question is asked as the screen shows, so its answer has to be scripted before
    // showScreen.
    TF25 form(o.db, o.state, o.prompter, o.clock);
    o.answer({Answer::Yes}); // "Are you using KEYBOARD for menu selection?"
    showScreen(form);
    click(form, QStringLiteral("IntroOkBut"));
    o.finished("Menu items (opening)");

    auto* name = find<QLineEdit>(form, QStringLiteral("NameEdit"));
    auto* price = find<QLineEdit>(form, QStringLiteral("PriceEdit"));
    auto* cost = find<QLineEdit>(form, QStringLiteral("CostEdit"));
    auto* group = find<QComboBox>(form, QStringLiteral("GroupBox"));
    // For each item: Add, then the name and price, each ended with Return, then the proposed cost
    // overwritten. A main group not yet in the box is created by choosing the new-group entry,
    // which opens the dialog the driver handles; otherwise the group is picked directly.
    for (const MenuLine& line : Menu) {
        click(form, QStringLiteral("AddBut"));
        QTest::keyClicks(name, QString::fromLatin1(line.name));
        QTest::keyClick(name, Qt::Key_Return);
        QTest::keyClicks(price, QString::fromLatin1(line.price));
        QTest::keyClick(price, Qt::Key_Return); // the usual cost is proposed ...
        cost->selectAll();
        QTest::keyClicks(cost, QString::fromLatin1(line.cost)); // ... and replaced by the real one
        const QString mainGroup = QString::fromLatin1(line.mainGroup);
        if (group->findText(mainGroup) < 0) {
            ModalDriver driver;
            driver.whenOpen<TMGroup>([&](TMGroup* dialog) {
                QLineEdit* edit = find<QLineEdit>(dialog->canvas(), QStringLiteral("GroupEdit"));
                QTest::keyClicks(edit, mainGroup);
                o.answer({Answer::Yes}); // "Please confirm that you want to use the new Main Group"
                click(find<QPushButton>(dialog->canvas(), QStringLiteral("OkBut")));
                // Closes the dialog if OK left it open, so the callback always returns and the
                // loop can continue.
                if (dialog->isVisible())
                    dialog->reject();
            });
            choose(group, NewGroupChoice);
            // Choosing the new-group entry must have opened the dialog exactly once.
            require(driver.ran() == 1, QStringLiteral("the main-group dialog did not open"));
        } else {
            choose(group, mainGroup);
        }
        require(group->currentText() == mainGroup,
                QStringLiteral("%1 shows main group %2").arg(QLatin1String(line.name), group->currentText()));
        o.answer({Answer::Yes}); // "The Menu name will appear on the INVOICE exactly as entered here."
        click(form, QStringLiteral("SaveBut"));
        // After a refused save another item stays selected, and the prompter's last message is
        // reported as the reason.
        require(
            form.selectedItem() == QLatin1String(line.name),
            QStringLiteral("%1 was not added: %2").arg(QLatin1String(line.name), o.prompter.lastMessage()));
        // Checked per item, so a warning is tied to the item that caused it.
        o.finished(line.name);
    }

    // Done shows a warning whose next button names the next step. Its text changes from Menu
    // Groups to Speedcode once the menu groups are set.
    click(form, QStringLiteral("DoneBut"));
    auto* next = find<QPushButton>(form, QStringLiteral("WarningNextBut"));
    require(next->text() == QLatin1String("Menu Groups"),
            QStringLiteral("the warning leads to %1, not the menu groups").arg(next->text()));
    {
        ModalDriver driver;
        driver.whenOpen<TF26>([&](TF26* groups) { driveMenuGroups(groups); });
        click(next);
        require(driver.ran() == 1, QStringLiteral("the menu-group screen did not open"));
        o.finished("Menu groups");
    }
    require(next->text() == QLatin1String("Speedcode"),
            QStringLiteral("after the menu groups the warning leads to %1").arg(next->text()));
    {
        ModalDriver driver;
        driver.whenOpen<TF27>([&](TF27* codes) {
            driveSpeedCodes(o, codes, menu);
            // With everything allocated the item list is offered before the item screen closes.
            driver.whenOpen<ItemListDialog>([](ItemListDialog* list) { list->reject(); }, 1000);
        });
        click(next);
        // The item-list modal is registered from inside the first callback, so ran() reaches 2
        // only after both windows have opened. The item screen must also have closed by then.
        waitUntil([&] { return driver.ran() == 2 && !form.isVisible(); });
        require(driver.ran() == 2, QStringLiteral("the speed-code screen or the item list did not open"));
        require(!form.isVisible(), QStringLiteral("the item screen stayed open"));
        o.finished("Speed codes");
    }
}

// Gives Steak an add-to-price of 8 with the menu price cleared, which the settings cases count as
// an active set-menu price.
void setMenu(Owner& o) {
    TF22 form(o.db, o.state, o.prompter, o.clock);
    showScreen(form);
    clickEntry(find<QTreeWidget>(form, QStringLiteral("SetMenuList")), QStringLiteral("Steak"));
    require(form.selectedNames() == QStringList{QStringLiteral("Steak")},
            QStringLiteral("Steak not selected"));
    retype(form, QStringLiteral("MenuPriceEdit"), QString());
    retype(form, QStringLiteral("AddPriceEdit"), QStringLiteral("8"));
    o.answer({Answer::Yes}); // "You are about to add or change the price of 1 Set Menu(s)."
    click(form, QStringLiteral("AddBut"));
    o.leave(form, "Set menus");
}

// The keg under inventory control, and Lager taking half a liter of it per glass.
void inventoryControl(Owner& o) {
    // The keg is bought in liters and used in ml. Once both units are typed, the screen must
    // propose a conversion of 1000.
    TF13 form(o.db, o.state, o.prompter, o.clock);
    showScreen(form);
    click(form, QStringLiteral("NewBut"));
    auto* name = find<QLineEdit>(form, QStringLiteral("NameEdit"));
    QTest::keyClicks(name, QStringLiteral("Lager Keg"));
    typeInto(find<QComboBox>(form, QStringLiteral("UopBox")), QStringLiteral("liter"));
    typeInto(find<QComboBox>(form, QStringLiteral("UomBox")), QStringLiteral("ml"));
    require(find<QLineEdit>(form, QStringLiteral("ConvertEdit"))->text() == QLatin1String("1000"),
            QStringLiteral("liter to ml is not 1000"));
    retype(form, QStringLiteral("ReorderEdit"), QStringLiteral("5"));
    click(form, QStringLiteral("SaveBut"));
    require(form.selectedInventoryItem() == QLatin1String("Lager Keg"),
            QStringLiteral("Lager Keg was not saved: %1").arg(o.prompter.lastMessage()));

    clickEntry(find<QListWidget>(form, QStringLiteral("InventoryList")), QStringLiteral("Lager Keg"));
    clickEntry(find<QListWidget>(form, QStringLiteral("MenuItemList")), QStringLiteral("Lager"));
    // "Is it correct that the inventory of Lager Keg is reduced by the consumption of Lager?", "How many
    // mls per serving?", "Saving 500 mls of Lager Keg in one portion of Lager."
    o.answer({Answer::Yes, Answer::Yes});
    // The serving size goes through the text queue, while the two Yes answers cover the
    // confirmations.
    o.prompter.texts = {QStringLiteral("500")};
    click(form, QStringLiteral("AssociateBut"));
    auto* uses = find<QListWidget>(form, QStringLiteral("UsesList"));
    // Exactly one use, Lager, shows that the link to the keg was saved.
    require(uses->count() == 1 && uses->item(0)->text() == QLatin1String("Lager"),
            QStringLiteral("Lager was not put under inventory control: %1").arg(o.prompter.lastMessage()));
    o.leave(form, "Inventory control");
}

// Books an opening delivery of 30 units worth 72.00 for the keg. An emptied quantity field is
// taken as the sign that the save went through.
void openingDelivery(Owner& o) {
    TF18 form(o.db, o.state, o.prompter, o.clock);
    showScreen(form);
    clickEntry(find<QListWidget>(form, QStringLiteral("InventoryList")), QStringLiteral("Lager Keg"));
    retype(form, QStringLiteral("QuantityEdit"), QStringLiteral("30"));
    retype(form, QStringLiteral("ValueEdit"), QStringLiteral("72.00"));
    retype(form, QStringLiteral("InvoiceNrEdit"), QStringLiteral("HB-1001"));
    typeInto(find<QComboBox>(form, QStringLiteral("SupplierBox")), QStringLiteral("Harbour Brewery"));
    o.answer({Answer::Yes}); // "Please confirm that you want to add from Harbour Brewery ..."
    click(form, QStringLiteral("SaveBut"));
    require(find<QLineEdit>(form, QStringLiteral("QuantityEdit"))->text().isEmpty(),
            QStringLiteral("the delivery was not booked: %1").arg(o.prompter.lastMessage()));
    o.leave(form, "Inventory addition");
}

// The composition as the composition screen shows it; leaving settles the costs and previews them.
void composition(Owner& o) {
    TF15 form(o.db, o.state, o.prompter, o.clock);
    showScreen(form);
    clickEntry(find<QListWidget>(form, QStringLiteral("MenuItemList")), QStringLiteral("Lager"));
    auto* rows = find<QTreeWidget>(form, QStringLiteral("CompositionList"));
    QStringList shown;
    // Each row is joined as ingredient|unit|amount. The 500 ml per glass set in inventoryControl
    // must be its only row.
    for (int i = 0; i < rows->topLevelItemCount(); ++i)
        shown << QStringList{rows->topLevelItem(i)->text(0), rows->topLevelItem(i)->text(1),
                             rows->topLevelItem(i)->text(2)}
                     .join(QLatin1Char('|'));
    require(shown == QStringList{QStringLiteral("Lager Keg|ml|500")},
            QStringLiteral("Lager is composed of %1").arg(shown.join(QLatin1Char(','))));
    ModalDriver driver;
    // The cost preview that Done opens is dismissed at once.
    driver.whenOpen<PreviewWindow>([](PreviewWindow* preview) { preview->reject(); });
    click(form, QStringLiteral("DoneBut"));
    waitUntil([&] { return !form.isVisible(); });
    require(driver.ran() == 1, QStringLiteral("the cost report was not shown"));
    require(!form.isVisible(), QStringLiteral("the composition screen stayed open"));
    o.finished("Menu composition");
}

// The printer screen offers this machine's printers: here the print sink's.
class SinkPrinters final : public PrinterSource {
public:
    // Takes a snapshot of the sink's printer names and default when constructed, so later changes
    // to the sink are not seen.
    explicit SinkPrinters(PrintSink& sink) : m_names(sink.printerNames()), m_default(sink.defaultPrinter()) {}
    QStringList printerNames() const override { return m_names; }
    QString systemDefaultPrinter() const override { return m_default; }

private:
    QStringList m_names;
    QString m_default;
};

// The sink must offer the receipts, kitchen and bar printers before the screen is pointed at it.
void printers(Owner& o, PrintSink& sink) {
    for (const QString& printer : {ReceiptsPrinter, KitchenPrinter, BarPrinter})
        require(sink.printerNames().contains(printer),
                QStringLiteral("the print sink has no printer %1").arg(printer));
    UsePrinterSource(std::make_shared<SinkPrinters>(sink));
    // Restore's destructor sets the source back to nullptr on every exit from this function,
    // including a throw from require().
    struct Restore {
        ~Restore() { UsePrinterSource(nullptr); }
    } restore;

    TF10 form(o.db, o.state, o.prompter, o.clock);
    showScreen(form);
    // Walks the screen's pages with Next: receipt printing on, then the receipt printer and its
    // form, then the kitchen and bar printers with their types.
    click(form, QStringLiteral("PrintInvoiceRadio"));
    click(form, QStringLiteral("NextBut"));
    click(form, QStringLiteral("ReceiptPrinterRadio"));
    choose(find<QComboBox>(form, QStringLiteral("ReceiptFormBox")),
           QStringLiteral("Receipt Printer (Thermal)"));
    choose(find<QComboBox>(form, QStringLiteral("PrinterBox")), ReceiptsPrinter);
    click(form, QStringLiteral("NextBut"));
    choose(find<QComboBox>(form, QStringLiteral("KitchenPrinterBox")), KitchenPrinter);
    choose(find<QComboBox>(form, QStringLiteral("KitchenTypeBox")),
           QStringLiteral("Receipt Printer (Thermal)"));
    choose(find<QComboBox>(form, QStringLiteral("BarPrinterBox")), BarPrinter);
    choose(find<QComboBox>(form, QStringLiteral("BarTypeBox")), QStringLiteral("Receipt Printer (Thermal)"));
    // The groups are dragged from the main list onto their printer's list.
    using Lists = TF10::GroupList;
    // A group already on its printer's list is not moved again.
    if (!form.groups(Lists::Kitchen).contains(QStringLiteral("Food")))
        require(form.moveGroups({QStringLiteral("Food")}, Lists::Unassigned, Lists::Kitchen),
                QStringLiteral("Food cannot go to the kitchen: %1").arg(o.prompter.lastMessage()));
    if (!form.groups(Lists::Bar).contains(QStringLiteral("Drinks")))
        require(form.moveGroups({QStringLiteral("Drinks")}, Lists::Unassigned, Lists::Bar),
                QStringLiteral("Drinks cannot go to the bar: %1").arg(o.prompter.lastMessage()));
    require(form.groups(Lists::Kitchen) == QStringList{QStringLiteral("Food")} &&
                form.groups(Lists::Bar) == QStringList{QStringLiteral("Drinks")},
            QStringLiteral("the printers' groups are not Food and Drinks"));
    // Any new message during Save counts as a refusal, so the count is taken just before the
    // click.
    const size_t shown = o.prompter.messages.size();
    click(form, QStringLiteral("SaveBut"));
    require(o.prompter.messages.size() == shown,
            QStringLiteral("the printer set-up was refused: %1").arg(o.prompter.lastMessage()));
    o.leave(form, "Printers");
}

void waiter(Owner& o) {
    TF03 form(o.db, o.state, o.prompter, o.clock);
    showScreen(form);
    // The new user's name and ID are each ended with Return before Save.
    click(form, QStringLiteral("NewEntryBut"));
    auto* name = find<QLineEdit>(form, QStringLiteral("NameEdit"));
    QTest::keyClicks(name, QStringLiteral("Lisa"));
    QTest::keyClick(name, Qt::Key_Return);
    auto* id = find<QLineEdit>(form, QStringLiteral("PasswordEdit"));
    QTest::keyClicks(id, QStringLiteral("4567"));
    QTest::keyClick(id, Qt::Key_Return);
    click(form, QStringLiteral("SaveBut"));
    // The new user is confirmed with the ID of the user checked in.
    auto* manager = find<QLineEdit>(form, QStringLiteral("Edit1"));
    // The confirmation field only becomes visible when the entry is accepted, so its visibility is
    // the check.
    require(manager->isVisibleTo(&form),
            QStringLiteral("Lisa was refused: %1").arg(o.prompter.lastMessage()));
    QTest::keyClicks(manager, o.state.currentUserId);
    QTest::keyClick(manager, Qt::Key_Return);
    auto* list = find<QListWidget>(form, QStringLiteral("ListBox1"));
    require(!list->findItems(QStringLiteral("Lisa"), Qt::MatchExactly).isEmpty(),
            QStringLiteral("Lisa is not listed: %1").arg(o.prompter.lastMessage()));
    o.leave(form, "Users");
}

// The waiter's rights: billing, the cash drawer and today's sales, as a waiter usually has.
void waiterRights(Owner& o) {
    // This screen is built without the database, unlike the others.
    TF05 form(o.state, o.clock, o.prompter);
    showScreen(form);
    QComboBox* users = form.userBox();
    // The user is set as text and the activation is emitted by hand, so that the screen loads that
    // user's rights.
    users->setCurrentText(QStringLiteral("Lisa"));
    emit users->textActivated(QStringLiteral("Lisa"));
    require(users->currentText() == QLatin1String("Lisa"), QStringLiteral("Lisa cannot be chosen"));
    // Only rights not yet granted are selected in the available list and moved across with ">".
    for (const char* right : {"Billing Cash Drawer", "Report Sales Today"}) {
        if (!form.grantedList()->findItems(QString::fromLatin1(right), Qt::MatchExactly).isEmpty())
            continue;
        clickEntry(form.availableList(), QString::fromLatin1(right));
        click(form.button(QStringLiteral(">")));
    }
    click(form.button(QStringLiteral("Save")));
    QStringList granted;
    for (int i = 0; i < form.grantedList()->count(); ++i)
        granted << form.grantedList()->item(i)->text();
    granted.sort();
    // The sorted list must hold the two rights added here plus billing access, which was already
    // granted.
    require(granted ==
                QStringList({QStringLiteral("Billing Access to Billing"),
                             QStringLiteral("Billing Cash Drawer"), QStringLiteral("Report Sales Today")}),
            QStringLiteral("Lisa holds %1").arg(granted.join(QLatin1Char(','))));
    click(form.button(QStringLiteral("Done")));
    waitUntil([&] { return !form.isVisible(); });
    require(!form.isVisible(), QStringLiteral("the rights screen stayed open"));
    o.finished("Rights");
}

void customerAccount(Owner& o) {
    TF11 form(o.db, o.state, o.prompter, o.clock);
    showScreen(form);
    AccountFieldsPanel* panel = form.fieldsPanel();
    // A parked panel needs New Customer to open its fields. The panel parks again once the last
    // field is accepted, and that is the success check below.
    if (panel->isParked())
        click(form, QStringLiteral("NewCustomerBut"));
    // Name, deposit, credit line, discount, each ended with Enter; the last accepts.
    const QStringList values = {QStringLiteral("Harbour Club"), QString(), QStringLiteral("200"),
                                QStringLiteral("0")};
    // Fields are addressed by index in panel order, and the empty deposit is ended with Return
    // like the others.
    for (qsizetype i = 0; i < values.size(); ++i) {
        QLineEdit* field = panel->field(static_cast<int>(i));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, values[i]);
        QTest::keyClick(field, Qt::Key_Return);
    }
    require(panel->isParked(), QStringLiteral("the account was refused: %1").arg(o.prompter.lastMessage()));
    o.leave(form, "Customer accounts");
}

} // namespace

EveningMenu SetUpBusinessThroughScreens(Database& db, ProgramState& state, ScriptedPrompter& prompter,
                                        Clock& clock, PrintSink& sink) {
    // Refuses to start while the prompter still holds answers, texts or approvals, since stale
    // entries would answer this set-up's questions.
    if (!prompter.answers.empty() || !prompter.texts.empty() || !prompter.approvals.empty()) {
        QTest::qFail("Evening set-up: the prompter already holds answers", __FILE__, __LINE__);
        return EveningMenu{};
    }
    // firstMessage is the current message count, so messages shown before the set-up are ignored.
    Owner o{db, state, prompter, clock, prompter.messages.size()};
    EveningMenu menu;
    // The order matters: the items are needed for set menus, inventory and printer groups, the keg
    // for the delivery and composition, and the new user for the rights screen.
    try {
        companyProfile(o);
        taxes(o);
        menu.visaChargePercent = cards(o);
        menuItems(o, menu);
        setMenu(o);
        inventoryControl(o);
        openingDelivery(o);
        composition(o);
        printers(o, sink);
        waiter(o);
        waiterRights(o);
        customerAccount(o);
    } catch (const SetupFailed&) {
        return EveningMenu{}; // the failure is recorded in the running test
    }
    // complete is set only when every stage has returned without a failure.
    menu.complete = true;
    return menu;
}

} // namespace vantorel::test
