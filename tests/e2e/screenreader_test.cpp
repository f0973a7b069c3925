// SPDX-License-Identifier: GPL-3.0-or-later
// The real game as a screen reader reaches it through AT-SPI: every cell a button named by what
// the screen shows in it and where, the picked-up card marked as held until it is put down or
// dropped back. Played with the mouse only, as the game is.
// own
#include "gamedriver.h"
#include "moves.h"

// Qt
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>

// std
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

QString g_game, g_art, g_reader, g_artefacts;

using Board = ScreenBoard::Board;

// What the tree says of one cell.
struct SpokenCell {
    QString role;
    QString name;
    QStringList states;
    QString description;
    QRect box;
};

QString spokenName(int code, int position) {
    static const char* const Ranks[] = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                        "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
    static const char* const Suits[] = {"Clubs", "Hearts", "Spades", "Diamonds"};
    const QString shows = code == ScreenBoard::Blank ? QStringLiteral("Open gap")
                          : code == ScreenBoard::X
                              ? QStringLiteral("Blocked gap")
                              : QStringLiteral("%1 of %2")
                                    .arg(QLatin1String(Ranks[(code - 1) % 13]),
                                         QLatin1String(Suits[(code - 1) / 13]));
    return QStringLiteral("%1, row %2, column %3")
        .arg(shows)
        .arg((position - 1) / 13 + 1)
        .arg((position - 1) % 13 + 1);
}

class ScreenReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // No screen reader runs here to ask for the tree, so the game is told to give it.
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        ASSERT_TRUE(m_game.start(env)) << "the game window did not appear";
    }

    void TearDown() override {
        m_reader.closeWriteChannel();
        if (!m_reader.waitForFinished(5000)) {
            m_reader.kill();
            m_reader.waitForFinished();
        }
    }

    // Starts the listening screen reader once the game is up; it reads the tree once and then
    // learns only from the game's events.
    void listen() {
        m_reader.start(QStringLiteral("/usr/bin/python3"),
                       {g_reader, QStringLiteral("sorrel-gaps"), QStringLiteral("10")});
        ASSERT_TRUE(m_reader.waitForStarted());
        ASSERT_TRUE(m_reader.waitForReadyRead(20000)) << "the screen reader found no game";
        ASSERT_EQ(m_reader.readLine().trimmed(), QByteArray("ready"));
    }

    // The screen reader's answer to a command ("tree": as the tree stands, "known": as the
    // events told it), also kept in the artefacts.
    QStringList ask(const QByteArray& command, const QString& name) {
        m_reader.write(command + '\n');
        QStringList lines;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            if (!m_reader.canReadLine() && !m_reader.waitForReadyRead(1000)) {
                if (m_reader.state() != QProcess::Running) {
                    break; // a reader that has died will say no more
                }
                continue;
            }
            const QString line = QString::fromUtf8(m_reader.readLine()).chopped(1);
            if (line == QLatin1String("end")) {
                break;
            }
            lines << line;
        }
        QFile file(
            g_artefacts +
            QStringLiteral("/screen-reader-%1-%2.txt").arg(QString::fromLatin1(command), name));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
        }
        return lines;
    }

    // The cells among the lines, by the position their box stands on.
    static std::map<int, SpokenCell> cellsOf(const QStringList& lines) {
        std::map<int, SpokenCell> cells;
        for (const QString& line : lines) {
            const QStringList f = line.split(QStringLiteral(" | "));
            const QStringList box = f.value(4).split(QLatin1Char(','));
            if (f.size() != 5 || box.size() != 4) {
                continue;
            }
            const SpokenCell cell{
                f[0].trimmed(), f[1], f[2].split(QLatin1Char(' ')), f[3],
                QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt())};
            // A cell's box stands where the screen shows that cell, its middle the click point.
            for (int p = 1; p <= 52; ++p) {
                if (cell.box == ScreenBoard::cellArea(p)) {
                    cells[p] = cell;
                }
            }
        }
        return cells;
    }

    // Both the tree and what the events told tell the board as the screen shows it, the held
    // card (0 for none) as held and no other. They are asked again for a while, since they
    // follow the screen a moment later.
    void expectReaderTells(const Board& board, int held, const QString& name) {
        for (const char* command : {"tree", "known"}) {
            QString mismatch;
            QElapsedTimer clock;
            clock.start();
            do {
                mismatch = compare(cellsOf(ask(command, name)), board, held);
            } while (!mismatch.isEmpty() && clock.elapsed() < 5000);
            EXPECT_TRUE(mismatch.isEmpty())
                << command << ", " << qPrintable(name) << ": " << qPrintable(mismatch);
        }
    }

    static QString compare(const std::map<int, SpokenCell>& cells, const Board& board, int held) {
        if (cells.size() != 52) {
            return QStringLiteral("%1 cells in the tree").arg(cells.size());
        }
        for (const auto& [p, cell] : cells) {
            const bool isHeld = cell.states.contains(QStringLiteral("checked"));
            if (cell.role != QLatin1String("push button") || cell.name != spokenName(board[p], p) ||
                isHeld != (p == held) ||
                (cell.description == QLatin1String("Held")) != (p == held)) {
                return QStringLiteral("cell %1 is \"%2\" (%3; %4; \"%5\"), the screen shows \"%6\"")
                    .arg(p)
                    .arg(cell.name, cell.role, cell.states.join(QLatin1Char(' ')), cell.description,
                         spokenName(board[p], p));
            }
        }
        return {};
    }

    void click(int position) { m_game.clickCell(position); }

    GameDriver m_game{g_game, g_art, g_artefacts};
    QProcess m_reader;
};

TEST_F(ScreenReaderTest, CellsTellWhatTheyShowWhereAndWhichCardIsHeld) {
    const auto shown = m_game.waitForBoard({}, "the first deal");
    ASSERT_TRUE(shown.has_value());
    const Board first = *shown;
    listen();
    ASSERT_FALSE(HasFatalFailure());
    expectReaderTells(first, 0, QStringLiteral("start"));

    // Picked up, then dropped back on another card: held until then, and nothing moved.
    int a = 1;
    while (first[a] > 52) {
        ++a;
    }
    int b = a + 1;
    while (first[b] > 52) {
        ++b;
    }
    click(a);
    expectReaderTells(first, a, QStringLiteral("held"));
    click(b);
    expectReaderTells(first, 0, QStringLiteral("dropped-back"));

    const auto moves = gaps::test::legalMoves(first);
    ASSERT_FALSE(moves.empty()) << "a board that is not stuck has a legal move";
    const auto [from, to] = moves[0];
    click(from);
    expectReaderTells(first, from, QStringLiteral("held-for-move"));
    click(to);
    // A move that leaves the board stuck brings a dialog and a new deal; either way the tree
    // must tell what the screen then shows.
    const auto after =
        m_game.waitForBoard([gap = to](const Board& now) { return now[gap] != ScreenBoard::Blank; },
                            "the card in the gap");
    ASSERT_TRUE(after.has_value());
    expectReaderTells(*after, 0, QStringLiteral("after-move"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: screenreader_test GAME ART SCREEN-READER ARTEFACTS\n");
        return 2;
    }
    g_game = QString::fromLocal8Bit(argv[1]);
    g_art = QString::fromLocal8Bit(argv[2]);
    g_reader = QString::fromLocal8Bit(argv[3]);
    g_artefacts = QString::fromLocal8Bit(argv[4]);
    return RUN_ALL_TESTS();
}
