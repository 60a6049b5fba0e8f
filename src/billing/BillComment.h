#pragma once

#include "billing/BillingTypes.h"

#include <QString>

namespace vantorel {

class Database;
class Prompter;

// The bill comment: free text after the program's own note ("((...))") in the bill's remark, which the
// user never edits. Together they fit in 80 characters.
struct BillCommentView {
    QString note;    // the program's note, or empty
    QString comment; // what the user may change
    int maxLength = 0;
};
inline constexpr int BillRemarkLength = 80;

BillCommentView LoadBillComment(Database& db, const QString& bill);
// Splits a remark into the program's note (from the first "((" to the last "))") and the rest.
BillCommentView SplitBillRemark(const QString& remark);

// Stores the comment after the note as it is stored now; a comment holding "((" or "))", or one too long
// for the note, is refused.
BillingOutcome SetBillComment(Database& db, Prompter& prompter, const QString& bill, const QString& comment);

} // namespace vantorel
