#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// What the read-only leave detail sheet shows; each opener fills it with its own labels.
struct LeaveDetailViewData
{
    QString employeeName;
    std::optional<QString> jobTitle;
    QString kindLabel;
    QString dateLine;
    std::optional<QString> note;
    // A server path or an absolute URL.
    std::optional<QString> attachmentUrl;
    std::optional<bool> isPaid;
    std::optional<QString> statusLabel;

    friend bool operator==(const LeaveDetailViewData &, const LeaveDetailViewData &) = default;
};

} // namespace corvantile
