/*
 * Runs the form's dialogs and file choices and puts the outcome into the observables. Each picker
 * waits, makes sure the controller still exists, and leaves its field alone when nothing was
 * chosen. No file is sent from here: picked pictures are kept as local paths and removed stored
 * documents as URLs, and the save works through both once the record is written.
 */
#include "controller/employees/add_employee_controller.h"

#include "controller/common_prompts.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "rules/employee_form_values.h"

#include "platform/file_picker_service.h"
#include "platform/plugin_registry.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// The photo and the identity documents share this filter, so a document is picked as a picture
// too.
QList<platform::FileFilter> imageFilters()
{
    //: A text of the add employee screen.
    return {{AddEmployeeController::tr("صور"), {u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s}}};
}

} // namespace

// The form's pickers: dates, times, the photo and the identity documents.
QCoro::Task<> AddEmployeeController::_pickDateInto(platform::Observable<QString> &field)
{
    const QDate first(2020, 1, 1);
    const QDate last(2040, 1, 1);
    const std::optional<QDate> own = firstPaymentWallFromText(field.peek());
    // Without a readable date in the field the dialog opens on the organisation's today. The clamp
    // keeps the start inside the dialog's range: 2019/05/03 opens it at 2020/01/01. Only the
    // dialog is affected, as the field keeps its text until a date is picked.
    const QDate initial = std::clamp(own.value_or(OrganizationTimezone::orgTodayDateOnly().toQDate()), first, last);
    QPointer self(this);
    const std::optional<QDate> picked = co_await CommonPrompts::current().pickDate(initial, first, last);
    // The field is a member of this controller, so the reference is valid only while self is.
    // Writing without the check could touch a destroyed object.
    if (self && picked)
        field.set(formDateText(*picked));
}

QCoro::Task<> AddEmployeeController::pickFirstWorkDay()
{
    co_await _pickDateInto(firstWorkDayField);
}

QCoro::Task<> AddEmployeeController::pickFirstPayment()
{
    co_await _pickDateInto(firstPaymentField);
}

QCoro::Task<> AddEmployeeController::pickArrival()
{
    QPointer self(this);
    const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(workStart.peek());
    if (self && picked)
        workStart.set(*picked);
}

QCoro::Task<> AddEmployeeController::pickDeparture()
{
    QPointer self(this);
    const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(workEnd.peek());
    if (self && picked)
        workEnd.set(*picked);
}

QCoro::Task<> AddEmployeeController::pickAutoIfpTime()
{
    QPointer self(this);
    const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(autoIfpTime.peek());
    if (self && picked)
        autoIfpTime.set(*picked);
}

QCoro::Task<> AddEmployeeController::onPickProfileImage()
{
    QPointer self(this);
    std::optional<QString> picked;
    std::optional<QString> failure;
    try {
        // Looked up inside the try, so an exception from the lookup ends in the same warning as
        // one from the picking.
        auto picker = platform::PluginRegistry::instance().require<platform::FilePickerService>();
        picked = co_await picker->pickFile(imageFilters());
    } catch (...) {
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    // Handled after the catch block, where waiting for the dialog is allowed. An exception without
    // a message gets a general text in place of an empty warning.
    if (failure) {
        const QString warning = failure->isEmpty() ? tr("تعذر اختيار الصورة") : *failure;
        co_await _warn(warning);
        co_return;
    }
    // No choice or an empty path keeps the picture picked before.
    if (picked && !picked->isEmpty())
        pickedProfileImagePath.set(picked);
}

QCoro::Task<> AddEmployeeController::pickIdDocuments()
{
    QPointer self(this);
    QStringList picked;
    std::optional<QString> failure;
    try {
        auto picker = platform::PluginRegistry::instance().require<platform::FilePickerService>();
        picked = co_await picker->pickFiles(imageFilters());
    } catch (...) {
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    if (failure) {
        const QString warning = failure->isEmpty() ? tr("تعذر اختيار الملفات") : *failure;
        co_await _warn(warning);
        co_return;
    }
    // New picks are added behind the slots already there, so several rounds of picking add up. A
    // slot with a path and no URL is one that still has to be uploaded.
    idDocuments.update([&picked](QList<EmployeeIdDocSlot> &list) {
        for (const QString &path : picked) {
            if (!path.isEmpty())
                list.append(EmployeeIdDocSlot {path, std::nullopt});
        }
    });
}

void AddEmployeeController::removeIdDocAt(int index)
{
    const QList<EmployeeIdDocSlot> &documentSlots = idDocuments.peek();
    if (index < 0 || index >= documentSlots.size())
        return;
    const EmployeeIdDocSlot slot = documentSlots.at(index);
    const QString url = slot.storedUrl.value_or(QString()).trimmed();
    // Only a stored document needs deleting on the server, so a local pick just leaves the list. A
    // URL is noted once: removing two slots with the same URL leads to one delete request.
    if (!slot.isLocal() && !url.isEmpty() && !removedIdDocumentUrls.peek().contains(url))
        removedIdDocumentUrls.update([&url](QStringList &urls) { urls.append(url); });
    idDocuments.update([index](QList<EmployeeIdDocSlot> &list) { list.removeAt(index); });
}

} // namespace corvantile
