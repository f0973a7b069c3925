// SPDX-License-Identifier: GPL-3.0-or-later
// The real game on an X display: found by its caption, read back from screenshots cell by cell
// against the exported art, played with xdotool clicks and keys, and left through its menu.
// own
#include "screenboard.h"

// Qt
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>

// std
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

QString g_game, g_exporter, g_artefacts;

constexpr int BoardX = ScreenBoard::Left, BoardY = ScreenBoard::Top;
constexpr int Blank = ScreenBoard::Blank, X = ScreenBoard::X;
using Board = ScreenBoard::Board;

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    if (exitCode != nullptr) {
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(g_artefacts);
        const QString art = g_artefacts + QStringLiteral("/art");
        int code = -1;
        run(g_exporter, {art}, &code);
        ASSERT_EQ(code, 0) << "the art exporter failed";
        m_screen.emplace(art);
        ASSERT_EQ(m_screen->pictureCount(), 50);
    }

    void TearDown() override {
        if (HasFailure()) {
            screenshot(QStringLiteral("failed"));
        }
        if (m_game.state() != QProcess::NotRunning) {
            m_game.kill();
            m_game.waitForFinished();
        }
    }

    QImage screenshot(const QString& name) {
        const QString path = g_artefacts + QStringLiteral("/%1.png").arg(name);
        run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
        return QImage(path);
    }

    QStringList windows(const QString& caption) {
        const QString ids =
            run(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), QLatin1Char('^') + caption + QLatin1Char('$')});
        return ids.isEmpty() ? QStringList{} : ids.split(QLatin1Char('\n'));
    }

    // Presses Return on any of the game's dialogs (OK, or Yes to play on); says how many.
    int answerDialogs() {
        int answered = 0;
        for (const char* title : {"SORRELGaps", "Game Over", "Congratulations!"}) {
            for (const QString& id : windows(QString::fromLatin1(title))) {
                run(QStringLiteral("xdotool"),
                    {QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
                run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--window"),
                                                id, QStringLiteral("Return")});
                ++answered;
                ++m_dialogsAnswered;
            }
        }
        return answered;
    }

    // The board as the screen shows it: each cell must be one of the art set's pictures.
    std::optional<Board> readBoard(const QImage& shot) const {
        return m_screen->read(shot.copy(BoardX, BoardY, ScreenBoard::Width, ScreenBoard::Height));
    }

    // Waits for the screen to show a valid board that the predicate accepts, answering dialogs.
    Board waitForBoard(const std::function<bool(const Board&)>& accept, const char* what) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 15000) {
            if (answerDialogs() == 0) {
                const auto board = readBoard(screenshot(QStringLiteral("latest")));
                if (board && ScreenBoard::isValid(*board) && accept(*board)) {
                    return *board;
                }
            }
            QThread::msleep(50);
        }
        ADD_FAILURE() << "the screen never showed " << what;
        return {};
    }

    void click(int position) {
        const int c = (position - 1) % 13, r = (position - 1) / 13;
        run(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(BoardX + 5 + 60 * c + 29),
             QString::number(BoardY + 33 + 92 * r + 39), QStringLiteral("click"),
             QStringLiteral("1")});
    }

    void keys(const QString& window, const QStringList& sequence) {
        run(QStringLiteral("xdotool"),
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        for (const QString& key : sequence) {
            run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
            QThread::msleep(150);
        }
    }

    std::optional<ScreenBoard> m_screen;
    QProcess m_game;
    int m_dialogsAnswered = 0;
};

