// SPDX-License-Identifier: GPL-3.0-or-later
// The real game under real window managers, each started by the test on the test's own display:
// the frame and its caption, the icon, the fixed size, the board where the game puts it, the
// dialogs tied to the window, the window manager's close, and pictures at 100 % and 150 %.
// usage: wm_test GAME ARTEXPORT ARTEFACTS [GoogleTest options]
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
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

// POSIX, X11: after the toolkit's headers, whose names X11's macros would clash with
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

// own, X11
#include "xprobe.h"
#include "xproperties.h"

namespace {

QString g_game, g_exporter, g_artefacts;

const std::string Caption = "SORREL Gaps - Solitaire";
constexpr std::array<const char*, 3> DialogTitles = {"SORRELGaps", "Game Over", "Congratulations!"};
constexpr QRgb BoardGreen = qRgb(0, 128, 0);
constexpr int StartMs = 20000;

using Board = ScreenBoard::Board;

struct WindowManager {
    std::string name;
    QString program;
    QStringList arguments;
};

// Polls until the condition holds or the time is up; says whether it held.
bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QThread::msleep(10);
    }
    return true;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class WindowManagerTest : public ::testing::TestWithParam<WindowManager> {
protected:
    void SetUp() override {
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr) << "no display";
        QDir().mkpath(g_artefacts);
        // Each window manager's run has its own copy, so that runs side by side do not race.
        m_art = g_artefacts + QStringLiteral("/art-") + name();
        QFile::remove(artefact(failedName() + QStringLiteral(".png")));
        ASSERT_EQ(QProcess::execute(g_exporter, {m_art}), 0) << "the art exporter failed";
        m_screen.emplace(m_art);
        ASSERT_EQ(m_screen->pictureCount(), 50);

        // The one before, if any, leaves when the server has seen its connection close.
        ASSERT_TRUE(waitFor([this] { return !xprop::windowManagerRunning(m_display); }, 5000))
            << "a window manager runs already";
        m_manager.setProcessChannelMode(QProcess::MergedChannels);
        m_manager.setStandardOutputFile(artefact(QStringLiteral("manager.log")));
        m_manager.start(GetParam().program, GetParam().arguments);
        ASSERT_TRUE(m_manager.waitForStarted()) << GetParam().name << " did not start";
        ASSERT_TRUE(waitFor([this] { return xprop::windowManagerRunning(m_display); }, StartMs))
            << GetParam().name << " did not take over the display";
    }

    void TearDown() override {
        if (HasFailure() && m_display != nullptr) {
            screenshot(failedName());
        }
        stop(m_game);
        stop(m_manager);
        if (m_resources) {
            QProcess::execute(QStringLiteral("xrdb"), {QStringLiteral("-remove")});
        }
        if (m_display != nullptr) {
            XCloseDisplay(m_display);
        }
    }

    static void stop(QProcess& process) {
        if (process.state() == QProcess::NotRunning) {
            return;
        }
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
        }
    }

    QString name() const { return QString::fromStdString(GetParam().name); }
    static QString failedName() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString full = QString::fromLatin1(test->name());
        return full.left(full.indexOf(QLatin1Char('/'))) + QStringLiteral("-failed");
    }
    QString artefact(const QString& what) const {
        return g_artefacts + QLatin1Char('/') + name() + QLatin1Char('-') + what;
    }

    // A part of the screen, given in screen coordinates, as a window holds it: the root shows
    // what the screen shows, a client window its own content.
    QImage grab(Window from, int x, int y, int width, int height) const {
        int left = 0, top = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, DefaultRootWindow(m_display), from, x, y, &left, &top,
                              &child);
        XImage* image = XGetImage(m_display, from, left, top, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
        if (image == nullptr) {
            return {};
        }
        QImage picture(width, height, QImage::Format_RGB32);
        for (int row = 0; row < height; ++row) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
            for (int column = 0; column < width; ++column) {
                line[column] =
                    0xff000000U | static_cast<QRgb>(XGetPixel(image, column, row) & 0xffffffU);
            }
        }
        XDestroyImage(image);
        return picture;
    }

    QImage screenshot(const QString& what) const {
        const Screen* screen = DefaultScreenOfDisplay(m_display);
        const QImage shot =
            grab(DefaultRootWindow(m_display), 0, 0, WidthOfScreen(screen), HeightOfScreen(screen));
        shot.save(artefact(what + QStringLiteral(".png")));
        return shot;
    }

    // Keeps a picture of the screen once it shows what the window holds. A compositing manager
    // may show a window late (fading it in, or behind under load), so after a while the picture
    // is kept as it is.
    void screenshotOf(Window window, const QString& what) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(m_display, window, &attributes) != 0) {
            int x = 0, y = 0;
            Window child = 0;
            XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y,
                                  &child);
            waitFor(
                [&] {
                    return grab(DefaultRootWindow(m_display), x, y, attributes.width,
                                attributes.height) ==
                           grab(window, x, y, attributes.width, attributes.height);
                },
                5000);
        }
        screenshot(what);
    }

    // The board area where the game places it on the screen. It is read from the game window's
    // own content: a compositing manager under load may leave the screen behind for a while.
    QImage boardArea() const {
        return grab(m_main, ScreenBoard::Left, ScreenBoard::Top, ScreenBoard::Width,
                    ScreenBoard::Height);
    }

    // The board, if every cell shows one of the art's pictures and the board is whole.
    std::optional<Board> board() const {
        const auto read = m_screen->read(boardArea());
        return read && ScreenBoard::isValid(*read) ? read : std::nullopt;
    }

    bool shown(Window window) const {
        const auto state = xprop::items(m_display, window, "WM_STATE");
        return !state.empty() && state.front() == NormalState &&
               xprop::items(m_display, window, "_NET_FRAME_EXTENTS").size() == 4;
    }

    bool active(Window window) const {
        const auto active =
            xprop::items(m_display, DefaultRootWindow(m_display), "_NET_ACTIVE_WINDOW");
        return !active.empty() && active.front() == window;
    }

    Window openDialog() const {
        for (const char* title : DialogTitles) {
            const Window dialog = xprop::managedWindow(m_display, title);
            if (dialog != 0 && shown(dialog)) {
                return dialog;
            }
        }
        return 0;
    }

    // Return answers a dialog with its willing button: OK, or Yes to play on.
    void answer(Window dialog) {
        XSetInputFocus(m_display, dialog, RevertToPointerRoot, CurrentTime);
        const KeyCode key = XKeysymToKeycode(m_display, XK_Return);
        XTestFakeKeyEvent(m_display, key, True, CurrentTime);
        XTestFakeKeyEvent(m_display, key, False, CurrentTime);
        XSync(m_display, False);
        waitFor([&] { return !shown(dialog); }, 5000);
    }

    void click(int position) {
        clickAt(m_display, ScreenBoard::cellX(position), ScreenBoard::cellY(position));
    }

    // Starts the game and waits until the window manager shows its window and hands it the
    // focus (a manager may take the first click on a window without it for itself), answering
    // any dialog a deal stuck from the start brings first. Returns the window, or 0.
    Window startGame() {
        // Seen once in many runs: no window on the screen after the whole wait, for a reason
        // not yet found. What the window manager and the game stood at is printed, and the
        // game is started once more, so that such a start is on record but the checks still run.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QString suffix = attempt == 0 ? QString() : QStringLiteral("-again");
            m_game.setStandardOutputFile(artefact(QStringLiteral("game.out") + suffix));
            m_game.setStandardErrorFile(artefact(QStringLiteral("game.err") + suffix));
            m_game.start(g_game, {});
            if (!m_game.waitForStarted()) {
                return 0;
            }
            Window main = 0;
            waitFor(
                [&] {
                    if (const Window dialog = openDialog(); dialog != 0) {
                        answer(dialog);
                    }
                    main = xprop::managedWindow(m_display, Caption);
                    return main != 0 && shown(main) && active(main);
                },
                attempt == 0 ? StartMs / 2 : StartMs);
            if (main != 0 && shown(main) && active(main)) {
                m_main = main;
                return m_main;
            }
            const auto state = main != 0 ? xprop::items(m_display, main, "WM_STATE")
                                         : std::vector<unsigned long>{};
            std::printf("no game window shown (attempt %d): game %s, window %lx, WM_STATE %ld, "
                        "active %d, %zu managed windows\n",
                        attempt + 1, m_game.state() == QProcess::Running ? "running" : "ended",
                        main, state.empty() ? -1L : static_cast<long>(state.front()),
                        main != 0 && active(main) ? 1 : 0, xprop::managedWindows(m_display).size());
            std::fflush(stdout);
            screenshot(QStringLiteral("start-%1").arg(attempt + 1));
            stop(m_game);
        }
        m_main = 0;
        return m_main;
    }

    // The board once the screen shows one, answering dialogs on the way.
    std::optional<Board> waitForBoard() {
        std::optional<Board> shownBoard;
        waitFor(
            [&] {
                if (const Window dialog = openDialog(); dialog != 0) {
                    answer(dialog);
                    return false;
                }
                shownBoard = board();
                return shownBoard.has_value();
            },
            StartMs);
        return shownBoard;
    }

    Display* m_display = nullptr;
    Window m_main = 0;
    QString m_art;
    std::optional<ScreenBoard> m_screen;
    QProcess m_manager;
    QProcess m_game;
    bool m_resources = false;
};

