#pragma once

#include <QCoreApplication>

namespace bitconv {

// SIGTERM, SIGINT and SIGHUP (a session that ends, kill, Ctrl+C) end the
// message loop as "Zakończ" does, so the program shuts down cleanly with
// exit code 0. Does nothing where there are no such signals.
void QuitOnTerminationSignals(QCoreApplication& application);

} // namespace bitconv
