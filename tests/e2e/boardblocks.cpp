// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the game's board in a picture of a whole screen and checks that it is the art enlarged by
// the factor: every art pixel an exact k x k block, and every cell one of the art's pictures.
// Where the board stands is not known beforehand (a compositor places the window as it likes):
// it is the box round every pixel of the board's own green.
// usage: boardblocks SCREENSHOT ART-FOLDER FACTOR; exits 0 when the board is found and whole,
// 1 when it is not (saying what was seen), 2 on wrong use.
// own
#include "screenboard.h"

// Qt
#include <QImage>
#include <QRect>

// std
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: boardblocks SCREENSHOT ART-FOLDER FACTOR\n");
        return 2;
    }
    const QImage shot =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const ScreenBoard screen(QString::fromLocal8Bit(argv[2]));
    const int k = std::atoi(argv[3]);
    if (shot.isNull() || screen.pictureCount() != 50 || k < 1) {
        std::fprintf(stderr, "boardblocks: no picture, no art or no factor\n");
        return 2;
    }
    const QRgb green = qRgb(0, 128, 0);
    QRect box;
    for (int y = 0; y < shot.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            if (line[x] == green) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    const QSize expected(ScreenBoard::Width * k, ScreenBoard::Height * k);
    if (box.size() != expected) {
        std::printf("the board's green spans %d x %d at %d, %d, not %d x %d\n", box.width(),
                    box.height(), box.x(), box.y(), expected.width(), expected.height());
        return 1;
    }
    const auto small = ScreenBoard::fromBlocks(shot.copy(box), k);
    if (!small) {
        std::printf("some art pixel of the board at %d, %d is not a %d x %d block\n", box.x(),
                    box.y(), k, k);
        return 1;
    }
    const auto board = screen.read(*small);
    if (!board || !ScreenBoard::isValid(*board)) {
        std::printf("the board at %d, %d does not read back as the art's pictures\n", box.x(),
                    box.y());
        return 1;
    }
    std::printf("board at %d, %d, %d x %d, in exact %d x %d blocks\n", box.x(), box.y(),
                box.width(), box.height(), k, k);
    return 0;
}
