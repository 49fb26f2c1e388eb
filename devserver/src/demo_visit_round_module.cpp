// A delivery round of delegate 1007 for today whose next stop lies beside the main branch, inside the ground the
// demo's position log walks, so that the visit check-in at a stop can be done in the demo. The first stop is
// visited; the last one is across town.
#include "crypto.h"
#include "module.h"
#include "wire.h"

namespace devserver {

namespace {

void seedRoundBesideTheBranch(DemoSeed &seed)
{
    const auto delegate = seed.db.queryOne(
        "SELECT id, branch_id FROM employees WHERE org_id = ? AND employee_number = '1007'", {seed.orgId});
    if (!delegate)
        return;
    const auto branch
        = seed.db.queryOne("SELECT latitude, longitude FROM branches WHERE id = ?", {(*delegate)["branch_id"]});
    if (!branch)
        return;
    const double lat = (*branch)["latitude"].get<double>();
    const double lng = (*branch)["longitude"].get<double>();
    const std::string firstStop = crypto::newId();
    const Json stops = Json::array({
        {{"id", firstStop}, {"label", "مطبعة المنصور"}, {"lat", lat + 0.009}, {"lng", lng - 0.006},
            {"radius_meters", 100}, {"address", "المنصور، شارع 14 رمضان"}, {"sort_order", 0}},
        {{"id", crypto::newId()}, {"label", "مخزن الفرع الرئيسي"}, {"lat", lat + 0.0003}, {"lng", lng},
            {"radius_meters", 120}, {"address", "خلف الفرع الرئيسي"}, {"sort_order", 1}},
        {{"id", crypto::newId()}, {"label", "سوق الشورجة"}, {"lat", 33.3418}, {"lng", 44.4093}, {"radius_meters", 150},
            {"address", "الرصافة، سوق الشورجة"}, {"sort_order", 2}},
    });
    seed.db.execute("INSERT INTO tasks (id, org_id, branch_id, employee_id, title, description, due_date, status, "
                    "kind, visit_locations, visited_location_ids, created_by, created_at) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, 'in_progress', 'visit', ?, ?, ?, ?)",
        {crypto::newTaskId(), seed.orgId, (*delegate)["branch_id"], (*delegate)["id"], "جولة تسليم المطبوعات",
            "استلام المطبوعات ثم تسليمها إلى مخزن الفرع ثم إلى السوق",
            wire::isoFromOrgWall(seed.clock.orgDate(), "18:00"), stops.dump(), Json::array({firstStop}).dump(),
            seed.managerUserId, seed.clock.isoNow()});
}

} // namespace

Module demoVisitRoundModule()
{
    Module module;
    module.name = "demo_visit_round";
    module.seedDemo = seedRoundBesideTheBranch;
    return module;
}

} // namespace devserver
