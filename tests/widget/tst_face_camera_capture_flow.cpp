/*
 * Drives the face capture flow as a page in a test window, with a fake camera and a submission
 * that waits until the test releases it. That pause lets a test look at the flow while it is
 * submitting, before an answer leads to success or failure. The flow's phase is the state most
 * tests wait on; its texts and buttons are read after pending rebuilds have been flushed. The
 * remaining tests cover how raw error messages become readable ones. _open has to come before
 * _click or _text, since it creates the flow they search.
 */
#include "controller/settings/locale_controller.h"
#include "support/text_language.h"
#include "view/attendance/attendance_face_capture_page.h"
#include "widget/face_camera_capture_flow.h"
#include "widget/face_capture_error_text.h"
#include "widget/my_text.h"

#include "l10n/app_l10n.h"
#include "platform/camera_error.h"
#include "platform/delay.h"
#include "platform/view.h"

#include "support/await_task.h"
#include "support/fake_platform_services.h"
#include "support/test_env.h"
#include "widget/window_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// A submission the test answers when it likes.
struct ScriptedSubmission
{
    // The photos in the order they were submitted, each as base64 text.
    QStringList photos;
    // Left empty, it counts as a success.
    std::optional<FaceCaptureSubmitResult> answer;
    // Stays true once set, so later submissions in the same test are answered at once.
    bool released = false;
};

// Both parameters are taken by value because the coroutine outlives the call; its own share of the
// script keeps it alive even after the flow is gone.
QCoro::Task<FaceCaptureSubmitResult> submitTo(std::shared_ptr<ScriptedSubmission> script, QString photo)
{
    script->photos.append(photo);
    QObject owner;
    // Looks at the flag every 5 milliseconds and lets the event loop run in between.
    while (!script->released)
        co_await platform::delay(owner, std::chrono::milliseconds(5));
    co_return script->answer.value_or(FaceCaptureSubmitResult::success());
}

// A missing label gives an empty string, so a comparison fails with a readable message and no null
// is followed.
QString textOf(QWidget *root, const QString &name)
{
    auto *text = root->findChild<MyText *>(name);
    return text ? text->text() : QString();
}

// Handling events can ask for a rebuild and a rebuild can post new events, so the two are
// alternated for several rounds.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        platform::View::flushPendingRebuilds();
    }
}

} // namespace

class FaceCameraCaptureFlowTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new window, controller, camera and script for each test and each data row, with the
    // success count back at zero.
    void init()
    {
        _window = std::make_unique<testsupport::WindowFixture>(QSize(480, 860));
        platform::ControllerRegistry::instance().put(
            std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        _fakes = std::make_unique<testsupport::FakePlatformServices>();
        // One flat colour is enough, because the tests check how the photo is encoded and sent,
        // not what it shows.
        QImage face(1920, 1080, QImage::Format_RGB32);
        face.fill(QColor(0x8D, 0x6E, 0x63));
        _fakes->camera->setPicture(face);
        _script = std::make_shared<ScriptedSubmission>();
        _onDoneRuns = 0;
    }

    // The window goes before the fakes, so the pages in it are gone while the fake camera still
    // exists.
    void cleanup()
    {
        _flow = nullptr;
        _window.reset();
        _fakes.reset();
    }

    void humanizedTexts_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("shown");
        const QString generic = u"تعذر التحقق من الوجه. حاول مرة أخرى."_s;
        // Two blanks count as empty, as the message is trimmed first.
        QTest::newRow("empty is generic") << u"  "_s << generic;
        QTest::newRow("no face") << u"NO_FACE detected"_s
                                 << u"لم يُكتشف وجه واضح. ضع الوجه داخل الإطار مع إضاءة جيدة ثم أعد المحاولة."_s;
        QTest::newRow("arabic no face") << u"لم يتم الكشف عن وجه"_s
                                        << u"لم يُكتشف وجه واضح. ضع الوجه داخل الإطار مع إضاءة جيدة ثم أعد المحاولة."_s;
        QTest::newRow("empty image") << u"صورة فارغة"_s << u"الصورة غير صالحة. أعد التقاط الصورة من جديد."_s;
        // The text matches both the camera and the timeout rule, so this row fixes their order as
        // well as the disregard for case.
        QTest::newRow("timeout wins over camera")
            << u"camera Timeout"_s << u"انتهت مهلة الاتصال. تحقق من الإنترنت ثم أعد المحاولة."_s;
        QTest::newRow("connection in any case")
            << u"Connection refused"_s << u"تعذر الاتصال بالخادم. تحقق من الإنترنت ثم أعد المحاولة."_s;
        QTest::newRow("face not matched")
            << u"face_verified false"_s
            << u"لم يتطابق الوجه مع البصمة المسجّلة. ثبّت الوجه أمام الكاميرا وأعد المحاولة."_s;
        QTest::newRow("server without face library")
            << u"missing_opencv"_s << u"الخادم غير مهيأ لمعالجة الوجه حالياً. تواصل مع الدعم أو أعد المحاولة لاحقاً."_s;
        QTest::newRow("camera") << u"Camera busy"_s << u"يلزم السماح بالكاميرا لإكمال العملية."_s;
        QTest::newRow("latin words are generic") << u"Something broke"_s << generic;
        // Latin letters alone do not make a message generic: three beside an Arabic word stay,
        // while the wholly Latin row above is replaced.
        QTest::newRow("three latin letters stay") << u"خطأ abc"_s << u"خطأ abc"_s;
        // The message is kept, but the blanks around it are dropped.
        QTest::newRow("arabic message stays") << u"  الحساب موقوف  "_s << u"الحساب موقوف"_s;
    }

    void humanizedTexts()
    {
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        // The language is set for the call alone, so the expected Arabic does not depend on what
        // ran before.
        QCOMPARE(testsupport::inLanguage(false, [&] { return humanizeFaceCaptureErrorL10n(raw); }), shown);
    }

    void kurdishHumanizedTextAndNoCameraLineHaveNoLatin()
    {
        QCOMPARE(testsupport::inLanguage(true, [&] { return humanizeFaceCaptureErrorL10n(u"Connection reset"_s); }),
            u"ناتوانرێت پەیوەندی بە سێرڤەر بکرێت. ئینتەرنێت بپشکنە پاشان دووبارە هەوڵ بدە."_s);
        for (const QString &line : {testsupport::inLanguage(false, [&] { return noCameraFoundText(); }),
                 testsupport::inLanguage(true, [&] { return noCameraFoundText(); })}) {
            QVERIFY(!line.contains(QRegularExpression(u"[A-Za-z]"_s)));
            // The line must pass through the humanizing step unchanged, or it would be lost when
            // shown as an error.
            QCOMPARE(humanizeFaceCaptureError(line), line);
        }
    }

    void captureSubmitsAJpegAndBackWaitsWhileBusy()
    {
        _open();
        QCOMPARE(_flow->phase.peek(), FaceCapturePhase::ready);
        // The front camera is chosen when there is one, and at high resolution.
        QCOMPARE(_fakes->camera->lastDevice()->id, testsupport::FakeCameraService::frontCamera().id);
        QCOMPARE(_fakes->camera->lastResolution(), platform::CameraResolution::High);
        _click(u"faceCaptureButton"_s);
        // The script is not released yet, so the flow stays in this phase for the checks that
        // follow.
        QTRY_COMPARE(_flow->phase.peek(), FaceCapturePhase::submitting);
        QCOMPARE(_script->photos.size(), 1);
        // The photo is sent as base64. Decoded, it must start with FF D8, the marker that opens a
        // JPEG, and the text must not be broken into lines.
        const QByteArray jpeg = QByteArray::fromBase64(_script->photos.first().toLatin1());
        QVERIFY(jpeg.startsWith("\xFF\xD8"));
        QVERIFY(!_script->photos.first().contains(u'\n'));
        // Back is refused while the photo is being submitted.
        QVERIFY(!_window->navigator->pop());
        // Still two pages: the home page and the flow above it.
        QCOMPARE(_window->navigator->pages().size(), 2);
        _script->answer = FaceCaptureSubmitResult::success();
        _script->released = true;
        QTRY_COMPARE(_flow->phase.peek(), FaceCapturePhase::succeeded);
        settle();
        QCOMPARE(textOf(_flow, u"faceStatusDetail"_s), u"تم تسجيل الحضور مع التحقق من الوجه والموقع"_s);
        // The success callback has run once already, before the user confirms.
        QVERIFY(_onDoneRuns == 1);
        // This button ends the page, and its result is true.
        _click(u"faceOkButton"_s);
        QTRY_VERIFY(_result && _result->done);
        QCOMPARE(_result->value, QVariant(true));
    }

    void refusedSubmissionCanBeRetriedOrCapturedAgain()
    {
        _open();
        // The answer is released before the capture, so the submission passes straight on to
        // failure. The raw text must be replaced by the readable one.
        _script->answer = FaceCaptureSubmitResult::failure(u"Exception: face_verified=false"_s);
        _script->released = true;
        _click(u"faceCaptureButton"_s);
        QTRY_COMPARE(_flow->phase.peek(), FaceCapturePhase::failed);
        settle();
        QCOMPARE(textOf(_flow, u"faceStatusTitle"_s), u"لم يكتمل التحقق"_s);
        QCOMPARE(textOf(_flow, u"faceStatusDetail"_s),
            u"لم يتطابق الوجه مع البصمة المسجّلة. ثبّت الوجه أمام الكاميرا وأعد المحاولة."_s);
        QCOMPARE(_onDoneRuns, 0);
        // Retry only goes back to ready, at once; a further press takes the new photo.
        _click(u"faceRetryButton"_s);
        QCOMPARE(_flow->phase.peek(), FaceCapturePhase::ready);
        settle();
        _script->answer = FaceCaptureSubmitResult::success(u"  تم  "_s);
        _click(u"faceCaptureButton"_s);
        QTRY_COMPARE(_flow->phase.peek(), FaceCapturePhase::succeeded);
        // The message given with a success is trimmed before it is kept.
        QCOMPARE(_flow->successMessage.peek(), std::optional(u"تم"_s));
        // Two photos show that the second attempt captured anew and did not send the first one
        // again.
        QCOMPARE(_script->photos.size(), 2);
    }

    void cameraStates_data()
    {
        // 0 stands for no camera, 1 for a refused permission and 2 for a camera that fails to
        // open. The phase is kept as an int, so the enum needs no meta type of its own.
        QTest::addColumn<int>("setup");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("settingsButton");
        QTest::newRow("no camera on the computer")
            << 0 << int(FaceCapturePhase::cameraError) << u"تعذر فتح الكاميرا."_s
            << testsupport::inLanguage(false, [&] { return noCameraFoundText(); }) << false;
        // The one row with a settings button, since a refused permission is the case the user can
        // change there.
        QTest::newRow("permission refused")
            << 1 << int(FaceCapturePhase::cameraDenied) << u"يلزم السماح بالكاميرا لإكمال العملية."_s
            << u"افتح الإعدادات واسمح بالكاميرا، ثم أعد المحاولة."_s << true;
        QTest::newRow("camera fails to open") << 2 << int(FaceCapturePhase::cameraError) << u"تعذر فتح الكاميرا."_s
                                              << u"يلزم السماح بالكاميرا لإكمال العملية."_s << false;
    }

    void cameraStates()
    {
        QFETCH(int, setup);
        QFETCH(int, phase);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(bool, settingsButton);
        if (setup == 0)
            _fakes->camera->setHasCamera(false);
        else if (setup == 1)
            _fakes->camera->setPermission(false);
        else
            _fakes->camera->setOpenError(platform::CameraError::Kind::Failed);
        // These flows never become ready at first, so the helper must not wait for it.
        _open(false);
        QTRY_COMPARE(int(_flow->phase.peek()), phase);
        settle();
        QCOMPARE(textOf(_flow, u"faceStatusTitle"_s), title);
        QCOMPARE(textOf(_flow, u"faceStatusDetail"_s), detail);
        QVERIFY(_flow->findChild<QPushButton *>(u"faceReopenCameraButton"_s));
        QCOMPARE(_flow->findChild<QPushButton *>(u"faceOpenSettingsButton"_s) != nullptr, settingsButton);
        // The camera comes back: reopening it gets the flow ready.
        _fakes->camera->setHasCamera(true);
        // The obstacles of all three rows are lifted together, whichever one was set. The
        // permission is granted when it is asked for again.
        _fakes->camera->setPermissionAfterRequest(true);
        _fakes->camera->setOpenError(std::nullopt);
        _click(u"faceReopenCameraButton"_s);
        QTRY_COMPARE(_flow->phase.peek(), FaceCapturePhase::ready);
    }

    void backCameraIsUsedWhenThereIsNoFrontOne()
    {
        // The test above shows that a front camera is preferred, so the back one is offered alone
        // here.
        _fakes->camera->setCameras({testsupport::FakeCameraService::backCamera()});
        _open();
        QCOMPARE(_fakes->camera->lastDevice()->id, testsupport::FakeCameraService::backCamera().id);
    }

    void closedWhileSubmittingChangesNothingAfterwards()
    {
        _open();
        _click(u"faceCaptureButton"_s);
        QTRY_COMPARE(_flow->phase.peek(), FaceCapturePhase::submitting);
        // The pointer turns null when the flow is deleted, which is how the test knows that it is
        // really gone.
        QPointer<FaceCameraCaptureFlow> flow = _flow;
        // Goes straight back to the home page, even in the phase in which a plain pop is refused.
        _window->navigator->popUntil(u"/home"_s);
        QTRY_VERIFY(!flow);
        // The answer comes after the flow has been deleted. The 30 milliseconds span several of
        // the submission's 5 millisecond looks, so it has time to finish, and the success callback
        // must not run.
        _script->released = true;
        QTest::qWait(30);
        QCOMPARE(_onDoneRuns, 0);
    }

    void screenshots_data()
    {
        QTest::addColumn<QString>("language");
        // the failed state's title, the succeeded state's title and button, the camera error's title and button
        QTest::addColumn<QStringList>("texts");
        // The texts are read by position below, so both rows must keep the same order.
        QTest::newRow("arabic") << u"ar"_s
                                << QStringList {u"لم يكتمل التحقق"_s, u"تم بنجاح"_s, u"حسناً"_s, u"تعذر فتح الكاميرا."_s,
                                       u"إعادة فتح الكاميرا"_s};
        QTest::newRow("kurdish") << u"ckb"_s
                                 << QStringList {u"پشتڕاستکردنەوە تەواو نەبوو"_s, u"بە سەرکەوتوویی ئەنجامدرا"_s,
                                        u"باشە"_s, u"ناتوانرێت کامێرا بکرێتەوە"_s, u"دووبارە کردنەوەی کامێرا"_s};
    }

    void screenshots()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        auto *locale = platform::ControllerRegistry::instance().find<LocaleController>();
        // The locale is in place before the flow opens, so its texts are built in the row's
        // language.
        testsupport::awaitTask(locale->setLocale(QLocale(language)));
        // Settles first, so the picture shows the current phase. The file name carries the state
        // and the language, as in face_capture_ready_ar.png.
        const auto save = [&](const QString &state) {
            settle();
            const QString path
                = QDir(testsupport::artifactsDir()).filePath(u"face_capture_%1_%2.png"_s.arg(state, language));
            QVERIFY2(_window->navigator->view()->grab().save(path), qPrintable(path));
        };
        _open();
        save(u"ready"_s);
        _script->answer = FaceCaptureSubmitResult::failure(u"face_verified"_s);
        _script->released = true;
        _click(u"faceCaptureButton"_s);
        QTRY_COMPARE(_flow->phase.peek(), FaceCapturePhase::failed);
        save(u"failed"_s);
        QCOMPARE(_text<MyText>(u"faceStatusTitle"_s), texts.at(0));
        _script->answer = FaceCaptureSubmitResult::success();
        // Unlike the retry button, this one captures and submits in a single press. The script is
        // still released from the first attempt, so the flow goes on to success without another
        // step.
        _click(u"faceCaptureAgainButton"_s);
        QTRY_COMPARE(_flow->phase.peek(), FaceCapturePhase::succeeded);
        save(u"succeeded"_s);
        QCOMPARE(_text<MyText>(u"faceStatusTitle"_s), texts.at(1));
        QCOMPARE(_text<QAbstractButton>(u"faceOkButton"_s), texts.at(2));
        // The first flow is closed before the camera is taken away; the second _open then makes a
        // new flow and _flow points to that one.
        _window->navigator->popUntil(u"/home"_s);
        _fakes->camera->setHasCamera(false);
        _open(false);
        QTRY_COMPARE(_flow->phase.peek(), FaceCapturePhase::cameraError);
        save(u"camera_error"_s);
        QCOMPARE(_text<MyText>(u"faceStatusTitle"_s), texts.at(3));
        QCOMPARE(_text<QAbstractButton>(u"faceReopenCameraButton"_s), texts.at(4));
        // Puts Arabic back, so the row's language is not left set in the controller.
        testsupport::awaitTask(locale->setLocale(QLocale(u"ar"_s)));
    }

