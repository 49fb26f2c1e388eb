/*
 * Builds a scrolling page from two sources, the branch controller passed in and the profile
 * controller looked up in the registry, and sends taps back to them. build lays out the heading,
 * then takes one panel from _profilePanel and one card per section from _sectionCard, which in
 * turn makes a _menuRow for each key. The column choice comes from _columnsFor; build stores it
 * and resizeEvent compares against it, so a resize rebuilds the page only when the choice changes.
 * The helpers use _controller without checking it first, so build must leave early when it is
 * gone.
 */
#include "view/branch/branch_more_tab.h"

#include "controller/account/me_profile_controller.h"
#include "controller/auth/auth_logout.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_home_keys.h"
#include "core/resolved_upload_url.h"
#include "core/user_roles.h"
#include "utils/app_colors.h"
#include "view/branch/branch_glyph.h"
#include "view/settings/language_picker_sheet.h"
#include "widget/cached_net_image.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using Shape = BranchGlyph::Shape;
using K = MoreMenuKey;

using namespace Qt::StringLiterals;

namespace {

const QColor kSignOut = AppColors::failureText();
const QColor kDelete = AppColors::maroon();
const QColor kDefaultBox = AppColors::primaryTint();
// Design units, turned into pixels with px() at each use. _columnsFor subtracts the same margin
// and gap that build lays out, so a layout change in one place needs the same change in the other,
// or the column choice stops matching the real room.
constexpr int kSideMargin = 20;
constexpr int kGap = 16;

// Lets mouse events through, so that a tap on the text reaches the tile beneath it instead of
// ending at the label. A text longer than maxLines is cut with an ellipsis, which keeps long names
// from stretching the panel.
MyText *label(QWidget *parent, const QString &name, const QString &value, double size, QColor colour,
    QFont::Weight weight = QFont::Normal, int maxLines = 1)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    style.maxLines = maxLines;
    style.overflow = MyText::Overflow::Ellipsis;
    auto *text = new MyText(value, size, style, parent);
    text->setObjectName(name);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    return text;
}

QWidget *whiteCard(QWidget *parent, const QString &name)
{
    auto *card = new QWidget(parent);
    card->setObjectName(name);
    kit::paintCard(card, {AppColors::surface(), AppColors::cardBorder(), px(16), 1});
    return card;
}

QWidget *divider(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setObjectName(u"moreDivider"_s);
    line->setAttribute(Qt::WA_StyledBackground);
    line->setFixedHeight(1);
    fillBackground(line, AppColors::sectionDivider());
    return line;
}

// An empty colour or box means the default pair, which _menuRow fills in: the primary colour on
// kDefaultBox.
struct MenuIcon
{
    Shape shape;
    std::optional<QColor> colour;
    std::optional<QColor> box;
};

