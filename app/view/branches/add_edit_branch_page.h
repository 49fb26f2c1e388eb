#pragma once

#include "controller/branches/add_edit_branch_controller.h"
#include "widget/branch_map_preview.h"

#include "platform/view.h"

#include <QPointer>

namespace corvantile {

// "/branch/add-edit": the branch name, the geofence (picked on the map picker, shown on a fixed map card with a
// radius slider) and the save button.
class AddEditBranchPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddEditBranchPage)

public:
    explicit AddEditBranchPage(QWidget *parent = nullptr);
    ~AddEditBranchPage() override;

    // The map card of the location summary; null while no point is set.
    [[nodiscard]] BranchMapPreview *preview() const { return _preview; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] AddEditBranchController &_c();
    void _buildLocation(QWidget *content);
    [[nodiscard]] QWidget *_selectLocationCard(QWidget *parent);
    [[nodiscard]] QWidget *_locationSummaryCard(QWidget *parent, double latitude, double longitude);
    [[nodiscard]] QWidget *_radiusBlock(QWidget *parent);
    void _buildSaveBar(QWidget *content);
    void _syncPreview();

    QPointer<AddEditBranchController> _controller;
    QPointer<BranchMapPreview> _preview;
};

} // namespace corvantile