TEST_P(WindowManagerTest, FramesTheFixedWindowWithItsCaptionIconAndBoardInPlace) {
    const Window main = startGame();
    ASSERT_NE(main, 0U) << "the window manager never showed and focused the game window";
    // Every cell matching the art at its place puts the board area exactly at (4, 115).
    ASSERT_TRUE(waitForBoard().has_value()) << "the board is not at (4, 115)";
    screenshotOf(main, QStringLiteral("100"));
    const QImage area = boardArea();
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(ScreenBoard::Width - 1, 0), QPoint(0, ScreenBoard::Height - 1),
          QPoint(ScreenBoard::Width - 1, ScreenBoard::Height - 1)}) {
        EXPECT_EQ(area.pixel(corner), BoardGreen)
            << "board corner " << corner.x() << "," << corner.y();
    }

    // A title bar above the window, on the screen, with the caption.
    EXPECT_EQ(xprop::text(m_display, main, "_NET_WM_NAME"), Caption);
    const auto frame = xprop::items(m_display, main, "_NET_FRAME_EXTENTS");
    ASSERT_EQ(frame.size(), 4U);
    EXPECT_GE(frame[2], 15U) << "no title bar above the window";
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(m_display, main, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    EXPECT_GE(y - static_cast<int>(frame[2]), 0) << "the title bar is off the screen";

    // One size only, and the window manager offers no way to change it.
    XWindowAttributes attributes{};
    ASSERT_NE(XGetWindowAttributes(m_display, main, &attributes), 0);
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_NE(XGetWMNormalHints(m_display, main, &hints, &supplied), 0);
    ASSERT_EQ(hints.flags & (PMinSize | PMaxSize), PMinSize | PMaxSize);
    EXPECT_EQ(hints.min_width, attributes.width);
    EXPECT_EQ(hints.max_width, attributes.width);
    EXPECT_EQ(hints.min_height, attributes.height);
    EXPECT_EQ(hints.max_height, attributes.height);
    // Asked to maximise, the window manager leaves the window as it is. A request it does carry
    // out, sent after the first, shows when it has dealt with both.
    const QString caption = QString::fromStdString(Caption);
    for (const char* change : {"add,maximized_vert,maximized_horz", "add,above"}) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("wmctrl"),
                                    {QStringLiteral("-r"), caption, QStringLiteral("-b"),
                                     QString::fromLatin1(change)}),
                  0);
    }
    ASSERT_TRUE(waitFor(
        [&] {
            return contains(xprop::atomNames(m_display, main, "_NET_WM_STATE"),
                            "_NET_WM_STATE_ABOVE");
        },
        5000))
        << "the window manager did not take requests";
    const auto states = xprop::atomNames(m_display, main, "_NET_WM_STATE");
    EXPECT_FALSE(contains(states, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    EXPECT_FALSE(contains(states, "_NET_WM_STATE_MAXIMIZED_VERT"));
    XWindowAttributes after{};
    ASSERT_NE(XGetWindowAttributes(m_display, main, &after), 0);
    EXPECT_EQ(QSize(after.width, after.height), QSize(attributes.width, attributes.height));
    EXPECT_TRUE(board().has_value()) << "the board moved when asked to maximise";
    const auto actions = xprop::atomNames(m_display, main, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_TRUE(contains(actions, "_NET_WM_ACTION_CLOSE"));
    for (const char* refused : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                "_NET_WM_ACTION_RESIZE"}) {
        EXPECT_FALSE(contains(actions, refused)) << refused;
    }

    // The icon the window manager shows is the art's, pixel for pixel, at 32 px.
    const QImage expected =
        QImage(m_art + QStringLiteral("/icon-32.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(expected.size(), QSize(32, 32));
    const auto icons = xprop::items(m_display, main, "_NET_WM_ICON");
    std::optional<QImage> icon;
    for (std::size_t at = 0; at + 2 <= icons.size() && !icon;) {
        const auto width = icons[at], height = icons[at + 1];
        if (width == 32 && height == 32 && at + 2 + 32 * 32 <= icons.size()) {
            icon.emplace(32, 32, QImage::Format_ARGB32);
            for (int i = 0; i < 32 * 32; ++i) {
                icon->setPixel(i % 32, i / 32, static_cast<QRgb>(icons[at + 2 + i] & 0xffffffffU));
            }
        }
        at += 2 + width * height;
    }
    ASSERT_TRUE(icon.has_value()) << "no 32 px icon among the window's icons";
    EXPECT_EQ(*icon, expected) << "the window icon is not the art's";
}

TEST_P(WindowManagerTest, DialogsAreModalAndTransientForTheWindow) {
    const Window main = startGame();
    ASSERT_NE(main, 0U) << "the window manager never showed and focused the game window";
    // Play leads to a board with no move left, and the game says so in a dialog. A two moved
    // from one first-column gap to another changes nothing, so such moves are left out; among
    // the others the dice choose, so that play cannot go round in a circle.
    const unsigned seed = std::random_device{}();
    std::mt19937 dice(seed);
    SCOPED_TRACE("dice seed " + std::to_string(seed));
    QElapsedTimer clock;
    clock.start();
    Window dialog = 0;
    int moves = 0;
    while (dialog == 0 && clock.elapsed() < 120000) {
        dialog = openDialog();
        const auto before = board();
        std::vector<ScreenBoard::Move> choices;
        if (before) {
            for (const ScreenBoard::Move& move : ScreenBoard::legalMoves(*before)) {
                if (move.first % 13 != 1 || (*before)[move.first] % 13 != 2) {
                    choices.push_back(move);
                }
            }
        }
        if (dialog != 0 || choices.empty()) {
            QThread::msleep(10);
            continue;
        }
        const auto [from, to] =
            choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(dice)];
        click(from);
        click(to);
        ++moves;
        ASSERT_TRUE(waitFor(
            [&, to = to] {
                const auto after = board();
                return openDialog() != 0 || (after && (*after)[to] != (*before)[to]);
            },
            5000))
            << "move " << moves << " from " << from << " to " << to << " did not show";
    }
    ASSERT_NE(dialog, 0U) << "no dialog after " << moves << " moves";
    screenshotOf(dialog, QStringLiteral("dialog"));

    Window owner = 0;
    EXPECT_NE(XGetTransientForHint(m_display, dialog, &owner), 0) << "the dialog has no owner";
    EXPECT_EQ(owner, main) << "the dialog belongs to another window";
    EXPECT_TRUE(
        contains(xprop::atomNames(m_display, dialog, "_NET_WM_STATE"), "_NET_WM_STATE_MODAL"))
        << "the window manager does not see the dialog as modal";
    answer(dialog);
    EXPECT_FALSE(shown(dialog)) << "Return did not answer the dialog";
    EXPECT_TRUE(waitForBoard().has_value()) << "no board after the dialog";
}

TEST_P(WindowManagerTest, TheWindowManagersCloseEndsTheGame) {
    const Window main = startGame();
    ASSERT_NE(main, 0U) << "the window manager never showed and focused the game window";
    const auto shownBoard = waitForBoard();
    ASSERT_TRUE(shownBoard.has_value());
    // Close with a card held: the move in progress must not go on once the game is told to end.
    const auto card = std::find_if(shownBoard->begin() + 1, shownBoard->end(),
                                   [](int code) { return code <= 52; });
    click(static_cast<int>(card - shownBoard->begin()));

    // Windows the game creates after the close would be the rules going on (a dialog, a deal).
    const XID mask = xprop::resourceMask(m_display);
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    XSync(m_display, True);
    ASSERT_EQ(QProcess::execute(QStringLiteral("wmctrl"),
                                {QStringLiteral("-c"), QString::fromStdString(Caption)}),
              0);
    ASSERT_TRUE(m_game.waitForFinished(10000)) << "the window manager's close did not end it";
    EXPECT_EQ(m_game.exitStatus(), QProcess::NormalExit) << "it crashed";
    EXPECT_EQ(m_game.exitCode(), 0);
    int created = 0;
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == CreateNotify && (event.xcreatewindow.window & ~mask) == (main & ~mask)) {
            ++created;
        }
    }
    EXPECT_EQ(created, 0) << "the game opened windows after it was closed";
    QFile errors(artefact(QStringLiteral("game.err")));
    ASSERT_TRUE(errors.open(QIODevice::ReadOnly));
    const QByteArray written = errors.readAll();
    EXPECT_TRUE(written.isEmpty()) << "the game wrote to its error output:\n"
                                   << written.toStdString();
}

