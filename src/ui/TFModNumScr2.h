#pragma once

#include "ui/TouchPad.h"

namespace vantorel {

// The user-ID pad: digits only, never a leading "0"; the caller may hide the digits. Empty when OK is pressed
// without digits.
class TFModNumScr2 : public TouchPad {
public:
    TFModNumScr2(QWidget* parent, const QString& title, int limit = 4, bool hideEntry = true)
        : TouchPad(parent, setup(title, limit, hideEntry), QStringLiteral("TFModNumScr2")) {}

    static std::optional<QString> ask(QWidget* parent, const QString& title, int limit = 4,
                                      bool hideEntry = true) {
        TFModNumScr2 pad(parent, title, limit, hideEntry);
        pad.exec();
        return pad.answer();
    }

    static PadSetup setup(const QString& title, int limit = 4, bool hideEntry = true) {
        PadSetup s;
        s.kind = PadKind::UserId;
        s.title = title;
        s.limit = limit;
        s.hideEntry = hideEntry;
        return s;
    }
};

} // namespace vantorel
