#include "view/branch/statistics_report_factory.h"

#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"
#include "utils/app_colors.h"
#include "view/reports/attendance_monthly_report_page.h"
#include "widget/corvantile_app_bar.h"
#include "widget/my_text.h"

#include "platform/design_size.h"

#include <QAbstractButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

QWidget *plainEmbeddedReport(const QString &title, int year, int month, std::function<void()> onBack)
{
    auto *page = new QWidget;
    page->setLayoutDirection(Qt::RightToLeft);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    CorvantileAppBar::Options options;
    options.leading = CorvantileAppBar::leadingBack(std::move(onBack));
    column->addWidget(new CorvantileAppBar(title, std::move(options), page));
    MyText::Style style;
    style.color = AppColors::bodyText();
    style.textAlign = Qt::AlignHCenter;
    auto *shown = new MyText(u"%1 / %2"_s.arg(year).arg(month, 2, 10, QLatin1Char('0')), 16, style, page);
    shown->setObjectName(u"embeddedReportMonth"_s);
    column->addSpacing(px(24));
    column->addWidget(shown);
    column->addStretch(1);
    return page;
}

} // namespace

QString StatisticsReportFactory::key(Kind kind, int tick)
{
    return (kind == Kind::financial ? u"stats-fin-"_s : u"stats-att-"_s) + QString::number(tick);
}

QWidget *StatisticsReportFactory::create(Kind kind, int tick, int year, int month, std::function<void()> onBack)
{
    QWidget *report = nullptr;
    if (kind == Kind::attendance)
        report = new AttendanceMonthlyReportPage(true, year, month, std::move(onBack));
    else
        report = plainEmbeddedReport(
            appL10n().pick(u"التقرير المالي"_s, u"ڕاپۆرتی دارایی"_s), year, month, std::move(onBack));
    report->setObjectName(key(kind, tick));
    return report;
}

} // namespace corvantile
