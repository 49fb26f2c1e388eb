/*
 * Drives a face photo from opening the camera to the caller's answer, as a state machine over
 * phase. The constructor queues _initializeCamera, which ends in ready, cameraDenied or
 * cameraError; the capture button starts _captureAndSubmit, which passes through capturing and
 * submitting to succeeded or failed. build reads the observables and makes the widgets anew from
 * them, so the coroutines change the screen only by setting values. The widget can be destroyed
 * while a coroutine waits, so both hold a QPointer and test it after each co_await before touching
 * a member.
 */
#include "widget/face_camera_capture_flow.h"

#include "core/display_message.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/face_photo_encoding.h"
#include "widget/app_icon.h"
#include "widget/corvantile_app_bar.h"
#include "widget/face_camera_preview.h"
#include "widget/face_capture_error_text.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/camera_error.h"
#include "platform/camera_session.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/plugin_registry.h"
#include "platform/progress_ring.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

struct BannerLook
{
    AppIcon::Glyph glyph;
    QColor foreground;
    QColor background;
    QColor border;
};

// alpha runs from 0 (clear) to 1 (opaque). The colour comes in by value, so the caller's own stays
// as it was.
QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

// Busy phases share the warning look and the three failing phases the error look. initializing and
// ready leave the switch for the neutral look at the end. With no default branch, a compiler can
// warn when a new phase is not handled here.
BannerLook bannerLook(FaceCapturePhase phase)
{
    switch (phase) {
    case FaceCapturePhase::capturing:
    case FaceCapturePhase::submitting:
        return {AppIcon::Glyph::WarningAmber, AppColors::primary(), AppColors::selectedBackground(),
            AppColors::blueBorder()};
    case FaceCapturePhase::cameraDenied:
    case FaceCapturePhase::cameraError:
    case FaceCapturePhase::failed:
        return {
            AppIcon::Glyph::ErrorOutline, AppColors::errorText(), AppColors::redBackground(), AppColors::redBorder()};
    case FaceCapturePhase::succeeded:
        return {AppIcon::Glyph::CheckCircle, AppColors::greenText(), AppColors::greenSoft(), AppColors::greenBorder()};
    case FaceCapturePhase::initializing:
    case FaceCapturePhase::ready:
        break;
    }
    return {AppIcon::Glyph::InfoOutline, AppColors::primary(), withAlpha(AppColors::primary(), 0.08),
        withAlpha(AppColors::primary(), 0.18)};
}

enum class ButtonKind { filled, outlined, text };

// The parent owns the button; the caller still has to add it to a layout and connect its click.
// The font is chosen from the label, so the label must be final when it is passed in.
QPushButton *actionButton(
    const QString &name, const QString &label, ButtonKind kind, const QColor &colour, QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(appFontFor(label, platform::pxFont(15), QFont::Bold));
    button->setMinimumHeight(platform::pxHeight(kind == ButtonKind::text ? 36 : 50));
    const int radius = platform::pxRadius(14);
    switch (kind) {
    case ButtonKind::filled: {
        kit::makeFilled(button, colour, radius, AppColors::pageBackground());
        // Starts from the button's present palette so that only the disabled text colour changes.
        // It shows while the camera is still opening, when the capture button is disabled.
        QPalette palette = button->palette();
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, AppColors::emptyStateIcon());
        button->setPalette(palette);
        break;
    }
    case ButtonKind::outlined:
        kit::makeOutlined(button, {AppColors::surface(), colour, radius, 2}, colour);
        break;
    case ButtonKind::text:
        kit::makeTextButton(button, colour);
        break;
    }
    return button;
}

} // namespace

// The registry may have no camera service, which leaves _camera null; _initializeCamera then ends
// in cameraDenied, since nothing can grant the permission.
FaceCameraCaptureFlow::FaceCameraCaptureFlow(Options options, QWidget *parent)
    : platform::View(parent)
    , _options(std::move(options))
    , _camera(platform::PluginRegistry::instance().find<platform::CameraService>())
{
    setObjectName(u"faceCameraCaptureFlow"_s);
    // Parented at once, so the header is owned by the flow even before the first build places it
    // in the panel.
    if (_options.header)
        _options.header->setParent(this);
    // The opening waits for the event loop, so whoever creates the flow can connect to
    // cameraOpened first. With this as the context, the queued call is dropped if the flow is
    // destroyed before it runs.
    statusText.set(tr("جاري تجهيز الكاميرا..."));
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, _initializeCamera()); }, Qt::QueuedConnection);
}

