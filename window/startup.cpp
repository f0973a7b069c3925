// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "startup.h"
#include "frmdisplay.h"
#include "gamewindow.h"
#include "wholescale.h"

// Qt
#include <QApplication>
#include <QScreen>

// std
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// What the toolkit said while it looked for a window system: its first own reason for failing,
// and whether a platform failed only because it found no display to talk to.
struct StartupTrouble {
    QString reason;
    bool noDisplay = false;
    bool connectionFailed = false; // the platform's "could not load" that follows is no news
};

StartupTrouble& trouble() {
    static StartupTrouble seen;
    return seen;
}

bool isConnectionFailure(const QString& message) {
    return message.contains(QLatin1String("could not connect to display")) ||
           message.contains(QLatin1String("Failed to create wl_display"));
}

[[noreturn]] void cannotOpenWindow(const QString& reason) {
    std::fprintf(stderr, "sorrel-gaps: cannot open the game window: %s\n",
                 qPrintable(reason.simplified()));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

QString reasonOr(const QString& otherwise) {
    const StartupTrouble& seen = trouble();
    if (!seen.reason.isEmpty()) {
        return seen.reason;
    }
    return seen.noDisplay ? QStringLiteral("no display found") : otherwise;
}

// While the toolkit looks for a display its chatter is no help to a player, and failing it would
// abort with a core dump; one plain line with the real reason and a failing status serve better.
void startupMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    StartupTrouble& seen = trouble();
    if (type == QtFatalMsg) {
        // The toolkit's last word is either a platform's own reason or its general "no
        // platform plugin could be initialized", after the real reason came as a warning.
        const QString last = message.section(QLatin1Char('\n'), 0, 0);
        cannotOpenWindow(
            message.contains(QLatin1String("no Qt platform plugin could be initialized"))
                ? reasonOr(last)
                : last);
    }
    if (isConnectionFailure(message)) {
        // With a display named, a refused connection is the reason; without one, there is none.
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            seen.noDisplay = true;
        } else if (seen.reason.isEmpty()) {
            seen.reason = message;
        }
        seen.connectionFailed = true;
    } else if (seen.connectionFailed &&
               message.contains(QLatin1String("even though it was found"))) {
        seen.connectionFailed = false;
    } else if (seen.reason.isEmpty() && (type == QtWarningMsg || type == QtCriticalMsg) &&
               !message.startsWith(QLatin1String("QStandardPaths:"))) {
        // The game keeps no files, so word of a missing home or runtime folder is no reason.
        seen.reason = message;
    }
}

// The toolkit up on a display with a screen, or the program ended with the reason.
std::unique_ptr<QApplication> startToolkit(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(startupMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    // Wayland docks match the window to its desktop entry, and so its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sorrelgaps.gaps"));
    // A platform that comes up without a screen would fail at the first window.
    if (QGuiApplication::primaryScreen() == nullptr) {
        cannotOpenWindow(reasonOr(QStringLiteral("the window system has no screen")));
    }
    qInstallMessageHandler(previous);
    return app;
}

} // namespace

int runGame(char* programName) {
    // The game takes no command line: the toolkit sees only the program's name.
    int argc = 1;
    char* argv[] = {programName, nullptr};
    useWholeScales();
    std::unique_ptr<QApplication> app = startToolkit(argc, argv);
    auto window = std::make_unique<frmDisplay>();
    const QSize board(gamewindow::BoardWidth, gamewindow::BoardHeight);
    if (const auto factor =
            lowerScaleToFit(*QGuiApplication::primaryScreen(), window->size(), board)) {
        // The toolkit takes its scale only as it starts: it starts once more with the one that
        // fits, before anything is shown. Only a screen too small for the rounded scale pays.
        const QString screen = QGuiApplication::primaryScreen()->name();
        window.reset();
        app.reset();
        useScale(screen, *factor);
        app = startToolkit(argc, argv);
        window = std::make_unique<frmDisplay>();
    }

    window->load();
    window->show();
    return QApplication::exec();
}
