#pragma once

namespace dd {

// The base stat of a new item from one draw taken by the caller: def for helmets and armour,
// oriHp for shoes, baseCon for capes. A kind or material the level cannot make gives 0.
int BaseStatValue(int level, int type, int material, int state, int area, long draw);

}  // namespace dd
