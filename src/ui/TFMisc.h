#pragma once

#include "ui/TouchPad.h"

namespace vantorel {

// The price, cost and quantity pad of miscellaneous items: an amount with at most two decimals, "0" first
// allowed.
class TFMisc : public TouchPad {
public:
    TFMisc(QWidget* parent, const QString& title, int limit, const QString& prefill = QString())
        : TouchPad(parent, setup(title, limit, prefill), QStringLiteral("TFMisc")) {}

    static std::optional<QString> ask(QWidget* parent, const QString& title, int limit,
                                      const QString& prefill = QString()) {
        TFMisc pad(parent, title, limit, prefill);
        pad.exec();
        return pad.answer();
    }

    static PadSetup setup(const QString& title, int limit, const QString& prefill = QString()) {
        PadSetup s;
        s.kind = PadKind::MiscAmount;
        s.title = title;
        s.limit = limit;
        s.prefill = prefill;
        return s;
    }
};

} // namespace vantorel
