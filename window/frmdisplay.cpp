// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "frmdisplay.h"
#include "cardcell.h"
#include "cardcellaccessible.h"
#include "clockrandom.h"
#include "gamewindow.h"
#include "leakcheck.h"
#include "messagedialog.h"

// Qt
#include <QAccessible>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

// std
#include <cstdio>
#include <cstdlib>

namespace {

// Joins the rules to the screen: menu entries and cell clicks go into the rules, which answer
// through the view calls that set pictures, pointers and dialogs. The constructor builds the menu
// and the board but deals nothing; load() does that afterwards. The picked-up cell is remembered
// from setCardPointer() until setDefaultPointer(). The Exit entry and the close box both end in
// quit(), which does not return.
qreal screenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

} // namespace

// The rules are handed the state and the random source, so both are declared, and thus built,
// before them. They also get this window while its pictures and cells do not exist yet, so no view
// call may come before the constructor is done.
frmDisplay::frmDisplay(std::unique_ptr<gaps::RandomSource> random)
    : QMainWindow(nullptr, WindowFlags),
      m_random(random ? std::move(random) : std::make_unique<gaps::ClockRandom>()),
      m_rules(m_state, *this, *m_random), m_pictures(screenScale()) {
    // Installing the same factory again changes nothing.
    QAccessible::installFactory(CardCellAccessible::create);
    setWindowTitle(QString::fromLatin1(gamewindow::Caption));
    setWindowIcon(m_pictures.icon());
    createMenu();
    createBoard();
    // The menu bar has not been laid out yet, so its size hint stands in for its height;
    // createMenu() must have filled it first.
    const int menuHeight = menuBar()->sizeHint().height();
    using namespace gamewindow;
    setFixedSize(BoardWidth, BoardHeight + menuHeight);
    // The window starts higher by the menu's height, so the board itself is asked to stand at y
    // 115. A menu of 25 pixels gives a window at y 90, 460 high.
    setGeometry(BoardScreenX, BoardScreenY - menuHeight, BoardWidth, BoardHeight + menuHeight);
}

frmDisplay::~frmDisplay() = default;

void frmDisplay::createMenu() {
    QMenu* mnuGame = menuBar()->addMenu(QStringLiteral("&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    QAction* mnuNewGame = mnuGame->addAction(QStringLiteral("&New Game"));
    mnuNewGame->setObjectName(QStringLiteral("mnuNewGame"));
    connect(mnuNewGame, &QAction::triggered, this, [this] { m_rules.NewGame(); });
    mnuGame->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));

    // The options stay out of reach for the whole run; each still does its job if chosen.
    QMenu* mnuOptions = mnuGame->addMenu(QStringLiteral("Game &Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOptions->menuAction()->setEnabled(false);
    auto* retries = new QActionGroup(mnuOptions);
    retries->setExclusive(true);
    for (const auto& [name, caption] : {std::pair{"mnuRetry1", "&Difficult (1 Reshuffle)"},
                                        {"mnuRetry3", "&Medium (3 Reshuffles)"},
                                        {"mnuRetry99", "&Easy (Unlimited Reshuffles)"}}) {
        QAction* entry = mnuOptions->addAction(QString::fromLatin1(caption));
        entry->setObjectName(QString::fromLatin1(name));
        entry->setCheckable(true);
        entry->setChecked(entry->objectName() == QLatin1String("mnuRetry3"));
        retries->addAction(entry);
        connect(entry, &QAction::triggered, this, [this] { m_rules.NewGame(); });
    }

    mnuGame->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    QAction* mnuExit = mnuGame->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit, &QAction::triggered, this, [this] { quit(); });
}

void frmDisplay::createBoard() {
    m_board = new QWidget(this);
    m_board->setObjectName(QStringLiteral("board"));
    m_board->setAccessibleName(QStringLiteral("Board"));
    m_board->setFixedSize(gamewindow::BoardWidth, gamewindow::BoardHeight);
    // A plain child widget paints no background of its own; without this the green set below would
    // not show.
    m_board->setAutoFillBackground(true);
    QPalette palette = m_board->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    m_board->setPalette(palette);
    for (int p = 1; p <= gaps::Positions; ++p) {
        // The board owns the cells as their Qt parent and m_cells only points to them. Positions
        // count from 1, so entry 0 stays null.
        auto* cell = new CardCell(p, m_board);
        cell->setObjectName(QStringLiteral("imgCard%1").arg(p));
        cell->move(gamewindow::cellX(p), gamewindow::cellY(p));
        connect(cell, &CardCell::clicked, this,
                [this](int position) { m_rules.ClickCard(static_cast<std::int16_t>(position)); });
        m_cells[p] = cell;
    }
    setCentralWidget(m_board);
}

void frmDisplay::load() {
    m_rules.NewGame();
}

void frmDisplay::setCellPicture(std::int16_t position, std::int16_t code) {
    // The cell keeps the pixmap's address, not a copy, so the pictures must stay where they are
    // while it shows them.
    m_cells[position]->setPicture(&m_pictures.card(code), m_pictures.name(code));
}

void frmDisplay::setCardPointer(std::int16_t code) {
    // Set on the window, the pointer also holds over the board and the cells, which set none of
    // their own.
    setCursor(m_pictures.pointer(code));
    // The rules name the held position before they change the pointer.
    m_heldCell = m_cells[m_state.HeldPos];
    if (m_heldCell != nullptr) {
        m_heldCell->setHeld(true);
    }
}

void frmDisplay::setDefaultPointer() {
    unsetCursor();
    // The remembered cell is released, not the one at HeldPos, so this does not depend on what the
    // rules have done to that position since. With no card held only the pointer is reset.
    if (m_heldCell != nullptr) {
        m_heldCell->setHeld(false);
        m_heldCell = nullptr;
    }
}

gaps::Answer frmDisplay::showMessage(std::string_view text, std::string_view title,
                                     gaps::Buttons buttons, gaps::MessageKind kind) {
    return showMessageDialog(this, text, title, buttons, kind);
}

void frmDisplay::quit() {
    // The rules may call this from deep inside a move; nothing of theirs may run afterwards, so
    // the program ends here rather than unwinding back through them.
    hide();
    // _Exit writes out no buffered output and runs no destructors, so the streams are flushed by
    // hand first.
    std::fflush(nullptr);
    std::_Exit(leakCheckedStatus(EXIT_SUCCESS));
}

void frmDisplay::closeEvent(QCloseEvent* event) {
    event->accept();
    quit();
}
