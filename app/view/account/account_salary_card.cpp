/*
 * Shows a salary summary as a framed card: a title row, the base salary, the amount due and, after
 * a failure, the error text. build() creates these widgets from two sources, the _profile
 * observable that setProfile() writes and the controller, which it only reads. Mouse and keyboard
 * handlers both end in the same _onTap action and pass the event to the base class when they have
 * no use for it.
 */
#include "view/account/account_salary_card.h"

#include "controller/account/account_salary_card_controller.h"
#include "core/money_format.h"
#include "utils/app_colors.h"
#include "widget/forward_chevron.h"
#include "widget/icon_label.h"
#include "widget/page_kit.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Returns the value label, which carries valueName as its object name so that the line can be
// found from outside.
QLabel *infoRow(
    QVBoxLayout *layout, const QString &label, const QString &value, const QColor &valueColor, const QString &valueName)
{
    auto *row = new QHBoxLayout;
    auto *caption = new QLabel(label);
    auto *text = new QLabel(value);
    text->setObjectName(valueName);
    kit::setTextColour(text, valueColor);
    kit::setTextFont(text, 0, QFont::DemiBold);
    row->addWidget(caption);
    row->addStretch(1);
    row->addWidget(text);
    // The labels were made without a parent; adding the row gives them one, provided that the
    // layout already sits on a widget.
    layout->addLayout(row);
    return text;
}

} // namespace

// The controller may be null from the start or be destroyed before the card: the QPointer then
// reads as null, and build() tests it before each use.
AccountSalaryCard::AccountSalaryCard(
    MeProfile profile, AccountSalaryCardController *controller, std::function<void()> onTap, QWidget *parent)
    : platform::View(parent)
    , _profile(std::move(profile))
    , _onTap(std::move(onTap))
    , _controller(controller)
{
    setObjectName(u"accountSalaryCard"_s);
    // A plain widget takes no focus by default, and without focus keyPressEvent() would not get
    // the keys that run the action.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

AccountSalaryCard::~AccountSalaryCard() = default;

void AccountSalaryCard::setProfile(MeProfile profile)
{
    _profile.set(std::move(profile));
}

void AccountSalaryCard::build(QWidget *content)
{
    auto *frame = new QFrame(content);
    frame->setObjectName(u"salaryCardFrame"_s);
    kit::paintCard(frame, {AppColors::surface(), AppColors::cardBorder(), 12, 1});
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto *layout = new QVBoxLayout(frame);

    auto *titleRow = new QHBoxLayout;
    QLabel *icon = iconLabel(u"payments"_s, AppColors::primary(), 20, frame);
    auto *title = new QLabel(tr("ملخص الراتب (من السجل)"));
    title->setObjectName(u"salaryCardTitle"_s);
    kit::setTextFont(title, 0, QFont::Bold);
    auto *chevron = new ForwardChevron(AppColors::mutedText(), 16, frame);
    titleRow->addWidget(icon);
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    titleRow->addWidget(chevron);
    layout->addLayout(titleRow);

    //: A text of the account salary card.
    infoRow(layout, tr("الراتب الأساسي"), formatSalaryAmount(_profile().salary), AppColors::appBarTitle(),
        u"baseSalaryValue"_s);

    // Takes the place of the controller's error when there is no controller, so the tests below
    // handle both cases alike.
    static const std::optional<QString> noFailure;
    const std::optional<QString> &failure = _controller ? _controller->error() : noFailure;
    QString due = u"—"_s;
    // Loading comes first, so dots replace even an amount that is already known. The dash stays
    // when there is no controller, no amount or a failure; an amount held beside an error is
    // therefore not shown.
    if (_controller && _controller->isLoading())
        due = u"..."_s;
    else if (_controller && !failure && _controller->dueAmount())
        due = formatSalaryAmount(_controller->dueAmount());
    //: A text of the account salary card.
    infoRow(layout, tr("الراتب المستحق"), due, AppColors::primary(), u"dueSalaryValue"_s);

    if (failure) {
        auto *message = new QLabel(*failure);
        message->setObjectName(u"salaryCardError"_s);
        message->setWordWrap(true);
        // AlignAbsolute keeps the text at the right; in a right-to-left layout Qt would otherwise
        // mirror AlignRight to the left.
        message->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        kit::setTextColour(message, AppColors::errorText());
        layout->addWidget(message);
    }
}

void AccountSalaryCard::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must fall inside the card, so dragging the pointer off it before letting go
    // cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap) {
        _onTap();
        return;
    }
    platform::View::mouseReleaseEvent(event);
}

void AccountSalaryCard::keyPressEvent(QKeyEvent *event)
{
    // Key_Return is the main key and Key_Enter the one on the keypad, so both are tested.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) && _onTap) {
        _onTap();
        return;
    }
    platform::View::keyPressEvent(event);
}

} // namespace corvantile

#include "moc_account_salary_card.cpp"
