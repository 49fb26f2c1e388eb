#pragma once

#include "model/branches/branch_item.h"
#include "service_layer/branches_api_service.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The branch form: edits the given branch, or creates one when none is given.
class AddEditBranchController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddEditBranchController)

public:
    static constexpr double kDefaultRadiusMeters = 100;

    explicit AddEditBranchController(std::optional<BranchItem> branch, QObject *parent = nullptr);
    ~AddEditBranchController() override;

    [[nodiscard]] const std::optional<BranchItem> &branch() const { return _branch; }
    [[nodiscard]] bool isEditing() const { return _branch.has_value(); }

    platform::Observable<QString> nameField;
    platform::Observable<std::optional<double>> latitude;
    platform::Observable<std::optional<double>> longitude;
    platform::Observable<double> radiusMeters {kDefaultRadiusMeters};
    platform::Observable<QString> address;
    platform::Observable<bool> isSubmitting {false};

    // Clamped to 5..500 and put on the 5 m grid.
    [[nodiscard]] static double _sanitizeRadius(double radius);

    // Opens the map picker at the form's point and radius and takes what it closed with; not while saving.
    QCoro::Task<> openBranchMapPicker();
    // Checks the form, saves the branch, refreshes the branch list silently, closes the form's own route (with
    // whatever was opened over it) and confirms.
    QCoro::Task<> submit();

protected:
    void onInit() override;

private:
    void _applyPickerAnswer(const QVariant &answer);

    std::optional<BranchItem> _branch;
    BranchesApiService _service;
};

} // namespace corvantile
