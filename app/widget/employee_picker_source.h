#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace corvantile {

// One person an employee picker offers.
struct EmployeePickerOption
{
    QString id;
    QString name;
    QString jobTitle;
    std::optional<QString> profileImageUrl;
};

// What an employee picker sheet lists, implemented by each screen over its own controller: the options in their
// order, whether they are still loading or failed, and the load to start when the sheet opens. Emits changed() whenever
// any of them changes.
class EmployeePickerSource : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeePickerSource)

public:
    explicit EmployeePickerSource(QObject *parent = nullptr);
    ~EmployeePickerSource() override;

    [[nodiscard]] virtual QList<EmployeePickerOption> options() const = 0;
    [[nodiscard]] virtual bool isLoading() const = 0;
    // The user's words for a load that failed with no options to list (the sheet then offers a retry through
    // ensureLoaded()); empty otherwise.
    [[nodiscard]] virtual QString failure() const;
    // Called once, right after the sheet has opened.
    virtual void ensureLoaded() = 0;

Q_SIGNALS:
    void changed();
};

} // namespace corvantile
