#pragma once

namespace bitconv {

// A session bus that takes connections but never answers (its daemon
// stopped, say) would hold start-up for good: the toolkit's accessibility
// bridge waits on it without a time limit. The bus named by
// DBUS_SESSION_BUS_ADDRESS is asked to begin a connection; if it has not
// answered within `timeoutMs`, the program goes on without a session bus
// (no screen reader can reach it through a bus that does not answer anyway),
// with one warning line. A bus that refuses, or an address that cannot be
// probed, is left to the toolkit.
void SkipSessionBusThatDoesNotAnswer(int timeoutMs);

} // namespace bitconv
