#pragma once

#include <QString>
#include <QStringList>

namespace corvantile {

// The business activities of the sign-up in their order; each key is its Arabic label.
[[nodiscard]] const QStringList &signupBusinessActivityKeys();
// The label of an activity key: the key itself in Arabic, its Kurdish label in Kurdish; an unknown key unchanged.
[[nodiscard]] QString signupBusinessActivityLabel(const QString &key);

} // namespace corvantile
