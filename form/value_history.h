// The values the byte has held in this session: the steps to undo and redo,
// and the recent values to go back to. Nothing of it outlives the program.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace bitconv {

class ValueHistory {
public:
    static constexpr std::size_t kSteps = 100; // the most steps kept to undo
    static constexpr std::size_t kRecent = 8;  // the most recent values offered

    // An action took the value from `before` to `after` (which differ): one
    // step to undo. The steps undone before it can no longer be redone.
    void Record(int before, int after);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

    // The value to go back to, or forward to again; nothing when there is no
    // step. The step moves to the other side.
    std::optional<int> Undo();
    std::optional<int> Redo();

    // The values held before, newest first, each once, without `current`.
    std::vector<int> Recent(int current) const;

private:
    struct Step {
        int before, after;
    };
    void Held(int value);

    // Short lists: a hundred steps, nine values.
    std::vector<Step> undo_; // oldest first
    std::vector<Step> redo_; // the next to redo last
    std::vector<int> held_;  // newest first, each once
};

} // namespace bitconv
