#pragma once

#include "ui/TouchPad.h"

namespace vantorel {

// The cash-received pad: an amount with at most two decimals; a first "0" only on a bill of 0.00, which shows
// 0.00. Its cancel key reads "Back".
class TFFinalBillNum : public TouchPad {
public:
    TFFinalBillNum(QWidget* parent, const QString& title, int limit, bool zeroBill = false)
        : TouchPad(parent, setup(title, limit, zeroBill), QStringLiteral("TFFinalBillNum")) {}

    static std::optional<QString> ask(QWidget* parent, const QString& title, int limit,
                                      bool zeroBill = false) {
        TFFinalBillNum pad(parent, title, limit, zeroBill);
        pad.exec();
        return pad.answer();
    }

    static PadSetup setup(const QString& title, int limit, bool zeroBill = false) {
        PadSetup s;
        s.kind = PadKind::FinalBillAmount;
        s.title = title;
        s.limit = limit;
        s.zeroBill = zeroBill;
        return s;
    }
};

} // namespace vantorel