FaceCameraCaptureFlow::~FaceCameraCaptureFlow()
{
    _disposeSession();
}

bool FaceCameraCaptureFlow::isBusy() const
{
    const FaceCapturePhase now = phase.peek();
    return now == FaceCapturePhase::capturing || now == FaceCapturePhase::submitting;
}

// failed counts as ready because a refused photo leaves the session open, so the live picture
// stays and another still can be taken. succeeded does not count although the session is still
// held: the preview then gives way to the placeholder.
bool FaceCameraCaptureFlow::_cameraReady() const
{
    const FaceCapturePhase now = phase.peek();
    return _session
        && (now == FaceCapturePhase::ready || now == FaceCapturePhase::failed || now == FaceCapturePhase::capturing
            || now == FaceCapturePhase::submitting);
}

// The flow may not be inside a page yet when it is constructed, so the guard is tried on each show
// until it is in place.
void FaceCameraCaptureFlow::showEvent(QShowEvent *event)
{
    platform::View::showEvent(event);
    _guardPops();
}

// Walks up from the flow to the first ancestor that the navigator lists as a page, as the guard
// belongs to a page and not to the flow. If none is found, _popsGuarded stays false and the next
// show tries again.
void FaceCameraCaptureFlow::_guardPops()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (_popsGuarded || !navigator)
        return;
    const QList<QWidget *> pages = navigator->pages();
    for (QWidget *widget = this; widget; widget = widget->parentWidget()) {
        if (pages.contains(widget)) {
            // The page may outlive the flow, so the guard holds a QPointer and lets the page go
            // once the flow is gone.
            navigator->setPopGuard(widget, [self = QPointer(this)] { return !self || !self->isBusy(); });
            _popsGuarded = true;
            return;
        }
    }
}

// Disconnects first, so that a frame sent while the session is torn down cannot reach this object,
// which may itself be in its destructor. Does nothing when there is no session, so it can be
// called before the first opening too.
void FaceCameraCaptureFlow::_disposeSession()
{
    if (_session)
        _session->disconnect(this);
    _session.reset();
}

// Used for the first opening and by the reopen buttons, so it starts by putting phase and texts
// back to their initial state.
QCoro::Task<> FaceCameraCaptureFlow::_initializeCamera()
{
    QPointer self(this);
    phase.set(FaceCapturePhase::initializing);
    statusText.set(tr("جاري تجهيز الكاميرا..."));
    detailText.set(std::nullopt);

    // The user is asked only when the permission is not held already.
    bool granted = _camera && _camera->hasPermission();
    if (_camera && !granted)
        granted = co_await _camera->requestPermission();
    if (!self)
        co_return;
    if (!granted) {
        phase.set(FaceCapturePhase::cameraDenied);
        statusText.set(tr("يلزم السماح بالكاميرا لإكمال العملية."));
        detailText.set(tr("افتح الإعدادات واسمح بالكاميرا، ثم أعد المحاولة."));
        co_return;
    }

    // The catch blocks only fill this in; the error is shown after the try, where a single test of
    // self serves them both.
    std::optional<QString> failure;
    try {
        // The old session goes before the new one is opened, so that reopening does not compete
        // with a camera this flow still holds.
        _disposeSession();
        const std::optional<platform::CameraDevice> device
            = platform::CameraService::preferredCamera(_camera->cameras());
        // Thrown so that a missing camera takes the same path as a failed opening; its kind picks
        // the text below.
        if (!device)
            throw platform::CameraError(platform::CameraError::Kind::NoCamera, "no camera was found on this computer");
        std::unique_ptr<platform::CameraSession> session = co_await _camera->open(*device, _options.resolution);
        if (!self)
            co_return;
        // Stored only once the flow is known to be alive. If it was destroyed during the wait, the
        // local pointer releases the new session on return.
        _session = std::move(session);
        // A rebuild replaces the preview widget, so the frame goes to whichever one _preview
        // points at now, and is kept in _lastFrame for the next one. _preview is null while the
        // placeholder is shown.
        connect(_session.get(), &platform::CameraSession::previewFrame, this, [this](const QImage &frame) {
            _lastFrame = frame;
            if (_preview)
                _preview->setFrame(frame);
        });
        // Set after _session, because the rebuild it causes asks _cameraReady, which needs both
        // the session and the phase.
        phase.set(FaceCapturePhase::ready);
        statusText.set(_options.hint);
        detailText.set(std::nullopt);
        Q_EMIT cameraOpened();
    } catch (const platform::CameraError &e) {
        // Needs its own text: the message thrown above contains the word camera, which
        // humanizeFaceCaptureError would turn into the request to allow the camera.
        if (e.kind() == platform::CameraError::Kind::NoCamera)
            failure = noCameraFoundText();
        else
            failure = humanizeFaceCaptureError(withoutExceptionPrefix(QString::fromUtf8(e.what())));
    } catch (const std::exception &e) {
        failure = humanizeFaceCaptureError(displayMessage(e));
    }
    if (!self || !failure)
        co_return;
    phase.set(FaceCapturePhase::cameraError);
    statusText.set(tr("تعذر فتح الكاميرا."));
    detailText.set(*failure);
}

