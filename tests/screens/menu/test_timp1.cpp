/*
 * Tests importing menu items from a file. It first covers the TImp1 screen on its own, as it moves
 * from the file choice page to the list page and then to the result page. It then covers TF25's
 * import mode, where imported items are given main groups. TImp1 runs over its own temporary
 * database, with its file chooser replaced by a lambda that returns chosen. The TF25 tests seed
 * imported items either through ReadImportList and TransferImport directly, or by driving TImp1
 * from the Import button with a ModalDriver.
 */
#include "../../menu/ImportFileWriter.h"
#include "MenuScreenFixture.h"
#include "menu/ItemImport.h"
#include "screens/menu/TF25.h"
#include "screens/menu/TImp1.h"
#include "screens/menu/TPartial.h"
#include "support/ModalDriver.h"
#include "ui/GradientPanel.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace vantorel;
using namespace vantorel::test;
using Answer = Prompter::Answer;

namespace {

// The import screen over a fresh database, with its file chooser answering a file of the test.
struct Import {
    // Members are built in declaration order, so the folder exists before db is opened in it.
    TempDataFolder folder;
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    ScriptedPrompter prompter;
    std::unique_ptr<TImp1> dialog;
    // The path that the replaced file chooser returns; empty means no file was chosen.
    QString chosen;

