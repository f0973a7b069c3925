// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the real game for a while with random clicks on cards and gaps, legal and illegal moves
// alike, answering every dialog with its willing button, and after each click reads the board
// back from the screen: it must always be a valid board (48 distinct faces and four gaps), and a
// legal move must show the card in its gap, or bring a dialog when it leaves the board stuck. At
// the end the game's resident memory must stand within 5 % of where it stood after the first
// hundred clicks, and Game, Exit must end it with status 0. The toolkit spends a one-off 2 MB or so
// on the first dialog it opens (its window, style icons and text layout); when that comes after the
// hundredth click, the baseline is taken after it, so that the check looks for growth, not for
// that first use. Under AddressSanitizer freed memory is held back on purpose, so there the
// memory check is left out ("no-memory-check").
// usage: soak GAME ARTDIR SECONDS ARTEFACTS [no-memory-check]
// own
#include "messages.h"
#include "moves.h"
#include "screenboard.h"
#include "screengrab.h"
#include "waitfor.h"
#include "xprobe.h"

// Qt
#include <QImage>

// std
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>

// POSIX, X11
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Board = ScreenBoard::Board;

class Soak {
public:
    Soak(Display* display, const char* artDir, const char* artefacts)
        : m_display(display), m_artefacts(artefacts), m_screen(QString::fromLocal8Bit(artDir)) {}

    int pictureCount() const { return m_screen.pictureCount(); }

    Window findWindow(const char* caption) const { return ::findWindow(m_display, caption); }

    // What a click brings must show within five seconds.
    static bool waitFor(const std::function<bool()>& condition) {
        return gaps::test::waitFor(condition, std::chrono::seconds(5));
    }

    // An open dialog of the game, or 0.
    Window openDialog() const {
        for (const std::string_view title :
             {gaps::StalemateTitle, gaps::GameOverTitle, gaps::WinTitle}) {
            if (const Window dialog = findWindow(std::string(title).c_str()); dialog != 0) {
                return dialog;
            }
        }
        return 0;
    }

    // Presses Return on an open dialog of the game (OK, or Yes to play on) and waits for it to
    // close; false when it stays.
    bool answerDialog(Window dialog) {
        XSetInputFocus(m_display, dialog, RevertToPointerRoot, CurrentTime);
        pressChord(m_display, {XK_Return});
        ++dialogs;
        return waitFor([&] {
            XWindowAttributes attributes{};
            return XGetWindowAttributes(m_display, dialog, &attributes) == 0 ||
                   attributes.map_state != IsViewable;
        });
    }

    void click(int position) {
        clickAt(m_display, ScreenBoard::cellX(position), ScreenBoard::cellY(position));
    }

    void key(std::initializer_list<KeySym> chord) { pressChord(m_display, chord); }

    std::optional<Board> readBoard() const {
        const auto board =
            m_screen.read(grabArea(m_display, DefaultRootWindow(m_display), ScreenBoard::area()));
        return board && ScreenBoard::isValid(*board) ? board : std::nullopt;
    }

    // The screen after a click that moves nothing: dialogs answered, then a valid board.
    std::optional<Board> settle() {
        std::optional<Board> board;
        waitFor([&] {
            if (const Window dialog = openDialog(); dialog != 0) {
                return !answerDialog(dialog);
            }
            board = readBoard();
            return board.has_value();
        });
        return board;
    }

    // The screen after a legal move: the card in the gap, and when that leaves all four gaps
    // crossed out, the game's dialog, which is answered.
    std::optional<Board> settleMove(int gap, int card) {
        bool dialog = false;
        std::optional<Board> board;
        waitFor([&] {
            if (openDialog() != 0) {
                dialog = true;
                return true;
            }
            board = readBoard();
            return board && (*board)[gap] == card &&
                   std::count(board->begin(), board->end(), ScreenBoard::X) < 4;
        });
        return dialog ? settle() : board;
    }

    // Where the screen stands, kept as a picture, and the windows on it.
    void report() const {
        const QString shot =
            QString::fromLocal8Bit(m_artefacts) + QStringLiteral("/soak-failed.png");
        const Screen* screen = DefaultScreenOfDisplay(m_display);
        grabArea(m_display, DefaultRootWindow(m_display),
                 QRect(0, 0, WidthOfScreen(screen), HeightOfScreen(screen)))
            .save(shot);
        std::fprintf(stderr, "soak: the screen is in %s; the windows shown:\n%s", qPrintable(shot),
                     describeWindows(m_display).c_str());
    }

    int dialogs = 0;

private:
    Display* m_display;
    const char* m_artefacts;
    ScreenBoard m_screen;
};

