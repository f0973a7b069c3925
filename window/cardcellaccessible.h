// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt
#include <QAccessibleWidget>

class CardCell;

// What a screen reader is told of a cell: a button, named by what it shows and where ("Seven of
// Hearts, row 2, column 5"), checked and described as held while its card is picked up. The
// board stays mouse-only, so the button offers no action of its own.
class CardCellAccessible : public QAccessibleWidget {
public:
    explicit CardCellAccessible(CardCell* cell);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // The toolkit asks this for each object a screen reader reaches; other classes get nothing.
    static QAccessibleInterface* create(const QString& className, QObject* object);

private:
    const CardCell* cell() const;
};