// Gives the glyph and colours of a menu key. For example financial yields Wallet with both colours
// empty, so its row draws a primary wallet on the default box, while leaves yields the sky colour
// on its own tint.
MenuIcon iconOf(K key)
{
    const QColor sky = AppColors::sky();
    const QColor skyBox = AppColors::skyTint();
    const QColor green = AppColors::success();
    const QColor greenBox = AppColors::greenWash();
    const QColor red = AppColors::error();
    const QColor redBox = AppColors::redWash();
    switch (key) {
    case K::language:
        return {Shape::Globe, AppColors::blue(), AppColors::selectedBackground()};
    case K::branches:
        return {Shape::Grid, {}, {}};
    case K::branchAdmins:
        return {Shape::Shield, sky, skyBox};
    case K::financial:
        return {Shape::Wallet, {}, {}};
    case K::leaves:
        return {Shape::Umbrella, sky, skyBox};
    case K::workSchedule:
        return {Shape::Clock, green, greenBox};
    case K::attendanceSettings:
        return {Shape::Fingerprint, AppColors::teal(), AppColors::tealSoft()};
    case K::procedureRules:
        return {Shape::Document, AppColors::orange(), AppColors::lateBackground()};
    case K::rewardPoints:
        return {Shape::Star, AppColors::violet(), AppColors::violetBackground()};
    case K::deductionsLog:
        return {Shape::TrendingDown, red, redBox};
    case K::attendanceLog:
        return {Shape::Calendar, green, greenBox};
    case K::tasksLog:
        return {Shape::Checklist, red, redBox};
    case K::leavesLog:
        return {Shape::Note, sky, skyBox};
    case K::managerActionsLog:
        return {Shape::History, AppColors::violet(), AppColors::violetBackground()};
    case K::personalInfo:
        return {Shape::Person, {}, {}};
    case K::changePassword:
        return {Shape::Lock, red, redBox};
    case K::notifications:
        return {Shape::Bell, AppColors::orange(), AppColors::orangeBackground()};
    case K::usageGuide:
        return {Shape::Book, sky, skyBox};
    case K::contact:
        return {Shape::Chat, AppColors::whatsApp(), AppColors::greenTint()};
    case K::privacy:
        return {Shape::Shield, green, greenBox};
    }
    // Reached only by a value that no case names. The switch has no default, so a compiler that
    // checks enum switches can point out a key added without an icon.
    return {Shape::Ellipsis, {}, {}};
}

// A job title of blanks counts as none: "  " trims to an empty string and the label of the role is
// shown, just as when the title is missing.
QString roleLine(const MeProfile &profile)
{
    QString title = profile.jobTitle.value_or(QString()).trimmed();
    return title.isEmpty() ? roles::label(profile.role) : title;
}

} // namespace

