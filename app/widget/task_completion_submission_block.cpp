/*
 * Lays out what came with a finished task, once, from the row passed to the constructor; later
 * changes to that row do not reach it. shouldShow() decides first, and when it refuses, the widget
 * stays empty at zero size, so an owner may add it without asking. Otherwise a divider and a
 * heading come first, then the photo section if the image path resolves to a URL, then the note
 * section if its trimmed text is not empty.
 */
#include "widget/task_completion_submission_block.h"

#include "core/resolved_upload_url.h"
#include "model/tasks/task_list_row.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/cached_net_image.h"
#include "widget/network_image_preview_dialog.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using platform::pxFont;

using namespace Qt::StringLiterals;

namespace {

QLabel *label(const QString &text, int size, QFont::Weight weight, const QColor &colour, QWidget *parent)
{
    auto *shown = new QLabel(text, parent);
    shown->setFont(appFontFor(text, pxFont(size), weight));
    kit::setTextColour(shown, colour);
    // Leading is the right edge in a right-to-left layout and the left edge otherwise.
    shown->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    shown->setWordWrap(true);
    return shown;
}

} // namespace

bool TaskCompletionSubmissionBlock::shouldShow(const TaskListRow &task)
{
    // Both values are trimmed, so a completed task whose note is two spaces and whose image is
    // absent does not count.
    return task.status == u"completed"_s
        && (!task.completionNote.value_or(QString()).trimmed().isEmpty()
            || !task.completionImageUrl.value_or(QString()).trimmed().isEmpty());
}

TaskCompletionSubmissionBlock::TaskCompletionSubmissionBlock(const TaskListRow &task, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"taskCompletionSubmissionBlock"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!shouldShow(task)) {
        setFixedSize(0, 0);
        return;
    }
    const QString note = task.completionNote.value_or(QString()).trimmed();
    const QString url = resolvedUploadUrl(task.completionImageUrl).value_or(QString());
    column->addSpacing(px(14));
    auto *divider = new QFrame(this);
    divider->setFixedHeight(1);
    kit::paintCard(divider, {AppColors::borderHaze(), QColor(), 0, 0});
    column->addWidget(divider);
    column->addSpacing(px(12));
    column->addWidget(label(tr("ما أرسله الموظف عند الإكمال"), 15, QFont::Bold, AppColors::grayMuted(), this));
    if (!url.isEmpty()) {
        column->addSpacing(px(8));
        //: A label of the task completion submission block.
        column->addWidget(label(tr("صورة الإثبات"), 13, QFont::DemiBold, AppColors::bodyText(), this));
        column->addSpacing(px(6));
        CachedNetImage::Options options;
        options.cornerRadius = px(12);
        // The message is translated here and captured by value, since the function may run after
        // this constructor has returned.
        options.errorElement = [text = tr("تعذر عرض الصورة")](QWidget *p) {
            auto *box = label(text, 13, QFont::Normal, AppColors::bodyText(), p);
            box->setAlignment(Qt::AlignCenter);
            box->setFixedHeight(px(100));
            kit::paintCard(box, {AppColors::grayBackground(), QColor(), 0, 0});
            return box;
        };
        auto *tile = new TapTile(this);
        tile->setObjectName(u"completionProofTile"_s);
        tile->setCursor(Qt::PointingHandCursor);
        auto *tileLayout = new QVBoxLayout(tile);
        tileLayout->setContentsMargins(0, 0, 0, 0);
        auto *photo = new CachedNetImage(url, QSize(px(480), px(220)), options, tile);
        photo->setObjectName(u"completionProofImage"_s);
        // Presses fall through the photo to the tile, which turns them into tapped().
        photo->setAttribute(Qt::WA_TransparentForMouseEvents);
        tileLayout->addWidget(photo);
        // This connection also switches the tile on: TapTile takes Tab focus and accepts clicks
        // once tapped() has a listener. The URL is copied because the local is gone by the time of
        // a tap.
        connect(tile, &TapTile::tapped, tile, [url] { showNetworkImagePreviewDialog(url); });
        column->addWidget(tile);
    }
    if (!note.isEmpty()) {
        // The gap is 8 units straight under the heading and 14 after a photo.
        column->addSpacing(px(url.isEmpty() ? 8 : 14));
        //: A label of the task completion submission block.
        column->addWidget(label(tr("الوصف المرفوع"), 13, QFont::DemiBold, AppColors::bodyText(), this));
        column->addSpacing(px(6));
        auto *noteLabel = label(note, 15, QFont::Normal, AppColors::titleText(), this);
        noteLabel->setObjectName(u"completionNoteText"_s);
        column->addWidget(noteLabel);
    }
}

TaskCompletionSubmissionBlock::~TaskCompletionSubmissionBlock() = default;

} // namespace corvantile

#include "moc_task_completion_submission_block.cpp"
