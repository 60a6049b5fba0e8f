/*
 * Proposes, edits and stores the menu items' speed codes, and keeps a one-time backup of the Items
 * rows while they are settled. SpeedCodeTable::load reads the current items and their main groups,
 * then propose gives each row a generated code and a final code. editCode changes final codes in
 * memory after its checks, and write stores every row's final code inside one UnitOfWork.
 * Companion rows get no codes of their own: they copy those of the base item named by their name
 * without its last character. The backup is written under a temporary name and renamed into place,
 * and RestoreMenu copies its rows back into Items.
 */
#include "menu/SpeedCodes.h"

#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/Prompter.h"
#include "data/UnitOfWork.h"
#include "menu/MenuStore.h"

#include <QDir>
#include <QFile>

namespace vantorel {

namespace {

const QString BackupName = QStringLiteral("Vantorel1.vtd");

// Returns the first character in capitals, or empty text for an empty input.
QString firstUpper(const QString& text) {
    return text.isEmpty() ? QString() : QString(text.at(0)).toUpper();
}

// The size check comes first, so codes of one character are never indexed before their start.
bool endsInTwoDigits(const QString& code) {
    return code.size() >= 2 && code.at(code.size() - 1).isDigit() && code.at(code.size() - 2).isDigit();
}

// The data folder's backup folder, found without regard to case ("Backup" or "BackUp").
QString backupFolder(const QString& dataFolder, bool create) {
    // Reuses an existing folder whose name matches Backup in any case. Otherwise it returns
    // dataFolder/Backup and creates it only when create is set, so plain lookups never make
    // folders.
    QDir dir(dataFolder);
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.compare(QStringLiteral("Backup"), Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    if (create)
        dir.mkpath(QStringLiteral("Backup"));
    return dir.filePath(QStringLiteral("Backup"));
}

QString backupPath(const QString& dataFolder, bool create = false) {
    return backupFolder(dataFolder, create) + QLatin1Char('/') + BackupName;
}

} // namespace

QString ItemInitial(const QString& name) {
    // For example, " 2-pizza" skips the blank, the 2 and the hyphen and gives "P". A name made
    // only of such characters gives empty text.
    int i = 0;
    while (i < name.size() &&
           (name.at(i) == QLatin1Char(' ') || name.at(i) == QLatin1Char('-') || name.at(i).isDigit()))
        ++i;
    return i < name.size() ? QString(name.at(i)).toUpper() : QString();
}

QString MainGroupPrefix(const QString& mainGroup, const QStringList& mainGroups) {
    // For example, Drinks and Desserts both start with D, so Drinks gets DR, while a lone Food
    // gets F. The group itself is passed over by a case-insensitive comparison.
    const QString first = firstUpper(mainGroup);
    for (const QString& other : mainGroups) {
        if (other.compare(mainGroup, Qt::CaseInsensitive) != 0 && firstUpper(other) == first)
            return mainGroup.left(2).toUpper();
    }
    return first;
}

QString GenerateSpeedCode(const QString& name, const QString& mainGroup, const QStringList& mainGroups,
                          const QSet<QString>& taken) {
    // For example, prefix F and initial P try FP1 to FP9, then FPA1 to FPZ9. When all 243 are in
    // taken, it returns FPZ9.
    const QString base = MainGroupPrefix(mainGroup, mainGroups) + ItemInitial(name);
    for (int d = 1; d <= 9; ++d) {
        const QString code = base + QString::number(d);
        if (!taken.contains(code))
            return code;
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        for (int d = 1; d <= 9; ++d) {
            const QString code = base + QLatin1Char(letter) + QString::number(d);
            if (!taken.contains(code))
                return code;
        }
    }
    return base + QStringLiteral("Z9");
}

SpeedCodeTable SpeedCodeTable::load(Database& db) {
    SpeedCodeTable t;
    for (const ItemRow& r : MenuStore(db).allItems()) {
        // Skips deleted, miscellaneous and reserved-group items. A stored code that
        // IsTemporaryCode accepts is shown as empty, so it receives a proposed final code.
        if (r.deleted || IsMiscellaneousName(r.name) || IsReservedGroup(r.mainGroup))
            continue;
        SpeedCodeRow row;
        row.name = r.name;
        row.code = IsTemporaryCode(r.code) ? QString() : r.code;
        row.mainGroup = r.mainGroup;
        row.menuGroup = r.menuGroup;
        row.companion = IsCompanionName(r.name);
        t.m_rows.push_back(row);
        // Each main group is kept once without regard to case, leaving out empty and "X". The list
        // is sorted before propose runs, because every prefix depends on the whole list.
        if (!r.mainGroup.isEmpty() && r.mainGroup != QLatin1String("X") &&
            !t.m_mainGroups.contains(r.mainGroup, Qt::CaseInsensitive))
            t.m_mainGroups << r.mainGroup;
    }
    t.m_mainGroups.sort(Qt::CaseInsensitive);
    t.propose();
    return t;
}

void SpeedCodeTable::propose() {
    // generated grows only from proposals, so stored codes do not affect generated codes. finals
    // starts with every stored code of a non-companion, so a proposed final code never repeats a
    // stored one. Items with a stored code keep it as their final code.
    QSet<QString> generated;
    QSet<QString> finals;
    for (const SpeedCodeRow& r : m_rows) {
        if (!r.companion && !r.code.isEmpty())
            finals.insert(r.code.toUpper());
    }
    for (SpeedCodeRow& r : m_rows) {
        if (r.companion)
            continue;
        r.generated = GenerateSpeedCode(r.name, r.mainGroup, m_mainGroups, generated);
        generated.insert(r.generated);
        if (!r.code.isEmpty()) {
            r.finalCode = r.code;
        } else {
            r.finalCode = GenerateSpeedCode(r.name, r.mainGroup, m_mainGroups, finals);
            finals.insert(r.finalCode);
        }
    }
    // Companions are handled after all base items, so the base's codes are ready. A companion
    // whose base is not in the table keeps empty codes.
    for (SpeedCodeRow& r : m_rows) {
        if (!r.companion)
            continue;
        if (const SpeedCodeRow* base = row(r.name.chopped(1))) {
            r.generated = base->generated;
            r.finalCode = base->finalCode;
        }
    }
}

std::vector<SpeedCodeRow> SpeedCodeTable::itemsOf(const QString& mainGroup) const {
    std::vector<SpeedCodeRow> items;
    for (const SpeedCodeRow& r : m_rows) {
        if (!r.companion && r.mainGroup.compare(mainGroup, Qt::CaseInsensitive) == 0)
            items.push_back(r);
    }
    return items;
}

// Searches by name without regard to case and returns the first match. The pointer stays valid
// only while m_rows is unchanged.
const SpeedCodeRow* SpeedCodeTable::row(const QString& name) const {
    for (const SpeedCodeRow& r : m_rows) {
        if (r.name.compare(name, Qt::CaseInsensitive) == 0)
            return &r;
    }
    return nullptr;
}

const SpeedCodeRow* SpeedCodeTable::firstWithoutCode() const {
    for (const SpeedCodeRow& r : m_rows) {
        if (!r.companion && r.code.isEmpty())
            return &r;
    }
    return nullptr;
}

bool SpeedCodeTable::editCode(const QString& name, const QString& typed, Prompter& prompter) {
    // The code is trimmed and put in capitals, then checked in order: two trailing digits, more
    // than five characters, then use as another non-companion's final code. For example, "fp12"
    // becomes FP12 and is refused for its two trailing digits.
    const QString code = typed.trimmed().toUpper();
    if (code.isEmpty())
        return false;
    const QString caption = QStringLiteral("   Edit Speedcode");
    if (endsInTwoDigits(code)) {
        prompter.showMessage(
            QStringLiteral("Speedcode '%1' ends in more then one number.  \rUse only 1 number.\rIn "
                           "case of need preceed number with A to Z.  \r\rPlease try again.")
                .arg(code),
            caption, Prompter::Icon::Exclamation);
        return false;
    }
    if (code.size() > 5) {
        prompter.showMessage(
            QStringLiteral("Speedcode '%1' is longer than 5 characters.  \r\rPlease try again.").arg(code),
            caption, Prompter::Icon::Exclamation);
        return false;
    }
    for (const SpeedCodeRow& r : m_rows) {
        if (!r.companion && r.name.compare(name, Qt::CaseInsensitive) != 0 &&
            r.finalCode.compare(code, Qt::CaseInsensitive) == 0) {
            prompter.showMessage(
                QStringLiteral("The Speedcode '%1' is used already.   \r\r%2.\r\rPlease try again.")
                    .arg(code, r.name),
                caption, Prompter::Icon::Exclamation);
            return false;
        }
    }
    // The item and its companion row both take the new code, and m_handEdited records that a code
    // was typed.
    for (SpeedCodeRow& r : m_rows) {
        if (r.name.compare(name, Qt::CaseInsensitive) == 0 ||
            (r.companion && r.name.chopped(1).compare(name, Qt::CaseInsensitive) == 0))
            r.finalCode = code;
    }
    m_handEdited = true;
    return true;
}

void SpeedCodeTable::write(Database& db) {
    UnitOfWork work(db);
    MenuStore store(db);
    // Companions read their base's final code again, so they store the same code as their base.
    // Every row is written, including those whose code has not changed.
    for (const SpeedCodeRow& r : m_rows) {
        QString code = r.finalCode;
        if (r.companion) {
            if (const SpeedCodeRow* base = row(r.name.chopped(1)))
                code = base->finalCode;
        }
        store.setCode(r.name, code);
    }
    work.commit();
}

bool MenuBackupExists(const QString& dataFolder) {
    return QFile::exists(backupPath(dataFolder));
}

bool BackUpMenu(Database& db, const QString& dataFolder) {
    // Returns false when a backup already exists, so the first backup is never overwritten.
    if (MenuBackupExists(dataFolder))
        return false;
    const QString target = backupPath(dataFolder, true);
    // The copy is written to a .part file, cleared first, and renamed only after the copy's scope
    // ends. A file under the real name is therefore a finished one, and a failed rename removes
    // the partial file.
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    const std::vector<ItemRow> rows = MenuStore(db).allItems();
    {
        auto copy = Database::create(ConnectionString::file(part), [&](Database& backup) {
            MenuStore store(backup);
            for (const ItemRow& r : rows)
                store.insertItem(r);
        });
    }
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        return false;
    }
    return true;
}

bool RestoreMenu(Database& db, const QString& dataFolder) {
    if (!MenuBackupExists(dataFolder))
        return false;
    std::vector<ItemRow> saved;
    {
        // The backup is opened in its own scope and read in full before anything is written to db.
        auto backup = Database::open(ConnectionString::file(backupPath(dataFolder)));
        saved = MenuStore(*backup).allItems();
    }
    UnitOfWork work(db);
    MenuStore store(db);
    // Rows are matched by name. Existing items go through updateItem, which leaves MenuPrice and
    // the other columns it does not list as they are. Missing items are inserted, with insertItem
    // resetting the columns it writes as zero.
    for (const ItemRow& r : saved) {
        if (store.item(r.name))
            store.updateItem(r.name, r);
        else
            store.insertItem(r);
    }
    work.commit();
    return true;
}

void RemoveMenuBackup(const QString& dataFolder) {
    QFile::remove(backupPath(dataFolder));
}

} // namespace vantorel
