/*
 * Drives the page of one task for the employee: the base class loads the task, and the code here
 * moves its status on, completes it through a form and checks in at visit stops. Both status
 * actions hand the row the service returns to _applyAnswer, while a check-in runs through a face
 * capture prompt whose callbacks find a position, send the photo and reload the page. Coroutines
 * that touch the controller after waiting hold a QPointer and test it first, because the page and
 * its controller may be gone by then.
 */
#include "controller/tasks/employee_task_details_controller.h"

#include "controller/attendance/own_employee_state.h"
#include "controller/show_alert.h"
#include "controller/tasks/tasks_prompts.h"
#include "core/display_message.h"
#include "service_layer/attendance_gps.h"
#include "service_layer/tasks_api_service.h"
#include "utils/app_colors.h"

#include "platform/detach.h"
#include "platform/file_picker_service.h"
#include "platform/navigator.h"
#include "platform/plugin_registry.h"
#include "platform/snackbar.h"

#include <QPointer>
#include <QTimer>

#include <exception>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// The position is resolved again at sending: a fresh quick fix, else the one the page held.
QCoro::Task<QString> sendVisitCheckIn(
    QString taskId, QString stopId, QString photo, std::optional<double> lat, std::optional<double> lng)
{
    // All parameters are copies held in the coroutine frame and no controller is used, so a
    // check-in under way can finish after the page is gone.
    GpsPair position;
    try {
        position = co_await resolveGpsForAttendanceSubmit(lat, lng);
    } catch (...) {
        // A lookup that throws is treated like one that found nothing, so both end in the GPS
        // message below.
        position = {};
    }
    // This test has to stay ahead of the service call, which dereferences both coordinates.
    if (!position.isComplete())
        throw std::runtime_error(
            //: Stays Arabic in the Kurdish interface too.
            EmployeeTaskDetailsController::tr("لم يتم الحصول على موقع GPS. فعّل الموقع واسمح للتطبيق.").toStdString());
    co_await TasksApiService().checkInVisitTaskWithFace(photo, stopId, taskId, *position.lat, *position.lng);
    //: Stays Arabic in the Kurdish interface too.
    co_return EmployeeTaskDetailsController::tr("تم تسجيل الوصول والحضور بنجاح");
}

QString errorTitle()
{
    //: A text of the employee task details screen.
    return EmployeeTaskDetailsController::tr("خطأ");
}

void showSuccess(const QString &message)
{
    // Without a current navigator the message is dropped silently.
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    platform::Snackbar snackbar;
    //: A title of the employee task details screen.
    snackbar.title = EmployeeTaskDetailsController::tr("تم");
    snackbar.message = message;
    snackbar.background = AppColors::successSnackbar();
    snackbar.textColor = QColor(Qt::white);
    navigator->showSnackbar(snackbar);
}

// Answers without waiting, from the last position kept in the shared own-employee state. Either
// coordinate may be absent.
GpsPair quickPosition()
{
    const OwnEmployeeState &own = OwnEmployeeState::instance();
    return peekAttendanceGpsForQuickStart(own.lastLat, own.lastLng);
}

} // namespace

EmployeeTaskDetailsController::EmployeeTaskDetailsController(const QVariant &routeArgument, QObject *parent)
    : TaskDetailsLoadController(routeArgument, QString(), parent)
{ }

EmployeeTaskDetailsController::~EmployeeTaskDetailsController() = default;

QString EmployeeTaskDetailsController::genericName()
{
    //: A text of the employee task details screen.
    return tr("موظف");
}

void EmployeeTaskDetailsController::start()
{
    // An empty id ends here with loading switched off, as no fetch will follow that could do it.
    if (taskId.peek().isEmpty()) {
        errorText.set(tr("بيانات المهمة غير صالحة"));
        loading.set(false);
        return;
    }
    platform::detach(this, refresh());
    QPointer self(this);
    // The zero timer puts the position lookup off until control is back in the event loop, after
    // the task fetch has been started.
    QTimer::singleShot(0, this, [self] {
        if (self)
            platform::detach(self, self->refreshGps());
    });
}

QCoro::Task<> EmployeeTaskDetailsController::setStatusInProgress()
{
    if (statusBusy.peek() || taskId.peek().isEmpty())
        co_return;
    // Set before the first wait, so a second tap finds the flag and returns. While the controller
    // lives, success and failure both clear it again.
    statusBusy.set(true);
    QPointer self(this);
    try {
        TaskListRow row = co_await TasksApiService().updateTaskStatus(taskId.peek());
        if (!self)
            co_return;
        _applyAnswer(std::move(row));
        statusBusy.set(false);
        showSuccess(tr("تم تحديث حالة المهمة"));
    } catch (...) {
        if (!self)
            co_return;
        statusBusy.set(false);
        showAlert(errorTitle(), displayMessage(std::current_exception()));
    }
}

QCoro::Task<TaskListRow> EmployeeTaskDetailsController::_submitCompletion(
    std::optional<QString> note, QString imagePath)
{
    // The id is copied up front and no member is used after a wait, so the upload and the update
    // can finish even if the controller goes away in between.
    const QString id = taskId.peek();
    const TasksApiService service;
    std::optional<QString> imageUrl;
    // The image goes first because the update carries its URL. An upload that throws leaves the
    // update unsent and the task not completed; with no image the URL stays unset.
    if (!imagePath.isEmpty())
        imageUrl = co_await service.uploadTaskCompletionImage(imagePath, id);
    TaskUpdate update;
    update.status = u"completed"_s;
    update.completionNote = std::move(note);
    update.completionImageUrl = std::move(imageUrl);
    co_return co_await service.updateTask(id, std::move(update));
}

