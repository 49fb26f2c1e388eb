/*
 * Builds the completion dialog and runs its two asynchronous actions, picking an image and sending
 * the completion, through the callbacks held in the request. show() creates the form and awaits
 * the dialog's result, and _submit() closes the overlay with the row it received, which is the
 * value show() then returns. _setSubmitting() keeps the busy flag, the buttons and the dialog's
 * dismissal in step, and both coroutines test that flag before they start. Each of them also holds
 * a QPointer across its await, because the form may be destroyed while it is suspended.
 */
#include "view/tasks/task_complete_form.h"

#include "controller/show_alert.h"
#include "core/display_message.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using platform::pxFont;

using namespace Qt::StringLiterals;

TaskCompleteForm::TaskCompleteForm(TaskCompletionFormRequest request, QWidget *parent)
    : QWidget(parent)
    , _request(std::move(request))
{
    setObjectName(u"taskCompleteForm"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {AppColors::surface(), QColor(), px(16), 0});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(20), px(20), px(20), px(20));
    column->setSpacing(px(12));
    //: A title of the task complete form.
    const QString title = tr("إكمال المهمة");
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setFont(appFontFor(title, pxFont(18), QFont::Bold));
    column->addWidget(titleLabel);
    const QString hint = tr("يمكنك إضافة ملاحظة وصورة إثبات (اختياري). لا يمكن التراجع عن الإكمال من التطبيق.");
    auto *hintLabel = new QLabel(hint, this);
    hintLabel->setWordWrap(true);
    hintLabel->setFont(appFontFor(hint, pxFont(13)));
    kit::setTextColour(hintLabel, AppColors::bodyText());
    column->addWidget(hintLabel);
    _note = new QPlainTextEdit(this);
    _note->setObjectName(u"completionNote"_s);
    //: A field's placeholder of the task complete form.
    _note->setPlaceholderText(tr("ملاحظة (اختياري)"));
    // 4 * 24 + 16 gives 112 units before px() scales them; the height is fixed, so a longer note
    // scrolls inside the field.
    _note->setFixedHeight(px(4 * 24 + 16));
    QTextOption option = _note->document()->defaultTextOption();
    // AlignAbsolute makes this the physical right edge; without it, Qt mirrors AlignRight to the
    // left in a right-to-left layout.
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    _note->document()->setDefaultTextOption(option);
    column->addWidget(_note);
    _image = new QPushButton(tr("إرفاق صورة (اختياري)"), this);
    _image->setObjectName(u"completionImageButton"_s);
    connect(_image, &QPushButton::clicked, this, [this] { platform::detach(this, _pickImage()); });
    column->addWidget(_image);
    auto *buttons = new QHBoxLayout;
    //: A button of the task complete form.
    _cancel = new QPushButton(tr("إلغاء"), this);
    _cancel->setObjectName(u"completionCancel"_s);
    connect(_cancel, &QPushButton::clicked, this, [this] {
        // No row is passed here, so show() finds no TaskListRow in the result and returns none.
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->closeOverlay(this);
    });
    //: A button of the task complete form.
    _confirm = new QPushButton(tr("تأكيد الإكمال"), this);
    _confirm->setObjectName(u"completionConfirm"_s);
    kit::makeFilled(_confirm, AppColors::primary(), 8);
    kit::setPadding(_confirm, QSize(8, 8));
    connect(_confirm, &QPushButton::clicked, this, [this] { platform::detach(this, _submit()); });
    buttons->addWidget(_cancel, 1);
    buttons->addWidget(_confirm, 1);
    column->addLayout(buttons);
}

TaskCompleteForm::~TaskCompleteForm() = default;

QCoro::Task<std::optional<TaskListRow>> TaskCompleteForm::show(TaskCompletionFormRequest request)
{
    // Checked before the form is created, so without a navigator there is no widget left to
    // dispose of.
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    auto *form = new TaskCompleteForm(std::move(request));
    platform::OverlayOptions options;
    options.dialogMaxWidth = 520;
    const QVariant result = co_await navigator->showDialog(form, options);
    // The exact type is tested first because value<TaskListRow>() on any other QVariant could
    // yield a default row, which the caller would take for a completed task.
    if (result.userType() == qMetaTypeId<TaskListRow>())
        co_return result.value<TaskListRow>();
    co_return std::nullopt;
}

// Must be called with false on every outcome of a submission while the form lives, otherwise the
// buttons stay disabled and the dialog stays locked.
void TaskCompleteForm::_setSubmitting(bool on)
{
    _submitting = on;
    _image->setEnabled(!on);
    _cancel->setEnabled(!on);
    _confirm->setEnabled(!on);
    //: A text of the task complete form.
    _confirm->setText(on ? u"…"_s : tr("تأكيد الإكمال"));
    // A completion under way cannot be dismissed, so that it is neither lost nor uploaded twice.
    if (platform::Navigator *navigator = platform::Navigator::current()) {
        navigator->setBarrierDismissible(this, !on);
        // While on, the guard answers false to refuse a pop; the empty function passed when off
        // leaves no guard in place.
        navigator->setPopGuard(this, on ? std::function<bool()>([] { return false; }) : std::function<bool()>());
    }
}

QCoro::Task<> TaskCompleteForm::_pickImage()
{
    if (_submitting || !_request.pickImage)
        co_return;
    // After the await, only self tells whether the form still exists; members may be touched only
    // once it has been tested.
    QPointer self(this);
    std::optional<QString> picked;
    try {
        picked = co_await _request.pickImage();
    } catch (const std::exception &e) {
        if (self)
            //: A notice's title of the task complete form.
            showAlert(tr("خطأ"), displayMessage(e));
        co_return;
    }
    // No value and an empty path both count as no choice, so an image picked earlier stays
    // selected.
    if (!self || !picked || picked->isEmpty())
        co_return;
    _pickedImagePath = *picked;
    _image->setText(tr("تم اختيار صورة — تغيير"));
}

QCoro::Task<> TaskCompleteForm::_submit()
{
    if (_submitting || !_request.submit)
        co_return;
    // Set before the first await, so a second click cannot start another submission while this one
    // is suspended.
    _setSubmitting(true);
    QPointer self(this);
    const QString trimmed = _note->toPlainText().trimmed();
    // A note of spaces only trims to an empty string and is sent as no note; " done " is sent as
    // "done".
    const std::optional<QString> note = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    try {
        const TaskListRow row = co_await _request.submit(note, _pickedImagePath);
        if (!self)
            co_return;
        // The lock is lifted before closing, so the refusing pop guard is no longer set when
        // closeOverlay() runs.
        _setSubmitting(false);
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->closeOverlay(this, QVariant::fromValue(row));
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        // The overlay stays open here and neither the note nor the image path is cleared.
        _setSubmitting(false);
        //: A notice's title of the task complete form.
        showAlert(tr("خطأ"), displayMessage(e));
    }
}

} // namespace corvantile

#include "moc_task_complete_form.cpp"
