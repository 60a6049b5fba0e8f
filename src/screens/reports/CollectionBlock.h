#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <QString>

class QWidget;

namespace vantorel {

class Marquee;

// Holds the user's keyboard and mouse while a long collection runs: an application-modal progress dialog
// ("Collecting Data", "Mouse disabled") and the hourglass cursor, both gone when the block ends, however the
// collection ends. A short collection (blocking false) changes nothing.
class CollectionBlock {
public:
    CollectionBlock(QWidget* parent, Marquee* marquee, bool blocking);
    ~CollectionBlock();
    CollectionBlock(const CollectionBlock&) = delete;
    CollectionBlock& operator=(const CollectionBlock&) = delete;

    bool blocking() const { return m_dialog != nullptr; }
    // Counts rows or days; keeps the window painted meanwhile.
    void progress(int done, int total);

    // The block of the collection running now, if any (tests look at it).
    static QProgressDialog* activeDialog();

private:
    QPointer<QProgressDialog> m_dialog;
    Marquee* m_marquee = nullptr;
};

} // namespace vantorel
