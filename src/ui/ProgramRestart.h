#pragma once

namespace vantorel {

// Starts the program again with the same arguments once this copy has ended and let go of its
// single-instance lock, and ends this copy.
void RestartVantorel();

} // namespace vantorel
