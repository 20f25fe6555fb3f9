/*
 * Lists the kinds of enemy object and the stored names by which data assets refer to them.
 */
#pragma once

#include "core/Enums.h"

#include <array>

// Which enemy object shows an enemy; the values are stored by name in the data assets.
enum class EnemyType {
    // The default of an unset field; LoadEnemyData refuses an asset that names it.
    Null = 0,
    AsteroidSmall = 1,
    AsteroidMedium = 2,
    AsteroidLarge = 3,
    BossAsteroid = 501,
    BossMine = 502
};

// Names are matched exactly, so "NULL" is read but "Null" is not. An enumerator without a row here
// cannot be read from an asset.
template <>
struct EnumMembers<EnemyType> {
    static constexpr std::array<EnumMember<EnemyType>, 6> All{{{EnemyType::Null, "NULL"},
                                                               {EnemyType::AsteroidSmall, "AsteroidSmall"},
                                                               {EnemyType::AsteroidMedium, "AsteroidMedium"},
                                                               {EnemyType::AsteroidLarge, "AsteroidLarge"},
                                                               {EnemyType::BossAsteroid, "BossAsteroid"},
                                                               {EnemyType::BossMine, "BossMine"}}};
};
