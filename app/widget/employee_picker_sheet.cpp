/*
 * Shows a searchable list of employees fed by a source object and turns a tap into an answer for
 * the awaiting caller. The constructor lays out the fixed parts once; _rebuildRows() recreates the
 * list's content whenever the source emits changed(), and _applySearch() then hides or shows the
 * rows already built. _employeeRows and _shownOptions are parallel lists, so they have to be
 * refilled together. The sheet itself only emits employeeChosen or closedWithoutChoice; pick()
 * connects both to the navigator and resolves the returned id to an option.
 */
#include "widget/employee_picker_sheet.h"

#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

// Text made only of spaces counts as missing: "  " becomes "—", while " A " becomes "A".
QString orDash(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? u"—"_s : trimmed;
}

// The side is in design units and is scaled here, so callers must not pass a px() value. The
// parent must not be null, since its pixel ratio is read.
QLabel *iconLabel(const QString &icon, int side, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(assetIcon(icon, AppColors::bodyText(), px(side), parent->devicePixelRatioF()));
    return label;
}

} // namespace

// A null source is accepted: nothing is connected then, and the list stays on its loading line.
EmployeePickerSheet::EmployeePickerSheet(EmployeePickerSource *source, Options options, QWidget *parent)
    : QWidget(parent)
    , _source(source)
    , _options(std::move(options))
{
    setObjectName(u"employeePickerSheet"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintTopCard(this, {AppColors::surface(), QColor(), px(20), 0});
    const Texts &texts = _options.texts;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(16), px(10), px(16), px(12));
    column->setSpacing(px(10));

    auto *handle = new QWidget(this);
    handle->setObjectName(u"employeePickerHandle"_s);
    handle->setFixedSize(px(44), px(5));
    kit::paintCard(handle, {AppColors::emptyStateIcon(), QColor(), px(3), 0});
    column->addWidget(handle, 0, Qt::AlignHCenter);

    auto *header = new QHBoxLayout;
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::ExtraBold;
    auto *title = new MyText(texts.title, 18, titleStyle, this);
    title->setObjectName(u"employeePickerTitle"_s);
    header->addWidget(title, 1);
    _close = new QPushButton(this);
    _close->setObjectName(u"employeePickerClose"_s);
    _close->setToolTip(texts.closeTooltip);
    _close->setCursor(Qt::PointingHandCursor);
    _close->setIcon(QIcon(assetIcon(u"close"_s, AppColors::bodyText(), px(22), devicePixelRatioF())));
    _close->setIconSize(QSize(px(22), px(22)));
    _close->setFixedSize(px(40), px(40));
    kit::makeTextButton(_close, {});
    header->addWidget(_close);
    column->addLayout(header);

    _search = new QLineEdit(this);
    _search->setObjectName(u"employeePickerSearch"_s);
    _search->setPlaceholderText(texts.searchHint);
    _search->setFont(appFontFor(texts.searchHint, platform::pxFont(14)));
    // Qt mirrors a plain AlignRight to the left edge in a right-to-left widget; AlignAbsolute
    // keeps the text on the physical right.
    _search->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    _search->setLayoutDirection(Qt::RightToLeft);
    _search->addAction(QIcon(u":/assets/icons/search.svg"_s), QLineEdit::LeadingPosition);
    _search->setMinimumHeight(px(44));
    kit::makeField(
        _search, {AppColors::pageBackground(), AppColors::border(), px(12), 1}, QMargins(px(8), 0, px(8), 0));
    column->addWidget(_search);

    _list = new QWidget;
    _list->setObjectName(u"employeePickerList"_s);
    _rows = new QVBoxLayout(_list);
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(px(10));
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"employeePickerScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::setSeeThroughWidget(scroll, _list);
    column->addWidget(scroll, 1);

    connect(_close, &QPushButton::clicked, this, &EmployeePickerSheet::closedWithoutChoice);
    // The slot ignores the signal's text and reads the field itself, which lets _rebuildRows()
    // call it as well.
    connect(_search, &QLineEdit::textChanged, this, &EmployeePickerSheet::_applySearch);
    if (_source) {
        connect(_source, &EmployeePickerSource::changed, this, &EmployeePickerSheet::_rebuildRows);
        // Queued so that the load starts from the event loop, after the constructor has returned
        // and its caller could connect to the sheet. With the sheet as context the call is dropped
        // if the sheet dies first; the source can also vanish in between, hence the second check.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (_source)
                    _source->ensureLoaded();
            },
            Qt::QueuedConnection);
    }
    // Draws the source's present state at once, so options that are already loaded show without
    // waiting for changed().
    _rebuildRows();
}

