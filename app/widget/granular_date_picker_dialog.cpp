/*
 * Shows a dialog that narrows a filter to a year, a month or a day, and hands the answer to a
 * waiting coroutine. The selection rules live in the state object: a click on a chip or year arrow
 * goes to it, and when it reports a change, _build() discards the whole view and makes it again.
 * _shownMonth and _shownDay remember the selection of the previous view, so that changed chips can
 * blend. The answering buttons only emit signals; show() turns these into a pop of the navigator
 * and reads the value that comes back.
 */
#include "widget/granular_date_picker_dialog.h"

#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/dialog_close_button.h"
#include "widget/page_kit.h"

#include "platform/navigator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// QColor::name() gives the #rrggbb form, which an SVG stroke attribute accepts, so it can go
// straight into iconPixmap().
const QString kPrimary = AppColors::primary().name();

// Outline icons drawn in one colour: a calendar, a date range and a cross.
const char *const kCalendarIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none"
stroke="COLOR" stroke-width="2" stroke-linecap="round"><rect x="3" y="5" width="18" height="16" rx="2"/>
<path d="M3 10h18M8 3v4M16 3v4"/></svg>)";
const char *const kDateRangeIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none"
stroke="COLOR" stroke-width="2" stroke-linecap="round"><rect x="3" y="5" width="18" height="16" rx="2"/>
<path d="M3 10h18M7 14h4M13 17h4"/></svg>)";

// A year step: the chevron pointing its way, named for a screen reader and as its tooltip.
QPushButton *yearStep(const QString &chevron, const QString &name)
{
    auto *step = new QPushButton;
    step->setIcon(QIcon(assetIcon(chevron, AppColors::titleText(), 20)));
    step->setIconSize(QSize(20, 20));
    step->setAccessibleName(name);
    step->setToolTip(name);
    return step;
}

