#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// The text with every character that is not an ASCII digit removed.
[[nodiscard]] QString supportContactDigits(const QString &text);
// Digits in the international form that a click-to-chat link takes (Iraqi local numbers gain 964).
[[nodiscard]] QString normalizeDigitsForWhatsAppMe(const QString &digits);

// Opens the support chat with the WhatsApp number, else the phone number, pre-filled with the message when one
// is given. Without a usable number, or when nothing opens the link, says so in a snackbar (Arabic only).
// Throws platform::MissingServiceError when no URL launcher is registered.
void openSupportWhatsApp(const std::optional<QString> &phone, const std::optional<QString> &whatsapp,
    const std::optional<QString> &message = std::nullopt);

} // namespace corvantile
