#pragma once

#include "ui/TouchPad.h"

namespace vantorel {

// The discount pad: a leading "0" gives way to the next digit; "FOC" sets 100; "OK" needs a number.
class TFEditAccountNum1 : public TouchPad {
public:
    TFEditAccountNum1(QWidget* parent, const QString& title, int limit)
        : TouchPad(parent, setup(title, limit), QStringLiteral("TFEditAccountNum1")) {}

    static std::optional<QString> ask(QWidget* parent, const QString& title, int limit) {
        TFEditAccountNum1 pad(parent, title, limit);
        pad.exec();
        return pad.answer();
    }

    static PadSetup setup(const QString& title, int limit) {
        PadSetup s;
        s.kind = PadKind::Discount;
        s.title = title;
        s.limit = limit;
        return s;
    }
};

} // namespace vantorel
