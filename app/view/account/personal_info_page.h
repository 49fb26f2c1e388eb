#pragma once

#include "platform/view.h"

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

class MeProfileController;
struct MeProfile;

// The own profile: read-only for everyone, with an edit form for the organisation manager and the branch
// administrator. The save bar shows only while the form differs from what it started with.
class PersonalInfoPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonalInfoPage)

public:
    explicit PersonalInfoPage(QWidget *parent = nullptr);
    ~PersonalInfoPage() override;

    void enterEdit();
    void exitEdit();
    QCoro::Task<> save();

    // Whether an edit field of the role differs from its starting text, spaces at the ends not counting: full name,
    // phone, notes and work times for an employee; display name, phone, notes and job title for managers, and the
    // organisation name for the organisation manager; nothing for any other role.
    [[nodiscard]] static bool isFormDirty(
        const QString &role, const QHash<QString, QString> &texts, const QHash<QString, QString> &starts);

protected:
    void build(QWidget *content) override;

private:
    void _buildReadOnly(const MeProfile &profile, QWidget *body);
    void _buildEdit(const MeProfile &profile, QWidget *body);
    void _onEdited(const QString &field, const QString &text);
    [[nodiscard]] bool _validate(const MeProfile &profile);
    [[nodiscard]] MeProfileController &_controller() const;

    // Edit fields by name: their texts now and when edit mode began (trimmed).
    QHash<QString, QString> _texts;
    QHash<QString, QString> _starts;
    QHash<QString, QString> _errors;
    std::optional<QString> _businessActivity;
    QString _focusedField;
};

} // namespace corvantile
