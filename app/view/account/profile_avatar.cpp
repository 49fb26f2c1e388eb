/*
 * Builds a pressable profile photo and the preview a press opens. The round and the square form
 * come from one helper, which lays the picture, or a drawn person icon when the address is unset,
 * inside an outlined button. The click handler keeps its own copy of the address and hands it to
 * the preview, which depends on there being a current navigator. That navigator shows the preview
 * as a dialog, and the preview's close button asks the navigator to close the same widget again.
 */
#include "view/account/profile_avatar.h"

#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/page_kit.h"

#include "platform/navigator.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// A head over shoulders in grey.
class PersonIcon final : public QWidget
{
public:
    // The fixed square size matters to paintEvent(), which measures both axes by the width alone.
    PersonIcon(int side, QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppColors::mutedText());
        // The shapes are placed as fractions of the side, so the figure scales as a whole. At a
        // side of 72 the head is a circle about 23 pixels across whose top lies about 11.5 pixels
        // down.
        const double s = width();
        painter.drawEllipse(QRectF(s * 0.34, s * 0.16, s * 0.32, s * 0.32));
        QPainterPath body;
        body.moveTo(s * 0.18, s * 0.86);
        // Both control points sit at 0.52 of the side, but the curve only reaches about 0.605 at
        // its middle (a quarter of 0.86 plus three quarters of 0.52). The head ends at 0.48, so a
        // gap stays between head and shoulders.
        body.cubicTo(s * 0.18, s * 0.52, s * 0.82, s * 0.52, s * 0.82, s * 0.86);
        body.closeSubpath();
        painter.drawPath(body);
    }
};

QWidget *personIcon(int side, QWidget *parent)
{
    // The icon takes three fifths of the space it is given. Multiplying before dividing keeps the
    // integer result right: 40 gives 24 and 120 gives 72, while 3 / 5 on its own would be 0.
    return new PersonIcon(side * 3 / 5, parent);
}

// Shared by both shapes; the round flag changes just the corner radius and the image's circular
// option. The side is the outer size of the button, and the picture gets 8 pixels less for the 4
// pixel margin on both sides, so a side of 48 leaves a picture of 40.
QWidget *avatar(const std::optional<QString> &url, int side, bool round, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(u"avatarButton"_s);
    //: A name a screen reader reads of the profile avatar.
    button->setAccessibleName(QCoreApplication::translate("ProfileAvatar", "تغيير الصورة"));
    button->setToolTip(button->accessibleName());
    button->setFixedSize(side, side);
    button->setCursor(Qt::PointingHandCursor);
    // Half the side as radius turns the square button into a circle. In the square form the radius
    // of 14 less the margin of 4 gives the 10 used for the picture's corners below, which keeps
    // the two curves parallel.
    kit::makeOutlined(button, {AppColors::border(), AppColors::surface(), round ? side / 2 : 14, 4});
    auto *layout = new QVBoxLayout(button);
    layout->setContentsMargins(4, 4, 4, 4);
    if (url) {
        CachedNetImage::Options options;
        options.circular = round;
        options.cornerRadius = 10;
        options.progressSize = 22;
        // The side is captured by value because the callable is stored in the options and must not
        // refer to this function's parameter. It asks for the same icon size as the placeholder
        // below, so a failed picture and an unset address look alike in size.
        options.errorElement = [side](QWidget *p) { return personIcon(side - 8, p); };
        auto *image = new CachedNetImage(*url, QSize(side - 8, side - 8), options, button);
        // The picture fills the button up to its margin. Letting mouse events through makes the
        // button itself receive them, so a press on the picture counts as a click.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(image);
    } else {
        auto *icon = personIcon(side - 8, button);
        icon->setObjectName(u"avatarPlaceholder"_s);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(icon, 0, Qt::AlignCenter);
    }
    // The address is copied into the handler, since the caller's reference may be gone by the time
    // of a click. An unset address is passed on too and leads to the card without a photo.
    QObject::connect(button, &QPushButton::clicked, button, [url] { ProfileAvatar::openPreview(url); });
    return button;
}

} // namespace

