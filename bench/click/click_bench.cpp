// SPDX-License-Identifier: GPL-3.0-or-later
// The time of one click in the real window: from the mouse event on a cell through ClickCard,
// its CheckDeck and the repaint of the board, over a thousand clicks played like a player would
// (pick-ups, legal moves and some stray clicks). Clicks that open a dialog are left out: their
// time is the player's reading time. It prints the figures and judges none of them.
// usage: click_bench [CLICKS]   (a whole number above 0, 1000 unless given)
// own
#include "cardcell.h"
#include "dialoganswerer.h"
#include "frmdisplay.h"
#include "moves.h"
#include "scriptedrandom.h"

// Qt
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

// std
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// The click count from the command line, or 0 if it is not a whole number above 0.
long clickCount(int argc, char** argv) {
    if (argc == 1) {
        return 1000;
    }
    if (argc != 2) {
        return 0;
    }
    char* end = nullptr;
    const long count = std::strtol(argv[1], &end, 10);
    return end != argv[1] && *end == '\0' && count > 0 ? count : 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The figures are read from the sorted times, so there must be at least one.
    const long clicks = clickCount(argc, argv);
    if (clicks == 0) {
        std::fprintf(stderr, "usage: click_bench [CLICKS], CLICKS a whole number above 0\n");
        return 2;
    }
    frmDisplay window(std::make_unique<gaps::test::SeededRandom>(3));
    DialogAnswerer answerer(std::deque<QMessageBox::StandardButton>(100000, QMessageBox::Yes));
    window.load();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "click_bench: the window was never shown\n");
        return 2;
    }

    std::mt19937_64 dice(4);
    std::vector<double> micros;
    while (static_cast<long>(micros.size()) < clicks) {
        const gaps::GameState& s = window.state();
        const auto moves = gaps::test::legalMoves(s.Deck);
        int position = std::uniform_int_distribution{1, 52}(dice);
        if (!moves.empty() && std::uniform_int_distribution{0, 4}(dice) != 0) {
            const auto& move =
                moves[std::uniform_int_distribution<std::size_t>{0, moves.size() - 1}(dice)];
            position = s.Holding == 0 ? move.from : move.to;
            for (const auto& m : moves) {
                if (s.Holding != 0 && s.Deck[m.from] == s.HeldCard) {
                    position = m.to;
                }
            }
        }
        const std::size_t dialogs = answerer.seen.size();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(window.imgCard(position), Qt::LeftButton);
        QCoreApplication::processEvents(); // the repaint the click asked for
        const double took = static_cast<double>(clock.nsecsElapsed()) / 1000.0;
        if (answerer.seen.size() == dialogs) {
            micros.push_back(took);
        }
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[static_cast<std::size_t>(q * (micros.size() - 1))]; };
    std::printf("clicks %zu: median %.0f us, 99th percentile %.0f us, slowest %.0f us\n",
                micros.size(), at(0.5), at(0.99), micros.back());
    return 0;
}
