// SPDX-License-Identifier: GPL-3.0-or-later
// The real game as a screen reader reaches it through AT-SPI: every cell a button named by what
// the screen shows in it and where, the picked-up card marked as held until it is put down or
// dropped back. Played with the mouse only, as the game is.
// own
#include "gamedriver.h"
#include "messages.h"
#include "moves.h"

// Qt
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QThread>

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>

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

// The first position from the given one on that holds a card, or, asked so, a gap.
int firstCell(const Board& board, int from, bool gap = false) {
    int p = from;
    while ((board[p] > 52) != gap) {
        ++p;
    }
    return p;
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
        // A line may come in more than one piece.
        QElapsedTimer clock;
        clock.start();
        while (!m_reader.canReadLine() && clock.elapsed() < 20000 &&
               m_reader.state() == QProcess::Running) {
            m_reader.waitForReadyRead(1000);
        }
        ASSERT_TRUE(m_reader.canReadLine()) << "the screen reader found no game";
        ASSERT_EQ(m_reader.readLine().trimmed(), QByteArray("ready"));
    }

    // The screen reader's answer to a command ("tree": as the tree stands, "known": as the
    // events told it), also kept in the artefacts.
    QStringList ask(const QByteArray& command, const QString& name) {
        const QStringList lines = request(command);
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

    // The screen reader's answer to a command, up to its "end" line; none within 10 s fails.
    QStringList request(const QByteArray& command) {
        m_reader.write(command + '\n');
        QStringList lines;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            if (!m_reader.canReadLine()) {
                if (!m_reader.waitForReadyRead(1000) && m_reader.state() != QProcess::Running) {
                    break; // a reader that has died will say no more
                }
                continue; // a line may come in more than one piece
            }
            const QString line = QString::fromUtf8(m_reader.readLine()).chopped(1);
            if (line == QLatin1String("end")) {
                return lines;
            }
            lines << line;
        }
        ADD_FAILURE() << "no answer to " << command.constData();
        return lines;
    }

    static QByteArray at(int position) {
        return QByteArray::number(ScreenBoard::cellX(position)) + ' ' +
               QByteArray::number(ScreenBoard::cellY(position));
    }

    // The cell's press action, as a screen reader's user or a switch gives it: no pointer moves.
    void press(int position) {
        EXPECT_EQ(request("press " + at(position)), QStringList{"pressed"}) << "cell " << position;
    }

    // The title of the game's dialog on the screen, if one is open.
    QString openDialog() const { return QString::fromStdString(m_game.openDialogTitle()); }

    // A dialog's text as the reader's lines give it: each line break written as "\n".
    static QString spoken(std::string_view text) {
        QString lines = QString::fromStdString(std::string(text));
        lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return lines.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    }

    // The dialog in the tree: an alert named by its title, with its text and its buttons.
    void expectAlert(const QString& title) {
        const std::map<QString, std::pair<QString, QStringList>> Dialogs = {
            {QString::fromStdString(std::string(gaps::StalemateTitle)),
             {spoken(gaps::stalemateText(1)), {QStringLiteral("OK")}}},
            {QString::fromStdString(std::string(gaps::GameOverTitle)),
             {spoken(gaps::GameOverText), {QStringLiteral("No"), QStringLiteral("Yes")}}},
            {QString::fromStdString(std::string(gaps::WinTitle)),
             {spoken(gaps::WinText), {QStringLiteral("No"), QStringLiteral("Yes")}}},
        };
        const auto& [text, buttons] = Dialogs.at(title);
        QStringList labels, pushButtons;
        bool found = false;
        int depth = -1;
        QElapsedTimer clock;
        clock.start();
        // The tree may show the dialog a moment after the screen does.
        do {
            labels.clear();
            pushButtons.clear();
            found = false;
            for (const QString& line : ask("tree", QStringLiteral("dialog"))) {
                const QStringList f = line.split(QStringLiteral(" | "));
                const int indent = static_cast<int>(line.indexOf(QRegularExpression("\\S")));
                if (f.size() != 5) {
                    continue;
                }
                if (f[0].trimmed() == QLatin1String("alert") && f[1] == title) {
                    found = true;
                    depth = indent;
                } else if (found && indent <= depth) {
                    break;
                } else if (found && f[0].trimmed() == QLatin1String("label")) {
                    labels << f[1];
                } else if (found && f[0].trimmed() == QLatin1String("push button")) {
                    pushButtons << f[1];
                }
            }
        } while (!found && clock.elapsed() < 5000);
        pushButtons.sort();
        EXPECT_TRUE(found) << "no alert named \"" << qPrintable(title) << "\" in the tree";
        EXPECT_TRUE(labels.contains(text)) << "the alert says " << qPrintable(labels.join(" / "));
        EXPECT_EQ(pushButtons, buttons);
    }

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
    const int a = firstCell(first, 1);
    const int b = firstCell(first, a + 1);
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

