#include "view/leaves/leave_paid_question_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "utils/app_colors.h"
#include "view/leaves/leave_sheet_parts.h"
#include "widget/asset_picture.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

LeavePaidQuestionSheet::LeavePaidQuestionSheet(const QString &employeeName, QWidget *parent)
    : QWidget(parent)
{
    const AppLocalizations &l10n = viewL10n();
    QVBoxLayout *column = leave_sheet::card(this, QStringLiteral("leavePaidQuestion"));
    QWidget *card = column->parentWidget();
    column->addWidget(
        leave_sheet::label(l10n.pick(QStringLiteral("موافقة على الإجازة"), QStringLiteral("پەسەندکردنی داواکاری")), 17,
            QFont::ExtraBold, AppColors::appBarTitle(), card));
    column->addWidget(leave_sheet::label(employeeName, 15, QFont::Bold, AppColors::primary(), card));
    column->addWidget(leave_sheet::label(
        l10n.pick(
            QStringLiteral("حدّد إن كانت الإجازة براتب أو بدون راتب. بدون راتب يومي: يوم = الراتب ÷ 30. بدون راتب زمني: "
                           "(أجر اليوم ÷ دقائق الدوام) × دقائق الإجازة."),
            QStringLiteral(
                "دیاری بکە ئایا مۆڵەت بە مووچەیە یان بێ مووچە. بێ مووچەی ڕۆژی تەواو: خۆکارانە ڕۆژ = مووچە ÷ 30 "
                "لێدەبرێت (مانگ وەک ٣٠ ڕۆژ).")),
        13, QFont::Normal, AppColors::bodyText(), card));
    const auto choice = [&](const QString &name, const QString &text, bool value) {
        auto *row = new TapTile(card);
        row->setObjectName(name);
        row->setCursor(Qt::PointingHandCursor);
        row->setAttribute(Qt::WA_StyledBackground);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(px(12), px(10), px(12), px(10));
        line->setSpacing(px(10));
        auto *radio = new QLabel(row);
        radio->setObjectName(QStringLiteral("radio"));
        radio->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(radio);
        line->addWidget(leave_sheet::label(text, 14, QFont::DemiBold, AppColors::appBarTitle(), row), 1);
        connect(row, &TapTile::tapped, this, [this, value] { setPaid(value); });
        column->addWidget(row);
        return row;
    };
    _paidRow = choice(
        QStringLiteral("leavePaidChoice"), l10n.pick(QStringLiteral("براتب"), QStringLiteral("بە مووچە")), true);
    _unpaidRow = choice(
        QStringLiteral("leaveUnpaidChoice"), l10n.pick(QStringLiteral("بدون راتب"), QStringLiteral("بێ مووچە")), false);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(px(10));
    _cancel = leave_sheet::button(l10n.pick(QStringLiteral("إلغاء"), QStringLiteral("هەڵوەشاندنەوە")),
        QStringLiteral("leavePaidCancel"), QColor(), card);
    _approve = leave_sheet::button(l10n.pick(QStringLiteral("موافقة"), QStringLiteral("پەسەندکردن")),
        QStringLiteral("leavePaidApprove"), AppColors::primary(), card);
    buttons->addWidget(_cancel, 1);
    buttons->addWidget(_approve, 1);
    column->addLayout(buttons);
    connect(_cancel, &QPushButton::clicked, this, &LeavePaidQuestionSheet::cancelled);
    connect(_approve, &QPushButton::clicked, this, [this] { Q_EMIT answered(_paid); });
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
        const bool selected = (row == _paidRow) == _paid;
        row->setProperty("selected", selected);
        row->setStyleSheet(
            QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
                .arg(row->objectName(),
                    selected ? AppColors::selectedBackground().name() : AppColors::pageBackground().name(),
                    selected ? AppColors::primary().name() : AppColors::border().name())
                .arg(px(12)));
        row->findChild<QLabel *>(QStringLiteral("radio"))
            ->setPixmap(assetIcon(selected ? QStringLiteral("check_circle_filled") : QStringLiteral("circle"),
                selected ? AppColors::primary() : AppColors::mutedText(), px(22), devicePixelRatioF()));
    }
}

QCoro::Task<std::optional<bool>> LeavePaidQuestionSheet::ask(platform::Navigator &navigator, QString employeeName)
{
    auto *sheet = new LeavePaidQuestionSheet(employeeName);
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
    if (answer.metaType() != QMetaType::fromType<bool>())
        co_return std::nullopt;
    co_return answer.toBool();
}

} // namespace corvantile
