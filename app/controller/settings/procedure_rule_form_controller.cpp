/*
 * Reads a route argument into the text fields of a rule form and turns those texts back into a
 * create or patch request. A non-blank rule_id decides the mode once, in the constructor: with it
 * the fields are prefilled and submit patches, without it they keep their defaults and submit
 * creates. submit checks branch, reason, minutes and amount in that order, stops at the first that
 * fails, and uses saving to keep a second request from starting. The route number taken at
 * construction names the page that a successful save closes.
 */
#include "controller/settings/procedure_rule_form_controller.h"

#include "controller/show_alert.h"
#include "core/display_message.h"
#include "rules/procedure_rule_input.h"

#include "platform/controller_registry.h"
#include "platform/navigator.h"

#include <QPointer>

#include <chrono>
#include <cmath>

/* TRANSLATOR corvantile::ProcedureRuleFormController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

QString doneTitle()
{
    //: A text of the procedure rule form screen.
    return ProcedureRuleFormController::tr("تم");
}

QString warningTitle()
{
    //: A text of the procedure rule form screen.
    return ProcedureRuleFormController::tr("تنبيه");
}

QString badInputTitle()
{
    return ProcedureRuleFormController::tr("إدخال غير صحيح");
}

constexpr std::chrono::milliseconds kLongNotice {5000};

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isWholeNumberType(const QVariant &value)
{
    // Meaningful only after isNumber has accepted the value, since a string would count as whole
    // here too.
    return value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float;
}

} // namespace

ProcedureRuleFormController::ProcedureRuleFormController(const QVariant &argument, QObject *parent)
    : QObject(parent)
    , _pageRoute(platform::ControllerRegistry::instance().currentRoute())
{
    // Any other argument leaves the branch empty, and submit then refuses with a warning.
    if (argument.typeId() != QMetaType::QVariantMap && argument.typeId() != QMetaType::QVariantHash)
        return;
    const QVariantMap map = argument.toMap();
    const auto present = [&map](const QString &key) {
        const QVariant value = map.value(key);
        return value.isValid() && !value.isNull();
    };
    if (present(u"branch_id"_s))
        _branchId = map.value(u"branch_id"_s).toString();
    if (present(u"kind"_s) && !map.value(u"kind"_s).toString().isEmpty())
        _kind = map.value(u"kind"_s).toString();
    const QString ruleId = map.value(u"rule_id"_s).toString().trimmed();
    if (ruleId.isEmpty())
        return;
    _ruleId = ruleId;
    if (const QString title = map.value(u"title"_s).toString(); !title.isEmpty())
        reasonText.set(title);
    if (present(u"delay_minutes"_s)) {
        const QVariant minutes = map.value(u"delay_minutes"_s);
        // A whole type is printed as it is and a floating one is cut toward zero, so 15.9 fills in
        // 15. Another type, such as text, goes into the field as its string for submit to parse.
        if (isNumber(minutes))
            minutesText.set(isWholeNumberType(minutes)
                    ? QString::number(minutes.toLongLong())
                    : QString::number(static_cast<qint64>(std::trunc(minutes.toDouble()))));
        else
            minutesText.set(minutes.toString());
    }
    // Rounded to the nearest whole amount before formatting, so 24999.6 is passed on as 25000. A
    // missing or non-numeric amount leaves the field empty.
    if (const QVariant amount = map.value(u"deduction_amount"_s); isNumber(amount))
        amountText.set(formatThousandsForInput(std::llround(amount.toDouble())));
}

ProcedureRuleFormController::~ProcedureRuleFormController() = default;

QCoro::Task<> ProcedureRuleFormController::submit()
{
    if (saving.peek())
        co_return;
    if (_branchId.isEmpty()) {
        showAlert(warningTitle(), tr("معرّف الفرع غير متوفر"));
        co_return;
    }
    const QString title = reasonText.peek().trimmed();
    if (title.isEmpty()) {
        showAlert(warningTitle(), tr("أدخل سبب الخصم"));
        co_return;
    }
    const std::optional<int> minutes = parseMinutesStrict(minutesText.peek());
    if (!minutes) {
        showAlert(badInputTitle(),
            tr("مدة الدقائق يجب أن تكون أرقامًا فقط بين 1 و 1440 (بدون حروف أو رموز). مثال: 5 أو 10 أو 15 أو 90"),
            kLongNotice);
        co_return;
    }
    const std::optional<double> amount = parseAmountIqdStrict(amountText.peek());
    if (!amount) {
        showAlert(badInputTitle(),
            tr("المبلغ يجب أن يكون أرقامًا فقط (يمكن فصل الآلاف بفاصلة). مثال: 5000 أو 15000 أو 25,000"), kLongNotice);
        co_return;
    }
    // The page can close while the request runs, so saving is reset afterwards only if this still
    // points to the controller.
    QPointer self(this);
    saving.set(true);
    try {
        QString done;
        if (_ruleId) {
            // The empty second argument is the enabled flag, which the rule list patches on its
            // own, so an edit sends no value for it. The kind is not sent either.
            co_await _api.patchRule(*_ruleId, std::nullopt, title, *minutes, *amount);
            done = tr("تم حفظ التعديلات");
        } else {
            // A kind other than "arrival" is created as a departure rule.
            const QString kind = isArrival() ? u"arrival"_s : u"departure"_s;
            (void)co_await _api.createRule(_branchId, *minutes, kind, title, *amount);
            done = tr("تم إنشاء القاعدة");
        }
        if (self) {
            saving.set(false);
            if (platform::Navigator *navigator = platform::Navigator::current())
                navigator->closeRoute(_pageRoute);
        }
        // The server has saved by now, so the notice appears even if the controller is gone; it
        // needs just the local text.
        showAlert(doneTitle(), done);
        co_return;
    } catch (...) {
        showAlert(warningTitle(), displayMessage(std::current_exception()));
    }
    if (self)
        saving.set(false);
}

} // namespace corvantile

#include "moc_procedure_rule_form_controller.cpp"
