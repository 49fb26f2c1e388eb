#include "view/tasks/recurring_task_card.h"

#include "controller/tasks/add_task_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/tasks/task_form_controls.h"
#include "widget/auth_input_field.h"
#include "widget/my_text.h"

#include "platform/design_size.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

namespace {

QString weekdayLabel(const AppLocalizations &l10n, int weekday)
{
    static const QStringList arabic {QStringLiteral("الإثنين"), QStringLiteral("الثلاثاء"), QStringLiteral("الأربعاء"),
        QStringLiteral("الخميس"), QStringLiteral("الجمعة"), QStringLiteral("السبت"), QStringLiteral("الأحد")};
    static const QStringList kurdish {QStringLiteral("دووشەممە"), QStringLiteral("سێشەممە"),
        QStringLiteral("چوارشەممە"), QStringLiteral("پێنجشەممە"), QStringLiteral("هەینی"), QStringLiteral("شەممە"),
        QStringLiteral("یەکشەممە")};
    if (weekday < 1 || weekday > 7)
        return QString::number(weekday);
    return l10n.pick(arabic.at(weekday - 1), kurdish.at(weekday - 1));
}

MyText *line(const QString &text, double size, const QColor &color, bool bold, QWidget *parent)
{
    MyTextStyle style;
    style.color = color;
    if (bold)
        style.fontWeight = QFont::Bold;
    return new MyText(text, size, style, parent);
}

QPushButton *textButton(const QString &text, const QColor &color, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(appFontFor(text, platform::pxFont(14), QFont::DemiBold));
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; border: none; background: transparent; }").arg(color.name()));
    return button;
}

} // namespace

