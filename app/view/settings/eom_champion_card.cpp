/*
 * Builds the whole card in its constructor from one ranking row and keeps no copy of the row, so
 * another employee needs a new card. The content width alone decides between the wide and narrow
 * forms, which differ in padding, text sizes, avatar size and tile columns. The column width is
 * then divided among the tiles, after the padding and gaps are taken off. Figures pass through the
 * shared format helpers before they reach a label.
 */
#include "view/settings/eom_champion_card.h"

#include "utils/app_colors.h"
#include "utils/employee_of_month_format.h"
#include "view/settings/eom_ring_avatar.h"
#include "view/settings/settings_icon_label.h"
#include "view/settings/settings_text_label.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

const QColor kAmber = AppColors::amber();

// One colour drives the tile: full for the icon, 8 percent for the ground and 18 percent for the
// edge. The size is fixed by the caller's width, so tiles stay equal whatever their texts are.
QWidget *tile(const QString &name, const QString &icon, const QString &label, const QString &value,
    const QColor &colour, int width, double ratio, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    QColor ground = colour;
    ground.setAlphaF(0.08F);
    QColor edge = colour;
    edge.setAlphaF(0.18F);
    kit::paintCard(box, {ground, edge, platform::pxRadius(14), 1});
    // ratio is width over height: a width of 128 at 1.35 gives 94.8, rounded to 95.
    box->setFixedSize(width, qRound(width / ratio));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(platform::px(10), platform::px(8), platform::px(10), platform::px(8));
    column->setSpacing(platform::px(4));
    column->addWidget(settingsIconLabel(icon, colour, 22, box));
    QLabel *caption = settingsTextLabel(label, 12, QFont::DemiBold, AppColors::bodyText(), box);
    column->addWidget(caption);
    QLabel *figure = settingsTextLabel(value, 16, QFont::ExtraBold, AppColors::titleText(), box);
    // Every tile uses this same name for its figure, so a lookup has to go through the tile's own
    // name first.
    figure->setObjectName(u"tileValue"_s);
    figure->setWordWrap(true);
    column->addWidget(figure);
    column->addStretch(1);
    return box;
}

} // namespace

