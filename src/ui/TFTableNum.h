/*
 * A TouchPad preset as the table-number pad. setup() fills a PadSetup with kind TableNumber, the
 * title, the character limit and the prefill, leaving every other field at its default. ask() runs
 * the pad modally and returns its answer.
 */
#pragma once

#include "ui/TouchPad.h"

namespace vantorel {

// The table-number pad (also the guest count): never a leading "0", never more than 3 digits.
class TFTableNum : public TouchPad {
public:
    TFTableNum(QWidget* parent, int limit, const QString& title = QStringLiteral("Table Number ?"),
               const QString& prefill = QString())
        : TouchPad(parent, setup(limit, title, prefill), QStringLiteral("TFTableNum")) {}

    static std::optional<QString> ask(QWidget* parent, int limit,
                                      const QString& title = QStringLiteral("Table Number ?"),
                                      const QString& prefill = QString()) {
        TFTableNum pad(parent, limit, title, prefill);
        pad.exec();
        return pad.answer();
    }

    // It is static so that the constructor can build the setup before the TouchPad base exists.
    static PadSetup setup(int limit, const QString& title = QStringLiteral("Table Number ?"),
                          const QString& prefill = QString()) {
        PadSetup s;
        s.kind = PadKind::TableNumber;
        s.title = title;
        s.limit = limit;
        s.prefill = prefill;
        return s;
    }
};

} // namespace vantorel
