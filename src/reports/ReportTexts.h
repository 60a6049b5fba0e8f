/*
 * Fixed English texts of the report screens: message-box bodies and their captions, the prefix of
 * the recorded report events and the mark shown on archive data. Leading and trailing spaces are
 * part of several strings and are displayed as they stand.
 */
#pragma once

#include <QString>

namespace vantorel::ReportText {

// Every report event begins with this prefix; SalesEventText, TaxReportRows and
// RecordStaffSalesReport append the title, the period where there is one, and " generated".
inline const QString EventPrefix = QStringLiteral("Report - ");
inline const QString NoRecords = QStringLiteral("No records available in the selected period.   ");
// Kept alongside NoRecords as a second wording of the same message; the caller picks which one a
// screen shows.
inline const QString NoneRecords = QStringLiteral("None records available in the selected period.   ");
inline const QString ReportingCaption = QStringLiteral("  Reporting");
inline const QString AccessDenied = QStringLiteral(
    "You have insufficient authorization to access this utility.     \n\nPlease contact your supervisor.");
inline const QString AccessDeniedCaption = QStringLiteral("   Access denied");
inline const QString ArchiveMark = QStringLiteral("  (ARCHIVE)");
inline const QString ArchiveDisabled = QStringLiteral("This function is disabled in Archive!  ");
inline const QString ArchiveDisabledCaption = QStringLiteral("   Disabled");
inline const QString IncorrectInputCaption = QStringLiteral("Incorrect Input");
inline const QString FromDateAfterTo =
    QStringLiteral("The 'From Date' must be earlier than the 'To Date'!   ");
inline const QString FromDayAfterTo = QStringLiteral("The 'From' Date must be younger than the 'To' Date   ");
inline const QString FromTimeAfterTo =
    QStringLiteral("The 'From Time' must be earlier than the 'To Time'!   ");
// Separates its two lines with "\r", where the other two-line texts use "\n".
inline const QString EndBeyondBusinessDay = QStringLiteral(
    "Vantorel calculates a working day from 6:00 AM to 6:00 AM of the next day.\rThe seleted date "
    "and time are incorrect. Please reset!");
// Shown with FutureSalesCaption when a chosen date lies after today.
inline const QString FutureSales = QStringLiteral(
    "It would be nice to be able to predict future sales!     \nNo date beyond today allowed...");
inline const QString FutureSalesCaption = QStringLiteral("Future Sales");
inline const QString SelectedPeriod = QStringLiteral("Selected Period");
inline const QString CollectingData = QStringLiteral("Collecting Data");
inline const QString MouseDisabled = QStringLiteral("Mouse disabled");

} // namespace vantorel::ReportText
