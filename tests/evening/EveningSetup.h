#pragma once

#include <QString>

namespace vantorel {
class Clock;
class Database;
class PrintSink;
struct ProgramState;
} // namespace vantorel

namespace vantorel::test {

class ScriptedPrompter;

// The printers the set-up chooses; the print sink handed to it must list all three.
inline const QString ReceiptsPrinter = QStringLiteral("Receipts"); // bills and receipts (thermal roll)
inline const QString KitchenPrinter = QStringLiteral("Kitchen");   // order slips of main group Food
inline const QString BarPrinter = QStringLiteral("Bar");           // order slips of main group Drinks

// What the owner's set-up leaves, as the screens showed it.
//
// The business (everything entered through its own screen):
// - Company profile "Quayside Kitchen", 4 Harbour Quay, QK1 2AB Portside, United Kingdom, 01632 960123.
// - Main groups Food and Drinks. Items, list price / cost:
//     Food:   Steak 24.50 / 9.00 and Burger 14.00 / 4.50 in menu group Grill, Soup 6.50 / 1.50 in Starters;
//     Drinks: Lager 5.00 / 1.20 in Beer, Cola 3.00 / 0.60 in Soft, Wine 7.50 / 2.00 in Wine.
//   The speed codes are the ones the code screen generated, made final unchanged (below).
// - Set menu "Steak*": Steak plus 8.00, so 32.50; it shares Steak's code, group and cost.
// - Inventory item "Lager Keg", bought by the liter and used by the ml (1000 ml per liter), stock and
//   re-order level kept in ml. Lager is under inventory control with it: one Lager takes 500 ml (half a
//   liter) of Lager Keg. Opening delivery from "Harbour Brewery", invoice HB-1001: 30 liter for 72.00, that
//   is 2.40 per liter, so the stock is 30000 ml and one Lager costs 500 x 2.40 / 1000 = 1.20 (its cost
//   stays 1.20). Re-order level 5 liter (5000 ml).
// - Taxes: sales tax 7 % added to the invoice, service charge 10 % added to the invoice, government tax 0
//   (the box for whether taxes are added covers sales and government tax together).
// - Cards: the five card companies of a new business stay accepted with their usual charges; Visa ("Visa
//   Credit Card", code VISA) charges 2.5 % (visaChargePercent); no card number is asked in billing.
// - Printers: receipts printed after payment on the receipt printer ReceiptsPrinter as "Receipt Printer
//   (Thermal)"; kitchen printer KitchenPrinter and bar printer BarPrinter, both "Receipt Printer
//   (Thermal)", Food printed in the kitchen and Drinks at the bar.
// - Waiter "Lisa", ID 4567, with the rights Billing Access to Billing (TF02), Billing Cash Drawer (TF34)
//   and Report Sales Today (TR15).
// - Customer account "Harbour Club": no deposit, credit line 200.00, no discount.
struct EveningMenu {
    QString steakCode, burgerCode, soupCode, lagerCode, colaCode, wineCode;
    QString visaChargePercent; // as the card screen shows it, e.g. "2.5"
    bool complete = false;     // every screen did its part
};

// Drives the owner's back-office screens on a fresh database (the folder CreateDataFolder makes without
// the demo, i.e. what `vantorel-admin create` makes), as the owner checked in: the state is prepared as
// the program's start prepares it (dataFolder, the settings copies loaded) with currentUserName/Id set by
// the caller. Every question a screen asks is scripted here, so the prompter must start with nothing
// queued. The printer list the printer screen offers is the sink's while it is open.
//
// A failure marks the running test failed (QTest::qFail with the reason) and ends the set-up at once: the
// menu comes back empty and not complete, so the caller stops with QVERIFY(menu.complete).
EveningMenu SetUpBusinessThroughScreens(Database& db, ProgramState& state, ScriptedPrompter& prompter,
                                        Clock& clock, PrintSink& sink);

} // namespace vantorel::test