// At 150 % the game takes the whole scale of 2, so its art stays square blocks; the window is
// also kept as a picture for the eye.
TEST_P(WindowManagerTest, KeepsPicturesAtOneAndAHalfTimesTheSize) {
    QProcess resources;
    resources.start(QStringLiteral("xrdb"), {QStringLiteral("-merge")});
    ASSERT_TRUE(resources.waitForStarted());
    resources.write("Xft.dpi: 144\n");
    resources.closeWriteChannel();
    ASSERT_TRUE(resources.waitForFinished(10000));
    ASSERT_EQ(resources.exitCode(), 0);
    m_resources = true;

    const Window main = startGame();
    ASSERT_NE(main, 0U) << "the window manager never showed and focused the game window";
    XWindowAttributes attributes{};
    ASSERT_NE(XGetWindowAttributes(m_display, main, &attributes), 0);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(m_display, main, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    // Drawn when the window's lower corner shows the board's green and the picture holds still.
    QImage previous;
    ASSERT_TRUE(waitFor(
        [&] {
            const QImage window = grab(main, x, y, attributes.width, attributes.height);
            const bool drawn =
                window.pixel(2, window.height() - 3) == BoardGreen && window == previous;
            previous = window;
            return drawn;
        },
        StartMs))
        << "the window was never drawn";
    screenshotOf(main, QStringLiteral("150"));
    EXPECT_EQ(attributes.width, 2 * ScreenBoard::Width);
    std::printf("%s at 150 %%: window %d x %d at %d, %d\n", GetParam().name.c_str(),
                attributes.width, attributes.height, x, y);
}

const std::vector<WindowManager> WindowManagers = {
    {"openbox", QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}},
    {"mutter",
     QStringLiteral("mutter"),
     {QStringLiteral("--x11"), QStringLiteral("--replace"), QStringLiteral("--sm-disable")}},
};

INSTANTIATE_TEST_SUITE_P(Desktop, WindowManagerTest, ::testing::ValuesIn(WindowManagers),
                         [](const auto& info) { return info.param.name; });

// Windows come and go under the test's feet; asking after one that has gone is no failure.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: wm_test GAME ARTEXPORT ARTEFACTS\n");
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);
    g_game = QString::fromLocal8Bit(argv[1]);
    g_exporter = QString::fromLocal8Bit(argv[2]);
    g_artefacts = QString::fromLocal8Bit(argv[3]);
    return RUN_ALL_TESTS();
}
