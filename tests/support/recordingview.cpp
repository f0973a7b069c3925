// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "recordingview.h"

// std
#include <stdexcept>

namespace gaps::test {

// Keeps, for each call the rules make, both the latest state and a log in call order, so a test
// can check the result and the way to it. A position outside 1 to 52 throws before anything is
// stored.
void RecordingView::setCellPicture(std::int16_t position, std::int16_t code) {
    if (position < 1 || position > 52) {
        throw std::logic_error("cell position out of range");
    }
    screen[position] = code;
    pictureCalls.push_back(position);
}

void RecordingView::setCardPointer(std::int16_t code) {
    pointer = code;
    pointerCalls.push_back(code);
}

void RecordingView::setDefaultPointer() {
    pointer = 0;
    pointerCalls.push_back(0);
}

Answer RecordingView::showMessage(std::string_view text, std::string_view title, Buttons buttons,
                                  MessageKind kind) {
    // Recorded before the script is consulted, so an unexpected dialog is still in the list when
    // the exception leaves.
    dialogs.push_back({std::string(text), std::string(title), buttons, kind, screen});
    if (answers.empty()) {
        throw std::logic_error("a dialog was shown that the test did not expect: " +
                               std::string(title));
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

void RecordingView::quit() {
    // Set before the throw, so the flag still tells of the call after the exception was caught.
    quitCalled = true;
    throw QuitCalled{};
}

} // namespace gaps::test
