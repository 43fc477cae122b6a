#include "termination_signals.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace bitconv {
namespace {

int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t loopRunning = 0;

// Only async-signal-safe work here, and errno as it was found: the signal
// can land between a call that set errno and the code that reads it (the
// X connection's poll loop takes anything but EINTR for a broken
// connection), and in a storm the write below fails on a full socket.
void OnSignal(int)
{
    if (!loopRunning) _exit(0);
    const int savedErrno = errno;
    // The loop picks the byte up. The write end does not block: when the
    // socket is full, a byte is waiting already and this one is dropped.
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(signalPipe[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

void InstallTerminationSignals()
{
    std::signal(SIGPIPE, SIG_IGN);
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        signalPipe[0] = signalPipe[1] = -1;

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void QuitOnTerminationSignals(QCoreApplication& application)
{
    if (signalPipe[1] < 0) return; // without the socket, a signal ends the program at once
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [&application] {
        char bytes[64];
        while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
        }
        application.quit();
    });
    // The loop runs once this first event is delivered; after it, nothing is
    // left to keep.
    QTimer::singleShot(0, &application, [] { loopRunning = 1; });
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [] { loopRunning = 0; });
}

} // namespace bitconv
