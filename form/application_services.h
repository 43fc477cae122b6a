// What the form asks of the application it runs in. The Qt shell supplies
// the real one; tests supply one that records what was asked.
#pragma once

#include <string>

namespace bitconv {

class TApplicationServices {
public:
    // Shows `text` in a modal message box and returns once the user closed it.
    virtual void ShowMessage(const std::string& text) = 0;

    // Asks the message loop to end once the running handler has returned.
    virtual void Terminate() = 0;

protected:
    ~TApplicationServices() = default;
};

} // namespace bitconv
