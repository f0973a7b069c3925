// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "messagedialog.h"

// Qt
#include <QMessageBox>

// Shows the rules' messages as a modal box and turns the button pressed into their Answer. Title
// and text both have their line ends converted first.
QString dialogText(std::string_view text) {
    QString out = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The pairs go first: with lone CRs replaced before them, each CR LF would become two line
    // feeds and leave an empty line.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

gaps::Answer showMessageDialog(QWidget* parent, std::string_view text, std::string_view title,
                               gaps::Buttons buttons, gaps::MessageKind kind) {
    QMessageBox::Icon icon = QMessageBox::Information;
    if (kind == gaps::MessageKind::Exclamation) {
        icon = QMessageBox::Warning;
    } else if (kind == gaps::MessageKind::Critical) {
        icon = QMessageBox::Critical;
    }
    QMessageBox box(icon, dialogText(title), dialogText(text), QMessageBox::NoButton, parent);
    box.setWindowModality(Qt::ApplicationModal);
    if (buttons == gaps::Buttons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        // However the box was closed, the answer is OK, so the result is not looked at.
        return gaps::Answer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    // Anything but a click on Yes counts as No.
    return box.clickedButton() == box.button(QMessageBox::Yes) ? gaps::Answer::Yes
                                                               : gaps::Answer::No;
}