    Import() { state.dataFolder = folder.path(); }
    QString file(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // Stores an item under Beer / Lager with code BT1. The price text is expected to parse as
    // money, since the parsed value is dereferenced directly.
    void addItem(const QString& name, const char* price) {
        ItemRow r;
        r.name = name;
        r.mainGroup = QStringLiteral("Beer");
        r.menuGroup = QStringLiteral("Lager");
        r.code = QStringLiteral("BT1");
        r.price = *Money::parse(QString::fromLatin1(price));
        MenuStore(*db).insertItem(r);
    }
    void open() {
        dialog = std::make_unique<TImp1>(*db, state, prompter, nullptr);
        // The picker is installed before showing, and it reads chosen at each call, so each
        // SelectFileBut click uses the path set at that moment.
        dialog->setFilePicker([this](QWidget*) { return chosen; });
        dialog->show();
        QCoreApplication::processEvents();
    }
    template <typename T> T* child(const QString& name) {
        // Controls are looked up on the dialog's canvas, and a missing name stops the test run
        // through qFatal.
        T* w = dialog->canvas()->findChild<T*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    void click(const QString& name) { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    // Joins the name and price columns of each row with '|'.
    QStringList rows(const QString& list) {
        QStringList out;
        auto* l = child<QTreeWidget>(list);
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << l->topLevelItem(i)->text(0) + QLatin1Char('|') + l->topLevelItem(i)->text(1);
        return out;
    }
    QString label(const QString& name) { return child<QLabel>(name)->text(); }
};

} // namespace

class TestTImp1 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readTransferAndDone() {
        Import s;
        s.addItem(QStringLiteral("Tiger"), "5");
        s.addItem(QStringLiteral("Tiger*"), "5");
        s.open();
        QCOMPARE(s.dialog->page(), TImp1::Page::First);
        QVERIFY(s.label(QStringLiteral("ExplanationLab")).startsWith(QStringLiteral("To save input time")));
        QCOMPARE(s.label(QStringLiteral("NoteLab")),
                 QStringLiteral("Note: After importing Menu Items, you must allocate Main Groups!"));

        // No file chosen: nothing happens.
        s.click(QStringLiteral("SelectFileBut"));
        QCOMPARE(s.dialog->page(), TImp1::Page::First);

        // Four rows: a name in capitals, a duplicate of Tiger, one whose price is text with a
        // thousands separator, and a name in mixed case.
        s.chosen = s.file(QStringLiteral("Prices.xlsx"));
        WriteXlsx(s.chosen, {{QStringLiteral("THE HOUSE RED"), 45.0},
                             {QStringLiteral("Tiger"), 5.0},
                             {QStringLiteral("1250 Lager"), QStringLiteral("1,250.00")},
                             {QStringLiteral("Cognac Vsop"), 80.0}});
        s.click(QStringLiteral("SelectFileBut"));
        // Only the 1,250.00 row is refused, with a single message. The left count skips Tiger*,
        // and the right list shows the names capitalised and sorted.
        QCOMPARE(s.prompter.messages.size(), size_t(1));
        QCOMPARE(
            s.prompter.messages[0].text,
            QStringLiteral("The price for 1250 Lager is incorrect.  \r\rThe item has been disregarded!  "));
        QCOMPARE(s.dialog->page(), TImp1::Page::List);
        QCOMPARE(s.label(QStringLiteral("LeftLab")), QStringLiteral("Menu Items in Vantorel Database  (1)"));
        QCOMPARE(s.label(QStringLiteral("RightLab")), QStringLiteral("Menu Items in Prices.xlsx (3)"));
        QCOMPARE(s.rows(QStringLiteral("RightList")),
                 (QStringList{"Cognac Vsop|80.00", "The House Red|45.00", "Tiger|5.00"}));
        QVERIFY(s.child<QPushButton>(QStringLiteral("TransferBut"))->isVisible());

        // Transfer moves the two new names into the database, where they are stored as House Red
        // and Cognac VSOP. Tiger stays on the right as a duplicate, and the result text counts 2
        // added to 1 existing.
        s.click(QStringLiteral("TransferBut"));
        QCOMPARE(s.dialog->page(), TImp1::Page::Result);
        QVERIFY(!s.child<QPushButton>(QStringLiteral("TransferBut"))->isVisible());
        QCOMPARE(s.rows(QStringLiteral("LeftList")),
                 (QStringList{"Cognac VSOP|80.00", "House Red|45.00", "Tiger|5.00"}));
        QCOMPARE(s.rows(QStringLiteral("RightList")), QStringList{"Tiger|5.00"});
        QCOMPARE(s.prompter.messages.back().caption, QStringLiteral("   Import of Menu Items"));
        QVERIFY(s.label(QStringLiteral("ResultLab"))
                    .startsWith(
                        QStringLiteral("2 Menu Items have been added to the 1 existing items.\n1 Menu Item "
                                       "were not added because of duplicate names.")));
        // Done accepts the dialog, and added() reports that items were written.
        s.click(QStringLiteral("DoneBut"));
        QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
        QVERIFY(s.dialog->added());
    }

    void aRegisteredFileAsksAndNoStaysOnTheFirstPanel() {
        Import s;
        s.chosen = s.file(QStringLiteral("list.txt"));
        WriteBytes(s.chosen, "Lager   5\n");
        // The file is registered as imported beforehand, so choosing it asks first. No stays on
        // the first page without any message, and Yes goes on to the list.
        RegisterImported(s.state.dataFolder, QStringLiteral("list.txt"));
        s.open();
        s.prompter.answers = {Answer::No};
        s.click(QStringLiteral("SelectFileBut"));
        QCOMPARE(s.prompter.questions.size(), size_t(1));
        QVERIFY(s.prompter.questions[0].text.startsWith(
            QStringLiteral("The file list.txt has been previously imported.")));
        QCOMPARE(s.dialog->page(), TImp1::Page::First);
        QVERIFY(s.prompter.messages.empty());

        s.prompter.answers = {Answer::Yes};
        s.click(QStringLiteral("SelectFileBut"));
        QCOMPARE(s.dialog->page(), TImp1::Page::List);
    }

    void aRefusedFileStaysOnTheFirstPanelAndAnotherMayFollow() {
        Import s;
        s.open();
        s.chosen = s.file(QStringLiteral("bad.txt"));
        // A file whose first three bytes are not plain text is refused as not valid ANSI. The
        // first page stays, so another file can be chosen.
        WriteBytes(s.chosen, "\xEF\xBB\xBFLager   5\n");
        s.click(QStringLiteral("SelectFileBut"));
        QCOMPARE(s.prompter.lastMessage().left(27), QStringLiteral("Not a valid ANSI text file."));
        QCOMPARE(s.dialog->page(), TImp1::Page::First);
        s.chosen = s.file(QStringLiteral("good.txt"));
        WriteBytes(s.chosen, "Lager   5\n");
        s.click(QStringLiteral("SelectFileBut"));
        QCOMPARE(s.dialog->page(), TImp1::Page::List);
        // Cancel before the transfer writes nothing.
        s.click(QStringLiteral("ListCancelBut"));
        QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
        // Neither the item nor the file's import registration is written.
        QVERIFY(!MenuStore(*s.db).item(QStringLiteral("Lager")));
        QVERIFY(!WasImported(s.state.dataFolder, QStringLiteral("good.txt")));
    }
};

namespace {

// Drives TF25 through the MenuScreen helper, adding helpers to seed imported items and to pick
// rows with the mouse.
struct ItemScreen : MenuScreen<TF25> {
    void openConfirmed() {
        prompter.answers = {Answer::Yes};
        open();
        click(QStringLiteral("IntroOkBut"));
        prompter.questions.clear();
    }
    // Reads and transfers the text lines directly, without TF25 or TImp1, then clears the import
    // messages so that tests see only their own.
    void importText(const QByteArray& content) {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("list.txt"));
        WriteBytes(path, content);
        const auto list = ReadImportList(path, prompter);
        QVERIFY(list);
        TransferImport(*db, state.dataFolder, *list);
        prompter.messages.clear();
    }
    QStringList listed() {
        QStringList names;
        auto* list = child<QTreeWidget>(QStringLiteral("ItemList"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            names << list->topLevelItem(i)->text(0);
        return names;
    }
    // Clicks the centre of each row whose first column equals name, passing the modifiers so that
    // Ctrl adds to the selection.
    void pick(const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        auto* list = child<QTreeWidget>(QStringLiteral("ItemList"));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            if (item->text(0) == name) {
                const QRect r = list->visualItemRect(item);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, r.center());
            }
        }
    }
};

} // namespace

class TestTF25Import : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void allocateTheImportedItems() {
        ItemScreen s;
        s.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        s.importText("Lager   5\nStout   6\nChips   3\n");
        s.openConfirmed();
        // Import mode lists only the imported items, shows UndoBut and disables adding and
        // importing.
        s.form->enterImportMode();
        QVERIFY(s.form->importMode());
        QCOMPARE(s.child<QLabel>(QStringLiteral("CurrentLab"))->text(),
                 QStringLiteral("Imported Menu Items (3)"));
        QCOMPARE(s.listed(), (QStringList{"Chips", "Lager", "Stout"}));
        QVERIFY(s.child<QPushButton>(QStringLiteral("UndoBut"))->isVisible());
        QVERIFY(!s.child<QPushButton>(QStringLiteral("AddBut"))->isEnabled());
        QVERIFY(!s.child<QPushButton>(QStringLiteral("ImportBut"))->isEnabled());

