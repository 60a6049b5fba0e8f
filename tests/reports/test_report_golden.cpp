/*
 * Runs one data-driven test per subfolder of the golden data folder. For each case, reportOutput
 * reads input.json and fills a fresh database from its "rows" object, which maps a table name to
 * an array of row objects. It then writes the "utility" values into Utility and builds a period
 * and a sales filter. The "report" code picks the row builder and the template; the rows are laid
 * out, and the text export followed by the CSV export is compared with expected.txt. When
 * VANTOREL_UPDATE_GOLDEN is set, the output is written first, so the comparison passes and the
 * file becomes the new expectation.
 */
#include "SalesFixture.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "print/ReportDataset.h"
#include "print/ReportLayout.h"
#include "print/ReportPrinting.h"
#include "reports/InvoiceList.h"
#include "reports/SalesPerformance.h"
#include "reports/TaxReport.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace vantorel;

namespace {

// An unreadable or missing file gives an empty string. A missing expected.txt then fails the
// comparison, and a missing input.json gives an empty object, which fails the QVERIFY.
QString readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Any other name, including an absent key, selects total sales.
SalesType typeNamed(const QString& name) {
    if (name == QLatin1String("Cash"))
        return SalesType::Cash;
    if (name == QLatin1String("Card"))
        return SalesType::Card;
    return SalesType::Total;
}

// A name's position in the list becomes the enumerator, so the list order must follow SalesOrder.
// An unknown or missing name gives -1, which is raised to 0, the first order.
SalesOrder orderNamed(const QString& name) {
    const QStringList names = {QStringLiteral("InvoiceNumber"), QStringLiteral("InvoiceAmount"),
                               QStringLiteral("InvoiceDate"), QStringLiteral("Vip"),
                               QStringLiteral("SettledBy")};
    return static_cast<SalesOrder>(std::max<qsizetype>(0, names.indexOf(name)));
}

} // namespace

