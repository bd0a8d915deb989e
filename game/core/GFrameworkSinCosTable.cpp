#include "game/core/GFrameworkSinCosTable.h"

#include <cmath>

namespace GFramework {

namespace {

struct Tables
{
    std::array<float, SinCosTable::TABLE_SIZE> sin;
    std::array<float, SinCosTable::TABLE_SIZE> cos;

    Tables()
    {
        // The angle grows by repeated single-precision addition of pi / 1800, as the tables have
        // always been built; the small drift this gives is part of the values.
        constexpr float step = 0.0017453294f;
        float angle = 0.0f;
        for (int i = 0; i < SinCosTable::TABLE_SIZE; ++i) {
            sin[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(static_cast<double>(angle)));
            cos[static_cast<std::size_t>(i)] = static_cast<float>(std::cos(static_cast<double>(angle)));
            angle += step;
        }
    }
};

const Tables& GetTables()
{
    static const Tables tables;
    return tables;
}

// Products of this size still convert to int exactly.
constexpr float INT_SAFE = 2.0e9f;

} // namespace

const std::array<float, SinCosTable::TABLE_SIZE>& SinCosTable::sinTable()
{
    return GetTables().sin;
}
const std::array<float, SinCosTable::TABLE_SIZE>& SinCosTable::cosTable()
{
    return GetTables().cos;
}

int SinCosTable::Index(float radians)
{
    const float x = radians * TABLE_CONSTANT;
    int i;
    if (x > -INT_SAFE && x < INT_SAFE) {
        i = static_cast<int>(x) % TABLE_SIZE;
    } else if (std::isfinite(x)) {
        // A plain conversion of a product this large is undefined; fmod folds it into one turn
        // exactly (and keeps the sign), which truncates to the same entry the remainder would give.
        i = static_cast<int>(std::fmod(x, static_cast<float>(TABLE_SIZE)));
    } else {
        return 0;
    }
    if (i < 0)
        i += TABLE_SIZE;
    return i;
}

} // namespace GFramework
