/*
 * Lays out seven tappable day tiles under a hint and reports taps through a callback. The
 * constructor turns each flag into a hand-painted tile that keeps its day's state for life. A tap
 * changes nothing on screen by itself: the tile calls its stored function, which passes the day
 * and the wanted new state to the caller. To show changed flags, a new picker has to be built from
 * them.
 */
#include "view/employees/employee_working_weekdays_picker.h"

#include "controller/employees/add_employee_controller.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;

namespace {

const QColor kOffFill = AppColors::subtleBorder();
const QColor kOffBorder = AppColors::border();
const QColor kOffText = AppColors::bodyText();
const QColor kOffIcon = AppColors::emptyStateIcon();

// Draws itself from a name and a flag that are fixed at construction, and takes a plain function
// for the tap instead of a signal, so the class needs no Q_OBJECT.
class DayTile final : public QWidget
{
public:
    DayTile(QString name, bool on, std::function<void()> onTap, QWidget *parent)
        : QWidget(parent)
        , _name(std::move(name))
        , _on(on)
        , _onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(px(64));
        setProperty("dayOn", on);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor tint = AppColors::primary();
        tint.setAlphaF(0.1F);
        const double border = _on ? 1.6 : 1.0;
        // A pen paints half its width on either side of the outline, so the box is drawn in by
        // that half. For an active tile that is 1.6 / 2 = 0.8 on each side, for an inactive one
        // 0.5; without it the widget's edge would cut the stroke.
        const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
        painter.setPen(QPen(_on ? AppColors::primary() : kOffBorder, border));
        painter.setBrush(_on ? tint : kOffFill);
        painter.drawRoundedRect(box, px(10), px(10));
        painter.setFont(appFontFor(_name, px(11), _on ? QFont::Bold : QFont::Medium));
        painter.setPen(_on ? AppColors::primary() : kOffText);
        const QRectF nameBox(box.left() + 2, box.top() + px(8), box.width() - 4, px(20));
        painter.drawText(nameBox, Qt::AlignCenter,
            painter.fontMetrics().elidedText(_name, Qt::ElideRight, static_cast<int>(nameBox.width())));
        const int iconSide = px(18);
        // Name and icon are placed from opposite edges. In design units, leaving out the border, a
        // tile 64 high has the name at 8 to 28 and the icon at 64 - 8 - 18 = 38 to 56. A lower
        // tile would bring them closer together.
        const QPixmap icon = assetIcon(_on ? u"check_circle_filled"_s : u"cancel"_s,
            _on ? AppColors::primary() : kOffIcon, iconSide, devicePixelRatioF());
        painter.drawPixmap(QPointF(box.center().x() - iconSide / 2.0, box.bottom() - px(8) - iconSide), icon);
    }

    // Acts on release, and only if the pointer is still inside, so dragging off the tile cancels
    // the tap. The function is tested because calling an empty std::function throws.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
            _onTap();
    }

private:
    QString _name;
    bool _on;
    std::function<void()> _onTap;
};

} // namespace

EmployeeWorkingWeekdaysPicker::EmployeeWorkingWeekdaysPicker(
    const QList<bool> &flags, const Toggle &onToggle, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"employeeWorkingWeekdaysPicker"_s);
    setLayoutDirection(Qt::RightToLeft);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    MyText::Style hintStyle;
    hintStyle.color = AppColors::bodyText();
    column->addWidget(
        new MyText(tr("عطّل أي يوم ليكون إجازة أسبوعية خاصة بهذا الموظف. إن طابقت أيام المؤسسة يُستخدم الافتراض العام."),
            12, hintStyle, this));
    auto *row = new QHBoxLayout;
    row->setSpacing(px(6));
    for (int day = 0; day < 7; ++day) {
        // The size test keeps at() within range: with five flags, days 5 and 6 are off without
        // being read. Flags after the seventh are ignored.
        const bool on = day < flags.size() && flags.at(day);
        // The lambda holds copies of the callback and the flag, since the constructor's references
        // may not outlive it. An active tile for day 2 calls onToggle(2, false), and does so again
        // on each further tap.
        auto *tile = new DayTile(
            AddEmployeeController::weekdayShortLabel(day), on,
            [onToggle, day, on] {
                if (onToggle)
                    onToggle(day, !on);
            },
            this);
        tile->setObjectName(u"weekdayTile%1"_s.arg(day));
        row->addWidget(tile, 1);
    }
    column->addLayout(row);
}

// Finds the tile by the object name given in the constructor. A row outside 0 to 6 matches no name
// and gives a null pointer.
QWidget *EmployeeWorkingWeekdaysPicker::tile(int row) const
{
    return findChild<QWidget *>(u"weekdayTile%1"_s.arg(row));
}

} // namespace corvantile

#include "moc_employee_working_weekdays_picker.cpp"
