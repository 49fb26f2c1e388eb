/*
 * Shows the introductory slides as a row that moves sideways, with the controller's current page
 * as the one source of truth. Buttons and drags change the page in the controller; build() then
 * makes the widgets anew and animates from the place the last build had reached. That place is
 * kept in _shownPage and _shownPosition, which outlive the widgets, so a turn cut short by another
 * goes on without a jump. _slideContent() makes one page of the row, and eventFilter() turns a
 * drag over it into a change of page.
 */
#include "view/auth/onboarding_page.h"

#include "controller/auth/onboarding_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/app_icon.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_dots.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/slide_pager.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/view_environment.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <memory>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxFont;
using platform::pxHeight;
using platform::pxRadius;

namespace {

// Shortest sideways travel that counts as a swipe. It is compared with global mouse coordinates as
// it is, without px(), so it does not follow the design scale of the widgets.
constexpr int kSwipeDistance = 60;

// Finds the shared controller and registers it on first use, so the page also works when nobody
// has put one there before. The handlers below call this at the time of the click instead of
// keeping a reference from the build.
OnboardingController &controller()
{
    auto &registry = platform::ControllerRegistry::instance();
    if (!registry.isRegistered<OnboardingController>())
        registry.put(std::make_unique<OnboardingController>());
    // The result can be dereferenced without a check because the lines above have just made sure
    // of a registration.
    return *registry.find<OnboardingController>();
}

} // namespace

OnboardingPage::OnboardingPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"onboardingPage"_s);
}

OnboardingPage::~OnboardingPage() = default;

// Makes the list afresh on each call, so tr() gives the texts in the language installed at that
// moment; a stored list would keep the old one. The place in the list is the page number used by
// the controller, the pager and the dots, so the order here is the order of the slides.
QList<OnboardingPage::Slide> OnboardingPage::slidesFrom()
{
    //: A text of the onboarding page.
    const QString next = tr("التالي");
    return {
        Slide {u":/assets/onboarding/page1.svg"_s, tr("تتبع الحضور بكفاءة"),
            tr("يمكنك إدارة وتتبع حضور موظفيك بدقة وسهولة لتحقيق انضباط المؤسسة"), next},
        Slide {u":/assets/onboarding/page2.svg"_s, tr("إدارة المهام بفعالية"),
            tr("نظّم مشاريعك ومهامك اليومية باستخدام واجهة سهلة الاستخدام مصممة للوضوح والسرعة"), next},
        Slide {u":/assets/onboarding/page3.svg"_s, tr("مكافآت وخصومات فورية"),
            tr("امنح المكافآت أو طبق الخصومات بناءً على الأداء، مع توثيق كامل لكل حركة مالية لضمان انضباط العمل"),
            //: A text of the onboarding page.
            tr("إنشاء الحساب")},
    };
}

// Works from the old state to the new one: read the last page and position, stop the old
// animation, lay out the new row at the old position, then animate to the current page. On the
// first build nothing is remembered, so the start equals the target and there is no animation.
void OnboardingPage::build(QWidget *content)
{
    const int current = controller().currentPage.get();
    content->setObjectName(u"onboardingContent"_s);
    content->setAttribute(Qt::WA_StyledBackground);
    fillBackground(content, AppColors::surface());

    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(px(12), pxHeight(8), px(12), 0);
    column->setSpacing(0);
    column->addWidget(_topRow(current, content));

    // Both values must be read before they are overwritten below. Example: after slide 0, a build
    // for page 1 gets previous 0 and from 0.0; if that turn is cut short at 0.6 by a build for
    // page 2, previous is 1 and the row starts at 0.6.
    const int previous = _shownPage.value_or(current);
    const double from = _shownPosition.value_or(current);
    _shownPage = current;
    _shownPosition = from;
    // The replaced row is deleted later; until then its animation must not move the position kept here.
    if (_pager && _pager->animation())
        _pager->animation()->stop();
    auto *pager = new SlidePager(content);
    _pager = pager;
    pager->setObjectName(u"onboardingPager"_s);
    const QList<Slide> slides = slidesFrom();
    // All the slides are built at once, since the neighbours have to be there while the row moves.
    // They get the same current and previous page, so that their dots and buttons agree.
    for (int index = 0; index < slides.size(); ++index)
        pager->addPage(_slideContent(slides, index, current, previous, pager));
    pager->setPosition(from);
    // Records the position during the animation, which is what lets the next build start in the
    // middle of a turn.
    connect(pager, &SlidePager::positionChanged, this, [this](double position) { _shownPosition = position; });
    column->addWidget(pager, 1);
    if (from == current)
        return;
    // Reached only when the row has to move; the focus needs no help when it already stands on the
    // current page.
    QVariantAnimation *slide = pager->animateTo(current, kSlideAnimationMs, QEasingCurve::OutCubic);
    // Enter on a slide's button turns the slide; the focus and its mark go on to the button of the slide shown once
    // it is in view, as the rebuild cannot give it to a button still beside the window.
    const QWidget *focused = QApplication::focusWidget();
    if (!focused || focused->objectName() != u"onboardingNextButton"_s)
        return;
    // The pager is the context object, so the handler goes away with it if another build replaces
    // the row first. The search by name finds one button, because only the current slide's button
    // bears that name.
    connect(slide, &QVariantAnimation::finished, pager, [pager] {
        if (auto *button = pager->findChild<QPushButton *>(u"onboardingNextButton"_s); button && button->isVisible())
            button->setFocus(Qt::OtherFocusReason);
    });
}

