/*
 * Shows the user's own profile and, for roles other than employee, can swap it for an edit form.
 * The profile and the loading, saving, editing and dirty flags live in MeProfileController, while
 * the page holds the draft: texts, starting texts and error messages, keyed by field name.
 * enterEdit() fills the draft and raises the editing flag, build() then picks the form, and typing
 * passes through _onEdited(), which keeps the dirty flag right. save() validates, sends the draft
 * and leaves through exitEdit() once the request succeeds. A rebuild recreates the inputs from the
 * draft, so text kept only in a widget would be lost.
 */
#include "view/account/personal_info_page.h"
#include "core/user_roles.h"
#include "routes.h"
#include "utils/app_colors.h"
#include "widget/page_frame.h"

#include "controller/account/me_profile_controller.h"
#include "core/money_format.h"
#include "core/resolved_upload_url.h"
#include "utils/phone_validation.h"
#include "view/account/profile_avatar.h"
#include "widget/corvantile_app_bar.h"
#include "widget/load_failure.h"
#include "widget/not_current_bar.h"
#include "widget/page_kit.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

/* TRANSLATOR corvantile::PersonalInfoPage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

namespace {

// These names serve twice: as keys of the draft hashes and as object names of the inputs. Renaming
// one changes both.
const QString kName = u"displayNameField"_s;
const QString kPhone = u"phoneField"_s;
const QString kJob = u"jobTitleField"_s;
const QString kOrganization = u"organizationNameField"_s;
const QString kNotes = u"notesField"_s;
const QString kWorkStart = u"workStartField"_s;
const QString kWorkEnd = u"workEndField"_s;

QString norm(const std::optional<QString> &text)
{
    // A missing text and one made of spaces both come out empty, so callers need a single
    // isEmpty() check for either case.
    return text.value_or(QString()).trimmed();
}

QString dashIfEmpty(const std::optional<QString> &text)
{
    // Works on the trimmed text: "  " gives the dash, and " 0770 " gives "0770".
    const QString value = norm(text);
    return value.isEmpty() ? u"—"_s : value;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    kit::setTextFont(label, 13, QFont::ExtraBold);
    kit::setTextColour(label, AppColors::titleText());
    return label;
}

QFrame *valueBox(QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(u"valueBox"_s);
    kit::paintCard(box, {AppColors::surface(), AppColors::cardBorder(), 12, 1});
    return box;
}

// Builds a read-only row: the caption above a bordered box with the value. The name goes to the
// value label, not to the row, so a lookup by object name finds the text itself.
QWidget *infoField(const QString &name, const QString &title, const QString &value, QWidget *parent)
{
    auto *field = new QWidget(parent);
    auto *column = new QVBoxLayout(field);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(caption(title, field));
    QFrame *box = valueBox(field);
    auto *row = new QVBoxLayout(box);
    row->setContentsMargins(12, 10, 12, 10);
    auto *text = new QLabel(value, box);
    text->setObjectName(name);
    text->setWordWrap(true);
    // AlignAbsolute pins the text to the right edge. Without it Qt mirrors AlignRight in a
    // right-to-left layout and the text would move to the left.
    text->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    kit::setTextFont(text, 14, QFont::DemiBold);
    kit::setTextColour(text, AppColors::secondaryText());
    row->addWidget(text);
    column->addWidget(box);
    return field;
}

} // namespace

PersonalInfoPage::PersonalInfoPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"personalInfoPage"_s);
    // Runs from the event loop, after construction has finished, and is dropped if the page is
    // destroyed first. It clears an editing flag still set in the controller when the profile
    // belongs to an employee, for whom build() has no form.
    QTimer::singleShot(0, this, [this] {
        MeProfileController &c = _controller();
        const std::optional<MeProfile> &profile = c.profile.peek();
        if (profile && roles::isEmployee(profile->role) && c.isProfilePageEditing.peek())
            exitEdit();
    });
}

PersonalInfoPage::~PersonalInfoPage()
{
    // The editing and dirty flags live in the controller, not in the page, so they are reset here
    // or the next page would open in edit mode. The isCreated() check keeps the teardown from
    // asking the registry for a controller it does not hold.
    auto &registry = platform::ControllerRegistry::instance();
    if (registry.isCreated<MeProfileController>())
        registry.find<MeProfileController>()->resetProfilePageEditUi();
}

MeProfileController &PersonalInfoPage::_controller() const
{
    // Looked up on each call instead of being kept in a member. The result is dereferenced at
    // once, so the controller has to be available from the registry before the page calls this.
    return *platform::ControllerRegistry::instance().find<MeProfileController>();
}

void PersonalInfoPage::enterEdit()
{
    MeProfileController &c = _controller();
    const std::optional<MeProfile> &profile = c.profile.peek();
    // Without a profile there is nothing to fill the form from, and employees have no form, so the
    // call does nothing in both cases.
    if (!profile || roles::isEmployee(profile->role))
        return;
    _texts.clear();
    _errors.clear();
    const QString fullName = norm(profile->fullName);
    // The name field starts with the full name, or with displayName() when the full name is
    // missing or blank, so that it opens with the name the read-only view shows in that case.
    _texts.insert(kName, fullName.isEmpty() ? profile->displayName() : fullName);
    _texts.insert(kPhone, profile->phone.value_or(QString()));
    _texts.insert(kNotes, profile->notes.value_or(QString()));
    _texts.insert(kJob, profile->jobTitle.value_or(QString()));
    // Reset first, so that an activity from an earlier edit cannot stay behind when the profile
    // has none or the role is not organisation manager.
    _businessActivity.reset();
    if (roles::isOrgAdmin(profile->role)) {
        _texts.insert(kOrganization, profile->organizationName);
        const QString activity = norm(profile->businessActivity);
        if (!activity.isEmpty())
            _businessActivity = activity;
    }
    // The starting texts are a trimmed copy taken after the whole draft is filled. A field added
    // to the draft above is therefore covered here without a further step.
    _starts.clear();
    for (auto it = _texts.cbegin(); it != _texts.cend(); ++it)
        _starts.insert(it.key(), it.value().trimmed());
    // Raised only after the draft is complete, because build() reads this flag to choose the form
    // and _buildEdit() takes its texts from the draft.
    c.isProfilePageEditing.set(true);
    c.isProfilePageDirty.set(false);
}

void PersonalInfoPage::exitEdit()
{
    // Throws the draft away without asking. The cancel button and a successful save both end here,
    // so anything not sent by then is gone.
    _businessActivity.reset();
    _texts.clear();
    _starts.clear();
    _errors.clear();
    _controller().resetProfilePageEditUi();
    scheduleRebuild();
}

bool PersonalInfoPage::isFormDirty(
    const QString &role, const QHash<QString, QString> &texts, const QHash<QString, QString> &starts)
{
    // Both sides are trimmed: a start of "Ali" against "Ali " is clean, against "Alia" it is
    // dirty. A role that matches no branch leaves the list empty, and any_of() over an empty list
    // is false, so such a form is never dirty.
    QStringList compared;
    const QString trimmedRole = role.trimmed();
    if (roles::isEmployee(trimmedRole))
        compared = {kName, kPhone, kNotes, kWorkStart, kWorkEnd};
    else if (roles::isOrgAdmin(trimmedRole))
        compared = {kName, kPhone, kNotes, kJob, kOrganization};
    else if (roles::isBranchAdmin(trimmedRole))
        compared = {kName, kPhone, kNotes, kJob};
    // A field that does not exist counts as empty.
    return std::any_of(compared.cbegin(), compared.cend(),
        [&](const QString &field) { return texts.value(field).trimmed() != starts.value(field).trimmed(); });
}

void PersonalInfoPage::_onEdited(const QString &field, const QString &text)
{
    // The draft is updated before the checks below, so it follows the input even when the dirty
    // flag is left alone. The field name is remembered so that _buildEdit() can give the focus
    // back after a rebuild.
    _texts.insert(field, text);
    _focusedField = field;
    MeProfileController &c = _controller();
    const std::optional<MeProfile> &profile = c.profile.peek();
    if (!profile || !c.isProfilePageEditing.peek())
        return;
    const bool dirty = isFormDirty(profile->role, _texts, _starts);
    // Set only when the answer flips. Going from "Ali" to "Alia" sets it once; typing on to
    // "Aliab" leaves it as it is, and returning to "Ali" clears it.
    if (dirty != c.isProfilePageDirty.peek())
        c.isProfilePageDirty.set(dirty);
}

bool PersonalInfoPage::_validate(const MeProfile &profile)
{
    // Starts from an empty set, so a message goes away once its field passes. Each field is
    // checked without stopping at the first failure, which lets the form show all messages
    // together.
    _errors.clear();
    // The length is taken after trimming: " a " counts as 1 and fails, "ab" counts as 2 and
    // passes.
    if (_texts.value(kName).trimmed().size() < 2)
        _errors.insert(kName, tr("الاسم يجب أن يكون حرفين على الأقل"));
    // The validator returns the message itself, or nothing when it accepts the text.
    if (const auto phone = validatePhoneOptional(_texts.value(kPhone)))
        _errors.insert(kPhone, *phone);
    if (_texts.value(kJob).trimmed().size() < 2)
        _errors.insert(kJob, tr("المسمى يجب أن يكون حرفين على الأقل"));
    // Only the organisation manager has an input for this field. Checking it for another role
    // would block the save with a message that has no place in the form.
    if (roles::isOrgAdmin(profile.role) && _texts.value(kOrganization).trimmed().size() < 2)
        _errors.insert(kOrganization, tr("اسم المؤسسة مطلوب (حرفان على الأقل)"));
    // Needed on success as well as on failure: messages from an earlier attempt are on screen
    // until the form is built again.
    scheduleRebuild();
    return _errors.isEmpty();
}

QCoro::Task<> PersonalInfoPage::save()
{
    MeProfileController &c = _controller();
    // A copy, not a reference as in the other methods: this is a coroutine that suspends below,
    // and the controller's profile may be replaced in the meantime.
    const std::optional<MeProfile> profile = c.profile.peek();
    // The order matters because _validate() has side effects: it replaces the messages and
    // schedules a rebuild. It is reached only when a profile exists, no save is running and no
    // error is set. The first two flag checks repeat the button's enabled state, since save() is
    // public.
    if (!profile || c.isSaving.peek() || c.error.peek() || !_validate(*profile) || !roles::isManagerRole(profile->role))
        co_return;
    const bool organizationManager = roles::isOrgAdmin(profile->role);
    // The page can be closed while the request runs; this pointer then turns null and tells the
    // code after the wait not to touch members.
    QPointer self(this);
    std::optional<QString> activity;
    std::optional<QString> organization;
    if (organizationManager) {
        // The form has no input for the business activity. The value kept by enterEdit() is passed
        // along unchanged, and both optionals stay unset for roles other than organisation
        // manager.
        activity = _businessActivity;
        organization = _texts.value(kOrganization);
    }
    QCoro::Task<bool> request = c.saveAdminProfile(activity, profile->email, _texts.value(kName), _texts.value(kJob),
        _texts.value(kNotes), organization, _texts.value(kPhone), profile->role);
    const bool saved = co_await std::move(request);
    // After a failed save the page stays in edit mode with the draft intact, so the user can try
    // again without retyping.
    if (!saved || !self)
        co_return;
    if (platform::Navigator *navigator = platform::Navigator::current())
        //: A text of the personal info page.
        navigator->showSnackbar(tr("تم"), tr("تم حفظ التعديلات"));
    exitEdit();
}

void PersonalInfoPage::build(QWidget *content)
{
    MeProfileController &c = _controller();
    // State is read with get() here and with peek() in the event handlers. Keep new state that the
    // page displays in this block, ahead of the early return below, so that each build reads the
    // same set.
    const std::optional<MeProfile> &profile = c.profile.get();
    const bool loading = c.isLoading.get();
    const std::optional<QString> &error = c.error.get();
    const bool saving = c.isSaving.get();
    const bool editing = c.isProfilePageEditing.get();
    const bool dirty = c.isProfilePageDirty.get();
    (void)c.isUploadingPhoto.get();

    fillBackground(content, AppColors::pageBackground());
    // The content widget has to arrive without a layout, because Qt does not replace one that is
    // already installed.
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    if (profile && !roles::isEmployee(profile->role)) {
        //: The button of the personal info page that leaves editing without saving.
        const QString cancelText = tr("إلغاء");
        //: The button of the personal info page that starts editing the personal details.
        const QString editText = tr("تعديل");
        auto *action = new QPushButton(editing ? cancelText : editText);
        action->setObjectName(editing ? u"cancelEditButton"_s : u"editButton"_s);
        // A profile kept through a failed reload is not edited: a save would write its older values back.
        action->setEnabled(!saving && (editing || !error));
        // Reads isEnabled(), so it has to come after setEnabled() for the colour to match the
        // state.
        kit::makeTextButton(action, action->isEnabled() ? AppColors::primary() : AppColors::mutedText(), QSize(10, 0));
        kit::setTextFont(action, 0, QFont::ExtraBold);
        // The editing value is captured as it was when the button got its label, so a click does
        // what the label says.
        connect(action, &QPushButton::clicked, this, [this, editing] { editing ? exitEdit() : enterEdit(); });
        bar.actions = {action};
    }
    //: A text of the personal info page.
    page->addWidget(new CorvantileAppBar(tr("الملف الشخصي"), bar, content));

    // With no profile the page shows the spinner, the failure with its retry, or an empty area
    // when neither flag is set. The return also guarantees the code below a profile to
    // dereference.
    if (!profile) {
        page->addStretch(1);
        if (loading) {
            auto *spinner = new QProgressBar(content);
            spinner->setObjectName(u"loadingIndicator"_s);
            // Equal minimum and maximum make Qt draw a busy indicator without a percentage.
            spinner->setRange(0, 0);
            spinner->setTextVisible(false);
            spinner->setFixedSize(120, 6);
            page->addWidget(spinner, 0, Qt::AlignCenter);
        } else if (error) {
            QWidget *failure = loadFailure(
                *error, [controller = &c] { platform::detach(controller, controller->load()); }, content);
            failure->setObjectName(u"personalInfoLoadFailure"_s);
            page->addWidget(failure);
        }
        page->addStretch(1);
        return;
    }

    // A profile and an error together mean the last values are still shown; this bar sits above
    // them and offers the reload.
    if (error) {
        QWidget *stale = notCurrentBar(
            *error, [controller = &c] { platform::detach(controller, controller->load()); }, content);
        page->addWidget(stale);
    }
    auto *scroll = new QScrollArea(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it.
    auto *body = new QWidget;
    body->setObjectName(u"personalInfoBody"_s);
    fillBackground(body, AppColors::pageBackground());
    if (!roles::isEmployee(profile->role) && editing)
        _buildEdit(*profile, body);
    else
        _buildReadOnly(*profile, body);
    scroll->setWidget(body);
    page->addWidget(scroll, 1);

    // Added to the page below the scroll area, not inside it, so the button stays in view while a
    // long form scrolls.
    if (!roles::isEmployee(profile->role) && editing && dirty) {
        //: A button of the personal info page.
        auto *saveBar = new QPushButton(saving ? u"…"_s : tr("حفظ التغييرات"), content);
        saveBar->setObjectName(u"saveButton"_s);
        // save() refuses to run under an error too; disabling the button makes that visible.
        saveBar->setEnabled(!saving && !error);
        saveBar->setMinimumHeight(34);
        kit::makeFilled(saveBar, AppColors::primary(), 12, AppColors::primaryDisabled());
        kit::setTextFont(saveBar, 0, QFont::ExtraBold);
        connect(saveBar, &QPushButton::clicked, this, [this] { platform::detach(this, save()); });
        auto *saveRow = new QHBoxLayout;
        saveRow->setContentsMargins(16, 8, 16, 8);
        saveRow->addWidget(saveBar);
        page->addLayout(saveRow);
    }
}

void PersonalInfoPage::_buildReadOnly(const MeProfile &profile, QWidget *body)
{
    MeProfileController &c = _controller();
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 24);
    column->setSpacing(12);
    column->addWidget(
        ProfileAvatar::square(resolvedUploadUrl(profile.profileImageUrl), 110, body), 0, Qt::AlignHCenter);
    auto *hint = new QLabel(tr("الصورة الشخصية · اضغط للعرض"), body);
    hint->setAlignment(Qt::AlignCenter);
    kit::setTextFont(hint, 12);
    kit::setTextColour(hint, AppColors::bodyText());
    column->addWidget(hint);
    // peek() is enough here because build() has already read this flag with get() in the same
    // pass.
    const bool uploading = c.isUploadingPhoto.peek();
    //: The button under the photo of the personal info page that picks a new photo.
    const QString changeText = tr("تغيير الصورة");
    auto *change = new QPushButton(uploading ? tr("جارٍ رفع الصورة...") : changeText, body);
    change->setObjectName(u"changePhotoButton"_s);
    change->setEnabled(!uploading);
    connect(change, &QPushButton::clicked, &c,
        [controller = &c] { platform::detach(controller, controller->pickAndUploadProfileImage()); });
    column->addWidget(change, 0, Qt::AlignHCenter);

    const QString job = norm(profile.jobTitle);
    //: A text of the personal info page.
    column->addWidget(infoField(u"fullNameValue"_s, tr("الاسم الكامل"), profile.displayName(), body));
    //: A text of the personal info page.
    column->addWidget(infoField(u"phoneValue"_s, tr("رقم الهاتف"), dashIfEmpty(profile.phone), body));
    // A blank job title falls back to the label of the role, so this row does not need the dash.
    column->addWidget(
        //: A text of the personal info page.
        infoField(u"jobTitleValue"_s, tr("المسمى الوظيفي"), job.isEmpty() ? roles::label(profile.role) : job, body));
    column->addWidget(infoField(u"organizationValue"_s, tr("اسم الشركة / المؤسسة"),
        profile.organizationName.isEmpty() ? u"—"_s : profile.organizationName, body));
    if (!roles::isManagerRole(profile.role)) {
        //: A text of the personal info page.
        column->addWidget(infoField(u"branchValue"_s, tr("الفرع"), dashIfEmpty(profile.branchName), body));
        column->addWidget(
            //: A text of the personal info page.
            infoField(u"branchAddressValue"_s, tr("عنوان الفرع"), dashIfEmpty(profile.branchAddress), body));
    }
    if (profile.salary)
        //: A text of the personal info page.
        column->addWidget(infoField(u"salaryValue"_s, tr("الراتب"), formatSalaryAmount(profile.salary), body));
    // One known time is enough for the row: a start of 08:00 without an end reads "08:00 → —".
    // With neither, the row is left out.
    if (!norm(profile.workStartTime).isEmpty() || !norm(profile.workEndTime).isEmpty())
        //: A text of the personal info page.
        column->addWidget(infoField(u"workTimesValue"_s, tr("أوقات الدوام"),
            dashIfEmpty(profile.workStartTime) + u" → "_s + dashIfEmpty(profile.workEndTime), body));
    if (!norm(profile.notes).isEmpty())
        //: A text of the personal info page.
        column->addWidget(infoField(u"notesValue"_s, tr("ملاحظات"), norm(profile.notes), body));
    column->addStretch(1);
}

void PersonalInfoPage::_buildEdit(const MeProfile &profile, QWidget *body)
{
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 90);
    column->setSpacing(12);
    column->addWidget(
        ProfileAvatar::square(resolvedUploadUrl(profile.profileImageUrl), 110, body), 0, Qt::AlignHCenter);
    // Builds one captioned input with its error message. The text comes from the draft, not from
    // the profile, which is why typed text survives a rebuild.
    const auto field = [this, body, column](const QString &name, const QString &title, bool multiLine) {
        auto *box = new QWidget(body);
        auto *inner = new QVBoxLayout(box);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->addWidget(caption(title, box));
        QWidget *input = nullptr;
        if (multiLine) {
            auto *edit = new QPlainTextEdit(_texts.value(name), box);
            edit->setFrameShape(QFrame::NoFrame);
            kit::paintCard(edit, {AppColors::surface(), AppColors::cardBorder(), 12, 1});
            kit::seeThrough(edit);
            // The text keeps its padding inside the card's border.
            edit->document()->setDocumentMargin(edit->document()->documentMargin() + 9);
            // Three text lines plus 16 pixels: a line spacing of 20 gives 76. Longer notes scroll
            // inside the box.
            edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 3 + 16);
            // Only typing counts: the editor also reports changes while it is taken down.
            connect(edit, &QPlainTextEdit::textChanged, edit, [this, edit, name] {
                if (edit->hasFocus())
                    _onEdited(name, edit->toPlainText());
            });
            input = edit;
        } else {
            auto *edit = new QLineEdit(_texts.value(name), box);
            edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
            kit::makeField(edit, {AppColors::surface(), AppColors::cardBorder(), 12, 1}, QMargins(8, 8, 8, 8));
            // textEdited is emitted for user input only, not for setText(), so the focus check of
            // the multi-line case is not needed.
            connect(edit, &QLineEdit::textEdited, this, [this, name](const QString &t) { _onEdited(name, t); });
            input = edit;
        }
        input->setObjectName(name);
        inner->addWidget(input);
        if (_errors.contains(name)) {
            auto *error = new QLabel(_errors.value(name), box);
            // The label is named after its field, for example "phoneFieldError".
            error->setObjectName(name + u"Error"_s);
            kit::setTextFont(error, 12);
            kit::setTextColour(error, AppColors::error());
            inner->addWidget(error);
        }
        // A rebuild replaces the input being typed in, so its successor takes the focus back. The
        // call waits for the event loop because the body joins the scroll area only after this
        // method returns, and the input as context cancels it if another rebuild deletes the
        // widget first.
        if (name == _focusedField)
            QTimer::singleShot(0, input, [input] { input->setFocus(); });
        column->addWidget(box);
    };
    //: A text of the personal info page.
    field(kName, tr("الاسم الظاهر"), false);
    //: A text of the personal info page.
    field(kPhone, tr("رقم الهاتف"), false);
    //: A text of the personal info page.
    field(kJob, tr("المسمى الوظيفي"), false);
    // The organisation name is an input for the organisation manager and plain text for the branch
    // administrator. _validate() and isFormDirty() follow the same split and have to change
    // together with it.
    if (roles::isOrgAdmin(profile.role))
        field(kOrganization, tr("اسم الشركة / المؤسسة"), false);
    else if (roles::isBranchAdmin(profile.role))
        column->addWidget(infoField(u"organizationValue"_s, tr("اسم الشركة / المؤسسة"),
            profile.organizationName.isEmpty() ? u"—"_s : profile.organizationName, body));
    //: A text of the personal info page.
    field(kNotes, tr("ملاحظات"), true);
    if (!roles::isManagerRole(profile.role)) {
        //: A text of the personal info page.
        column->addWidget(infoField(u"branchValue"_s, tr("الفرع"), dashIfEmpty(profile.branchName), body));
        column->addWidget(
            //: A text of the personal info page.
            infoField(u"branchAddressValue"_s, tr("عنوان الفرع"), dashIfEmpty(profile.branchAddress), body));
    }
    if (profile.salary)
        //: A text of the personal info page.
        column->addWidget(infoField(u"salaryValue"_s, tr("الراتب"), formatSalaryAmount(profile.salary), body));
    auto *password = new QPushButton(tr("تغيير كلمة المرور"), body);
    password->setObjectName(u"changePasswordLink"_s);
    password->setFlat(true);
    // The navigator is looked up at the click; without one the click does nothing.
    connect(password, &QPushButton::clicked, this, [] {
        if (platform::Navigator *navigator = platform::Navigator::current())
            (void)navigator->push(routes::branchChangePassword);
    });
    column->addWidget(password, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

} // namespace corvantile

#include "moc_personal_info_page.cpp"
