/*
 * Checks new main-group names for the main-group dialog and keeps the menu-group screen's working
 * copy of items in MenuGroupTable. load takes the current items from the store; the editing
 * methods then change main group, menu group and code in memory, with companion rows following
 * their base item, and m_created remembering menu groups made on the screen that may still be
 * empty. Nothing reaches the database until write, which in touch mode first generates missing
 * speed codes, copies each base item's code to its companion row and stores every row in one unit
 * of work.
 */
#include "menu/MenuGroups.h"

#include "data/Database.h"
#include "data/Prompter.h"
#include "data/TextHelpers.h"
#include "data/UnitOfWork.h"
#include "menu/MenuStore.h"
#include "menu/SpeedCodes.h"

namespace vantorel {

namespace {

using Icon = Prompter::Icon;
using Buttons = Prompter::Buttons;
using Answer = Prompter::Answer;

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString twin(const QString& name) {
    // Toggles a trailing "s" so that singular and plural are caught as the same group: "Wines"
    // gives "Wine", "Beer" gives "Beers".
    return name.endsWith(QLatin1Char('s'), Qt::CaseInsensitive) ? name.chopped(1) : name + QLatin1Char('s');
}

QString baseOf(const QString& companion) {
    return companion.chopped(1);
}

} // namespace

QStringList MainGroupSuggestions(const QStringList& inUse) {
    QStringList list;
    for (const char* s :
         {"Beer", "Drinks", "Food", "Liquor", "Tobacco", "Wine", "Others", "Merchandize", "Pouring"}) {
        const QString name = QString::fromLatin1(s);
        if (!inUse.contains(name, Qt::CaseInsensitive))
            list << name;
    }
    return list;
}

std::optional<QString> CheckNewMainGroup(const QString& typed, const QStringList& inUse, bool touchMode,
                                         Prompter& prompter) {
    // The typed name is trimmed and title-cased before any check, so the returned name is always
    // in that form.
    const QString name = TitleCaseWords(typed.trimmed());
    if (name.isEmpty())
        return std::nullopt;
    const QString caption = QStringLiteral("   Main Group");
    if (!name.at(0).isLetterOrNumber()) {
        prompter.showMessage(
            QStringLiteral("The first character must be alphabetical or numeric!  \n\nPlease try "
                           "again."),
            caption, Icon::Exclamation);
        return std::nullopt;
    }
    for (const QString& group : inUse) {
        const bool direct = same(group, name);
        // A clash is found case-insensitively against the name itself or its singular/plural twin,
        // so "Wine" is refused when "Wines" is in use and the message names "Wines".
        if (direct || same(group, twin(name))) {
            prompter.showMessage(QStringLiteral("The name %1 is already in use.  \r\rPlease try again.")
                                     .arg(direct ? name : twin(name)),
                                 caption, Icon::Exclamation);
            return std::nullopt;
        }
    }
    const QString upper = name.toUpper();
    if (upper.startsWith(QStringLiteral("CIG"))) {
        prompter.showMessage(QStringLiteral("Please group cigars and cigarettes under Main Group Tobacco!  "),
                             caption, Icon::Information);
        return std::nullopt;
    }
    if (upper.startsWith(QStringLiteral("CHAM"))) {
        prompter.showMessage(QStringLiteral("Please group champagne under Main Group Wine!  "), caption,
                             Icon::Information);
        return std::nullopt;
    }
    if (upper.startsWith(QStringLiteral("MIS"))) {
        prompter.showMessage(QStringLiteral("This name is reserved for Vantorel.    "), caption,
                             Icon::Information);
        return std::nullopt;
    }
    for (const QString& group : inUse) {
        // Two groups may not share their first two letters: with "Beer" in use, "Beverages" is
        // refused because both start with "Be".
        if (same(group.left(2), name.left(2))) {
            prompter.showMessage(
                QStringLiteral("Identical first 2 letters for Main Groups!  \r'%1' clashes with "
                               "'%2'.  \r\rPlease input an alternative name for '%1'.  ")
                    .arg(name, group),
                caption, Icon::Exclamation);
            return std::nullopt;
        }
    }
    for (const QString& group : inUse) {
        if (!same(group.left(1), name.left(1)))
            continue;
        const QString clash =
            QStringLiteral("Identical first letters for Main Groups!  \r'%1' clashes with '%2'.")
                .arg(name, group);
        // Outside touch mode a shared first letter is refused outright; in touch mode the user may
        // accept it, and the loop stops after the first clashing group so only one question is
        // asked.
        if (!touchMode) {
            prompter.showMessage(
                clash + QStringLiteral("\r\rPlease input an alternative name for '%1'. \rstarting "
                                       "with an unused first letter or prefix.  ")
                            .arg(name),
                caption, Icon::Exclamation);
            return std::nullopt;
        }
        if (prompter.ask(
                clash + QStringLiteral("\r\rPlease think of an alternative name for '%1'.  \rstarting with "
                                       "an unused first letter or prefix.  \r\rIf you ever change to "
                                       "keyboard input,\rexclusive first letters are a must!\r\rContinue? ")
                            .arg(name),
                caption, Buttons::YesNo, Icon::Question) != Answer::Yes)
            return std::nullopt;
        break;
    }
    // The count of 9 main groups is implied by the arithmetic: with 5 groups in use the text says
    // 3 are still available, and with 8 or more it says this is the last one.
    const QString left = inUse.size() >= 8 ? QStringLiteral("\r\rThis is the last of 9 Main Groups!  ")
                                           : QStringLiteral("\r\rThere are still %1 Main Groups available.")
                                                 .arg(8 - static_cast<int>(inUse.size()));
    if (prompter.ask(
            QStringLiteral("Please confirm that you want to use the new\r\rMain Group %1").arg(upper) + left,
            QStringLiteral("   Confirmation"), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return std::nullopt;
    return name;
}

MenuGroupTable MenuGroupTable::load(Database& db) {
    MenuGroupTable t;
    for (const ItemRow& r : MenuStore(db).allItems()) {
        // Deleted rows, the miscellaneous item and any row whose main group starts with "MIS"
        // never enter the table, so write leaves them untouched.
        if (r.deleted || IsMiscellaneousName(r.name) || IsReservedGroup(r.mainGroup))
            continue;
        // A temporary code is loaded as empty, so such items count as without code and get a
        // generated one in touch mode.
        t.m_rows.push_back({r.name, IsTemporaryCode(r.code) ? QString() : r.code, r.mainGroup,
                            r.menuGroup.trimmed(), IsCompanionName(r.name)});
    }
    return t;
}

QStringList MenuGroupTable::mainGroups() const {
    QStringList groups;
    for (const GroupRow& r : m_rows) {
        // "X" marks imported rows not yet given a main group, so it is not offered as a group;
        // duplicates are dropped case-insensitively and the list is sorted.
        if (!r.mainGroup.isEmpty() && r.mainGroup != QLatin1String("X") &&
            !groups.contains(r.mainGroup, Qt::CaseInsensitive))
            groups << r.mainGroup;
    }
    groups.sort(Qt::CaseInsensitive);
    return groups;
}

QStringList MenuGroupTable::mainGroupsWithUnallocated() const {
    QStringList groups;
    for (const QString& g : mainGroups()) {
        // Only main groups with at least one non-companion item still lacking a menu group are
        // listed.
        if (!unallocated(g).isEmpty())
            groups << g;
    }
    return groups;
}

QStringList MenuGroupTable::unallocated(const QString& mainGroup) const {
    QStringList names;
    for (const GroupRow& r : m_rows) {
        if (!r.companion && same(r.mainGroup, mainGroup) && r.menuGroup.isEmpty())
            names << r.name;
    }
    return names;
}

QStringList MenuGroupTable::menuGroups(const QString& mainGroup) const {
    QStringList groups;
    for (const GroupRow& r : m_rows) {
        if (same(r.mainGroup, mainGroup) && !r.menuGroup.isEmpty() &&
            !groups.contains(r.menuGroup, Qt::CaseInsensitive))
            groups << r.menuGroup;
    }
    // Groups created on this screen are added even when no row holds them yet, so an empty new
    // group can still be chosen.
    for (const auto& [main, group] : m_created) {
        if (same(main, mainGroup) && !groups.contains(group, Qt::CaseInsensitive))
            groups << group;
    }
    groups.sort(Qt::CaseInsensitive);
    return groups;
}

QStringList MenuGroupTable::itemsOf(const QString& mainGroup, const QString& menuGroup) const {
    QStringList names;
    for (const GroupRow& r : m_rows) {
        if (!r.companion && same(r.mainGroup, mainGroup) && same(r.menuGroup, menuGroup))
            names << r.name;
    }
    return names;
}

QStringList MenuGroupTable::suggestions(const QString& mainGroup) {
    if (same(mainGroup, QStringLiteral("Food")))
        return {QStringLiteral("!Dessert"), QStringLiteral("!Starter-Appetizer"),
                QStringLiteral("Beef"),     QStringLiteral("Pork"),
                QStringLiteral("Fish"),     QStringLiteral("Veal"),
                QStringLiteral("Lamb"),     QStringLiteral("Snack"),
                QStringLiteral("Chicken"),  QStringLiteral("Pasta"),
                QStringLiteral("Sandwich"), QStringLiteral("Rice")};
    if (same(mainGroup, QStringLiteral("Drinks")))
        return {QStringLiteral("Softdrinks"), QStringLiteral("Coffee/Tea"), QStringLiteral("Juice"),
                QStringLiteral("ABC")};
    return {QStringLiteral("Brands"), QStringLiteral("ABC")};
}

QString MenuGroupTable::suggestionShown(const QString& mainGroup) const {
    if (same(mainGroup, QStringLiteral("Food")) || same(mainGroup, QStringLiteral("Drinks")))
        return QString();
    // Food and Drinks get no preselected suggestion; "Others", or any main group with more than 30
    // items still unallocated, gets "ABC", e.g. Wine with 31 unallocated items; the rest get
    // "Brands".
    if (same(mainGroup, QStringLiteral("Others")) || unallocated(mainGroup).size() > 30)
        return QStringLiteral("ABC");
    return QStringLiteral("Brands");
}

std::optional<QString> MenuGroupTable::checkNewGroup(const QString& typed, const QString& mainGroup,
                                                     Prompter& prompter) const {
    QString name = typed.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    name[0] = name[0].toUpper();
    // The length is checked after trimming: a 16-character name is refused.
    if (name.size() > MenuGroupLength) {
        prompter.showMessage(QStringLiteral("The length of Menu Groups is limited to 15 characters.  "),
                             QStringLiteral("   Menu Items"), Icon::Exclamation);
        return std::nullopt;
    }
    // Names meaning "other" are matched case-insensitively except "Rest", which must start with a
    // capital.
    const bool other = same(name, QStringLiteral("Other")) || same(name, QStringLiteral("Others")) ||
                       name.startsWith(QStringLiteral("Misc"), Qt::CaseInsensitive) ||
                       name.startsWith(QStringLiteral("Rest")) ||
                       name.startsWith(QStringLiteral("Remain"), Qt::CaseInsensitive);
    if (other) {
        if (same(mainGroup, QStringLiteral("Others"))) {
            prompter.showMessage(
                QStringLiteral("The name of the Main Group is \"Other\".\rYou can either enter "
                               "another name for the Menu Group  \ror select ABC from suggestions."),
                QStringLiteral("   Menu Items"), Icon::Exclamation);
            return std::nullopt;
        }
        // Under main group "Beer" a typed "Misc" becomes "Beer Other".
        name = mainGroup + QStringLiteral(" Other");
    }
    // The duplicate check runs over the rows of every main group, so a menu-group name can belong
    // to only one main group.
    for (const GroupRow& r : m_rows) {
        if (same(r.menuGroup, name)) {
            prompter.showMessage(
                QStringLiteral("This Menu Group is already in use!  \rPlease select another name."),
                QStringLiteral("   Menu Items"), Icon::Exclamation);
            return std::nullopt;
        }
    }
    for (const auto& created : m_created) {
        if (same(created.second, name)) {
            prompter.showMessage(
                QStringLiteral("This Menu Group is already in use!  \rPlease select another name."),
                QStringLiteral("   Menu Items"), Icon::Exclamation);
            return std::nullopt;
        }
    }
    return name;
}

void MenuGroupTable::createGroup(const QString& mainGroup, const QString& menuGroup) {
    m_created.emplace_back(mainGroup, menuGroup);
}

void MenuGroupTable::dropEmptyGroup(const QString& mainGroup, const QString& menuGroup) {
    // A group that already holds items stays, so only the unused group is removed.
    if (!itemsOf(mainGroup, menuGroup).isEmpty())
        return;
    std::erase_if(m_created,
                  [&](const auto& c) { return same(c.first, mainGroup) && same(c.second, menuGroup); });
}

void MenuGroupTable::allocateAlphabetically(const QString& mainGroup) {
    for (GroupRow& r : m_rows) {
        // Every item of the main group is regrouped, whatever menu group it had, companion rows
        // included.
        if (!same(r.mainGroup, mainGroup) || r.name.isEmpty())
            continue;
        const QChar first = r.name.at(0);
        // The first character with 32 added: the lower-case letter of a capital.
        const QChar shifted(static_cast<char16_t>(first.unicode() + 32));
        // "Merlot" under main group "Wine" goes to "Wine (m)".
        r.menuGroup = QStringLiteral("%1 (%2)").arg(mainGroup, QString(shifted));
    }
}

QStringList MenuGroupTable::brandMatches(const QString& mainGroup, const QString& menuGroup) const {
    QStringList names;
    for (const QString& name : unallocated(mainGroup)) {
        // The match is case-sensitive: with menu group "Guinness", "Guinness Draught" matches and
        // "guinness" does not.
        if (name.contains(menuGroup))
            names << name;
    }
    return names;
}

GroupRow* MenuGroupTable::find(const QString& name) {
    for (GroupRow& r : m_rows) {
        // The first row whose name matches case-insensitively, or null when there is none.
        if (same(r.name, name))
            return &r;
    }
    return nullptr;
}

void MenuGroupTable::setMenuGroup(const QString& name, const QString& group) {
    if (GroupRow* r = find(name))
        r->menuGroup = group;
    // The companion row, named with a trailing "*", always follows its base item into the same
    // menu group.
    if (GroupRow* c = find(CompanionOf(name)))
        c->menuGroup = group;
}

void MenuGroupTable::allocate(const QStringList& names, const QString& menuGroup) {
    for (const QString& n : names)
        setMenuGroup(n, menuGroup);
}

void MenuGroupTable::unallocate(const QStringList& names) {
    for (const QString& n : names) {
        const GroupRow* r = find(n);
        if (!r)
            continue;
        // Main and menu group are copied before the row is cleared, since the check below needs
        // the group the item just left.
        const QString main = r->mainGroup;
        const QString group = r->menuGroup;
        setMenuGroup(n, QString());
        // A group left without items disappears.
        if (itemsOf(main, group).isEmpty())
            std::erase_if(m_created,
                          [&](const auto& c) { return same(c.first, main) && same(c.second, group); });
    }
}

void MenuGroupTable::moveToMainGroup(const QStringList& names, const QString& mainGroup) {
    for (const QString& n : names) {
        for (GroupRow* r : {find(n), find(CompanionOf(n))}) {
            if (!r)
                continue;
            r->mainGroup = mainGroup;
            // The menu group is cleared because the old one belongs to the previous main group.
            r->menuGroup.clear();
            // A new main group means a new speed code.
            r->code.clear();
        }
    }
}

void MenuGroupTable::undoGroup(const QString& mainGroup, const QString& menuGroup) {
    for (GroupRow& r : m_rows) {
        if (same(r.mainGroup, mainGroup) && same(r.menuGroup, menuGroup))
            r.menuGroup.clear();
    }
    std::erase_if(m_created,
                  [&](const auto& c) { return same(c.first, mainGroup) && same(c.second, menuGroup); });
}

void MenuGroupTable::undoAll(const QString& mainGroup) {
    // menuGroups returns a separate list, so undoGroup may erase from m_created while this loop
    // runs.
    for (const QString& g : menuGroups(mainGroup))
        undoGroup(mainGroup, g);
}

int MenuGroupTable::withoutMenuGroup() const {
    int n = 0;
    for (const GroupRow& r : m_rows)
        n += !r.companion && r.menuGroup.isEmpty() ? 1 : 0;
    return n;
}

int MenuGroupTable::withoutCode() const {
    int n = 0;
    for (const GroupRow& r : m_rows)
        n += !r.companion && r.code.isEmpty() ? 1 : 0;
    return n;
}

void MenuGroupTable::reloadCodes(Database& db) {
    MenuStore store(db);
    for (GroupRow& r : m_rows) {
        // Rows whose item the store no longer returns keep the code they had.
        if (const auto row = store.item(r.name))
            r.code = IsTemporaryCode(row->code) ? QString() : row->code;
    }
}

void MenuGroupTable::write(Database& db, bool touchMode) {
    if (touchMode) {
        const QStringList groups = mainGroups();
        QSet<QString> taken;
        for (const GroupRow& r : m_rows) {
            // Codes already held are collected in upper case so that generated codes are checked
            // against them whatever case they were stored in.
            if (!r.code.isEmpty())
                taken.insert(r.code.toUpper());
        }
        for (GroupRow& r : m_rows) {
            if (r.companion || !r.code.isEmpty())
                continue;
            r.code = GenerateSpeedCode(r.name, r.mainGroup, groups, taken);
            // Each new code is added at once so that later rows in this pass cannot be given the
            // same code.
            taken.insert(r.code);
        }
    }
    // This runs after generation so companion rows receive their base item's new code; a companion
    // whose base is not in the table keeps its own code.
    for (GroupRow& r : m_rows) {
        if (!r.companion)
            continue;
        if (const GroupRow* base = find(baseOf(r.name)))
            r.code = base->code;
    }
    UnitOfWork work(db);
    MenuStore store(db);
    // Every row is written, changed or not, between the start of the unit of work and its commit.
    for (const GroupRow& r : m_rows) {
        store.setGroups(r.name, r.mainGroup, r.menuGroup);
        store.setCode(r.name, r.code);
    }
    work.commit();
}

} // namespace vantorel
