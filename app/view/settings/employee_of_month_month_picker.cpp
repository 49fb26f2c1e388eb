/*
 * Lets the user choose a year and month within the limits kept by _state, and reports the outcome
 * through the confirmed and cancelled signals without closing itself. The constructor creates the
 * widgets once; from then on clicks change _state first, and _refresh() copies it back to the
 * preview, the year, the chips and the buttons. Chip texts are fitted again after each refresh and
 * each resize, because both the weight of the text and the width of a chip can change.
 */
#include "view/settings/employee_of_month_month_picker.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/salary_month_label.h"
#include "view/settings/settings_icon_label.h"
#include "view/settings/settings_text_label.h"
#include "widget/asset_picture.h"
#include "widget/dialog_close_button.h"
#include "widget/fade_scale_effect.h"
#include "widget/page_kit.h"
#include "widget/text_fitting.h"

#include "platform/design_size.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

const QColor kNavy = AppColors::navyText();
const QColor kGold = AppColors::amber();

// The button has an icon and no text, so the tip also serves as its accessible name for screen
// readers.
QToolButton *yearStep(const QString &name, const QString &icon, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    const int size = platform::px(22);
    button->setIcon(QIcon(assetIcon(icon, AppColors::titleText(), size, button->devicePixelRatioF())));
    button->setIconSize(QSize(size, size));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFixedSize(platform::px(40), platform::px(40));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The first part keeps its trailing space as the separator, so a translation has to keep one too.
// tr() is called through the class because a free function has no translation context of its own.
QString monthLabel(int year, int month)
{
    //: A text of the employee of month month picker.
    return EmployeeOfMonthMonthPicker::tr("شهر ") + salaryMonthLabel(month) + u' ' + QString::number(year);
}

} // namespace

