#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The phone sheet of the employee profile: "اتصال" dials after 100 ms, "نسخ الرقم" copies. The waits belong to
// owner; nothing happens once it is gone.
QCoro::Task<> showPhoneOptionsSheet(QObject &owner, QString copyText, QString dialNumber, QString title);
// Puts the text on the clipboard and says so.
void copyPhoneNumber(const QString &text);
// Waits 40 ms, then opens the "tel:" link of the number; says so when nothing opened it.
QCoro::Task<> openPhoneDialer(QObject &owner, QString number);

} // namespace corvantile
