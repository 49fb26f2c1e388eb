/*
 * Builds the whole bar once in its constructor, as a column of toolbar, progress track and
 * one-pixel line. The step is fixed at construction and feeds both the counter and the segment
 * colours, so showing another step takes a new bar. Heights of the bar and its parts are unscaled,
 * while side margins, spacing and the counter's width follow the view's design scale.
 */
#include "widget/signup_setup_app_bar.h"

#include "utils/app_colors.h"
#include "widget/auth_input_field.h"
#include "widget/corvantile_app_bar.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/view_environment.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// The parent owns the box; the caller still has to give it a height and a place in a layout.
QWidget *filled(const QColor &color, int radius, QWidget *parent)
{
    auto *box = new QWidget(parent);
    kit::paintCard(box, {color, QColor(), radius, 0});
    return box;
}

} // namespace

SignupSetupAppBar::SignupSetupAppBar(int step, std::function<void()> onBack, QColor backgroundColor, QWidget *parent)
    : QWidget(parent)
    , _step(std::clamp(step, 1, kStepCount))
{
    const platform::DesignScale &scale = platform::ViewEnvironment::instance().scale();
    setObjectName(u"signupSetupAppBar"_s);
    // Set on the bar and inherited by its children, this mirrors the layouts: the back button and
    // the first segment land at the right.
    setLayoutDirection(Qt::RightToLeft);
    setFixedHeight(kPreferredHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fillBackground(this, backgroundColor);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *toolbar = new QWidget(this);
    toolbar->setFixedHeight(CorvantileAppBar::kToolbarHeight);
    auto *grid = new QGridLayout(toolbar);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(CorvantileAppBar::leadingBack(std::move(onBack), toolbar), 0, 0, Qt::AlignLeading);
    grid->setColumnStretch(1, 1);
    MyText::Style counterStyle;
    counterStyle.fontWeight = QFont::DemiBold;
    counterStyle.textAlign = Qt::AlignHCenter;
    auto *counter = new MyText(u"%1/%2"_s.arg(_step).arg(kStepCount), 15, counterStyle, toolbar);
    counter->setObjectName(u"stepCounter"_s);
    counter->setFixedWidth(qRound(scale.w(56)));
    grid->addWidget(counter, 0, 2, Qt::AlignTrailing | Qt::AlignVCenter);
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::DemiBold;
    titleStyle.textAlign = Qt::AlignHCenter;
    //: A text of the signup setup app bar.
    auto *title = new MyText(tr("اعداد الحساب"), 20, titleStyle, toolbar);
    title->setObjectName(u"appBarTitle"_s);
    // The title spans all three columns of the row that also holds the back button and the
    // counter, so it is centred on the full bar, not on the space left between those two.
    grid->addWidget(title, 0, 0, 1, 3, Qt::AlignCenter);
    column->addWidget(toolbar);

    // The track: 22 high, segments 4 units thick scaled by height and kept between 3 and 6.
    auto *track = new QWidget(this);
    // The 1 taken off is the line below. With a toolbar of 56 the parts are 56 + 21 + 1, which
    // adds up to the fixed 78.
    track->setFixedHeight(kPreferredHeight - CorvantileAppBar::kToolbarHeight - 1);
    auto *segments = new QHBoxLayout(track);
    segments->setContentsMargins(qRound(scale.w(20)), 0, qRound(scale.w(20)), 6);
    segments->setSpacing(qRound(scale.w(6)));
    // A scaled height of 2.4 is raised to 3 and one of 7 is cut to 6. The corner radius below is
    // held to half the thickness, so a 4-thick segment gets at most 2.
    const int thickness = qRound(std::clamp(scale.h(4), 3.0, 6.0));
    for (int i = 0; i < kStepCount; ++i) {
        // At step 2, segments 0 and 1 take the primary colour and segment 2 keeps the border grey.
        auto *segment = filled(i < _step ? AppColors::primary() : AuthInputField::fieldBorder(),
            qMin(qRound(scale.r(4)), thickness / 2), track);
        segment->setObjectName(u"stepSegment%1"_s.arg(i));
        segment->setFixedHeight(thickness);
        segments->addWidget(segment, 1, Qt::AlignBottom);
    }
    column->addWidget(track);

    auto *line = filled(AuthInputField::fieldBorder(), 0, this);
    line->setFixedHeight(1);
    column->addWidget(line);
}

QSize SignupSetupAppBar::sizeHint() const
{
    return {QWidget::sizeHint().width(), kPreferredHeight};
}

} // namespace corvantile

#include "moc_signup_setup_app_bar.cpp"