int fail(pid_t game, const char* why) {
    std::fprintf(stderr, "soak: %s\n", why);
    // Only a started game is stopped: kill() of -1 or 0 would reach far more than the game.
    if (game > 0) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: soak GAME ARTDIR SECONDS ARTEFACTS [no-memory-check]\n");
        return 2;
    }
    const bool checkMemory = argc == 5;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "soak: no display\n");
        return 2;
    }
    ignoreXErrors();
    Soak soak(display, argv[2], argv[4]);
    if (soak.pictureCount() != 50) {
        std::fprintf(stderr, "soak: found %d pictures in %s, not 50\n", soak.pictureCount(),
                     argv[2]);
        return 2;
    }
    const pid_t game = fork();
    if (game < 0) {
        std::fprintf(stderr, "soak: cannot start the game: %s\n", std::strerror(errno));
        return 2;
    }
    if (game == 0) {
        execl(argv[1], argv[1], nullptr);
        _exit(127);
    }
    const auto startUntil = Clock::now() + std::chrono::seconds(20);
    Window main = 0;
    while (main == 0 && Clock::now() < startUntil) {
        if (const Window dialog = soak.openDialog(); dialog != 0) {
            soak.answerDialog(dialog); // a deal stuck at once shows its dialog before the window
        }
        main = soak.findWindow(gamewindow::Caption);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (main == 0) {
        soak.report();
        return fail(game, "the game window did not appear");
    }
    auto board = soak.settle();
    if (!board) {
        soak.report();
        return fail(game, "the first board is not valid");
    }

    std::mt19937_64 dice(std::random_device{}());
    const auto end = Clock::now() + std::chrono::seconds(std::atoi(argv[3]));
    long clicks = 0, rssAfter100 = 0, baseline = 0;
    int held = 0;
    while (Clock::now() < end || clicks < 100) {
        int position = std::uniform_int_distribution{1, 52}(dice);
        const auto moves = gaps::test::legalMoves(*board);
        if (!moves.empty() && std::uniform_int_distribution{0, 2}(dice) != 0) {
            // Aim for a legal move: a card that fits a gap, then that gap; the held card's own
            // gap when it has one.
            const auto& aim =
                moves[std::uniform_int_distribution<std::size_t>{0, moves.size() - 1}(dice)];
            position = held == 0 ? aim.from : aim.to;
            for (const auto& move : moves) {
                if (held != 0 && move.from == held) {
                    position = move.to;
                }
            }
        }
        const bool moving = std::any_of(moves.begin(), moves.end(), [&](const auto& move) {
            return held != 0 && move.from == held && move.to == position;
        });
        const int card = held != 0 ? (*board)[held] : 0;
        held = held == 0 && (*board)[position] <= 52 ? position : 0;
        soak.click(position);
        ++clicks;
        // A pick-up or a drop changes no cell; a move must show, or bring its dialog.
        board = moving ? soak.settleMove(position, card) : soak.settle();
        if (!board) {
            std::fprintf(stderr, "soak: after click %ld on %d%s\n", clicks, position,
                         moving ? ", a move" : "");
            soak.report();
            return fail(game,
                        moving ? "the move did not show" : "the board on the screen is not valid");
        }
        if (clicks == 100) {
            rssAfter100 = memoryKb(game, "VmRSS");
        }
        if (baseline == 0 && clicks >= 100 && soak.dialogs > 0) {
            baseline = memoryKb(game, "VmRSS");
        }
        if (clicks % 1000 == 0) {
            std::printf("soak: %ld clicks, %d dialogs, resident %ld kB\n", clicks, soak.dialogs,
                        memoryKb(game, "VmRSS"));
            std::fflush(stdout);
        }
    }
    const long rssEnd = memoryKb(game, "VmRSS");
    if (baseline == 0) {
        baseline = rssAfter100;
    }
    std::printf("soak: %ld clicks, %d dialogs answered; resident %ld kB after 100 clicks, %ld kB "
                "after the first dialog as well, %ld kB at the end (%+.1f %%)\n",
                clicks, soak.dialogs, rssAfter100, baseline, rssEnd,
                100.0 * static_cast<double>(rssEnd - baseline) / static_cast<double>(baseline));
    if (checkMemory && rssEnd > baseline + baseline / 20) {
        return fail(game, "resident memory grew by more than 5 %");
    }

    XSetInputFocus(display, main, RevertToPointerRoot, CurrentTime);
    soak.key({XK_Alt_L, XK_g});
    if (!Soak::waitFor([&] { return shownPopup(display, main) != 0; })) {
        soak.report();
        return fail(game, "Alt+G opened no menu");
    }
    soak.key({XK_x});
    int status = 0;
    const auto exitUntil = Clock::now() + std::chrono::seconds(10);
    pid_t ended = 0;
    while ((ended = waitpid(game, &status, WNOHANG)) == 0) {
        if (Clock::now() > exitUntil) {
            return fail(game, "Game, Exit did not end the game");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended != game) {
        std::fprintf(stderr, "soak: cannot wait for the game: %s\n", std::strerror(errno));
        return 1;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "soak: the game ended with status %d\n", status);
        return 1;
    }
    XCloseDisplay(display);
    return 0;
}
