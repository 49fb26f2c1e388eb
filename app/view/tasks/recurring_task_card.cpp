/*
 * Builds the card that edits how a new task repeats, from state read once out of the shared
 * controller. The card grows with that state: switched off it is only a header, the weekly kind
 * adds the kind chips, the week counter and a summary, and the weekday kind adds the weekday
 * buttons and grid below that. The early returns in the build make these stages, so the order of
 * the blocks matters. Each control only calls the controller, and the texts and chips here change
 * with the next build.
 */
#include "view/tasks/recurring_task_card.h"

#include "controller/tasks/add_task_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/tasks/task_form_controls.h"
#include "widget/auth_input_field.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/toggle_switch.h"

#include "platform/design_size.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Maps weekday numbers 1 to 7, Monday to Sunday, to their translated names. The array starts at 0,
// so 7 reads entry 6, Sunday.
QString weekdayLabel(int weekday)
{
    //: Monday, a weekday a recurring task repeats on.
    static constexpr std::array names {QT_TRANSLATE_NOOP("corvantile::RecurringTaskCard", "الإثنين"),
        //: Tuesday, a weekday a recurring task repeats on.
        QT_TRANSLATE_NOOP("corvantile::RecurringTaskCard", "الثلاثاء"),
        //: Wednesday, a weekday a recurring task repeats on.
        QT_TRANSLATE_NOOP("corvantile::RecurringTaskCard", "الأربعاء"),
        //: Thursday, a weekday a recurring task repeats on.
        QT_TRANSLATE_NOOP("corvantile::RecurringTaskCard", "الخميس"),
        //: Friday, a weekday a recurring task repeats on.
        QT_TRANSLATE_NOOP("corvantile::RecurringTaskCard", "الجمعة"),
        //: Saturday, a weekday a recurring task repeats on.
        QT_TRANSLATE_NOOP("corvantile::RecurringTaskCard", "السبت"),
        //: Sunday, a weekday a recurring task repeats on.
        QT_TRANSLATE_NOOP("corvantile::RecurringTaskCard", "الأحد")};
    // A number outside 1 to 7 is shown as digits, which also keeps at() below from throwing.
    if (weekday < 1 || weekday > 7)
        return QString::number(weekday);
    // The array holds untranslated source texts, so the lookup happens on each call and follows
    // the language of that moment. The context named in the macros has to match this class, or
    // tr() would not find the entries.
    return RecurringTaskCard::tr(names.at(weekday - 1));
}

// Makes one text of the card; without bold, the weight stays at the default of the style.
MyText *line(const QString &text, double size, const QColor &color, bool bold, QWidget *parent)
{
    MyTextStyle style;
    style.color = color;
    if (bold)
        style.fontWeight = QFont::Bold;
    return new MyText(text, size, style, parent);
}

