// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

// The real game on the test's X display, started and driven as a player would: xdotool for the
// pointer and keys, ImageMagick for screenshots. The game is killed if still running at the end.
class GameDriver {
public:
    static constexpr const char* Caption = "SORREL Gaps - Solitaire";

    explicit GameDriver(QString game, QString artefacts);
    ~GameDriver();

    // Runs a helper program to its end and gives its standard output, trimmed.
    static QString run(const QString& program, const QStringList& args, int* exitCode = nullptr);
    // Visible windows with exactly this caption.
    static QStringList windows(const QString& caption);

    // Starts the game with the environment and waits for its window, answering the dialogs a
    // first deal may bring; false if no window came.
    bool start(const QProcessEnvironment& env);
    QProcess& process() { return m_game; }
    const QString& window() const { return m_window; }
    // The game window's place and size in screen pixels.
    QRect windowGeometry() const;

    // Presses Return on any of the game's dialogs (OK, or Yes to play on); says how many.
    int answerDialogs();
    // A picture of the whole screen, also kept in the artefacts folder under the name.
    QImage screenshot(const QString& name) const;
    void click(int x, int y) const;

private:
    QString m_gamePath;
    QString m_artefacts;
    QProcess m_game;
    QString m_window;
};
