// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "frmdisplay.h"

// Qt
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frmDisplay window;
    window.load();
    window.show();
    return app.exec();
}