// Takes one still, encodes it, hands it to onSubmit and shows the answer. Both a refusal and an
// exception end in _handleFailure, and the session stays open in either case.
QCoro::Task<> FaceCameraCaptureFlow::_captureAndSubmit()
{
    // phase becomes capturing before the first co_await, so a second click arriving during the
    // wait stops here and no second photo is sent.
    if (!_session || isBusy())
        co_return;
    QPointer self(this);
    phase.set(FaceCapturePhase::capturing);
    statusText.set(tr("جاري التقاط صورة الوجه..."));
    detailText.set(std::nullopt);
    std::optional<QString> failure;
    try {
        const QImage still = co_await _session->captureStill();
        if (!self)
            co_return;
        const QString photo = co_await encodeFacePhotoBase64(still);
        if (!self)
            co_return;
        // An empty encoding would be useless to onSubmit. The word empty_image is one that
        // humanizeFaceCaptureError looks for, so the user is told to take the photo again.
        if (photo.isEmpty())
            throw std::runtime_error("empty_image");
        phase.set(FaceCapturePhase::submitting);
        statusText.set(tr("جاري التحقق من الوجه..."));
        const FaceCaptureSubmitResult result = co_await _options.onSubmit(photo);
        if (!self)
            co_return;
        if (result.ok) {
            // phase is still submitting here, so the spinner stays and back is refused until
            // onSuccess is done. An exception from it lands in the catch below and is shown as a
            // failure.
            if (_options.onSuccess)
                co_await _options.onSuccess();
            if (!self)
                co_return;
            const QString fromResult = result.message.trimmed();
            const QString fromOptions = _options.successText.trimmed();
            // The answer's own message comes first, then successText, then the default. Blank
            // counts as missing: an answer of two spaces with a successText of "Done" shows
            // "Done". It is set before phase so that the succeeded screen finds it.
            successMessage.set(!fromResult.isEmpty()
                    ? fromResult
                    : (!fromOptions.isEmpty() ? fromOptions : tr("تم التحقق من الوجه بنجاح")));
            phase.set(FaceCapturePhase::succeeded);
            //: A text of the face camera capture flow.
            statusText.set(tr("تم بنجاح"));
            detailText.set(std::nullopt);
            co_return;
        }
        // A refusal may come without a message, or with one of spaces only; the banner still needs
        // a reason to show.
        failure = result.message.trimmed().isEmpty() ? tr("تعذر التحقق من الوجه") : result.message;
    } catch (const std::exception &e) {
        failure = displayMessage(e);
    }
    // An exception skips the tests of self above, so it is tested once more before a member is
    // called.
    if (self && failure)
        _handleFailure(*failure);
}

// Takes the raw text and makes it readable here, so callers pass on what they got. The session is
// left alone, which is why a new try needs no reopening.
void FaceCameraCaptureFlow::_handleFailure(const QString &text)
{
    detailText.set(humanizeFaceCaptureError(text));
    phase.set(FaceCapturePhase::failed);
    statusText.set(tr("لم يكتمل التحقق"));
}

// Takes no photo: it only returns to the live picture and the hint, using the session that is
// still open.
void FaceCameraCaptureFlow::_retryCapture()
{
    if (isBusy())
        return;
    phase.set(FaceCapturePhase::ready);
    statusText.set(_options.hint);
    detailText.set(std::nullopt);
}

void FaceCameraCaptureFlow::_openAppSettings()
{
    if (_camera)
        (void)_camera->openPermissionSettings();
}

// The true is the page's result and tells its opener that the face was accepted. Without a
// navigator the button does nothing.
void FaceCameraCaptureFlow::_closeWithSuccess()
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        navigator->pop(true);
}

