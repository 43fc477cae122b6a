// Application services that record what the form asked for.
#pragma once

#include "application_services.h"

#include <string>
#include <vector>

namespace bitconv::testing {

class RecordingApplication final : public TApplicationServices {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void Terminate() override { ++terminateRequests; }

    std::vector<std::string> messages;
    int terminateRequests = 0;
};

} // namespace bitconv::testing
