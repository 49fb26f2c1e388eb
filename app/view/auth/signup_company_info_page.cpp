/*
 * Lays out the company step of the sign-up: the name, a picker for the business activity and a
 * free text for an activity outside the list. The running wizard's RegisterController holds the
 * chosen key and the free text. A tap on the picker opens a bottom sheet; a row there writes the
 * key to the controller and closes the sheet. Two LiveSections read the key, so the picker's label
 * and the extra field follow the choice without a rebuild of the page and its name field.
 */
#include "view/auth/signup_company_info_page.h"

#include "controller/auth/register_controller.h"
#include "l10n/signup_business_activity_label.h"
#include "utils/app_colors.h"
#include "view/auth/signup_page_kit.h"
#include "widget/auth_input_field.h"
#include "widget/live_section.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/navigator.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxHeight;
using platform::pxRadius;

namespace {

// Share of the window height given to the list in the sheet; the handle and the title come on top
// of that.
constexpr double kSheetListShare = 0.42;

// Chooses the text of the picker: the placeholder while no key is set, the user's own words for
// the free-text activity, else the translated label of the key. The free text is ignored for any
// other key.
QString displayActivityLabel(const std::optional<QString> &key, const QString &otherText)
{
    if (!key || key->isEmpty())
        return SignupCompanyInfoPage::tr("حدد نوع النشاط التجاري");
    // Blank text does not count: with the free-text key and three spaces, the picker falls through
    // to the key's ordinary label instead of looking empty.
    if (*key == RegisterController::kOtherActivity && !otherText.trimmed().isEmpty())
        return otherText.trimmed();
    return signupBusinessActivityLabel(*key);
}

// The sheet of the nine activities; a row sets the key (and empties the free text unless it is "أخرى").
QWidget *activitySheet(RegisterController &c)
{
    // Has no parent here; the caller passes the finished sheet to the navigator.
    auto *sheet = new QWidget();
    sheet->setObjectName(u"businessActivitySheet"_s);
    kit::paintTopCard(sheet, {AppColors::surface(), QColor(), pxRadius(20), 0});
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(px(16), pxHeight(10), px(16), pxHeight(12));
    column->setSpacing(pxHeight(10));
    auto *handle = new QWidget(sheet);
    handle->setObjectName(u"sheetGrabHandle"_s);
    // Fixed size without px(), so the corner radius of 2 stays half the height and the ends stay
    // round.
    handle->setFixedSize(40, 4);
    kit::paintCard(handle, {AppColors::border(), QColor(), 2, 0});
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addWidget(signup::text(
        SignupCompanyInfoPage::tr("نوع النشاط التجاري"), 17, AppColors::appBarTitle(), QFont::Bold, sheet));
    auto *scroll = new QScrollArea(sheet);
    scroll->setObjectName(u"businessActivityList"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *rows = new QWidget();
    rows->setObjectName(u"businessActivityRows"_s);
    rows->setAttribute(Qt::WA_StyledBackground);
    fillBackground(rows, AppColors::surface());
    auto *list = new QVBoxLayout(rows);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    // Becomes null when the sheet is destroyed, so a tap handler that runs late does not ask the
    // navigator to close a sheet that is gone.
    QPointer<QWidget> alive(sheet);
    int index = 0;
    for (const QString &key : signupBusinessActivityKeys()) {
        auto *row = new TapTile(rows);
        row->setObjectName(u"businessActivityRow%1"_s.arg(index++));
        row->setProperty("activityKey", key);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(px(6), pxHeight(12), px(6), pxHeight(12));
        // With no choice yet, the empty optional equals none of the keys and no row is
        // highlighted. peek() is enough, because the sheet is built anew for each opening and
        // closes after a choice.
        const bool chosen = c.selectedBusinessActivity.peek() == key;
        line->addWidget(signup::text(signupBusinessActivityLabel(key), 15,
            chosen ? AppColors::primary() : AppColors::appBarTitle(), chosen ? QFont::Bold : QFont::Medium, row));
        // The key is captured by value, since the loop's reference ends before any tap. The choice
        // is stored before the sheet is closed, so it also holds when there is no navigator to
        // close it.
        QObject::connect(row, &TapTile::tapped, row, [&c, key, alive] {
            c.selectedBusinessActivity.set(key);
            // Another activity drops the free text, so old words do not come back later; choosing
            // the free-text row again keeps what was typed.
            if (key != RegisterController::kOtherActivity)
                c.otherBusinessActivityController().set(QString());
            if (auto *navigator = platform::Navigator::current(); navigator && alive)
                navigator->closeOverlay(alive);
        });
        list->addWidget(row);
    }
    list->addStretch(1);
    scroll->setWidget(rows);
    const platform::Navigator *navigator = platform::Navigator::current();
    // Without a navigator 720 stands in for the window height. That gives 720 * 0.42 = 302.4, so a
    // list of 302; a window of 900 gives 378. The height is taken once, when the sheet is built.
    const int windowHeight = navigator ? navigator->view()->height() : 720;
    scroll->setFixedHeight(qRound(windowHeight * kSheetListShare));
    column->addWidget(scroll);
    return sheet;
}

// Looks like a field: briefcase, the chosen activity (or the placeholder) and a down arrow; one tap target.
void activityPicker(RegisterController &c, QWidget *content)
{
    // Both values are read with get(), so the picker follows the free text as it is typed as well
    // as the chosen key.
    const std::optional<QString> key = c.selectedBusinessActivity.get();
    const QString otherText = c.otherBusinessActivityController().get();
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *box = new TapTile(content);
    box->setObjectName(u"businessActivityPicker"_s);
    kit::paintCard(box, {AppColors::surface(), AuthInputField::fieldBorder(), pxRadius(14), 1});
    auto *shadow = new QGraphicsDropShadowEffect(box);
    shadow->setColor(QColor(0, 0, 0, 12));
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(10);
    box->setGraphicsEffect(shadow);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(14), pxHeight(14), px(14), pxHeight(14));
    row->setSpacing(px(10));
    row->addWidget(signup::icon(u"briefcase"_s, AuthInputField::hintGrey(), px(20), box));
    // The same test as in displayActivityLabel(), so the grey of a hint goes with the placeholder
    // and the dark colour with a real choice. The two must change together.
    const bool chosen = key && !key->isEmpty();
    auto *label = signup::text(displayActivityLabel(key, otherText), 15,
        chosen ? AppColors::appBarTitle() : AuthInputField::hintGrey(), QFont::Medium, box);
    label->setObjectName(u"businessActivityText"_s);
    row->addWidget(label, 1);
    row->addWidget(signup::icon(u"chevron_down"_s, AuthInputField::hintGrey(), px(18), box));
    // The sheet is built only when there is a navigator to show it; otherwise it would be left
    // without an owner.
    QObject::connect(box, &TapTile::tapped, box, [&c] {
        if (auto *navigator = platform::Navigator::current())
            (void)navigator->showBottomSheet(activitySheet(c));
    });
    layout->addWidget(box);
}

// The free-text activity, only while "أخرى" is chosen.
void otherActivitySection(RegisterController &c, QWidget *content)
{
    // The layout is set up before the early return, with no margins or spacing, so a section
    // without the field adds no space of its own.
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // An unset key also differs from the free-text key and ends here. The section reads the key
    // alone and just passes the free text on, so typing does not rebuild the field under the
    // cursor.
    if (c.selectedBusinessActivity.get() != RegisterController::kOtherActivity)
        return;
    // This gap belongs to the section rather than to the page, so it comes and goes with the
    // field.
    column->addSpacing(pxHeight(16));
    signup::labelledInput(column, SignupCompanyInfoPage::tr("اكتب نوع النشاط التجاري"),
        c.otherBusinessActivityController(), SignupCompanyInfoPage::tr("صف نشاطك باختصار"), u"note"_s,
        u"otherBusinessActivityEdit"_s);
}

} // namespace

