// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "gamedriver.h"
#include "messages.h"
#include "screengrab.h"
#include "waitfor.h"

// Qt
#include <QFile>

// std
#include <array>
#include <chrono>
#include <gtest/gtest.h>
#include <sstream>
#include <string_view>

// POSIX, X11: after the toolkit's headers, whose names X11's macros would clash with
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

// own, X11
#include "xprobe.h"
#include "xproperties.h"

namespace {

// The game's dialogs are recognised by their window titles alone and looked for in this order.
constexpr std::array<std::string_view, 3> DialogTitles = {gaps::StalemateTitle, gaps::GameOverTitle,
                                                          gaps::WinTitle};
// The limits are upper bounds for polling, not fixed delays: StartTime covers the first window,
// BoardTime a board, dialog or pointer that should appear, and DialogTime a window or menu that
// should react to a key or go away.
constexpr std::chrono::seconds StartTime(20);
constexpr std::chrono::seconds BoardTime(15);
constexpr std::chrono::seconds DialogTime(5);

using gaps::test::waitFor;

// Names of parameterised tests contain slashes, which would split an artefact's file name into
// directories. Outside a test the name falls back to "game".
QString runningTestName() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test == nullptr
               ? QStringLiteral("game")
               : QString::fromLatin1(test->name()).replace(QLatin1Char('/'), QLatin1Char('-'));
}

} // namespace

GameDriver::GameDriver(QString game, const QString& art, QString artefacts, QString name)
    : m_gamePath(std::move(game)), m_art(art), m_artefacts(std::move(artefacts)),
      m_name(name.isEmpty() ? runningTestName() : std::move(name)), m_screen(art),
      m_display(XOpenDisplay(nullptr)) {
    // Xlib's default handler ends the process on an error such as a bad window, and a window can
    // vanish between being found and being asked about. The queries below check their return
    // values instead.
    ignoreXErrors();
    // A missing display only records a failure, and construction goes on; start() then returns
    // false, and the destructor leaves out the steps that need the display.
    EXPECT_NE(m_display, nullptr) << "no X display";
    // The extension answers only a client that has told it the version it speaks.
    int major = 6, minor = 0;
    EXPECT_TRUE(m_display != nullptr && XFixesQueryVersion(m_display, &major, &minor) != 0)
        << "no XFixes to read the pointer with";
    EXPECT_EQ(m_screen.pictureCount(), 50) << "the art in " << qPrintable(art) << " is not whole";
}

GameDriver::~GameDriver() {
    // The picture has to be taken before the game is killed, or its window would be missing from
    // it.
    if (m_display != nullptr && ::testing::Test::HasFailure()) {
        screenshot(m_name + QStringLiteral("-failed"));
    }
    if (m_game.state() != QProcess::NotRunning) {
        m_game.kill();
        m_game.waitForFinished();
    }
    if (m_display == nullptr) {
        return;
    }
    // The next game must not find this one's window.
    if (!waitFor([this] { return shownWindows(m_display, gamewindow::Caption).empty(); },
                 DialogTime)) {
        ADD_FAILURE() << "the killed game's window stayed on the screen; "
                      << whatItSaw("window-stayed");
    }
    // Closed last, because the wait above and its failure report still use the connection.
    XCloseDisplay(m_display);
}