// Each folder under data/golden is one case: input.json (the report, its choices and the bill rows) and
// expected.txt (the report's text export followed by its CSV export). VANTOREL_UPDATE_GOLDEN rewrites them.
class TestReportGolden : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reportOutput_data() {
        QTest::addColumn<QString>("folder");
        // TEST_DATA_DIR is a string literal joined to "/golden" at compile time.
        const QDir root(QStringLiteral(TEST_DATA_DIR "/golden"));
        for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QTest::newRow(qPrintable(name)) << root.filePath(name);
        // Requiring at least five cases keeps a misplaced or empty folder from passing with no
        // rows at all.
        QVERIFY(root.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() >= 5);
    }
    void reportOutput() {
        QFETCH(QString, folder);
        const QJsonObject in =
            QJsonDocument::fromJson(readFile(folder + QStringLiteral("/input.json")).toUtf8()).object();
        QVERIFY(!in.isEmpty());
        test::TempDataFolder data;
        auto db = data.open();
        ProgramState state;
        state.dataFolder = data.path();
        state.currentUserName = QStringLiteral("Owner");
        FixedClock clock(QDateTime(QDate(2026, 3, 20), QTime(12, 0)));
        const QJsonObject rows = in.value(QStringLiteral("rows")).toObject();
        // Each key names the table, and each array element is converted to a column-to-value map
        // for InsertRow.
        for (auto table = rows.begin(); table != rows.end(); ++table)
            for (const QJsonValue& row : table.value().toArray())
                test::InsertRow(*db, table.key(), row.toObject().toVariantMap());
        const QJsonObject utility = in.value(QStringLiteral("utility")).toObject();
        // Each key goes through SqlName before it becomes the column name. Values are stored as
        // strings, and without a WHERE every Utility row is updated.
        for (auto it = utility.begin(); it != utility.end(); ++it)
            db->exec(QStringLiteral("UPDATE Utility SET %1 = ?").arg(SqlName(it.key())),
                     {it.value().toString()});

        const ReportPeriod period =
            ReportPeriod::ofDays(QDate::fromString(in.value(QStringLiteral("from")).toString(), Qt::ISODate),
                                 QDate::fromString(in.value(QStringLiteral("to")).toString(), Qt::ISODate));
        SalesFilter filter;
        filter.type = typeNamed(in.value(QStringLiteral("type")).toString());
        filter.period = period;
        filter.card = in.value(QStringLiteral("card")).toString();
        filter.user = in.value(QStringLiteral("user")).toString();

        const QString report = in.value(QStringLiteral("report")).toString();
        QString path;
        ReportDataset dataset;
        // TR01 is the sales performance list, TR01b the daily summary and TRB01 the invoice list.
        // Each branch sets the template path and passes its own list of table names to fromRows.
        if (report == QLatin1String("TR01")) {
            path = SalesReportTemplate;
            dataset = ReportDataset::fromRows(
                SalesReportRows(*db, state, clock, filter,
                                orderNamed(in.value(QStringLiteral("order")).toString())),
                {QStringLiteral("BillA"), QStringLiteral("Report")});
        } else if (report == QLatin1String("TR01b")) {
            path = DailySummaryTemplate;
            dataset = ReportDataset::fromRows(DailySummaryRows(*db, state, clock, filter),
                                              {QStringLiteral("Report"), QStringLiteral("ReportB")});
        } else if (report == QLatin1String("TRB01")) {
            path = InvoiceListTemplate;
            const QStringList kinds = {QStringLiteral("All"),    QStringLiteral("General"),
                                       QStringLiteral("Vip"),    QStringLiteral("Cash"),
                                       QStringLiteral("Card"),   QStringLiteral("Void"),
                                       QStringLiteral("Pending")};
            const QStringList orders = {QStringLiteral("Date"), QStringLiteral("Number"),
                                        QStringLiteral("ItemsTotal"), QStringLiteral("InvoiceTotal")};
            InvoiceQuery q;
            // A kind or order name's position in its list becomes the enumerator.
            q.kind = static_cast<InvoiceKind>(kinds.indexOf(in.value(QStringLiteral("kind")).toString()));
            q.order = static_cast<InvoiceOrder>(orders.indexOf(in.value(QStringLiteral("order")).toString()));
            q.period = period;
            dataset = ReportDataset::fromRows(InvoiceReportRows(*db, state, clock, q),
                                              {QStringLiteral("Report"), QStringLiteral("BillA")});
        } else {
            // Every other report code falls into this branch: TaxFormMal picks the Malaysian form,
            // and any other code picks the English tax report.
            const bool malaysian = report == QLatin1String("TaxFormMal");
            path = malaysian ? MalaysianTaxFormTemplate : TaxReportTemplate;
            const TaxFormHeader header{in.value(QStringLiteral("licence")).toString(),
                                       in.value(QStringLiteral("signer")).toString(),
                                       in.value(QStringLiteral("telephone")).toString()};
            // TaxReportRows returns a value that may be empty; the test fails at once if no rows
            // come back.
            const auto taxRows = TaxReportRows(*db, state, clock, period, std::nullopt,
                                               malaysian ? TaxForm::Malaysian : TaxForm::English, header);
            QVERIFY(taxRows);
            dataset = ReportDataset::fromRows(*taxRows, {QStringLiteral("Report"), QStringLiteral("ReportB"),
                                                         QStringLiteral("Taxes"), QStringLiteral("Utility")});
        }
        test::ScriptedPrompter prompter;
        // The template is loaded from the test data folder with a prompter that has no script.
        const auto tmpl = LoadReportTemplate(data.path(), path, prompter);
        QVERIFY(tmpl);
        // The fixed clock makes any printed date and time the same on every run.
        const ReportLayout layout(*tmpl, dataset, clock.now());
        // Output layout: a "# template path" line, the text export, a "# CSV" line, then the CSV
        // export.
        const QString actual = QStringLiteral("# ") + path + QLatin1Char('\n') + layout.toText() +
                               QStringLiteral("# CSV\n") + layout.toCsv();
        const QString expectedPath = folder + QStringLiteral("/expected.txt");
        if (qEnvironmentVariableIsSet("VANTOREL_UPDATE_GOLDEN")) {
            QFile out(expectedPath);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(actual.toUtf8());
        }
        QCOMPARE(actual, readFile(expectedPath));
    }
};

QTEST_GUILESS_MAIN(TestReportGolden)
#include "test_report_golden.moc"
