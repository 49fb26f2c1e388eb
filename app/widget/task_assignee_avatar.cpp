/*
 * Paints a letter disc and lays a circular network image over it. The disc is drawn whatever the
 * image's state, while the child image is visible in the Shown state and hidden otherwise, so
 * loading or failing leaves the letter in view. Without a resolved URL no image child is created
 * and _image stays null, which showsInitial() counts as showing the letter.
 */
#include "widget/task_assignee_avatar.h"

#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/cached_net_image.h"

#include "platform/design_size.h"

#include <QPainter>

namespace corvantile {

using namespace Qt::StringLiterals;

TaskAssigneeAvatar::TaskAssigneeAvatar(
    const QString &displayName, const std::optional<QString> &imagePath, double radius, QWidget *parent)
    : QWidget(parent)
    , _initial(firstInitial(displayName))
    , _url(resolvedUploadUrl(imagePath).value_or(QString()))
    , _radius(radius)
{
    setObjectName(u"taskAssigneeAvatar"_s);
    const int side = platform::px(2 * radius);
    setFixedSize(side, side);
    if (_url.isEmpty())
        return;
    CachedNetImage::Options options;
    options.circular = true;
    _image = new CachedNetImage(_url, QSize(side, side), options, this);
    _image->setGeometry(rect());
    connect(_image, &CachedNetImage::stateChanged, this, [this] {
        _image->setVisible(_image->state() == CachedNetImage::State::Shown);
        update();
    });
    // A state reached before the connect above sends no signal here, so the visibility is also set
    // once by hand.
    _image->setVisible(_image->state() == CachedNetImage::State::Shown);
}

TaskAssigneeAvatar::~TaskAssigneeAvatar() = default;

QString TaskAssigneeAvatar::firstInitial(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return u"?"_s;
    return QString(trimmed.at(0)).toUpper();
}

bool TaskAssigneeAvatar::showsInitial() const
{
    return !_image || _image->state() != CachedNetImage::State::Shown;
}

void TaskAssigneeAvatar::paintEvent(QPaintEvent *)
{
    // Under the photo too, so that its fade-in starts from the letter disc.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = AppColors::primary();
    tint.setAlphaF(0.12F);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawEllipse(rect());
    // The letter is 40% of the diameter: radius 20 asks for pxFont(16) on a disc px(40) wide. The
    // floor of 1 is there because Qt rejects a pixel size of 0.
    const int fontPixels = qMax(1, platform::pxFont(0.8 * _radius));
    painter.setFont(appFontFor(_initial, fontPixels, QFont::Bold));
    painter.setPen(AppColors::primary());
    painter.drawText(rect(), Qt::AlignCenter, _initial);
}

} // namespace corvantile

#include "moc_task_assignee_avatar.cpp"
