// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "boardview.h"
#include "gamestate.h"
#include "messages.h"
#include "rules.h"

namespace gaps {

namespace {
constexpr std::int16_t RowStarts[] = {1, 14, 27, 40};
}

std::int16_t Rules::countBlocked() const {
    std::int16_t count = 0;
    for (std::int16_t p = 1; p <= Positions; ++p) {
        if (m_state.Deck[p] == X) {
            ++count;
        }
    }
    return count;
}

bool Rules::isWon() const {
    // Won only when every row runs two to king of one suit with its gap at the end; a row whose
    // codes merely add up to a suit's total is no win.
    const auto& deck = m_state.Deck;
    for (const std::int16_t s : RowStarts) {
        if (deck[s + 12] != X) {
            return false;
        }
        const std::int16_t e = deck[s];
        if (e > 52 || e % 13 != 2) {
            return false;
        }
        for (std::int16_t m = 1; m <= 11; ++m) {
            if (deck[s + m] != e + m) {
                return false;
            }
        }
    }
    return true;
}

void Rules::reshuffle() {
    auto& s = m_state;
    // Cards already in their final column stay, even behind a break in the run.
    for (const std::int16_t start : RowStarts) {
        if (s.Deck[start] % 13 != 2) {
            continue;
        }
        const std::int16_t e = s.Deck[start];
        s.Dealt[start] = 1;
        s.NewDeck[start] = e;
        for (std::int16_t m = 1; m <= 11; ++m) {
            if (s.Deck[start + m] == e + m) {
                s.Dealt[start + m] = 1;
                s.NewDeck[start + m] = e + m;
            }
        }
    }
    // Kept positions are taken on both sides, so as many old positions are free as new ones.
    for (std::int16_t p = 1; p <= Positions; ++p) {
        if (s.NewDeck[p] != 0) {
            continue;
        }
        std::int16_t q = 0;
        do {
            q = drawPosition();
        } while (s.Dealt[q] == 1);
        s.Dealt[q] = 1;
        s.NewDeck[p] = s.Deck[q];
    }
    for (std::int16_t p = 1; p <= Positions; ++p) {
        s.Deck[p] = s.NewDeck[p];
        s.Changed[p] = 1;
        if (s.Deck[p] % 13 == 1) {
            s.Deck[p] = Blank;
        }
    }
}

void Rules::playAgainOrQuit(std::string_view text, std::string_view title, MessageKind kind) {
    if (m_view.showMessage(text, title, Buttons::YesNo, kind) == Answer::Yes) {
        NewGame();
    } else {
        m_view.quit();
    }
}

void Rules::CheckDeck() {
    auto& s = m_state;
    XToBlank();
    ShowCards();
    while (countBlocked() == 4) {
        // The allowance goes down before the win test, so a board finished on the last one wins.
        --s.Attempts;
        if (isWon()) {
            playAgainOrQuit(WinText, WinTitle, MessageKind::Exclamation);
            return;
        }
        // The aces come back into the crossed gaps, which keep their pictures during the dialog.
        std::int16_t k = 1;
        for (std::int16_t p = 1; p <= Positions; ++p) {
            if (s.Deck[p] == X) {
                s.Deck[p] = k;
                k += 13;
            }
            s.Dealt[p] = 0;
            s.NewDeck[p] = 0;
        }
        if (s.Attempts == 0) {
            playAgainOrQuit(GameOverText, GameOverTitle, MessageKind::Critical);
            return;
        }
        m_view.showMessage(stalemateText(s.Attempts), StalemateTitle, Buttons::Ok,
                           MessageKind::Information);
        reshuffle();
        XToBlank();
        ShowCards();
    }
}

} // namespace gaps
