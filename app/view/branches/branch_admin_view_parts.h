#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace corvantile {

class MyText;

// Small pieces shared by the branch administrator profile and the action log.
namespace branch_admin_parts {

[[nodiscard]] MyText *text(const QString &text, double size, const QColor &color, QWidget *parent,
    std::optional<QFont::Weight> weight = {}, int maxLines = 0, std::optional<Qt::Alignment> align = {});
[[nodiscard]] QLabel *icon(const QString &name, const QColor &color, int size, QWidget *parent);
// A rounded box filled and bordered in the given colours, named for the style sheet and for tests.
[[nodiscard]] QFrame *box(const QString &name, const QColor &fill, const QColor &border, int radius, QWidget *parent);
[[nodiscard]] QPushButton *filledButton(const QString &name, const QString &text, int height, QWidget *parent);
[[nodiscard]] QPushButton *linkButton(const QString &name, const QString &text, QWidget *parent);
// The picture of an uploaded file in a rounded square, or the icon when there is none or it fails to load.
[[nodiscard]] QWidget *avatar(const std::optional<QString> &url, int size, const QString &fallbackIcon,
    const QColor &iconColor, const QColor &fill, QWidget *parent);
[[nodiscard]] QWidget *busyRing(const QString &name, int size, QWidget *parent);

} // namespace branch_admin_parts

} // namespace corvantile
