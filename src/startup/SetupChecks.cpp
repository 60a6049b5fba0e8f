/*
 * Reads the menu, tax and data-folder state into SetupChecks, turns those flags into the warning
 * list shown after check-in, and provides small startup helpers that work on the Utility and
 * Functions tables. read() queries Items twice: once for the rows not deleted, to judge names,
 * groups and speed codes, and once over every row, to count speed codes built from their group.
 * GetMessages() only reads the flags, so read() has to run first. The list it returns holds each
 * text entry once.
 */
#include "startup/SetupChecks.h"

#include "data/Clock.h"
#include "data/Database.h"
#include "data/FunctionCodes.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "startup/DataFolderSetup.h"

#include <QFileInfo>

namespace vantorel {

SetupChecks SetupChecks::read(Database& db, const QString& dataFolder) {
    SetupChecks c;
    if (!dataFolder.isEmpty()) {
        const QString print = FindPathNoCase(dataFolder, QStringLiteral("PRINT"));
        // Without a data folder the flag stays false. An empty result from FindPathNoCase, or a
        // path that is not a directory, counts as missing.
        c.printFolderMissing = print.isEmpty() || !QFileInfo(print).isDir();
    }
    const QString item = SqlName(QStringLiteral("Item"));
    const Rows inUse =
        db.query(QStringLiteral("SELECT %1, Desc1, SCName FROM Items WHERE Deleted = ?").arg(item), {false});
    // These are the starting values: a single item in use already sets noMenuItems, and no items
    // at all sets all three flags. The loop below only ever turns flags on, for any row that lacks
    // the field.
    c.noMenuItems = inUse.size() < 2;
    c.noMenuGroup = inUse.empty();
    c.noSpeedCode = inUse.empty();
    for (const Row& r : inUse) {
        c.noMenuItems = c.noMenuItems || r.text(QStringLiteral("Desc1")).isEmpty();
        c.noMenuGroup = c.noMenuGroup || r.text(QStringLiteral("SCName")).isEmpty();
        c.noSpeedCode = c.noSpeedCode || r.text(QStringLiteral("Item")).isEmpty();
    }
    c.taxNotSet = TaxNotSet(ReadTaxes(db));
    int built = 0;
    // Counts over all rows, deleted ones included. For example, code "be01" with group "Beverages"
    // becomes "BE01" and "BEVERAGES"; the first two letters "BE" match, so it counts. A
    // three-letter code never counts. Two or more such codes set optimizeSpeedcode.
    for (const Row& r : db.query(QStringLiteral("SELECT %1, MainGroup FROM Items").arg(item))) {
        const QString code = r.text(QStringLiteral("Item")).toUpper();
        const QString group = r.text(QStringLiteral("MainGroup")).toUpper();
        if (code.size() == 4 && !group.isEmpty() && code.startsWith(group.left(2)))
            ++built;
    }
    c.optimizeSpeedcode = built > 1;
    return c;
}

SetupWarnings GetMessages(const SetupChecks& c, bool touchMode, bool newMonth) {
    SetupWarnings w;
    // With no flag set, an empty list is returned. newMonth passes this test but adds no entry of
    // its own, so a new month alone also yields an empty list.
    if (!(c.noMenuItems || c.noSpeedCode || c.noMenuGroup || c.taxNotSet || newMonth || c.optimizeSpeedcode ||
          c.printFolderMissing))
        return w;
    // Text already in the list is skipped, so "Menu Groups" or "Speedcode" raised by several flags
    // appears once.
    auto add = [&w](const char* text) {
        const QString t = QString::fromLatin1(text);
        if (!w.items.contains(t))
            w.items << t;
    };
    if (c.noMenuItems) {
        add("Menu Items");
        add("Menu Groups");
        add("Speedcode");
    }
    // A missing menu group stops billing as surely as a missing item, so it is listed on its own as well.
    if (c.noMenuGroup)
        add("Menu Groups");
    if (c.taxNotSet) {
        add("Tax");
        add("Service Charge");
    }
    if (c.printFolderMissing)
        w.items << SetupText::PrintFolderMissing;
    // In touch mode both the speed-code entry and the optimize hint are left out.
    if (!touchMode) {
        w.showOptimizeHint = c.optimizeSpeedcode;
        if (c.noSpeedCode)
            add("Speedcode");
    }
    return w;
}

void EnsureSalesTodayFunction(Database& db) {
    const QString code = SqlName(QStringLiteral("Code"));
    const QString functions = SqlName(QStringLiteral("Functions"));
    UnitOfWork work(db);
    // The lookup and the conditional insert run inside one UnitOfWork, so the row is added only
    // when code TR15 is not found.
    if (!db.queryOne(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(code, functions),
                     {QStringLiteral("TR15")}))
        db.exec(QStringLiteral("INSERT INTO %2 (%1, %2) VALUES (?, ?)").arg(code, functions),
                {QStringLiteral("TR15"), SalesTodayFunctionDescription});
    work.commit();
}

QString WelcomeText(Database& db) {
    const QString name =
        db.scalar(QStringLiteral("SELECT %1 FROM Utility").arg(SqlName(QStringLiteral("Name")))).toString();
    // An empty or null name gives "Welcome...".
    return name.isEmpty() ? QStringLiteral("Welcome...") : QStringLiteral("Welcome to ") + name;
}

bool NewMonthFlag(Database& db, const Clock& clock) {
    const QVariant month =
        db.scalar(QStringLiteral("SELECT %1 FROM Utility").arg(SqlName(QStringLiteral("Month"))));
    // Only the month number is compared, so the same month in another year counts as not new. A
    // null value reads as 0, which never matches a month of 1 to 12.
    return month.toInt() != clock.now().date().month();
}

bool IsLastDayOfMonth(const QDate& date) {
    // An invalid date gives false. For example, 29 February of a leap year has daysInMonth 29, so
    // it gives true.
    return date.isValid() && date.day() == date.daysInMonth();
}

} // namespace vantorel
