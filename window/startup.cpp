// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "startup.h"
#include "frmdisplay.h"
#include "wholescale.h"

// Qt
#include <QApplication>

// std
#include <cstdio>
#include <cstdlib>

namespace {

// While the toolkit looks for a display its chatter is no help to a player, and finding none it
// would abort with a core dump; one plain line and a failing status serve better.
void startupMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        std::fputs("sorrel-gaps: cannot open the game window: no display found\n", stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

int runGame(char* programName) {
    // The game takes no command line: the toolkit sees only the program's name.
    int argc = 1;
    char* argv[] = {programName, nullptr};
    useWholeScales();
    const QtMessageHandler previous = qInstallMessageHandler(startupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);

    frmDisplay window;
    window.load();
    window.show();
    return QApplication::exec();
}
