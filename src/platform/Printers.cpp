/*
 * Keeps one process-wide printer-list source and a cached default printer name. The source is the
 * Qt printer list unless another is installed through UsePrinterSource, which also forgets the
 * cached default. Lookups match names case-insensitively and hand back the installed spelling.
 */
#include "platform/Printers.h"

#include <QPrinterInfo>

namespace vantorel {

namespace {

struct PrinterState {
    std::shared_ptr<const PrinterSource> source;
    QString currentDefault;
    bool defaultKnown = false;
};

// Created on first use; a source is present from then on, so callers use it without checks.
PrinterState& state() {
    static PrinterState s;
    if (!s.source)
        s.source = std::make_shared<CupsPrinterSource>();
    return s;
}

} // namespace

QStringList CupsPrinterSource::printerNames() const {
    return QPrinterInfo::availablePrinterNames();
}

QString CupsPrinterSource::systemDefaultPrinter() const {
    return QPrinterInfo::defaultPrinterName();
}

void UsePrinterSource(std::shared_ptr<const PrinterSource> source) {
    PrinterState& s = state();
    // A null source restores the Qt-based one rather than leaving the state empty.
    s.source = source ? std::move(source) : std::make_shared<CupsPrinterSource>();
    s.currentDefault.clear();
    s.defaultKnown = false;
}

QStringList PrinterNames() {
    return state().source->printerNames();
}

QString FindPrinter(const QString& name) {
    if (name.isEmpty())
        return {};
    for (const QString& installed : PrinterNames()) {
        // "hp_laser" finds an installed "HP_Laser" and returns it spelled as installed.
        if (installed.compare(name, Qt::CaseInsensitive) == 0)
            return installed;
    }
    return {};
}

QString DefaultPrinterName() {
    PrinterState& s = state();
    // A system without a default yet (the print system started after the program) is asked again.
    if (!s.defaultKnown || s.currentDefault.isEmpty()) {
        s.currentDefault = s.source->systemDefaultPrinter();
        s.defaultKnown = true;
    }
    return s.currentDefault;
}

bool SetWindowsDefaultPrinter(const QString& name) {
    const QString installed = FindPrinter(name);
    if (installed.isEmpty())
        return false;
    PrinterState& s = state();
    // Only the program's cached default changes; the system default is left as it is, and a later
    // UsePrinterSource call discards this choice.
    s.currentDefault = installed;
    s.defaultKnown = true;
    return true;
}

} // namespace vantorel
