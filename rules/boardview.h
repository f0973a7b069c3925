// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// std
#include <cstdint>
#include <string_view>

namespace gaps {

enum class MessageKind { Information, Exclamation, Critical };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// Everything the rules may do to the screen.
class BoardView {
public:
    virtual ~BoardView() = default;

    // The cell at position 1-52 shows the picture of the code until set again.
    virtual void setCellPicture(std::int16_t position, std::int16_t code) = 0;
    // The pointer over the whole window becomes the pointer picture of a card (never a gap).
    virtual void setCardPointer(std::int16_t code) = 0;
    virtual void setDefaultPointer() = 0;
    // A modal dialog; returns the button the player pressed once it is closed.
    virtual Answer showMessage(std::string_view text, std::string_view title, Buttons buttons,
                               MessageKind kind) = 0;
    // Closes the window and ends the program; never returns to the rules.
    [[noreturn]] virtual void quit() = 0;
};

} // namespace gaps
