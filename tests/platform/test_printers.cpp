/*
 * Tests how the program picks and changes its default printer. Each test installs a PrinterSource
 * through UsePrinterSource and checks DefaultPrinterName, SetWindowsDefaultPrinter and FindPrinter
 * against it. cleanup passes null after every test, so the next test starts again from the
 * system's own source.
 */
#include "platform/Printers.h"

#include <QTest>

using namespace vantorel;

namespace {

// Answers with a fixed list of names and a default that a test can still change after handing the
// source over, to model a print system whose default appears later.
class FixedPrinters final : public PrinterSource {
public:
    FixedPrinters(QStringList names, QString systemDefault)
        : m_names(std::move(names)), m_default(std::move(systemDefault)) {}
    QStringList printerNames() const override { return m_names; }
    QString systemDefaultPrinter() const override { return m_default; }
    void setSystemDefault(const QString& name) { m_default = name; }

private:
    QStringList m_names;
    QString m_default;
};

} // namespace

class TestPrinters : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test slot; startsAsTheSystemDefault relies on null meaning the system's own
    // source, which it compares with a CupsPrinterSource.
    void cleanup() { UsePrinterSource(nullptr); }

    void startsAsTheSystemDefault() {
        UsePrinterSource(nullptr);
        const CupsPrinterSource cups;
        QCOMPARE(DefaultPrinterName(), cups.systemDefaultPrinter());
    }

    void switchesOnlyToInstalledPrinters() {
        UsePrinterSource(std::make_shared<FixedPrinters>(
            QStringList{QStringLiteral("Office_Laser"), QStringLiteral("Receipt_TM88")},
            QStringLiteral("Office_Laser")));
        QCOMPARE(DefaultPrinterName(), QStringLiteral("Office_Laser"));
        // A name that is not in the source's list, or an empty name, is refused and leaves the
        // default as it was.
        QVERIFY(!SetWindowsDefaultPrinter(QStringLiteral("Kitchen")));
        QCOMPARE(DefaultPrinterName(), QStringLiteral("Office_Laser"));
        QVERIFY(!SetWindowsDefaultPrinter(QString()));
        QCOMPARE(DefaultPrinterName(), QStringLiteral("Office_Laser"));
        // The match ignores case, so "receipt_tm88" is accepted and the name stored is the one the
        // source lists.
        QVERIFY(SetWindowsDefaultPrinter(QStringLiteral("receipt_tm88")));
        QCOMPARE(DefaultPrinterName(), QStringLiteral("Receipt_TM88")); // the installed spelling
        QVERIFY(SetWindowsDefaultPrinter(QStringLiteral("Office_Laser")));
        QCOMPARE(DefaultPrinterName(), QStringLiteral("Office_Laser"));
    }

    void noSystemDefault() {
        UsePrinterSource(std::make_shared<FixedPrinters>(QStringList{QStringLiteral("PDF")}, QString()));
        QCOMPARE(DefaultPrinterName(), QString());
        QCOMPARE(FindPrinter(QStringLiteral("pdf")), QStringLiteral("PDF"));
        QVERIFY(SetWindowsDefaultPrinter(QStringLiteral("PDF")));
        QCOMPARE(DefaultPrinterName(), QStringLiteral("PDF"));
    }

    // The print system came up after the program: its default is found at the next print.
    void aDefaultThatAppearsLaterIsFound() {
        auto source = std::make_shared<FixedPrinters>(QStringList{QStringLiteral("PDF")}, QString());
        UsePrinterSource(source);
        QCOMPARE(DefaultPrinterName(), QString());
        source->setSystemDefault(QStringLiteral("PDF"));
        QCOMPARE(DefaultPrinterName(), QStringLiteral("PDF"));
        source->setSystemDefault(QStringLiteral("Office"));
        QCOMPARE(DefaultPrinterName(), QStringLiteral("PDF")); // kept once known
    }
};

QTEST_GUILESS_MAIN(TestPrinters)
#include "test_printers.moc"
