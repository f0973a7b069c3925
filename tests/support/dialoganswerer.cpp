// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "dialoganswerer.h"

// Qt
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>

DialogAnswerer::DialogAnswerer(std::deque<QMessageBox::StandardButton> answers)
    : m_answers(std::move(answers)) {
    // A modal dialog runs its own event loop while the code that opened it waits, and the timer
    // fires inside that loop. This is how a dialog can be answered from the same thread.
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::look);
    m_timer.start(5);
}

void DialogAnswerer::look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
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
    // Without an accessible interface the role stays NoRole and the spoken name empty.
    if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box)) {
        s.role = spoken->role();
        s.spokenName = spoken->text(QAccessible::Name);
    }
    for (QAbstractButton* button : box->buttons()) {
        // The ampersand only marks the shortcut key. It is removed, and the list is sorted below,
        // so that tests need not depend on shortcuts or on the button order of a platform style.
        s.buttons << button->text().remove(QLatin1Char('&'));
    }
    s.buttons.sort();
    // Recorded before a button is pressed, while the box is still open; the new size also numbers
    // the picture of an unexpected dialog, starting at 1.
    seen.push_back(s);
    if (m_answers.empty()) {
        const QString picture = QDir::current().absoluteFilePath(
            QStringLiteral("unexpected-dialog-%1.png").arg(seen.size()));
        box->grab().save(picture);
        const QByteArray message =
            QStringLiteral("a dialog came that the script has no answer for: \"%1\", \"%2\" (%3); "
                           "its picture is %4")
                .arg(s.title, s.text.simplified(), s.buttons.join(QStringLiteral(", ")), picture)
                .toUtf8();
        // Outside a running test function there is nothing to mark as failed, so the process ends
        // with the message instead.
        if (QTest::currentTestFunction() == nullptr) {
            qFatal("%s", message.constData());
        }
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        // The queue is empty on this path, and front() below needs an element.
        m_answers.push_back(QMessageBox::Yes);
    }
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
