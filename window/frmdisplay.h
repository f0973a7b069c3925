// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "boardpictures.h"
#include "boardview.h"
#include "gamestate.h"
#include "randomsource.h"
#include "rules.h"

// Qt
#include <QMainWindow>

// std
#include <array>
#include <memory>

class CardCell;
class QAction;
class QMenu;

// The game's one window: it owns the game state from start to end, shows the board as 52 cells
// and is the view through which the rules reach the screen.
class frmDisplay : public QMainWindow, public gaps::BoardView {
    Q_OBJECT

public:
    // A caption with close and minimise but no maximise: the window has one size only.
    static constexpr Qt::WindowFlags WindowFlags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

    // Without a random source the game's own clock-seeded generator serves.
    explicit frmDisplay(std::unique_ptr<gaps::RandomSource> random = nullptr);
    ~frmDisplay() override;

    // The load event: deals the first game, before the window is shown.
    void load();

    const gaps::GameState& state() const { return m_state; }
    CardCell* imgCard(int position) const { return m_cells[position]; }
    QWidget* board() const { return m_board; }

    void setCellPicture(std::int16_t position, std::int16_t code) override;
    void setCardPointer(std::int16_t code) override;
    void setDefaultPointer() override;
    gaps::Answer showMessage(std::string_view text, std::string_view title, gaps::Buttons buttons,
                             gaps::MessageKind kind) override;
    [[noreturn]] void quit() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenu();
    void createBoard();

    gaps::GameState m_state;
    std::unique_ptr<gaps::RandomSource> m_random;
    gaps::Rules m_rules;
    BoardPictures m_pictures;
    QWidget* m_board = nullptr;
    std::array<CardCell*, 53> m_cells{};
    CardCell* m_heldCell = nullptr; // the cell whose card is picked up
};