EmployeeOfMonthMonthPicker::EmployeeOfMonthMonthPicker(
    int year, int month, CivilDate organisationMonthStart, QWidget *parent)
    : QWidget(parent)
    , _state(year, month, organisationMonthStart)
    , _transition(new FadeScaleEffect(kTransitionMs, 0.94, this))
{
    setObjectName(u"eomMonthPicker"_s);
    setLayoutDirection(Qt::RightToLeft);
    //: A name a screen reader reads of the employee of month month picker.
    setAccessibleName(tr("اختر الشهر"));
    kit::paintCard(this, {AppColors::surface(), QColor(), platform::pxRadius(22), 0});
    // The widget takes ownership of the effect. It is installed here but does not run until the
    // first show event.
    setGraphicsEffect(_transition);

    auto *column = new QVBoxLayout(this);
    // No margin at the top or sides, so the dark header reaches the card's edges; its radius
    // equals the card's, which makes the upper corners coincide.
    column->setContentsMargins(0, 0, 0, platform::px(18));
    column->setSpacing(platform::px(12));

    auto *header = new QWidget(this);
    header->setObjectName(u"eomPickerHeader"_s);
    kit::paintTopCard(header, {kNavy, QColor(), platform::pxRadius(22), 0});
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(platform::px(16), platform::px(14), platform::px(16), platform::px(14));
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(settingsIconLabel(u"calendar"_s, kGold, 24, header));
    //: A title of the employee of month month picker.
    const QString title = tr("اختر الشهر");
    titleRow->addWidget(settingsTextLabel(title, 18, QFont::Bold, Qt::white, header), 1);
    QPushButton *close = dialogCloseButton(Qt::white, 20, header);
    close->setObjectName(u"closeButton"_s);
    connect(close, &QPushButton::clicked, this, &EmployeeOfMonthMonthPicker::cancelled);
    titleRow->addWidget(close);
    headerColumn->addLayout(titleRow);
    // Created empty, like the year text further down; the _refresh() call that ends the
    // constructor fills both.
    _preview = settingsTextLabel({}, 14, QFont::Bold, Qt::white, header);
    _preview->setObjectName(u"previewLabel"_s);
    QColor veil = AppColors::surface();
    // 38 of 255 is about 15 % opacity, so the navy header shows through behind the preview.
    veil.setAlpha(38);
    kit::paintCard(_preview, {veil, QColor(), platform::pxRadius(12), 0});
    _preview->setContentsMargins(platform::px(12), platform::px(4), platform::px(12), platform::px(4));
    headerColumn->addWidget(_preview, 0, Qt::AlignLeading);
    column->addWidget(header);

    auto *stepper = new QWidget(this);
    stepper->setObjectName(u"eomYearStepper"_s);
    kit::paintCard(stepper, {AppColors::subtleBorder(), QColor(), platform::pxRadius(14), 0});
    auto *stepRow = new QHBoxLayout(stepper);
    stepRow->setContentsMargins(platform::px(10), platform::px(8), platform::px(10), platform::px(8));
    //: A text of the employee of month month picker.
    _previousYear = yearStep(u"previousYearButton"_s, u"chevron_right"_s, tr("السنة السابقة"), stepper);
    //: A text of the employee of month month picker.
    _nextYear = yearStep(u"nextYearButton"_s, u"chevron_left"_s, tr("السنة التالية"), stepper);
    connect(_previousYear, &QToolButton::clicked, this, [this] {
        // The step is decided by _state, which knows the permitted years; a false result means
        // there is nothing to redraw.
        if (_state.shiftYear(-1))
            _refresh();
    });
    connect(_nextYear, &QToolButton::clicked, this, [this] {
        if (_state.shiftYear(+1))
            _refresh();
    });
    auto *yearColumn = new QVBoxLayout;
    yearColumn->setSpacing(0);
    //: A label of the employee of month month picker.
    QLabel *yearCaption = settingsTextLabel(tr("السنة"), 12, QFont::Medium, AppColors::bodyText(), stepper);
    yearCaption->setAlignment(Qt::AlignCenter);
    yearColumn->addWidget(yearCaption);
    _yearText = settingsTextLabel({}, 26, QFont::ExtraBold, AppColors::titleText(), stepper);
    _yearText->setObjectName(u"yearText"_s);
    _yearText->setAlignment(Qt::AlignCenter);
    yearColumn->addWidget(_yearText);
    // The layout runs right to left, so the first widget lands on the right. That is why the
    // previous-year button carries the right-pointing chevron and the next-year button the
    // left-pointing one.
    stepRow->addWidget(_previousYear);
    stepRow->addLayout(yearColumn, 1);
    stepRow->addWidget(_nextYear);
    auto *padded = new QVBoxLayout;
    padded->setContentsMargins(platform::px(16), 0, platform::px(16), 0);
    padded->setSpacing(platform::px(10));
    padded->addWidget(stepper);
    //: A label of the employee of month month picker.
    padded->addWidget(settingsTextLabel(tr("الشهر"), 14, QFont::Bold, AppColors::titleText(), this));

    auto *grid = new QGridLayout;
    grid->setSpacing(platform::px(8));
    for (int m = 1; m <= 12; ++m) {
        auto *chip = new QPushButton(salaryMonthLabel(m), this);
        chip->setObjectName(u"monthChip"_s + QString::number(m));
        chip->setFont(appFontFor(chip->text(), platform::pxFont(13), QFont::DemiBold));
        chip->setMinimumHeight(platform::px(44));
        // Four columns of one width, whatever the length of a month's name.
        chip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The month is captured by value, since the loop variable is gone by the time a chip is
        // clicked.
        connect(chip, &QPushButton::clicked, this, [this, m] {
            if (_state.selectMonth(m))
                _refresh();
        });
        // Fills rows of four: month 7 goes to row 1, column 2, and month 12 to row 2, column 3,
        // both counted from 0.
        grid->addWidget(chip, (m - 1) / 4, (m - 1) % 4);
        // Chips are appended in month order, and _refresh() relies on it: index 0 is month 1.
        _chips.append(chip);
    }
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, 1);
    padded->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(platform::px(10));
    //: A button of the employee of month month picker.
    auto *cancel = new QPushButton(tr("إلغاء"), this);
    cancel->setObjectName(u"cancelButton"_s);
    cancel->setFont(appFontFor(cancel->text(), platform::pxFont(15), QFont::Bold));
    cancel->setMinimumHeight(platform::px(46));
    kit::makeOutlined(cancel, {AppColors::surface(), AppColors::border(), platform::pxRadius(12), 1}, kNavy);
    connect(cancel, &QPushButton::clicked, this, &EmployeeOfMonthMonthPicker::cancelled);
    //: A button of the employee of month month picker.
    _confirmButton = new QPushButton(tr("تأكيد"), this);
    _confirmButton->setObjectName(u"confirmButton"_s);
    // Enter activates a default button when the picker sits inside a QDialog; in another kind of
    // window this has no such effect.
    _confirmButton->setDefault(true);
    _confirmButton->setFont(appFontFor(_confirmButton->text(), platform::pxFont(15), QFont::Bold));
    _confirmButton->setMinimumHeight(platform::px(46));
    kit::makeFilled(_confirmButton, kNavy, platform::pxRadius(12), AppColors::emptyStateIcon());
    connect(_confirmButton, &QPushButton::clicked, this, &EmployeeOfMonthMonthPicker::_confirm);
    buttons->addWidget(cancel, 1);
    buttons->addWidget(_confirmButton, 2);
    padded->addSpacing(platform::px(4));
    padded->addLayout(buttons);
    column->addLayout(padded);
    // Has to come last, because it touches the preview, the year text, both step buttons, all
    // chips and the confirm button.
    _refresh();
}