        // An item before a group: refused.
        s.pick(QStringLiteral("Lager"));
        // Without a main group chosen, the click is refused and nothing stays selected.
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("Please select or create a Main Group first.  "));
        QVERIFY(s.child<QTreeWidget>(QStringLiteral("ItemList"))->selectedItems().isEmpty());

        auto* group = s.child<QComboBox>(QStringLiteral("ImportGroupBox"));
        group->setCurrentIndex(group->findText(QStringLiteral("Beer")));
        // Lager and Stout are picked together and allocated to Beer. The allocation gives Stout a
        // generated code starting with tm and removes both items from the import list.
        s.pick(QStringLiteral("Lager"));
        s.pick(QStringLiteral("Stout"), Qt::ControlModifier);
        s.click(QStringLiteral("AllocateOkBut"));
        QCOMPARE(s.listed(), QStringList{"Chips"});
        QCOMPARE(s.item(QStringLiteral("Stout"))->mainGroup, QStringLiteral("Beer"));
        QVERIFY(s.item(QStringLiteral("Stout"))->code.startsWith(QStringLiteral("tm")));

        s.prompter.texts.clear();
        // The chosen group stays set for the next allocation. Allocating the last item ends import
        // mode, reloads the full list, hides UndoBut and re-enables ImportBut.
        QCOMPARE(group->currentText(), QStringLiteral("Beer"));
        s.pick(QStringLiteral("Chips"));
        s.click(QStringLiteral("AllocateOkBut"));
        QVERIFY(!s.form->importMode());
        QVERIFY(s.prompter.lastMessage().startsWith(
            QStringLiteral("All imported items have been allocated to Main Groups")));
        QCOMPARE(s.listed(), (QStringList{"Chips", "Lager", "Stout", "Tiger"}));
        QVERIFY(!s.child<QPushButton>(QStringLiteral("UndoBut"))->isVisible());
        QVERIFY(s.child<QPushButton>(QStringLiteral("ImportBut"))->isEnabled());
    }

    void undoPartialKeepsAnItemGroupedThroughEditing() {
        ItemScreen s;
        s.importText("Lager   5\nStout   6\nChips   3\n");
        // Chips is given a main group before opening, so it counts as allocated. The Partial
        // choice in TPartial then deletes only Lager and Stout and ends import mode.
        ItemRow chips = *s.item(QStringLiteral("Chips"));
        chips.mainGroup = QStringLiteral("Food");
        MenuStore(*s.db).updateItem(QStringLiteral("Chips"), chips);
        s.openConfirmed();
        s.form->enterImportMode();
        ModalDriver driver;
        QString text;
        driver.whenOpen<TPartial>([&](TPartial* d) {
            text = d->canvas()->findChild<QLabel*>(QStringLiteral("PartialLab"))->text();
            QTest::mouseClick(d->canvas()->findChild<QPushButton*>(QStringLiteral("PartialBut")),
                              Qt::LeftButton);
        });
        s.click(QStringLiteral("UndoBut"));
        QCOMPARE(driver.ran(), 1);
        QCOMPARE(text,
                 QStringLiteral("3 items have been imported (All).\n1 items have been allocated to a Main "
                                "Group.\n2 items have not been allocated (Partial)"));
        QVERIFY(!s.form->importMode());
        QVERIFY(s.item(QStringLiteral("Chips")));
        QVERIFY(!s.item(QStringLiteral("Lager")));
        QVERIFY(!s.item(QStringLiteral("Stout")));
        QCOMPARE(s.listed(), QStringList{"Chips"});
    }

    void nothingImportedReturnsToTheNormalList() {
        ItemScreen s;
        s.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        s.openConfirmed();
        s.form->enterImportMode();
        // With no imported items, entering import mode falls straight back to the normal list with
        // a message.
        QVERIFY(!s.form->importMode());
        QCOMPARE(s.prompter.lastMessage(),
                 QStringLiteral("No Menu Items were imported!\nMenu Items in the Database "
                                "of Vantorel have been loaded.  "));
        QCOMPARE(s.listed(), QStringList{"Tiger"});
    }

    void importButtonRunsTheImportScreen() {
        ItemScreen s;
        s.openConfirmed();
        const QString path = QDir(s.folder.path()).filePath(QStringLiteral("list.txt"));
        WriteBytes(path, "Lager   5\n");
        ModalDriver driver;
        // Inside TImp1 the file is chosen, transferred and Done is clicked. TF25 then enters
        // import mode on the new item.
        driver.whenOpen<TImp1>([&](TImp1* d) {
            d->chooseFile(path);
            QTest::mouseClick(d->canvas()->findChild<QPushButton*>(QStringLiteral("TransferBut")),
                              Qt::LeftButton);
            QTest::mouseClick(d->canvas()->findChild<QPushButton*>(QStringLiteral("DoneBut")),
                              Qt::LeftButton);
        });
        s.click(QStringLiteral("ImportBut"));
        QCOMPARE(driver.ran(), 1);
        QVERIFY(s.form->importMode());
        QCOMPARE(s.listed(), QStringList{"Lager"});
    }
    void leavingTheResultWithEscapeStillAllocates() {
        ItemScreen s;
        s.openConfirmed();
        const QString path = QDir(s.folder.path()).filePath(QStringLiteral("list.txt"));
        WriteBytes(path, "Lager   5\n");
        ModalDriver driver;
        driver.whenOpen<TImp1>([&](TImp1* d) {
            d->chooseFile(path);
            QTest::mouseClick(d->canvas()->findChild<QPushButton*>(QStringLiteral("TransferBut")),
                              Qt::LeftButton);
            // Escape on the result page closes TImp1, yet TF25 still enters import mode.
            QTest::keyClick(d, Qt::Key_Escape);
        });
        s.click(QStringLiteral("ImportBut"));
        QCOMPARE(driver.ran(), 1);
        QVERIFY(s.form->importMode());
    }
};

// Runs both test classes under one QApplication. Each test object lives in its own block, so it is
// destroyed before the next one runs. The statuses are OR-ed, so a nonzero result from either run
// makes the exit status nonzero.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    {
        TestTImp1 t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestTF25Import t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "test_timp1.moc"
