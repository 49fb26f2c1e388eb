/*
 * Reads and writes the stops of a visit task and supplies the id and title a stop needs when it
 * has none of its own. Reading keeps label and address as they come. Trimming, dropping of blank
 * texts and the length limits are applied when the stop is sent, so a stop in memory may hold
 * longer texts than its sent form.
 */
#include "model/attendance/visit_location.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QRandomGenerator>

/* TRANSLATOR VisitLocation

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

constexpr qsizetype kMaxLabelLength = 200;
constexpr qsizetype kMaxAddressLength = 2000;

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// The first n UTF-16 units, one less when the cut would split a surrogate pair.
QString leftWhole(const QString &text, qsizetype n)
{
    if (text.size() <= n)
        return text;
    // A high surrogate as the last unit kept would lose its partner and could not be written as
    // UTF-8. With n = 2000 and such a unit at index 1999, the cut falls at 1999.
    if (n > 0 && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

} // namespace

VisitLocation VisitLocation::fromApi(const json::Json &obj)
{
    VisitLocation stop;
    stop.id = json::text(obj, "id").trimmed();
    // A text of spaces counts as blank here, because the id was trimmed first.
    if (stop.id.isEmpty())
        stop.id = newVisitLocationId();
    stop.lat = json::number(obj, "lat");
    stop.lng = json::number(obj, "lng");
    stop.label = json::optText(obj, "label");
    stop.sortOrder = json::integer(obj, "sort_order");
    stop.address = json::optText(obj, "address");
    stop.radiusMeters = json::number(obj, "radius_meters", 150);
    return stop;
}

json::Json VisitLocation::toApi() const
{
    json::Json obj = json::Json::object();
    obj["id"] = utf8(id);
    if (label) {
        QString text = label->trimmed();
        // One unit is kept free for the ellipsis. A label of 250 units is cut to 199, and trimming
        // again removes a space left before the "…", so the result may be shorter than 200 but
        // never longer.
        if (text.size() > kMaxLabelLength)
            text = leftWhole(text, kMaxLabelLength - 1).trimmed() + QChar(0x2026);
        if (!text.isEmpty())
            obj["label"] = utf8(text);
    }
    obj["sort_order"] = sortOrder;
    obj["lat"] = lat;
    obj["lng"] = lng;
    if (address) {
        QString text = address->trimmed();
        // The address is cut without an ellipsis, and a blank one leaves the key out altogether.
        if (!text.isEmpty())
            obj["address"] = utf8(leftWhole(text, kMaxAddressLength));
    }
    obj["radius_meters"] = radiusMeters;
    return obj;
}

// Takes the zero-based index: index 0 without a usable label gives "موقع 1".
QString VisitLocation::displayLabel(qsizetype index) const
{
    if (label && !label->trimmed().isEmpty())
        return label->trimmed();
    //: A text of the visit location.
    return QCoreApplication::translate("VisitLocation", "موقع %1").arg(index + 1);
}

QString newVisitLocationId()
{
    const qint64 micros = platform::Clock::now().time_since_epoch().count();
    // The upper bound is exclusive. The random part keeps ids apart when two stops are made at the
    // same clock reading.
    const quint32 random = QRandomGenerator::global()->bounded(quint32(1) << 30);
    return QString::number(micros) + u'_' + QString::number(random);
}

} // namespace corvantile
