// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

// std
#include <array>
#include <optional>
#include <utility>
#include <vector>

// Reads the board back from a picture of the screen, cell by cell, against the pictures the art
// exporter wrote.
class ScreenBoard {
public:
    using Board = std::array<int, 53>; // card code per position, as the game numbers them
    static constexpr int Blank = 53;
    static constexpr int X = 54;
    static constexpr int Left = 4, Top = 115; // where the game asks to place its board area
    static constexpr int Width = 791, Height = 435;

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
    using Move = std::pair<int, int>; // (from, to)
    // Every legal move on the board: a card that follows the left neighbour of a gap, or a two
    // for a gap in the first column.
    static std::vector<Move> legalMoves(const Board& board);
    // The first of them; nothing when the board is stuck.
    static std::optional<Move> legalMove(const Board& board);
    // The screen position of a cell's middle.
    static int cellX(int position) { return Left + 5 + 60 * ((position - 1) % 13) + 29; }
    static int cellY(int position) { return Top + 33 + 92 * ((position - 1) / 13) + 39; }

private:
    QHash<QByteArray, int> m_pictures;
};
