/*
 * Starts the program in a fixed order: process-level guards, the application object, the form and
 * its window, the desktop hooks, and last the message loop, whose result is the exit code.
 */
#include "application.h"
#include "form1.h"
#include "form1_window.h"
#include "platform.h"
#include "startup_guard.h"
#include "stays_on_top.h"

int main(int argc, char* argv[])
{
    // The command line is not read, the toolkit's own options included: the
    // application sees only the name the program was started as.
    static char fallbackName[] = "bitconv";
    char* program = argc > 0 && argv[0] && *argv[0] ? argv[0] : fallbackName;
    // The application object keeps a reference to this count, so it must live as long as that
    // object does.
    int programOnlyArgc = 1;
    char* programOnlyArgv[] = {program, nullptr};

    if (!bitconv::platform::PrepareStart()) return 1;
    bitconv::StartupMessages startupMessages;
    bitconv::TApplication application(programOnlyArgc, programOnlyArgv);
    startupMessages.Release();
    bitconv::platform::EndLoopOnRequest(application);
    bitconv::platform::FollowDesktopColours();
    bitconv::TForm1 form(application);
    bitconv::TForm1Window window(form);
    // Comes before show(), so that the filter waiting for the window's first exposure is installed
    // when that happens.
    application.SetMainWindow(&window);
    bitconv::platform::WatchStaysOnTop(&window, [&window](bool above) { window.OnTop().FollowDesktop(above); });
    window.CountFrameBy(bitconv::platform::SeenFrame);
    window.PlaceFrameExactlyBy([&window](QPoint place) { bitconv::platform::PlaceFrame(&window, place); });
    window.show();
    return application.exec();
}
