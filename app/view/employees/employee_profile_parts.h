#pragma once

#include "platform/refresh_runner.h"
#include "utils/app_colors.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace corvantile {

// The small pieces the employee profile's tabs are drawn with. Arabic in both languages.
namespace profileparts {

// A white card with radius 14 and a light border.
[[nodiscard]] QFrame *card(const QString &name, QWidget *parent);
// The summary title above a card that fills the rest of the column; the card's layout is left to the caller.
[[nodiscard]] QWidget *summaryColumn(const QString &title, QFrame *card, QWidget *parent);
// A tab's two columns into content: the summary beside the column of the newest entries, 5 to 7.
void tabColumns(QWidget *content, QWidget *summary, QWidget *recentColumn);
// The summary card and its padded column, for the caller to fill.
[[nodiscard]] std::pair<QFrame *, QVBoxLayout *> summaryCard(const QString &name, QWidget *parent);
// A failed summary: the message and, gap below it, the retry button, centred in the column.
void failedSummary(QVBoxLayout *column, QLabel *message, int gap, QPushButton *retry);

// The column of the newest entries: the header with "عرض السجل", then a transparent list that scrolls and that
// pulling reloads. name prefixes the scroll area ("Scroll") and the list ("List"); fill adds the list's items.
struct RecentColumn
{
    QString name;
    QString title;
    QString logButtonName;
    std::function<void()> openLog;
    platform::RefreshAction reload;
};
[[nodiscard]] QWidget *recentColumn(
    const RecentColumn &spec, const std::function<void(QWidget *list, QVBoxLayout *items)> &fill, QWidget *parent);
// Reloads the controller while it lives.
template <typename Controller> [[nodiscard]] platform::RefreshAction reloadOf(Controller *controller)
{
    return [controller = QPointer<Controller>(controller)]() -> QCoro::Task<> {
        if (controller)
            co_await controller->load();
    };
}

// A column's header: the title at the right, and at the left the link and a chevron that both call onTap.
[[nodiscard]] QWidget *columnHeader(
    const QString &title, const QString &link, const QString &linkName, std::function<void()> onTap, QWidget *parent);
// The highlighted box: the ring with the percent and "شهري", the title, the count line and a thin bar.
[[nodiscard]] QWidget *rateBox(
    int percent, double fraction, const QString &title, const QString &countLine, QWidget *parent);
// A count card: the icon on a small tile, the label over the value in its colour, on the tint.
[[nodiscard]] QWidget *miniCard(const QString &name, const QString &label, const QString &value, const QColor &colour,
    const QColor &tint, const QString &icon, QWidget *parent);
// A centred busy ring.
[[nodiscard]] QWidget *spinner(const QString &name, int size, QWidget *parent);
// A centred, wrapped message.
[[nodiscard]] QLabel *message(
    const QString &name, const QString &text, double size, const QColor &colour, QWidget *parent);
// The avatar of the profile: the resolved picture (120 ms fade-in) or a photoTile box with a person icon.
[[nodiscard]] QWidget *avatar(const std::optional<QString> &path, int size, int radius, QWidget *parent);

} // namespace profileparts

} // namespace corvantile
