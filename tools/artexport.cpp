// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every picture of the art set as a PNG, the icon at the desktop's sizes, contact sheets at
// 1x, 2x and 4x, and the palette as text (palette.txt, one #RRGGBB a line), into the folder
// named on the command line.
// own
#include "artimage.h"
#include "artset.h"
#include "palette.h"

// Qt
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

// std
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// The build installs the icons it is told this exporter writes.
constexpr std::array InstalledIconSizes{INSTALLED_ICON_SIZES};
static_assert(std::ranges::equal(InstalledIconSizes, art::DesktopIconSizes),
              "the build installs other icon sizes than the art draws");

bool save(const QImage& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "artexport: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The palette as the install check reads it, in the form of ImageMagick's colour list.
bool savePalette(const QDir& dir) {
    const QString path = dir.filePath(QStringLiteral("palette.txt"));
    QFile file(path);
    QByteArray text;
    for (const art::Rgb& c : art::Palette) {
        text += QStringLiteral("#%1%2%3\n")
                    .arg(c.r, 2, 16, QLatin1Char('0'))
                    .arg(c.g, 2, 16, QLatin1Char('0'))
                    .arg(c.b, 2, 16, QLatin1Char('0'))
                    .toUpper()
                    .toLatin1();
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        std::fprintf(stderr, "artexport: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QString numbered(const char* kind, int code) {
    return QStringLiteral("%1-%2.png").arg(QLatin1String(kind)).arg(code, 2, 10, QLatin1Char('0'));
}

// All pictures on one sheet: four rows of thirteen cards as the board would hold them, then a row
// with the gaps and the icon, then the pointers.
QImage contactSheet(const art::ArtSet& set) {
    constexpr int Gap = 4;
    constexpr int CellW = art::CardWidth + Gap, CellH = art::CardHeight + Gap;
    QImage sheet(Gap + 13 * CellW, Gap + 5 * CellH + 4 * (32 + Gap), QImage::Format_RGB32);
    sheet.fill(QColor(0, 128, 0));
    QPainter painter(&sheet);
    for (int code = 1; code <= 52; ++code) {
        if (set.hasCard(code)) {
            const int i = code - 1;
            painter.drawImage(Gap + (i % 13) * CellW, Gap + (i / 13) * CellH,
                              toImage(set.card(code)));
        }
    }
    painter.drawImage(Gap, Gap + 4 * CellH, toImage(set.card(art::OpenGap)));
    painter.drawImage(Gap + CellW, Gap + 4 * CellH, toImage(set.card(art::BlockedGap)));
    // The drawn icons side by side, largest first.
    const int iconY = Gap + 4 * CellH;
    painter.drawImage(Gap + 2 * CellW, iconY, toImage(set.icon()));
    painter.drawImage(Gap + 2 * CellW + 32 + Gap, iconY, toImage(set.mediumIcon()));
    painter.drawImage(Gap + 2 * CellW + 32 + 24 + 2 * Gap, iconY, toImage(set.smallIcon()));
    int n = 0;
    for (int code = 1; code <= 52; ++code) {
        if (set.hasPointer(code)) {
            painter.drawImage(Gap + (n % 13) * CellW, Gap + 5 * CellH + (n / 13) * (32 + Gap),
                              toImage(set.pointer(code)));
            ++n;
        }
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artexport FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "artexport: cannot create %s\n", argv[1]);
        return 1;
    }
    const art::ArtSet set;
    bool ok = true;
    for (int code = 1; code <= 52; ++code) {
        if (set.hasPointer(code)) {
            ok = save(toImage(set.card(code)), dir, numbered("card", code)) && ok;
            ok = save(toImage(set.pointer(code)), dir, numbered("pointer", code)) && ok;
        }
    }
    ok = save(toImage(set.card(art::OpenGap)), dir, numbered("gap", art::OpenGap)) && ok;
    ok = save(toImage(set.card(art::BlockedGap)), dir, numbered("gap", art::BlockedGap)) && ok;
    ok = save(toImage(set.icon()), dir, QStringLiteral("icon.png")) && ok;
    for (const int size : art::DesktopIconSizes) {
        const art::DesktopIcon icon = set.desktopIcon(size);
        ok = save(toImage(icon.pixels.data(), icon.size, icon.size), dir,
                  QStringLiteral("icon-%1.png").arg(size)) &&
             ok;
    }
    ok = savePalette(dir) && ok;
    const QImage sheet = contactSheet(set);
    for (const int times : {1, 2, 4}) {
        ok = save(sheet.scaled(sheet.size() * times, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                  dir, QStringLiteral("sheet-%1x.png").arg(times)) &&
             ok;
    }
    return ok ? 0 : 1;
}