EomChampionCard::EomChampionCard(
    const EmployeeMonthRankingRow &row, double contentWidth, int columnWidth, QWidget *parent)
    : QWidget(parent)
{
    // Tests the page's content width and not columnWidth, which can be smaller by the side insets.
    const bool wide = contentWidth >= kWideFrom;
    setObjectName(u"eomChampionCard"_s);
    // The class has no field for the chosen form; the property makes it readable from outside.
    setProperty("wide", wide);
    kit::paintCard(this, {AppColors::amberBackground(), AppColors::amberBorder(), platform::pxRadius(22), 1});
    auto *column = new QVBoxLayout(this);
    // Used for the margins and again for the tile width below, so the two cannot drift apart.
    const int pad = platform::px(wide ? 22 : 16);
    column->setContentsMargins(pad, pad, pad, pad);
    column->setSpacing(platform::px(14));

    auto *head = new QHBoxLayout;
    head->setSpacing(platform::px(16));
    head->addWidget(new EomRingAvatar(row.profileImageUrl,
        {platform::px(wide ? 176 : 144), 3.5, kAmber, AppColors::warning(), AppColors::amberSoft()}, this));
    auto *who = new QVBoxLayout;
    who->setSpacing(platform::px(6));
    // This stretch and the one after the job title centre the texts beside the taller avatar.
    who->addStretch(1);
    auto *title = new QHBoxLayout;
    title->addWidget(settingsIconLabel(u"trophy"_s, kAmber, 22, this));
    //: A label of the eom champion card.
    title->addWidget(settingsTextLabel(tr("موظف الشهر"), 15, QFont::Bold, AppColors::amberText(), this));
    title->addStretch(1);
    who->addLayout(title);
    QLabel *name = settingsTextLabel(row.fullName, wide ? 44 : 36, QFont::ExtraBold, AppColors::titleText(), this);
    name->setObjectName(u"championName"_s);
    name->setWordWrap(true);
    who->addWidget(name);
    // Without a job title no label is added, so no blank line or extra spacing is left under the
    // name.
    if (row.jobTitle) {
        QLabel *job = settingsTextLabel(row.jobTitle->trimmed(), 15, QFont::Medium, AppColors::bodyText(), this);
        job->setObjectName(u"championJobTitle"_s);
        who->addWidget(job);
    }
    who->addStretch(1);
    // The texts take the width left between avatar and badge, and a long name wraps inside it.
    head->addLayout(who, 1);
    auto *badge = new QWidget(this);
    badge->setObjectName(u"championScoreBadge"_s);
    // Makes Qt paint the style sheet's background on this plain widget.
    badge->setAttribute(Qt::WA_StyledBackground);
    // The selector repeats the badge's object name, which keeps the gradient off the labels
    // inside; renaming one requires renaming the other. The first arg fills the radius, the second
    // call fills both colours.
    badge->setStyleSheet(u"#championScoreBadge { border-radius: %1px; background: qlineargradient(x1:0, y1:0, x2:1, "
                         "y2:1, stop:0 %2, stop:1 %3); }"_s.arg(platform::pxRadius(18))
                             .arg(AppColors::amber().name(), AppColors::warning().name()));
    auto *badgeColumn = new QVBoxLayout(badge);
    badgeColumn->setContentsMargins(platform::px(18), platform::px(12), platform::px(18), platform::px(12));
    QLabel *score = settingsTextLabel(eomScoreText(row.score), 28, QFont::ExtraBold, Qt::white, badge);
    score->setObjectName(u"championScore"_s);
    score->setAlignment(Qt::AlignCenter);
    badgeColumn->addWidget(score);
    //: A label of the eom champion card.
    QLabel *scoreCaption = settingsTextLabel(tr("التقييم"), 13, QFont::Bold, Qt::white, badge);
    scoreCaption->setAlignment(Qt::AlignCenter);
    badgeColumn->addWidget(scoreCaption);
    head->addWidget(badge, 0, Qt::AlignVCenter);
    column->addLayout(head);

    //: A label of the eom champion card.
    column->addWidget(settingsTextLabel(tr("إحصائيات الأداء"), 16, QFont::ExtraBold, AppColors::titleText(), this));
    struct Tile
    {
        QString name;
        QString icon;
        QString label;
        QString value;
        QColor colour;
    };
    //: A text of the eom champion card.
    const QList<Tile> tiles {
        {u"tilePoints"_s, u"star"_s, tr("النقاط"), eomPointsText(row.pointsTotal), AppColors::violet()},
        //: A text of the eom champion card.
        {u"tileAttendance"_s, u"checklist"_s, tr("الحضور"), eomPercentText(row.attendanceRatePercent),
            AppColors::success()},
        //: A text of the eom champion card.
        {u"tileOnTime"_s, u"schedule"_s, tr("الالتزام بالموعد"), eomPercentText(row.onTimeRatePercent),
            AppColors::sky()},
        //: A text of the eom champion card.
        {u"tileWorkHours"_s, u"timer"_s, tr("ساعات العمل"), eomWorkHoursText(row.workHours), AppColors::indigo()},
        //: A text of the eom champion card.
        {u"tileTasks"_s, u"task_alt"_s, tr("المهام"), eomTasksText(row), AppColors::orange()},
    };
    const int columns = wide ? 5 : 2;
    const double ratio = wide ? 1.35 : 1.55;
    const int gap = platform::px(8);
    const int available = columnWidth - 2 * pad;
    // With px at 1:1, a narrow column of 352 leaves 352 - 32 = 320, less one gap of 8, so two
    // tiles of 156. A wide column of 720 leaves 676, less four gaps, so five of 128; the division
    // drops the remainder. Below 90 a tile stops shrinking, and the row then needs more than the
    // available width.
    const int tileWidth = std::max(platform::px(90), (available - (columns - 1) * gap) / columns);
    auto *grid = new QGridLayout;
    grid->setSpacing(gap);
    // Quotient and remainder give row and column. In two columns the fifth tile, index 4, lands
    // alone in row 2, column 0; in five columns all stay in row 0.
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const Tile &t = tiles.at(i);
        grid->addWidget(tile(t.name, t.icon, t.label, t.value, t.colour, tileWidth, ratio, this),
            static_cast<int>(i) / columns, static_cast<int>(i) % columns);
    }
    column->addLayout(grid);
}

EomChampionCard::~EomChampionCard() = default;

} // namespace corvantile

#include "moc_eom_champion_card.cpp"
