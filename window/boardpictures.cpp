// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "boardpictures.h"
#include "artimage.h"
#include "artset.h"
#include "gamestate.h"

// Qt
#include <QtGlobal>

// std
#include <algorithm>

// The rules and the art know nothing of each other, so the gap codes are written in both; the
// board hands the rules' codes to the art unchanged, so they must be the same.
static_assert(gaps::Blank == art::OpenGap && gaps::X == art::BlockedGap,
              "the rules' gap codes are not the art's");

namespace {

// The tip of the pointer is the card's own corner: the pixel diagonally inside the rounded
// outline, where the eye sees the card begin.
constexpr int HotSpot = 1;

QString cardName(int code) {
    static constexpr const char* Ranks[] = {"Ace",  "Two",   "Three", "Four", "Five",
                                            "Six",  "Seven", "Eight", "Nine", "Ten",
                                            "Jack", "Queen", "King"};
    static constexpr const char* Suits[] = {"Clubs", "Hearts", "Spades", "Diamonds"};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(Ranks[(code - 1) % 13]), QLatin1String(Suits[(code - 1) / 13]));
}

QPixmap enlarged(const QImage& image, int factor) {
    QPixmap pixmap =
        QPixmap::fromImage(factor == 1 ? image
                                       : image.scaled(image.size() * factor, Qt::IgnoreAspectRatio,
                                                      Qt::FastTransformation));
    pixmap.setDevicePixelRatio(factor);
    return pixmap;
}

} // namespace

BoardPictures::BoardPictures(qreal devicePixelRatio) {
    const art::ArtSet set;
    // The toolkit keeps the scale whole, so the pointer is enlarged by exactly the same blocks.
    const int factor = std::max(1, qRound(devicePixelRatio));
    for (int code = 1; code <= 52; ++code) {
        if (!art::ArtSet::hasPointer(code)) {
            continue;
        }
        m_cards[code] = QPixmap::fromImage(toImage(set.card(code)));
        // The window system takes the hot spot in the enlarged picture's own pixels.
        m_pointers[code] = QCursor(enlarged(toImage(set.pointer(code)), factor), HotSpot * factor,
                                   HotSpot * factor);
        m_names[code] = cardName(code);
    }
    m_cards[art::OpenGap] = QPixmap::fromImage(toImage(set.card(art::OpenGap)));
    m_cards[art::BlockedGap] = QPixmap::fromImage(toImage(set.card(art::BlockedGap)));
    m_names[art::OpenGap] = QStringLiteral("Open gap");
    m_names[art::BlockedGap] = QStringLiteral("Blocked gap");
    // The 32 px icon and its double; the drawn 16 and 24 px ones spare a task bar or a switcher
    // that shows it small a blurred reduction.
    const QImage icon = toImage(set.icon());
    for (const int times : {1, 2}) {
        m_icon.addPixmap(QPixmap::fromImage(
            icon.scaled(icon.size() * times, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    m_icon.addPixmap(QPixmap::fromImage(toImage(set.smallIcon())));
    m_icon.addPixmap(QPixmap::fromImage(toImage(set.mediumIcon())));
}

const QPixmap& BoardPictures::card(int code) const {
    if (!art::ArtSet::hasCard(code)) {
        qFatal("no picture for code %d", code);
    }
    return m_cards[static_cast<std::size_t>(code)];
}

const QCursor& BoardPictures::pointer(int code) const {
    if (!art::ArtSet::hasPointer(code)) {
        qFatal("no pointer for code %d", code);
    }
    return m_pointers[static_cast<std::size_t>(code)];
}

const QString& BoardPictures::name(int code) const {
    if (!art::ArtSet::hasCard(code)) {
        qFatal("no name for code %d", code);
    }
    return m_names[static_cast<std::size_t>(code)];
}
