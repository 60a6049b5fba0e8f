#pragma once

#include <functional>

namespace vantorel {

class Clock;
class CustomerDevices;
class Database;
class InputGate;
class PrintSink;
class Prompter;
struct ProgramState;

// What the keyboard billing screen and its panels work with.
struct BillingContext {
    Database& db;
    ProgramState& state;
    Prompter& prompter;
    const Clock& clock;
    InputGate& gate;
    CustomerDevices& devices;
    std::function<PrintSink&()> printSink;
};

} // namespace vantorel
