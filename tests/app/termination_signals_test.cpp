// The termination signal handler leaves errno as it found it: a signal can
// land between a call that sets errno and the code that reads it (the X
// connection's poll loop, say), and during a storm the handler's own write
// fails, with EAGAIN, on a full socket.
#include "termination_signals.h"

#include <QCoreApplication>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    bitconv::InstallTerminationSignals();
    bitconv::QuitOnTerminationSignals(app);
    int seen = 0;
    QTimer::singleShot(0, &app, [&] {                        // once the loop runs, as a signal storm finds it
        for (int i = 0; i < 20000; ++i) std::raise(SIGTERM); // the socket is full long before
        errno = EINTR;
        std::raise(SIGTERM);
        seen = errno;
    });
    const int code = app.exec(); // the signals end the loop
    if (seen != EINTR) {
        std::printf("FAIL: errno %d after the handler, was EINTR (%d)\n", seen, EINTR);
        return 1;
    }
    std::printf("ok: errno kept by the handler; the loop ended with %d\n", code);
    return code;
}