BranchMoreTab::BranchMoreTab(BranchHomeController *controller, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
{
    setObjectName(u"branchMoreTab"_s);
}

BranchMoreTab::~BranchMoreTab() = default;

// Takes the room between the side margins and returns a design width, which the caller still has
// to pass through px(). The step is at 900: 899 gives 228 and 900 gives 248.
int BranchMoreTab::profilePanelWidth(int availableWidth)
{
    return availableWidth >= 900 ? 248 : 228;
}

// Judges only the room left for the cards, after the panel and the gap are taken off; passing the
// whole tab width would choose two columns too early.
bool BranchMoreTab::twoCardColumns(int cardsWidth)
{
    return cardsWidth >= 760;
}

// The one place where the choice is made, used by build and resizeEvent alike, so both agree for
// the same width. With px() at 1:1, a tab of 1100 leaves 1060 between the margins, the panel takes
// 248 and the gap 16, and the remaining 796 gives two columns. A tab of 1000 leaves 960 and then
// 696, so the cards stand in one.
BranchMoreTab::Columns BranchMoreTab::_columnsFor(int tabWidth)
{
    const int available = tabWidth - 2 * px(kSideMargin);
    const int panelWidth = px(profilePanelWidth(available));
    return {panelWidth, twoCardColumns(available - panelWidth - px(kGap))};
}

void BranchMoreTab::resizeEvent(QResizeEvent *event)
{
    platform::View::resizeEvent(event);
    // A hidden tab is built at whatever width it had; its columns follow the width it is shown at.
    const Columns columns = _columnsFor(event->size().width());
    // Before the first build there are no stored columns to compare with, and that build reads the
    // width itself. Later a resize that keeps both values, such as 1100 to 1200 at 1:1, leaves the
    // page and its scroll position alone.
    if (isBuilt() && (columns.panelWidth != _panelWidth || columns.twoColumns != _twoColumns))
        scheduleRebuild();
}

void BranchMoreTab::build(QWidget *content)
{
    if (!_controller)
        return;
    auto &registry = platform::ControllerRegistry::instance();
    // The profile controller may not be registered yet, so find is called only after the check. A
    // null result is carried on to _profilePanel, which then shows a spinner.
    MeProfileController *me
        = registry.isRegistered<MeProfileController>() ? registry.find<MeProfileController>() : nullptr;
    const std::optional<MeProfile> profile = me ? me->profile.get() : std::nullopt;
    // False while the profile is not loaded, so until then the sections are those of a user who is
    // not a branch administrator.
    const bool branchAdministrator = profile && roles::isBranchAdmin(profile->role);

    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(u"moreScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    fillBackground(scroll->viewport(), AppColors::workspaceBackground());
    outer->addWidget(scroll);
    auto *body = new QWidget;
    body->setObjectName(u"moreBody"_s);
    fillBackground(body, AppColors::workspaceBackground());
    // The scroll area takes ownership of the body here, which is why the body is created without a
    // parent.
    scroll->setWidget(body);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(px(kSideMargin), px(20), px(kSideMargin), px(24));
    column->setSpacing(px(kGap));

    //: A label of the branch more tab.
    column->addWidget(label(body, u"moreTitle"_s, tr("المزيد"), 22, AppColors::appBarTitle(), QFont::ExtraBold));
    const QList<BranchHomeKeys::MoreSection> sections = BranchHomeKeys::moreSections(branchAdministrator);
    // The subtitle joins the first three section titles, so moreSections has to return at least
    // three sections for either role; at() does not accept an index past the end.
    column->addWidget(label(body, u"moreSubtitle"_s,
        QStringList {sections.at(0).title, sections.at(1).title, sections.at(2).title}.join(u"، "_s), 14,
        AppColors::bodyText()));

    const Columns columns = _columnsFor(width());
    // Remembered for resizeEvent and showsTwoCardColumns. Both values must be the ones this build
    // lays out, or the next resize would compare against columns that are not on screen.
    _panelWidth = columns.panelWidth;
    _twoColumns = columns.twoColumns;
    auto *row = new QHBoxLayout;
    row->setSpacing(px(kGap));
    QWidget *panel = _profilePanel(body, me);
    panel->setFixedWidth(columns.panelWidth);
    row->addWidget(panel, 0, Qt::AlignTop);
    auto *cards = new QGridLayout;
    cards->setSpacing(px(kGap));
    if (columns.twoColumns) {
        cards->setColumnStretch(0, 1);
        cards->setColumnStretch(1, 1);
    }
    // In two columns the cards fill row by row: index 2 goes to row 1, column 0 and index 3 to row
    // 1, column 1. In one column the index is the row. Top alignment keeps a short card at its own
    // height beside a taller one.
    for (int index = 0; index < sections.size(); ++index) {
        QWidget *card = _sectionCard(body, sections.at(index).title, sections.at(index).keys);
        if (columns.twoColumns)
            cards->addWidget(card, index / 2, index % 2, Qt::AlignTop);
        else
            cards->addWidget(card, index, 0, Qt::AlignTop);
    }
    row->addLayout(cards, 1);
    column->addLayout(row);
    column->addStretch(1);
}

// Chooses what the panel shows from the profile, its loading flag and its error. The order of the
// checks matters: a profile already loaded stays visible during a reload and after a failed one,
// and only a missing profile gives way to the spinner or the error text. Each path returns the
// same shell, so build can set its width without knowing the state.
QWidget *BranchMoreTab::_profilePanel(QWidget *parent, MeProfileController *me) const
{
    QWidget *shell = whiteCard(parent, u"moreProfilePanel"_s);
    auto *column = new QVBoxLayout(shell);
    column->setContentsMargins(px(16), px(16), px(16), px(16));
    column->setSpacing(px(12));
    const auto spinner = [shell] {
        auto *ring = new platform::ProgressRing(shell);
        ring->setObjectName(u"profileLoading"_s);
        ring->setColor(AppColors::primary());
        ring->setFixedSize(px(28), px(28));
        return ring;
    };
    if (!me) {
        column->addWidget(spinner(), 0, Qt::AlignCenter);
        return shell;
    }
    const std::optional<MeProfile> &profile = me->profile.get();
    if (me->isLoading.get() && !profile) {
        column->addWidget(spinner(), 0, Qt::AlignCenter);
        return shell;
    }
    // Neither a profile nor a load in progress: the stored error is shown, or a general text when
    // there is none, with a button to try again.
    if (!profile) {
        column->addWidget(label(shell, u"profileError"_s,
                              me->error.get().value_or(
                                  //: Stays Arabic in the Kurdish interface too.
                                  tr("تعذر تحميل الملف الشخصي")),
                              13, AppColors::errorText(), QFont::Normal, 3),
            0, Qt::AlignHCenter);
        auto *retry = new QPushButton(
            //: A button of the branch more tab.
            //: Stays Arabic in the Kurdish interface too.
            tr("إعادة المحاولة"), shell);
        retry->setObjectName(u"profileRetry"_s);
        retry->setFlat(true);
        // The profile controller is the context object, so Qt drops the connection when it is
        // destroyed and the captured pointer is not used after that.
        connect(retry, &QPushButton::clicked, me, [me] { platform::detach(me, me->load()); });
        column->addWidget(retry, 0, Qt::AlignHCenter);
        return shell;
    }
    // A profile together with an error means that the shown data may be out of date. The bar tells
    // this above the content and offers a reload instead of hiding what is known.
    if (const std::optional<QString> &failure = me->error.get())
        column->addWidget(notCurrentBar(
            *failure, [me] { platform::detach(me, me->load()); }, shell));
    column->addWidget(_profileContent(shell, *me));
    return shell;
}

// The profile must hold a value, since it is dereferenced at once; _profilePanel calls this only
// after it has ruled out the empty case.
QWidget *BranchMoreTab::_profileContent(QWidget *parent, MeProfileController &me) const
{
    const MeProfile profile = *me.profile.get();
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(12));
    auto *head = new QHBoxLayout;
    head->setSpacing(px(10));
    auto *avatar = new QWidget(box);
    avatar->setFixedSize(px(56), px(56));
    const std::optional<QString> picture = resolvedUploadUrl(profile.profileImageUrl);
    // Without a usable address a person glyph in a tinted circle stands in for the picture. An
    // image that fails to load gets the same glyph in the body text colour through errorElement.
    if (picture) {
        CachedNetImage::Options options;
        options.circular = true;
        options.progressSize = 16;
        options.errorElement = [](QWidget *holder) -> QWidget * {
            return new BranchGlyph(Shape::Person, 28, AppColors::bodyText(), holder);
        };
        new CachedNetImage(*picture, QSize(px(56), px(56)), options, avatar);
    } else {
        auto *circle = new QWidget(avatar);
        circle->setObjectName(u"avatarCircle"_s);
        circle->setFixedSize(px(56), px(56));
        // A radius of half the side, 28 of 56, turns the square into a circle. The pencil below
        // does the same with 10 of 20.
        kit::paintCard(circle, {AppColors::illustrationBg(), QColor(), px(28), 0});
        auto *glyph = new BranchGlyph(Shape::Person, 28, AppColors::primary(), circle);
        glyph->move((px(56) - glyph->width()) / 2, (px(56) - glyph->height()) / 2);
    }
    // Created after the picture or circle, its siblings in the avatar, so that it is stacked above
    // them and receives the tap.
    auto *pencil = new TapTile(avatar);
    pencil->setObjectName(u"avatarEdit"_s);
    pencil->setFixedSize(px(20), px(20));
    kit::paintCard(pencil, {AppColors::primary(), QColor(), px(10), 0});
    auto *pencilGlyph = new BranchGlyph(Shape::Pencil, 12, Qt::white, pencil);
    pencilGlyph->move((px(20) - pencilGlyph->width()) / 2, (px(20) - pencilGlyph->height()) / 2);
    // 56 minus 20 is 36, so the pencil touches the bottom edge of the avatar, at its left side.
    pencil->move(0, px(36));
    // Tied to the controller as context object: once the controller is destroyed the connection is
    // gone, so the handler needs no null check of its own.
    connect(pencil, &TapTile::tapped, _controller.data(),
        [controller = _controller] { controller->onMoreMenuTap(MoreMenuKey::personalInfo); });
    head->addWidget(avatar);
    auto *names = new QVBoxLayout;
    names->addWidget(label(box, u"profileName"_s, profile.displayName(), 15, AppColors::appBarTitle(), QFont::Bold, 2));
    names->addWidget(label(box, u"profileRole"_s, roleLine(profile), 12, AppColors::bodyText()));
    head->addLayout(names, 1);
    column->addLayout(head);

    const QString branchName = _controller->currentBranch.get().name.trimmed();
    auto *chip = new QWidget(box);
    chip->setObjectName(u"profileBranchChip"_s);
    kit::paintCard(chip, {AppColors::selectedBackground(), QColor(), px(10), 0});
    auto *chipLayout = new QHBoxLayout(chip);
    chipLayout->setContentsMargins(px(10), px(6), px(10), px(6));
    //: A text of the branch more tab.
    //: Stays Arabic in the Kurdish interface too.
    const QString branchLine = tr("الفرع: %1").arg(branchName);
    // Without a current branch, or with a name of blanks only, the chip shows the organisation's
    // name instead of a branch line with nothing after the colon.
    chipLayout->addWidget(label(chip, u"profileBranch"_s, branchName.isEmpty() ? profile.organizationName : branchLine,
        12, AppColors::primary(), QFont::DemiBold, 2));
    column->addWidget(chip);
    column->addWidget(divider(box));

    QWidget *info = _actionRow(
        //: A text of the branch more tab.
        box, u"personalInfoAction"_s, int(Shape::Person), AppColors::primary(), tr("المعلومات الشخصية"), false);
    // _actionRow returns a plain QWidget, but what it makes is a TapTile, so the cast succeeds and
    // the tap signal can be connected.
    connect(qobject_cast<TapTile *>(info), &TapTile::tapped, _controller.data(),
        [controller = _controller] { controller->onMoreMenuTap(MoreMenuKey::personalInfo); });
    column->addWidget(info);
    // While signing out, the row shows a ring and another text. It can still be tapped, so the
    // handler below checks loggingOut again.
    const bool busy = _controller->loggingOut.get();
    //: The sign-out row of the branch's more tab.
    const QString signOutText = tr("تسجيل الخروج");
    QWidget *signOut = _actionRow(
        box, u"signOutAction"_s, int(Shape::Logout), kSignOut, busy ? tr("جارٍ تسجيل الخروج...") : signOutText, busy);
    connect(qobject_cast<TapTile *>(signOut), &TapTile::tapped, _controller.data(), [controller = _controller] {
        if (!controller || controller->loggingOut.peek())
            return;
        // The controller is passed as a parameter rather than captured. A coroutine copies its
        // parameters into its own frame, while the captures live in the lambda object, which is
        // gone once this statement ends, long before the user answers.
        platform::detach(controller, [](QPointer<BranchHomeController> home) -> QCoro::Task<> {
            const bool confirmed = co_await AuthLogout::confirm();
            // The controller can be destroyed while the question is open, so the pointer is tested
            // again after the wait. A refusal ends here with nothing changed.
            if (confirmed && home)
                co_await home->onLogoutTap();
        }(controller));
    });
    column->addWidget(signOut);
    // Only an organisation administrator gets the row that deletes the whole organisation account;
    // for other roles it is not created at all.
    if (roles::isOrgAdmin(profile.role)) {
        QWidget *remove = _actionRow(box, u"deleteOrganizationAction"_s, int(Shape::Trash), kDelete,
            //: Stays Arabic in the Kurdish interface too.
            tr("حذف الحساب بالكامل"), false);
        connect(qobject_cast<TapTile *>(remove), &TapTile::tapped, _controller.data(),
            [controller = _controller] { platform::detach(controller, controller->onDeleteOrganizationAccountTap()); });
        column->addWidget(remove);
    }
    return box;
}

// Makes the row without connecting it; each caller attaches its own tap handler. The glyph travels
// as an int because the header does not know BranchGlyph, and is turned back into a Shape here.
QWidget *BranchMoreTab::_actionRow(
    QWidget *parent, const QString &name, int glyph, const QColor &colour, const QString &text, bool busy) const
{
    auto *row = new TapTile(parent);
    row->setObjectName(name);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, px(6), 0, px(6));
    layout->setSpacing(px(10));
    // The ring takes the place of the glyph at the same nominal size of 20, so the text keeps its
    // position when the row becomes busy.
    if (busy) {
        auto *ring = new platform::ProgressRing(row);
        ring->setColor(colour);
        ring->setFixedSize(px(20), px(20));
        layout->addWidget(ring);
    } else {
        layout->addWidget(new BranchGlyph(Shape(glyph), 20, colour, row));
    }
    layout->addWidget(label(row, u"actionLabel"_s, text, 14, colour, QFont::DemiBold), 1);
    return row;
}

