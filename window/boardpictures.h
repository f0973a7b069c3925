// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// std
#include <array>

// The art set as Qt pixmaps and cursors, converted once at start and kept, so that showing a
// picture or a pointer during play only hands over what is already here.
class BoardPictures {
public:
    // devicePixelRatio: the screen's scale, to which the pointers are enlarged pixel for pixel.
    explicit BoardPictures(qreal devicePixelRatio);

    // A code with no picture (an ace, or none the board holds) stops the game in every build: the
    // board only ever shows the faces and the two gaps.
    const QPixmap& card(int code) const;
    const QCursor& pointer(int code) const;
    const QIcon& icon() const { return m_icon; }
    // What a screen reader says for a cell showing the code: "Seven of Hearts", "Open gap", ...
    const QString& name(int code) const;

private:
    std::array<QPixmap, 55> m_cards;
    std::array<QCursor, 53> m_pointers;
    std::array<QString, 55> m_names;
    QIcon m_icon;
};
