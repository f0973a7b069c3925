// SPDX-License-Identifier: GPL-3.0-or-later
// The real game at the desktop scales X desktops set through Xft.dpi: the window is enlarged by
// the nearest whole number, halves up, and every art pixel on the screen is a square block of
// that size, so the board reads back cell by cell against the art.
// own
#include "gamedriver.h"

// Qt
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

// std
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

QString g_game, g_art, g_artefacts;

struct Scale {
    int dpi;   // the desktop's setting: 96 is 100 %
    int whole; // the factor the game must use
};

void PrintTo(const Scale& scale, std::ostream* out) {
    *out << "Xft.dpi " << scale.dpi << " -> " << scale.whole;
}

// The picture shrunk by the factor, or nothing when some k x k block is not of one colour.
std::optional<QImage> fromBlocks(const QImage& picture, int k) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QImage small(rgb.width() / k, rgb.height() / k, QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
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

class WholeScaleTest : public ::testing::TestWithParam<Scale> {
protected:
    void SetUp() override {
        // The desktop's scale, as a desktop session sets it for every program on the display.
        const QString resources = g_artefacts + QStringLiteral("/xft-dpi");
        QFile file(resources);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("Xft.dpi: ") + QByteArray::number(GetParam().dpi) + '\n');
        file.close();
        int code = -1;
        GameDriver::run(QStringLiteral("xrdb"), {QStringLiteral("-merge"), resources}, &code);
        ASSERT_EQ(code, 0) << "xrdb failed";
    }

    void TearDown() override {
        GameDriver::run(QStringLiteral("xrdb"), {QStringLiteral("-remove")});
    }
};

TEST_P(WholeScaleTest, WindowAndBoardAreEnlargedByWholeBlocks) {
    const int k = GetParam().whole;
    GameDriver game(g_game, g_art, g_artefacts);
    ASSERT_TRUE(game.start(QProcessEnvironment::systemEnvironment()))
        << "the game window did not appear";
    const QRect window = game.windowGeometry();
    EXPECT_EQ(window.width(), ScreenBoard::Width * k);

    // The board fills the window below the menu; it is read once the first deal is drawn.
    const QString name = QStringLiteral("scale-dpi-%1").arg(GetParam().dpi);
    const QRect board(window.left(), window.bottom() + 1 - ScreenBoard::Height * k,
                      ScreenBoard::Width * k, ScreenBoard::Height * k);
    std::optional<ScreenBoard::Board> seen;
    bool blocks = false;
    QElapsedTimer clock;
    clock.start();
    while (!seen && clock.elapsed() < 15000) {
        if (game.answerDialogs() == 0) {
            const auto small = fromBlocks(game.screenshot(name).copy(board), k);
            blocks = small.has_value();
            if (small) {
                seen = game.screen().read(*small);
            }
        }
        QThread::msleep(50);
    }
    EXPECT_TRUE(blocks) << "some art pixel is not a " << k << " x " << k << " block";
    ASSERT_TRUE(seen.has_value()) << "the board never read back as the art set's pictures; "
                                  << game.whatItSaw("no-board");
    EXPECT_TRUE(ScreenBoard::isValid(*seen));
}

INSTANTIATE_TEST_SUITE_P(DesktopScales, WholeScaleTest,
                         ::testing::Values(Scale{96, 1}, Scale{120, 1}, Scale{144, 2},
                                           Scale{168, 2}, Scale{192, 2}),
                         [](const auto& info) { return "dpi" + std::to_string(info.param.dpi); });

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: wholescale_test GAME ART ARTEFACTS\n");
        return 2;
    }
    g_game = QString::fromLocal8Bit(argv[1]);
    g_art = QString::fromLocal8Bit(argv[2]);
    g_artefacts = QString::fromLocal8Bit(argv[3]);
    return RUN_ALL_TESTS();
}
