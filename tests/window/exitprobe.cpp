// SPDX-License-Identifier: GPL-3.0-or-later
// Leaves the game the way the first argument names: "menu" (Game, Exit, while a card is held) or
// "close" (the window's close box). Anything printed after that means the program went on.
// own
#include "cardcell.h"
#include "frmdisplay.h"
#include "scriptedrandom.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// std
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* how = argc > 1 ? argv[1] : "menu";
    auto random = std::make_unique<gaps::test::SeededRandom>(11);
    frmDisplay window(std::move(random));
    window.load();
    window.show();
    QTimer::singleShot(0, &window, [&] {
        if (std::strcmp(how, "close") == 0) {
            window.close();
        } else {
            for (int p = 1; p <= 52; ++p) {
                if (window.state().Deck[p] <= 52) {
                    QTest::mouseClick(window.imgCard(p), Qt::LeftButton);
                    break;
                }
            }
            window.findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        }
        std::puts("after quit");
        std::fflush(stdout);
        QApplication::exit(3);
    });
    return app.exec();
}
