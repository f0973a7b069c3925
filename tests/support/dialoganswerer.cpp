// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "dialoganswerer.h"

// Qt
#include <QAbstractButton>
#include <QApplication>

DialogAnswerer::DialogAnswerer(std::deque<QMessageBox::StandardButton> answers)
    : m_answers(std::move(answers)) {
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::look);
    m_timer.start(5);
}

void DialogAnswerer::look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || m_answers.empty()) {
        return;
    }
    Seen s{box->windowTitle(),
           box->text(),
           box->icon(),
           {},
           box->windowModality() == Qt::ApplicationModal,
           box->devicePixelRatioF(),
           QAccessible::Role::NoRole,
           {}};
    if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box)) {
        s.role = spoken->role();
        s.spokenName = spoken->text(QAccessible::Name);
    }
    for (QAbstractButton* button : box->buttons()) {
        s.buttons << button->text().remove(QLatin1Char('&'));
    }
    s.buttons.sort();
    seen.push_back(s);
    const QMessageBox::StandardButton answer = m_answers.front();
    m_answers.pop_front();
    // Yes stands for the willing answer, which on an OK-only box is OK; a box without the
    // scripted button is escaped, so that a wrong script fails its test instead of hanging it.
    QAbstractButton* button = box->button(answer);
    if (button == nullptr && answer == QMessageBox::Yes) {
        button = box->button(QMessageBox::Ok);
    }
    if (button != nullptr) {
        button->click();
    } else {
        box->reject();
    }
}
