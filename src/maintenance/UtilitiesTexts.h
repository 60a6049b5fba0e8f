/*
 * The message texts and captions the utilities checks show through the prompter. Their leading and
 * trailing blanks are part of the text as it is displayed.
 */
#pragma once

#include <QString>

namespace vantorel::UtilitiesText {

inline const QString NoSales = QStringLiteral("No sales records in this Database!     ");
inline const QString NoSalesCaption = QStringLiteral("  Invoices");
inline const QString NoMenuItems = QStringLiteral("Please enter Menu Items first!    ");
inline const QString NoComposition = QStringLiteral("Please enter Menu Items first    ");
inline const QString MenuItemsCaption = QStringLiteral("  Menu Items");
inline const QString ReceiptsOff =
    QStringLiteral("You have selected not to print bills!   \nReprint Invoice not available...");
// The 28 days match RecentSalesDays in the recent-sales check.
inline const QString NoRecentSales = QStringLiteral("No sales in the last 28 days.");
inline const QString NoRecentSalesCaption = QStringLiteral("   4 weeks sales");

} // namespace vantorel::UtilitiesText
