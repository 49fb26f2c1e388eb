/*
 * Covers a window with a half-dark layer and shows one tutorial step in a bubble with an arrow.
 * The constructor does all the setup: it takes the window's size, has _build place the arrow and
 * card with placeBranchesTutorial, then starts filtering events. The step and rectangles are fixed
 * from then on, so another step needs a new overlay. From the filter on, mouse, wheel, key and
 * touch input for the rest of the window is swallowed, while the overlay's own buttons call the
 * functions in Actions. The overlay never closes itself; that is left to those functions.
 */
#include "view/branches/branches_tutorial_overlay.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/branches/branches_tutorial_geometry.h"
#include "view/branches/up_triangle_painter.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/view_environment.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using platform::pxHeight;
using namespace Qt::StringLiterals;

namespace {

// The counter in _header spells its total as the text "/3", and title and description have one
// text for each step, so a change here needs changes there too.
constexpr int kSteps = 3;

// The filled look marks the main action and the text look the lesser one. The label is also passed
// to appFontFor, so the font is chosen with the text it has to show.
QPushButton *button(const QString &name, const QString &label, bool filled, QWidget *parent)
{
    auto *b = new QPushButton(label, parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(appFontFor(label, platform::pxFont(14), QFont::Bold));
    b->setMinimumHeight(pxHeight(40));
    if (filled) {
        kit::makeFilled(b, AppColors::primary(), platform::pxRadius(10));
        kit::setPadding(b, QSize(px(18), 0));
    } else {
        kit::makeTextButton(b, AppColors::bodyText(), QSize(px(12), 0));
    }
    return b;
}

// A radius of half the side turns the square into a circle: a side of 16 gives a radius of 8. The
// current step's dot is larger and solid white, the others are white at 115 of 255, about 45
// percent.
QWidget *dot(bool current, QWidget *parent)
{
    auto *d = new QWidget(parent);
    const int side = px(current ? 16 : 12);
    d->setFixedSize(side, side);
    kit::paintCard(d, {current ? QColor(Qt::white) : QColor(255, 255, 255, 115), QColor(), side / 2, 0});
    return d;
}

// Keeps an unset rectangle unset, so the placement can use its fallback shares. The conversion
// also moves the bottom edge to the true border: a QRect with top 100 and height 40 has bottom()
// 139, its QRectF 140.
std::optional<QRectF> toF(const std::optional<QRect> &rect)
{
    return rect ? std::optional<QRectF>(QRectF(*rect)) : std::nullopt;
}

} // namespace

// The window must not be null: it is the parent, and its size is read at once.
BranchesTutorialOverlay::BranchesTutorialOverlay(
    QWidget *window, int step, std::optional<QRect> cardRect, std::optional<QRect> editRect, Actions actions)
    : QWidget(window)
    , _step(step)
    , _cardRect(cardRect)
    , _editRect(editRect)
    , _actions(std::move(actions))
{
    setObjectName(u"branchesTutorialOverlay"_s);
    // This comes before _build, which reads size() to place the bubble.
    setGeometry(window->rect());
    _build();
    window->installEventFilter(this);
    // The application filter sees events for the window's other widgets before they do, which is
    // how their input can be held back. Qt drops both filters when the overlay is destroyed.
    qApp->installEventFilter(this);
    // A child added to a window that is already visible stays hidden until shown, and raise puts
    // it above its siblings.
    show();
    raise();
}

BranchesTutorialOverlay::~BranchesTutorialOverlay() = default;

// Steps other than 0 and 1 get the text of the last step, so there is no empty result for a number
// out of range.
QString BranchesTutorialOverlay::title(int step)
{
    if (step == 0)
        return tr("للدخول إلى الفرع");
    if (step == 1)
        //: A text of the branches tutorial overlay.
        return tr("تحديث البيانات");
    //: A text of the branches tutorial overlay.
    return tr("حذف الفرع");
}

QString BranchesTutorialOverlay::description(int step)
{
    if (step == 0)
        return tr("انقر على البطاقة للدخول على الفرع وادارته");
    if (step == 1)
        return tr("اضغط على أيقونة القلم لتعديل معلومات الفرع");
    return tr("اضغط مطولا على البطاقة لإزالة الفرع نهائيا مع كل معلوماته");
}

QWidget *BranchesTutorialOverlay::_header(QWidget *parent) const
{
    auto *header = new QWidget(parent);
    header->setObjectName(u"tutorialHeader"_s);
    kit::paintTopCard(header, {AppColors::primary(), QColor(), platform::pxRadius(16), 0});
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(px(14), pxHeight(10), px(14), pxHeight(10));
    row->setSpacing(px(5));
    // The dot whose index equals _step is the current one. The stretch after the dots pushes the
    // counter to the opposite end of the row.
    for (int index = 0; index < kSteps; ++index)
        row->addWidget(dot(index == _step, header), 0, Qt::AlignVCenter);
    row->addStretch(1);
    MyText::Style counterStyle;
    counterStyle.color = QColor(Qt::white);
    counterStyle.fontWeight = QFont::Bold;
    counterStyle.textAlign = Qt::AlignRight;
    // Steps count from 0 but are shown from 1, so step 0 reads "1/3".
    auto *counter = new MyText(QString::number(_step + 1) + u"/3"_s, 13, counterStyle, header);
    counter->setObjectName(u"tutorialCounter"_s);
    row->addWidget(counter);
    return header;
}

QWidget *BranchesTutorialOverlay::_body(QWidget *parent) const
{
    auto *body = new QWidget(parent);
    // Set here rather than inherited, so the number badge sits to the right of the texts whatever
    // the window's direction.
    body->setLayoutDirection(Qt::RightToLeft);
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(px(16), pxHeight(14), px(16), pxHeight(6));
    row->setSpacing(px(12));
    auto *number = new QWidget(body);
    number->setFixedSize(px(36), px(36));
    kit::paintCard(number, {AppColors::primary(), QColor(), px(36) / 2, 0});
    auto *numberLayout = new QVBoxLayout(number);
    numberLayout->setContentsMargins(0, 0, 0, 0);
    MyText::Style numberStyle;
    numberStyle.color = QColor(Qt::white);
    numberStyle.fontWeight = QFont::Bold;
    numberStyle.textAlign = Qt::AlignHCenter;
    numberLayout->addWidget(new MyText(QString::number(_step + 1), 15, numberStyle, number), 0, Qt::AlignCenter);
    // Held at the top so the badge stays beside the title when the texts are taller than it.
    row->addWidget(number, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(pxHeight(4));
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::Bold;
    auto *titleText = new MyText(title(_step), 16, titleStyle, body);
    titleText->setObjectName(u"tutorialTitle"_s);
    texts->addWidget(titleText);
    MyText::Style descStyle;
    descStyle.color = AppColors::bodyText();
    auto *desc = new MyText(description(_step), 13, descStyle, body);
    desc->setObjectName(u"tutorialDescription"_s);
    texts->addWidget(desc);
    row->addLayout(texts, 1);
    return body;
}

QWidget *BranchesTutorialOverlay::_buttons(QWidget *parent)
{
    auto *buttons = new QWidget(parent);
    buttons->setLayoutDirection(Qt::RightToLeft);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(px(16), pxHeight(8), px(16), pxHeight(14));
    row->setSpacing(px(8));
    // With three steps, 0 and 1 offer next and skip, and step 2 offers only finish.
    if (_step < kSteps - 1) {
        //: A button of the branches tutorial overlay.
        auto *next = button(u"tutorialNext"_s, tr("التالي"), true, buttons);
        connect(next, &QPushButton::clicked, this, [this] {
            // Calling an empty std::function throws, so an action left unset makes its button do
            // nothing.
            if (_actions.next)
                _actions.next();
        });
        row->addWidget(next, 1);
        //: A button of the branches tutorial overlay.
        auto *skip = button(u"tutorialSkip"_s, tr("تخطي"), false, buttons);
        connect(skip, &QPushButton::clicked, this, [this] {
            if (_actions.skip)
                _actions.skip();
        });
        row->addWidget(skip);
    } else {
        //: A button of the branches tutorial overlay.
        auto *finish = button(u"tutorialFinish"_s, tr("حسنا"), true, buttons);
        connect(finish, &QPushButton::clicked, this, [this] {
            if (_actions.finish)
                _actions.finish();
        });
        row->addWidget(finish, 0, Qt::AlignRight);
        // The stretch takes the spare width, so the lone button keeps its natural size instead of
        // filling the row as the next button does.
        row->addStretch(1);
    }
    return buttons;
}

void BranchesTutorialOverlay::_build()
{
    const platform::DesignScale &scale = platform::ViewEnvironment::instance().scale();
    const BranchesTutorialPlacement placement
        = placeBranchesTutorial(_step, toF(_cardRect), toF(_editRect), QSizeF(size()), scale);

    // Created before the card, so the card is stacked above it where the two touch.
    auto *arrow = new UpTrianglePainter(placement.arrowFraction, AppColors::primary(), this);
    arrow->setGeometry(placement.arrowStrip.toRect());

    auto *card = new QWidget(this);
    card->setObjectName(u"tutorialCard"_s);
    kit::paintCard(card, {AppColors::surface(), QColor(), platform::pxRadius(16), 0});
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 60));
    card->setGraphicsEffect(shadow);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_header(card));
    column->addWidget(_body(card));
    column->addWidget(_buttons(card));
    // With a page 400 by 800, margin 32, strip height 14 and a first card ending at 300, step 0
    // gives left 32, right 368 and so width 336; the strip starts at 310 and the card at 324.
    const int width = int(placement.bubbleRight - placement.bubbleLeft);
    const int top = int(placement.bubbleTop + placement.arrowStripHeight);
    card->setFixedWidth(width);
    // The overlay has no layout of its own, so the card's height is worked out by hand. It follows
    // the width fixed just before, since wrapped text grows taller as the card gets narrower.
    const int height = column->hasHeightForWidth() ? column->heightForWidth(width) : card->sizeHint().height();
    card->setGeometry(int(placement.bubbleLeft), top, width, height);
}

// Walks up from the object itself, so the overlay counts as its own along with everything inside
// it. A null object gives false.
bool BranchesTutorialOverlay::_isOwn(const QObject *object) const
{
    for (const QObject *at = object; at; at = at->parent()) {
        if (at == this)
            return true;
    }
    return false;
}

// Runs for events of the whole application, so it must return false for whatever it does not mean
// to block. Returning true ends the delivery of that event.
bool BranchesTutorialOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // Only the geometry is updated here; a resize then reaches the default case and returns false,
    // so the window still handles it.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin: {
        const auto *widget = qobject_cast<const QWidget *>(watched);
        // Widgets in other windows keep their input. Objects that are not widgets pass too, which
        // matters because Qt hands mouse and key events to the native window object first;
        // blocking them there would also cut off the overlay's buttons.
        return widget && widget->window() == window() && !_isOwn(widget);
    }
    default:
        return false;
    }
}

void BranchesTutorialOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Black at 128 of 255 is about half opaque. The bubble's widgets are children and paint after
    // this, so they are not dimmed.
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
}

} // namespace corvantile

#include "moc_branches_tutorial_overlay.cpp"
