#pragma once

#include "ui/TouchPad.h"

namespace vantorel {

// The transfer-quantity pad: "All" and any larger entry give the maximum (with the "Max" label and a beep);
// "OK" needs a quantity above 0.
class TFMergeNum : public TouchPad {
public:
    TFMergeNum(QWidget* parent, int maximum, int limit = 3)
        : TouchPad(parent, setup(maximum, limit), QStringLiteral("TFMergeNum")) {}

    static std::optional<QString> ask(QWidget* parent, int maximum, int limit = 3) {
        TFMergeNum pad(parent, maximum, limit);
        pad.exec();
        return pad.answer();
    }

    static PadSetup setup(int maximum, int limit = 3) {
        PadSetup s;
        s.kind = PadKind::MergeQuantity;
        s.maximum = maximum;
        s.limit = limit;
        return s;
    }
};

} // namespace vantorel
