#!/usr/bin/env python3
"""Writes the default PRINT tree (resources/PRINT) that every new data folder receives.

Receipts come in one template per paper, header choice, stage, payment and feature set; they are generated
from the pieces below so that all of them stay alike. Run from anywhere; existing files are overwritten.
The format is described in docs/report-templates.md.
"""
import itertools
import os
import shutil

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "PRINT")

# folder: (page line, width, is roll)
PAPERS = {
    "A5": ("page A5", 64, False),
    "A6": ("page A6", 44, False),
    "RP": ("page 80mm", 40, True),   # impact roll printer
    "RPT": ("page 80mm", 42, True),  # thermal roll printer
    "MIN": ("page 58mm", 32, True),  # mini printer
}

FEATURES = ["ID", "BD", "SC", "TA"]


def feature_name(flags):
    return "".join(("+" if on else "-") + name for name, on in zip(FEATURES, flags)) + ".FRF"


def business_header(roll):
    big = "bold big " if roll else "bold "
    return [
        f"{big}center {{Name}}",
        "if Address: center {Address}",
        "if PostCode or Country: center {PostCode} {Country}",
        "if Tel: center Tel. {Tel}",
        "blank",
    ]


def letterhead_space():
    # Sheets without the printed header leave room for the business's own letterhead.
    return ["blank"] * 6


def item_lines(width, item_discount):
    if width >= 56:
        lines = ["text {Quantity:qty:>4}  {Item:<30} {SalesPrice:money:>10}{>}{SumItem:money}"]
    else:
        lines = [
            "text {Quantity:qty:>3} {Item}{>}{SumItem:money}",
            "if Quantity != 1: text     {Quantity:qty} x {SalesPrice:money}",
        ]
    if item_discount:
        indent = " " * (6 if width >= 56 else 4)  # under the item's name
        lines += [
            f"if ItemDiscPerc > 0 and ItemDiscPerc < 100: text {indent}less {{ItemDiscPerc:number}}% discount{{>}}-{{LineDiscount:money}}",
            f"if ItemDiscPerc >= 100: text {indent}free of charge{{>}}-{{LineDiscount:money}}",
        ]
    return lines


def bill_head(title, width):
    lines = [
        f"bold center {title}",
        "text Bill no. {BillABillA}{>}Table {Table}",
        "text Waiter {Waiter}{>}{#now:date} {#now:time}",
        "if CustomerName: text Guest {CustomerName}",
        "rule",
    ]
    if width >= 56:
        # Column titles over the columns of the detail line.
        lines.append(f"text {'Qty':>4}  {'Item':<30} {'Price':>10}{{>}}Amount")
        lines.append("rule")
    return lines


def totals(flags, roll):
    item_discount, bill_discount, service, tax = flags
    lines = []
    if any(flags):
        lines += ["rule", "text Subtotal{>}{sum(SumItem):money}"]
    if item_discount:
        lines.append("if sum(LineDiscount) != 0: text Item discounts{>}-{sum(LineDiscount):money}")
    if bill_discount:
        lines.append("if BillDisc != 0: text Bill discount {BillDiscPerc:number}%{>}-{BillDisc:money}")
    if service:
        lines.append("if ServCharge != 0 and ServChargeOnBill: text Service charge {ServChargePerc:number}%{>}{ServCharge:money}")
    if tax:
        lines.append("if SalesTax != 0 and TaxOnBill: text Sales tax {SalesTaxPerc:number}%{>}{SalesTax:money}")
        lines.append("if GovTax != 0 and TaxOnBill: text Government tax {GovTaxPerc:number}%{>}{GovTax:money}")
    lines.append("rule =")
    lines.append(("bold big " if roll else "bold ") + "text TOTAL{>}{NetPayment:money}")
    return lines


def payment(pay):
    if pay == "CASH":
        return [
            "text Cash{>}{PayAmount:money}",
            "text Change{>}{Change:money}",
        ]
    return [
        "text Paid by card {CreditCard}{>}{NetPayment:money}",
        "if CreditNoDummy and CreditNoDummy != 'XP': text Card {CreditNoDummy}",
    ]


def closing(final):
    lines = ["if AdjNo: center {AdjNo}", "blank"]
    if final:
        lines.insert(0, "if BillSettledBy: text Settled by {BillSettledBy}")
    lines += ["if BillRemark1: center {BillRemark1}", "if BillRemark2: center {BillRemark2}"]
    return lines


def blanked(lines):
    """The same lines as blank lines under the same conditions, so that a reinserted first printout lines up."""
    out = []
    for line in lines:
        if line.startswith("if "):
            cond, _ = line.split(":", 1)
            out.append(f"{cond}: blank")
        else:
            out.append("blank")
    return out


def receipt(paper, header, stage, pay, flags):
    page, width, roll = PAPERS[paper]
    first = stage in ("FIRST", "PLAIN")
    title = "BILL" if first else "RECEIPT"
    head = business_header(roll) if (roll or header) else letterhead_space()
    report_header = head + bill_head(title, width)
    detail = item_lines(width, flags[0])
    summary = totals(flags, roll)
    if stage == "FINAL":
        # Printed onto the first printout: only the payment, below where the first bill ended.
        report_header = blanked(report_header)
        detail = blanked(detail)
        summary = blanked(summary) + ["rule"] + payment(pay) + closing(True)
    elif first:
        summary = summary + closing(False)
    else:
        summary = summary + payment(pay) + ["blank"] + closing(True)

    kind = {"FIRST": "first bill", "PLAIN": "first bill", "FINAL": "final bill on the first printout",
            "DIRECT": "complete final bill", "THANKS": "final bill"}[stage]
    features = ", ".join(f"{'with' if on else 'without'} {name}" for name, on in zip(
        ["item discount", "bill discount", "service charge", "tax"], flags))
    text = [f"# Receipt: {kind}" + (f", paid by {pay.lower()}" if pay else "") + f"; {features}.",
            "# Dataset: the bill's lines, each with the bill header (BillA) and the settings (Utility).",
            "title Receipt", page, f"width {width}", "", "[ReportHeader]"]
    text += [("  " + l) for l in report_header]
    text += ["", "[Detail]"] + [("  " + l) for l in detail]
    text += ["", "[Summary]"] + [("  " + l) for l in summary]
    return "\n".join(text) + "\n"


