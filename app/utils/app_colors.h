#pragma once

#include <QColor>

namespace corvantile {

// The palette of the interface.
class AppColors final
{
public:
    AppColors() = delete;

    [[nodiscard]] static QColor primary() { return QColor(0x21, 0x85, 0xD5); }
    [[nodiscard]] static QColor skipLink() { return primary(); }
    [[nodiscard]] static QColor bodyText() { return QColor(0x64, 0x74, 0x8B); }
    [[nodiscard]] static QColor appBarTitle() { return QColor(0x0F, 0x17, 0x2A); }
    [[nodiscard]] static QColor error() { return QColor(0xDC, 0x26, 0x26); }
    [[nodiscard]] static QColor primaryLight() { return QColor(0xBB, 0xDE, 0xFB); }
    [[nodiscard]] static QColor illustrationBg() { return QColor(0xE3, 0xF2, 0xFD); }
};

} // namespace corvantile
