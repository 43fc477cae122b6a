#pragma once

#include <QCoreApplication>

namespace bitconv {

// SIGTERM, SIGINT and SIGHUP (a session that ends, kill, Ctrl+C) end the
// program with exit code 0 in every phase: before the message loop runs
// (start-up can block, on a session bus that does not answer, say) and after
// it, at once, as there is nothing to keep; while it runs, by ending the
// loop as "Zakończ" does. SIGPIPE is ignored, so that a write to a closed
// pipe (a terminal that went away) fails instead of killing the program.
// platform::PrepareStart calls it, before anything that can block (the
// session bus check, the display connection) and after the closed standard
// streams are opened on /dev/null: its socket must not take the place of a
// closed standard stream.
void InstallTerminationSignals();

// From here on, a termination signal ends `application`'s loop once it runs.
void QuitOnTerminationSignals(QCoreApplication& application);

} // namespace bitconv
