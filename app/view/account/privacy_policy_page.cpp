/*
 * Shows the privacy policy and gives app administrators buttons to edit or delete it. The page
 * creates its own controller, starts the load once the event loop runs, and build() draws the
 * title, date and parsed sections from the controller's state. Editing runs from openEditor(),
 * which opens a bottom sheet, to _save(); deleting runs through confirmDelete(), which asks first.
 * These are coroutines, so after a wait they check that the page still exists before they use its
 * members.
 */
#include "view/account/privacy_policy_page.h"

#include "controller/account/privacy_policy_controller.h"
#include "core/organization_timezone.h"
#include "model/account/policy_section.h"
#include "utils/app_colors.h"
#include "view/account/policy_section_block.h"
#include "view/account/top_policy_card.h"
#include "widget/app_dialog.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

/* TRANSLATOR corvantile::PrivacyPolicyPage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

namespace {

QLabel *text(const QString &value, int size, QFont::Weight weight, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setWordWrap(true);
    kit::setTextFont(label, size, weight);
    kit::setTextColour(label, colour);
    return label;
}

} // namespace

PrivacyPolicyPage::PrivacyPolicyPage(QWidget *parent)
    : platform::View(parent)
    , _controller(new PrivacyPolicyController(this))
{
    setObjectName(u"privacyPolicyPage"_s);
    // Deferred until construction is over. The controller is both the timer's context and a child
    // of the page, so closing the page early cancels the call.
    QTimer::singleShot(0, _controller, [c = _controller] { platform::detach(c, c->load()); });
}

PrivacyPolicyPage::~PrivacyPolicyPage() = default;

QString PrivacyPolicyPage::formatUpdatedAt(const std::optional<QDateTime> &at)
{
    if (!at)
        return u"—"_s;
    // The moment is turned into a calendar date by OrganizationTimezone before formatting, so the
    // day shown does not come from the device's own conversion. 5 March 2024 reads "2024/03/05".
    return OrganizationTimezone::dateOnlyOrg(*at).toQDate().toString(u"yyyy/MM/dd"_s);
}

QCoro::Task<> PrivacyPolicyPage::openEditor()
{
    platform::Navigator *navigator = platform::Navigator::current();
    // Nothing opens while a save or delete is running, so the fields are not filled from a policy
    // that is about to change.
    if (!navigator || _controller->saving.peek())
        co_return;
    // A copy, so the sheet's starting texts do not depend on what the controller does with its
    // policy later. Without a policy the fields start from PrivacyPolicy::empty().
    const PrivacyPolicy current = _controller->policy.peek().value_or(PrivacyPolicy::empty());
    auto *sheet = new QFrame;
    sheet->setObjectName(u"policyEditor"_s);
    // The sheet is created without a parent to inherit a direction from, so it sets its own.
    sheet->setLayoutDirection(Qt::RightToLeft);
    kit::paintTopCard(sheet, {AppColors::surface(), QColor(), 18, 0});
    auto *column = new QVBoxLayout(sheet);
    auto *header = new QHBoxLayout;
    header->addWidget(text(tr("تعديل شروط الخصوصية"), 16, QFont::ExtraBold, AppColors::titleText(), sheet), 1);
    auto *close = new QToolButton(sheet);
    close->setObjectName(u"editorClose"_s);
    close->setText(u"✕"_s);
    // Closing goes through the navigator, which showed the sheet, rather than deleting the widget
    // here.
    connect(close, &QToolButton::clicked, sheet, [sheet] {
        if (auto *n = platform::Navigator::current())
            n->closeOverlay(sheet);
    });
    header->addWidget(close);
    column->addLayout(header);
    auto *title = new QLineEdit(current.title, sheet);
    title->setObjectName(u"editorTitle"_s);
    //: A field's placeholder of the privacy policy page.
    title->setPlaceholderText(tr("العنوان"));
    column->addWidget(title);
    auto *body = new QPlainTextEdit(current.body, sheet);
    body->setObjectName(u"editorBody"_s);
    body->setPlaceholderText(tr("اكتب الشروط هنا..."));
    // Eight text lines plus 12 pixels: a line spacing of 20 gives 172. The maximum below stops the
    // editor from growing past 320.
    body->setMinimumHeight(body->fontMetrics().lineSpacing() * 8 + 12);
    body->setMaximumHeight(320);
    column->addWidget(body);
    //: A button of the privacy policy page.
    auto *save = new QPushButton(tr("حفظ"), sheet);
    save->setObjectName(u"editorSave"_s);
    save->setMinimumHeight(44);
    kit::makeFilled(save, AppColors::primary(), 12, AppColors::primaryDisabled());
    kit::setTextFont(save, 0, QFont::ExtraBold);
    // build() does not recreate the sheet, so this button has to follow the saving flag by itself.
    // With the button as context the connection ends when the sheet is destroyed.
    connect(&_controller->saving, &platform::ObservableBase::changed, save, [saving = &_controller->saving, save] {
        save->setEnabled(!saving->peek());
        //: A text of the privacy policy page.
        save->setText(saving->peek() ? u"…"_s : tr("حفظ"));
    });
    // The fields are read at the click, so the latest text is sent. The button lives in the same
    // sheet as the fields, so they exist whenever it can be clicked.
    connect(save, &QPushButton::clicked, this,
        [this, sheet, title, body] { platform::detach(this, _save(sheet, title->text(), body->toPlainText())); });
    column->addWidget(save);
    (void)co_await navigator->showBottomSheet(sheet);
}

// Title and body are taken by value because the coroutine outlives the click handler that started
// it; references to the handler's temporaries would dangle after the first wait.
QCoro::Task<> PrivacyPolicyPage::_save(QWidget *sheet, QString title, QString body)
{
    QPointer self(this);
    // The sheet is tracked apart from the page, since the user can close it while the request is
    // still running.
    QPointer<QWidget> openSheet(sheet);
    const PrivacyPolicyController::Outcome outcome = co_await _controller->save(std::move(title), std::move(body));
    // Busy means another operation holds the controller, so this attempt ends without a message.
    if (!self || outcome.kind == PrivacyPolicyController::Outcome::busy)
        co_return;
    // For a missing title, as for a failure below, the sheet stays open, so the user can correct
    // the text instead of typing it again.
    if (outcome.kind == PrivacyPolicyController::Outcome::titleMissing) {
        //: A text of the privacy policy page.
        (void)co_await showAppDialog(AppDialogKind::warning, tr("العنوان مطلوب"), {});
        co_return;
    }
    if (outcome.kind == PrivacyPolicyController::Outcome::failed) {
        (void)co_await showAppDialog(AppDialogKind::danger, outcome.message, {});
        co_return;
    }
    // The sheet is closed before the success dialog appears, and only if it still exists.
    if (platform::Navigator *navigator = platform::Navigator::current(); navigator && openSheet)
        navigator->closeOverlay(openSheet);
    (void)co_await showAppDialog(AppDialogKind::success, tr("تم حفظ الشروط"), {});
    // Checked again because the dialog was another wait during which the page may have gone.
    // finishSave() runs only after that dialog has ended.
    if (self)
        _controller->finishSave();
}

QCoro::Task<> PrivacyPolicyPage::confirmDelete()
{
    if (_controller->saving.peek())
        co_return;
    QPointer self(this);
    AppDialogAction cancel;
    //: A label of the privacy policy page.
    cancel.label = tr("إلغاء");
    // The two buttons close the dialog with false or true, and that value is the answer checked
    // below.
    cancel.onPressed = [] {
        if (auto *n = platform::Navigator::current())
            n->pop(false);
    };
    AppDialogAction remove;
    //: A label of the privacy policy page.
    remove.label = tr("حذف");
    remove.primary = true;
    remove.kind = AppDialogKind::danger;
    remove.onPressed = [] {
        if (auto *n = platform::Navigator::current())
            n->pop(true);
    };
    QList<AppDialogAction> actions;
    actions.append(cancel);
    actions.append(remove);
    const QVariant answer
        = co_await showAppDialog(AppDialogKind::warning, tr("هل تريد حذف شروط الخصوصية والأمان؟"), QString(), actions);
    // Only an explicit true deletes. An invalid variant, or any other value, counts as a refusal.
    if (!self || answer != QVariant(true))
        co_return;
    const PrivacyPolicyController::Outcome outcome = co_await _controller->remove();
    // The page may have been closed during the request, and a busy controller ends the attempt
    // without a message, as in _save().
    if (!self || outcome.kind == PrivacyPolicyController::Outcome::busy)
        co_return;
    if (outcome.kind == PrivacyPolicyController::Outcome::failed) {
        (void)co_await showAppDialog(AppDialogKind::danger, outcome.message, {});
        co_return;
    }
    (void)co_await showAppDialog(AppDialogKind::success, tr("تم حذف الشروط"), {});
}

void PrivacyPolicyPage::build(QWidget *content)
{
    fillBackground(content, AppColors::pageBackground());
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    bar.backgroundColor = AppColors::pageBackground();
    PrivacyPolicyController &c = *_controller;
    // Only administrators get the two buttons. Both are disabled while saving, and openEditor()
    // and confirmDelete() check the same flag again.
    if (PrivacyPolicyController::isAppAdmin()) {
        const bool saving = c.saving.get();
        auto *edit = new QToolButton;
        edit->setObjectName(u"editPolicyButton"_s);
        edit->setIcon(QIcon(assetIcon(u"edit"_s, AppColors::primary(), 20, devicePixelRatioF())));
        //: A tooltip of the privacy policy page.
        edit->setToolTip(tr("تعديل"));
        // The button shows only an icon, so the tooltip doubles as the name that assistive
        // technology reads out.
        edit->setAccessibleName(edit->toolTip());
        edit->setEnabled(!saving);
        connect(edit, &QToolButton::clicked, this, [this] { platform::detach(this, openEditor()); });
        auto *remove = new QToolButton;
        remove->setObjectName(u"deletePolicyButton"_s);
        remove->setIcon(QIcon(assetIcon(u"delete"_s, AppColors::error(), 20, devicePixelRatioF())));
        //: A tooltip of the privacy policy page.
        remove->setToolTip(tr("حذف"));
        remove->setAccessibleName(remove->toolTip());
        remove->setEnabled(!saving);
        connect(remove, &QToolButton::clicked, this, [this] { platform::detach(this, confirmDelete()); });
        bar.actions = {edit, remove};
    }
    page->addWidget(new CorvantileAppBar(tr("شروط الخصوصية والأمان"), bar, content));

    auto *scroll = new QScrollArea(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    body->setObjectName(u"policyBody"_s);
    fillBackground(body, AppColors::pageBackground());
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 24);
    column->setSpacing(12);
    auto *picture = new QLabel(body);
    picture->setObjectName(u"policyPicture"_s);
    const QPixmap art(u":/assets/privacy.png"_s);
    picture->setFixedHeight(170);
    picture->setAlignment(Qt::AlignCenter);
    // If the picture cannot be loaded, the label keeps its fixed height and card, so the layout
    // below does not shift.
    if (!art.isNull())
        picture->setPixmap(art.scaledToHeight(170, Qt::SmoothTransformation));
    kit::paintCard(picture, {AppColors::illustrationBg(), QColor(), 14, 0});
    column->addWidget(picture);

    const std::optional<PrivacyPolicy> &policy = c.policy.get();
    // Title and date are drawn in every state: until a policy arrives they show the default title
    // and a dash.
    auto *title
        = text(policy ? policy->title : PrivacyPolicy::kDefaultTitle, 18, QFont::Black, AppColors::titleText(), body);
    title->setObjectName(u"policyTitle"_s);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto *updated = text(tr("تاريخ التحديث: %1").arg(formatUpdatedAt(policy ? policy->updatedAt : std::nullopt)), 12,
        QFont::Normal, AppColors::bodyText(), body);
    updated->setObjectName(u"policyUpdatedAt"_s);
    updated->setAlignment(Qt::AlignCenter);
    column->addWidget(updated);

    const bool loading = c.loading.get();
    const std::optional<QString> &error = c.error.get();
    // The cards belong to the loaded state only. Below, loading is tested before the error, so a
    // retry shows the spinner even if the old error is still set.
    if (!loading && !error) {
        auto *cards = new QHBoxLayout;
        cards->setSpacing(platform::px(10));
        //: A text of the privacy policy page.
        cards->addWidget(new TopPolicyCard(tr("إدارة الحساب"), u"account_settings"_s, AppColors::primary(), body), 1);
        //: A text of the privacy policy page.
        cards->addWidget(new TopPolicyCard(tr("خصوصية المعلومات"), u"security"_s, AppColors::blueBright(), body), 1);
        column->addLayout(cards);
    }
    if (loading) {
        auto *spinner = new QProgressBar(body);
        spinner->setObjectName(u"loadingIndicator"_s);
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setFixedSize(120, 6);
        column->addWidget(spinner, 0, Qt::AlignCenter);
    } else if (error) {
        auto *message = text(*error, 14, QFont::Normal, AppColors::errorText(), body);
        message->setObjectName(u"errorText"_s);
        message->setAlignment(Qt::AlignCenter);
        column->addWidget(message);
        //: A button of the privacy policy page.
        auto *retry = new QPushButton(tr("إعادة المحاولة"), body);
        retry->setObjectName(u"retryButton"_s);
        connect(
            retry, &QPushButton::clicked, &c, [controller = &c] { platform::detach(controller, controller->load()); });
        column->addWidget(retry, 0, Qt::AlignCenter);
    } else {
        const QList<PolicySection> sections = PolicySection::parse(policy ? policy->body : QString());
        // An empty list gets a message of its own, and the loop after it then adds nothing.
        // Otherwise the blocks follow the order in which parse() returned the sections.
        if (sections.isEmpty()) {
            auto *none = text(tr("لا توجد شروط حالياً."), 14, QFont::Normal, AppColors::bodyText(), body);
            none->setObjectName(u"noSections"_s);
            none->setAlignment(Qt::AlignCenter);
            column->addWidget(none);
        }
        for (const PolicySection &section : sections)
            column->addWidget(new PolicySectionBlock(section, body));
    }
    // Takes up the spare height, so short content stays at the top instead of spreading over the
    // page.
    column->addStretch(1);
    scroll->setWidget(body);
    page->addWidget(scroll, 1);
}

} // namespace corvantile

#include "moc_privacy_policy_page.cpp"
