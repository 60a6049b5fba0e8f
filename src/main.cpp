/*
 * Hands the command line to RunVantorel and returns its exit code.
 */
#include "screens/main/ProgramStart.h"

int main(int argc, char* argv[]) {
    return vantorel::RunVantorel(argc, argv);
}
