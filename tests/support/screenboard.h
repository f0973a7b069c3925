// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "gamestate.h"
#include "gamewindow.h"

// Qt
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

// std
#include <optional>

// Reads the board back from a picture of the screen, cell by cell, against the pictures the art
// exporter wrote. Places are screen pixels of a window at its own place and unscaled.
class ScreenBoard {
public:
    using Board = gaps::Codes; // card code per position, as the game numbers them
    static constexpr int Blank = gaps::Blank;
    static constexpr int X = gaps::X;
    static constexpr int Left = gamewindow::BoardScreenX, Top = gamewindow::BoardScreenY;
    static constexpr int Width = gamewindow::BoardWidth, Height = gamewindow::BoardHeight;

    // Loads card-NN.png, gap-53.png and gap-54.png from the exporter's folder.
    explicit ScreenBoard(const QString& artFolder);
    int pictureCount() const { return static_cast<int>(m_pictures.size()); }

    // The board in a picture of the board area, or nothing when a cell shows no known picture.
    std::optional<Board> read(const QImage& boardArea) const;
    // A picture enlarged by a whole factor shrunk back to its own pixels, or nothing when some
    // k x k block is not of one colour.
    static std::optional<QImage> fromBlocks(const QImage& picture, int k);
    // 48 distinct faces and four gaps.
    static bool isValid(const Board& board);
    // The board area, and a cell (position 1 to 52) and its middle, on the screen.
    static QRect area() { return {Left, Top, Width, Height}; }
    static QRect cellArea(int position) {
        return {Left + gamewindow::cellX(position), Top + gamewindow::cellY(position),
                gamewindow::CellWidth, gamewindow::CellHeight};
    }
    static int cellX(int position) { return cellArea(position).center().x(); }
    static int cellY(int position) { return cellArea(position).center().y(); }

private:
    QHash<QByteArray, int> m_pictures;
};
