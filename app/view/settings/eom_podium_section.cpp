/*
 * Draws up to three ranking rows as columns standing on one floor. The constructor walks a fixed
 * table of places, looks up the row for each and has a helper build the column: avatar with number
 * pill, name, score and a painted pedestal. A place without a row still gets a column of its own,
 * so the others keep their position and width.
 */
#include "view/settings/eom_podium_section.h"

#include "utils/app_colors.h"
#include "utils/employee_of_month_format.h"
#include "view/settings/eom_ring_avatar.h"
#include "view/settings/settings_text_label.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// The pedestal and avatar sizes are design units and pass through platform::px where they are
// used; stretch is a bare layout share.
struct Place
{
    int place;
    int stretch;
    int pedestal;
    QColor colour;
    int avatar;
};

// The order here is the layout order, not the ranking. Shares of 1, 2 and 1 divide an inner width
// of 528 into 132, 264 and 132.
const Place kPlaces[3] = {
    {2, 1, 120, AppColors::mutedText(), 108},
    {1, 2, 156, AppColors::amber(), 144},
    {3, 1, 100, AppColors::warning(), 108},
};

// The pedestal: top corners rounded, a vertical gradient of the place colour.
class Pedestal final : public QWidget
{
public:
    // The height is expected in scaled pixels already, as the caller applies px.
    Pedestal(const QColor &colour, bool first, int height, QWidget *parent)
        : QWidget(parent)
        , _colour(colour)
        , _first(first)
    {
        setFixedHeight(height);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The gradient ends at the widget's height and not at the taller shape's, so the full
        // bottom colour falls on the visible edge.
        QLinearGradient fill(0, 0, 0, height());
        QColor top = _colour;
        QColor bottom = _colour;
        top.setAlphaF(_first ? 0.55F : 0.40F);
        bottom.setAlphaF(_first ? 0.85F : 0.65F);
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        const double radius = platform::pxRadius(14);
        QPainterPath shape;
        // The shape reaches one radius below the widget, where the clip cuts it. At height 120 and
        // radius 14 it is 134 tall, so the lower curves lie out of sight and the foot stays
        // square.
        shape.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, radius), radius, radius);
        painter.setClipRect(rect());
        painter.fillPath(shape, fill);
    }

private:
    QColor _colour;
    bool _first;
};

QLabel *text(const QString &shown, int size, QFont::Weight weight, const QColor &colour, QWidget *parent)
{
    QLabel *label = settingsTextLabel(shown, size, weight, colour, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A null row means an empty place. The row is read only during the call and its address is not
// kept.
QWidget *slot(const EmployeeMonthRankingRow *row, const Place &place, QWidget *parent)
{
    auto *column = new QWidget(parent);
    column->setObjectName(u"podiumPlace"_s + QString::number(place.place));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(platform::px(4), 0, platform::px(4), 0);
    layout->setSpacing(platform::px(4));
    // Each place stands on the row's floor, however many lines its name takes.
    layout->addStretch(1);
    if (!row) {
        // Reserves the pedestal's height plus 80 for the missing content, so the place keeps a
        // height of its own.
        layout->addSpacing(platform::px(place.pedestal + 80));
        column->setProperty("empty", true);
        return column;
    }
    const bool first = place.place == 1;
    // The pill overlaps the avatar's lower edge by 6.
    auto *badged = new QWidget(column);
    badged->setObjectName(u"podiumAvatar"_s);
    auto *avatar = new EomRingAvatar(row->profileImageUrl,
        {platform::px(place.avatar), first ? 3.5 : 2.5, place.colour, AppColors::primary(),
            AppColors::selectedBackground()},
        badged);
    QLabel *pill = text(u"#"_s + QString::number(place.place), 13, QFont::ExtraBold, Qt::white, badged);
    pill->setObjectName(u"placePill"_s);
    kit::paintCard(pill, {place.colour, QColor(), platform::pxRadius(10), 0});
    pill->setContentsMargins(platform::px(10), platform::px(2), platform::px(10), platform::px(2));
    // The pill is in no layout, so it must size itself before its width and height are read below.
    // The margins have to be set first, or they would not be counted.
    pill->adjustSize();
    const int overlap = platform::px(6);
    const int badgedWidth = std::max(avatar->width(), pill->width());
    // The overlap is counted once: an avatar of 108 and a pill of 20 give 108 + 20 - 6 = 122.
    badged->setFixedSize(badgedWidth, avatar->height() + pill->height() - overlap);
    avatar->move((badgedWidth - avatar->width()) / 2, 0);
    pill->move((badgedWidth - pill->width()) / 2, avatar->height() - overlap);
    // Keeps the number readable where the two overlap.
    pill->raise();
    layout->addWidget(badged, 0, Qt::AlignHCenter);
    QLabel *name = text(row->fullName, first ? 28 : 24, QFont::Bold, AppColors::titleText(), column);
    name->setObjectName(u"podiumName"_s);
    name->setWordWrap(true);
    // Room for two lines always: the place's height must not hang on where its name wraps.
    name->setFixedHeight(QFontMetrics(name->font()).lineSpacing() * 2 + 2);
    layout->addWidget(name);
    QLabel *score = text(eomScoreText(row->score), first ? 32 : 26, QFont::ExtraBold, place.colour, column);
    score->setObjectName(u"podiumScore"_s);
    layout->addWidget(score);
    layout->addWidget(new Pedestal(place.colour, first, platform::px(place.pedestal), column));
    return column;
}

} // namespace

EomPodiumSection::EomPodiumSection(const QList<EmployeeMonthRankingRow> &top, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"eomPodium"_s);
    kit::paintCard(this, {AppColors::surface(), AppColors::cardBorder(), platform::pxRadius(20), 1});
    auto *column = new QVBoxLayout(this);
    // The bottom margin is zero so that the pedestals stand on the card's lower edge.
    column->setContentsMargins(platform::px(16), platform::px(16), platform::px(16), 0);
    column->setSpacing(platform::px(12));
    //: A label of the eom podium section.
    column->addWidget(text(tr("موظف الشهر"), 18, QFont::ExtraBold, AppColors::titleText(), this));
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    for (const Place &place : kPlaces) {
        // With two rows, places 1 and 2 find theirs and place 3 gets no index, hence a null row.
        // The pointer leads into the caller's list, which may be a temporary, so it must not
        // outlive this constructor.
        const std::optional<qsizetype> at = eomPodiumRowIndex(top.size(), place.place);
        row->addWidget(slot(at ? &top.at(*at) : nullptr, place, this), place.stretch);
    }
    column->addLayout(row);
}

EomPodiumSection::~EomPodiumSection() = default;

} // namespace corvantile

#include "moc_eom_podium_section.cpp"