private:
    // Pushes a new flow as a page and, unless told otherwise, waits until its camera is ready.
    // Pass false when the camera is set up to fail.
    void _open(bool expectReady = true)
    {
        const QString type = u"check_in"_s;
        const QString label = AttendanceFaceCapturePage::actionLabel(type);
        FaceCameraCaptureFlow::Options options;
        options.title = label + u" — "_s + u"هبة صباح الجنابي"_s;
        options.hint = (interfaceIsKurdish() ? u"ڕووەکەت بخە ناو چوارچێوەکە لەگەڵ ڕووناکی باش پاشان کرتە بکە "_s
                                             : u"ضع وجهك داخل الإطار مع إضاءة جيدة ثم اضغط "_s)
            + label;
        options.actionLabel = label;
        options.successText = AttendanceFaceCapturePage::successText(type, true);
        // The lambda takes its own share of the current script, so a submission still running does
        // not depend on the test's member.
        options.onSubmit = [script = _script](QString photo) { return submitTo(script, std::move(photo)); };
        options.onSuccess = [this]() -> QCoro::Task<> {
            ++_onDoneRuns;
            co_return;
        };
        // The page builder stores the flow as it creates it, which is how the tests reach it. The
        // options are copied into the builder and do not depend on this function's locals.
        _result = testsupport::watch(_window->navigator->pushPage(
            [this, options](const QVariant &) -> QWidget * { return _flow = new FaceCameraCaptureFlow(options); }));
        settle();
        // Settling has given the navigator time to call the builder; without a flow the following
        // checks would have nothing to read.
        QVERIFY(_flow);
        if (expectReady) {
            QTRY_COMPARE(_flow->phase.peek(), FaceCapturePhase::ready);
            settle();
        }
    }

    // Settling first lets the buttons of the current phase appear. A missing or disabled button
    // fails with its name, since a click on a disabled one would pass silently.
    void _click(const QString &name)
    {
        settle();
        auto *button = _flow->findChild<QPushButton *>(name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(button->isEnabled(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The text of a label or a button of the flow, empty when it is not shown.
    template <typename T> QString _text(const QString &name)
    {
        settle();
        const T *shown = _flow->findChild<T *>(name);
        return shown ? shown->text() : QString();
    }

    std::unique_ptr<testsupport::WindowFixture> _window;
    std::unique_ptr<testsupport::FakePlatformServices> _fakes;
    // Shared with the submissions in progress, which may end later than the test that started
    // them.
    std::shared_ptr<ScriptedSubmission> _script;
    std::shared_ptr<testsupport::Outcome> _result;
    // Becomes null by itself when the page is closed and the flow deleted.
    QPointer<FaceCameraCaptureFlow> _flow;
    // How often the flow has called its success callback in the current test.
    int _onDoneRuns = 0;
};

QTEST_MAIN(FaceCameraCaptureFlowTest)
#include "tst_face_camera_capture_flow.moc"
