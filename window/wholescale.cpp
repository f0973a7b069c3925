// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "wholescale.h"

// Qt
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStringList>
#include <QtMath>

// std
#include <algorithm>
#include <cmath>

namespace {

QString wholeFactor(const QString& factor) {
    bool ok = false;
    const double value = factor.toDouble(&ok);
    if (!ok) {
        return factor;
    }
    return QString::number(std::max(1.0, std::floor(value + 0.5)));
}

// The toolkit takes these as given, bypassing its own rounding.
constexpr const char* GlobalFactor = "QT_SCALE_FACTOR";
constexpr const char* ScreenFactors = "QT_SCREEN_SCALE_FACTORS";
// Off, the toolkit leaves every screen at the plain scale.
constexpr const char* HighDpiScaling = "QT_ENABLE_HIGHDPI_SCALING";
// This one would override the rounding asked for below.
constexpr const char* RoundingPolicy = "QT_SCALE_FACTOR_ROUNDING_POLICY";

// What a window manager's frame may take, in the screen's pixels at the desktop's own scale: its
// true size is known only once the window is on the screen, too late to choose the factor. Room
// for the title bars and borders of the common window managers.
QMargins frameAllowance(qreal desktopScale) {
    constexpr int Border = 4;
    constexpr int TitleBar = 40;
    const int border = qCeil(Border * desktopScale);
    return {border, qCeil(TitleBar * desktopScale), border, border};
}

} // namespace

QString wholeScaleFactors(const QString& factors) {
    QStringList entries = factors.split(QLatin1Char(';'));
    for (QString& entry : entries) {
        const qsizetype equals = entry.lastIndexOf(QLatin1Char('='));
        entry = entry.left(equals + 1) + wholeFactor(entry.mid(equals + 1));
    }
    return entries.join(QLatin1Char(';'));
}

void useWholeScales() {
    // Halves go up: at 150 % the doubled board is off by a factor of 4/3, the plain one by 3/2,
    // and a player who asked for larger text and pictures should not get smaller ones.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    qunsetenv(RoundingPolicy);
    for (const char* name : {GlobalFactor, ScreenFactors}) {
        if (qEnvironmentVariableIsSet(name)) {
            qputenv(name, wholeScaleFactors(qEnvironmentVariable(name)).toLocal8Bit());
        }
    }
}

int fittingScale(int rounded, QSize scaled, QSize fixed, QSize available) {
    int factor = std::max(1, rounded);
    while (factor > 1 && (scaled.width() * factor + fixed.width() > available.width() ||
                          scaled.height() * factor + fixed.height() > available.height())) {
        --factor;
    }
    return factor;
}

std::optional<int> lowerScaleToFit(const QScreen& screen, QSize size, QSize board) {
    // A factor asked for in the environment is taken as asked. Under Wayland the compositor
    // enlarges the window itself, and a lower factor here would change nothing.
    if (qEnvironmentVariableIsSet(GlobalFactor) || qEnvironmentVariableIsSet(ScreenFactors) ||
        QGuiApplication::platformName() != QLatin1String("xcb")) {
        return std::nullopt;
    }
    const qreal ratio = screen.devicePixelRatio();
    const int rounded = qRound(ratio);
    if (rounded <= 1) {
        return std::nullopt;
    }
    // The desktop's own scale, before rounding: 1.5 at 144 dpi.
    const qreal desktopScale = screen.logicalDotsPerInch() * ratio / 96.0;
    const QMargins frame = frameAllowance(desktopScale);
    const QSize fixed((size.width() - board.width()) * rounded + frame.left() + frame.right(),
                      (size.height() - board.height()) * rounded + frame.top() + frame.bottom());
    const QSize available = screen.availableGeometry().size() * ratio;
    const int factor = fittingScale(rounded, board, fixed, available);
    return factor < rounded ? std::optional<int>(factor) : std::nullopt;
}

void useScale(const QString& screenName, int factor) {
    if (factor == 1) {
        // The toolkit takes a screen's factor of one as no factor at all; the plain scale is
        // the toolkit's own scaling turned off, and the text then keeps the desktop's size.
        qputenv(HighDpiScaling, "0");
        return;
    }
    // Here the menu's text follows the factor rather than the desktop's setting.
    qputenv(ScreenFactors, (screenName + QLatin1Char('=') + QString::number(factor)).toLocal8Bit());
}
