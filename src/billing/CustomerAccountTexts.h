/*
 * Fixed texts of the customer-account screen. Each Text function yields a message followed by the
 * caption it is shown under, as handed to Refuse or AskYesNo. The QString functions yield single
 * statements, such as the closing statement PrepareClose picks from the account's balance.
 */
#pragma once

#include "billing/BillingMessages.h"

// The fixed texts of the customer-account screen and its engine.
namespace vantorel::CustomerAccountText {

using BillingMessage::Text;

inline Text DuplicateName() {
    return {QStringLiteral("No duplicate names allowed!\nPlease choose a unique name.    "),
            QStringLiteral("  Duplicate Name")};
}
// Refused by CreateCustomerAccount when both deposit and credit line are below 25.00.
inline Text TooLittleCredit() {
    return {QStringLiteral(
                "With the present credit and deposit, this account will be \nblocked after the first few "
                "consumptions and must be settled\rbefore it can be re-used! That does not make "
                "sense!\n\nPlease enter deposit or provide reasonable credit!"),
            QStringLiteral("  New Account")};
}
inline Text AddDepositQuestion() {
    return {QStringLiteral(
                "Once entered, this addition cannot be changed anymore!\nAre you certain to continue?"),
            QStringLiteral("  Add Deposit")};
}
// Refused by EditCustomerAccount when the account holds no deposit and the credit line would be
// zero.
inline Text NoDepositNeedsCredit() {
    return {QStringLiteral("No deposit in this account.\nProvide a reasonable credit.     "),
            QStringLiteral("  Deposit")};
}
// Refused by RefundCustomerAccount for an account that is blocked.
inline Text RefundBlocked() {
    return {QStringLiteral("This account is presently blocked.\nPlease ask customer to settle !\n"),
            QStringLiteral("Blocked Account")};
}
inline Text RefundQuestion() {
    return {QStringLiteral("Are you certain to refund this account?     "),
            QStringLiteral("  Refund account")};
}
inline Text CloseQuestion() {
    return {QStringLiteral("Are you certain to close this account?     "), QStringLiteral("  Close account")};
}
// Refused when available credit does not exceed the credit line.
inline Text NothingToRefund() {
    return {QStringLiteral("There is nothing to refund!"), QStringLiteral("  Refund account")};
}
// The one text with a parameter: the account's name, inserted through arg.
inline Text AccountGone(const QString& name) {
    return {
        QStringLiteral("The customer account %1 no longer exists.\nIt was closed at another workstation.   ")
            .arg(name),
        QStringLiteral("  Customer Account")};
}

inline QString RefundExplanation() {
    return QStringLiteral(
        "If you refund this account, a receipt will be printed which must be signed by the "
        "customer. Please hand over this receipt to your accountant. Records of this VIP will "
        "be deleteted from the database!");
}
inline QString PendingBillIncluded() {
    return QStringLiteral("An open account is included and will be closed.");
}
// One of three closing statements: PrepareClose picks this one for a negative balance, CloseSafely
// for zero and CloseWithCredit for a positive one, the balance being available credit less the
// credit line.
inline QString CloseWithDebt() {
    return QStringLiteral(
        "The customer still has debit with the company. If you close this account, this debt "
        "should be recorded. Please inform your accountant!");
}
inline QString CloseSafely() {
    return QStringLiteral("You can safely close this account");
}
inline QString CloseWithCredit() {
    return QStringLiteral("The customer still has credit with the company. If you close this account, this "
                          "windfall profit should be recorded. Please inform your accountant!");
}
inline QString AddCustomerPrompt() {
    return QStringLiteral("Please add a VIP Customer");
}

} // namespace vantorel::CustomerAccountText
