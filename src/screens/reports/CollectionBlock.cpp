/*
 * Shows an application-modal busy dialog, a wait cursor and a paused marquee for as long as a
 * CollectionBlock object lives, but only when it is built as blocking. Each blocking block also
 * records its dialog in a file-wide pointer, so activeDialog can find it while the block lives.
 * progress advances the dialog and repaints without taking user input.
 */
#include "screens/reports/CollectionBlock.h"

#include "reports/ReportTexts.h"
#include "ui/Marquee.h"

#include <QApplication>
#include <QProgressDialog>

namespace vantorel {

namespace {
// Guarded pointer, so it reads null once the dialog is deleted and activeDialog needs no explicit
// reset.
QPointer<QProgressDialog> g_active;
}

CollectionBlock::CollectionBlock(QWidget* parent, Marquee* marquee, bool blocking) {
    // A non-blocking block leaves both members null, which the destructor tests to do nothing.
    if (!blocking)
        return;
    m_marquee = marquee;
    if (m_marquee)
        m_marquee->setScrolling(false);
    // A range of 0 to 0 shows a busy indicator until progress sets a real maximum.
    m_dialog = new QProgressDialog(ReportText::MouseDisabled, QString(), 0, 0, parent);
    m_dialog->setObjectName(QStringLiteral("CollectionBlock"));
    m_dialog->setWindowTitle(ReportText::CollectingData);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->setCancelButton(nullptr);
    m_dialog->show();
    g_active = m_dialog;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the dialog and cursor paint before the collection takes the event loop.
    QCoreApplication::processEvents();
}

CollectionBlock::~CollectionBlock() {
    // Matches the constructor's early return, so restoreOverrideCursor only runs after a
    // setOverrideCursor.
    if (!m_dialog && !m_marquee)
        return;
    QApplication::restoreOverrideCursor();
    if (m_dialog) {
        m_dialog->close();
        delete m_dialog.data();
    }
    if (m_marquee)
        m_marquee->setScrolling(true);
}

void CollectionBlock::progress(int done, int total) {
    if (!m_dialog)
        return;
    m_dialog->setMaximum(total);
    m_dialog->setValue(done);
    // User input stays excluded so no click can start a second collection while this one runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QProgressDialog* CollectionBlock::activeDialog() {
    return g_active.data();
}

} // namespace vantorel
