// What the program checks and catches while it starts, before its window
// exists.
#pragma once

namespace bitconv {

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
