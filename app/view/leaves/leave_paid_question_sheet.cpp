/*
 * Asks one paid-or-unpaid question in a bottom sheet and hands the answer to a waiting coroutine.
 * Tapping a row only changes the choice held in the sheet and repaints both rows. The approve
 * button then emits that choice, while the cancel button emits a signal that carries none. ask()
 * answers either signal by closing the overlay and takes its result from the value the overlay was
 * closed with.
 */
#include "view/leaves/leave_paid_question_sheet.h"

#include "utils/app_colors.h"
#include "view/leaves/leave_sheet_parts.h"
#include "widget/asset_picture.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

LeavePaidQuestionSheet::LeavePaidQuestionSheet(const QString &employeeName, QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *column = leave_sheet::card(this, u"leavePaidQuestion"_s);
    QWidget *card = column->parentWidget();
    column->addWidget(
        leave_sheet::label(tr("موافقة على الإجازة"), 17, QFont::ExtraBold, AppColors::appBarTitle(), card));
    column->addWidget(leave_sheet::label(employeeName, 15, QFont::Bold, AppColors::primary(), card));
    column->addWidget(leave_sheet::label(tr("حدّد إن كانت الإجازة براتب أو بدون راتب. بدون راتب يومي: يوم = الراتب ÷ "
                                            "30. بدون راتب زمني: (أجر اليوم ÷ دقائق الدوام) × دقائق الإجازة."),
        13, QFont::Normal, AppColors::bodyText(), card));
    // Builds one row whose tap selects the given value. _paintChoices() finds the icon label by
    // the name "radio", so the name must stay the same in both places. The label lets mouse events
    // through so that a tap on the icon reaches the row.
    const auto choice = [&](const QString &name, const QString &text, bool value) {
        auto *row = new TapTile(card);
        row->setObjectName(name);
        row->setCursor(Qt::PointingHandCursor);
        row->setAttribute(Qt::WA_StyledBackground);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(px(12), px(10), px(12), px(10));
        line->setSpacing(px(10));
        auto *radio = new QLabel(row);
        radio->setObjectName(u"radio"_s);
        radio->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(radio);
        line->addWidget(leave_sheet::label(text, 14, QFont::DemiBold, AppColors::appBarTitle(), row), 1);
        connect(row, &TapTile::tapped, this, [this, value] { setPaid(value); });
        column->addWidget(row);
        return row;
    };
    //: A text of the leave paid question sheet.
    _paidRow = choice(u"leavePaidChoice"_s, tr("براتب"), true);
    //: A text of the leave paid question sheet.
    _unpaidRow = choice(u"leaveUnpaidChoice"_s, tr("بدون راتب"), false);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(px(10));
    //: A button of the leave paid question sheet.
    _cancel = leave_sheet::button(tr("إلغاء"), u"leavePaidCancel"_s, QColor(), card);
    //: A button of the leave paid question sheet.
    _approve = leave_sheet::button(tr("موافقة"), u"leavePaidApprove"_s, AppColors::primary(), card);
    _approve->setDefault(true);
    buttons->addWidget(_cancel, 1);
    buttons->addWidget(_approve, 1);
    column->addLayout(buttons);
    connect(_cancel, &QPushButton::clicked, this, &LeavePaidQuestionSheet::cancelled);
    // _paid is read at the click, so the last tapped row counts; without a tap it is still the
    // initial true.
    connect(_approve, &QPushButton::clicked, this, [this] { Q_EMIT answered(_paid); });
    // Comes after both choice() calls because it goes through both row pointers.
    _paintChoices();
}

LeavePaidQuestionSheet::~LeavePaidQuestionSheet() = default;

void LeavePaidQuestionSheet::setPaid(bool paid)
{
    _paid = paid;
    _paintChoices();
}

void LeavePaidQuestionSheet::_paintChoices()
{
    for (TapTile *row : {_paidRow, _unpaidRow}) {
        // A row is selected when its own meaning equals _paid. With _paid false, the paid row
        // gives true == false, so false, and the unpaid row gives false == false, so true; one row
        // is selected at a time.
        const bool selected = (row == _paidRow) == _paid;
        row->setProperty("selected", selected);
        kit::paintCard(row,
            {selected ? AppColors::selectedBackground() : AppColors::pageBackground(),
                selected ? AppColors::primary() : AppColors::border(), px(12), 1});
        row->findChild<QLabel *>(u"radio"_s)
            ->setPixmap(assetIcon(selected ? u"check_circle_filled"_s : u"circle"_s,
                selected ? AppColors::primary() : AppColors::mutedText(), px(22), devicePixelRatioF()));
    }
}

QCoro::Task<std::optional<bool>> LeavePaidQuestionSheet::ask(platform::Navigator &navigator, QString employeeName)
{
    auto *sheet = new LeavePaidQuestionSheet(employeeName);
    // The handlers below run while the coroutine is suspended, when the navigator may already be
    // gone, so they go through a guarded pointer.
    QPointer<platform::Navigator> nav(&navigator);
    connect(sheet, &LeavePaidQuestionSheet::answered, sheet, [nav, sheet](bool paid) {
        if (nav)
            nav->closeOverlay(sheet, paid);
    });
    connect(sheet, &LeavePaidQuestionSheet::cancelled, sheet, [nav, sheet] {
        if (nav)
            nav->closeOverlay(sheet);
    });
    const QVariant answer = co_await navigator.showBottomSheet(sheet);
    // Only a bool counts as an answer. Cancelling closes the sheet without a value, and toBool()
    // on an empty QVariant would give false, which here means unpaid.
    if (answer.metaType() != QMetaType::fromType<bool>())
        co_return std::nullopt;
    co_return answer.toBool();
}

} // namespace corvantile

#include "moc_leave_paid_question_sheet.cpp"
