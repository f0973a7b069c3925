// SPDX-License-Identifier: GPL-3.0-or-later
// The real game under real window managers, each started by the test on the test's own display:
// the frame and its caption, the icon, the fixed size, the board where the game puts it, the
// dialogs tied to the window, the window manager's close, and pictures at 100 % and 150 %.
// usage: wm_test GAME ART ARTEFACTS [GoogleTest options]
// own
#include "gamedriver.h"
#include "moves.h"
#include "waitfor.h"

// Qt
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QThread>

// std
#include <algorithm>
#include <chrono>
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

// own, X11
#include "xproperties.h"

namespace {

QString g_game, g_art, g_artefacts;

const std::string Caption = gamewindow::Caption;
constexpr QRgb BoardGreen = qRgb(0, 128, 0);
constexpr std::chrono::seconds StartTime(20);

struct WindowManager {
    std::string name;
    QString program;
    QStringList arguments;
};

using gaps::test::waitFor;

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class WindowManagerTest : public ::testing::TestWithParam<WindowManager> {
protected:
    void SetUp() override {
        m_display = m_game.display();
        ASSERT_NE(m_display, nullptr) << "no display";

        // The one before, if any, leaves when the server has seen its connection close.
        ASSERT_TRUE(waitFor([this] { return !xprop::windowManagerRunning(m_display); },
                            std::chrono::seconds(5)))
            << "a window manager runs already";
        m_manager.setProcessChannelMode(QProcess::MergedChannels);
        m_manager.setStandardOutputFile(m_game.artefact(QStringLiteral("manager.log")));
        m_manager.start(GetParam().program, GetParam().arguments);
        ASSERT_TRUE(m_manager.waitForStarted()) << GetParam().name << " did not start";
        // The game is started only once the manager answers from its main loop. Openbox
        // announces itself early and then, while it looks at the windows already there, sets
        // aside the events that come meanwhile where its main loop never looks: a window mapped
        // then is never managed.
        std::string seen;
        const bool ready = xprop::waitForWindowManager(m_display, StartTime, seen);
        std::printf("%s: %s\n", GetParam().name.c_str(), seen.c_str());
        std::fflush(stdout);
        ASSERT_TRUE(ready) << GetParam().name << " is not ready: " << seen;
    }

    void TearDown() override {
        stop(m_game.process());
        stop(m_manager);
        if (m_resources) {
            QProcess::execute(QStringLiteral("xrdb"), {QStringLiteral("-remove")});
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
            const QRect area(x, y, attributes.width, attributes.height);
            waitFor(
                [&] {
                    return m_game.grab(DefaultRootWindow(m_display), area) ==
                           m_game.grab(window, area);
                },
                std::chrono::seconds(5));
        }
        m_game.screenshot(what);
    }

    // The board area where the game places it on the screen, from the game window's content.
    QImage boardArea() const { return m_game.grab(m_game.window(), ScreenBoard::area()); }

    GameDriver m_game{g_game, g_art, g_artefacts};
    Display* m_display = nullptr;
    QProcess m_manager;
    bool m_resources = false;
};

TEST_P(WindowManagerTest, FramesTheFixedWindowWithItsCaptionIconAndBoardInPlace) {
    ASSERT_TRUE(m_game.start());
    const Window main = m_game.window();
    // Every cell matching the art at its place puts the board area exactly where the game asks.
    ASSERT_TRUE(m_game.waitForBoard({}, "the board at its place").has_value());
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
        std::chrono::seconds(5)))
        << "the window manager did not take requests; " << m_game.whatItSaw("requests");
    const auto states = xprop::atomNames(m_display, main, "_NET_WM_STATE");
    EXPECT_FALSE(contains(states, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    EXPECT_FALSE(contains(states, "_NET_WM_STATE_MAXIMIZED_VERT"));
    XWindowAttributes after{};
    ASSERT_NE(XGetWindowAttributes(m_display, main, &after), 0);
    EXPECT_EQ(QSize(after.width, after.height), QSize(attributes.width, attributes.height));
    EXPECT_TRUE(m_game.board().has_value()) << "the board moved when asked to maximise";
    const auto actions = xprop::atomNames(m_display, main, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_TRUE(contains(actions, "_NET_WM_ACTION_CLOSE"));
    for (const char* refused : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                "_NET_WM_ACTION_RESIZE"}) {
        EXPECT_FALSE(contains(actions, refused)) << refused;
    }

    // The icon the window manager shows is the art's, pixel for pixel, at 32 px.
    const QImage expected =
        QImage(g_art + QStringLiteral("/icon-32.png")).convertToFormat(QImage::Format_ARGB32);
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
    ASSERT_TRUE(m_game.start());
    const Window main = m_game.window();
    // Play leads to a board with no move left, and the game says so in a dialog. A two moved
    // from one first-column gap to another changes nothing, so such moves are left out; among
    // the others the dice choose, so that play cannot go round in a circle. The game deals from
    // its own clock, so no seed of the dice would play the same game again.
    std::mt19937 dice(std::random_device{}());
    QElapsedTimer clock;
    clock.start();
    Window dialog = 0;
    int moves = 0;
    while (dialog == 0 && clock.elapsed() < 120000) {
        dialog = m_game.openDialog();
        const auto before = m_game.board();
        std::vector<gaps::test::Move> choices;
        if (before) {
            for (const gaps::test::Move& move : gaps::test::legalMoves(*before)) {
                if (move.from % 13 != 1 || (*before)[move.from] % 13 != 2) {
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
        ++moves;
        ASSERT_TRUE(m_game.pickUp(from, (*before)[from])) << "move " << moves;
        m_game.clickCell(to);
        ASSERT_TRUE(waitFor(
            [&, to = to] {
                const auto after = m_game.board();
                return m_game.openDialog() != 0 || (after && (*after)[to] != (*before)[to]);
            },
            std::chrono::seconds(5)))
            << "move " << moves << " from " << from << " to " << to << " did not show; "
            << m_game.whatItSaw("move");
    }
    ASSERT_NE(dialog, 0U) << "no dialog after " << moves << " moves; "
                          << m_game.whatItSaw("no-dialog");
    screenshotOf(dialog, QStringLiteral("dialog"));

    Window owner = 0;
    EXPECT_NE(XGetTransientForHint(m_display, dialog, &owner), 0) << "the dialog has no owner";
    EXPECT_EQ(owner, main) << "the dialog belongs to another window";
    EXPECT_TRUE(
        contains(xprop::atomNames(m_display, dialog, "_NET_WM_STATE"), "_NET_WM_STATE_MODAL"))
        << "the window manager does not see the dialog as modal";
    EXPECT_TRUE(m_game.answer(dialog)) << "Return did not answer the dialog";
    EXPECT_TRUE(m_game.waitForBoard({}, "the board after the dialog").has_value());
}

TEST_P(WindowManagerTest, TheWindowManagersCloseEndsTheGame) {
    ASSERT_TRUE(m_game.start());
    const Window main = m_game.window();
    const auto shownBoard = m_game.waitForBoard();
    ASSERT_TRUE(shownBoard.has_value());
    // Close with a card held: the move in progress must not go on once the game is told to end.
    const auto card = std::find_if(shownBoard->begin() + 1, shownBoard->end(),
                                   [](int code) { return code <= 52; });
    m_game.clickCell(static_cast<int>(card - shownBoard->begin()));

    // Windows the game creates after the close would be the rules going on (a dialog, a deal).
    const XID mask = xprop::resourceMask(m_display);
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    XSync(m_display, True);
    ASSERT_EQ(QProcess::execute(QStringLiteral("wmctrl"),
                                {QStringLiteral("-c"), QString::fromStdString(Caption)}),
              0);
    QProcess& game = m_game.process();
    ASSERT_TRUE(game.waitForFinished(10000))
        << "the window manager's close did not end it; " << m_game.whatItSaw("close");
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "it crashed";
    EXPECT_EQ(game.exitCode(), 0);
    int created = 0;
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == CreateNotify && (event.xcreatewindow.window & ~mask) == (main & ~mask)) {
            ++created;
        }
    }
    EXPECT_EQ(created, 0) << "the game opened windows after it was closed";
    const QByteArray written = m_game.errorOutput();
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

    ASSERT_TRUE(m_game.start());
    const Window main = m_game.window();
    XWindowAttributes attributes{};
    ASSERT_NE(XGetWindowAttributes(m_display, main, &attributes), 0);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(m_display, main, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    // Drawn when the window's lower corner shows the board's green and the picture holds still.
    QImage previous;
    ASSERT_TRUE(waitFor(
        [&] {
            const QImage window =
                m_game.grab(main, QRect(x, y, attributes.width, attributes.height));
            const bool drawn =
                window.pixel(2, window.height() - 3) == BoardGreen && window == previous;
            previous = window;
            return drawn;
        },
        StartTime))
        << "the window was never drawn; " << m_game.whatItSaw("never-drawn");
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: wm_test GAME ART ARTEFACTS\n");
        return 2;
    }
    g_game = QString::fromLocal8Bit(argv[1]);
    g_art = QString::fromLocal8Bit(argv[2]);
    g_artefacts = QString::fromLocal8Bit(argv[3]);
    return RUN_ALL_TESTS();
}
