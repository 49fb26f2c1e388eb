/*
 * Lets the user switch the interface language from a bottom sheet. The constructor reads the
 * current language code and builds the tiles through _tile, which marks the one whose code
 * matches. A tap runs _apply as a coroutine: it closes the sheet at once if that language is
 * already in use, otherwise it waits for the locale controller to switch, then closes the sheet
 * and shows a confirmation. showLanguagePickerSheet opens the sheet on the current navigator and
 * needs one to exist.
 */
#include "view/settings/language_picker_sheet.h"

#include "controller/settings/locale_controller.h"
#include "core/language_display_labels.h"
#include "utils/app_colors.h"
#include "widget/app_icon.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/navigator.h"
#include "platform/snackbar.h"
#include "platform/view_environment.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxHeight;
using platform::pxRadius;

namespace {

const platform::DesignScale &scale()
{
    return platform::ViewEnvironment::instance().scale();
}

} // namespace

// _selectedCode is filled before the body runs because _tile compares against it. It is not
// updated later, so the mark shows the language that was in use when the sheet was made.
LanguagePickerSheet::LanguagePickerSheet(QWidget *parent)
    : QWidget(parent)
    , _selectedCode(LocaleController::find().languageCode())
{
    setObjectName(u"languagePickerSheet"_s);
    // Fixed rather than taken from the locale: Arabic and Central Kurdish are both written right
    // to left.
    setLayoutDirection(Qt::RightToLeft);
    kit::paintTopCard(this, {AppColors::surface(), QColor(), pxRadius(20), 0});

    auto *column = new QVBoxLayout(this);
    const int padX = px(16);
    column->setContentsMargins(padX, pxHeight(18), padX, pxHeight(18));
    column->setSpacing(pxHeight(10));
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::ExtraBold;
    titleStyle.textAlign = Qt::AlignHCenter;
    //: A text of the language picker sheet.
    auto *title = new MyText(tr("اختر اللغة"), 18, titleStyle, this);
    title->setObjectName(u"languageSheetTitle"_s);
    column->addWidget(title);
    column->addSpacing(pxHeight(4));
    // Each language by its own name, the same in both interfaces.
    column->addWidget(_tile(LanguageDisplayLabels::activeLanguageName(u"ar"_s), u"ar"_s, LocaleController::arabic()));
    column->addWidget(
        _tile(LanguageDisplayLabels::activeLanguageName(u"ckb"_s), u"ckb"_s, LocaleController::kurdish()));
}

QWidget *LanguagePickerSheet::_tile(const QString &label, const QString &code, const QLocale &locale)
{
    const bool selected = code == _selectedCode;
    auto *tile = new TapTile(this);
    // The locale is captured by copy, because the tap comes long after the reference passed to
    // _tile may have ended.
    connect(tile, &TapTile::tapped, this, [this, locale] { _apply(locale); });
    tile->setObjectName(u"languageTile_%1"_s.arg(code));
    tile->setProperty("selected", selected);
    kit::paintCard(
        tile, {selected ? AppColors::selectedBackground() : AppColors::pageBackground(), QColor(), pxRadius(14), 0});
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(px(16), pxHeight(14), px(16), pxHeight(14));
    MyText::Style labelStyle;
    labelStyle.fontWeight = QFont::Bold;
    labelStyle.textAlign = Qt::AlignRight;
    auto *text = new MyText(label, 16, labelStyle, tile);
    text->setObjectName(u"languageTileLabel"_s);
    // Lets the press fall through to the tile; otherwise a tap on the words would land on the
    // label. The check icon below needs the same.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The stretch gives the label all spare width, which pushes the check to the far end of the
    // row.
    row->addWidget(text, 1);
    if (selected) {
        auto *check = new AppIcon(AppIcon::Glyph::CheckCircle, scale().sp(22), AppColors::blue(), tile);
        check->setObjectName(u"languageTileCheck"_s);
        check->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(check, 0, Qt::AlignVCenter);
    }
    return tile;
}

// The locale is taken by value so that the coroutine's frame owns it across the co_await. The task
// returned to the tap handler is dropped; a QCoro task has already started by then and runs on
// without it.
QCoro::Task<> LanguagePickerSheet::_apply(QLocale locale)
{
    // A tap on another tile while a switch is still running is ignored, so two switches from this
    // sheet can't overlap.
    if (_applying)
        co_return;
    // Both pointers are guarded because the sheet or the navigator may be destroyed while the
    // switch is awaited.
    QPointer<LanguagePickerSheet> self(this);
    QPointer<platform::Navigator> navigator = platform::Navigator::current();
    const auto closeSheet = [&] {
        // Pops only when this sheet is the top overlay; otherwise pop would close something opened
        // above it.
        if (navigator && self && navigator->topOverlayContent() == self.data())
            navigator->pop();
    };
    LocaleController &controller = LocaleController::find();
    // Only the language part counts: an Arabic locale of whichever country gives "ar", so choosing
    // it while "ar" is in use changes nothing and shows no message.
    if (QLocale::languageToCode(locale.language()) == controller.languageCode()) {
        closeSheet();
        co_return;
    }
    // Confirmed in the language it was chosen in.
    const QString changed = tr("تم تغيير اللغة");
    _applying = true;
    try {
        co_await controller.setLocale(locale);
    } catch (const std::exception &error) {
        qWarning() << "language switch failed:" << error.what();
        // After a failure the sheet stays open and its tiles react again, so the user can retry.
        if (self)
            self->_applying = false;
        co_return;
    }
    if (!self)
        co_return;
    closeSheet();
    if (!navigator)
        co_return;
    platform::Snackbar snackbar;
    snackbar.message = changed;
    snackbar.duration = std::chrono::seconds(2);
    snackbar.margin = 16;
    navigator->showSnackbar(snackbar);
}

// This is a coroutine, so the logic_error for a missing navigator reaches the caller when the task
// is awaited, not at the call itself.
QCoro::Task<> showLanguagePickerSheet()
{
    QPointer<platform::Navigator> navigator = platform::Navigator::current();
    if (!navigator)
        throw std::logic_error("showLanguagePickerSheet: no navigator");
    platform::OverlayOptions options;
    co_await navigator->showBottomSheet(new LanguagePickerSheet, options);
}

} // namespace corvantile

#include "moc_language_picker_sheet.cpp"
