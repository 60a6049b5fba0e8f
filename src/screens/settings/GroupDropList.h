#pragma once

#include <QListWidget>
#include <functional>

namespace vantorel {

// A list of menu main groups that takes groups dragged from its sibling lists. A drop is first put to the
// receiving list's check (a list that cannot take groups now says why and refuses); the groups then move.
class GroupDropList : public QListWidget {
    Q_OBJECT
public:
    explicit GroupDropList(QWidget* parent);

    // Asked before groups land here; false refuses them.
    void setAcceptCheck(std::function<bool()> check) { m_accept = std::move(check); }

    QStringList groups() const;
    void setGroups(const QStringList& groups);
    // Moves the named groups from source to this list, through the same check as a drop.
    bool takeFrom(GroupDropList& source, const QStringList& names);

signals:
    void groupsMoved();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::function<bool()> m_accept;
};

} // namespace vantorel
