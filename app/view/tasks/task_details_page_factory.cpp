#include "view/tasks/task_details_page_factory.h"

#include "view/route_placeholder_page.h"

namespace corvantile {

using namespace Qt::StringLiterals;

QVariantMap taskDetailsArguments(const QString &taskId, const QString &assigneeName)
{
    return {{u"task_id"_s, taskId}, {u"assigneeName"_s, assigneeName}};
}

platform::PageBuilder taskDetailsPage()
{
    return [](const QVariant &argument) -> QWidget * {
        const QVariantMap map = argument.toMap();
        return new RoutePlaceholderPage(
            u"TaskDetailsPage"_s, {map.value(u"task_id"_s).toString(), map.value(u"assigneeName"_s).toString()});
    };
}

} // namespace corvantile
