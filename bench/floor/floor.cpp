// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt 6 program with the game's window does: a green 791 x 435 board under a menu bar
// with one menu, and 52 labels each showing a 58 x 78 pixmap. Startup is measured against it.
// Qt
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()
        ->addMenu(QStringLiteral("&Game"))
        ->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    auto* board = new QWidget(&window);
    board->setFixedSize(791, 435);
    board->setAutoFillBackground(true);
    QPalette palette = board->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    board->setPalette(palette);
    QPixmap card(58, 78);
    card.fill(Qt::white);
    for (int p = 0; p < 52; ++p) {
        auto* label = new QLabel(board);
        label->setPixmap(card);
        label->setGeometry(5 + 60 * (p % 13), 33 + 92 * (p / 13), 58, 78);
    }
    window.setCentralWidget(board);
    const int menuHeight = window.menuBar()->sizeHint().height();
    window.setFixedSize(791, 435 + menuHeight);
    window.setGeometry(4, 115 - menuHeight, 791, 435 + menuHeight);
    window.show();
    return QApplication::exec();
}