EmployeePickerSheet::~EmployeePickerSheet() = default;

// Only the ends of the query are trimmed, inner spaces count: " ENG " becomes "eng" and finds the
// job title "Site Engineer", while "site  eng" with two spaces does not.
bool EmployeePickerSheet::matches(const EmployeePickerOption &option, const QString &query)
{
    const QString needle = query.trimmed().toLower();
    return needle.isEmpty() || option.name.toLower().contains(needle) || option.jobTitle.toLower().contains(needle);
}

// Builds one card for both the "all" row and an employee. The card is a child of _list but not yet
// in its layout; the caller adds it to _rows and connects tapped.
TapTile *EmployeePickerSheet::_row(
    const QString &title, const QString &subtitle, const std::optional<QString> &image, const QString &icon)
{
    auto *row = new TapTile(_list);
    row->setObjectName(u"employeePickerRow"_s);
    row->setCursor(Qt::PointingHandCursor);
    kit::paintCard(row, {AppColors::surface(), AppColors::cardBorder(), px(14), 1});
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(px(12), px(10), px(12), px(10));
    line->setSpacing(px(12));
    const int side = px(44);
    auto *tile = new QWidget(row);
    tile->setObjectName(u"employeePickerTile"_s);
    tile->setFixedSize(side, side);
    kit::paintCard(tile, {AppColors::pageBackground(), QColor(), px(12), 0});
    auto *tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    // An absent image and one that resolves to nothing both end as an empty string here, and the
    // icon takes the picture's place.
    const QString url = resolvedUploadUrl(image).value_or(QString());
    if (url.isEmpty()) {
        tileLayout->addWidget(iconLabel(icon, 24, tile), 0, Qt::AlignCenter);
    } else {
        CachedNetImage::Options imageOptions;
        imageOptions.cornerRadius = px(12);
        imageOptions.progressSize = px(16);
        // The same icon stands in when the picture fails to load. It is captured by value because
        // the callback can run after this method has returned.
        imageOptions.errorElement = [icon](QWidget *parent) { return iconLabel(icon, 24, parent); };
        tileLayout->addWidget(new CachedNetImage(url, QSize(side, side), imageOptions, tile));
    }
    // The tile, both texts and the chevron let the mouse through, so a press anywhere on the card
    // reaches the TapTile underneath.
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::Bold;
    titleStyle.maxLines = 1;
    titleStyle.overflow = MyText::Overflow::Ellipsis;
    auto *titleText = new MyText(orDash(title), 15, titleStyle, row);
    titleText->setObjectName(u"employeePickerRowTitle"_s);
    titleText->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(titleText);
    // Copying the title's style keeps the one-line limit and the ellipsis for the subtitle.
    MyText::Style subtitleStyle = titleStyle;
    subtitleStyle.color = AppColors::bodyText();
    subtitleStyle.fontWeight = QFont::Normal;
    auto *subtitleText = new MyText(orDash(subtitle), 12, subtitleStyle, row);
    subtitleText->setObjectName(u"employeePickerRowSubtitle"_s);
    subtitleText->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(subtitleText);
    line->addLayout(texts, 1);
    QLabel *chevron = iconLabel(u"chevron_left"_s, 18, row);
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(chevron);
    return row;
}

