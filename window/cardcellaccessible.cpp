// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "cardcellaccessible.h"
#include "cardcell.h"
#include "gamestate.h"

CardCellAccessible::CardCellAccessible(CardCell* cell)
    : QAccessibleWidget(cell, QAccessible::Button) {}

const CardCell* CardCellAccessible::cell() const {
    return static_cast<const CardCell*>(object());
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

QAccessibleInterface* CardCellAccessible::create(const QString& className, QObject* object) {
    auto* cell = qobject_cast<CardCell*>(object);
    if (cell == nullptr || className != QLatin1String("CardCell")) {
        return nullptr;
    }
    // The toolkit keeps the interface and deletes it with the cell.
    return new CardCellAccessible(cell);
}
