#include "application.h"
#include "form1.h"
#include "form1_window.h"
#include "session_bus.h"
#include "startup_guard.h"
#include "termination_signals.h"

int main(int argc, char* argv[])
{
    // The command line is not read, the toolkit's own options included: the
    // application sees only the name the program was started as.
    static char fallbackName[] = "bitconv";
    char* program = argc > 0 && argv[0] && *argv[0] ? argv[0] : fallbackName;
    int programOnlyArgc = 1;
    char* programOnlyArgv[] = {program, nullptr};

    bitconv::OpenClosedStandardStreams();
    bitconv::InstallTerminationSignals();
    if (!bitconv::CanStartThread()) return 1;
    bitconv::DropInvalidScaleFactor();
    bitconv::SkipSessionBusThatDoesNotAnswer(1000);
    bitconv::StartupMessages startupMessages;
    bitconv::TApplication application(programOnlyArgc, programOnlyArgv);
    startupMessages.Release();
    bitconv::QuitOnTerminationSignals(application);
    bitconv::TForm1 form(application);
    bitconv::TForm1Window window(form);
    application.SetMainWindow(&window);
    application.WatchStaysOnTop([&window](bool above) { window.FollowStaysOnTop(above); });
    window.PlaceFrameExactlyBy([&application](QPoint place) { application.PlaceMainWindowFrame(place); });
    window.show();
    return application.exec();
}
