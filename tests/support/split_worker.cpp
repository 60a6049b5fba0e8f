#include "data/Clock.h"
#include "data/DatabaseError.h"
#include "data/ProgramState.h"
#include "maintenance/ArchiveSplit.h"

#include <QCoreApplication>
#include <iostream>

// Splits the data folder given as the first argument at the moment given as the second (ISO), for the test
// that cuts a split off at random moments. Prints "done" when the split finished.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    vantorel::ProgramState state;
    state.dataFolder = QString::fromLocal8Bit(argv[1]);
    const vantorel::FixedClock clock(QDateTime::fromString(QString::fromLatin1(argv[2]), Qt::ISODate));
    try {
        vantorel::SplitIntoArchive(state, clock);
    } catch (const vantorel::DatabaseError& e) {
        std::cout << "failed: " << e.message().toStdString() << std::endl;
        return 1;
    }
    std::cout << "done" << std::endl;
    return 0;
}
