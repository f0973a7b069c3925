// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "boardview.h"

// Qt
#include <QString>

// std
#include <string_view>

class QWidget;

// The game's texts end lines with CR LF or a lone CR; the dialog wants LF.
QString dialogText(std::string_view text);

// A modal dialog for the whole program with the kind's standard icon; Esc and the close box
// answer No (OK when OK is the only button).
gaps::Answer showMessageDialog(QWidget* parent, std::string_view text, std::string_view title,
                               gaps::Buttons buttons, gaps::MessageKind kind);
