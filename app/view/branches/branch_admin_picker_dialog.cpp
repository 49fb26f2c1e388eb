/*
 * Lets the user pick one branch administrator, or all of them, from a searchable list in an
 * overlay. show() opens the dialog and suspends until it closes; a tapped row goes through
 * _choose(), which closes the overlay with the choice in a QVariant that show() unpacks. The
 * constructor builds the fixed parts once, while _fillRows() rebuilds the rows from _admins at the
 * start and after each change of the search text. _admins itself is not filtered in place, so
 * clearing the search brings the full list back.
 */
#include "view/branches/branch_admin_picker_dialog.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/branches/branch_admin_view_parts.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/navigator.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::BranchAdminPickerDialog

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace parts = branch_admin_parts;

namespace {

// Read once when the statics are initialised; the rows built later reuse these values.
const QColor kTile = AppColors::pageBackground();
const QColor kAvatarFill = AppColors::skyTint();
const QColor kAvatarIcon = AppColors::sky();

// One tile of the picker; the whole tile runs the action.
class PickerRow final : public QFrame
{
public:
    PickerRow(const QString &title, const QString &subtitle, const std::optional<QString> &image,
        const QString &iconName, std::function<void()> onTap, QWidget *parent)
        : QFrame(parent)
        , _onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        kit::paintCard(this, {kTile, QColor(), platform::pxRadius(12), 0});
        auto *line = new QHBoxLayout(this);
        line->setContentsMargins(px(10), px(8), px(10), px(8));
        line->setSpacing(px(10));
        line->addWidget(parts::avatar(image, 36, iconName, kAvatarIcon, kAvatarFill, this));
        auto *column = new QVBoxLayout;
        column->setSpacing(0);
        MyText *shownTitle = parts::text(title, 14, AppColors::titleText(), this, QFont::Bold, 1);
        shownTitle->setObjectName(u"pickerRowTitle"_s);
        column->addWidget(shownTitle);
        column->addWidget(parts::text(subtitle, 12, AppColors::bodyText(), this, {}, 1));
        line->addLayout(column, 1);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Other buttons, and a row without an action, fall through to the base class.
        if (event->button() == Qt::LeftButton && _onTap) {
            // The action closes the dialog, which can destroy this row and _onTap with it. The
            // local copy keeps the lambda and its captured administrator alive until the call
            // returns, and no member is touched afterwards.
            const auto tap = _onTap;
            tap();
            return;
        }
        QFrame::mouseReleaseEvent(event);
    }

private:
    std::function<void()> _onTap;
};

} // namespace

BranchAdminPickerDialog::BranchAdminPickerDialog(
    QList<BranchAdminUser> admins, std::optional<QString> error, QWidget *parent)
    : QWidget(parent)
    , _admins(std::move(admins))
    , _error(std::move(error))
{
    setObjectName(u"branchAdminPickerDialog"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {AppColors::surface(), QColor(), platform::pxRadius(16), 0});
    setMaximumSize(px(520), px(560));
    // Keeps the dialog from shrinking when a search leaves few rows; the smaller of the two values
    // can't exceed the maximum height set above.
    setMinimumHeight(std::min(px(420), px(560)));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(16), px(14), px(16), px(16));
    column->setSpacing(px(10));
    auto *head = new QHBoxLayout;
    head->addWidget(parts::text(tr("اختيار مدير فرع"), 16, AppColors::titleText(), this, QFont::Bold), 1);
    auto *close = new QToolButton(this);
    close->setObjectName(u"pickerCloseButton"_s);
    close->setAutoRaise(true);
    close->setIcon(QIcon(assetIcon(u"close"_s, AppColors::bodyText(), px(18), devicePixelRatioF())));
    // Closes without handing over a choice, unlike _choose().
    connect(close, &QToolButton::clicked, this, [this] {
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(this);
    });
    head->addWidget(close);
    column->addLayout(head);
    _search = new QLineEdit(this);
    _search->setObjectName(u"pickerSearch"_s);
    _search->setPlaceholderText(tr("بحث عن مدير فرع"));
    _search->setFont(appFontFor(u"بحث"_s, platform::pxFont(14), QFont::Normal));
    kit::makeField(
        _search, {AppColors::surface(), AppColors::border(), platform::pxRadius(10)}, QMargins(10, 0, 10, 0));
    // Adds 2 * (6 + 1) = 14 pixels to the size hint. It has to follow the font and field styling,
    // because the hint depends on them.
    _search->setMinimumHeight(_search->sizeHint().height() + 2 * (6 + 1));
    // The slot takes no argument and reads the text from _search itself, so the same method also
    // serves the first fill.
    connect(_search, &QLineEdit::textChanged, this, &BranchAdminPickerDialog::_fillRows);
    column->addWidget(_search);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    _rows = new QWidget;
    _rows->setObjectName(u"pickerRows"_s);
    _rowsLayout = new QVBoxLayout(_rows);
    _rowsLayout->setContentsMargins(0, 0, 0, 0);
    _rowsLayout->setSpacing(px(8));
    // The scroll area takes ownership of _rows, which was created without a parent.
    scroll->setWidget(_rows);
    column->addWidget(scroll, 1);
    // Must come last: it uses _search, _rows and _rowsLayout, all set above.
    _fillRows();
}

