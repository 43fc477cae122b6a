// What the program checks and catches while it starts, before its window
// exists.
#pragma once

namespace bitconv {

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is
// closed, before anything else opens a descriptor: otherwise the display
// connection could become descriptor 2, and the first warning would be
// written into it. Call first thing.
void OpenClosedStandardStreams();

// Whether this process can start a thread. With the process limit reached
// (RLIMIT_NPROC, a pids cgroup) it cannot, and the toolkit's accessibility
// bridge would then wait for good on the D-Bus thread it cannot start: the
// program says so in one line instead.
bool CanStartThread();

// QT_SCALE_FACTOR that is not a positive finite number (0 would leave the
// program running without any window) is dropped, with one warning line.
void DropInvalidScaleFactor();

// Holds back the toolkit's messages while the application object is made.
// If no display can be opened (none set, a dead server or compositor, an
// unknown platform), the toolkit would abort with a core dump and advice to
// reinstall; instead one line says what could not be opened, and the
// program exits with 1.
class StartupMessages {
public:
    StartupMessages();
    ~StartupMessages() { Release(); }
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

    // Start-up went well: the held messages are written as usual, and so is
    // every later one.
    void Release();
};

} // namespace bitconv
