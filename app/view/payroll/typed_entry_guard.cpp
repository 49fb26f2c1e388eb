/*
 * Holds back the closing of an entry page until a confirmation dialog has been answered. The pop
 * guard has to answer at once, so it refuses the pop and starts a coroutine, which shows the
 * dialog and may later close the page by its route id. A shared flag keeps a second dialog from
 * opening meanwhile.
 */
#include "view/payroll/typed_entry_guard.h"

#include "controller/common_prompts.h"

#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/view.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace corvantile {

namespace {

QCoro::Task<> askThenLeave(QPointer<QWidget> page, std::shared_ptr<bool> asking)
{
    //: Stays Arabic in the Kurdish interface too.
    const QString question
        = QCoreApplication::translate("TypedEntryGuard", "لم تحفظ ما كتبته بعد. هل تريد الخروج وتجاهل ما كتبته؟");
    //: A text of the typed entry guard.
    //: Stays Arabic in the Kurdish interface too.
    const QString keep = QCoreApplication::translate("TypedEntryGuard", "متابعة الكتابة");
    //: Stays Arabic in the Kurdish interface too.
    const QString leave = QCoreApplication::translate("TypedEntryGuard", "خروج دون حفظ");
    const bool discard
        = co_await CommonPrompts::current().confirmInDialog(question, keep, leave, CommonPrompts::DialogKind::danger);
    *asking = false;
    // Looked up only after the dialog, since page and navigator can both be gone by then.
    platform::Navigator *navigator = platform::Navigator::current();
    if (!discard || !page || !navigator)
        co_return;
    navigator->closeRoute(page->property(platform::View::kRouteIdProperty).toULongLong());
}

} // namespace

void guardTypedEntry(QWidget *page, std::function<bool()> hasTypedValues)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    auto asking = std::make_shared<bool>(false);
    navigator->setPopGuard(page, [page = QPointer(page), hasTypedValues = std::move(hasTypedValues), asking] {
        if (!page || !hasTypedValues())
            return true;
        // A repeated attempt during the dialog is refused too, but asks nothing new.
        if (!*asking) {
            *asking = true;
            platform::detach(page, askThenLeave(page, asking));
        }
        return false;
    });
}

} // namespace corvantile