// Throws away the whole list and builds it again for one of four states: loading, failed, empty or
// listed. Only the listed state sets _all, and _applySearch() relies on that to know whether there
// is anything to filter.
void EmployeePickerSheet::_rebuildRows()
{
    // takeAt(0) returns null once the layout is empty, which ends the loop. The stretch at the end
    // has no widget, and deleting a null pointer does nothing. The message box goes with its
    // children, so the pointers to it are cleared below.
    while (QLayoutItem *item = _rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    _employeeRows.clear();
    _message = nullptr;
    _messageBox = nullptr;
    const Texts &texts = _options.texts;
    // The options are kept as a copy so that index i stays the employee of row i until the next
    // rebuild, whatever the source does meanwhile.
    _shownOptions = _source ? _source->options() : QList<EmployeePickerOption> {};
    const bool loading = !_source || _source->isLoading();

    // The box is built even when employees are listed, because _applySearch() uses it later for
    // the no-result line.
    _messageBox = new QWidget(_list);
    _messageBox->setObjectName(u"employeePickerMessage"_s);
    auto *messageColumn = new QVBoxLayout(_messageBox);
    messageColumn->setContentsMargins(0, px(24), 0, px(24));
    messageColumn->setSpacing(px(10));
    if (loading) {
        auto *ring = new platform::ProgressRing(_messageBox);
        ring->setObjectName(u"employeePickerLoadingRing"_s);
        ring->setColor(AppColors::primary());
        ring->setFixedSize(px(26), px(26));
        messageColumn->addWidget(ring, 0, Qt::AlignHCenter);
    }
    // While the source is loading no rows show, even if it already has options.
    const bool listed = !loading && !_shownOptions.isEmpty();
    // A failure is asked for only when loading is over and there is nothing to list; a failed
    // refresh that still has options keeps showing them.
    const QString failure = _source && !loading && !listed ? _source->failure() : QString();
    if (!failure.isEmpty()) {
        // A list that failed says so with its retry, never "no employees".
        QWidget *failed = loadFailure(
            failure,
            [source = _source] {
                if (source)
                    source->ensureLoaded();
            },
            _messageBox);
        failed->setObjectName(u"employeePickerLoadFailure"_s);
        messageColumn->addWidget(failed);
        // With _all and _message both null, typing in the search field changes nothing while the
        // failure shows.
        _all = nullptr;
        _rows->addWidget(_messageBox);
        _rows->addStretch(1);
        return;
    }
    MyText::Style messageStyle;
    messageStyle.color = AppColors::bodyText();
    messageStyle.textAlign = Qt::AlignHCenter;
    // The text is left blank for a listed state because _applySearch() replaces this widget at the
    // end of the rebuild.
    _message = new MyText(listed ? QString() : loading ? texts.loading : texts.empty, 14, messageStyle, _messageBox);
    _message->setObjectName(u"employeePickerMessageText"_s);
    messageColumn->addWidget(_message);

    _all = nullptr;
    // _all is null here, so a keystroke cannot turn the loading or empty line into the no-result
    // line.
    if (!listed) {
        _rows->addWidget(_messageBox);
        _rows->addStretch(1);
        return;
    }
    // Built even when the options turn the "all" row off, since a non-null _all marks the listed
    // state; _applySearch() does the hiding. Its tap emits the same signal as the close button, so
    // the caller gets the same empty answer from both.
    _all = _row(texts.allTitle, texts.allSubtitle, std::nullopt, u"group"_s);
    _all->setObjectName(u"employeePickerAllRow"_s);
    connect(_all, &TapTile::tapped, this, &EmployeePickerSheet::closedWithoutChoice);
    _rows->addWidget(_all);
    for (const EmployeePickerOption &option : std::as_const(_shownOptions)) {
        TapTile *row = _row(option.name, option.jobTitle, option.profileImageUrl, u"person"_s);
        row->setProperty("employeeId", option.id);
        // The lambda holds its own copy of the option, which stays valid when _shownOptions is
        // replaced.
        connect(row, &TapTile::tapped, this, [this, option] { Q_EMIT employeeChosen(option); });
        _rows->addWidget(row);
        _employeeRows.append(row);
    }
    _rows->addWidget(_messageBox);
    // The stretch takes up the spare height and keeps a short list at the top.
    _rows->addStretch(1);
    // Applies the query already typed to the new rows, so a refresh does not undo the search, and
    // hides the blank message box when something matches.
    _applySearch();
}

void EmployeePickerSheet::_applySearch()
{
    if (!_all || !_message)
        return;
    const QString query = _search->text();
    bool any = false;
    for (qsizetype i = 0; i < _employeeRows.size(); ++i) {
        const bool match = matches(_shownOptions.at(i), query);
        _employeeRows.at(i)->setVisible(match);
        any = any || match;
    }
    // The "all" row needs allRow in every case. With no match it also needs allRowWithNoResult, so
    // with the default options it disappears and the no-result line stands alone.
    _all->setVisible(_options.allRow && (any || _options.allRowWithNoResult));
    // The style is copied before the old text widget is deleted, so the replacement looks the
    // same.
    MyText::Style style = _message->style();
    delete _message;
    _message = new MyText(any ? QString() : _options.texts.noResult, 14, style, _messageBox);
    _message->setObjectName(u"employeePickerMessageText"_s);
    _messageBox->layout()->addWidget(_message);
    _messageBox->setVisible(!any);
}

QList<TapTile *> EmployeePickerSheet::shownRows() const
{
    QList<TapTile *> shown;
    for (TapTile *row : _employeeRows) {
        // isHidden() tells whether the row itself was hidden by the search; isVisible() would also
        // be false for a matching row while the sheet is not on screen.
        if (!row->isHidden())
            shown.append(row);
    }
    return shown;
}

QString EmployeePickerSheet::messageText() const
{
    // While a failure shows, _message is null and the result is "", so the failure's words are not
    // available here.
    return _messageBox && !_messageBox->isHidden() && _message ? _message->text() : QString();
}

// Runs the sheet from opening to answer. The signals have to be connected before the await,
// because the code after it runs only once the sheet has been answered.
QCoro::Task<std::optional<EmployeePickerOption>> EmployeePickerSheet::pick(
    platform::Navigator &navigator, EmployeePickerSource *source, Options options)
{
    auto *sheet = new EmployeePickerSheet(source, std::move(options));
    // A view 800 pixels high gives a sheet of 576. Without a view the sheet keeps its natural
    // height.
    if (QWidget *view = navigator.view())
        sheet->setFixedHeight(qRound(view->height() * kHeightShare));
    // The navigator is held weakly because the signal can come long after this call; with the
    // sheet as context the connections end together with it.
    QPointer<platform::Navigator> nav(&navigator);
    connect(sheet, &EmployeePickerSheet::employeeChosen, sheet, [nav, sheet](const EmployeePickerOption &option) {
        if (nav)
            nav->closeOverlay(sheet, QVariant::fromValue(option.id));
    });
    // Closing without a value gives an answer that is not a string, which is how the check below
    // recognises that nobody was chosen.
    connect(sheet, &EmployeePickerSheet::closedWithoutChoice, sheet, [nav, sheet] {
        if (nav)
            nav->closeOverlay(sheet);
    });
    // A copy taken before the wait, to search in if the source is destroyed while the sheet is
    // open. After the await only the weak pointer may be used, not the raw one.
    const QList<EmployeePickerOption> offered = source ? source->options() : QList<EmployeePickerOption> {};
    QPointer<EmployeePickerSource> watched(source);
    const QVariant answer = co_await navigator.showBottomSheet(sheet);
    if (answer.metaType() != QMetaType::fromType<QString>())
        co_return std::nullopt;
    const QString id = answer.toString();
    // Looking the id up again returns the employee's present data; one who has left the list since
    // the tap gives no choice.
    const QList<EmployeePickerOption> now = watched ? watched->options() : offered;
    for (const EmployeePickerOption &option : now) {
        if (option.id == id)
            co_return option;
    }
    co_return std::nullopt;
}

} // namespace corvantile

#include "moc_employee_picker_sheet.cpp"