// The heading shows the title and the number of keys. One divider follows the heading and one
// stands between neighbouring rows, so three keys give three dividers and none below the last row.
// An empty list leaves the heading with a count of 0 and its divider.
QWidget *BranchMoreTab::_sectionCard(QWidget *parent, const QString &title, const QList<MoreMenuKey> &keys) const
{
    QWidget *card = whiteCard(parent, u"moreSectionCard"_s);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(16), px(12), px(16), px(8));
    column->setSpacing(px(4));
    auto *head = new QHBoxLayout;
    head->addWidget(label(card, u"sectionTitle"_s, title, 15, AppColors::appBarTitle(), QFont::Bold), 1);
    head->addWidget(label(card, u"sectionCount"_s, QString::number(keys.size()), 13, AppColors::bodyText()));
    column->addLayout(head);
    column->addWidget(divider(card));
    for (int index = 0; index < keys.size(); ++index) {
        if (index > 0)
            column->addWidget(divider(card));
        column->addWidget(_menuRow(card, keys.at(index)));
    }
    return card;
}

QWidget *BranchMoreTab::_menuRow(QWidget *parent, MoreMenuKey key) const
{
    const MenuIcon icon = iconOf(key);
    auto *row = new TapTile(parent);
    row->setObjectName(u"moreMenuRow"_s);
    // Rows share one object name, so this property is what tells them apart.
    row->setProperty("key", int(key));
    row->setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, px(8), 0, px(8));
    layout->setSpacing(px(12));
    auto *box = new QWidget(row);
    box->setObjectName(u"menuIconBox"_s);
    // The box would otherwise take the taps that land on it, and the row would not react there.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFixedSize(px(36), px(36));
    kit::paintCard(box, {icon.box.value_or(kDefaultBox), QColor(), px(10), 0});
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(
        new BranchGlyph(icon.shape, 20, icon.colour.value_or(AppColors::primary()), box), 0, Qt::AlignCenter);
    layout->addWidget(box);
    layout->addWidget(label(row, u"menuLabel"_s, BranchHomeKeys::label(key), 14, AppColors::appBarTitle()), 1);
    layout->addWidget(new BranchGlyph(Shape::ChevronLeft, 16, AppColors::mutedText(), row));
    connect(row, &TapTile::tapped, _controller.data(), [controller = _controller, key] {
        // The language is chosen in a sheet opened from here; the other keys go to the controller,
        // which decides what they open.
        if (key == MoreMenuKey::language)
            platform::detach(controller, showLanguagePickerSheet());
        else if (controller)
            controller->onMoreMenuTap(key);
    });
    return row;
}

} // namespace corvantile

#include "moc_branch_more_tab.cpp"