TEST_F(GameTest, PlaysAMoveDealsAgainAndExits) {
    m_game.setStandardOutputFile(g_artefacts + QStringLiteral("/game.out"));
    m_game.setStandardErrorFile(g_artefacts + QStringLiteral("/game.err"));
    m_game.start(g_game, {});
    ASSERT_TRUE(m_game.waitForStarted());

    QElapsedTimer clock;
    clock.start();
    QStringList main;
    while (main.isEmpty() && clock.elapsed() < 20000) {
        answerDialogs(); // a deal stuck at once shows its dialog before the window
        main = windows(QStringLiteral("SORREL Gaps - Solitaire"));
        QThread::msleep(50);
    }
    ASSERT_EQ(main.size(), 1) << "the game window did not appear";

    const Board first = waitForBoard([](const Board&) { return true; }, "the first deal");
    const QImage shot = screenshot(QStringLiteral("window"));
    const QRgb green = qRgb(0, 128, 0);
    for (const QPoint p : {QPoint(0, 0), QPoint(790, 434), QPoint(2, 30), QPoint(400, 420)}) {
        EXPECT_EQ(shot.pixel(BoardX + p.x(), BoardY + p.y()), green) << p.x() << "," << p.y();
    }

    const auto move = ScreenBoard::legalMove(first);
    ASSERT_TRUE(move.has_value()) << "a board that is not stuck has a legal move";
    const auto [from, to] = *move;
    const int dialogsBefore = m_dialogsAnswered;
    click(from);
    click(to);
    const Board after =
        waitForBoard([gap = to](const Board& b) { return b[gap] != Blank; }, "the card in the gap");
    // A move that leaves the board stuck brings a dialog and a fresh deal; otherwise exactly
    // the two cells have changed.
    if (m_dialogsAnswered == dialogsBefore) {
        EXPECT_EQ(after[to], first[from]);
        EXPECT_TRUE(after[from] == Blank || after[from] == X);
        for (int p = 1; p <= 52; ++p) {
            if (p != from && p != to && first[p] <= 52) {
                EXPECT_EQ(after[p], first[p]) << "only the two cells hold other cards now";
            }
        }
    }

    keys(main[0], {QStringLiteral("alt+g"), QStringLiteral("n")});
    waitForBoard([&](const Board& b) { return b != after; }, "a new deal");

    keys(main[0], {QStringLiteral("alt+g"), QStringLiteral("x")});
    ASSERT_TRUE(m_game.waitForFinished(10000)) << "Exit did not end the game";
    EXPECT_EQ(m_game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_game.exitCode(), 0);
    // Where a sanitizer build's leak report would stand, with the failing status above.
    QFile errors(g_artefacts + QStringLiteral("/game.err"));
    ASSERT_TRUE(errors.open(QIODevice::ReadOnly));
    const QByteArray written = errors.readAll();
    EXPECT_TRUE(written.isEmpty()) << "the game wrote to its error output:\n"
                                   << written.toStdString();
}

// The game needs no home and no runtime folder: it reads and writes no files.
TEST_F(GameTest, StartsWithoutAUsableHomeOrRuntimeFolder) {
    const QString readOnly = g_artefacts + QStringLiteral("/read-only-home");
    QDir().mkpath(readOnly);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("HOME"), readOnly},
        {QStringLiteral("HOME"), QString()}, // unset
        {QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("/nonexistent/runtime")},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(qPrintable(name + QLatin1Char('=') + value));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (value.isEmpty()) {
            env.remove(name);
        } else {
            env.insert(name, value);
        }
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(g_game, {});
        ASSERT_TRUE(game.waitForStarted());
        QElapsedTimer clock;
        clock.start();
        while (windows(QStringLiteral("SORREL Gaps - Solitaire")).isEmpty() &&
               clock.elapsed() < 15000) {
            answerDialogs();
            QThread::msleep(50);
        }
        EXPECT_FALSE(windows(QStringLiteral("SORREL Gaps - Solitaire")).isEmpty());
        EXPECT_EQ(game.state(), QProcess::Running);
        game.kill();
        game.waitForFinished();
        while (!windows(QStringLiteral("SORREL Gaps - Solitaire")).isEmpty()) {
            QThread::msleep(20);
        }
    }
}

TEST_F(GameTest, NoDisplayIsOneClearLineAndAFailingStatus) {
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
        std::fprintf(stderr, "usage: e2e_test GAME ARTEXPORT ARTEFACTS\n");
        return 2;
    }
    g_game = QString::fromLocal8Bit(argv[1]);
    g_exporter = QString::fromLocal8Bit(argv[2]);
    g_artefacts = QString::fromLocal8Bit(argv[3]);
    return RUN_ALL_TESTS();
}