def vip_daily(paper, header=True):
    page, width, roll = PAPERS[paper]
    kind = "" if header else " on the business's own letterhead"
    lines = [f"# Customer-account statement{kind}: the account's lines booked today.",
             "# Dataset: the bill's lines with BillA, Utility and the account (StackedBill).",
             "title Account statement", page, f"width {width}", "", "[ReportHeader]"]
    lines += ["  " + l for l in (business_header(roll) if header else letterhead_space())]
    lines += ["  bold center ACCOUNT STATEMENT",
              "  text Account {Customer}{>}{#now:date} {#now:time}",
              "  text Bill no. {BillABillA}{>}Table {Table}",
              "  rule", "", "[Detail]",
              "  text {OrderDate:time} {Quantity:qty:>3} {Item}{>}{ItemsPayment:money}", "",
              "[Summary]", "  rule",
              "  bold text Total today{>}{sum(ItemsPayment):money}",
              "  text Credit used{>}{TotalCredit:money}",
              "  text Credit available{>}{AvailableCredit:money}",
              "  if AdjNo: center {AdjNo}", "  blank",
              "  if BillRemark1: center {BillRemark1}", "  if BillRemark2: center {BillRemark2}"]
    return "\n".join(lines) + "\n"


def barslip(paper):
    page, width, roll = PAPERS[paper]
    big = "bold big " if roll else "bold "
    lines = ["# Order slip on the receipt printer: every queued order line, by table.",
             "# Dataset: BarSlip (Waiter, TableNum, Item, Number).",
             "title Order slip", page, f"width {width}", "",
             "[GroupHeader TableNum]",
             f"  {big}center ORDER",
             f"  {big}text Table {{TableNum}}",
             "  text Waiter {Waiter}{>}{#now:date} {#now:time}",
             "  rule", "",
             "[Detail]",
             f"  {big}text {{Number:qty:>3}} {{Item}}", "",
             "[GroupFooter TableNum]",
             "  rule",
             "  blank"]
    return "\n".join(lines) + "\n"


def barslip_lp(paper):
    page, width, roll = PAPERS[paper]
    big = "bold big " if roll else "bold "
    lines = ["# Order slip for a kitchen or bar printer (and its total on the receipt printer).",
             "# Dataset: Int1 quantity, Str2 item, Str3 remark, Str4 waiter, Str5 table.",
             "title Order slip", page, f"width {width}", "",
             "[ReportHeader]",
             f"  {big}center ORDER",
             f"  {big}text Table {{Str5}}",
             "  text Waiter {Str4}{>}{#now:date} {#now:time}",
             "  rule", "",
             "[Detail]",
             f"  {big}text {{Int1:int:>3}} {{Str2}}",
             "  if Str3: text      {Str3}", "",
             "[Summary]",
             "  rule",
             "  text {sum(Int1):int} item(s)",
             "  blank"]
    return "\n".join(lines) + "\n"


