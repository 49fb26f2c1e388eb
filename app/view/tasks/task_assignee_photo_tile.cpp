/*
 * Fills a fixed square with either a network picture or a person icon, decided once in the
 * constructor from the resolved image path. The same icon builder serves a missing path and a
 * failed load, so both look alike.
 */
#include "view/tasks/task_assignee_photo_tile.h"

#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

TaskAssigneePhotoTile::TaskAssigneePhotoTile(const std::optional<QString> &imagePath, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"assigneePhotoTile"_s);
    setFixedSize(px(kSide), px(kSide));
    kit::paintCard(this, {AppColors::photoTile(), QColor(), px(kRadius), 0});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const std::optional<QString> url = resolvedUploadUrl(imagePath);
    // Without a usable url no image widget is made, and photo() stays null.
    if (!url || url->isEmpty()) {
        layout->addWidget(_personIcon(this), 0, Qt::AlignCenter);
        return;
    }
    CachedNetImage::Options options;
    options.fit = CachedNetImage::Fit::Cover;
    options.cornerRadius = px(kRadius);
    options.progressSize = 18;
    // Passed as a plain function pointer, which works because the builder is static and needs no
    // tile.
    options.errorElement = &TaskAssigneePhotoTile::_personIcon;
    // The size was fixed above, so size() already gives the final square here.
    _photo = new CachedNetImage(*url, size(), options, this);
    _photo->setObjectName(u"assigneePhoto"_s);
    layout->addWidget(_photo);
}

TaskAssigneePhotoTile::~TaskAssigneePhotoTile() = default;

QWidget *TaskAssigneePhotoTile::_personIcon(QWidget *parent)
{
    auto *icon = new QLabel(parent);
    icon->setObjectName(u"assigneePersonIcon"_s);
    // Rendered for the label's pixel ratio so that it stays sharp on high-density screens.
    icon->setPixmap(assetIcon(u"person"_s, AppColors::bodyText(), px(kIconSize), icon->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    return icon;
}

} // namespace corvantile

#include "moc_task_assignee_photo_tile.cpp"
