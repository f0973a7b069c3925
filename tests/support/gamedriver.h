// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "screenboard.h"

// Qt
#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

// std
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// X11's own name for a display connection; its headers stay out, since their macros clash with
// the toolkit's names.
struct _XDisplay;

// The real game on the test's X display, started and driven as a player would, with or without
// a window manager: XTest for the pointer and the keys, the window's own pixels read back
// against the exported art. Every wait has a deadline and, when it runs out, fails the running
// test with what it saw: the windows on the screen, the game's state and a screenshot's path.
// The game is killed if still running at the end.
class GameDriver {
public:
    using Board = ScreenBoard::Board;
    using XWindow = unsigned long;
    // What a wait for the board does with a dialog that opens on the way: answers it, or moves
    // it off the board and leaves it open, so that the board behind it is read.
    enum class Dialogs { Answer, KeepOpen };

    // Artefacts go into the folder, each file named after the running test unless a name is
    // given; the art is the exporter's folder.
    GameDriver(QString game, const QString& art, QString artefacts, QString name = {});
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Runs a helper program to its end (30 s at most) and gives its standard output, trimmed.
    static QString run(const QString& program, const QStringList& args, int* exitCode = nullptr);

    _XDisplay* display() const { return m_display; }
    const ScreenBoard& screen() const { return m_screen; }
    // A file in the artefacts folder, named after the driver's test.
    QString artefact(const QString& what) const;

    // Starts the game and waits until its window is shown (and, under a window manager,
    // managed and focused), answering the dialogs a first deal may bring.
    bool start(const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
    QProcess& process() { return m_game; }
    XWindow window() const { return m_window; }
    // The game window's place and size in screen pixels.
    QRect windowGeometry() const;
    // What the game wrote on its error output.
    QByteArray errorOutput() const;

    // Whether the window is on the screen: viewable, and under a window manager in its normal
    // state with a frame around it.
    bool isShown(XWindow window) const;
    // One of the game's dialogs, shown, or 0.
    XWindow openDialog() const;
    // The title of the dialog shown, or nothing.
    std::string openDialogTitle() const;
    std::optional<XWindow> waitForDialog(const char* what);
    // Return answers a dialog with its willing button: OK, or Yes to play on. Waits until it
    // has gone.
    bool answer(XWindow dialog);
    // Answers every dialog open now; says how many.
    int answerDialogs();

    // A part of the screen as the window holds it (see grabArea).
    QImage grab(XWindow from, const QRect& onScreen) const;
    // A picture of the whole screen, also kept in the artefacts folder under the name.
    QImage screenshot(const QString& name) const;
    // The board where the game puts it, read from the game window, if it is whole and valid.
    std::optional<Board> board() const;
    // Waits for a valid board that the predicate, if any, accepts.
    std::optional<Board> waitForBoard(const std::function<bool(const Board&)>& accept = {},
                                      const char* what = "a board",
                                      Dialogs dialogs = Dialogs::Answer);

    void click(int x, int y) const;
    void clickCell(int position) const;
    // Clicks the card at the position, then waits until the pointer shows it held: a window
    // manager may hold back the presses on a window until it has dealt with each, and a second
    // click sent before the game took the first can be lost there.
    bool pickUp(int position, int card);
    // The pointer's picture as the screen shows it, or a null image.
    QImage pointerPicture() const;
    // Opens a menu of the game window with Alt and its key, waits for it to show, then presses
    // the entry's key.
    bool chooseFromMenu(const char* menuKey, const char* entryKey);

    // The windows on the screen, the game's state and a screenshot kept under the name: what a
    // failed wait reports.
    std::string whatItSaw(const char* name) const;

private:
    struct ShownDialog {
        XWindow window = 0;
        std::string_view title;
    };
    ShownDialog shownDialog() const;
    bool moveOffTheBoard(XWindow dialog) const;

    QString m_gamePath;
    QString m_art;
    QString m_artefacts;
    QString m_name;
    ScreenBoard m_screen;
    _XDisplay* m_display = nullptr;
    QProcess m_game;
    XWindow m_window = 0;
};
