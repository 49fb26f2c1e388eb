/*
 * Form state lives in observables that onInit fills from a held branch, the map picker overwrites,
 * and submit checks and sends. The picker and submit both wait on coroutines, so each holds a
 * QPointer to the controller and stops if it is gone after the wait. isSubmitting links the two:
 * while it is set, the picker does not open and a second submit ends before sending. A radius from
 * a branch or from the picker passes through one sanitizer, which submit applies again before
 * sending.
 */
#include "controller/branches/add_edit_branch_controller.h"

#include "controller/branches/branches_controller.h"
#include "controller/branches/branches_prompts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/token_storage.h"
#include "rules/geofence_radius.h"

#include "platform/controller_registry.h"
#include "platform/navigator.h"

#include <QPointer>
#include <QVariantMap>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

void warn(const QString &message)
{
    //: A notice's title of the add edit branch screen.
    showAlert(AddEditBranchController::tr("تنبيه"), message);
}

std::optional<double> numberIn(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

} // namespace

AddEditBranchController::AddEditBranchController(std::optional<BranchItem> branch, QObject *parent)
    : platform::Controller(parent)
    , _branch(std::move(branch))
{ }

AddEditBranchController::~AddEditBranchController() = default;

void AddEditBranchController::onInit()
{
    // A new branch starts without coordinates, so submit refuses it until a point has been picked.
    if (!_branch)
        return;
    nameField.set(_branch->name);
    address.set(_branch->address);
    latitude.set(_branch->lat);
    longitude.set(_branch->lng);
    if (_branch->radiusMeters)
        radiusMeters.set(_sanitizeRadius(*_branch->radiusMeters));
}

double AddEditBranchController::_sanitizeRadius(double radius)
{
    return sanitizeGeofenceRadius(radius);
}

QCoro::Task<> AddEditBranchController::openBranchMapPicker()
{
    if (isSubmitting.peek())
        co_return;
    QPointer self(this);
    BranchMapPickerRequest request;
    request.initialLatitude = latitude.peek();
    request.initialLongitude = longitude.peek();
    request.initialRadiusMeters = radiusMeters.peek();
    const QVariant answer = co_await BranchesPrompts::current().openBranchMapPicker(request);
    if (!self)
        co_return;
    _applyPickerAnswer(answer);
}

void AddEditBranchController::_applyPickerAnswer(const QVariant &answer)
{
    if (answer.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap map = answer.toMap();
    const std::optional<double> lat = numberIn(map, u"latitude"_s);
    const std::optional<double> lng = numberIn(map, u"longitude"_s);
    // Both or neither: taking one alone would pair a new latitude with the old longitude and
    // describe a point nobody picked.
    if (lat && lng) {
        latitude.set(lat);
        longitude.set(lng);
    }
    // The radius counts on its own, even when the answer carries no complete point.
    if (const std::optional<double> radius = numberIn(map, u"radius"_s))
        radiusMeters.set(_sanitizeRadius(*radius));
    const QVariant text = map.value(u"address"_s);
    if (text.typeId() == QMetaType::QString && !text.toString().isEmpty())
        address.set(text.toString());
}

QCoro::Task<> AddEditBranchController::submit()
{
    const QString name = nameField.peek().trimmed();
    if (name.size() < 2) {
        warn(tr("يرجى إدخال اسم الفرع"));
        co_return;
    }
    const std::optional<double> lat = latitude.peek();
    const std::optional<double> lng = longitude.peek();
    if (!lat || !lng) {
        warn(tr("يرجى تحديد موقع الفرع"));
        co_return;
    }
    // No co_await lies between this check and the set below, so two quick presses on the same
    // thread cannot both get through.
    if (isSubmitting.peek())
        co_return;
    // A blank address is replaced by the coordinates' text in the request only; the form's field
    // stays blank.
    const QString held = address.peek().trimmed();
    const QString sentAddress = held.isEmpty() ? coordinatesText(*lat, *lng) : held;
    if (TokenStorage::accessToken().value_or(QString()).isEmpty()) {
        warn(tr("يجب تسجيل الدخول لإدارة الفروع"));
        co_return;
    }
    // Written back so that the form shows the value being sent: a held 503 becomes 500.
    radiusMeters.set(_sanitizeRadius(radiusMeters.peek()));
    const double radius = radiusMeters.peek();
    isSubmitting.set(true);

    QPointer self(this);
    const bool editing = isEditing();
    // Read before the first wait, so the close at the end targets this form even if another page
    // has opened meanwhile.
    const quint64 formRoute = platform::ControllerRegistry::instance().routeOf<AddEditBranchController>();
    try {
        if (editing) {
            const QString id = _branch->id;
            (void)co_await _service.updateBranch(id, name, sentAddress, *lat, *lng, radius);
        } else {
            (void)co_await _service.createBranch(name, sentAddress, *lat, *lng, radius);
        }
        if (!self)
            co_return;
        auto &registry = platform::ControllerRegistry::instance();
        if (registry.isRegistered<BranchesController>()) {
            QPointer<BranchesController> list = registry.find<BranchesController>();
            co_await list->refreshFromApi(true);
        }
        // The form's route (and this controller with it) goes now: nothing of this object is touched after.
        //: A text of the add edit branch screen.
        const QString done = tr("تم");
        const QString message = editing ? tr("تم تحديث الفرع") : tr("تمت إضافة الفرع");
        if (!self)
            co_return;
        // Cleared before the close, while the object still exists; this path returns without
        // reaching the reset at the end.
        isSubmitting.set(false);
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->closeRoute(formRoute);
        showAlert(done, message);
        co_return;
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        warn(displayMessage(error));
    }
    isSubmitting.set(false);
}

} // namespace corvantile

#include "moc_add_edit_branch_controller.cpp"