QCoro::Task<> EmployeeTaskDetailsController::confirmComplete()
{
    if (taskId.peek().isEmpty())
        co_return;
    QPointer self(this);
    TaskCompletionFormRequest request;
    request.pickImage = []() -> QCoro::Task<std::optional<QString>> {
        auto picker = platform::PluginRegistry::instance().require<platform::FilePickerService>();
        //: A text of the employee task details screen.
        const QList<platform::FileFilter> filters {{tr("صور"), {u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s}}};
        co_return co_await picker->pickFile(filters);
    };
    request.submit = [self](std::optional<QString> note, QString imagePath) -> QCoro::Task<TaskListRow> {
        // The form can still call this after the controller is gone; the throw then ends the
        // submit as failed instead of calling through a null pointer.
        if (!self)
            throw std::runtime_error("closed");
        co_return co_await self->_submitCompletion(std::move(note), std::move(imagePath));
    };
    const std::optional<TaskListRow> done = co_await TasksPrompts::current().completeTask(std::move(request));
    // An empty result means there is no completed row to apply, so the page stays open as it was.
    if (!self || !done)
        co_return;
    _applyAnswer(*done);
    statusBusy.set(false);
    // The home counts the employee's open tasks: one fewer now.
    platform::detach(this, OwnEmployeeState::send(OwnEmployeeChange::taskCompleted));
    showSuccess(tr("تم تسجيل إكمال المهمة"));
    // Comes last because it closes the page. EmployeeTasksController::openTask reloads its list on
    // a result of true.
    Q_EMIT closeRequested(QVariant(true));
}

void EmployeeTaskDetailsController::acknowledge()
{
    // On false, EmployeeTasksController::openTask keeps its list without a reload.
    Q_EMIT closeRequested(QVariant(false));
}

QCoro::Task<> EmployeeTaskDetailsController::refreshGps()
{
    // The held position is published at once and replaced only by a complete fresh fix. If the
    // lookup throws or returns an incomplete pair, the quick values stay.
    const GpsPair quick = quickPosition();
    currentLat.set(quick.lat);
    currentLng.set(quick.lng);
    QPointer self(this);
    GpsPair fresh;
    try {
        fresh = co_await tryGetGpsForAttendanceFast();
    } catch (...) {
        fresh = {};
    }
    if (!self || !fresh.isComplete())
        co_return;
    currentLat.set(fresh.lat);
    currentLng.set(fresh.lng);
}

QCoro::Task<> EmployeeTaskDetailsController::visitCheckInStop(VisitLocation stop)
{
    // Only a loaded task of kind "visit" can be checked in, and not while a check-in or a status
    // change runs. The test for a loaded task must precede the read of its kind.
    if (checkInBusy.peek() || statusBusy.peek() || !task.peek() || task.peek()->kind != u"visit"_s)
        co_return;
    checkInBusy.set(true);
    checkInStopId.set(stop.id);
    const GpsPair quick = quickPosition();
    QPointer self(this);
    VisitFaceCaptureRequest request;
    request.taskId = taskId.peek();
    request.locationId = stop.id;
    const QString name = assigneeName.peek().trimmed();
    // A name made only of spaces is trimmed to nothing and gives way to the generic one.
    request.employeeName = name.isEmpty() ? genericName() : name;
    request.latitude = quick.lat;
    request.longitude = quick.lng;
    request.freshPosition = []() -> QCoro::Task<std::pair<std::optional<double>, std::optional<double>>> {
        GpsPair fresh;
        try {
            fresh = co_await tryGetGpsForAttendanceFast();
        } catch (...) {
            // The prompt receives two empty values instead of an exception when no fix can be had.
            fresh = {};
        }
        co_return std::pair {fresh.lat, fresh.lng};
    };
    request.submit
        = [id = request.taskId, stopId = stop.id](QString photo, std::optional<double> lat, std::optional<double> lng) {
              // A plain lambda that copies its captured ids into the coroutine's own parameters,
              // so the running check-in refers neither to this closure nor to the controller.
              return sendVisitCheckIn(id, stopId, std::move(photo), lat, lng);
          };
    request.onSuccess = [self]() -> QCoro::Task<> {
        if (self)
            co_await self->_afterCheckIn();
    };
    try {
        co_await TasksPrompts::current().openVisitFaceCapture(std::move(request));
    } catch (const std::exception &e) {
        if (self)
            showAlert(errorTitle(), displayMessage(e));
    }
    if (!self)
        co_return;
    // Reached after a normal return and after a caught std::exception alike, so neither leaves the
    // page busy or the stop marked.
    checkInBusy.set(false);
    checkInStopId.set(std::nullopt);
}

QCoro::Task<> EmployeeTaskDetailsController::_afterCheckIn()
{
    // The three steps run strictly in turn. If the controller goes away during the first or
    // second, the rest is left out, including the visitCheckIn event.
    QPointer self(this);
    co_await refresh();
    if (!self)
        co_return;
    co_await refreshGps();
    if (!self)
        co_return;
    co_await OwnEmployeeState::send(OwnEmployeeChange::visitCheckIn);
}

} // namespace corvantile

#include "moc_employee_task_details_controller.cpp"
