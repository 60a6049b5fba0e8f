#pragma once

#include "data/Row.h"
#include "reports/ReportPeriod.h"

#include <QString>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

inline const QString BillCommentsTemplate = QStringLiteral("PRINT/REPORTS/TF04.frf");
inline const QString BillCommentsTitle = QStringLiteral("Comment on Invoice");
inline const QString SelectSortingMode = QStringLiteral("Select Sorting Mode  ");
inline const QString CommentsCaption = QStringLiteral("Comments");

enum class CommentOrder { Date, BillNumber, Waiter };

// Settled bills with a comment, settled in the period.
int BillCommentCount(Database& db, const ReportPeriod& period);
// Their rows (every column of BillA) in the order chosen, with the report's event.
Rows BillCommentRows(Database& db, const ProgramState& state, const Clock& clock, const ReportPeriod& period,
                     CommentOrder order);
// The question before a long report ("The report will consist of ~<n> pages. ..."); empty when none is asked:
// periods under 32 days or up to 155 bills.
QString CommentPagesQuestion(int bills, const ReportPeriod& period);

} // namespace vantorel
