// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the real game for a while with random clicks on cards and gaps, legal and illegal moves
// alike, answering every dialog with its willing button, and after each click reads the board
// back from the screen: it must always be a valid board (48 distinct faces and four gaps). At the
// end the game's resident memory must stand within 5 % of where it stood after the first hundred
// clicks, and Game, Exit must end it with status 0. The toolkit spends a one-off 2 MB or so on the
// first dialog it opens (its window, style icons and text layout); when that comes after the
// hundredth click, the baseline is taken after it, so that the check looks for growth, not for
// that first use.
// usage: soak GAME ARTDIR SECONDS ARTEFACTS
// Qt
#include <QByteArray>
#include <QHash>
#include <QImage>

// std
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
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
using Board = std::array<int, 53>;
constexpr int BoardX = 4, BoardY = 115, BoardW = 791, BoardH = 435;
constexpr int Blank = 53, X = 54;

class Soak {
public:
    Soak(Display* display, const char* artDir, const char* artefacts)
        : m_display(display), m_artefacts(artefacts) {
        for (int code = 1; code <= 54; ++code) {
            char name[64];
            std::snprintf(name, sizeof name, code > 52 ? "%s/gap-%d.png" : "%s/card-%02d.png",
                          artDir, code);
            const QImage picture(QString::fromLocal8Bit(name));
            if (!picture.isNull()) {
                m_pictures.insert(rgb(picture.convertToFormat(QImage::Format_RGB32)), code);
            }
        }
    }

    int pictureCount() const { return static_cast<int>(m_pictures.size()); }

    Window findWindow(const char* caption) const {
        Window root = 0, parent = 0, *children = nullptr, found = 0;
        unsigned count = 0;
        XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count);
        for (unsigned i = 0; i < count && found == 0; ++i) {
            char* name = nullptr;
            XWindowAttributes attributes;
            if (XFetchName(m_display, children[i], &name) != 0 && name != nullptr) {
                if (std::strcmp(name, caption) == 0 &&
                    XGetWindowAttributes(m_display, children[i], &attributes) != 0 &&
                    attributes.map_state == IsViewable) {
                    found = children[i];
                }
                XFree(name);
            }
        }
        if (children != nullptr) {
            XFree(children);
        }
        return found;
    }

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
        const int c = (position - 1) % 13, r = (position - 1) / 13;
        XTestFakeMotionEvent(m_display, -1, BoardX + 5 + 60 * c + 29, BoardY + 33 + 92 * r + 39,
                             CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XSync(m_display, False);
    }

    std::optional<Board> readBoard(QImage* shot = nullptr) {
        XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), BoardX, BoardY, BoardW,
                                  BoardH, AllPlanes, ZPixmap);
        if (image == nullptr) {
            return std::nullopt;
        }
        QImage board(BoardW, BoardH, QImage::Format_RGB32);
        for (int y = 0; y < BoardH; ++y) {
            auto* line = reinterpret_cast<QRgb*>(board.scanLine(y));
            for (int x = 0; x < BoardW; ++x) {
                line[x] = 0xff000000U | static_cast<QRgb>(XGetPixel(image, x, y) & 0xffffffU);
            }
        }
        XDestroyImage(image);
        if (shot != nullptr) {
            *shot = board;
        }
        Board codes{};
        for (int p = 1; p <= 52; ++p) {
            const int c = (p - 1) % 13, r = (p - 1) / 13;
            const auto found =
                m_pictures.constFind(rgb(board.copy(5 + 60 * c, 33 + 92 * r, 58, 78)));
            if (found == m_pictures.constEnd()) {
                return std::nullopt;
            }
            codes[p] = found.value();
        }
        return codes;
    }

    static bool isValid(const Board& board) {
        std::set<int> faces;
        int gaps = 0;
        for (int p = 1; p <= 52; ++p) {
            if (board[p] == Blank || board[p] == X) {
                ++gaps;
            } else {
                faces.insert(board[p]);
            }
        }
        return faces.size() == 48 && gaps == 4;
    }

    // The screen after a click: dialogs answered, then a valid board within two seconds.
    std::optional<Board> settle() {
        const auto until = Clock::now() + std::chrono::seconds(2);
        while (Clock::now() < until) {
            if (!answerDialog()) {
                const auto board = readBoard();
                if (board && isValid(*board)) {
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
    static QByteArray rgb(const QImage& image) {
        QByteArray bytes;
        bytes.reserve(image.width() * image.height() * 3);
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                bytes.append(static_cast<char>(qRed(line[x])));
                bytes.append(static_cast<char>(qGreen(line[x])));
                bytes.append(static_cast<char>(qBlue(line[x])));
            }
        }
        return bytes;
    }

    Display* m_display;
    const char* m_artefacts;
    QHash<QByteArray, int> m_pictures;
};

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

int fail(pid_t game, const char* why) {
    std::fprintf(stderr, "soak: %s\n", why);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: soak GAME ARTDIR SECONDS ARTEFACTS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "soak: no display\n");
        return 2;
    }
    Soak soak(display, argv[2], argv[4]);
    if (soak.pictureCount() != 50) {
        std::fprintf(stderr, "soak: found %d pictures in %s, not 50\n", soak.pictureCount(),
                     argv[2]);
        return 2;
    }
    const pid_t game = fork();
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
            rssAfter100 = residentKb(game);
        }
        if (baseline == 0 && clicks >= 100 && soak.dialogs > 0) {
            baseline = residentKb(game);
        }
        if (clicks % 1000 == 0) {
            std::printf("soak: %ld clicks, %d dialogs, resident %ld kB\n", clicks, soak.dialogs,
                        residentKb(game));
            std::fflush(stdout);
        }
    }
    const long rssEnd = residentKb(game);
    if (baseline == 0) {
        baseline = rssAfter100;
    }
    std::printf("soak: %ld clicks, %d dialogs answered; resident %ld kB after 100 clicks, %ld kB "
                "after the first dialog as well, %ld kB at the end (%+.1f %%)\n",
                clicks, soak.dialogs, rssAfter100, baseline, rssEnd,
                100.0 * static_cast<double>(rssEnd - baseline) / static_cast<double>(baseline));
    if (rssEnd > baseline + baseline / 20) {
        return fail(game, "resident memory grew by more than 5 %");
    }

    XSetInputFocus(display, main, RevertToPointerRoot, CurrentTime);
    soak.key({XK_Alt_L, XK_g});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    soak.key({XK_x});
    int status = 0;
    const auto exitUntil = Clock::now() + std::chrono::seconds(10);
    while (waitpid(game, &status, WNOHANG) == 0) {
        if (Clock::now() > exitUntil) {
            return fail(game, "Game, Exit did not end the game");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "soak: the game ended with status %d\n", status);
        return 1;
    }
    XCloseDisplay(display);
    return 0;
}
