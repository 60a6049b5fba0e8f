/*
 * Command-line benchmark driver. generate writes a year of synthetic trading into a new folder;
 * run opens the database the folder's settings name and times startup, billing, printing, the
 * reports and the daily closing, each printed beside a reference: one durable insert, a
 * hand-written query or a fixed target. closing runs only the daily closing, and smoke generates a
 * small year in a temporary folder and runs it. Billing goes through a prompter and a print sink
 * that return at once. A thrown exception ends the command with exit code 1, and a usage error
 * with 2.
 */
#include "BenchTimer.h"
#include "ClosingBench.h"
#include "ReportBench.h"
#include "TradingYearGenerator.h"
#include "billing/BillLines.h"
#include "billing/Bills.h"
#include "billing/FirstPrint.h"
#include "billing/Settlement.h"
#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "platform/PrintSink.h"
#include "print/PrintServices.h"
#include "print/ReceiptPrinting.h"
#include "startup/DayChange.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>

using namespace vantorel;
using namespace vantorel::bench;

namespace {

// The benchmark answers every question with its default and approves nothing.
class QuietPrompter : public Prompter {
public:
    void showMessage(const QString&, const QString&, Icon) override {}
    // Ok for Ok and OkCancel questions, Yes for every other button set.
    Answer ask(const QString&, const QString&, Buttons b, Icon) override {
        return b == Buttons::Ok || b == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    }
    // Text prompts get no answer.
    std::optional<QString> askText(const QString&, const QString&, int, bool) override {
        return std::nullopt;
    }
    Approval requestApproval(const QString&, const QString&) override { return Approval::Refused; }
    void beep(int) override {}
};

// A printer that takes every job and keeps nothing: the receipt is laid out and sent, not printed.
class DiscardingPrintSink : public PrintSink {
public:
    bool printerExists(const QString&) override { return true; }
    QString defaultPrinter() override { return QStringLiteral("Bench"); }
    QStringList printerNames() override { return {QStringLiteral("Bench")}; }
    // Reports every job as accepted; the data is dropped.
    PrintJobResult submit(const QString&, const QString&, const QByteArray&, Format) override {
        return PrintJobResult{true, QString(), 1};
    }
};

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

// Repetitions per measurement; the command line can raise it, and some measurements use a fraction
// or a multiple of it.
struct Figures {
    int repetitions = 50;
};

// Prints a median beside its reference, padded into columns; a zero reference gives ratio 0.
void line(const QString& what, double ms, const QString& limitName, double limitMs) {
    out() << QStringLiteral("%1 %2 ms   %3 %4 ms   ratio %5\n")
                 .arg(what, -34)
                 .arg(ms, 8, 'f', 3)
                 .arg(limitName, -22)
                 .arg(limitMs, 8, 'f', 3)
                 .arg(limitMs > 0 ? ms / limitMs : 0.0, 6, 'f', 2);
    out().flush();
}

// Like line, with p99 and max added; both median and p99 are divided by the same reference median.
void spread(const QString& what, const Timing& t, double limitMs) {
    out() << QStringLiteral("%1 %2 ms   p99 %3 ms   max %4 ms   ratio %5 (p99 %6)\n")
                 .arg(what, -34)
                 .arg(t.median, 8, 'f', 3)
                 .arg(t.p99, 8, 'f', 3)
                 .arg(t.max, 8, 'f', 3)
                 .arg(limitMs > 0 ? t.median / limitMs : 0.0, 6, 'f', 2)
                 .arg(limitMs > 0 ? t.p99 / limitMs : 0.0, 0, 'f', 2);
    out().flush();
}

// The engine's own limits and the program's operations on one database, in the same run. The database is
// the one the folder's Vantorel.ini names: its own file, or a PostgreSQL server.
int run(const QString& folder, const Figures& f) {
    // A state with only the folder set, used to build the connection string the folder's settings
    // describe.
    ProgramState where0;
    where0.dataFolder = folder;
    const ConnectionString where = BuildConnectionString(where0);
    auto db = Database::open(where);
    // The latest opening time in BillA anchors the clock and the business day used by every
    // measurement below.
    const QDateTime lastEvening =
        db->queryOne(QStringLiteral("SELECT max(InDate) AS m FROM BillA"))->dateTime("m");
    out() << "Database: " << where.toString() << "\n"
          << "Bills: " << db->scalar(QStringLiteral("SELECT count(*) FROM BillA")).toLongLong()
          << ", lines: " << db->scalar(QStringLiteral("SELECT count(*) FROM BillB")).toLongLong()
          << ", open bills: "
          << db->scalar(QStringLiteral("SELECT count(*) FROM BillA WHERE PayMode = 'Pend'")).toLongLong()
          << "\n\n";

    // Limit for a write: one durable single-row insert and commit.
    const Timing insert = Measure(
        f.repetitions * 4,
        [&] {
            // Four times the repetitions, since this median is the reference for most billing
            // timings below; db->idle runs untimed before each insert, as it does before each
            // measured booking.
            UnitOfWork work(*db);
            db->exec(QStringLiteral("INSERT INTO Events (%1, %2) VALUES (?, ?)")
                         .arg(SqlName(QStringLiteral("DateTime")), SqlName(QStringLiteral("Event"))),
                     {lastEvening, QStringLiteral("bench")});
            work.commit();
        },
        [&] { db->idle(); });
    const double insertMs = insert.median;
    // The rows written by the timing are removed again.
    db->exec(QStringLiteral("DELETE FROM Events WHERE %1 = 'bench'").arg(SqlName(QStringLiteral("Event"))));
    // Measured against itself, this line's ratio is 1 and shows only the spread.
    spread(QStringLiteral("durable insert + commit"), insert, insertMs);

    // Opening the database and loading the settings at start.
    const double openMs = MedianMs(std::max(5, f.repetitions / 5), [&] {
        auto fresh = Database::open(where);
        SettingsCopies copies;
        LoadSettingsCopies(*fresh, copies);
    });
    line(QStringLiteral("open database + settings"), openMs, QStringLiteral("target"), 200.0);

    // The first-start test of the business day, on the last evening of the year.
    const QDateTime from = BusinessDayStartAt(lastEvening), to = BusinessDayEndAt(lastEvening);
    // The limit does the same work: the same two look-ups that stop at the first row.
    const double firstStartSqlMs = MedianMs(f.repetitions, [&] {
        db->query(QStringLiteral("SELECT 1 FROM BillA WHERE InDate >= ? AND InDate <= ? LIMIT 1"),
                  {from, to});
        db->query(QStringLiteral("SELECT 1 FROM BillB WHERE OrderDate >= ? AND OrderDate <= ? LIMIT 1"),
                  {from, to});
    });
    // Ten minutes after the last opening time.
    const FixedClock clock(lastEvening.addSecs(600));
    const double firstStartMs = MedianMs(f.repetitions, [&] { IsFirstStartOfBusinessDay(*db, clock); });
    line(QStringLiteral("first-start test"), firstStartMs, QStringLiteral("hand-written SQL"),
         firstStartSqlMs);

    // The program's own filter: pending, not void, not a customer account's stack row.
    const double openListSqlMs = MedianMs(f.repetitions, [&] {
        db->query(QStringLiteral("SELECT * FROM BillA WHERE PayMode = ? AND %1 <> ? AND %2 = ?")
                      .arg(SqlName(QStringLiteral("Table")), SqlName(QStringLiteral("Void"))),
                  {QStringLiteral("Pend"), QStringLiteral("SB"), false});
    });
    const double openListMs = MedianMs(f.repetitions, [&] { LoadOpenBillList(*db); });
    line(QStringLiteral("LoadOpenBillList"), openListMs, QStringLiteral("hand-written SQL"), openListSqlMs);

    // Bookings and line changes on a bill of the last evening, each one user action.
    ProgramState state;
    state.dataFolder = folder;
    state.currentUserName = QStringLiteral("Waiter1");
    state.currentUserId = QStringLiteral("2001");
    LoadSettingsCopies(*db, state.settings);
    QuietPrompter prompter;
    // A quick bill opened with 77 and 2 serves the edit, delete and print timings below; failing
    // to open it stops the run.
    const BillOpenResult bill =
        CreateQuickBill(*db, state, prompter, clock, QStringLiteral("77"), QStringLiteral("2"));
    if (bill.outcome != BillingOutcome::Done)
        throw std::runtime_error("the benchmark could not open a bill");
    // The first 60 items by name, with their selling prices, reused in turn by every booking.
    QList<std::pair<QString, Money>> items;
    for (const Row& r :
         db->query(QStringLiteral("SELECT Desc1, SellPrice FROM Items ORDER BY Desc1 LIMIT 60")))
        items.append({r.text(QStringLiteral("Desc1")), r.money(QStringLiteral("SellPrice"))});
    int next = 0;
    // Books the next item in turn, one unit at its list price; a refusal stops the run.
    auto book = [&] {
        BookItemRequest request;
        request.billNumber = bill.billNumber;
        request.item = items[next % items.size()].first;
        request.price = items[next % items.size()].second;
        request.quantity = QStringLiteral("1");
        ++next;
        if (BookItem(*db, state, prompter, clock, request).outcome != BillingOutcome::Done)
            throw std::runtime_error("a benchmark booking was refused");
    };
    // Forty bookings fill the shared bill before it is edited, deleted from and printed.
    for (int i = 0; i < 40; ++i)
        book();

    // A booking of a new line on bills of 0, 10 and 40 lines: before each one, untimed, the line it added
    // is deleted again and the screen's idle moment (the log checkpoint) is given its turn.
    auto bookOn = [&](const QString& number, int k) {
        BookItemRequest request;
        request.billNumber = number;
        request.item = items[k % items.size()].first;
        request.price = items[k % items.size()].second;
        request.quantity = QStringLiteral("1");
        if (BookItem(*db, state, prompter, clock, request).outcome != BillingOutcome::Done)
            throw std::runtime_error("a benchmark booking was refused");
    };
    // Deletes every line of that item on the bill, confirmed, each for its full quantity.
    auto removeItem = [&](const QString& number, const QString& item) {
        const BillView view = LoadBill(*db, clock, number);
        for (const BillLine& l : view.lines) {
            if (l.item != item)
                continue;
            DeleteRequest del;
            del.line =
                BillLineRef{l.billNumber, l.lineNumber, l.item, l.price, l.discountPercent, l.quantity};
            del.quantity = l.quantity;
            del.confirmed = true;
            DeleteItemFromBill(*db, state, prompter, clock, del);
        }
    };
    const int bookings = f.repetitions * 4;
    // Each size gets its own new bill, opened with 80, 90 and 120.
    for (const int size : {0, 10, 40}) {
        const BillOpenResult sized =
            CreateQuickBill(*db, state, prompter, clock, QString::number(80 + size), QStringLiteral("2"));
        for (int k = 0; k < size; ++k)
            bookOn(sized.billNumber, k);
        // The same item is booked on every bill, so that only the bill's length differs.
        const int measured = int(items.size()) - 1;
        const QString added = items[measured].first;
        const Timing t = Measure(
            bookings, [&] { bookOn(sized.billNumber, measured); },
            [&] {
                removeItem(sized.billNumber, added);
                db->idle();
            });
        spread(QStringLiteral("BookItem, bill of %1 lines").arg(size), t, insertMs);
        // Where the driver counts round trips, one further booking is made after removing the
        // measured line, and its exchanges are printed.
        if (db->driver().roundTrips() > 0) {
            removeItem(sized.billNumber, added);
            const qint64 before = db->driver().roundTrips();
            bookOn(sized.billNumber, measured);
            out() << QStringLiteral("%1 %2 exchanges with the server\n")
                         .arg(QStringLiteral("  round trips of that booking"), -34)
                         .arg(db->driver().roundTrips() - before);
        }
        // Only the 10-line bill is timed with the refresh.
        if (size == 10) {
            // What the screen does after a booking: the bill shown again and the slip button's state.
            const Timing refresh = Measure(
                bookings,
                [&] {
                    // A booking, the bill reloaded and the slip state read, timed together as one
                    // pass.
                    bookOn(sized.billNumber, measured);
                    LoadBill(*db, clock, sized.billNumber);
                    UserOrderSlipPending(*db, state, QString());
                },
                [&] {
                    removeItem(sized.billNumber, added);
                    db->idle();
                });
            spread(QStringLiteral("BookItem + screen refresh (10)"), refresh, insertMs);
        }
    }

    // Returns a reference to the shared bill's first line as it is now, reloaded so each request
    // carries the current quantity.
    auto firstLine = [&] {
        const BillView view = LoadBill(*db, clock, bill.billNumber);
        const BillLine& l = view.lines.front();
        return BillLineRef{l.billNumber, l.lineNumber, l.item, l.price, l.discountPercent, l.quantity};
    };
    BillLineRef target;
    const double editMs = MedianMs(
        f.repetitions,
        [&] {
            EditRequest edit;
            edit.line = target;
            // Each edit asks for one more than the line's quantity as last read, so the setup
            // reload before every pass is needed.
            edit.quantity = QString::number(target.quantity + 1);
            if (EditBill(*db, state, prompter, clock, edit).outcome != BillingOutcome::Done)
                throw std::runtime_error("a benchmark edit was refused");
        },
        [&] { target = firstLine(); });
    line(QStringLiteral("EditBill"), editMs, QStringLiteral("durable insert"), insertMs);
    // Prints the exchanges of one more call of action; does nothing when the driver counts no
    // round trips.
    auto exchanges = [&](const std::function<void()>& action) {
        if (db->driver().roundTrips() == 0)
            return;
        const qint64 before = db->driver().roundTrips();
        action();
        out() << QStringLiteral("%1 %2 exchanges with the server\n")
                     .arg(QStringLiteral("  round trips of one more"), -34)
                     .arg(db->driver().roundTrips() - before);
    };
    // Re-read because the last timed edit changed the line.
    target = firstLine();
    exchanges([&] {
        EditRequest edit;
        edit.line = target;
        edit.quantity = QString::number(target.quantity + 1);
        EditBill(*db, state, prompter, clock, edit);
    });

    const double deleteMs = MedianMs(
        f.repetitions,
        [&] {
            DeleteRequest del;
            del.line = target;
            // One unit of the first line per pass; the setup re-reads it so each request matches
            // the line's current state.
            del.quantity = 1;
            del.confirmed = true;
            if (DeleteItemFromBill(*db, state, prompter, clock, del).outcome != BillingOutcome::Done)
                throw std::runtime_error("a benchmark delete was refused");
        },
        [&] { target = firstLine(); });
    line(QStringLiteral("DeleteItemFromBill"), deleteMs, QStringLiteral("durable insert"), insertMs);
    target = firstLine();
    exchanges([&] {
        DeleteRequest del;
        del.line = target;
        del.quantity = 1;
        del.confirmed = true;
        DeleteItemFromBill(*db, state, prompter, clock, del);
    });

    // The bill is reset with PrintReset, untimed, before each open-and-commit pair, and again
    // before the counted pass.
    const double firstPrintMs = MedianMs(
        std::max(3, f.repetitions / 5),
        [&] {
            FirstPrintOpen open = OpenFirstPrint(*db, state, prompter, bill.billNumber, 0);
            if (open.outcome != BillingOutcome::Done ||
                CommitFirstPrint(*db, state, prompter, clock, open.panel).outcome != BillingOutcome::Done)
                throw std::runtime_error("the benchmark first print was refused");
        },
        [&] { PrintReset(*db, prompter, bill.billNumber); });
    line(QStringLiteral("first print: compute + commit"), firstPrintMs, QStringLiteral("durable insert"),
         insertMs);
    if (db->driver().roundTrips() > 0) {
        PrintReset(*db, prompter, bill.billNumber);
        exchanges([&] {
            FirstPrintOpen open = OpenFirstPrint(*db, state, prompter, bill.billNumber, 0);
            CommitFirstPrint(*db, state, prompter, clock, open.panel);
        });
    }

    // Settlement in cash of a first-printed bill of three lines, then its final receipt.
    QString toSettle;
    Money due;
    // Each pass needs a bill not yet settled: the untimed setup opens one with 78 and 2, books the
    // next three items, first-prints it and keeps its net payment as the exact cash tendered.
    const double settleMs = MedianMs(
        std::max(3, f.repetitions / 5),
        [&] {
            SettlementRequest request;
            request.billNumber = toSettle;
            request.amountDue = due;
            // Cash equals the amount due, written with two decimals.
            request.cash = due.toPlainString(2);
            if (SettleBill(*db, state, prompter, clock, request).outcome != BillingOutcome::Done)
                throw std::runtime_error("a benchmark settlement was refused");
        },
        [&] {
            const BillOpenResult settled =
                CreateQuickBill(*db, state, prompter, clock, QStringLiteral("78"), QStringLiteral("2"));
            for (int i = 0; i < 3; ++i) {
                BookItemRequest request;
                request.billNumber = settled.billNumber;
                request.item = items[next % items.size()].first;
                request.price = items[next % items.size()].second;
                request.quantity = QStringLiteral("1");
                ++next;
                BookItem(*db, state, prompter, clock, request);
            }
            FirstPrintOpen open = OpenFirstPrint(*db, state, prompter, settled.billNumber, 0);
            due = CommitFirstPrint(*db, state, prompter, clock, open.panel).netPayment;
            toSettle = settled.billNumber;
        });
    line(QStringLiteral("SettleBill (cash)"), settleMs, QStringLiteral("durable insert"), insertMs);

    // Receipts go through the discarding sink, so the timing covers layout and submission only.
    DiscardingPrintSink sink;
    PrintServices services{*db, state, clock, prompter, sink};
    // The reference reads the last settled bill's header, lines and Utility in one join.
    const double receiptSqlMs = MedianMs(f.repetitions, [&] {
        db->query(QStringLiteral(
                      "SELECT * FROM BillA, BillB, Utility WHERE BillABillA = BillBBillA AND BillABillA = ? "
                      "AND %1 = false ORDER BY BillNoItem")
                      .arg(SqlName(QStringLiteral("Void"))),
                  {toSettle});
    });
    const double receiptMs = MedianMs(f.repetitions, [&] {
        if (PrintReceipt(services, toSettle, ReceiptStage::Direct) != PrintOutcome::Printed)
            throw std::runtime_error("the benchmark receipt was not printed");
    });
    // The label carries the paper size read from Utility.
    line(QStringLiteral("final receipt (") + ReadUtility(*db).paperSize +
             QStringLiteral(", laid out and sent)"),
         receiptMs, QStringLiteral("hand-written SQL"), receiptSqlMs);

    out().flush();
    // The reports' hand-written references use the file engine's date functions.
    if (db->driver().engineName() != QLatin1String("PostgreSQL"))
        RunReportBench(*db, folder, lastEvening, f.repetitions);
    else
        out() << "\nReports over the year: not run on a server (their hand-written references are the file "
                 "engine's SQL)\n";
    // At most 10 closing repetitions here; the closing command takes the requested number as it
    // is.
    RunClosingBench(*db, state, std::min(f.repetitions, 10));

    out()
        << QStringLiteral("\npeak resident memory %1 MB (target 150 MB)\n").arg(PeakResidentMb(), 0, 'f', 1);
    return 0;
}

// The daily closing alone (the last part of run).
int closing(const QString& folder, const Figures& f) {
    // The same setup as run's billing state, without a user id.
    ProgramState state;
    state.dataFolder = folder;
    state.currentUserName = QStringLiteral("Waiter1");
    auto db = Database::open(BuildConnectionString(state));
    LoadSettingsCopies(*db, state.settings);
    RunClosingBench(*db, state, f.repetitions);
    return 0;
}

int generate(const QString& folder, TradingYearOptions options) {
    // Times the whole generation, folder creation included, printed in seconds.
    QElapsedTimer t;
    t.start();
    const TradingYearSummary s = GenerateTradingYear(folder, options);
    out() << "Generated " << s.bills << " bills, " << s.lines << " lines, " << s.events << " events in "
          << t.elapsed() / 1000.0 << " s into " << folder << "\n";
    return 0;
}

const char* kUsage =
    "Usage:\n"
    "  vantorel-bench generate DIR [--bills-per-day N]   one year of trading into a new data folder\n"
    "  vantorel-bench run DIR [--repetitions N]          time every operation against the engine's limits\n"
    "  vantorel-bench closing DIR [--repetitions N]      the daily closing of the busiest day only\n"
    "  vantorel-bench smoke                              a few days of trading, generated and run (CI)\n";

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    // With no command, the usage text is printed and the exit code is 2.
    if (args.isEmpty()) {
        QTextStream(stderr) << kUsage;
        return 2;
    }
    const QString command = args.takeFirst();
    // Reads the integer after name and removes both from args; a flag without a following value
    // stays in args, and a value of zero or less, or one that is not a number, keeps fallback. For
    // example, run DIR --repetitions 20 leaves [DIR] and returns 20.
    auto option = [&](const QString& name, int fallback) {
        const qsizetype i = args.indexOf(name);
        if (i < 0 || i + 1 >= args.size())
            return fallback;
        const int v = args[i + 1].toInt();
        args.remove(i, 2);
        return v > 0 ? v : fallback;
    };
    try {
        if (command == QLatin1String("generate") || command == QLatin1String("run") ||
            command == QLatin1String("closing")) {
            TradingYearOptions options;
            // Both options are read for every one of the three commands, so a flag that does not
            // apply is accepted and ignored.
            options.billsPerDay = option(QStringLiteral("--bills-per-day"), options.billsPerDay);
            Figures f;
            f.repetitions = option(QStringLiteral("--repetitions"), f.repetitions);
            // Exactly the folder must remain once the options are taken out.
            if (args.size() != 1) {
                QTextStream(stderr) << kUsage;
                return 2;
            }
            if (command == QLatin1String("closing"))
                return closing(args[0], f);
            return command == QLatin1String("generate") ? generate(args[0], options) : run(args[0], f);
        }
        // Three bills a day of up to five lines, and three repetitions, keep the smoke run short.
        if (command == QLatin1String("smoke")) {
            // The temporary folder and everything generated in it are removed when dir goes out of
            // scope.
            QTemporaryDir dir;
            TradingYearOptions options;
            options.billsPerDay = 3;
            options.linesPerBill = 3;
            generate(dir.filePath(QStringLiteral("year")), options);
            Figures f;
            f.repetitions = 3;
            return run(dir.filePath(QStringLiteral("year")), f);
        }
    } catch (const std::exception& e) {
        QTextStream(stderr) << "vantorel-bench: " << e.what() << "\n";
        return 1;
    }
    // An unknown command falls through to the usage text.
    QTextStream(stderr) << kUsage;
    return 2;
}
