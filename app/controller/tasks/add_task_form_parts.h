#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace corvantile {

// The add task form's keys and small readings, shared by its load, pickers and save.
namespace add_task_form {

// The task kinds and the pool task's reward modes as the server names them.
extern const QString kGeneral;
extern const QString kVisit;
extern const QString kNone;
extern const QString kAmount;
extern const QString kPoints;

// A text entry of the route's map, trimmed; the fallback key only when the first is missing.
std::optional<QString> argumentText(const QVariant &argument, const QString &key, const QString &fallback);
// Closes the form's own page, with whatever was opened over it.
void closeForm(quint64 formRoute, const QVariant &result = {});
std::optional<QString> nonBlank(const QString &text);

} // namespace add_task_form

} // namespace corvantile
