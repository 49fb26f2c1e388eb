/*
 * Converts Qt texts and lists to JSON values for request bodies.
 */
#include "model/json_body.h"

namespace corvantile::records {

json::Json jsonText(const QString &text)
{
    return text.toStdString();
}

json::Json jsonTextList(const QStringList &texts)
{
    // Starting from an explicit array makes an empty list go out as [] and not as null.
    json::Json list = json::Json::array();
    for (const QString &text : texts)
        list.push_back(text.toStdString());
    return list;
}

json::Json jsonWeekdays(const QList<int> &days)
{
    json::Json list = json::Json::array();
    for (const int day : days)
        list.push_back(day);
    return list;
}

} // namespace corvantile::records
