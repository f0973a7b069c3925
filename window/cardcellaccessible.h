// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt
#include <QAccessibleWidget>

class CardCell;

// What a screen reader is told of a cell: a button, named by what it shows and where ("Seven of
// Hearts, row 2, column 5"), checked and described as held while its card is picked up. Its one
// action, the toolkit's press, is a left click on the cell.
class CardCellAccessible : public QAccessibleWidget {
public:
    explicit CardCellAccessible(CardCell* cell);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    // A press is ignored while a dialog is open, as a click is; otherwise the click runs as soon
    // as the request is answered, so a move that brings a dialog does not keep the reader that
    // asked for it waiting until the dialog is answered.
    void doAction(const QString& actionName) override;

    // The toolkit asks this for each object a screen reader reaches; other classes get nothing.
    static QAccessibleInterface* create(const QString& className, QObject* object);

private:
    CardCell* cell() const;
};
