/*
 * A sorted, multi-select list of group names that accepts drags only from other GroupDropList
 * instances. The drag enter and drag move handlers let such drags through. The drop handler
 * collects the source's selected names and passes them to takeFrom. takeFrom consults the accept
 * check, moves each name across and signals both lists, and it can also be called directly.
 */
#include "screens/settings/GroupDropList.h"

#include <QDropEvent>

namespace vantorel {

GroupDropList::GroupDropList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    // Sorting is on, so groups() returns names in alphabetical order whatever order setGroups was
    // given.
    setSortingEnabled(true);
}

QStringList GroupDropList::groups() const {
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

void GroupDropList::setGroups(const QStringList& groups) {
    clear();
    addItems(groups);
}

bool GroupDropList::takeFrom(GroupDropList& source, const QStringList& names) {
    // Moving to the same list, or moving no names, returns false without consulting the check.
    if (&source == this || names.isEmpty())
        return false;
    // When no check is set, every move is taken.
    if (m_accept && !m_accept())
        return false;
    for (const QString& name : names) {
        // MatchFixedString matches whole names without regard to case; a name no longer in the
        // source is skipped.
        const auto found = source.findItems(name, Qt::MatchFixedString);
        if (found.isEmpty())
            continue;
        delete source.takeItem(source.row(found.first()));
        addItem(name);
    }
    // Both signals fire once per call, even when no name was found.
    emit source.groupsMoved();
    emit groupsMoved();
    return true;
}

void GroupDropList::dragEnterEvent(QDragEnterEvent* event) {
    // Drags from this same list or from any other kind of widget are ignored.
    if (qobject_cast<GroupDropList*>(event->source()) && event->source() != this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void GroupDropList::dragMoveEvent(QDragMoveEvent* event) {
    if (qobject_cast<GroupDropList*>(event->source()) && event->source() != this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void GroupDropList::dropEvent(QDropEvent* event) {
    auto* source = qobject_cast<GroupDropList*>(event->source());
    // The move is done here, so the source must not remove anything itself.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (!source || source == this)
        return;
    QStringList names;
    for (const QListWidgetItem* i : source->selectedItems())
        names << i->text();
    takeFrom(*source, names);
}

} // namespace vantorel
