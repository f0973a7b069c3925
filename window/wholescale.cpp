// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "wholescale.h"

// Qt
#include <QGuiApplication>
#include <QStringList>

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
// This one would override the rounding asked for below.
constexpr const char* RoundingPolicy = "QT_SCALE_FACTOR_ROUNDING_POLICY";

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