def price_list():
    # Item 27, then price, taxes, charge and total right-aligned: 64 characters.
    head = f"{'Item':<27}{'Price':>9}{'Tax':>9}{'Charge':>9}{'Total':>10}"
    lines = ["# Price list: every item's price with the taxes and service charge added to the invoice.",
             "# Dataset: Report (RItem item, Val1 price, Val2 taxes, Val3 service charge, Val4 total)",
             "# joined with the Taxes row.",
             "title Price list", "page A5", "width 64", "",
             "[ReportHeader]",
             "  bold center PRICE LIST",
             "  center {#now:date} {#now:time}",
             "  if TTaxOnBill: center Taxes added: {TSalesTax:number}% + {TGovTax:number}%",
             "  if TSCOnBill: center Service charge added: {TServCharge:number}%",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {RItem:<27}{Val1:money:>9}{Val2:money:>9}{Val3:money:>9}{Val4:money:>10}", "",
             "[Summary]",
             "  rule",
             "  text {count()} item(s)", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


# ---- Sales reports --------------------------------------------------------------------------------------------

def sales_report():
    # One line per bill: 96 characters on A5 landscape.
    head = (f"{'Invoice':<10}{'Settled':<17}{'Table':<7}{'Paid':<6}{'Card':<12}{'By':<12}"
            f"{'Items':>12}{'Net':>12}{'VIP':>5}")
    lines = ["# Sales performance: one line per bill of the period.",
             "# Dataset: every column of BillA joined with the Report header row (RItem title, FromDate, ToDate,",
             "# Val1 net, Val2 void among them, Val3 items, Val4 taxes on the bill, Val5 charge on the bill,",
             "# Val6 card sales).",
             "title Sales Performance", "page A5 landscape", "width 96", "",
             "[ReportHeader]",
             "  bold big center {RItem}",
             "  center {FromDate:datetime} - {ToDate:datetime}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {BillABillA:<10}{BillDate:datetime:<17}{Table:<7}{PayMode:<6}{CreditCard:upper:<12}"
             "{BillSettledBy:<12}{ItemsPaymentB:money:>12}{NetPayment:money:>12}"
             "{VIP:yesno:>5}", "",
             "[Summary]",
             "  rule =",
             "  text {count()} invoice(s){>}Items {sum(ItemsPaymentB):money}   Net {sum(NetPayment):money}",
             "  blank",
             "  text Net sales{>}{Val1:money}",
             "  text Items total{>}{Val3:money}",
             "  text Tax on bills{>}{Val4:money}",
             "  text Service charge on bills{>}{Val5:money}",
             "  text Card sales{>}{Val6:money}",
             "  text Void bills{>}{Val2:money}", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def daily_summary():
    head = (f"{'Day':<13}{'Guests':>7}{'Items':>11}{'Item disc':>10}{'Bill disc':>10}{'Charge':>10}"
            f"{'Tax':>9}{'Net':>12}{'Card':>11}{'Void':>10}")
    lines = ["# Daily summary of sales: one line per business day (06:00 to 06:00).",
             "# Dataset: the Report header row (RItem, FromDate, ToDate, Val1..Val6) crossed with one ReportB row per",
             "# day: Str1 day, Cur1 item discounts, Cur2 bill discounts, Cur3 items, Cur4 service charge,",
             "# Cur5 taxes, Cur6 net, Cur7 card net, Cur8 other net, Cur9 void net, Int1 guests.",
             "title Daily Summary", "page A5 landscape", "width 103", "",
             "[ReportHeader]",
             "  bold big center {RItem} - Daily Summary",
             "  center {FromDate:datetime} - {ToDate:datetime}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {Str1:<13}{Int1:int:>7}{Cur3:money:>11}{Cur1:money:>10}{Cur2:money:>10}{Cur4:money:>10}"
             "{Cur5:money:>9}{Cur6:money:>12}{Cur7:money:>11}{Cur9:money:>10}", "",
             "[Summary]",
             "  rule =",
             f"  bold text {'Total':<13}" "{sum(Int1):int:>7}{sum(Cur3):money:>11}{sum(Cur1):money:>10}"
             "{sum(Cur2):money:>10}{sum(Cur4):money:>10}{sum(Cur5):money:>9}{sum(Cur6):money:>12}"
             "{sum(Cur7):money:>11}{sum(Cur9):money:>10}",
             "  text Cash and other payments{>}{sum(Cur8):money}", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def tax_report():
    head = f"{'Day':<12}{'Items':>13}{'Bill disc':>12}{'Sales tax':>12}{'Gov. tax':>12}{'Service':>12}{'Net':>13}"
    lines = ["# Tax and service charge: one line per day with payments.",
             "# Dataset: Report day rows (FromDate the day's 06:00, Val1 items, Val2 bill discounts, Val3 sales tax,",
             "# Val4 government tax, Val5 service charge, Val6 net) crossed with the ReportB header (Str1 period,",
             "# Str2 month, Str3 year, Str4 licence number, Str6 telephone), the Taxes row and the Utility row.",
             "title Tax and Service Charge", "page A5 landscape", "width 86", "",
             "[ReportHeader]",
             "  bold big center TAX & SERVICE CHARGE",
             "  center {Name}",
             "  if Str4: center Licence no. {Str4}",
             "  if Str6: center Tel. {Str6}",
             "  center {Str1}",
             "  center Sales tax {TSalesTax:number}%   Government tax {TGovTax:number}%   "
             "Service charge {TServCharge:number}%",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {FromDate:date:<12}{Val1:money:>13}{Val2:money:>12}{Val3:money:>12}{Val4:money:>12}"
             "{Val5:money:>12}{Val6:money:>13}", "",
             "[Summary]",
             "  rule =",
             f"  bold text {'Total':<12}" "{sum(Val1):money:>13}{sum(Val2):money:>12}{sum(Val3):money:>12}"
             "{sum(Val4):money:>12}{sum(Val5):money:>12}{sum(Val6):money:>13}",
             "  text {count()} day(s) with sales", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def malaysian_tax_form():
    head = (f"{'Hari':<8}{'Jualan':>12}{'Diskaun':>10}{'C. jualan':>11}{'C. kerajaan':>12}"
            f"{'Caj perkh.':>12}{'Jumlah':>12}")
    lines = ["# The Malaysian tax declaration: one line for every day of at least a month, numbered \"01 hb\" ...",
             "# Dataset: as TR06.FRF, with RItem the day's number, Str5 the name of the person who signs.",
             "title Borang Cukai", "page A5 landscape", "width 86", "",
             "[ReportHeader]",
             "  bold big center PENYATA CUKAI JUALAN DAN CUKAI PERKHIDMATAN",
             "  center {Name}",
             "  center No. lesen: {Str4}   No. telefon: {Str6}",
             "  center Bulan: {Str2} {Str3}   Tempoh: {Str1}",
             "  center Kadar: cukai jualan {TSalesTax:number}%   cukai kerajaan {TGovTax:number}%   "
             "caj perkhidmatan {TServCharge:number}%",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {RItem:<8}{Val1:money:>12}{Val2:money:>10}{Val3:money:>11}{Val4:money:>12}{Val5:money:>12}"
             "{Val6:money:>12}", "",
             "[Summary]",
             "  rule =",
             f"  bold text {'Jumlah':<8}" "{sum(Val1):money:>12}{sum(Val2):money:>10}{sum(Val3):money:>11}"
             "{sum(Val4):money:>12}{sum(Val5):money:>12}{sum(Val6):money:>12}",
             "  blank",
             "  text Saya mengaku bahawa maklumat yang diberikan di atas adalah benar.",
             "  blank",
             "  text Nama: {Str5}",
             "  text Tandatangan: ____________________      Tarikh: ____________", "",
             "[PageFooter]",
             "  right Muka surat {#page}"]
    return "\n".join(lines) + "\n"


def item_sales():
    head = (f"{'Item / group':<26}{'Qty':>7}{'Gross':>11}{'Discount':>10}{'Void':>9}{'Open':>9}"
            f"{'Net':>11}{'Cost':>10}{'Margin':>11}")
    lines = ["# Sales by menu item: one line per item, menu group or main group.",
             "# Dataset: the Report header row (RItem heading, FromDate, ToDate, Val1 net of settled bills, Val2 void,",
             "# Val3 items of non-void bills, Val4 cash, Val5 card, Val6 bill discounts) crossed with the ReportB rows:",
             "# Str1 name, Cur1 gross, Cur2 open account gross, Cur3 void, Cur4 open, Cur5 item discount, Cur6 open",
             "# account after the customer's discount, Cur7 quantity, Cur8 open account quantity, Cur9 free quantity,",
             "# Cur10 void quantity, Cur11 open quantity, Cur12 cost, Cur13 net, Cur14 gross margin.",
             "title Sales by Menu Item", "page A5 landscape", "width 104", "",
             "[ReportHeader]",
             "  bold big center Sales by Menu Item - {RItem}",
             "  center {FromDate:datetime} - {ToDate:datetime}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {Str1:<26}{Cur7:number:>7}{Cur1:money:>11}{Cur5:money:>10}{Cur3:money:>9}{Cur4:money:>9}"
             "{Cur13:money:>11}{Cur12:money:>10}{Cur14:money:>11}",
             "  if Cur9 > 0: text   of which free: {Cur9:number}", "",
             "[Summary]",
             "  rule =",
             f"  bold text {'Total':<26}" "{sum(Cur7):number:>7}{sum(Cur1):money:>11}{sum(Cur5):money:>10}"
             "{sum(Cur3):money:>9}{sum(Cur4):money:>9}{sum(Cur13):money:>11}{sum(Cur12):money:>10}"
             "{sum(Cur14):money:>11}",
             "  if sum(Cur2) > 0: text Open customer accounts{>}{sum(Cur2):money} (after their discounts {sum(Cur6):money})",
             "  blank",
             "  text Bills settled in the period{>}{Val1:money}",
             "  text   of which void{>}{Val2:money}",
             "  text Items on valid bills{>}{Val3:money}",
             "  text Cash{>}{Val4:money}",
             "  text Card{>}{Val5:money}",
             "  if Val6 > 0: text Bill discounts{>}{Val6:money}", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def invoice_list():
    head = (f"{'Invoice':<10}{'Opened':<16}{'Settled':<16}{'Items':>11}{'Net':>11}  {'Paid':<6}"
            f"{'Card no.':<20}{'VIP':>4}")
    lines = ["# Invoice list: one line per bill of the chosen kind.",
             "# Dataset: the Report row (RItem heading, FromDate, ToDate, Val1 net of the settled bills, Val2 void,",
             "# Val3 items of non-void bills, Val4 taxes, Val5 service charge) joined in front of every column of BillA.",
             "title Invoices", "page A5 landscape", "width 96", "",
             "[ReportHeader]",
             "  bold big center Invoices",
             "  center {RItem}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {BillABillA:<10}{InDate:datetime=dd/MM/yy hh:mm:<16}"
             "{BillDate:datetime=dd/MM/yy hh:mm:<16}{ItemsPaymentB:money:>11}{NetPayment:money:>11}  "
             "{PayMode:<6}{CreditNoDummy:<20}{VIP:yesno:>4}", "",
             "[Summary]",
             "  rule =",
             "  text Invoices: {count()}{>}Total value: {sum(NetPayment):money}",
             "  blank",
             "  text Bills settled in the period{>}{Val1:money}",
             "  text   of which void{>}{Val2:money}",
             "  text Items on valid bills{>}{Val3:money}",
             "  text Tax on bills{>}{Val4:money}",
             "  text Service charge on bills{>}{Val5:money}", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def user_sales():
    head = f"{'User':<16}{'Sales this month':>18}{'Sales last month':>18}{'Incentive this m.':>18}{'Incentive last m.':>18}"
    lines = ["# Item sales by user: every user's sales and incentives of this and last month.",
             "# Dataset: one row per user: UserName, SalesToday, SalesThisMonth, SalesLastMonth, IncentiveToday,",
             "# IncentiveThisMonth, IncentiveLastMonth, PendingIncentive, PendingSales.",
             "title Item Sales By User", "page A5 landscape", "width 88", "",
             "[ReportHeader]",
             "  bold big center Sales and Incentives by User",
             "  center {#now:datetime}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {UserName:<16}{SalesThisMonth:money:>18}{SalesLastMonth:money:>18}{IncentiveThisMonth:money:>18}"
             "{IncentiveLastMonth:money:>18}", "",
             "[Summary]",
             "  rule =",
             f"  bold text {'Total':<16}" "{sum(SalesThisMonth):money:>18}{sum(SalesLastMonth):money:>18}"
             "{sum(IncentiveThisMonth):money:>18}{sum(IncentiveLastMonth):money:>18}", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def incentives():
    head = (f"{'User':<14}{'Today':>10}{'Open':>9}{'This month':>12}{'Last month':>12}"
            f"{'Sales today':>13}{'Open':>10}{'This month':>12}{'Last month':>12}")
    lines = ["# Incentives: every user's incentives and sales today (with what is on open bills), this and last month.",
             "# Dataset: as Item Sales By User (TR14.FRF).",
             "title Incentives", "page A5 landscape", "width 104", "",
             "[ReportHeader]",
             "  bold big center Incentives",
             "  center {#now:datetime}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {UserName:<14}{IncentiveToday:money:>10}{PendingIncentive:money:>9}{IncentiveThisMonth:money:>12}"
             "{IncentiveLastMonth:money:>12}{SalesToday:money:>13}{PendingSales:money:>10}{SalesThisMonth:money:>12}"
             "{SalesLastMonth:money:>12}", "",
             "[Summary]",
             "  rule =",
             f"  bold text {'Total':<14}" "{sum(IncentiveToday):money:>10}{sum(PendingIncentive):money:>9}"
             "{sum(IncentiveThisMonth):money:>12}{sum(IncentiveLastMonth):money:>12}{sum(SalesToday):money:>13}"
             "{sum(PendingSales):money:>10}{sum(SalesThisMonth):money:>12}{sum(SalesLastMonth):money:>12}", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def write_sales_reports():
    write("REPORTS/TR01.FRF", sales_report())
    write("REPORTS/TR01b.FRF", daily_summary())
    write("REPORTS/TR06.FRF", tax_report())
    write("REPORTS/TaxFormMal.frf", malaysian_tax_form())
    write("REPORTS/TR02C.FRF", item_sales())
    write("REPORTS/TRB01.frf", invoice_list())
    write("REPORTS/TR14.FRF", user_sales())
    write("REPORTS/Incentive.frf", incentives())


# ---- Customer-account reports ----------------------------------------------------------------------------------

def account_detail():
    head = f"{'Item':<40}{'Quantity':>12}{'Value':>14}"
    lines = ["# Customer accounts, detailed: the items on each account's open bill, largest quantity first.",
             "# Dataset: Report rows (RItem item, String2 account, Val1 quantity, Val2 value), each crossed with its",
             "# StackedBill row (Customer, DepositAmount, DiscPerc, MaxCredit, TotalCredit, Consumption, AvailableCredit,",
             "# Blocked, LastPayDate, LastDepositDate).",
             "title VIP Accounts", "page A5", "width 66", "",
             "[ReportHeader]",
             "  bold big center VIP Accounts",
             "  center Open bills, printed {#now:datetime}",
             "  blank", "",
             "[GroupHeader Customer]",
             "  bold text {Customer}{>}{Blocked:yesno} blocked",
             "  text Deposit {DepositAmount:money}   Credit line {MaxCredit:money}   Discount {DiscPerc:number}%",
             "  text Consumption {Consumption:money}{>}Available credit {AvailableCredit:money}",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {RItem:<40}{Val1:number:>12}{Val2:money:>14}", "",
             "[GroupFooter Customer]",
             "  rule",
             f"  bold text {'Total':<40}" "{sum(Val1):number:>12}{sum(Val2):money:>14}",
             "  blank", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def account_bills():
    head = f"{'Invoice':<10}{'Opened':<16}{'Settled':<16}{'Paid':<6}{'Items':>11}{'Disc.':>9}{'Net':>12}"
    lines = ["# Customer accounts: the bills of one account, settled in the period or still open.",
             "# Dataset: every column of BillA and of the account's StackedBill row, in the order the bills were opened.",
             "title VIP Account Bills", "page A5 landscape", "width 80", "",
             "[ReportHeader]",
             "  bold big center Bills of {Customer}",
             "  text Deposit {DepositAmount:money}   Credit line {MaxCredit:money}   Discount {DiscPerc:number}%",
             "  text Consumption {Consumption:money}{>}Available credit {AvailableCredit:money}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {BillABillA:<10}{InDate:datetime=dd/MM/yy hh:mm:<16}{BillDate:datetime=dd/MM/yy hh:mm:<16}"
             "{PayMode:<6}{ItemsPaymentB:money:>11}{BillDisc:money:>9}{NetPayment:money:>12}",
             "  if Void: text   void", "",
             "[Summary]",
             "  rule =",
             "  text Bills: {count()}{>}Total: {sum(NetPayment):money}", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def write_account_reports():
    write("REPORTS/TR05A.frf", account_detail())
    write("REPORTS/TR05B.FRF", account_bills())


# ---- Event viewer ----------------------------------------------------------------------------------------------

def event_list():
    head = f"{'Date':<7}{'Time':<7}{'Event':<51}{'User':<14}{'Account':<12}"
    lines = ["# Recorded events in the order chosen when printing.",
             "# Dataset: ReportB columns Str1 day \"dd/MM\", Str2 time, Str3 event, Str4 user name, Str5 account.",
             "title Recorded Events", "page A5 landscape", "width 92", "",
             "[ReportHeader]",
             "  bold big center Recorded Events",
             "  center printed {#now:datetime}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {Str1:<6} {Str2:<6} {Str3:<50} {Str4:<13} {Str5:<12}", "",
             "[Summary]",
             "  rule",
             "  text {count()} event(s)", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def time_sheet():
    head = f"{'In':<13}{'Out':<16}{'hh:mm:ss':<12}{'User':<20}"
    lines = ["# Time sheet: every check-in with its check-out and the length of the shift.",
             "# Dataset: ReportB columns Str1 day in \"dd/MM\", Str2 time in, Str3 day out or \"Pending\", Str4 time out",
             "# or \"Pending\", Str5 running time, Str6 user name.",
             "title Time In / Time Out", "page A5", "width 64", "",
             "[ReportHeader]",
             "  bold big center Time In / Time Out",
             "  center printed {#now:datetime}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {Str1:<6} {Str2:<6}{Str3:<9} {Str4:<6}{Str5:<12}{Str6:<20}", "",
             "[Summary]",
             "  rule",
             "  text {count()} check-in(s)", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def events_help():
    lines = ["# Explanation page of the event viewer; bound to no data.",
             "title Events - help", "page A5", "width 64", "",
             "[ReportHeader]",
             "  bold big center Events",
             "  blank",
             "  text Every significant action is recorded with its date, time, user and account.",
             "  blank",
             "  bold text Deleting events",
             "  text Clear opens the choice: events older than a date, older than the selected event, or all "
             "of them. A double click deletes the event under the cursor (until the list has been sorted).",
             "  blank",
             "  bold text Sorting and printing",
             "  text Click a column heading to sort by it; click it again to turn the order. Print asks for the "
             "order of the printed list.",
             "  blank",
             "  bold text Time In/Out",
             "  text Lists every check-in and check-out with the length of the shift. Clear removes the finished "
             "shifts; users still checked in stay on the list.",
             "  blank",
             "  bold text Prefixes",
             "  text AFP = After First Printout: a bill changed after its first receipt was printed.",
             "  blank",
             "  text Events older than 31 days are deleted by the maintenance on the first working day of a new "
             "month."]
    return "\n".join(lines) + "\n"


def missing_bills():
    lines = ["# Bill numbers of this year missing between the stored ones, found by the system maintenance.",
             "# Dataset: columns String2 the missing bill number.",
             "title Missing Bills", "page A5", "width 60", "",
             "[ReportHeader]",
             "  bold big center Missing Bills",
             "  center printed {#now:datetime}",
             "  blank",
             "  text Bill numbers are always sequential, even when bills are deleted.",
             "  text A missing number means the database has been tampered with.",
             "  blank", "",
             "[PageHeader]",
             "  bold text Bill number",
             "  rule", "",
             "[Detail]",
             "  text {String2}", "",
             "[Summary]",
             "  rule",
             "  text {count()} number(s) missing", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def write_event_reports():
    write("REPORTS/MissingBills.frf", missing_bills())
    write("REPORTS/TF12b.FRF", event_list())
    write("REPORTS/TF12a.FRF", time_sheet())
    write("REPORTS/Events.FRF", events_help())


# ---- Bill comments --------------------------------------------------------------------------------------------

def bill_comments():
    head = f"{'Invoice':<10}{'Settled':<16}{'Waiter':<12}{'Net':>10}  {'Comment':<40}"
    lines = ["# Bill comments: the settled bills of the period that carry a comment, in the order chosen.",
             "# Dataset: every column of BillA.",
             "title Comment on Invoice", "page A5 landscape", "width 90", "",
             "[ReportHeader]",
             "  bold big center Comments on Invoices",
             "  center printed {#now:datetime}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {BillABillA:<10}{BillDate:datetime=dd/MM/yy hh:mm:<16}{Waiter:<12}{NetPayment:money:>10}  {BillRemark}", "",
             "[Summary]",
             "  rule",
             "  text {count()} bill(s) with a comment", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def write_comment_reports():
    write("REPORTS/TF04.frf", bill_comments())


# ---- Menu reports ---------------------------------------------------------------------------------------------

def item_list():
    # Speed code 6, item 28, main group 13, menu group 16, price 10: 76 of 96 characters.
    head = f"{'Code':<7}{'Menu Item':<29}{'Main Group':<14}{'Menu Group':<17}{'Price':>10}"
    lines = ["# Menu item list: every item (set-menu rows left out) in the order chosen on the screen.",
             "# Dataset: ReportB columns Str1 speed code, Str2 menu group, Str3 item, Str4 price, Str5 main group.",
             "title Menu items", "page A5 landscape", "width 96", "",
             "[ReportHeader]",
             "  bold center MENU ITEMS",
             "  center {#now:date} {#now:time}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {Str1:<6} {Str3:<28} {Str5:<13} {Str2:<16} {Str4:>10}", "",
             "[Summary]",
             "  rule",
             "  text {count()} item(s)", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def menu_costs():
    lines = ["# Cost report of the menu: every item (set-menu rows left out), lowest margin first.",
             "# Dataset: ReportB columns Str1 speed code, Str2 item, Str3 list price, Str4 cost, Str5 margin in percent.",
             "title Menu costs", "page A5 landscape", "width 96", "",
             "[ReportHeader]",
             "  bold center MENU ITEMS - COST AND MARGIN",
             "  center {#now:date} {#now:time}",
             "  blank", "",
             "[PageHeader]",
             "  bold text Code   Menu Item                       Price        Cost   Margin %",
             "  rule", "",
             "[Detail]",
             "  text {Str1:<6} {Str2:<28} {Str3:>10} {Str4:>11} {Str5:>9}", "",
             "[Summary]",
             "  rule",
             "  text {count()} item(s)", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def lan_setup():
    lines = ["# Help of the network-connection screen: how another computer's database is reached and copied.",
             "# Dataset: one empty row.",
             "title Network Connection", "page A5", "width 64", "",
             "[ReportHeader]",
             "  bold big center NETWORK CONNECTION",
             "  blank",
             "  text Vantorel keeps its database in the data folder of this computer",
             "  text (Vantorel.vtd). To use the database of another computer:",
             "  blank",
             "  text 1. Share that computer's data folder on the network and mount it",
             "  text    on this computer (for example under /mnt/vantorel).",
             "  text 2. Choose \"Active Database on LAN\", type the mounted folder",
             "  text    and press OK. \"Not connected!\" means no database was",
             "  text    found in that folder.",
             "  text 3. \"Copy database to my computer\" copies it here; Vantorel",
             "  text    puts the copy in place when it starts again. \"Backup\"",
             "  text    keeps this computer's database in Backup/ first.",
             "  blank",
             "  text Billing is not possible on a database reached over the network.",
             "  text Several tills that must share one database work on a database",
             "  text server (PostgreSQL); the copy tool vantorel-admin moves a",
             "  text database onto it.", ""]
    return "\n".join(lines) + "\n"


def account_refund():
    lines = ['# Refund of a customer account: the receipt the customer signs for the deposit paid back.',
             "# Dataset: the account's StackedBill row joined with the Utility row (the restaurant's details).",
             'title Refund of Customer Account',
             'page A5',
             'width 60',
             '',
             '[ReportHeader]',
             '  bold big center {Name}',
             '  center {Address}',
             '  blank',
             '  bold center Refund of Customer Account',
             '  center printed {#now:datetime}',
             '  blank',
             '',
             '[Detail]',
             '  text Customer:          {Customer}',
             '  text Account opened by: {BillOpenedBy}',
             '  blank',
             '  text Deposits paid:     {DepositAmount:money:>14}',
             '  text Credit line:       {MaxCredit:money:>14}',
             '  text Consumption:       {Consumption:money:>14}',
             '  text Available credit:  {AvailableCredit:money:>14}',
             '  text Paid in, in all:   {AccumPay:money:>14}',
             '  text Last deposit:      {LastDepositDate:datetime=dd/MM/yyyy}',
             '  blank',
             "  text The deposit left after this account's consumption is paid",
             '  text back to the customer and the account is closed.',
             '  blank',
             '  blank',
             '  text Received: ______________________    Date: ___________',
             '  blank',
             '  text For the restaurant: ______________________',
             '',
             '[PageFooter]',
             '  right Page {#page}']
    return "\n".join(lines) + "\n"


def write_menu_reports():
    write("REPORTS/TF27A.frf", item_list())
    write("REPORTS/TF15.frf", menu_costs())
    write("REPORTS/LanSetup.FRF", lan_setup())
    write("REPORTS/TF11.FRF", account_refund())


# ---- Daily closing and inventory reports ---------------------------------------------------------------------

def daily_report(page, width):
    big = "bold big "
    money = 12 if width >= 40 else 10
    lines = ["# Daily report, printed at the daily closing without preview.",
             "# Dataset: the Report row (RItem guests, FromDate printed at, Val1 sales performance, Val2 VIP",
             "# consumption, Val3 cash and card, Val4 cash, Val5 card, Val6 pending sales, Val7 cash carried into",
             "# today) on every row; rows per menu group with sales (Group, Sales, ItemDiscount), then rows per",
             "# inventory item below its re-order level (Str1 item, Str2 unit of use, Str3 re-order level, Str4",
             "# stock, Str5 quantity to order, Str6 purchase unit).",
             "title Daily Report", page, f"width {width}", "",
             "[ReportHeader]",
             f"  {big}center DAILY REPORT",
             "  center {FromDate:datetime}",
             "  blank",
             "  text Guests{>}{RItem}",
             "  text Cash{>}{Val4:money}",
             "  text Credit card{>}{Val5:money}",
             "  text Cash and card{>}{Val3:money}",
             "  text VIP consumption{>}{Val2:money}",
             "  rule",
             "  bold text Sales performance{>}{Val1:money}",
             "  if Val6: text Unsettled accounts{>}{Val6:money}",
             "  text Cash carried into today{>}{Val7:money}",
             "  blank", "",
             "[Detail]",
             f"  if Group: text {{Group}}{{>}}{{Sales:money:>{money}}}",
             f"  if Group and ItemDiscount: text    less discount{{>}}-{{ItemDiscount:money:>{money}}}",
             "  if Str1: text RE-ORDER {Str1}",
             "  if Str1: text    stock {Str4:number} {Str2}, level {Str3:number}{>}order {Str5} {Str6}", "",
             "[Summary]",
             "  rule =",
             "  center *** end of day ***"]
    return "\n".join(lines) + "\n"


def incentive_detail():
    head = f"{'Waiter':<14}{'Item':<26}{'Qty':>5}{'Disc.':>7}{'Incentive':>11}{'Open bill':>11}"
    lines = ["# Daily incentive by waiter (detail) or by menu item and waiter.",
             "# Dataset: DailyIncentive rows (Waiter, Item, ItemNumber, Discount, Incentive, InPendingBill, BillNumber).",
             "title Daily Incentive", "page A5 landscape", "width 74", "",
             "[ReportHeader]",
             "  bold big center Daily Incentive",
             "  center {#now:datetime}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {Waiter:<14}{Item:<26}{ItemNumber:int:>5}{Discount:>7}{Incentive:money:>11}{InPendingBill:money:>11}", "",
             "[Summary]",
             "  rule =",
             f"  bold text {'Total':<52}" "{sum(Incentive):money:>11}{sum(InPendingBill):money:>11}", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def inventory_additions():
    head = (f"{'Booked':<10}{'Inventory item':<22}{'Qty':>7} {'Unit':<8}{'Supplier':<16}{'Inv. date':<10}"
            f"{'Invoice':<13}{'Value':>11}")
    lines = ["# Inventory additions (deliveries) booked in the period, in the order chosen.",
             "# Dataset: every column of InventoryAdd, and Period (the period as text).",
             "title Inventory Addition", "page A5 landscape", "width 97", "",
             "[ReportHeader]",
             "  bold big center Inventory Addition",
             "  center {Period}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {InputDateTime:date=dd/MM/yy:<10}{InventoryItem:<22}{UnitNr:number:>7} {Unit:<8}{Supplier:<16}"
             "{InvoiceDate:date=dd/MM/yy:<10}{InvoiceNr:<13}{InvoiceVal:money:>11}", "",
             "[Summary]",
             "  rule =",
             f"  bold text {'Total':<86}" "{sum(InvoiceVal):money:>11}",
             "  text {count()} deliveries", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def inventory_adjustments():
    head = f"{'Booked':<15}{'Inventory item':<22}{'Kind':<8}{'Units':>8} {'Unit':<8}{'User':<11}{'Reason'}"
    lines = ["# Inventory adjustments booked in the period, in the order chosen.",
             "# Dataset: every column of InventoryAdj, and Period (the period as text).",
             "title Inventory Adjustment", "page A5 landscape", "width 96", "",
             "[ReportHeader]",
             "  bold big center Inventory Adjustment",
             "  center {Period}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  if not Deleted: text {InputDateTime:datetime=dd/MM/yy hh:mm:<15}{InventoryItem:<22}Added   {UnitNr:>8} {Unit:<8}{UserName:<11}{Reason}",
             "  if Deleted: text {InputDateTime:datetime=dd/MM/yy hh:mm:<15}{InventoryItem:<22}Removed {UnitNr:>8} {Unit:<8}{UserName:<11}{Reason}", "",
             "[Summary]",
             "  rule",
             "  text {count()} adjustment(s)", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def current_inventory():
    head = (f"{'Inventory item':<22}{'Stock':>10} {'Unit':<8}{'Re-order':>9}{'Cost/UOP':>10} {'UOP':<7}"
            f"{'Price date':<11}{'Value':>11}")
    lines = ["# Current inventory: every inventory item with a purchase price date, in the order chosen.",
             "# Dataset: every column of Ingredients (Cost is the stock value).",
             "title Current Inventory", "page A5 landscape", "width 90", "",
             "[ReportHeader]",
             "  bold big center Current Inventory",
             "  center {#now:datetime}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {Item:<22}{InventoryUOM:number:>10} {UOM:<8}{ReorderUOM:number:>9}{Price/UOP:money:>10} {UOP:<7}"
             "{LastPriceChange:date=dd/MM/yy:<11}{Cost:money:>11}",
             "  if InventoryUOM < ReorderUOM: text    below re-order level", "",
             "[Summary]",
             "  rule =",
             f"  bold text {'Stock value':<79}" "{sum(Cost):money:>11}",
             "  text {count()} inventory item(s)", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def controlled_sales():
    head = f"{'Inventory item':<24}{'Units sold':>12} {'Unit':<8}{'In UOP':>10} {'UOP':<8}{'Sales':>12}{'Void':>10}"
    lines = ["# Sales of the menu items under inventory control, in units of the inventory items.",
             "# Dataset: Report rows (RItem inventory item, String2 unit of use, String3 purchase unit, Val1 units of",
             "# use per purchase unit, Val2 units of use sold, Val3 sales value, Val4 void value) with the ReportB",
             "# row (STR1 from, STR2 to).",
             "title Sales by Item", "page A5 landscape", "width 85", "",
             "[ReportHeader]",
             "  bold big center Sales of Items under Inventory Control",
             "  center {Str1} - {Str2}",
             "  blank", "",
             "[PageHeader]",
             f"  bold text {head}",
             "  rule", "",
             "[Detail]",
             "  text {RItem:<24}{Val2:number:>12} {String2:<8}{UnitsInUop:number:>10} {String3:<8}{Val3:money:>12}{Val4:money:>10}", "",
             "[Summary]",
             "  rule =",
             f"  bold text {'Total':<63}" "{sum(Val3):money:>12}{sum(Val4):money:>10}", "",
             "[PageFooter]",
             "  right Page {#page}"]
    return "\n".join(lines) + "\n"


def cost_report():
    # The cost report of the composition screen, kept as it was first written by hand.
    return '# Cost report of the menu: every item (set-menu rows left out), lowest margin first.\n# Dataset: ReportB columns Str1 speed code, Str2 item, Str3 list price, Str4 cost, Str5 margin in percent.\ntitle Menu costs\npage A5 landscape\nwidth 96\n\n[ReportHeader]\n  bold center MENU ITEMS - COST AND MARGIN\n  center {#now:date} {#now:time}\n  blank\n\n[PageHeader]\n  bold text Code   Menu Item                       Price        Cost   Margin %\n  rule\n\n[Detail]\n  text {Str1:<6} {Str2:<28} {Str3:>10} {Str4:>11} {Str5:>9}\n\n[Summary]\n  rule\n  text {count()} item(s)\n\n[PageFooter]\n  right Page {#page}\n'


def write_inventory_reports():
    write("REPORTS/TF15.frf", cost_report())
    write("REPORTS/TF20.FRF", daily_report("page A5", 64))
    write("REPORTS/RPI.FRF", daily_report("page 80mm", 40))
    write("REPORTS/RPT.FRF", daily_report("page 80mm", 42))
    write("REPORTS/MIN.FRF", daily_report("page 58mm", 32))
    write("REPORTS/TF21a.FRF", incentive_detail())
    write("REPORTS/TR07.FRF", inventory_additions())
    write("REPORTS/TR08.FRF", inventory_adjustments())
    write("REPORTS/TR09.FRF", current_inventory())
    write("REPORTS/TR10.frf", controlled_sales())


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", newline="\n") as f:
        f.write(text)


def main():
    if os.path.isdir(ROOT):
        shutil.rmtree(ROOT)
    all_flags = list(itertools.product([True, False], repeat=4))
    for paper, (_, _, roll) in PAPERS.items():
        if roll:
            for flags in all_flags:
                write(f"{paper}/PLAIN/{feature_name(flags)}", receipt(paper, False, "PLAIN", None, flags))
                for pay in ("CASH", "CARD"):
                    write(f"{paper}/{pay}/THANKS/{feature_name(flags)}", receipt(paper, False, "THANKS", pay, flags))
            write(f"{paper}/VIPDaily.frf", vip_daily(paper))
        else:
            for header in (False, True):
                base = f"{paper}/HEADER" if header else paper
                for flags in all_flags:
                    write(f"{base}/FIRST/{feature_name(flags)}", receipt(paper, header, "FIRST", None, flags))
                    for pay in ("CASH", "CARD"):
                        write(f"{base}/FINAL/{pay}/{feature_name(flags)}", receipt(paper, header, "FINAL", pay, flags))
                        write(f"{base}/DIRECT/{pay}/{feature_name(flags)}", receipt(paper, header, "DIRECT", pay, flags))
            write(f"{paper}/VIPDaily.FRF", vip_daily(paper))
            write(f"{paper}/VIPDailyNoHeader.FRF", vip_daily(paper, header=False))
        write(f"{paper}/Barslip.frf", barslip(paper))
        write(f"{paper}/BarslipLP.frf", barslip_lp(paper))
    write("REPORTS/TF07.frf", price_list())
    write_sales_reports()
    write_account_reports()
    write_event_reports()
    write_comment_reports()
    write_menu_reports()
    write_inventory_reports()


if __name__ == "__main__":
    main()
