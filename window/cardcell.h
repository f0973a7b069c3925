// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt
#include <QWidget>

class QPixmap;

// One of the 52 picture cells of the board. It shows a kept card picture unscaled (or, on a
// high-density screen, enlarged pixel for pixel) and reports every left click with its position.
class CardCell : public QWidget {
    Q_OBJECT

public:
    CardCell(int position, QWidget* parent);

    int position() const { return m_position; }
    const QPixmap* picture() const { return m_picture; }
    // Shows the picture until set again; the pixmap is kept by whoever owns the pictures. The
    // name says what the picture shows ("Seven of Hearts", "Open gap").
    void setPicture(const QPixmap* picture, const QString& accessibleName);
    // Whether the cell's card is the one picked up.
    bool isHeld() const { return m_held; }
    void setHeld(bool held);
    // What a left click on the cell does, and all it does: tells the board which cell it was.
    void click();

signals:
    void clicked(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A quick second click arrives as a double click; it is a click like any other.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_position;
    const QPixmap* m_picture = nullptr;
    bool m_held = false;
};