// The same game through AT-SPI alone, as a screen reader's user or a switch plays it: every cell
// offers the press, and a press does what a click does, down to the dialogs, which the reader
// finds as alerts and answers with their own buttons' press. No pointer event is sent.
TEST_F(ScreenReaderTest, AGamePlayedByPressActionsAlone) {
    const auto first = m_game.waitForBoard({}, "the first deal");
    ASSERT_TRUE(first.has_value());
    Board board = *first;
    listen();
    ASSERT_FALSE(HasFatalFailure());
    const int a = firstCell(board, 1);
    const int gap = firstCell(board, 1, true);
    for (const int p : {a, gap, 52}) {
        EXPECT_EQ(request("actions " + at(p)), QStringList{"Press"}) << "cell " << p;
    }

    // Picked up, then dropped back on another card.
    const int b = firstCell(board, a + 1);
    press(a);
    expectReaderTells(board, a, QStringLiteral("pressed-held"));
    press(b);
    expectReaderTells(board, 0, QStringLiteral("pressed-dropped-back"));

    // Moves until the board is stuck. A move that blocks a gap comes first: one that leaves a
    // gap behind a king, or puts a king before a gap. Among the others the dice choose, leaving
    // out a two moved from one first-column gap to another, which changes nothing.
    const unsigned seed = std::random_device{}();
    std::mt19937 dice(seed);
    SCOPED_TRACE("dice seed " + std::to_string(seed));
    QString dialog;
    int moves = 0;
    QElapsedTimer playing;
    playing.start();
    while (dialog.isEmpty() && playing.elapsed() < 200000 && !HasFailure()) {
        std::vector<gaps::test::Move> blocking, others;
        for (const gaps::test::Move& move : gaps::test::legalMoves(board)) {
            const auto [from, to] = move;
            const bool king = board[from] % 13 == 0;
            if ((from % 13 != 1 && board[from - 1] % 13 == 0) ||
                (king && to % 13 != 0 && board[to + 1] > 52)) {
                blocking.push_back(move);
            } else if (from % 13 != 1 || board[from] % 13 != 2) {
                others.push_back(move);
            }
        }
        const auto& choices = blocking.empty() ? others : blocking;
        ASSERT_FALSE(choices.empty()) << "a board with no move left and no dialog";
        const auto [from, to] =
            choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(dice)];
        press(from);
        expectReaderTells(board, from, QStringLiteral("pressed-for-move"));
        press(to);
        ++moves;
        std::optional<Board> after;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 15000) {
            dialog = openDialog();
            if (!dialog.isEmpty()) {
                break;
            }
            after = m_game.board();
            if (after && (*after)[to] == board[from]) {
                break;
            }
            QThread::msleep(50);
        }
        if (dialog.isEmpty()) {
            ASSERT_TRUE(after && (*after)[to] == board[from])
                << "move " << moves << " from " << from << " to " << to << " did not show";
            board = *after;
            expectReaderTells(board, 0, QStringLiteral("pressed-moved"));
        }
    }
    ASSERT_FALSE(dialog.isEmpty()) << "no dialog after " << moves << " moves";
    std::printf("a dialog after %d moves by press actions: %s\n", moves, qPrintable(dialog));

    // A dialog open: the reader finds it as an alert, and a press on a cell changes nothing.
    expectAlert(dialog);
    const auto before = cellsOf(ask("tree", QStringLiteral("under-dialog")));
    const auto card = std::find_if(before.begin(), before.end(), [](const auto& cell) {
        return !cell.second.name.contains(QLatin1String(" gap, "));
    });
    ASSERT_NE(card, before.end()) << "no card in the tree under the dialog";
    press(card->first);
    const auto pressed = cellsOf(ask("tree", QStringLiteral("under-dialog-pressed")));
    EXPECT_EQ(pressed.size(), 52U);
    for (const auto& [p, cell] : pressed) {
        EXPECT_EQ(cell.name, before.at(p).name) << "cell " << p;
        EXPECT_EQ(cell.states.join(QLatin1Char(' ')), before.at(p).states.join(QLatin1Char(' ')))
            << "cell " << p;
    }
    EXPECT_EQ(openDialog(), dialog) << "the press under the dialog answered it";

    // Answered by its willing button, through the reader; any dialog the answer brings too.
    while (!dialog.isEmpty()) {
        EXPECT_EQ(
            request("press " + QByteArray(dialog == QLatin1String("SORRELGaps") ? "OK" : "Yes")),
            QStringList{"pressed"});
        QElapsedTimer clock;
        clock.start();
        QString next = dialog;
        while (next == dialog && clock.elapsed() < 10000) {
            QThread::msleep(50);
            next = openDialog();
        }
        ASSERT_NE(next, dialog) << "the press did not answer \"" << qPrintable(dialog) << "\"";
        dialog = next;
        if (!dialog.isEmpty()) {
            expectAlert(dialog);
        }
    }
    // The board dealt again or anew, with no card held: the press under the dialog stayed undone.
    const auto dealt = m_game.waitForBoard({}, "the board after the dialog");
    ASSERT_TRUE(dealt.has_value());
    expectReaderTells(*dealt, 0, QStringLiteral("after-dialog"));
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
