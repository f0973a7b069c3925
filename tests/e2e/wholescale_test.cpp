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
#include <QSize>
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

// The desktop's scale, as a desktop session sets it for every program on the display.
bool setDesktopDpi(int dpi) {
    const QString resources = g_artefacts + QStringLiteral("/xft-dpi");
    QFile file(resources);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(QByteArray("Xft.dpi: ") + QByteArray::number(dpi) + '\n');
    file.close();
    int code = -1;
    GameDriver::run(QStringLiteral("xrdb"), {QStringLiteral("-merge"), resources}, &code);
    return code == 0;
}

class WholeScaleTest : public ::testing::TestWithParam<Scale> {
protected:
    void SetUp() override { ASSERT_TRUE(setDesktopDpi(GetParam().dpi)) << "xrdb failed"; }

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
            const auto small = ScreenBoard::fromBlocks(game.screenshot(name).copy(board), k);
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

// A screen too small for the rounded factor: the largest whole one at which the window fits.
struct Fit {
    QSize screen;
    int dpi;
    int width; // the window's, without a frame
};

void PrintTo(const Fit& fit, std::ostream* out) {
    *out << fit.screen.width() << " x " << fit.screen.height() << " at Xft.dpi " << fit.dpi
         << " -> " << fit.width << " px";
}

class ScreenFitTest : public ::testing::TestWithParam<Fit> {
protected:
    void SetUp() override {
        ASSERT_TRUE(setDesktopDpi(GetParam().dpi)) << "xrdb failed";
        // The test's own screen, made smaller through RandR and given back afterwards.
        const QString outputs = GameDriver::run(QStringLiteral("xrandr"), {});
        for (const QString& line : outputs.split(QLatin1Char('\n'))) {
            if (line.contains(QLatin1String(" connected"))) {
                m_output = line.section(QLatin1Char(' '), 0, 0);
            }
        }
        ASSERT_FALSE(m_output.isEmpty()) << "no output in:\n" << qPrintable(outputs);
        m_original = screenSize();
        ASSERT_TRUE(resize(GetParam().screen)) << "the screen did not take the size";
    }

    void TearDown() override {
        if (!m_output.isEmpty() && m_original.isValid()) {
            resize(m_original);
        }
        GameDriver::run(QStringLiteral("xrdb"), {QStringLiteral("-remove")});
    }

    static QSize screenSize() {
        const QStringList size =
            GameDriver::run(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")})
                .split(QLatin1Char(' '));
        return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
    }

    bool resize(QSize size) const {
        if (screenSize() == size) {
            return true;
        }
        const QString w = QString::number(size.width());
        const QString h = QString::number(size.height());
        const QString mode = w + QLatin1Char('x') + h;
        // A mode the server does not know yet is added first; one it knows is refused harmlessly.
        GameDriver::run(QStringLiteral("xrandr"),
                        {QStringLiteral("--newmode"), mode, QStringLiteral("0"), w,
                         QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), h,
                         QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
        GameDriver::run(QStringLiteral("xrandr"), {QStringLiteral("--addmode"), m_output, mode});
        GameDriver::run(QStringLiteral("xrandr"),
                        {QStringLiteral("--output"), m_output, QStringLiteral("--mode"), mode,
                         QStringLiteral("--fb"), mode});
        return screenSize() == size;
    }

    QString m_output;
    QSize m_original;
};

TEST_P(ScreenFitTest, WindowTakesTheLargestWholeScaleThatFitsTheScreen) {
    GameDriver game(g_game, g_art, g_artefacts);
    ASSERT_TRUE(game.start(QProcessEnvironment::systemEnvironment()))
        << "the game window did not appear";
    const QRect window = game.windowGeometry();
    const QRect screen(QPoint(0, 0), GetParam().screen);
    game.screenshot(QStringLiteral("scale-fit-%1x%2")
                        .arg(GetParam().screen.width())
                        .arg(GetParam().screen.height()));
    EXPECT_EQ(window.width(), GetParam().width);
    EXPECT_TRUE(screen.contains(window))
        << "the window at " << window.x() << ", " << window.y() << ", " << window.width() << " x "
        << window.height() << " is not wholly on the screen";
}

INSTANTIATE_TEST_SUITE_P(SmallScreens, ScreenFitTest,
                         ::testing::Values(Fit{{1280, 800}, 144, 791},
                                           Fit{{1920, 1200}, 144, 1582}),
                         [](const auto& info) {
                             return "screen" + std::to_string(info.param.screen.width()) + "x" +
                                    std::to_string(info.param.screen.height());
                         });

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
