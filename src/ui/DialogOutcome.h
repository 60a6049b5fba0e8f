#pragma once

namespace vantorel {

// How a dialog ended when its answer is a choice rather than a value. A dialog or pad that answers a value
// returns std::optional<T> from its ask() (empty when cancelled); a bill authorization answers
// Prompter::Approval. No screen reads another screen's answer as text.
enum class DialogOutcome {
    Cancelled,    // closed without an answer
    ToBilling,    // the user-ID prompt: the user typed is the one billing now
    CloseBilling, // the user-ID prompt: the user typed closes billing
};

} // namespace vantorel