SignupCompanyInfoPage::SignupCompanyInfoPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"signupCompanyInfoPage"_s);
}

SignupCompanyInfoPage::~SignupCompanyInfoPage() = default;

void SignupCompanyInfoPage::build(QWidget *content)
{
    // Has to come first, since all the bindings below need the controller; without a wizard
    // nothing is built.
    RegisterController *controller = signup::runningWizard(content);
    if (!controller)
        return;
    RegisterController &c = *controller;
    //: A button of the signup company info page.
    auto *next = signup::primaryButton(tr("التالي"), 52, false, content);
    next->setObjectName(u"signupNextButton"_s);
    // A plain call, with no detach(): the controller handles the step change within the click. As
    // the context object it also ends the connection when it is destroyed.
    connect(next, &QPushButton::clicked, &c, [&c] { c.goToLocationStep(); });
    QVBoxLayout *column = signup::scaffold(content, signup::stepBar(2, content), next);
    QWidget *parent = column->parentWidget();
    //: A text of the signup company info page.
    signup::intro(column, tr("معلومات الشركة"), tr("أخبرنا المزيد عن عملك لمساعدتنا في تخصيص تجربتك في كورفانتيل"));
    //: A label of the signup company info page.
    signup::labelledInput(column, tr("اسم الشركة"), c.companyNameController(), tr("ادخل اسم الشركة، المؤسسة"),
        u"building"_s, u"companyNameEdit"_s);
    column->addSpacing(pxHeight(16));
    // The picker stands under the label like an ordinary field, but is a LiveSection, so a new
    // choice replaces just its contents.
    signup::labelledField(column, signup::fieldLabel(tr("نوع النشاط التجاري"), parent),
        new LiveSection([&c](QWidget *section) { activityPicker(c, section); }, parent));
    // Always part of the column, even while empty, so the extra field appears in its place below
    // the picker without changes to the page's layout.
    auto *other = new LiveSection([&c](QWidget *section) { otherActivitySection(c, section); }, parent);
    other->setObjectName(u"otherActivitySection"_s);
    column->addWidget(other);
    column->addStretch(1);
}

} // namespace corvantile

#include "moc_signup_company_info_page.cpp"