// Renders one of the SVG sources above into a square pixmap. The word COLOR in the source is a
// placeholder, replaced before parsing, so color must be a name that SVG understands, such as
// white or #rrggbb.
QPixmap iconPixmap(const char *svg, const QString &color, int size)
{
    QByteArray source(svg);
    source.replace("COLOR", color.toLatin1());
    QSvgRenderer renderer(source);
    QPixmap pixmap(size, size);
    // A new QPixmap has undefined content; without the fill it would show around the outlines.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QLabel *sectionTitle(const QString &text)
{
    auto *label = new QLabel(text);
    kit::setTextColour(label, AppColors::titleText());
    kit::setTextFont(label, 0, QFont::Bold);
    return label;
}

// Empties a layout before a rebuild. takeAt() hands the item over, so it is deleted here, while
// its widget is released separately because the item does not own it. This suits a layout that
// holds its widgets directly, as _root does; widgets inside a nested layout would stay with their
// parent.
void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Out of the tree at once, so nothing finds the old view before it is deleted.
            widget->hide();
            widget->setParent(nullptr);
            // Deletion waits for the event loop because a rebuild can start inside the clicked
            // signal of a button in this very view, and that button must outlive its own signal.
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace

// Sets only the two button texts and keeps the struct's defaults for the rest. tr() runs at the
// call, so the texts follow the language in force at that moment.
GranularDatePickerLook GranularDatePickerLook::shared()
{
    GranularDatePickerLook look;
    //: A button of the granular date picker dialog.
    look.confirmText = GranularDatePickerDialog::tr("تأكيد");
    //: A text of the granular date picker dialog.
    look.clearText = GranularDatePickerDialog::tr("إلغاء التصفية");
    return look;
}

// arabicOnly does not reach the two button texts: they come from tr() here and are shown as they
// are, so the translations decide what they say.
GranularDatePickerLook GranularDatePickerLook::salaryLog()
{
    GranularDatePickerLook look;
    look.arabicOnly = true;
    //: A button of the granular date picker dialog.
    //: Stays Arabic in the Kurdish interface too.
    look.confirmText = GranularDatePickerDialog::tr("تطبيق");
    //: A text of the granular date picker dialog.
    //: Stays Arabic in the Kurdish interface too.
    look.clearText = GranularDatePickerDialog::tr("إزالة التصفية");
    look.monthColumns = 4;
    look.monthCellAspect = 2.2;
    look.dayCellAspect = 1.1;
    look.paddedPreviewDay = false;
    look.previewFontSize = 16;
    look.yearFontSize = 30;
    return look;
}

GranularDatePickerDialog::GranularDatePickerDialog(
    int initialYear, std::optional<int> initialMonth, std::optional<int> initialDay, int maxYear, QWidget *parent)
    : GranularDatePickerDialog(initialYear, initialMonth, initialDay, maxYear, GranularDatePickerLook::shared(), parent)
{ }

GranularDatePickerDialog::GranularDatePickerDialog(int initialYear, std::optional<int> initialMonth,
    std::optional<int> initialDay, int maxYear, GranularDatePickerLook look, QWidget *parent)
    : QWidget(parent)
    , _state(initialYear, initialMonth, initialDay, maxYear)
    , _look(std::move(look))
    , _root(new QVBoxLayout(this))
{
    setObjectName(u"granularDatePicker"_s);
    setLayoutDirection(Qt::RightToLeft);
    setMaximumWidth(kMaxDesignWidth);
    kit::paintCard(this, {AppColors::surface(), QColor(), 0, 0});
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    // Set before the first _build(), from the values the state settled on and not from the raw
    // arguments. Otherwise the preselected chips would blend in as the dialog opens.
    _shownMonth = _state.month();
    _shownDay = _state.day();
    _build();
}

QCoro::Task<std::optional<GranularDatePickResult>> GranularDatePickerDialog::show(platform::Navigator &navigator,
    int initialYear, std::optional<int> initialMonth, std::optional<int> initialDay, int maxYear)
{
    return show(navigator, initialYear, initialMonth, initialDay, maxYear, GranularDatePickerLook::shared());
}

// Connects the dialog's two outcomes to the navigator, then suspends until showDialog() delivers
// what was popped. The dialog never closes itself, so these connections must be in place before it
// is shown.
QCoro::Task<std::optional<GranularDatePickResult>> GranularDatePickerDialog::show(platform::Navigator &navigator,
    int initialYear, std::optional<int> initialMonth, std::optional<int> initialDay, int maxYear,
    GranularDatePickerLook look)
{
    auto *dialog = new GranularDatePickerDialog(initialYear, initialMonth, initialDay, maxYear, std::move(look));
    // A QPointer turns null when the navigator is destroyed, so the lambdas test it before they
    // pop.
    QPointer<platform::Navigator> target(&navigator);
    connect(dialog, &GranularDatePickerDialog::answered, &navigator, [target](const GranularDatePickResult &result) {
        if (target)
            target->pop(QVariant::fromValue(result));
    });
    connect(dialog, &GranularDatePickerDialog::dismissed, &navigator, [target] {
        if (target)
            target->pop();
    });
    platform::OverlayOptions options;
    options.barrierOpacity = 0.45;
    options.dialogMaxWidth = kMaxDesignWidth;
    const QVariant answer = co_await navigator.showDialog(dialog, options);
    // Dismissing pops without a value, so the variant holds no result and the caller gets none. A
    // clear order is a real result and passes through with cleared set.
    if (!answer.canConvert<GranularDatePickResult>())
        co_return std::nullopt;
    co_return answer.value<GranularDatePickResult>();
}

// source must be a literal marked with QT_TR_NOOP where it is written, since tr() on a variable
// gives the translation tools nothing to collect.
QString GranularDatePickerDialog::_text(const char *source) const
{
    return _look.arabicOnly ? QString::fromUtf8(source) : tr(source);
}

// Works from the dialog's maximum width, so a narrower dialog keeps the same heights. Three
// columns leave 440 - 2 * 6 = 428, a cell 142.67 wide, and an aspect of 2.1 makes it 68 high. Four
// columns at 2.2 give 105.5 by 48. columns and aspect must be above zero.
int GranularDatePickerDialog::_cellHeight(int columns, double aspect)
{
    // The body's width inside the dialog's margins, shared by the columns and the gaps between them.
    constexpr int kBodyWidth = kMaxDesignWidth - 40;
    constexpr int kGap = 6;
    const double cell = double(kBodyWidth - (columns - 1) * kGap) / columns;
    return qRound(cell / aspect);
}

// Makes the view anew from _state and _look. On the first call the layout is still empty and
// nothing is cleared.
void GranularDatePickerDialog::_build()
{
    clearLayout(_root);
    _root->addWidget(_header());
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"pickerBody"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    kit::setSeeThroughWidget(scroll, _body());
    // The stretch gives the body the height that is left, so it scrolls while the header and the
    // buttons stay in place.
    _root->addWidget(scroll, 1);
    _root->addWidget(_buttons());
    // Updated only after _body() has compared them with the state; any earlier and no chip would
    // see a change to blend.
    _shownMonth = _state.month();
    _shownDay = _state.day();
}

QWidget *GranularDatePickerDialog::_header()
{
    auto *band = new QWidget;
    band->setObjectName(u"pickerHeader"_s);
    kit::paintCard(band, {AppColors::primary(), QColor(), 0, 0});
    kit::setTextColour(band, AppColors::surface());
    auto *row = new QHBoxLayout(band);
    auto *icon = new QLabel;
    icon->setPixmap(iconPixmap(kCalendarIcon, u"white"_s, 24));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    //: The title of the date picker.
    auto *title = new QLabel(_text(QT_TR_NOOP("تحديد التاريخ")));
    title->setObjectName(u"pickerTitle"_s);
    kit::setTextFont(title, 16, QFont::Bold);
    auto *hint = new QLabel(_text(QT_TR_NOOP("السنة فقط = السنة كاملة. أضف الشهر أو اليوم لتضييق النتائج.")));
    hint->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(hint);
    row->addLayout(texts, 1);
    QPushButton *close = dialogCloseButton(Qt::white, 20, band);
    close->setObjectName(u"closeButton"_s);
    // Signal to signal: the dialog only reports the wish to close, and whoever listens to
    // dismissed() takes it away.
    connect(close, &QPushButton::clicked, this, &GranularDatePickerDialog::dismissed);
    row->addWidget(close, 0, Qt::AlignTop);
    return band;
}

// A rebuild replaces every chip, so the new widget cannot know how its predecessor looked. The two
// flags carry that over: the chip is first painted as wasSelected, then animated towards selected.
// Equal flags need no animation.
QPushButton *GranularDatePickerDialog::_chip(
    const QString &label, bool selected, bool wasSelected, const QString &objectName)
{
    auto *chip = new QPushButton(label);
    chip->setObjectName(objectName);
    chip->setProperty("selected", selected);
    chip->setMinimumHeight(34);
    // 0 is the plain chip, 1 the selected one; a change of selection blends between them.
    const auto paint = [chip](double t) {
        // Linear per channel: from 1.0 to 0.2 at t = 0.25 gives 0.8. Alpha is not passed on, so
        // the result is opaque.
        const auto blend = [t](const QColor &from, const QColor &to) {
            return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                float(from.greenF() + (to.greenF() - from.greenF()) * t),
                float(from.blueF() + (to.blueF() - from.blueF()) * t));
        };
        const QColor white = AppColors::surface();
        kit::makeOutlined(chip,
            {blend(white, AppColors::primary()), blend(AppColors::border(), AppColors::primary()), 8, 1},
            blend(AppColors::bodyText(), white));
        kit::setPadding(chip, QSize(4, 4));
        // The weight has no steps in between here, so it flips once past the middle; at exactly
        // 0.5 it is still normal.
        kit::setTextFont(chip, 0, t > 0.5 ? QFont::Bold : QFont::Normal);
    };
    paint(wasSelected ? 1.0 : 0.0);
    if (selected == wasSelected)
        return chip;
    // The chip is the parent, so a rebuild during the blend ends the animation together with the
    // chip. Otherwise it deletes itself when it stops.
    auto *animation = new QVariantAnimation(chip);
    animation->setDuration(kChipAnimationMs);
    animation->setStartValue(wasSelected ? 1.0 : 0.0);
    animation->setEndValue(selected ? 1.0 : 0.0);
    // paint is copied into the connection because the local one is gone by the time the animation
    // sends values.
    connect(
        animation, &QVariantAnimation::valueChanged, chip, [paint](const QVariant &value) { paint(value.toDouble()); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return chip;
}

// Builds the scrolling part from top to bottom: preview, year, months, and the days once a month
// is chosen. The widgets only read the state; their clicks go through the three setters, which may
// replace this whole body.
QWidget *GranularDatePickerDialog::_body()
{
    auto *body = new QWidget;
    body->setObjectName(u"pickerBodyContent"_s);
    auto *column = new QVBoxLayout(body);
    column->setSpacing(10);

    auto *previewBox = new QWidget;
    previewBox->setObjectName(u"previewBox"_s);
    kit::paintCard(previewBox, {AppColors::pageBackground(), AppColors::border(), 10, 1});
    auto *previewRow = new QHBoxLayout(previewBox);
    auto *rangeIcon = new QLabel;
    rangeIcon->setPixmap(iconPixmap(kDateRangeIcon, kPrimary, 20));
    auto *preview = new QLabel(_state.previewLabel(_look.arabicOnly, _look.paddedPreviewDay));
    preview->setObjectName(u"previewLabel"_s);
    kit::setTextColour(preview, AppColors::primary());
    kit::setTextFont(preview, _look.previewFontSize, QFont::Bold);
    previewRow->addWidget(rangeIcon);
    previewRow->addWidget(preview, 1);
    column->addWidget(previewBox);

    //: The heading of the date picker's year section.
    column->addWidget(sectionTitle(_text(QT_TR_NOOP("السنة"))));
    auto *yearRow = new QHBoxLayout;
    // In a right-to-left row the first widget sits on the right: back one year there.
    //: The tooltip and screen-reader name of the date picker's arrow to the year before.
    QPushButton *back = yearStep(u"chevron_right"_s, _text(QT_TR_NOOP("السنة السابقة")));
    back->setObjectName(u"previousYearButton"_s);
    // The arrow is disabled where the state allows no further step, so the limits of the year
    // range are visible.
    back->setEnabled(_state.canShiftBack());
    connect(back, &QPushButton::clicked, this, [this] { _shiftYear(-1); });
    auto *year = new QLabel(QString::number(_state.year()));
    year->setObjectName(u"yearLabel"_s);
    year->setAlignment(Qt::AlignCenter);
    kit::setTextFont(year, _look.yearFontSize, QFont::Bold);
    //: The tooltip and screen-reader name of the date picker's arrow to the year after.
    QPushButton *forward = yearStep(u"chevron_left"_s, _text(QT_TR_NOOP("السنة التالية")));
    forward->setObjectName(u"nextYearButton"_s);
    forward->setEnabled(_state.canShiftForward());
    connect(forward, &QPushButton::clicked, this, [this] { _shiftYear(1); });
    yearRow->addWidget(back);
    yearRow->addWidget(year, 1);
    yearRow->addWidget(forward);
    column->addLayout(yearRow);

    //: The chip of the date picker that takes the whole year (no month) or the whole month (no day).
    const QString allPeriods = _text(QT_TR_NOOP("كل الفترات"));
    //: The heading of the date picker's month section.
    column->addWidget(sectionTitle(_text(QT_TR_NOOP("الشهر"))));
    // Having no month is a choice of its own and selects this chip. Going from March to the whole
    // year, _shownMonth still holds 3, so this chip blends in while March blends out.
    auto *allMonths = _chip(allPeriods, !_state.month(), !_shownMonth, u"allMonthsChip"_s);
    connect(allMonths, &QPushButton::clicked, this, [this] { _setMonth(std::nullopt); });
    column->addWidget(allMonths);
    auto *months = new QGridLayout;
    const int columns = _look.monthColumns;
    const int monthHeight = _cellHeight(columns, _look.monthCellAspect);
    for (int m = 1; m <= 12; ++m) {
        // An empty optional equals no number, so no month chip is selected while the whole year
        // is.
        auto *chip = _chip(GranularDatePickerState::monthName(m, _look.arabicOnly), _state.month() == m,
            _shownMonth == m, u"monthChip_%1"_s.arg(m));
        chip->setFixedHeight(monthHeight);
        connect(chip, &QPushButton::clicked, this, [this, m] { _setMonth(m); });
        // Months count from 1, cells from 0: May lands in row 1, column 1 with three columns, and
        // in row 1, column 0 with four. The layout runs right to left, so column 0 is on the
        // right.
        months->addWidget(chip, (m - 1) / columns, (m - 1) % columns);
    }
    column->addLayout(months);

    // A day needs a month, so without one the section is left out. When it first appears _shownDay
    // is empty, and its first chip is drawn selected without a blend.
    if (_state.month()) {
        //: The heading of the date picker's day section.
        column->addWidget(sectionTitle(_text(QT_TR_NOOP("اليوم"))));
        auto *allDays = _chip(allPeriods, !_state.day(), !_shownDay, u"allDaysChip"_s);
        connect(allDays, &QPushButton::clicked, this, [this] { _setDay(std::nullopt); });
        column->addWidget(allDays);
        auto *days = new QGridLayout;
        const int dayHeight = _cellHeight(7, _look.dayCellAspect);
        for (int d = 1; d <= _state.daysInMonth(); ++d) {
            // The state may have moved the day itself: from 31 January to February 2023 it becomes
            // 28, so chip 28 blends in although nobody pressed it.
            auto *chip
                = _chip(QString::number(d), _state.day() == d, _shownMonth && _shownDay == d, u"dayChip_%1"_s.arg(d));
            chip->setFixedHeight(dayHeight);
            connect(chip, &QPushButton::clicked, this, [this, d] { _setDay(d); });
            // Seven columns only break the numbers into rows; they do not stand for weekdays. Day
            // 1 takes the first cell in every month, and day 8 starts the second row.
            days->addWidget(chip, (d - 1) / 7, (d - 1) % 7);
        }
        column->addLayout(days);
    }
    // Takes up spare height, so the sections stay together at the top.
    column->addStretch(1);
    return body;
}

QWidget *GranularDatePickerDialog::_buttons()
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    auto *confirm = new QPushButton(_look.confirmText);
    confirm->setObjectName(u"confirmButton"_s);
    confirm->setDefault(true);
    kit::makeFilled(confirm, AppColors::primary(), 8);
    kit::setPadding(confirm, QSize(8, 8));
    kit::setTextFont(confirm, 0, QFont::Bold);
    connect(confirm, &QPushButton::clicked, this, &GranularDatePickerDialog::_apply);
    column->addWidget(confirm);
    auto *row = new QHBoxLayout;
    auto *clear = new QPushButton(_look.clearText);
    clear->setObjectName(u"clearFilterButton"_s);
    // Answers at once and ignores the current selection.
    connect(clear, &QPushButton::clicked, this, [this] { Q_EMIT answered(GranularDatePickResult::clearOrder()); });
    //: The button of the date picker that closes it without picking.
    auto *cancel = new QPushButton(_text(QT_TR_NOOP("إلغاء")));
    cancel->setObjectName(u"cancelButton"_s);
    connect(cancel, &QPushButton::clicked, this, &GranularDatePickerDialog::dismissed);
    row->addWidget(clear);
    row->addWidget(cancel);
    column->addLayout(row);
    return box;
}

// At either end of the range the state returns false and the view stays. After _build() the button
// that was clicked is hidden, detached and waiting for deletion, so code added behind it must not
// rely on the old widgets.
void GranularDatePickerDialog::_shiftYear(int step)
{
    if (_state.shiftYear(step))
        _build();
}

// Pressing the chosen month again changes nothing; the chip for all periods is the way back to the
// whole year.
void GranularDatePickerDialog::_setMonth(std::optional<int> month)
{
    if (_state.setMonth(month))
        _build();
}

void GranularDatePickerDialog::_setDay(std::optional<int> day)
{
    if (_state.setDay(day))
        _build();
}

// Hands out the selection without changing it, so closing the dialog is left to the receiver.
void GranularDatePickerDialog::_apply()
{
    Q_EMIT answered(_state.apply());
}

} // namespace corvantile

#include "moc_granular_date_picker_dialog.cpp"
