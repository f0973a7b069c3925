// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the real game for a while with random clicks on cards and gaps, legal and illegal moves
// alike, answering every dialog with its willing button, and after each click reads the board
// back from the screen: it must always be a valid board (48 distinct faces and four gaps). At the
// end the game's resident memory must stand within 5 % of where it stood after the first hundred
// clicks, and Game, Exit must end it with status 0. The toolkit spends a one-off 2 MB or so on the
// first dialog it opens (its window, style icons and text layout); when that comes after the
// hundredth click, the baseline is taken after it, so that the check looks for growth, not for
// that first use. Under AddressSanitizer freed memory is held back on purpose, so there the
// memory check is left out ("no-memory-check").
// usage: soak GAME ARTDIR SECONDS ARTEFACTS [no-memory-check]
// own
#include "screenboard.h"
#include "xprobe.h"

// Qt
#include <QImage>

// std
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <thread>

// POSIX, X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Board = ScreenBoard::Board;
constexpr int Blank = ScreenBoard::Blank;

class Soak {
public:
    Soak(Display* display, const char* artDir, const char* artefacts)
        : m_display(display), m_artefacts(artefacts), m_screen(QString::fromLocal8Bit(artDir)) {}

    int pictureCount() const { return m_screen.pictureCount(); }

    Window findWindow(const char* caption) const { return ::findWindow(m_display, caption); }

    // Presses Return on an open dialog of the game: OK, or Yes to play on.
    bool answerDialog() {
        for (const char* title : {"SORRELGaps", "Game Over", "Congratulations!"}) {
            const Window dialog = findWindow(title);
            if (dialog != 0) {
                XSetInputFocus(m_display, dialog, RevertToPointerRoot, CurrentTime);
                key({XK_Return});
                ++dialogs;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return true;
            }
        }
        return false;
    }

    void key(std::initializer_list<KeySym> chord) {
        for (const KeySym k : chord) {
            XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, k), True, CurrentTime);
        }
        for (auto it = std::rbegin(chord); it != std::rend(chord); ++it) {
            XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, *it), False, CurrentTime);
        }
        XSync(m_display, False);
    }

    void click(int position) {
        clickAt(m_display, ScreenBoard::cellX(position), ScreenBoard::cellY(position));
    }

    std::optional<Board> readBoard(QImage* shot = nullptr) {
        XImage* image =
            XGetImage(m_display, DefaultRootWindow(m_display), ScreenBoard::Left, ScreenBoard::Top,
                      ScreenBoard::Width, ScreenBoard::Height, AllPlanes, ZPixmap);
        if (image == nullptr) {
            return std::nullopt;
        }
        QImage board(ScreenBoard::Width, ScreenBoard::Height, QImage::Format_RGB32);
        for (int y = 0; y < board.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(board.scanLine(y));
            for (int x = 0; x < board.width(); ++x) {
                line[x] = 0xff000000U | static_cast<QRgb>(XGetPixel(image, x, y) & 0xffffffU);
            }
        }
        XDestroyImage(image);
        if (shot != nullptr) {
            *shot = board;
        }
        return m_screen.read(board);
    }

    // The screen after a click: dialogs answered, then a valid board within two seconds.
    std::optional<Board> settle() {
        const auto until = Clock::now() + std::chrono::seconds(2);
        while (Clock::now() < until) {
            if (!answerDialog()) {
                const auto board = readBoard();
                if (board && ScreenBoard::isValid(*board)) {
                    return board;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        QImage shot;
        readBoard(&shot);
        shot.save(QString::fromLocal8Bit(m_artefacts) + QStringLiteral("/soak-invalid.png"));
        return std::nullopt;
    }

    int dialogs = 0;

private:
    Display* m_display;
    const char* m_artefacts;
    ScreenBoard m_screen;
};

// A dialog may close between the listing of the windows and the reading of its caption; asking
// after a window that has gone is no failure, where Xlib's own handler would end the soak.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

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
    XSetErrorHandler(ignoreXErrors);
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
        soak.answerDialog();
        main = soak.findWindow("SORREL Gaps - Solitaire");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (main == 0) {
        return fail(game, "the game window did not appear");
    }
    auto board = soak.settle();
    if (!board) {
        return fail(game, "the first board is not valid");
    }

    std::mt19937_64 dice(std::random_device{}());
    const auto end = Clock::now() + std::chrono::seconds(std::atoi(argv[3]));
    long clicks = 0, rssAfter100 = 0, baseline = 0;
    int held = 0;
    while (Clock::now() < end || clicks < 100) {
        int position = std::uniform_int_distribution{1, 52}(dice);
        if (std::uniform_int_distribution{0, 2}(dice) != 0) {
            // Aim for a legal move: a card that fits a gap, then that gap.
            for (int gap = 1; gap <= 52; ++gap) {
                const Board& b = *board;
                if (b[gap] != Blank) {
                    continue;
                }
                for (int from = 1; from <= 52; ++from) {
                    if (b[from] <= 52 &&
                        ((gap > 1 && b[from] == b[gap - 1] + 1 && b[gap - 1] <= 52) ||
                         (gap % 13 == 1 && b[from] % 13 == 2))) {
                        position = held == 0 ? from : gap;
                    }
                }
            }
        }
        held = held == 0 && (*board)[position] <= 52 ? position : 0;
        soak.click(position);
        ++clicks;
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        board = soak.settle();
        if (!board) {
            std::fprintf(stderr, "soak: after click %ld on %d\n", clicks, position);
            return fail(game, "the board on the screen is not valid");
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
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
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
