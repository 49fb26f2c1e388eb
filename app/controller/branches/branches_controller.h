#pragma once

#include "core/load_state.h"
#include "model/branches/branch_item.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// Where the list's first card and its edit button are drawn, for the tutorial; the page that shows the list
// answers. Nothing is measured once the owner is gone.
struct BranchesTutorialTargets
{
    QPointer<QObject> owner;
    std::function<void()> scrollToTop;
    // Window coordinates; none when not laid out.
    std::function<std::optional<QRect>()> cardRect;
    std::function<std::optional<QRect>()> editRect;
};

// The branches of the organisation while "/branches" is open, mirrored under "branches_data"; opens, edits,
// adds and deletes them, keeps the signed-in branch administrator's attendance record, and runs the list's
// first-use tutorial. When refreshes overlap, the one started last wins.
class BranchesController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchesController)

public:
    static inline const QString kTutorialDoneKey = u"branches_tutorial_done"_s;
    static constexpr int kTutorialLastStep = 2;

    explicit BranchesController(QObject *parent = nullptr);
    ~BranchesController() override;

    platform::Observable<QList<BranchItem>> branches;
    platform::Observable<bool> isLoading {false};
    // The list against the server: a failed refresh keeps the shown branches, marked as not current.
    platform::Observable<LoadState> listLoad;
    // Unset while no tutorial shows, else 0..2.
    platform::Observable<std::optional<int>> tutorialStep;

    // Never fails; silent shows nothing and keeps the list on failure.
    [[nodiscard]] QCoro::Task<> refreshFromApi(bool silent);
    void persistBranches();
    void openBranch(const BranchItem &branch);
    void editBranch(const BranchItem &branch);
    void onFabAdd();
    // Organisation managers only, by the loaded profile.
    [[nodiscard]] bool canDeleteBranch() const;
    void confirmDelete(const BranchItem &branch);
    // Never fails; the outcome is a snackbar.
    [[nodiscard]] QCoro::Task<> deleteBranchConfirmed(BranchItem branch);

    [[nodiscard]] bool tutorialDone() const;
    [[nodiscard]] bool tutorialScheduled() const { return _tutorialScheduled; }
    [[nodiscard]] std::optional<QRect> cardRect() const { return _cardRect; }
    [[nodiscard]] std::optional<QRect> editRect() const { return _editRect; }
    // Starts the tutorial over a non-empty list, once, unless it was done: after a frame the list goes back to
    // its top, after another both targets are measured, after a third they are measured again and step 0 shows.
    void maybeScheduleTutorial(BranchesTutorialTargets targets);
    void tutorialNext();
    void tutorialSkip();
    void tutorialFinish();

Q_SIGNALS:
    void refreshFinished();
    void attendanceProfileWarmed();
    void deleteFinished();

protected:
    void onInit() override;

private:
    [[nodiscard]] QCoro::Task<> _prewarmBranchAdminAttendanceProfile();
    void _clearBranches();
    void _endTutorial();
    void _afterFrame(std::function<void()> step);
    void _measureTargets();
    [[nodiscard]] static bool _hasAccessToken();

    quint64 _refreshGeneration = 0;
    quint64 _prewarmGeneration = 0;
    int _loudRefreshes = 0;
    bool _tutorialScheduled = false;
    std::optional<QRect> _cardRect;
    std::optional<QRect> _editRect;
    BranchesTutorialTargets _targets;
};

} // namespace corvantile
