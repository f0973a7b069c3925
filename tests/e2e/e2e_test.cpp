// SPDX-License-Identifier: GPL-3.0-or-later
// The real game on an X display: found by its caption, read back from its window cell by cell
// against the exported art, played with clicks and keys, and left through its menu.
// own
#include "gamedriver.h"
#include "moves.h"

// Qt
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

QString g_game, g_art, g_artefacts;

using Board = GameDriver::Board;
constexpr int Blank = ScreenBoard::Blank, X = ScreenBoard::X;

TEST(GameTest, PlaysAMoveDealsAgainAndExits) {
    GameDriver game(g_game, g_art, g_artefacts);
    ASSERT_TRUE(game.start());

    const auto first = game.waitForBoard({}, "the first deal");
    ASSERT_TRUE(first.has_value());
    const QImage shot = game.screenshot(QStringLiteral("window"));
    const QRgb green = qRgb(0, 128, 0);
    for (const QPoint p : {QPoint(0, 0), QPoint(790, 434), QPoint(2, 30), QPoint(400, 420)}) {
        EXPECT_EQ(shot.pixel(ScreenBoard::Left + p.x(), ScreenBoard::Top + p.y()), green)
            << p.x() << "," << p.y();
    }

    const auto moves = gaps::test::legalMoves(*first);
    ASSERT_FALSE(moves.empty()) << "a board that is not stuck has a legal move";
    const auto [from, to] = moves[0];
    game.clickCell(from);
    game.clickCell(to);
    // A dialog that the move brings is moved aside and left open, so that the board behind it
    // shows the move as well.
    const auto after = game.waitForBoard([gap = to](const Board& b) { return b[gap] != Blank; },
                                         "the card in the gap", GameDriver::Dialogs::KeepOpen);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ((*after)[to], (*first)[from]);
    EXPECT_TRUE((*after)[from] == Blank || (*after)[from] == X);
    for (int p = 1; p <= 52; ++p) {
        if (p != from && p != to && (*first)[p] <= 52) {
            EXPECT_EQ((*after)[p], (*first)[p]) << "only the two cells hold other cards now";
        }
    }
    // Four crossed-out gaps leave the board stuck: the game must say so, and deal on once the
    // dialog is answered.
    Board before = *after;
    if (std::count(after->begin(), after->end(), X) == 4) {
        const auto dialog = game.waitForDialog("the stuck board");
        ASSERT_TRUE(dialog.has_value());
        ASSERT_TRUE(game.answer(*dialog));
        const auto dealt = game.waitForBoard({}, "the board after the dialog");
        ASSERT_TRUE(dealt.has_value());
        before = *dealt;
    }

    ASSERT_TRUE(game.chooseFromMenu("g", "n"));
    ASSERT_TRUE(game.waitForBoard([&](const Board& b) { return b != before; }, "a new deal"));

    ASSERT_TRUE(game.chooseFromMenu("g", "x"));
    ASSERT_TRUE(game.process().waitForFinished(10000))
        << "Exit did not end the game; " << game.whatItSaw("exit");
    EXPECT_EQ(game.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.process().exitCode(), 0);
    // Where a sanitizer build's leak report would stand, with the failing status above.
    const QByteArray written = game.errorOutput();
    EXPECT_TRUE(written.isEmpty()) << "the game wrote to its error output:\n"
                                   << written.toStdString();
}

// The game needs no home and no runtime folder: it reads and writes no files.
TEST(GameTest, StartsWithoutAUsableHomeOrRuntimeFolder) {
    const QString readOnly = g_artefacts + QStringLiteral("/read-only-home");
    QDir().mkpath(readOnly);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("HOME"), readOnly},
        {QStringLiteral("HOME"), QString()}, // unset
        {QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("/nonexistent/runtime")},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const auto& [name, value] = cases[index];
        SCOPED_TRACE(qPrintable(name + QLatin1Char('=') + value));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (value.isEmpty()) {
            env.remove(name);
        } else {
            env.insert(name, value);
        }
        GameDriver game(g_game, g_art, g_artefacts,
                        QStringLiteral("StartsWithoutAUsableHomeOrRuntimeFolder-%1").arg(index));
        EXPECT_TRUE(game.start(env));
        EXPECT_EQ(game.process().state(), QProcess::Running);
    }
}

TEST(GameTest, NoDisplayIsOneClearLineAndAFailingStatus) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(g_game, {});
    ASSERT_TRUE(game.waitForFinished(15000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "it crashed";
    EXPECT_NE(game.exitCode(), 0);
    const QString err = QString::fromLocal8Bit(game.readAllStandardError()).trimmed();
    EXPECT_EQ(err, QStringLiteral("sorrel-gaps: cannot open the game window: no display found"));
}

// A start that fails on a working or a named display: one line with the real reason, status 1,
// and no word of a missing display.
struct FailedStart {
    const char* name;
    std::vector<std::pair<QString, QString>> set; // an empty value removes the variable
    QString reason;                               // a part of the line that names the cause
};

class FailedStartTest : public ::testing::TestWithParam<FailedStart> {};

TEST_P(FailedStartTest, SaysTheRealReasonInOneLine) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : GetParam().set) {
        value.isEmpty() ? env.remove(name) : env.insert(name, value);
    }
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(g_game, {});
    ASSERT_TRUE(game.waitForFinished(15000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "it crashed";
    EXPECT_EQ(game.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << qPrintable(err);
    EXPECT_TRUE(err.startsWith(QStringLiteral("sorrel-gaps: cannot open the game window: ")))
        << qPrintable(err);
    EXPECT_TRUE(err.contains(GetParam().reason)) << qPrintable(err);
    EXPECT_FALSE(err.contains(QStringLiteral("no display"))) << qPrintable(err);
}

INSTANTIATE_TEST_SUITE_P(Starts, FailedStartTest,
                         ::testing::Values(
                             // The toolkit cannot start its window system: its own words.
                             FailedStart{
                                 "PlatformThatDoesNotExist",
                                 {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonesuch")}},
                                 QStringLiteral("\"nonesuch\"")},
                             // A display that is named but cannot be reached is named back.
                             FailedStart{"DisplayThatCannotBeReached",
                                         {{QStringLiteral("DISPLAY"), QStringLiteral(":59999")},
                                          {QStringLiteral("WAYLAND_DISPLAY"), QString()},
                                          {QStringLiteral("QT_QPA_PLATFORM"), QString()}},
                                         QStringLiteral(":59999")}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: e2e_test GAME ART ARTEFACTS\n");
        return 2;
    }
    g_game = QString::fromLocal8Bit(argv[1]);
    g_art = QString::fromLocal8Bit(argv[2]);
    g_artefacts = QString::fromLocal8Bit(argv[3]);
    return RUN_ALL_TESTS();
}