// Runs a helper program for at most 30 seconds and returns its trimmed standard output. The exit
// code, if asked for, is -1 when the program did not start, ran too long or crashed.
QString GameDriver::run(const QString& program, const QStringList& args, int* exitCode) {
    QProcess p;
    p.start(program, args);
    const bool ended = p.waitForFinished(30000);
    if (exitCode != nullptr) {
        *exitCode = ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString GameDriver::artefact(const QString& what) const {
    return m_artefacts + QLatin1Char('/') + m_name + QLatin1Char('-') + what;
}

bool GameDriver::start(const QProcessEnvironment& env) {
    if (m_display == nullptr) {
        return false;
    }
    // The environment and the output files take effect at launch, so they are set before start().
    // errorOutput() later reads the same game.err file.
    m_game.setProcessEnvironment(env);
    m_game.setStandardOutputFile(artefact(QStringLiteral("game.out")));
    m_game.setStandardErrorFile(artefact(QStringLiteral("game.err")));
    m_game.start(m_gamePath, {});
    if (!m_game.waitForStarted()) {
        ADD_FAILURE() << "the game did not start: " << qPrintable(m_game.errorString());
        return false;
    }
    // A window manager may take the first click on a window without the focus for itself.
    const bool managed = xprop::windowManagerRunning(m_display);
    XWindow main = 0;
    const bool shown = waitFor(
        [&] {
            answerDialogs(); // a deal stuck at once shows its dialog before the window
            main = findWindow(m_display, gamewindow::Caption);
            if (main == 0 || !isShown(main)) {
                return false;
            }
            const auto active =
                xprop::items(m_display, DefaultRootWindow(m_display), "_NET_ACTIVE_WINDOW");
            // Without a window manager nobody sets the active window, so being shown is enough;
            // with one, the wait lasts until the game's window is the active one.
            return !managed || (!active.empty() && active.front() == main);
        },
        StartTime);
    if (!shown) {
        ADD_FAILURE() << "the game window was not shown" << (managed ? " and focused" : "")
                      << " within " << StartTime.count() << " s; " << whatItSaw("start");
        return false;
    }
    // Set only after the window has been shown; until then board() and windowGeometry() return
    // empty results.
    m_window = main;
    return true;
}

QRect GameDriver::windowGeometry() const {
    XWindowAttributes attributes{};
    if (m_window == 0 || XGetWindowAttributes(m_display, m_window, &attributes) == 0) {
        return {};
    }
    int x = 0, y = 0;
    Window child = 0;
    // The position in the attributes is relative to the parent, which may be a window manager's
    // frame. Translating the window's own corner (0, 0) to the root window gives screen
    // coordinates.
    XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

QByteArray GameDriver::errorOutput() const {
    QFile file(artefact(QStringLiteral("game.err")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool GameDriver::isShown(XWindow window) const {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(m_display, window, &attributes) == 0 ||
        attributes.map_state != IsViewable) {
        return false;
    }
    if (!xprop::windowManagerRunning(m_display)) {
        return true;
    }
    // Under a window manager, being viewable is not enough: the window must also be in the normal
    // state and have its four frame extents, which the manager sets when it takes the window over.
    const auto state = xprop::items(m_display, window, "WM_STATE");
    return !state.empty() && state.front() == NormalState &&
           xprop::items(m_display, window, "_NET_FRAME_EXTENTS").size() == 4;
}

GameDriver::ShownDialog GameDriver::shownDialog() const {
    for (const std::string_view title : DialogTitles) {
        for (const XWindow dialog : shownWindows(m_display, std::string(title).c_str())) {
            if (isShown(dialog)) {
                return {dialog, title};
            }
        }
    }
    return {};
}

GameDriver::XWindow GameDriver::openDialog() const {
    return shownDialog().window;
}

std::string GameDriver::openDialogTitle() const {
    return std::string(shownDialog().title);
}

std::optional<GameDriver::XWindow> GameDriver::waitForDialog(const char* what) {
    XWindow dialog = 0;
    // The assignment inside the condition keeps the window that ended the wait, so the dialog is
    // not looked up a second time.
    if (!waitFor([&] { return (dialog = openDialog()) != 0; }, BoardTime)) {
        ADD_FAILURE() << "no dialog came for " << what << " within " << BoardTime.count() << " s; "
                      << whatItSaw("no-dialog");
        return std::nullopt;
    }
    return dialog;
}

bool GameDriver::answer(XWindow dialog) {
    // Return goes to the window with the focus, so the dialog gets it first. The key then presses
    // the default button, and the wait confirms that the dialog has closed.
    XSetInputFocus(m_display, dialog, RevertToPointerRoot, CurrentTime);
    pressChord(m_display, {XK_Return});
    if (!waitFor([&] { return !isShown(dialog); }, DialogTime)) {
        ADD_FAILURE() << "a dialog stayed open after Return; " << whatItSaw("dialog-stayed");
        return false;
    }
    return true;
}

int GameDriver::answerDialogs() {
    int answered = 0;
    // Dialogs that follow one another are answered in turn. The loop also ends at the first one
    // that does not close, which is not counted; otherwise it could go on forever.
    for (XWindow dialog = openDialog(); dialog != 0 && answer(dialog); dialog = openDialog()) {
        ++answered;
    }
    return answered;
}

QImage GameDriver::grab(XWindow from, const QRect& onScreen) const {
    return grabArea(m_display, from, onScreen);
}

QImage GameDriver::screenshot(const QString& name) const {
    const Screen* screen = DefaultScreenOfDisplay(m_display);
    const QImage shot = grab(DefaultRootWindow(m_display),
                             QRect(0, 0, WidthOfScreen(screen), HeightOfScreen(screen)));
    shot.save(m_artefacts + QStringLiteral("/%1.png").arg(name));
    return shot;
}

std::optional<GameDriver::Board> GameDriver::board() const {
    // Read from the game window's own content: a compositing manager under load may leave the
    // screen behind for a while.
    if (m_window == 0) {
        return std::nullopt;
    }
    const auto read = m_screen.read(grab(m_window, ScreenBoard::area()));
    // A picture that cannot be read as a board, or reads as an invalid one, counts as no board, so
    // callers that poll simply try again.
    return read && ScreenBoard::isValid(*read) ? read : std::nullopt;
}

std::optional<GameDriver::Board>
GameDriver::waitForBoard(const std::function<bool(const Board&)>& accept, const char* what,
                         Dialogs dialogs) {
    std::optional<Board> shown;
    // Polls until a valid board satisfies accept; an empty accept takes any valid board. The
    // predicate may run many times on different boards, so it should not depend on being called
    // once.
    const bool seen = waitFor(
        [&] {
            if (const XWindow dialog = openDialog(); dialog != 0) {
                if (dialogs == Dialogs::Answer) {
                    answer(dialog);
                    // The answer may change the board, so it is read at the next poll rather than
                    // right now.
                    return false;
                }
                // In the other mode the dialog stays open and is only moved aside; the board is
                // not read until the dialog no longer overlaps it.
                if (!moveOffTheBoard(dialog)) {
                    return false;
                }
            }
            shown = board();
            return shown && (!accept || accept(*shown));
        },
        BoardTime);
    if (!seen) {
        ADD_FAILURE() << "the screen never showed " << what << " within " << BoardTime.count()
                      << " s; " << whatItSaw("no-board");
        return std::nullopt;
    }
    return shown;
}

bool GameDriver::moveOffTheBoard(XWindow dialog) const {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(m_display, dialog, &attributes) == 0) {
        return false;
    }
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(m_display, dialog, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    if (!QRect(x, y, attributes.width, attributes.height).intersects(ScreenBoard::area())) {
        return true;
    }
    // The target lies 20 pixels below the lower edge of the board. False is returned even after
    // the request, because a window manager may place the window elsewhere; the next call measures
    // where it really is.
    XMoveWindow(m_display, dialog, ScreenBoard::Left, ScreenBoard::Top + ScreenBoard::Height + 20);
    XSync(m_display, False);
    return false;
}

void GameDriver::click(int x, int y) const {
    clickAt(m_display, x, y);
}

void GameDriver::clickCell(int position) const {
    click(ScreenBoard::cellX(position), ScreenBoard::cellY(position));
}

bool GameDriver::pickUp(int position, int card) {
    // The card number is padded to two digits, so card 3 reads pointer-03.png. The format must
    // match that of pointerPicture(), since images of different formats do not compare equal.
    const QImage held =
        QImage(m_art + QStringLiteral("/pointer-%1.png").arg(card, 2, 10, QLatin1Char('0')))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Checked before the click, because the comparison below divides by the picture's width, which
    // is 0 for a missing file.
    if (held.isNull()) {
        ADD_FAILURE() << "no pointer picture for card " << card << " in " << qPrintable(m_art);
        return false;
    }
    clickCell(position);
    QImage shown;
    if (!waitFor(
            [&] {
                shown = pointerPicture();
                // On a scaled desktop the pointer may be shown enlarged. A picture 32 pixels wide
                // may appear 64 wide, but 48 is refused as no whole multiple. Fast scaling repeats
                // pixels without blending, so the images can be compared exactly.
                return shown.size().isValid() && shown.width() % held.width() == 0 &&
                       shown ==
                           held.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            },
            BoardTime)) {
        const QString seen = artefact(QStringLiteral("pointer.png"));
        // This is the picture from the last poll, the one that failed to match, not a new grab.
        shown.save(seen);
        ADD_FAILURE() << "the pointer never showed card " << card << " picked up at " << position
                      << " within " << BoardTime.count() << " s; it shows a " << shown.width()
                      << " x " << shown.height() << " picture, kept in " << qPrintable(seen) << "; "
                      << whatItSaw("not-held");
        return false;
    }
    return true;
}

QImage GameDriver::pointerPicture() const {
    XFixesCursorImage* cursor = m_display != nullptr ? XFixesGetCursorImage(m_display) : nullptr;
    if (cursor == nullptr) {
        return {};
    }
    // Premultiplied ARGB, one pixel in each long.
    QImage picture(cursor->width, cursor->height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < cursor->height; ++y) {
        for (int x = 0; x < cursor->width; ++x) {
            // XFixes delivers each pixel in an unsigned long, which has 64 bits on many systems.
            // The rows therefore cannot be copied as a block, and the mask keeps the lower 32 bits
            // that hold the colour.
            picture.setPixel(
                x, y, static_cast<QRgb>(cursor->pixels[y * cursor->width + x] & 0xffffffffU));
        }
    }
    // The library allocated the image, so the caller has to release it, after the pixels have been
    // copied.
    XFree(cursor);
    return picture;
}

bool GameDriver::chooseFromMenu(const char* menuKey, const char* entryKey) {
    XSetInputFocus(m_display, m_window, RevertToPointerRoot, CurrentTime);
    pressChord(m_display, {XK_Alt_L, XStringToKeysym(menuKey)});
    // The entry's key reaches the menu only once it is open. What the chosen entry then does is
    // not awaited here; that is left to the caller.
    if (!waitFor([this] { return shownPopup(m_display, m_window) != 0; }, DialogTime)) {
        ADD_FAILURE() << "Alt+" << menuKey << " opened no menu; " << whatItSaw("no-menu");
        return false;
    }
    pressChord(m_display, {XStringToKeysym(entryKey)});
    return true;
}

// Describes the game's state for a failure message and, as a side effect, saves a screenshot under
// the test's name and the given one. Calls with the same name in one test overwrite each other's
// picture.
std::string GameDriver::whatItSaw(const char* name) const {
    std::ostringstream out;
    out << "the game ";
    // The program name is empty until start() has launched the game. This is checked first because
    // the exit status means nothing before then.
    if (m_game.program().isEmpty()) {
        out << "was not started";
    } else if (m_game.state() == QProcess::Running) {
        out << "runs";
    } else if (m_game.exitStatus() == QProcess::CrashExit) {
        // A process ended by a signal counts as a crash, so a game killed by the destructor is
        // described this way as well.
        out << "crashed";
    } else {
        out << "ended with status " << m_game.exitCode();
    }
    const QString shot = m_name + QLatin1Char('-') + QLatin1String(name);
    screenshot(shot);
    out << "; the screen is in " << qPrintable(m_artefacts) << '/' << qPrintable(shot)
        << ".png; the windows shown:\n"
        << describeWindows(m_display);
    return out.str();
}