void FaceCameraCaptureFlow::build(QWidget *content)
{
    // Read here so that a change of any of them rebuilds the screen.
    (void)phase.get();
    (void)statusText.get();
    (void)detailText.get();
    (void)successMessage.get();
    fillBackground(content, AppColors::cameraBackdrop());
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_buildAppBar(content));
    // The stretch of 1 gives the preview all the height that the bar and the panel leave.
    column->addWidget(_buildPreview(content), 1);
    column->addWidget(_buildBottomPanel(content));
}

QWidget *FaceCameraCaptureFlow::_buildAppBar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(u"faceAppBar"_s);
    bar->setAttribute(Qt::WA_StyledBackground);
    fillBackground(bar, AppColors::primary());
    bar->setFixedHeight(CorvantileAppBar::kToolbarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(platform::px(4), 0, platform::px(4), 0);
    QAbstractButton *back = CorvantileAppBar::leadingBack({}, bar);
    row->addWidget(back);
    MyText::Style style;
    style.color = Qt::white;
    style.fontWeight = QFont::Bold;
    style.textAlign = Qt::AlignHCenter;
    style.maxLines = 1;
    style.overflow = MyText::Overflow::Ellipsis;
    auto *title = new MyText(_options.title, 18, style, bar);
    title->setObjectName(u"faceTitle"_s);
    row->addWidget(title, 1, Qt::AlignVCenter);
    // An empty space as wide as the back button balances it, so the title is centred in the whole
    // bar. With a button of 48, both sides lose 48.
    row->addSpacing(back->sizeHint().width());
    return bar;
}

QWidget *FaceCameraCaptureFlow::_buildPreview(QWidget *parent)
{
    if (_cameraReady()) {
        // The guide turns red after a failure and stays so until the next attempt or a return to
        // ready.
        const QColor guide
            = phase.peek() == FaceCapturePhase::failed ? AppColors::redLight() : withAlpha(Qt::white, 0.55);
        auto *preview = new FaceCameraPreview(_options.hint, guide, parent);
        // Each phase change makes a new preview; without the last frame it would be black until
        // the camera sends another.
        if (!_lastFrame.isNull())
            preview->setFrame(_lastFrame);
        _preview = preview;
        return preview;
    }
    auto *area = new QWidget(parent);
    area->setObjectName(u"facePreviewPlaceholder"_s);
    auto *column = new QVBoxLayout(area);
    column->addStretch(1);
    // Only the opening shows a spinner. The denied, error and succeeded phases get here as well
    // and show the status text alone.
    if (phase.peek() == FaceCapturePhase::initializing) {
        auto *spinner = new platform::ProgressRing(area);
        spinner->setObjectName(u"facePreviewSpinner"_s);
        spinner->setColor(Qt::white);
        spinner->setFixedSize(platform::px(36), platform::px(36));
        column->addWidget(spinner, 0, Qt::AlignHCenter);
        column->addSpacing(platform::px(12));
    }
    MyText::Style style;
    style.color = withAlpha(Qt::white, 0.8);
    style.textAlign = Qt::AlignHCenter;
    auto *status = new MyText(statusText.peek(), 14, style, area);
    column->addWidget(status);
    column->addStretch(1);
    return area;
}

QWidget *FaceCameraCaptureFlow::_buildBottomPanel(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(u"faceBottomPanel"_s);
    kit::paintTopCard(panel, {AppColors::workspaceBackground(), QColor(), platform::pxRadius(22), 0});
    auto *column = new QVBoxLayout(panel);
    const int margin = platform::px(16);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(platform::px(12));
    // The caller's header is a single widget carried over from build to build, so it moves into
    // each new panel. setParent hides a widget, hence the show.
    if (_options.header) {
        _options.header->setParent(panel);
        _options.header->show();
        column->addWidget(_options.header);
    }
    column->addWidget(_buildStatusBanner(panel));
    column->addWidget(_buildActions(panel));
    return panel;
}