RecurringTaskCard::RecurringTaskCard(AddTaskController &controller, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
{ }

RecurringTaskCard::~RecurringTaskCard() = default;

void RecurringTaskCard::build(QWidget *content)
{
    AddTaskController &c = _controller;
    const AppLocalizations &l10n = viewL10n();
    content->setLayoutDirection(Qt::RightToLeft);
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new QFrame(content);
    card->setObjectName(QStringLiteral("recurringCard"));
    card->setStyleSheet(
        QStringLiteral("#recurringCard { background: white; border: 1px solid %1; border-radius: %2px; }")
            .arg(AuthInputField::fieldBorder().name())
            .arg(platform::pxRadius(14)));
    outer->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(platform::px(14), platform::px(12), platform::px(14), platform::px(14));
    column->setSpacing(platform::px(10));

    auto *header = new QHBoxLayout;
    header->setSpacing(platform::px(12));
    header->addWidget(taskFormIconTile(QStringLiteral("sync"), AppColors::primary(), QColor(0xE9, 0xF4, 0xFF), card));
    auto *titles = new QVBoxLayout;
    titles->addWidget(line(l10n.pick(QStringLiteral("مهمة مكررة"), QStringLiteral("ئەرکی دووبارەبوو")), 15,
        AppColors::titleText(), true, card));
    titles->addWidget(line(l10n.pick(QStringLiteral("عند التفعيل: تكرار أسبوعي (+٧ أيام) أو أيام محددة من كل أسبوع"),
                               QStringLiteral("لە کاتی چالاککردن: دووبارەبوونەوەی هەفتانە (+٧ ڕۆژ) یان ڕۆژە "
                                              "دیاریکراوەکانی هەر هەفتەیەک")),
        12, AppColors::bodyText(), false, card));
    header->addLayout(titles, 1);
    auto *toggle = taskFormSwitch(c.isRecurring(), AppColors::primary(), card);
    toggle->setObjectName(QStringLiteral("recurringSwitch"));
    connect(toggle, &QCheckBox::toggled, this, [&c](bool on) { c.toggleRecurring(on); });
    header->addWidget(toggle);
    column->addLayout(header);
    if (!c.isRecurring())
        return;

    column->addWidget(line(l10n.pick(QStringLiteral("نوع التكرار"), QStringLiteral("جۆری دووبارەبوونەوە")), 14,
        AppColors::secondaryText(), true, card));
    const TaskRecurrenceInterval interval = c.recurrenceInterval();
    auto *choices = new QHBoxLayout;
    choices->setSpacing(platform::px(8));
    const QList<std::pair<TaskRecurrenceInterval, QString>> intervals {
        {TaskRecurrenceInterval::weekly, l10n.pick(QStringLiteral("أسبوعياً"), QStringLiteral("هەفتانە"))},
        {TaskRecurrenceInterval::byWeekdays,
            l10n.pick(QStringLiteral("أيام محددة"), QStringLiteral("ڕۆژە دیاریکراوەکان"))}};
    for (const auto &entry : intervals) {
        const TaskRecurrenceInterval value = entry.first;
        const QString &label = entry.second;
        QPushButton *chip = taskFormChip(label, value == interval, 15, 12, card);
        chip->setObjectName(
            value == TaskRecurrenceInterval::weekly ? QStringLiteral("weeklyChip") : QStringLiteral("byWeekdaysChip"));
        connect(chip, &QPushButton::clicked, this, [&c, value] { c.setRecurrenceInterval(value); });
        choices->addWidget(chip, 1);
    }
    column->addLayout(choices);

    const int weeks = c.recurrenceWeeks();
    auto *weeksRow = new QHBoxLayout;
    weeksRow->addWidget(line(l10n.pick(QStringLiteral("عدد الأسابيع"), QStringLiteral("ژمارەی هەفتەکان")), 14,
                            AppColors::secondaryText(), false, card),
        1);
    auto *minus = textButton(QStringLiteral("−"), AppColors::primary(), QStringLiteral("weeksMinus"), card);
    connect(minus, &QPushButton::clicked, this, [&c] { c.decrementRecurrenceWeeks(); });
    weeksRow->addWidget(minus);
    auto *count = line(QString::number(weeks), 16, AppColors::titleText(), true, card);
    count->setObjectName(QStringLiteral("weeksCount"));
    weeksRow->addWidget(count);
    auto *plus = textButton(QStringLiteral("+"), AppColors::primary(), QStringLiteral("weeksPlus"), card);
    connect(plus, &QPushButton::clicked, this, [&c] { c.incrementRecurrenceWeeks(); });
    weeksRow->addWidget(plus);
    column->addLayout(weeksRow);

    const QString n = QString::number(weeks);
    if (interval == TaskRecurrenceInterval::weekly) {
        column->addWidget(line(l10n.pick(QStringLiteral("أسبوعياً: موعد كل +٧ أيام بنفس الساعة — حتى ") + n
                                       + QStringLiteral(" أسبوعاً من أول موعد"),
                                   QStringLiteral("هەفتانە: هەر ٧ ڕۆژ جارێک بە هەمان کاتژمێر — تا ") + n
                                       + QStringLiteral(" هەفتە لە یەکەم وادەوە")),
            12, AppColors::bodyText(), false, card));
        return;
    }
    column->addWidget(
        line(l10n.pick(n + QStringLiteral(" أسبوعاً من أسبوع موعد التسليم — في الأيام المحددة فقط وبنفس الساعة"),
                 n
                     + QStringLiteral(" هەفتە لە هەفتەی وادەی تەسلیمکردن — تەنها لە ڕۆژە دیاریکراوەکان و بە "
                                      "هەمان کاتژمێر")),
            12, AppColors::bodyText(), false, card));
    auto *actions = new QHBoxLayout;
    auto *all = textButton(l10n.pick(QStringLiteral("تحديد الكل"), QStringLiteral("هەڵبژاردنی هەموو")),
        AppColors::primary(), QStringLiteral("selectAllWeekdays"), card);
    connect(all, &QPushButton::clicked, this, [&c] { c.selectAllWeekdays(); });
    actions->addWidget(all);
    auto *clear = textButton(l10n.pick(QStringLiteral("مسح"), QStringLiteral("سڕینەوە")), AppColors::bodyText(),
        QStringLiteral("clearWeekdays"), card);
    connect(clear, &QPushButton::clicked, this, [&c] { c.clearWeekdays(); });
    actions->addWidget(clear);
    actions->addStretch(1);
    column->addLayout(actions);
    column->addWidget(line(l10n.pick(QStringLiteral("أيام الأسبوع"), QStringLiteral("ڕۆژەکانی هەفتە")), 14,
        AppColors::secondaryText(), true, card));
    const QList<int> &chosen = c.recurrenceWeekdays();
    auto *grid = new QGridLayout;
    grid->setSpacing(platform::px(8));
    const int order[] = {7, 1, 2, 3, 4, 5, 6};
    int index = 0;
    for (const int weekday : order) {
        QPushButton *chip = taskFormChip(weekdayLabel(l10n, weekday), chosen.contains(weekday), 13, 10, card);
        chip->setObjectName(QStringLiteral("weekdayChip_") + QString::number(weekday));
        connect(chip, &QPushButton::clicked, this, [&c, weekday] { c.toggleWeekday(weekday); });
        grid->addWidget(chip, index / 4, index % 4);
        ++index;
    }
    column->addLayout(grid);
}

} // namespace corvantile
