/*
 * Builds a right-to-left question card and offers a coroutine that shows it and yields the answer.
 * The constructor lays out the parts, takes both choice cards from _card() and turns taps and
 * clicks into chosen() or cancelled(). ask() connects these signals to the navigator, which closes
 * the overlay with the scope as an int or without a value; the awaited showDialog() then delivers
 * that value and ask() turns it back into a scope. The widget does not close itself, so code that
 * constructs it directly has to handle the signals.
 */
#include "widget/recurring_task_scope_dialog.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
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

using namespace Qt::StringLiterals;

namespace {

// This pair colours both the header icon and the series card when the question is about a
// deletion.
const QColor kDeleteRed = AppColors::errorText();
const QColor kDeleteTint = AppColors::redBackground();

// The colour is taken by value, so the caller's own keeps its alpha.
QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

QLabel *iconTile(const QString &icon, const QColor &tint, const QColor &accent, int side, QWidget *parent)
{
    auto *tile = new QLabel(parent);
    tile->setFixedSize(px(side), px(side));
    tile->setAlignment(Qt::AlignCenter);
    // The icon takes half the scaled side, so a tile of 48 asks for px(48) / 2. The pixel ratio
    // comes from the parent the tile is built into.
    tile->setPixmap(assetIcon(icon, accent, px(side) / 2, parent->devicePixelRatioF()));
    kit::paintCard(tile, {tint, QColor(), px(12), 0});
    return tile;
}

} // namespace

RecurringTaskScopeDialog::RecurringTaskScopeDialog(bool isDelete, int seriesCount, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"recurringTaskScopeDialog"_s);
    // The flag is not kept in a member; after construction it can be read only through this
    // dynamic property.
    setProperty("isDelete", isDelete);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {AppColors::surface(), QColor(), px(20), 0});
    // The same text for the number goes into the question, the chip and the subtitle of the series
    // card, so the three agree.
    const QString n = QString::number(seriesCount);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(20), px(20), px(20), px(12));
    column->setSpacing(px(12));

    auto *header = new QHBoxLayout;
    header->setSpacing(px(12));
    // Aligned to the top, the tile stays level with the title when the texts beside it grow taller
    // than the tile.
    header->addWidget(isDelete
            ? iconTile(u"delete"_s, kDeleteTint, kDeleteRed, 48, this)
            : iconTile(u"edit_calendar"_s, AppColors::illustrationBg(), AppColors::primary(), 48, this),
        0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(4));
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::ExtraBold;
    //: A text of the recurring task scope dialog.
    auto *title = new MyText(tr("مهمة مكررة"), 18, titleStyle, this);
    title->setObjectName(u"recurringScopeTitle"_s);
    texts->addWidget(title);
    const QString question = isDelete ? tr("هذه المهمة جزء من سلسلة مكررة (%1 مهام). ماذا تريد حذف؟").arg(n)
                                      : tr("هذه المهمة جزء من سلسلة مكررة (%1 مهام). أين تُطبَّق التعديلات؟").arg(n);
    MyText::Style questionStyle;
    questionStyle.color = AppColors::bodyText();
    auto *questionText = new MyText(question, 14, questionStyle, this);
    questionText->setObjectName(u"recurringScopeQuestion"_s);
    texts->addWidget(questionText);
    header->addLayout(texts, 1);
    column->addLayout(header);

    auto *chip = new QWidget(this);
    chip->setObjectName(u"recurringScopeChip"_s);
    kit::paintCard(chip, {AppColors::pageBackground(), QColor(), px(14), 0});
    auto *chipLine = new QHBoxLayout(chip);
    chipLine->setContentsMargins(px(12), px(4), px(12), px(4));
    chipLine->setSpacing(px(6));
    auto *repeat = new QLabel(chip);
    repeat->setPixmap(assetIcon(u"repeat"_s, AppColors::bodyText(), px(16), devicePixelRatioF()));
    chipLine->addWidget(repeat);
    MyText::Style chipStyle;
    chipStyle.color = AppColors::secondaryText();
    chipStyle.fontWeight = QFont::Bold;
    //: A text of the recurring task scope dialog.
    auto *chipText = new MyText(n + tr(" مواعيد"), 13, chipStyle, chip);
    chipText->setObjectName(u"recurringScopeCount"_s);
    chipLine->addWidget(chipText);
    // Without the alignment the column would stretch the chip to its full width.
    column->addWidget(chip, 0, Qt::AlignHCenter);

    // Not emphasised, so the tint and the accent reach only the icon tile, while the card itself
    // gets the plain surface and the border given here.
    _single = _card({u"calendar"_s, AppColors::pageBackground(), AppColors::bodyText(), AppColors::border(), false},
        tr("هذه المهمة فقط"), tr("يؤثر على موعد الاستحقاق الحالي فقط"));
    _single->setObjectName(u"recurringScopeSingle"_s);
    column->addWidget(_single);
    // The series card is emphasised in both modes; isDelete changes just its icon and colours.
    const CardLook seriesLook = isDelete
        ? CardLook {u"delete_sweep"_s, kDeleteTint, kDeleteRed, AppColors::redBorder(), true}
        : CardLook {u"layers"_s, AppColors::illustrationBg(), AppColors::primary(), AppColors::primaryLight(), true};
    _series = _card(seriesLook, tr("كل المهام المكررة"), tr("يؤثر على كل المواعيد في السلسلة (%1)").arg(n));
    _series->setObjectName(u"recurringScopeSeries"_s);
    column->addWidget(_series);

    //: A button of the recurring task scope dialog.
    const QString cancelText = tr("إلغاء");
    _cancel = new QPushButton(cancelText, this);
    _cancel->setObjectName(u"recurringScopeCancel"_s);
    _cancel->setCursor(Qt::PointingHandCursor);
    _cancel->setFont(appFontFor(cancelText, platform::pxFont(15), QFont::DemiBold));
    _cancel->setMinimumHeight(px(44));
    kit::makeTextButton(_cancel, AppColors::bodyText());
    column->addWidget(_cancel);

    connect(_single, &TapTile::tapped, this, [this] { Q_EMIT chosen(RecurringTaskScope::single); });
    connect(_series, &TapTile::tapped, this, [this] { Q_EMIT chosen(RecurringTaskScope::series); });
    connect(_cancel, &QPushButton::clicked, this, &RecurringTaskScopeDialog::cancelled);
}

