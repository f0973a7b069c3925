// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt
#include <QAccessible>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// std
#include <deque>
#include <vector>

// Watches for the game's modal dialogs, records each and presses the next scripted button. A
// dialog the script has no answer for fails the running test at once, with its title, its text
// and the path of its picture, and is answered with its willing button, so that the test goes
// on to its end instead of hanging.
class DialogAnswerer : public QObject {
    Q_OBJECT

public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
        bool applicationModal;
        qreal scale;            // the dialog's own device pixel ratio
        QAccessible::Role role; // and what a screen reader is told of it
        QString spokenName;
    };

    explicit DialogAnswerer(std::deque<QMessageBox::StandardButton> answers);

    std::vector<Seen> seen;

private:
    void look();

    std::deque<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
};
