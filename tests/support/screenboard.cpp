// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "screenboard.h"

// std
#include <set>

namespace {
// Recognises cards by exact pixel equality: the constructor files each exported picture under its
// raw bytes, and read cuts the board area into cells and looks their bytes up in the same table.
// Both sides pass through this function, whose conversion to RGB32 makes the key independent of
// the format an image arrives in. One differing pixel is enough for a cell to be unknown.
QByteArray pixels(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    bytes.reserve(rgb.width() * rgb.height() * 4);
    for (int y = 0; y < rgb.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4);
    }
    return bytes;
}
} // namespace

ScreenBoard::ScreenBoard(const QString& artFolder) {
    for (int code = 1; code <= X; ++code) {
        // Code 7 becomes card-07.png and 53 becomes gap-53.png. A code whose file does not load is
        // skipped and never matched.
        const QString name = code > 52
                                 ? QStringLiteral("gap-%1.png").arg(code)
                                 : QStringLiteral("card-%1.png").arg(code, 2, 10, QLatin1Char('0'));
        const QImage picture(artFolder + QLatin1Char('/') + name);
        if (!picture.isNull()) {
            m_pictures.insert(pixels(picture), code);
        }
    }
}

std::optional<QImage> ScreenBoard::fromBlocks(const QImage& picture, int k) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QImage small(rgb.width() / k, rgb.height() / k, QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Each pixel is compared with the top left one of its block: with k = 2, the pixel at (5,
        // 3) is held against (4, 2). k must not be 0.
        const auto* top = reinterpret_cast<const QRgb*>(rgb.constScanLine(y - y % k));
        for (int x = 0; x < rgb.width(); ++x) {
            if (line[x] != top[x - x % k]) {
                return std::nullopt;
            }
        }
    }
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            small.setPixel(x, y, rgb.pixel(x * k, y * k));
        }
    }
    return small;
}

std::optional<ScreenBoard::Board> ScreenBoard::read(const QImage& boardArea) const {
    Board board{};
    for (int p = 1; p <= 52; ++p) {
        // cellArea gives screen places, while the picture starts at the board's own corner, hence
        // the shift back.
        const QImage cell = boardArea.copy(cellArea(p).translated(-Left, -Top));
        const auto found = m_pictures.constFind(pixels(cell));
        if (found == m_pictures.constEnd()) {
            return std::nullopt;
        }
        board[p] = static_cast<std::int16_t>(found.value());
    }
    return board;
}

bool ScreenBoard::isValid(const Board& board) {
    std::set<int> faces;
    int gapCount = 0;
    for (int p = 1; p <= 52; ++p) {
        if (board[p] == Blank || board[p] == X) {
            ++gapCount;
        } else {
            faces.insert(board[p]);
        }
    }
    // The set drops repeats, so a board with four gaps and one face shown twice counts 47 faces
    // and is refused.
    return faces.size() == 48 && gapCount == 4;
}
