// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "cardcell.h"
#include "artset.h"

// Qt
#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

// Keeps a borrowed picture and a held flag for one cell. A new picture schedules a repaint, a
// change of the flag is told to assistive tools, and both mouse handlers go through click() to the
// clicked signal.
CardCell::CardCell(int position, QWidget* parent) : QWidget(parent), m_position(position) {
    setFixedSize(art::CardWidth, art::CardHeight);
}

void CardCell::setPicture(const QPixmap* picture, const QString& accessibleName) {
    m_picture = picture;
    setAccessibleName(accessibleName);
    update();
}

void CardCell::setHeld(bool held) {
    if (held == m_held) {
        return;
    }
    m_held = held;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        // Marks checked as the part that changed, not as its new value, so it is true on release
        // too. m_held is set before this because a reader may ask for the state at once.
        changed.checked = true;
        QAccessibleStateChangeEvent stateEvent(this, changed);
        QAccessible::updateAccessibility(&stateEvent);
        QAccessibleEvent descriptionEvent(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&descriptionEvent);
    }
}

void CardCell::paintEvent(QPaintEvent*) {
    if (m_picture == nullptr) {
        return;
    }
    QPainter painter(this);
    // Nearest neighbour only: at any scale an art pixel stays a sharp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(rect(), *m_picture);
}

void CardCell::click() {
    emit clicked(m_position);
}

void CardCell::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        click();
    }
}

void CardCell::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}