RecurringTaskScopeDialog::~RecurringTaskScopeDialog() = default;

// The card comes back as a child of the dialog, but not yet placed: the caller adds it to the
// column and connects its tap.
TapTile *RecurringTaskScopeDialog::_card(const CardLook &look, const QString &title, const QString &subtitle)
{
    auto *card = new TapTile(this);
    card->setCursor(Qt::PointingHandCursor);
    // Emphasis mixes the card's colours from those of its icon: the tint at 35 % behind, the
    // accent at 35 % around it.
    const QColor background = look.emphasised ? withAlpha(look.tint, 0.35) : AppColors::surface();
    const QColor border = look.emphasised ? withAlpha(look.accent, 0.35) : look.border;
    kit::paintCard(card, {background, border, px(16), look.emphasised ? 2 : 1});
    auto *line = new QHBoxLayout(card);
    line->setContentsMargins(px(14), px(12), px(14), px(12));
    line->setSpacing(px(12));
    line->addWidget(iconTile(look.icon, look.tint, look.accent, 40, card));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::Bold;
    auto *titleText = new MyText(title, 15, titleStyle, card);
    // The texts and the chevron let mouse events through, so a tap on them counts as a tap on the
    // card.
    titleText->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(titleText);
    MyText::Style subtitleStyle;
    subtitleStyle.color = AppColors::bodyText();
    auto *subtitleText = new MyText(subtitle, 12, subtitleStyle, card);
    subtitleText->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(subtitleText);
    line->addLayout(texts, 1);
    // The texts take the spare width, which puts the chevron at the far end. In the right-to-left
    // direction that is the left edge, so a left-pointing chevron points forward.
    auto *chevron = new QLabel(card);
    chevron->setPixmap(assetIcon(u"chevron_left"_s, AppColors::mutedText(), px(18), devicePixelRatioF()));
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(chevron);
    return card;
}

QCoro::Task<std::optional<RecurringTaskScope>> RecurringTaskScopeDialog::ask(
    platform::Navigator &navigator, bool isDelete, int seriesCount)
{
    auto *dialog = new RecurringTaskScopeDialog(isDelete, seriesCount);
    // The handlers may run after the navigator is gone; the guarded pointer is null then and they
    // do nothing. The raw dialog pointer needs no guard, as the dialog is the connections' context
    // and they end with it.
    QPointer<platform::Navigator> nav(&navigator);
    // The scope travels as an int because the check after the await looks for exactly that type. A
    // variant holding the enum itself would fail it and count as no choice.
    connect(dialog, &RecurringTaskScopeDialog::chosen, dialog, [nav, dialog](RecurringTaskScope scope) {
        if (nav)
            nav->closeOverlay(dialog, QVariant::fromValue(static_cast<int>(scope)));
    });
    // Closing without a value is what marks the answer as cancelled.
    connect(dialog, &RecurringTaskScopeDialog::cancelled, dialog, [nav, dialog] {
        if (nav)
            nav->closeOverlay(dialog);
    });
    platform::OverlayOptions options;
    options.dialogMaxWidth = kMaxDesignWidth;
    const QVariant answer = co_await navigator.showDialog(dialog, options);
    // The type is tested before the conversion, since toInt() turns an empty variant into 0, which
    // could pass for a scope with that value.
    if (answer.metaType() != QMetaType::fromType<int>())
        co_return std::nullopt;
    co_return static_cast<RecurringTaskScope>(answer.toInt());
}

} // namespace corvantile

#include "moc_recurring_task_scope_dialog.cpp"
