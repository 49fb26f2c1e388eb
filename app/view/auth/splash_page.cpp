/*
 * Shows the brand while a timer fills a thin bar and a coroutine works out where the run goes
 * next. The constructor starts both: the tick counter, which progress() turns into a share for the
 * bar's painting, and _decide(), which loads the stored tokens, waits for kWait and then hands
 * over to the navigator. The two do not signal each other, so a full bar does not trigger the
 * routing.
 */
#include "view/auth/splash_page.h"
#include "routes.h"

#include "controller/auth/auth_post_login.h"
#include "core/token_storage.h"
#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/delay.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/key_value_store.h"
#include "platform/navigator.h"
#include "platform/timer.h"
#include "platform/view_environment.h"

#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSplash, "corvantile.splash")

namespace corvantile {

using platform::px;
using platform::pxHeight;

namespace {

// With a wait of 2000 ms this makes 50 ticks, each adding 2 % to the bar.
constexpr std::chrono::milliseconds kTickInterval {40};

// The thin rounded bar that fills while the splash waits.
class SplashProgressBar final : public QWidget
{
public:
    // Keeps a reference and asks the page for its progress at paint time, so the page must outlive
    // the bar.
    SplashProgressBar(const SplashPage &page, QWidget *parent)
        : QWidget(parent)
        , _page(page)
    {
        setObjectName(u"splashProgressBar"_s);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // As a QRectF, right() is left plus width; QRect's right() lies one pixel short, which
        // would shift the right-to-left fill.
        const QRectF track = rect();
        const double radius = track.height() / 2;
        painter.setBrush(AppColors::primaryLight());
        painter.drawRoundedRect(track, radius, radius);
        const double share = _page.progress();
        if (share <= 0)
            return;
        // Fills from the start of the line, the right in a right-to-left interface.
        const double filled = track.width() * share;
        // At a width of 220 and a share of 0.25 the fill is 55 wide: 0 to 55 from the left, or 165
        // to 220 from the right.
        const QRectF fill = layoutDirection() == Qt::RightToLeft
            ? QRectF(track.right() - filled, track.top(), filled, track.height())
            : QRectF(track.left(), track.top(), filled, track.height());
        painter.setBrush(AppColors::primary());
        painter.drawRoundedRect(fill, radius, radius);
    }

private:
    const SplashPage &_page;
};

QWidget *dot(const QColor &colour, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    // Scaled once, so that the radius is half of the actual side and the square becomes a circle.
    const int side = px(8);
    widget->setFixedSize(side, side);
    kit::paintCard(widget, {colour, QColor(), side / 2, 0});
    return widget;
}

} // namespace

SplashPage::SplashPage(QWidget *parent)
    : platform::View(parent)
    , _tick(new platform::Timer(this))
{
    setObjectName(u"splashPage"_s);
    connect(_tick, &platform::Timer::timeout, this, [this] {
        ++_ticks;
        // The fiftieth tick stops the timer but still reaches the update below, so the last paint
        // shows the bar full.
        if (progress() >= 1.0)
            _tick->stop();
        // Null until build() has made the bar, and again once the bar is destroyed.
        if (_bar)
            _bar->update();
    });
    _tick->start(kTickInterval);
    // A QCoro task starts at once, so _decide() runs inside this constructor up to its first
    // suspension.
    platform::detach(this, _decide());
}

SplashPage::~SplashPage() = default;

double SplashPage::progress() const
{
    // Counts ticks instead of reading a clock: 25 ticks give 25 * 40 / 2000 = 0.5. The cap holds
    // the share at 1.
    return qMin(1.0, double(_ticks * kTickInterval.count()) / double(kWait.count()));
}

void SplashPage::build(QWidget *content)
{
    content->setObjectName(u"splashContent"_s);
    content->setAttribute(Qt::WA_StyledBackground);
    // The selector matches the object name set above and keeps the gradient off the child widgets.
    // The arg() call binds to the last literal alone, so %1 must stay in that piece.
    content->setStyleSheet(u"#splashContent { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                           u"stop:0 "_s
        + AppColors::skyWhite().name() + u", stop:1 %1); }"_s.arg(AppColors::illustrationBg().name()));

    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(px(24), pxHeight(24), px(24), pxHeight(18));
    column->setSpacing(0);
    // Spare height is shared 3 to 4 with the stretch under the tagline: of 700 spare pixels, 300
    // go above the logo and 400 below the tagline.
    column->addStretch(3);

    auto *logo = new AssetPicture(u":/assets/logo.svg"_s, content);
    logo->setObjectName(u"splashLogo"_s);
    const int logoWidth = px(220);
    logo->setFixedSize(logoWidth, qRound(logoWidth / logo->aspectRatio()));
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addSpacing(pxHeight(18));

    MyText::Style taglineStyle;
    taglineStyle.color = AppColors::appBarTitle();
    taglineStyle.fontWeight = QFont::Bold;
    taglineStyle.textAlign = Qt::AlignHCenter;
    auto *tagline = new MyText(tr("إدارة، كفاءة، نجاح"), 20, taglineStyle, content);
    tagline->setObjectName(u"splashTagline"_s);
    column->addWidget(tagline);
    column->addStretch(4);

    MyText::Style waitStyle;
    waitStyle.color = AppColors::bodyText();
    waitStyle.fontWeight = QFont::Medium;
    waitStyle.textAlign = Qt::AlignHCenter;
    auto *wait = new MyText(tr("انتظر من فضلك"), 14, waitStyle, content);
    wait->setObjectName(u"splashWaitText"_s);
    column->addWidget(wait);
    column->addSpacing(pxHeight(10));

    auto *dots = new QHBoxLayout();
    dots->setSpacing(px(6));
    dots->addStretch(1);
    dots->addWidget(dot(AppColors::primary(), content));
    dots->addWidget(dot(AppColors::primaryLight(), content));
    dots->addWidget(dot(AppColors::primaryLight(), content));
    dots->addStretch(1);
    column->addLayout(dots);
    column->addSpacing(pxHeight(14));

    auto *bar = new SplashProgressBar(*this, content);
    // On a small window the scaled height could round down to almost nothing; 3 pixels is the
    // floor.
    bar->setFixedSize(px(220), qMax(3, pxHeight(5)));
    column->addWidget(bar, 0, Qt::AlignHCenter);
    _bar = bar;
    column->addSpacing(pxHeight(24));

    MyText::Style versionStyle;
    versionStyle.color = AppColors::bodyText();
    versionStyle.textAlign = Qt::AlignHCenter;
    auto *version = new MyText(u"V 2.0.1"_s, 12, versionStyle, content);
    version->setObjectName(u"splashVersion"_s);
    column->addWidget(version);
}

QCoro::Task<> SplashPage::_decide()
{
    // The page can be destroyed while the coroutine is suspended, so this pointer is tested before
    // the page is used again.
    QPointer self(this);
    try {
        co_await TokenStorage::load();
        if (!self)
            co_return;
        if (!co_await platform::delay(*this, kWait))
            co_return;
        auto &box = platform::KeyValueStore::defaultBox();
        auto *navigator = platform::Navigator::current();
        if (!navigator)
            co_return;
        // Trimmed so that a token of nothing but spaces counts as signed out. It is read after
        // load() has finished.
        const QString token = TokenStorage::accessToken().value_or(QString()).trimmed();
        // A missing flag and a stored false both differ from true, so either leads to the
        // onboarding, even when a token is stored.
        if (box.getBool(AuthPostLogin::kHasSeenOnboardingKey) != std::optional(true)) {
            (void)navigator->replaceAll(routes::onboarding);
        } else if (!token.isEmpty()) {
            // No member is touched after this await, so the page may be gone by the time it
            // resumes.
            co_await AuthPostLogin::navigateToHomeForRole(TokenStorage::userRole().value_or(QString()));
        } else {
            (void)navigator->replaceAll(routes::login);
        }
    } catch (const std::exception &error) {
        // The task is detached and has no caller to receive the exception; it is logged and the
        // splash stays on screen.
        qCWarning(lcSplash) << "start-up routing failed:" << error.what();
    }
}

} // namespace corvantile

#include "moc_splash_page.cpp"
