/*
 * Steps move between two stacks, newest at the back, while each value reached goes to the front of
 * one shared recent list.
 */
#include "value_history.h"

#include <algorithm>

namespace bitconv {

void ValueHistory::Record(int before, int after)
{
    undo_.push_back({before, after});
    if (undo_.size() > kSteps) undo_.erase(undo_.begin());
    redo_.clear();
    // Order matters: after 0 to 5, then 5 to 3, held_ is 3, 5, 0.
    Held(before);
    Held(after);
}

std::optional<int> ValueHistory::Undo()
{
    if (undo_.empty()) return std::nullopt;
    const Step step = undo_.back();
    undo_.pop_back();
    redo_.push_back(step);
    Held(step.before);
    return step.before;
}

std::optional<int> ValueHistory::Redo()
{
    if (redo_.empty()) return std::nullopt;
    const Step step = redo_.back();
    redo_.pop_back();
    // Needs no trim: redo_ holds only steps taken from undo_, and Record clears it.
    undo_.push_back(step);
    Held(step.after);
    return step.after;
}

std::vector<int> ValueHistory::Recent(int current) const
{
    std::vector<int> recent;
    for (const int value : held_)
        if (value != current && recent.size() < kRecent) recent.push_back(value);
    return recent;
}

void ValueHistory::Held(int value)
{
    const auto found = std::find(held_.begin(), held_.end(), value);
    // Erasing first keeps values unique, so the list grows by one at most.
    if (found != held_.end()) held_.erase(found);
    held_.insert(held_.begin(), value);
    if (held_.size() > kRecent + 1) held_.pop_back(); // the current one is never offered
}

} // namespace bitconv