QWidget *ProfileAvatar::circle(const std::optional<QString> &url, int side, QWidget *parent)
{
    return avatar(url, side, true, parent);
}

QWidget *ProfileAvatar::square(const std::optional<QString> &url, int side, QWidget *parent)
{
    return avatar(url, side, false, parent);
}

void ProfileAvatar::openPreview(const std::optional<QString> &url)
{
    // The check comes before any widget is made. The content below has no parent, so leaving after
    // its creation would leak it.
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    auto *content = new QWidget;
    content->setObjectName(u"avatarPreview"_s);
    auto *column = new QVBoxLayout(content);
    auto *close = new QPushButton(content);
    close->setObjectName(u"avatarPreviewClose"_s);
    close->setIcon(QIcon(assetIcon(u"close"_s, Qt::white, 18, content->devicePixelRatioF())));
    //: A tooltip of the profile avatar.
    //: Stays Arabic in the Kurdish interface too.
    close->setToolTip(QCoreApplication::translate("ProfileAvatar", "إغلاق"));
    close->setAccessibleName(close->toolTip());
    close->setFixedSize(36, 36);
    QColor veil = AppColors::surface();
    // An alpha of 51 out of 255 is 20 %, a faint disc behind the white cross.
    veil.setAlpha(51);
    kit::makeOutlined(close, {veil, QColor(), 18, 0});
    // The navigator is looked up again at the click instead of keeping the pointer from above.
    // Naming the content closes this very overlay, and using it as the context object ends the
    // connection when it is destroyed.
    QObject::connect(close, &QPushButton::clicked, content, [content] {
        if (auto *n = platform::Navigator::current())
            n->closeOverlay(content);
    });
    column->addWidget(close, 0, Qt::AlignLeft);
    const QWidget *window = navigator->view();
    // The available space is the window less 28 pixels in width and 78 % of its height, with fixed
    // values when there is no window. A window of 390 by 800 gives 362 by 624, which the caps of
    // 420 and 520 below turn into a picture box of 362 by 520.
    const int width = window ? window->width() - 28 : 360;
    const int height = window ? window->height() * 78 / 100 : 480;
    if (url) {
        CachedNetImage::Options options;
        options.fit = CachedNetImage::Fit::Contain;
        options.ringColor = Qt::white;
        // Derived from the height before its cap, in integer steps: 624 gives 249 after the 40 %,
        // then 62 after the division by 4.
        options.progressSize = height * 40 / 100 / 4;
        options.cornerRadius = 12;
        options.errorElement = [](QWidget *p) {
            auto *broken = new QLabel(p);
            broken->setPixmap(assetIcon(u"broken_image"_s, Qt::white, 48, p->devicePixelRatioF()));
            return broken;
        };
        column->addWidget(new CachedNetImage(*url, QSize(qMin(width, 420), qMin(height, 520)), options, content));
    } else {
        auto *card = new QWidget(content);
        card->setObjectName(u"noPhotoCard"_s);
        kit::paintCard(card, {AppColors::surface(), QColor(), 16, 0});
        auto *inner = new QVBoxLayout(card);
        // The icon helper shrinks its argument, so the figure is 72 pixels wide here and not 120.
        inner->addWidget(personIcon(120, card), 0, Qt::AlignCenter);
        auto *text = new QLabel(QCoreApplication::translate("ProfileAvatar", "لا توجد صورة شخصية"), card);
        text->setObjectName(u"noPhotoText"_s);
        text->setAlignment(Qt::AlignCenter);
        kit::setTextFont(text, 15, QFont::Bold);
        kit::setTextColour(text, AppColors::titleText());
        inner->addWidget(text);
        column->addWidget(card);
    }
    platform::OverlayOptions options;
    options.barrierOpacity = 0.72;
    (void)navigator->showDialog(content, options);
}

} // namespace corvantile
