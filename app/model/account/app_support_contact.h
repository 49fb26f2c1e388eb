#pragma once

#include "core/json_reader.h"

#include <QString>

#include <optional>

namespace corvantile {

// The application's support numbers; either may be missing.
struct AppSupportContact
{
    std::optional<QString> phone;
    std::optional<QString> whatsapp;

    bool operator==(const AppSupportContact &) const = default;

    [[nodiscard]] static AppSupportContact fromApi(const json::Json &obj);
};

} // namespace corvantile
