/*
 * Describes how each gun model is animated, placed and heard, one row per gun. The column list
 * maps the file's columns to the plain members of a row; after loading, OnDataLoaded indexes the
 * rows by id and has each one derive its vectors and quaternions from the raw numbers. Readers
 * then fetch a row by id, or list them all, and use the derived members directly. Those members
 * hold nothing from the file until that step has run.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// The animations, placement and sounds of one gun model. "None" names a clip the gun lacks.
struct GunConfigRecord
{
    // Key of the look-up index, which is built once per load; changing it afterwards would leave
    // the index out of step.
    int32_t id = 0;
    std::string modelName;
    std::string handIdle, handShootStart, handShootIdle, handShootEnd, handReload, handThrowGrenadeStart,
        handThrowGrenadeIdle, handThrowGrenadeEnd, handChangeGunUp, handChangeGunDown, handSniperLoad, handSniperZoomIn,
        handSniperZoomOut;
    // Raw position, rotation angles and scale, one float per column; ParseData joins them into the
    // three hlocal members.
    float hpX = 0, hpY = 0, hpZ = 0;
    float hrX = 0, hrY = 0, hrZ = 0;
    float hsX = 0, hsY = 0, hsZ = 0;
    std::string gunIdle, gunShootStart, gunShootIdle, gunShootEnd, gunReload, gunChangeGunUp, gunChangeGunDown,
        gunSniperLoad, gunSniperZoomIn, gunSniperZoomOut;
    // The same nine numbers for the glocal members, converted separately from the hp, hr and hs
    // set.
    float gpX = 0, gpY = 0, gpZ = 0;
    float grX = 0, grY = 0, grZ = 0;
    float gsX = 0, gsY = 0, gsZ = 0;
    int32_t soundShootStart = 0, soundShoot = 0, soundShootEnd = 0, soundReload = 0, soundLoad = 0; // ConfigEff ids
    std::string FlashEffect;
    float bulletSpeed = 0;
    uint8_t FlashEffectColor = 0;
    std::string AnimCamShotStart, AnimCamShot, AnimCamShotEnd;

    // Not columns: set by ParseData from the columns above.
    engine::Vector3 hlocalPosition;
    // Built from the three hr angles by Quaternion::Euler, so the angles themselves are not a
    // quaternion's components.
    engine::Quaternion hlocalRotation;
    engine::Vector3 hlocalScale;
    engine::Vector3 glocalPosition;
    engine::Quaternion glocalRotation;
    engine::Vector3 glocalScale;

    // Overwrites all six derived members and reads only the raw columns, so it can be repeated;
    // run it again after changing a raw value, or the derived members keep the old placement.
    void ParseData();
};

template <> struct RecordLayout<GunConfigRecord>
{
    using R = GunConfigRecord;
    static constexpr bool skipComments = true;
    // Pairs each column name with the member it fills. A new column needs both a member and an
    // entry here; the six derived members are left out because ParseData computes them.
    static constexpr auto columns = std::make_tuple(
        Column("id", &R::id), Column("modelName", &R::modelName), Column("handIdle", &R::handIdle),
        Column("handShootStart", &R::handShootStart), Column("handShootIdle", &R::handShootIdle),
        Column("handShootEnd", &R::handShootEnd), Column("handReload", &R::handReload),
        Column("handThrowGrenadeStart", &R::handThrowGrenadeStart),
        Column("handThrowGrenadeIdle", &R::handThrowGrenadeIdle),
        Column("handThrowGrenadeEnd", &R::handThrowGrenadeEnd), Column("handChangeGunUp", &R::handChangeGunUp),
        Column("handChangeGunDown", &R::handChangeGunDown), Column("handSniperLoad", &R::handSniperLoad),
        Column("handSniperZoomIn", &R::handSniperZoomIn), Column("handSniperZoomOut", &R::handSniperZoomOut),
        Column("hpX", &R::hpX), Column("hpY", &R::hpY), Column("hpZ", &R::hpZ), Column("hrX", &R::hrX),
        Column("hrY", &R::hrY), Column("hrZ", &R::hrZ), Column("hsX", &R::hsX), Column("hsY", &R::hsY),
        Column("hsZ", &R::hsZ), Column("gunIdle", &R::gunIdle), Column("gunShootStart", &R::gunShootStart),
        Column("gunShootIdle", &R::gunShootIdle), Column("gunShootEnd", &R::gunShootEnd),
        Column("gunReload", &R::gunReload), Column("gunChangeGunUp", &R::gunChangeGunUp),
        Column("gunChangeGunDown", &R::gunChangeGunDown), Column("gunSniperLoad", &R::gunSniperLoad),
        Column("gunSniperZoomIn", &R::gunSniperZoomIn), Column("gunSniperZoomOut", &R::gunSniperZoomOut),
        Column("gpX", &R::gpX), Column("gpY", &R::gpY), Column("gpZ", &R::gpZ), Column("grX", &R::grX),
        Column("grY", &R::grY), Column("grZ", &R::grZ), Column("gsX", &R::gsX), Column("gsY", &R::gsY),
        Column("gsZ", &R::gsZ), Column("soundShootStart", &R::soundShootStart), Column("soundShoot", &R::soundShoot),
        Column("soundShootEnd", &R::soundShootEnd), Column("soundReload", &R::soundReload),
        Column("soundLoad", &R::soundLoad), Column("FlashEffect", &R::FlashEffect),
        Column("bulletSpeed", &R::bulletSpeed), Column("FlashEffectColor", &R::FlashEffectColor),
        Column("AnimCamShotStart", &R::AnimCamShotStart), Column("AnimCamShot", &R::AnimCamShot),
        Column("AnimCamShotEnd", &R::AnimCamShotEnd));
};
// Keeps each includer from instantiating the table itself; the matching definition in
// ConfigWeaponAnim.cpp must stay, or linking fails.
extern template class GConfigDataTable<GunConfigRecord>;

class ConfigWeaponAnim : public GConfigDataTable<GunConfigRecord>
{
public:
    // The table goes by the name GunConfig, not by the class name.
    ConfigWeaponAnim() : GConfigDataTable("GunConfig") {}

    // Relies on the index that OnDataLoaded builds under the same field name, "id"; the two
    // strings must agree.
    const GunConfigRecord* GetConfigGunByID(int32_t id) const { return FindRecordByIndex("id", id); }
    // Builds a new vector on each call, in table order; the row pointers in it still belong to the
    // table.
    std::vector<const GunConfigRecord*> GetListRecord() const;

protected:
    void OnDataLoaded() override;
};
