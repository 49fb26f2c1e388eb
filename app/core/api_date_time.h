#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

// True when the text is a date-time ending in a zone: "Z" or "z", or a sign with "HH", "HHmm" or "HH:mm".
[[nodiscard]] bool hasExplicitZone(const QString &text);

// The instant a server date-time names, as UTC, or nothing when the text is empty or unreadable.
// With a zone: that zone. A bare "yyyy-MM-dd": midnight UTC. A date and time without a zone
// (separated by "T" or a blank): UTC. Fractions beyond milliseconds are dropped.
[[nodiscard]] std::optional<QDateTime> tryParseApiDateTime(const QString &text);

// As tryParseApiDateTime, with the current instant in place of an empty or unreadable text; never fails.
// Callers that must tell "unreadable" from "now" use tryParseApiDateTime.
[[nodiscard]] QDateTime parseApiDateTime(const QString &text);

} // namespace corvantile
