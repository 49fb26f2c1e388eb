#pragma once

#include "platform/observable.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/fingerprint_api_service.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// How a branch's employees, delegates and branch administrators take attendance, and the terminal's three punch
// limits. Opened with {"branch_id", "branch_name"}; after a save the page closes with true.
class BranchAttendanceSettingsController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAttendanceSettingsController)

public:
    static inline const QString kTerminalMode = u"terminal"_s;
    static constexpr qint64 kMaxMinutes = 1440;

    explicit BranchAttendanceSettingsController(const QVariant &argument, QObject *parent = nullptr);
    ~BranchAttendanceSettingsController() override;

    platform::Observable<QString> branchName;
    platform::Observable<bool> loading {true};
    platform::Observable<bool> saving {false};
    // At least one listed terminal is active.
    platform::Observable<bool> hasTerminal {false};
    platform::Observable<std::optional<QString>> error;
    platform::Observable<QString> employeesMode {u"mobile"_s};
    platform::Observable<QString> delegatesMode {u"hybrid"_s};
    platform::Observable<QString> branchAdminsMode {u"mobile"_s};
    // Part of the status card's identity: raising it makes a fresh card that loads again.
    platform::Observable<int> statusCardGeneration {0};
    // The minute fields as typed; edits do not rebuild the page.
    QString minGapText = u"0"_s;
    QString checkInWindowText = u"0"_s;
    QString checkOutWindowText = u"0"_s;

    [[nodiscard]] const QString &branchId() const { return _branchId; }
    [[nodiscard]] bool showTerminalSection() const;
    // A whole number of minutes 0..1440 from a field's text (an empty field is 0, no limit); none for anything
    // else, which the save refuses rather than storing a limit that was not typed.
    [[nodiscard]] static std::optional<qint64> parseMinutes(const QString &text);
    // The refusal of a minute field out of its range, in the interface language.
    [[nodiscard]] static QString minutesOutOfRangeText();
    // A mode chosen or a minute field typed since the load, which leaving the page would lose.
    [[nodiscard]] bool hasTypedValues() const;

    // Reads the route argument and loads, or shows the error for an empty branch id.
    void start();
    QCoro::Task<> load();
    QCoro::Task<> save();
    // The setup card linked a terminal.
    void onTerminalLinked();

private:
    [[nodiscard]] QStringList _shownValues() const;

    // The route of the page being built when this was made: the page that a save closes.
    quint64 _pageRoute = 0;
    BranchesApiService _branches;
    FingerprintApiService _fingerprint;
    QString _branchId;
    quint64 _loadTicket = 0;
    // The modes and minutes as loaded.
    QStringList _loadedValues;
};

} // namespace corvantile
