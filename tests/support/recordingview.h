// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "boardview.h"

// std
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace gaps::test {

// Thrown by the recording view's quit so that a test sees the program end and no rule code runs
// after it.
struct QuitCalled {};

struct ShownDialog {
    std::string text;
    std::string title;
    Buttons buttons;
    MessageKind kind;
    std::array<std::int16_t, 53> screen; // what the board showed behind the dialog
};

// A view that remembers what the rules asked of it and answers dialogs from a script.
class RecordingView : public BoardView {
public:
    void setCellPicture(std::int16_t position, std::int16_t code) override;
    void setCardPointer(std::int16_t code) override;
    void setDefaultPointer() override;
    Answer showMessage(std::string_view text, std::string_view title, Buttons buttons,
                       MessageKind kind) override;
    [[noreturn]] void quit() override;

    std::array<std::int16_t, 53> screen{};  // what each cell shows
    std::vector<std::int16_t> pictureCalls; // positions, in the order they were set
    std::int16_t pointer = 0;               // 0: the default arrow
    std::vector<std::int16_t> pointerCalls; // codes set, 0 for each default
    std::vector<ShownDialog> dialogs;
    std::deque<Answer> answers; // taken in order; a dialog without one fails the test
    bool quitCalled = false;
};

} // namespace gaps::test