// Makes a flat button that looks like colored text. The font is chosen for the given text, since
// the labels range from Arabic words to plain signs such as + and −.
QPushButton *textButton(const QString &text, const QColor &color, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(appFontFor(text, platform::pxFont(14), QFont::DemiBold));
    kit::makeTextButton(button, color);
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
    // Child widgets and their layouts inherit this direction, so the first item of each row stands
    // at the right.
    content->setLayoutDirection(Qt::RightToLeft);
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new QFrame(content);
    card->setObjectName(u"recurringCard"_s);
    kit::paintCard(card, {AppColors::surface(), AuthInputField::fieldBorder(), platform::pxRadius(14)});
    outer->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(platform::px(14), platform::px(12), platform::px(14), platform::px(14));
    column->setSpacing(platform::px(10));

    auto *header = new QHBoxLayout;
    header->setSpacing(platform::px(12));
    header->addWidget(taskFormIconTile(u"sync"_s, AppColors::primary(), AppColors::primaryTint(), card));
    auto *titles = new QVBoxLayout;
    //: A label of the recurring task card.
    titles->addWidget(line(tr("مهمة مكررة"), 15, AppColors::titleText(), true, card));
    titles->addWidget(line(
        tr("عند التفعيل: تكرار أسبوعي (+٧ أيام) أو أيام محددة من كل أسبوع"), 12, AppColors::bodyText(), false, card));
    header->addLayout(titles, 1);
    auto *toggle = taskFormSwitch(c.isRecurring(), AppColors::primary(), card);
    toggle->setObjectName(u"recurringSwitch"_s);
    //: A label of the recurring task card.
    toggle->setLabel(tr("مهمة مكررة"));
    // The lambda keeps a reference to the controller, which therefore has to live longer than the
    // card. The same holds for the other connections below.
    connect(toggle, &ToggleSwitch::toggled, this, [&c](bool on) { c.toggleRecurring(on); });
    header->addWidget(toggle);
    column->addLayout(header);
    // Without repetition there is nothing more to set, so the card ends after its header.
    if (!c.isRecurring())
        return;

    //: A label of the recurring task card.
    column->addWidget(line(tr("نوع التكرار"), 14, AppColors::secondaryText(), true, card));
    const TaskRecurrenceInterval interval = c.recurrenceInterval();
    auto *choices = new QHBoxLayout;
    choices->setSpacing(platform::px(8));
    //: A text of the recurring task card.
    const QList<std::pair<TaskRecurrenceInterval, QString>> intervals {{TaskRecurrenceInterval::weekly, tr("أسبوعياً")},
        //: The chip of a recurring task that repeats it on the weekdays chosen below.
        {TaskRecurrenceInterval::byWeekdays, tr("أيام محددة")}};
    for (const auto &entry : intervals) {
        // Copied out of the list because the click handler runs long after this local list is
        // gone.
        const TaskRecurrenceInterval value = entry.first;
        const QString &label = entry.second;
        QPushButton *chip = taskFormChip(label, value == interval, 15, 12, card);
        chip->setObjectName(value == TaskRecurrenceInterval::weekly ? u"weeklyChip"_s : u"byWeekdaysChip"_s);
        connect(chip, &QPushButton::clicked, this, [&c, value] { c.setRecurrenceInterval(value); });
        // Equal stretch gives both chips the same share of the width.
        choices->addWidget(chip, 1);
    }
    column->addLayout(choices);

    // Used for the counter here and for the summary sentence below, so the two show the same
    // number within one build.
    const int weeks = c.recurrenceWeeks();
    auto *weeksRow = new QHBoxLayout;
    //: A label of the recurring task card.
    weeksRow->addWidget(line(tr("عدد الأسابيع"), 14, AppColors::secondaryText(), false, card), 1);
    auto *minus = textButton(u"−"_s, AppColors::primary(), u"weeksMinus"_s, card);
    // Neither button checks a limit here; the handler passes the step on, and the number shown
    // comes from the controller.
    connect(minus, &QPushButton::clicked, this, [&c] { c.decrementRecurrenceWeeks(); });
    weeksRow->addWidget(minus);
    auto *count = line(QString::number(weeks), 16, AppColors::titleText(), true, card);
    count->setObjectName(u"weeksCount"_s);
    weeksRow->addWidget(count);
    auto *plus = textButton(u"+"_s, AppColors::primary(), u"weeksPlus"_s, card);
    connect(plus, &QPushButton::clicked, this, [&c] { c.incrementRecurrenceWeeks(); });
    weeksRow->addWidget(plus);
    column->addLayout(weeksRow);

    const QString n = QString::number(weeks);
    // The weekly kind needs no weekdays, so its summary closes the card. With 4 weeks, the
    // sentence names 4 as the upper limit counted from the first date.
    if (interval == TaskRecurrenceInterval::weekly) {
        column->addWidget(line(tr("أسبوعياً: موعد كل +٧ أيام بنفس الساعة — حتى %1 أسبوعاً من أول موعد").arg(n), 12,
            AppColors::bodyText(), false, card));
        return;
    }
    column->addWidget(line(tr("%1 أسبوعاً من أسبوع موعد التسليم — في الأيام المحددة فقط وبنفس الساعة").arg(n), 12,
        AppColors::bodyText(), false, card));
    auto *actions = new QHBoxLayout;
    //: A button of the recurring task card.
    auto *all = textButton(tr("تحديد الكل"), AppColors::primary(), u"selectAllWeekdays"_s, card);
    // This button and the clear button change the whole weekday choice at once, while a chip in
    // the grid below flips a single day.
    connect(all, &QPushButton::clicked, this, [&c] { c.selectAllWeekdays(); });
    actions->addWidget(all);
    //: A button of the recurring task card.
    auto *clear = textButton(tr("مسح"), AppColors::bodyText(), u"clearWeekdays"_s, card);
    connect(clear, &QPushButton::clicked, this, [&c] { c.clearWeekdays(); });
    actions->addWidget(clear);
    actions->addStretch(1);
    column->addLayout(actions);
    //: A label of the recurring task card.
    column->addWidget(line(tr("أيام الأسبوع"), 14, AppColors::secondaryText(), true, card));
    // A reference into the controller, read only while the chips are built and not kept by any
    // handler.
    const QList<int> &chosen = c.recurrenceWeekdays();
    auto *grid = new QGridLayout;
    grid->setSpacing(platform::px(8));
    // Shows the week from Sunday on, although the numbers count from Monday. Only the position
    // changes; the values passed to the controller stay 1 to 7.
    const int order[] = {7, 1, 2, 3, 4, 5, 6};
    int index = 0;
    for (const int weekday : order) {
        QPushButton *chip = taskFormChip(weekdayLabel(weekday), chosen.contains(weekday), 13, 10, card);
        // Named after the weekday number and not the position, so Sunday is weekdayChip_7 even
        // though it comes first.
        chip->setObjectName(u"weekdayChip_"_s + QString::number(weekday));
        connect(chip, &QPushButton::clicked, this, [&c, weekday] { c.toggleWeekday(weekday); });
        // Four chips fill a row, so seven days take two rows of 4 and 3. Friday, at index 5, lands
        // in row 1, column 1.
        grid->addWidget(chip, index / 4, index % 4);
        ++index;
    }
    column->addLayout(grid);
}

} // namespace corvantile

#include "moc_recurring_task_card.cpp"
