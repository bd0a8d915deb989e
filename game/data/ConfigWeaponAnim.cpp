/*
 * Builds the id index and turns the raw placement columns of each gun row into vectors and
 * quaternions once per load, so readers get ready-made transforms.
 */
#include "game/data/ConfigWeaponAnim.h"

void GunConfigRecord::ParseData()
{
    hlocalPosition = engine::Vector3(hpX, hpY, hpZ);
    hlocalRotation = engine::Quaternion::Euler(hrX, hrY, hrZ);
    hlocalScale = engine::Vector3(hsX, hsY, hsZ);
    glocalPosition = engine::Vector3(gpX, gpY, gpZ);
    glocalRotation = engine::Quaternion::Euler(grX, grY, grZ);
    glocalScale = engine::Vector3(gsX, gsY, gsZ);
}

void ConfigWeaponAnim::OnDataLoaded()
{
    RebuildIndexField("id");
    // The loop variable is a non-const reference because ParseData writes into the stored row; it
    // leaves id alone, so the index built above stays right.
    for (GunConfigRecord& row : records)
        row.ParseData();
}

std::vector<const GunConfigRecord*> ConfigWeaponAnim::GetListRecord() const
{
    std::vector<const GunConfigRecord*> rows;
    rows.reserve(records.size());
    for (const GunConfigRecord& row : records)
        rows.push_back(&row);
    return rows;
}

template class GConfigDataTable<GunConfigRecord>;
