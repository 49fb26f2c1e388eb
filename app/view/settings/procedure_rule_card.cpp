/*
 * Draws one rule as a card and turns mouse input on it into signals, leaving the work to whoever
 * listens. The constructor lays everything out from the row and the two selection flags, and
 * nothing here refreshes it afterwards, so a changed rule needs a new card. Press and release
 * share the _hold timer: if it runs out first the card reports a long press, if the release comes
 * first it reports a tap. In selection mode the switch is disabled and the edit and delete buttons
 * are left out.
 */
#include "view/settings/procedure_rule_card.h"

#include "controller/settings/procedure_rules_controller.h"
#include "rules/procedure_rule_input.h"
#include "utils/app_colors.h"
#include "view/settings/attendance_settings_widgets.h"
#include "widget/asset_picture.h"
#include "widget/page_kit.h"
#include "widget/toggle_switch.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::ProcedureRuleCard

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;
using platform::px;
using W = AttendanceSettingsWidgets;

namespace {

// These colours are read once during static initialisation. The red serves both the deduction
// amount and the delete button.
const QColor kAmountRed = AppColors::redDark();
const QColor kGrey = AppColors::grayText();
const QColor kGreyLabel = AppColors::grayMuted();

// Renders the picture at the parent's device pixel ratio, so that it stays sharp on high-density
// screens.
QLabel *icon(const QString &name, const QColor &colour, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(name, colour, px(size), parent->devicePixelRatioF()));
    return label;
}

// The button shows no text, so the tip doubles as its accessible name. The 20 unit icon sits in a
// 36 unit square, which leaves a margin of about 8 on each side that can also be pressed.
QPushButton *iconButton(
    const QString &objectName, const QString &iconName, const QColor &colour, const QString &tip, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(assetIcon(iconName, colour, px(20), parent->devicePixelRatioF())));
    button->setIconSize(QSize(px(20), px(20)));
    button->setFixedSize(px(36), px(36));
    button->setFlat(true);
    return button;
}

} // namespace

ProcedureRuleCard::ProcedureRuleCard(const ProcedureRuleRow &row, bool selectionMode, bool selected, QWidget *parent)
    : QWidget(parent)
    , _hold(new QTimer(this))
{
    setObjectName(u"ruleCard_"_s + row.id);
    if (selected)
        kit::paintCard(this, {AppColors::selectedBackground(), AppColors::primary(), 14, 2});
    else
        kit::paintCard(this, {AppColors::surface(), AppColors::sectionBorder(), 14, 1});
    // Fires at most once per press, however long the button stays down. _held is written before
    // the signal, so the handler itself touches no member after the receiver has run.
    _hold->setSingleShot(true);
    _hold->setInterval(kLongPressMs);
    connect(_hold, &QTimer::timeout, this, [this] {
        _held = true;
        Q_EMIT longPressed();
    });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(12), px(10), px(12), px(12));
    column->setSpacing(px(8));
    auto *top = new QHBoxLayout();
    top->setSpacing(px(8));
    if (selectionMode) {
        QLabel *mark = icon(
            selected ? u"check_circle_filled"_s : u"circle"_s, selected ? AppColors::primary() : kGreyLabel, 22, this);
        mark->setObjectName(u"selectionMark"_s);
        top->addWidget(mark);
    }
    _switch = new ToggleSwitch(this);
    _switch->setObjectName(u"ruleSwitch"_s);
    _switch->setLabel(ProcedureRulesController::cardLabel(row));
    // Set before the connect below, so the initial state is not reported as a change through
    // enabledChanged.
    _switch->setChecked(row.isEnabled);
    _switch->setEnabled(!selectionMode);
    connect(_switch, &ToggleSwitch::toggled, this, &ProcedureRuleCard::enabledChanged);
    top->addWidget(_switch);
    QLabel *label = W::text(ProcedureRulesController::cardLabel(row), 15, 800,
        (row.isEnabled ? AppColors::bodyText() : kGreyLabel).name(), this);
    label->setObjectName(u"ruleLabel"_s);
    // The label takes the spare width, which keeps the buttons after it at the far edge.
    top->addWidget(label, 1);
    if (!selectionMode) {
        //: A button of the procedure rule card.
        QPushButton *edit = iconButton(u"editRuleButton"_s, u"edit"_s, AppColors::primary(), tr("تعديل"), this);
        connect(edit, &QPushButton::clicked, this, &ProcedureRuleCard::editRequested);
        top->addWidget(edit);
        //: A button of the procedure rule card.
        QPushButton *remove = iconButton(u"deleteRuleButton"_s, u"delete"_s, kAmountRed, tr("حذف"), this);
        connect(remove, &QPushButton::clicked, this, &ProcedureRuleCard::deleteRequested);
        top->addWidget(remove);
    }
    column->addLayout(top);

    auto *panel = new QWidget(this);
    panel->setObjectName(u"amountPanel"_s);
    kit::paintCard(panel, {AppColors::pageBackground(), QColor(), 10, 0});
    auto *line = new QHBoxLayout(panel);
    line->setContentsMargins(px(10), px(8), px(10), px(8));
    // Icon and amount share one colour: red while the rule is enabled, grey while it is off and
    // deducts nothing.
    const QColor amountColour = row.isEnabled ? kAmountRed : kGrey;
    line->addWidget(icon(u"credit_card"_s, amountColour, 18, panel));
    line->addWidget(W::text(tr("مبلغ الخصم الفوري"), 12, 600, AppColors::bodyText().name(), panel), 1);
    QLabel *amount = W::text(formatRuleAmountIqd(row.deductionAmount), 14, 800, amountColour.name(), panel);
    amount->setObjectName(u"ruleAmount"_s);
    line->addWidget(amount);
    column->addWidget(panel);
}

ProcedureRuleCard::~ProcedureRuleCard() = default;

// Only the left button starts the timer. start() on a running timer begins the interval again, so
// each press is measured from its own beginning.
void ProcedureRuleCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        _held = false;
        _hold->start();
    }
    QWidget::mousePressEvent(event);
}

// An active timer means the hold time has not passed. A release after 300 ms finds it running,
// stops it and counts as a tap; after 600 ms it has already fired at 500 ms and is inactive, so
// the release adds no second signal.
void ProcedureRuleCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && _hold->isActive()) {
        _hold->stop();
        // Qt sends the release to the widget that took the press even when the pointer has left
        // it, so sliding off the card before letting go cancels the tap.
        if (!_held && rect().contains(event->position().toPoint()))
            Q_EMIT tapped();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvantile

#include "moc_procedure_rule_card.cpp"