QWidget *OnboardingPage::_topRow(int current, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // First in a right-to-left row: the start, on the right.
    if (current == 0) {
        // The first slide has nothing to go back to, so a gap as wide as the back button takes its
        // place.
        layout->addSpacing(px(48));
    } else {
        auto *back = new QPushButton(row);
        back->setObjectName(u"onboardingBackButton"_s);
        back->setCursor(Qt::PointingHandCursor);
        back->setFixedSize(px(48), px(48));
        back->setFlat(true);
        back->setIcon(AppIcon::icon(AppIcon::Glyph::BackChevron, AppColors::appBarTitle(), px(24)));
        back->setIconSize(QSize(px(24), px(24)));
        kit::makeTextButton(back, {});
        connect(back, &QPushButton::clicked, this, [] { controller().previousPage(); });
        layout->addWidget(back);
    }
    // The stretch takes the free width and pushes the skip link to the far end of the row,
    // whichever item stands at the start.
    layout->addStretch(1);
    //: A label of the onboarding page.
    const QString skipLabel = tr("تخطي");
    auto *skip = new QPushButton(skipLabel, row);
    skip->setObjectName(u"onboardingSkipButton"_s);
    skip->setCursor(Qt::PointingHandCursor);
    skip->setFlat(true);
    QFont font = appFontFor(skipLabel, pxFont(15), QFont::DemiBold);
    font.setUnderline(true);
    skip->setFont(font);
    kit::makeTextButton(skip, AppColors::skipLink(), {8, 8});
    connect(skip, &QPushButton::clicked, this, [] { controller().skip(); });
    layout->addWidget(skip);
    return row;
}

