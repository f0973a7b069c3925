// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "cardcellaccessible.h"
#include "cardcell.h"
#include "gamestate.h"

// Qt
#include <QApplication>

namespace {

// The toolkit keeps clicks from the board while a dialog is open; a press must be kept off by
// hand, since it does not come through the window system.
bool boardTakesInput() {
    return QApplication::activeModalWidget() == nullptr;
}

} // namespace

CardCellAccessible::CardCellAccessible(CardCell* cell)
    : QAccessibleWidget(cell, QAccessible::Button) {}

CardCell* CardCellAccessible::cell() const {
    return static_cast<CardCell*>(object());
}

QString CardCellAccessible::text(QAccessible::Text t) const {
    const CardCell* c = cell();
    switch (t) {
    case QAccessible::Name:
        // Made only when asked, so that dealing and moving never build these strings.
        return QStringLiteral("%1, row %2, column %3")
            .arg(c->accessibleName())
            .arg((c->position() - 1) / gaps::Columns + 1)
            .arg((c->position() - 1) % gaps::Columns + 1);
    case QAccessible::Description:
        return c->isHeld() ? QStringLiteral("Held") : QString();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State CardCellAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.checked = cell()->isHeld();
    return s;
}

QStringList CardCellAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void CardCellAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (!boardTakesInput()) {
        return;
    }
    // Looked at again when the click runs: a dialog may have opened in between. The cell is the
    // call's context, so a call for a cell that has gone is dropped.
    CardCell* c = cell();
    QMetaObject::invokeMethod(
        c,
        [c] {
            if (boardTakesInput()) {
                c->click();
            }
        },
        Qt::QueuedConnection);
}

QAccessibleInterface* CardCellAccessible::create(const QString& className, QObject* object) {
    auto* cell = qobject_cast<CardCell*>(object);
    if (cell == nullptr || className != QLatin1String("CardCell")) {
        return nullptr;
    }
    // The toolkit keeps the interface and deletes it with the cell.
    return new CardCellAccessible(cell);
}
