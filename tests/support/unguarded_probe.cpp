// A program that reaches the last-resort handler once (with the argument "escape") and then ends normally,
// for the test that a run like that fails.
#include "ui/RunGuarded.h"

#include <QCoreApplication>
#include <QString>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (QCoreApplication::arguments().contains(QStringLiteral("escape")))
        vantorel::ReportUnguardedFailure(QStringLiteral("probe"));
    return 0;
}
