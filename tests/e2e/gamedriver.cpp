// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "gamedriver.h"

// Qt
#include <QElapsedTimer>
#include <QThread>

// Runs the game as a child process and works its windows from outside, with xdotool and import
// started through run(), which blocks for up to 30 seconds per helper. start() launches the
// process, then polls until one window bears the caption and keeps its id, which windowGeometry()
// needs. The destructor ends the process and waits for the window to go.
GameDriver::GameDriver(QString game, QString artefacts)
    : m_gamePath(std::move(game)), m_artefacts(std::move(artefacts)) {}

GameDriver::~GameDriver() {
    if (m_game.state() != QProcess::NotRunning) {
        m_game.kill();
        m_game.waitForFinished();
    }
    // The next game must not find this one's window.
    QElapsedTimer clock;
    clock.start();
    // The X server may still list the window for a moment after the process has ended, so this
    // polls and gives up once 5 seconds have passed.
    while (!windows(QString::fromLatin1(Caption)).isEmpty() && clock.elapsed() < 5000) {
        QThread::msleep(20);
    }
}

QString GameDriver::run(const QString& program, const QStringList& args, int* exitCode) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    if (exitCode != nullptr) {
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QStringList GameDriver::windows(const QString& caption) {
    // xdotool searches by regular expression, so ^ and $ keep out windows whose title merely
    // contains the caption.
    const QString ids =
        run(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             QLatin1Char('^') + caption + QLatin1Char('$')});
    // Splitting an empty string would yield one empty entry, and the callers would count a window
    // that is not there.
    return ids.isEmpty() ? QStringList{} : ids.split(QLatin1Char('\n'));
}

bool GameDriver::start(const QProcessEnvironment& env) {
    m_game.setProcessEnvironment(env);
    m_game.setStandardOutputFile(m_artefacts + QStringLiteral("/game.out"));
    m_game.setStandardErrorFile(m_artefacts + QStringLiteral("/game.err"));
    m_game.start(m_gamePath, {});
    if (!m_game.waitForStarted()) {
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        answerDialogs(); // a deal stuck at once shows its dialog before the window
        const QStringList found = windows(QString::fromLatin1(Caption));
        // No window yet, or more than one, means another pass: m_window must name a single window.
        if (found.size() == 1) {
            m_window = found[0];
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

QRect GameDriver::windowGeometry() const {
    // "X=4", "Y=96", "WIDTH=791", "HEIGHT=454" among the lines of --shell.
    const QString shell = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                          QStringLiteral("--shell"), m_window});
    QRect geometry;
    for (const QString& line : shell.split(QLatin1Char('\n'))) {
        const QString name = line.section(QLatin1Char('='), 0, 0);
        const int value = line.section(QLatin1Char('='), 1).toInt();
        if (name == QLatin1String("X")) {
            // moveLeft and moveTop shift the rectangle and keep its size, while setWidth and
            // setHeight keep its corner, so the lines may come in any order.
            geometry.moveLeft(value);
        } else if (name == QLatin1String("Y")) {
            geometry.moveTop(value);
        } else if (name == QLatin1String("WIDTH")) {
            geometry.setWidth(value);
        } else if (name == QLatin1String("HEIGHT")) {
            geometry.setHeight(value);
        }
    }
    return geometry;
}

int GameDriver::answerDialogs() {
    int answered = 0;
    for (const char* title : {"SORRELGaps", "Game Over", "Congratulations!"}) {
        for (const QString& id : windows(QString::fromLatin1(title))) {
            run(QStringLiteral("xdotool"),
                {QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
            run(QStringLiteral("xdotool"),
                {QStringLiteral("key"), QStringLiteral("--window"), id, QStringLiteral("Return")});
            // Counts the windows that were sent a Return, whether or not they closed.
            ++answered;
        }
    }
    return answered;
}

QImage GameDriver::screenshot(const QString& name) const {
    const QString path = m_artefacts + QStringLiteral("/%1.png").arg(name);
    run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
    // The image is null when the file cannot be read.
    return QImage(path);
}

void GameDriver::click(int x, int y) const {
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
         QStringLiteral("click"), QStringLiteral("1")});
}
