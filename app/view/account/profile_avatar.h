#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace corvantile {

// The own photo of the account pages: the picture from the network image cache, or a person icon without an
// address; a press opens the avatar preview.
class ProfileAvatar final
{
public:
    ProfileAvatar() = delete;

    [[nodiscard]] static QWidget *circle(const std::optional<QString> &url, int side, QWidget *parent);
    [[nodiscard]] static QWidget *square(const std::optional<QString> &url, int side, QWidget *parent);
    // The whole photo over a black veil at 72 %, or "لا توجد صورة شخصية" on a white card without an address.
    static void openPreview(const std::optional<QString> &url);
};

} // namespace corvantile
