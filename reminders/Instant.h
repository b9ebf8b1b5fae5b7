// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <compare>

// A point in time as seconds since 2001-01-01T00:00:00Z, with the fraction
// kept. This is the unit the saved entries use, so deadlines survive a save
// and load bit for bit (QDateTime would cut them to milliseconds).
class Instant {
public:
    static constexpr double unixOffset = 978307200.0; // 2001-01-01 in Unix seconds

    constexpr Instant() = default;
    constexpr explicit Instant(double sinceReference)
        : m_seconds(sinceReference)
    {
    }

    static constexpr Instant fromUnixSeconds(double unix) { return Instant(unix - unixOffset); }
    static Instant fromDateTime(const QDateTime& dt)
    {
        return fromUnixSeconds(double(dt.toMSecsSinceEpoch()) / 1000.0);
    }

    constexpr double sinceReference() const { return m_seconds; }
    constexpr double unixSeconds() const { return m_seconds + unixOffset; }
    // A saved deadline can hold any number: beyond years 1 to 9999 it reads
    // as the nearest of them (a cast of a larger number to 64 bits is
    // undefined), and a NaN as the reference date.
    QDateTime toDateTime() const
    {
        constexpr double earliest = -62135596800000.0; // 0001-01-01T00:00:00Z in Unix milliseconds
        constexpr double latest = 253402300799999.0;   // 9999-12-31T23:59:59.999Z
        const double ms = unixSeconds() * 1000.0;
        if (std::isnan(ms))
            return QDateTime::fromMSecsSinceEpoch(qint64(unixOffset * 1000.0));
        return QDateTime::fromMSecsSinceEpoch(qint64(std::clamp(ms, earliest, latest)));
    }

    constexpr Instant operator+(double seconds) const { return Instant(m_seconds + seconds); }
    constexpr Instant operator-(double seconds) const { return Instant(m_seconds - seconds); }
    // Seconds from other to this instant.
    constexpr double operator-(Instant other) const { return m_seconds - other.m_seconds; }
    constexpr auto operator<=>(const Instant&) const = default;

private:
    double m_seconds = 0.0;
};