// Builds a scrollable page with picture, texts, dots and button from top to bottom. Picture, title
// and paragraph come from the slide at index, while dots and button come from current. The fixed
// heights keep the dots and the button at the same level on all slides, so they seem to stand
// still while the row moves.
QWidget *OnboardingPage::_slideContent(
    const QList<Slide> &slides, int index, int current, int previous, QWidget *parent)
{
    const Slide &slide = slides.at(index);
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(u"onboardingSlide"_s);
    scroll->setProperty("slideIndex", index);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::seeThrough(scroll);

    // Made without a parent: the scroll area takes ownership in setWidget() at the end.
    auto *body = new QWidget();
    body->setObjectName(u"onboardingSlideBody"_s);
    fillBackground(body, AppColors::surface());
    // The filter sees presses that reach the body, including those its children pass up. The
    // button handles its own presses, so a drag that begins on it does not start a swipe.
    body->installEventFilter(this);
    auto *outer = new QHBoxLayout(body);
    outer->setContentsMargins(px(24), 0, px(24), pxHeight(16));
    auto *columnWidget = new QWidget(body);
    // A desktop window is wide: the slide keeps the proportions of a narrow column.
    columnWidget->setMaximumWidth(px(400));
    outer->addWidget(columnWidget);
    auto *column = new QVBoxLayout(columnWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *frame = new QWidget(columnWidget);
    frame->setObjectName(u"onboardingPictureBox"_s);
    kit::paintCard(frame, {AppColors::illustrationBg(), QColor(), pxRadius(24), 0});
    // The height follows from the widest column, not from the actual width, so it stays the same
    // in a narrow window. With px(400) equal to 400 it is 400 / 1.05, rounded to 381.
    const int pictureWidth = px(400);
    frame->setFixedHeight(qRound(pictureWidth / 1.05));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(px(16), px(16), px(16), px(16));
    auto *picture = new AssetPicture(slide.imageAsset, frame);
    picture->setObjectName(u"onboardingPicture"_s);
    frameLayout->addWidget(picture);
    column->addWidget(frame);
    column->addSpacing(pxHeight(20));

    auto *textBlock = new QWidget(columnWidget);
    // A fixed height for title and paragraph together: a longer title leaves less room for the
    // paragraph, which then scrolls inside the block instead of pushing the dots down.
    textBlock->setFixedHeight(pxHeight(148));
    auto *textLayout = new QVBoxLayout(textBlock);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(pxHeight(8));
    MyText::Style titleStyle;
    titleStyle.color = AppColors::primary();
    titleStyle.fontWeight = QFont::Bold;
    titleStyle.textAlign = Qt::AlignHCenter;
    titleStyle.maxLines = 2;
    titleStyle.overflow = MyText::Overflow::Ellipsis;
    auto *title = new MyText(slide.title, 22, titleStyle, textBlock);
    title->setObjectName(u"onboardingTitle"_s);
    textLayout->addWidget(title);
    MyText::Style bodyStyle;
    bodyStyle.color = AppColors::bodyText();
    bodyStyle.textAlign = Qt::AlignHCenter;
    bodyStyle.height = 1.5;
    auto *paragraph = new MyText(slide.body, 15, bodyStyle);
    paragraph->setObjectName(u"onboardingBody"_s);
    auto *paragraphScroll = new QScrollArea(textBlock);
    paragraphScroll->setFrameShape(QFrame::NoFrame);
    paragraphScroll->setWidgetResizable(true);
    paragraphScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::setSeeThroughWidget(paragraphScroll, paragraph);
    textLayout->addWidget(paragraphScroll, 1);
    column->addWidget(textBlock);
    column->addSpacing(pxHeight(12));

    auto *dots = new PageDots(int(slides.size()), current, previous, columnWidget);
    dots->setObjectName(u"onboardingDots"_s);
    column->addWidget(dots);
    column->addSpacing(pxHeight(20));

    // Taken from the current slide, not from the one at index, so the label does not change
    // halfway through a turn. On the way from slide 1 to slide 2, the leaving page already shows
    // the last slide's label. The value of current must be a valid index of the list, as at()
    // requires.
    const QString buttonLabel = slides.at(current).buttonLabel;
    auto *button = new QPushButton(buttonLabel, columnWidget);
    // Only the shown slide's button is a Tab stop and has the name that the focus follows across a rebuild; the
    // others, beside the window, would take the focus and its mark out of sight.
    button->setObjectName(index == current ? u"onboardingNextButton"_s : u"onboardingSlideButton"_s);
    if (index != current)
        button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(pxHeight(52));
    button->setFont(appFontFor(buttonLabel, pxFont(16), QFont::Bold));
    kit::makePrimary(button, 14);
    connect(button, &QPushButton::clicked, this, [] { controller().nextPage(); });
    column->addWidget(button);
    column->addStretch(1);

    // The body's layout has to be in place before this call, or the scroll area would not show the
    // contents properly.
    scroll->setWidget(body);
    return scroll;
}

// Remembers where the button went down and compares it on release. A press at x 300 and a release
// at 370 give 70, which asks for the next page; 230 gives -70 and the previous one; anything from
// -59 to 59 is treated as no swipe. The event is passed on in every case, so the widgets below
// still get it.
bool OnboardingPage::eventFilter(QObject *watched, QEvent *event)
{
    // A horizontal drag turns the slide: the next one lies to the left in a right-to-left interface.
    if (event->type() == QEvent::MouseButtonPress) {
        _dragStart = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
    } else if (event->type() == QEvent::MouseButtonRelease && _dragStart) {
        const int dx = static_cast<QMouseEvent *>(event)->globalPosition().toPoint().x() - _dragStart->x();
        // Cleared before the page changes, so that a release without a new press cannot turn a
        // second slide.
        _dragStart.reset();
        OnboardingController &slides = controller();
        if (dx >= kSwipeDistance)
            slides.onPageChanged(slides.currentPage.peek() + 1);
        else if (dx <= -kSwipeDistance)
            slides.onPageChanged(slides.currentPage.peek() - 1);
    }
    return platform::View::eventFilter(watched, event);
}

} // namespace corvantile

#include "moc_onboarding_page.cpp"