QWidget *FaceCameraCaptureFlow::_buildStatusBanner(QWidget *parent)
{
    const FaceCapturePhase now = phase.peek();
    const BannerLook look = bannerLook(now);
    auto *banner = new QFrame(parent);
    banner->setObjectName(u"faceStatusBanner"_s);
    kit::paintCard(banner, {look.background, look.border, platform::pxRadius(14), 1});
    auto *row = new QHBoxLayout(banner);
    const int padding = platform::px(12);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(platform::px(10));
    auto *icon = new AppIcon(look.glyph, platform::px(22), look.foreground, banner);
    icon->setObjectName(u"faceStatusIcon"_s);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(platform::px(4));
    MyText::Style titleStyle;
    titleStyle.color = look.foreground;
    titleStyle.fontWeight = QFont::Bold;
    auto *title = new MyText(statusText.peek(), 15, titleStyle, banner);
    title->setObjectName(u"faceStatusTitle"_s);
    texts->addWidget(title);
    // Stays empty when there is nothing to add to the title, and the banner then has one line.
    std::optional<QString> second;
    if (now == FaceCapturePhase::succeeded) {
        const QString message = successMessage.peek().value_or(QString());
        // successMessage may be unset or blank; the second line then repeats the status title.
        second = message.trimmed().isEmpty() ? statusText.peek() : message;
    } else if (const std::optional<QString> &detail = detailText.peek(); detail && !detail->trimmed().isEmpty()) {
        second = *detail;
    }
    if (second) {
        MyText::Style detailStyle;
        detailStyle.color = AppColors::appBarTitle();
        auto *detail = new MyText(*second, 13, detailStyle, banner);
        detail->setObjectName(u"faceStatusDetail"_s);
        texts->addWidget(detail);
    }
    row->addLayout(texts, 1);
    return banner;
}

// Builds the buttons that fit the phase. The handlers capture this and not the buttons, because
// the phase change they cause replaces the buttons.
QWidget *FaceCameraCaptureFlow::_buildActions(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(platform::px(8));
    const QColor primary = AppColors::primary();
    const QString reopenLabel = tr("إعادة فتح الكاميرا");
    const auto reopen = [this] { platform::detach(this, _initializeCamera()); };
    const auto capture = [this] { platform::detach(this, _captureAndSubmit()); };
    switch (phase.peek()) {
    //: A button of the face camera capture flow.
    case FaceCapturePhase::succeeded: {
        auto *ok = actionButton(u"faceOkButton"_s, tr("حسناً"), ButtonKind::filled, AppColors::greenText(), box);
        connect(ok, &QPushButton::clicked, this, [this] { _closeWithSuccess(); });
        column->addWidget(ok);
        break;
    }
    case FaceCapturePhase::cameraDenied: {
        auto *again = actionButton(u"faceReopenCameraButton"_s, reopenLabel, ButtonKind::outlined, primary, box);
        connect(again, &QPushButton::clicked, this, reopen);
        column->addWidget(again);
        auto *settings
            = actionButton(u"faceOpenSettingsButton"_s, tr("فتح إعدادات التطبيق"), ButtonKind::text, primary, box);
        connect(settings, &QPushButton::clicked, this, [this] { _openAppSettings(); });
        column->addWidget(settings);
        break;
    }
    case FaceCapturePhase::cameraError: {
        auto *again = actionButton(u"faceReopenCameraButton"_s, reopenLabel, ButtonKind::outlined, primary, box);
        connect(again, &QPushButton::clicked, this, reopen);
        column->addWidget(again);
        break;
    }
    //: A button of the face camera capture flow.
    case FaceCapturePhase::failed: {
        auto *retry = actionButton(u"faceRetryButton"_s, tr("إعادة المحاولة"), ButtonKind::filled, primary, box);
        connect(retry, &QPushButton::clicked, this, [this] { _retryCapture(); });
        column->addWidget(retry);
        // Unlike the retry button, this one takes a new photo at once. That works from failed
        // because _captureAndSubmit asks only for a session and for no other photo under way.
        auto *again
            = actionButton(u"faceCaptureAgainButton"_s, _options.actionLabel, ButtonKind::outlined, primary, box);
        connect(again, &QPushButton::clicked, this, capture);
        column->addWidget(again);
        break;
    }
    // No button is offered while busy, so the user can only wait.
    case FaceCapturePhase::capturing:
    case FaceCapturePhase::submitting: {
        auto *spinner = new platform::ProgressRing(box);
        spinner->setObjectName(u"faceBusySpinner"_s);
        spinner->setColor(primary);
        spinner->setFixedSize(platform::px(28), platform::px(28));
        column->addWidget(spinner, 0, Qt::AlignHCenter);
        break;
    }
    case FaceCapturePhase::initializing:
    case FaceCapturePhase::ready: {
        auto *button = actionButton(u"faceCaptureButton"_s, _options.actionLabel, ButtonKind::filled, primary, box);
        // initializing shares this branch and shows the button disabled, as _cameraReady is false
        // until the phase is ready.
        button->setEnabled(_cameraReady());
        connect(button, &QPushButton::clicked, this, capture);
        column->addWidget(button);
        break;
    }
    }
    return box;
}

} // namespace corvantile

#include "moc_face_camera_capture_flow.cpp"