BranchAdminPickerDialog::~BranchAdminPickerDialog() = default;

// nullopt means that nothing was chosen. "الكل" is a real choice with its flag set to true, so a
// caller must not treat the two alike. The navigator is held by reference across the suspension
// and has to outlive it.
QCoro::Task<std::optional<BranchAdminFilterChoice>> BranchAdminPickerDialog::show(
    platform::Navigator &navigator, QList<BranchAdminUser> admins, std::optional<QString> error)
{
    auto *dialog = new BranchAdminPickerDialog(std::move(admins), std::move(error));
    platform::OverlayOptions options;
    options.dialogMaxWidth = 520;
    const QVariant answer = co_await navigator.showDialog(dialog, options);
    // An answer of another type, an invalid QVariant included, counts as no choice.
    if (answer.metaType() != QMetaType::fromType<BranchAdminFilterChoice>())
        co_return std::nullopt;
    co_return answer.value<BranchAdminFilterChoice>();
}

// A blank query keeps the whole list, and the order of the list is preserved. The query " ADM "
// becomes "adm" and finds "Admin" anywhere in a name; an administrator without a name can match by
// e-mail only.
QList<BranchAdminUser> BranchAdminPickerDialog::matching(const QList<BranchAdminUser> &admins, const QString &query)
{
    const QString wanted = query.trimmed().toLower();
    if (wanted.isEmpty())
        return admins;
    QList<BranchAdminUser> kept;
    for (const BranchAdminUser &admin : admins)
        if (admin.fullName.value_or(QString()).toLower().contains(wanted) || admin.email.toLower().contains(wanted))
            kept.append(admin);
    return kept;
}

// A name made of spaces counts as missing, so "  " shows the e-mail.
QString BranchAdminPickerDialog::rowTitle(const BranchAdminUser &admin)
{
    return admin.fullName && !admin.fullName->trimmed().isEmpty() ? admin.fullName->trimmed() : admin.email;
}

QString BranchAdminPickerDialog::rowSubtitle(const BranchAdminUser &admin)
{
    //: A text of the branch admin picker dialog.
    return admin.branchNames.isEmpty() ? tr("مدير فرع") : admin.branchNames.first();
}

void BranchAdminPickerDialog::_fillRows()
{
    // takeAt() hands over the layout item but leaves its widget a child of _rows, so both are
    // disposed of separately. The stretch at the end has no widget, hence the null check.
    while (QLayoutItem *item = _rowsLayout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    // A non-empty error replaces every row, "الكل" included, whatever the search says; an empty
    // one counts as no error.
    if (_error && !_error->isEmpty()) {
        MyText *message = parts::text(*_error, 14, AppColors::bodyText(), _rows, {}, 0, Qt::AlignCenter);
        message->setObjectName(u"pickerError"_s);
        _rowsLayout->addWidget(message);
        _rowsLayout->addStretch(1);
        return;
    }
    // Built outside matching(), so it stays on top even when the query matches nobody.
    auto *all = new PickerRow(
        //: A text of the branch admin picker dialog.
        tr("الكل"), tr("عرض كل مدراء الفروع"), std::nullopt, u"group"_s,
        [this] {
            _choose(BranchAdminFilterChoice {true, std::nullopt, QString()});
        },
        _rows);
    all->setObjectName(u"pickerRowAll"_s);
    _rowsLayout->addWidget(all);
    int index = 0;
    for (const BranchAdminUser &admin : matching(_admins, _search->text())) {
        const QString title = rowTitle(admin);
        // The lambda copies the administrator and title, because the filtered list is gone by the
        // time of a tap.
        auto *row = new PickerRow(
            title, rowSubtitle(admin), admin.profileImageUrl, u"admin_panel"_s,
            [this, admin, title] {
                _choose(BranchAdminFilterChoice {false, admin.email, title});
            },
            _rows);
        // Numbers the rows shown, not the positions in _admins: after a search pickerRow_0 is the
        // first match.
        row->setObjectName(u"pickerRow_%1"_s.arg(index++));
        _rowsLayout->addWidget(row);
    }
    // Takes up the spare height, so a few rows stay at the top instead of spreading out.
    _rowsLayout->addStretch(1);
}

// The QVariant must hold exactly BranchAdminFilterChoice, the type show() tests for. Without a
// current navigator the dialog stays open.
void BranchAdminPickerDialog::_choose(const BranchAdminFilterChoice &choice)
{
    if (platform::Navigator *nav = platform::Navigator::current())
        nav->closeOverlay(this, QVariant::fromValue(choice));
}

} // namespace corvantile

#include "moc_branch_admin_picker_dialog.cpp"
