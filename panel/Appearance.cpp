// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/Appearance.h"

#include "l10n/L10n.h"
#include "platform/DesktopColorScheme.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QWidget>

namespace Appearance {

std::optional<ColorScheme> preferredScheme(const QString& stored)
{
    if (stored == QLatin1String("light"))
        return ColorScheme::Light;
    if (stored == QLatin1String("dark"))
        return ColorScheme::Dark;
    return std::nullopt;
}

// The desktop's stated preference wins; the palette is consulted just when there is none.
ColorScheme systemScheme()
{
    switch (DesktopColorScheme::instance().preference()) {
    case DesktopColorScheme::Preference::Dark:
        return ColorScheme::Dark;
    case DesktopColorScheme::Preference::Light:
        return ColorScheme::Light;
    case DesktopColorScheme::Preference::None:
        break;
    }
    const QPalette p = QGuiApplication::palette();
    // Compares the two colours with each other instead of with a fixed limit, so mid-tone themes
    // are judged too. Equal lightness counts as light.
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness() ? ColorScheme::Dark
                                                                                             : ColorScheme::Light;
}

ColorScheme effectiveScheme(const QString& stored)
{
    // The argument of value_or is evaluated first, so systemScheme() runs even when the stored
    // value forces a scheme.
    return preferredScheme(stored).value_or(systemScheme());
}

QColor accent()
{
    static const QColor c = QColor::fromRgbF(0.82f, 0.74f, 0.62f);
    return c;
}

QColor charcoal()
{
    static const QColor c = QColor::fromRgbF(0.18f, 0.18f, 0.19f);
    return c;
}

QColor primary(ColorScheme scheme)
{
    // The text colours are translucent so that the background tints them: alpha 235 of 255 is
    // about 92 %, 222 about 87 %. The secondary tone uses 153 (60 %) and the tertiary 77 (about 30
    // %).
    return scheme == ColorScheme::Dark ? QColor(255, 255, 255, 235) : QColor(0, 0, 0, 222);
}

QColor secondary(ColorScheme scheme)
{
    return scheme == ColorScheme::Dark ? QColor(235, 235, 245, 153) : QColor(60, 60, 67, 153);
}

QColor tertiary(ColorScheme scheme)
{
    return scheme == ColorScheme::Dark ? QColor(235, 235, 245, 77) : QColor(60, 60, 67, 77);
}

// Starts from a copy of base, so roles not set below keep their values from it. The colours that
// mark the scheme must stay in step with schemeOf(), which reads WindowText back.
QPalette palette(ColorScheme scheme, const QPalette& base)
{
    QPalette p = base;
    const bool dark = scheme == ColorScheme::Dark;
    const QColor text = primary(scheme);
    // Input fields are a white veil over the glass, about 8 % opaque in the dark scheme and 67 %
    // in the light one.
    const QColor field = dark ? QColor(255, 255, 255, 20) : QColor(255, 255, 255, 170);
    const QColor button = dark ? QColor(72, 70, 68) : QColor(250, 248, 245);
    // Active and Inactive get the same colours, so the panel does not change its look when it
    // loses focus. Disabled is filled separately below.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Base, field);
        p.setColor(group, QPalette::AlternateBase, field);
        p.setColor(group, QPalette::Button, button);
        p.setColor(group, QPalette::Window, dark ? QColor(44, 42, 40) : QColor(240, 236, 230));
        // darker(100) leaves the colour unchanged. darker(125) divides its brightness by 1.25,
        // from 0.82 to about 0.66, so the selection stands out on the light background.
        p.setColor(group, QPalette::Highlight, accent().darker(dark ? 100 : 125));
        p.setColor(group, QPalette::HighlightedText, charcoal());
        p.setColor(group, QPalette::PlaceholderText, secondary(scheme));
        p.setColor(group, QPalette::Light, dark ? QColor(90, 88, 86) : QColor(255, 255, 255));
        p.setColor(group, QPalette::Midlight, dark ? QColor(80, 78, 76) : QColor(235, 232, 228));
        p.setColor(group, QPalette::Mid, dark ? QColor(60, 58, 56) : QColor(200, 196, 190));
        p.setColor(group, QPalette::Dark, dark ? QColor(30, 29, 28) : QColor(160, 156, 150));
        p.setColor(group, QPalette::Shadow, QColor(0, 0, 0, 120));
        p.setColor(group, QPalette::ToolTipBase, dark ? QColor(50, 48, 46) : QColor(255, 252, 246));
        p.setColor(group, QPalette::ToolTipText, text);
    }
    QColor disabled = text;
    // Replaces the alpha of the primary text and keeps its red, green and blue, so schemeOf()
    // gives the same answer for a disabled widget.
    disabled.setAlphaF(0.3f);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Base, field);
    p.setColor(QPalette::Disabled, QPalette::Button, button);
    p.setColor(QPalette::Disabled, QPalette::PlaceholderText, tertiary(scheme));
    return p;
}

ColorScheme schemeOf(const QWidget* widget)
{
    // Works because primary() is pure white (lightness 255) or pure black (0), and lightness
    // ignores alpha. A widget whose WindowText was set to a mid-tone would be judged by that
    // colour instead.
    return widget->palette().color(QPalette::WindowText).lightness() > 128 ? ColorScheme::Dark : ColorScheme::Light;
}

// The Disabled group is left alone, so a disabled main button looks like an ordinary disabled one.
void makeProminent(QWidget* button)
{
    QPalette tinted = button->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        tinted.setColor(group, QPalette::Button, accent());
        tinted.setColor(group, QPalette::ButtonText, charcoal());
    }
    button->setPalette(tinted);
}

QFont font(qreal pixelSize, QFont::Weight weight, qreal tracking)
{
    QFont f = QGuiApplication::font();
    // Font pixel sizes are whole numbers, so 12.5 becomes 13. The size must round to at least 1,
    // because Qt ignores a pixel size of zero or less.
    f.setPixelSize(qRound(pixelSize));
    f.setWeight(weight);
    // Letter spacing would pull apart the joined letters of Arabic and Urdu.
    if (tracking != 0.0 && AppLanguage::locale().script() != QLocale::ArabicScript)
        f.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return f;
}

QFont roundedFont(qreal pixelSize, QFont::Weight weight, qreal tracking)
{
    // Size, weight, tracking and the Arabic-script exception all come from font(); below, just the
    // family list is replaced.
    QFont f = font(pixelSize, weight, tracking);
    // Families with rounded letterforms that desktops commonly ship; the
    // system font serves when none is installed.
    static const QString rounded = [] {
        // Runs once, on the first call, so a font installed later is not noticed until the program
        // restarts. The order of the names is the order of preference.
        const QStringList families = QFontDatabase::families();
        for (const char* name : {"Nunito", "Varela Round", "M PLUS Rounded 1c", "Comfortaa"})
            if (families.contains(QLatin1String(name)))
                return QString::fromLatin1(name);
        return QString();
    }();
    // The system family comes second, so characters the rounded font lacks can still be drawn from
    // it.
    if (!rounded.isEmpty())
        f.setFamilies({rounded, QGuiApplication::font().family()});
    return f;
}

} // namespace Appearance
