#pragma once

#include "ui/TouchPad.h"

namespace vantorel {

// The account-number pad: never a leading "0"; "FOC" (which the caller may hide) sets 100; "OK" needs a
// number.
class TFEditAccountNum : public TouchPad {
public:
    TFEditAccountNum(QWidget* parent, const QString& title, int limit, bool focShown = true)
        : TouchPad(parent, setup(title, limit, focShown), QStringLiteral("TFEditAccountNum")) {}

    static std::optional<QString> ask(QWidget* parent, const QString& title, int limit,
                                      bool focShown = true) {
        TFEditAccountNum pad(parent, title, limit, focShown);
        pad.exec();
        return pad.answer();
    }

    static PadSetup setup(const QString& title, int limit, bool focShown = true) {
        PadSetup s;
        s.kind = PadKind::AccountNumber;
        s.title = title;
        s.limit = limit;
        s.hideExtra = !focShown;
        return s;
    }
};

} // namespace vantorel