EmployeeOfMonthMonthPicker::~EmployeeOfMonthMonthPicker() = default;

void EmployeeOfMonthMonthPicker::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it reappears, for example after being hidden; the flag
    // limits the opening animation to the first one.
    if (!_transitionStarted) {
        _transitionStarted = true;
        _transition->start();
    }
}

// Brings every changing widget in line with _state and can be repeated freely, since it does not
// modify the state.
void EmployeeOfMonthMonthPicker::_refresh()
{
    const QString preview = monthLabel(_state.year(), _state.month());
    _preview->setText(preview);
    // The font is chosen again for each new text, as the month name in it changes.
    _preview->setFont(appFontFor(preview, platform::pxFont(14), QFont::Bold));
    _yearText->setText(QString::number(_state.year()));
    const auto stepStyle = [](QToolButton *button, bool enabled) {
        button->setEnabled(enabled);
        const QColor fill = enabled ? AppColors::surface() : QColor(Qt::transparent);
        kit::makeIconButton(button, {fill, QColor(), platform::pxRadius(10), 0});
    };
    stepStyle(_previousYear, _state.canStepYearBack());
    stepStyle(_nextYear, _state.canStepYearForward());
    // The limit depends on the displayed year. With a limit of 3, chips 1 to 3 can be clicked and
    // 4 to 12 are disabled; stepping to another year computes it afresh.
    const int max = _state.maxMonthForYear(_state.year());
    const int radius = platform::pxRadius(12);
    for (qsizetype i = 0; i < _chips.size(); ++i) {
        QPushButton *chip = _chips.at(i);
        const int m = static_cast<int>(i) + 1;
        const bool selected = m == _state.month();
        const bool enabled = m <= max;
        chip->setEnabled(enabled);
        chip->setProperty("selected", selected);
        // Selection is tested before availability, so a chosen month beyond the limit would still
        // look selected although its chip is disabled.
        if (selected)
            kit::makeOutlined(chip, {kNavy, kNavy, radius, 2}, AppColors::surface());
        else if (enabled)
            kit::makeOutlined(chip, {AppColors::surface(), AppColors::border(), radius, 1}, AppColors::titleText());
        else
            kit::makeOutlined(
                chip, {AppColors::pageBackground(), AppColors::subtleBorder(), radius, 1}, AppColors::mutedText());
    }
    // Must follow the loop, because the fitting reads the "selected" property set there to choose
    // the weight.
    _fitChipTexts();
    _confirmButton->setEnabled(_state.canConfirm());
}

void EmployeeOfMonthMonthPicker::resizeEvent(QResizeEvent *event)
{
    // Qt has already laid out the children when this handler runs, so the chips have their new
    // widths when the texts are fitted.
    QWidget::resizeEvent(event);
    _fitChipTexts();
}

// The longer Kurdish month names take a smaller size in a narrow window rather than being cut, down to the smallest
// text, which a chip always has room for; the chosen month's name is bold.
void EmployeeOfMonthMonthPicker::_fitChipTexts()
{
    const int smallest = platform::pxFont(9);
    for (QPushButton *chip : std::as_const(_chips)) {
        const QFont::Weight weight = chip->property("selected").toBool() ? QFont::Bold : QFont::DemiBold;
        // In bold, so that choosing a month does not change the grid.
        const QFont floor = appFontFor(chip->text(), smallest, QFont::Bold);
        // The Ignored size policy would let a chip shrink to nothing, so the minimum is set by
        // hand: a name 40 pixels wide with 8 pixels of padding gives 49. It depends on the text
        // and not on the current width, so calling this from a resize sets the same value again
        // and cannot cause endless relayouts.
        chip->setMinimumWidth(QFontMetrics(floor).horizontalAdvance(chip->text()) + platform::px(8) + 1);
        fitButtonText(chip, appFontFor(chip->text(), platform::pxFont(13), weight), smallest);
    }
}

void EmployeeOfMonthMonthPicker::_confirm()
{
    // _state may refuse the choice, in which case no signal is sent. The refresh runs either way,
    // so the button reflects the state after the attempt.
    const bool ok = _state.confirm();
    _refresh();
    // Emitted last, after all use of the widgets, so a receiver may close the picker in response.
    if (ok)
        Q_EMIT confirmed(_state.year(), _state.month());
}

} // namespace corvantile

#include "moc_employee_of_month_month_picker.cpp"
