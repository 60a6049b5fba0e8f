#pragma once

#include "ui/ScaledDialog.h"

#include <optional>

namespace vantorel {

// The copy dialog of the network-connection screen: copy the other computer's database over this one's,
// after keeping this one as a backup, or not at all.
class TFMYN : public ScaledDialog {
    Q_OBJECT
public:
    enum class Choice { Quit, Backup, Overwrite };

    TFMYN(QWidget* parent, const QString& source, const QString& destination, const QString& backup);

    static Choice ask(QWidget* parent, const QString& source, const QString& destination,
                      const QString& backup);
    Choice choice() const { return m_choice; }

private:
    Choice m_choice = Choice::Quit;
};

} // namespace vantorel
